/*
 * Turns the driver's argument words into calls on the bridge and answers with JSON text or a
 * failure message. Each command checks its word count first, then the device or name it depends
 * on, so a rejected command leaves the earlier state in place. Some commands script what the
 * headless device does next, one pushes a callback straight into the receiver, and the rest change
 * a remote variable or read back what was recorded.
 */
#include "platform/platform_commands.hpp"
#include "engine/json_text.hpp"

#include <nlohmann/json.hpp>

#include "platform/analytics/analytics_log.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/platform_bridge.hpp"

namespace pf::PlatformCommands {
namespace {

PlatformCommandResult Ok(const nlohmann::json& j) { return {true, DumpJson(j)}; }
PlatformCommandResult Fail(std::string message) { return {false, std::move(message)}; }

// Null when there is no device or it is not headless. Native asks for the wider StandInDevice
// through the bridge instead.
HeadlessDevice* Scripted(PlatformBridge& bridge) { return dynamic_cast<HeadlessDevice*>(bridge.Device()); }

}  // namespace

// Calls the receiver directly without waiting for Pump. A missing ARG is delivered as an empty
// string, and the answer only tells whether the method name was known, not what it did.
PlatformCommandResult Callback(PlatformBridge& bridge, const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return Fail("usage: callback METHOD [ARG]");
  // Delivered the way the device's messages are, so it may repeat or arrive late.
  bool known = bridge.Receiver().Receive(args[0], args.size() > 1 ? args[1] : std::string());
  if (!known) return Fail("the receiver has no callback " + args[0]);
  return Ok({{"delivered", args[0]}});
}

PlatformCommandResult AdsNext(PlatformBridge& bridge, const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "next") return Fail("usage: ads next paid|closed|unavailable|pending");
  HeadlessDevice* d = Scripted(bridge);
  if (!d) return Fail("ads next needs the headless device");
  // Words must match exactly. An unknown one returns before any setter runs, so the previously
  // scripted outcome stays.
  if (args[1] == "paid") d->SetNextVideo(ScriptedVideo::paid);
  else if (args[1] == "closed") d->SetNextVideo(ScriptedVideo::closed);
  else if (args[1] == "unavailable") d->SetNextVideo(ScriptedVideo::unavailable);
  else if (args[1] == "pending") d->SetNextVideo(ScriptedVideo::pending);
  else return Fail("ads next: expected paid, closed, unavailable or pending, got \"" + args[1] + "\"");
  return Ok({{"next_video", args[1]}});
}

PlatformCommandResult StoreNext(PlatformBridge& bridge, const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "next") return Fail("usage: store next success|cancel|error|pending");
  HeadlessDevice* d = Scripted(bridge);
  if (!d) return Fail("store next needs the headless device");
  // Works like the advert script: one setter runs for a known word, none for an unknown one.
  if (args[1] == "success") d->SetNextPurchase(ScriptedPurchase::success);
  else if (args[1] == "cancel") d->SetNextPurchase(ScriptedPurchase::cancel);
  else if (args[1] == "error") d->SetNextPurchase(ScriptedPurchase::error);
  else if (args[1] == "pending") d->SetNextPurchase(ScriptedPurchase::pending);
  else return Fail("store next: expected success, cancel, error or pending, got \"" + args[1] + "\"");
  return Ok({{"next_purchase", args[1]}});
}

PlatformCommandResult RemoteSet(PlatformBridge& bridge, const std::vector<std::string>& args) {
  if (args.size() != 3 || args[0] != "set") return Fail("usage: remote set NAME VALUE");
  // Looking the name up first separates the two failures: a name that does not exist, and a value
  // that the existing variable cannot hold.
  if (!DVR::Find(args[1])) return Fail("remote set: no remote variable " + args[1]);
  if (!bridge.Remote().SetText(args[1], args[2])) return Fail("remote set: \"" + args[2] + "\" does not fit " + args[1]);
  // The value is echoed as the text given, so setting 5 answers with the string "5". Text with
  // spaces has to arrive as one argument word.
  return Ok({{"remote", args[1]}, {"value", args[2]}});
}

PlatformCommandResult Native(PlatformBridge& bridge, const std::vector<std::string>& args) {
  if (!args.empty()) return Fail("usage: native");
  auto* d = bridge.StandIn();
  if (!d) return Fail("native needs a stand-in device");
  // Taking the calls empties the record, so a driver must keep this answer if it needs the calls
  // again.
  return Ok(d->TakeRecordedCalls());
}

PlatformCommandResult Notifications(PlatformBridge& bridge, const std::vector<std::string>& args) {
  if (!args.empty()) return Fail("usage: notifications");
  return Ok(bridge.Notifications().ToJson());
}

PlatformCommandResult Events(PlatformBridge& bridge, const std::vector<std::string>& args) {
  if (args.size() > 1) return Fail("usage: events [PREFIX]");
  // Starting from an explicit array makes a run without matches answer [] and not null.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& e : bridge.Log().Events()) {
    if (!args.empty()) {
      auto it = e.find("name");
      // Searching backwards from position 0 can only match at the start: prefix "ad" keeps
      // "ad_show" and drops "load". With a prefix given, events lacking a text name are skipped,
      // and testing for that first keeps the get call from throwing.
      if (it == e.end() || !it->is_string() || it->get<std::string>().rfind(args[0], 0) != 0) continue;
    }
    out.push_back(e);
  }
  return Ok(out);
}

}  // namespace pf::PlatformCommands
