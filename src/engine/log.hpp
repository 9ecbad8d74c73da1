#pragma once
#include <string_view>

namespace pf {

enum class LogLevel { Debug, Info, Warning, Error };

// Debug and info are silent in release builds; warnings and errors always reach stderr.
namespace Log {
void Write(LogLevel level, std::string_view text);
inline void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }
// Logs only the first time this key is seen in the process (missing resources and the like).
void WarnOnce(std::string_view key, std::string_view text);
// Tests can lift the release silence or hush everything.
void SetMinimumLevel(LogLevel level);
}  // namespace Log

}  // namespace pf
