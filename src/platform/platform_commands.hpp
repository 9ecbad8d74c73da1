#pragma once
#include <string>
#include <vector>

namespace pf {

class PlatformBridge;

// What a driver command answers: JSON text on success, a message on failure.
struct PlatformCommandResult {
  bool ok = false;
  std::string text;
};

// The driver's platform commands, each taking its argument words.
//   callback METHOD [ARG]   deliver a named message to the receiver as the native side would
//   ads next paid|closed|unavailable
//   store next success|cancel|error|pending
//   remote set NAME VALUE
//   native                  recorded native calls since the last call
//   notifications           requested local notifications
//   events [PREFIX]         analytics events kept this run (names starting with PREFIX)
namespace PlatformCommands {
PlatformCommandResult Callback(PlatformBridge& bridge, const std::vector<std::string>& args);
PlatformCommandResult AdsNext(PlatformBridge& bridge, const std::vector<std::string>& args);
PlatformCommandResult StoreNext(PlatformBridge& bridge, const std::vector<std::string>& args);
PlatformCommandResult RemoteSet(PlatformBridge& bridge, const std::vector<std::string>& args);
PlatformCommandResult Native(PlatformBridge& bridge, const std::vector<std::string>& args);
PlatformCommandResult Notifications(PlatformBridge& bridge, const std::vector<std::string>& args);
PlatformCommandResult Events(PlatformBridge& bridge, const std::vector<std::string>& args);
}  // namespace PlatformCommands

}  // namespace pf
