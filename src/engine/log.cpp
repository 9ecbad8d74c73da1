/*
 * Writes tagged lines to stderr, dropping those below a process-wide minimum level; one mutex
 * guards both the output and the set of keys already warned about.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace pf::Log {
namespace {
#ifdef POPFALL_RELEASE
LogLevel gMinimum = LogLevel::Warning;
#else
LogLevel gMinimum = LogLevel::Debug;
#endif
std::mutex gMutex;
std::set<std::string>& Seen() {
  static std::set<std::string> seen;
  return seen;
}
const char* Tag(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
  if (level < gMinimum) return;
  std::lock_guard lock(gMutex);
  std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
}

void WarnOnce(std::string_view key, std::string_view text) {
  {
    // The inner scope frees the mutex before Write locks it again; std::mutex is not recursive, so
    // it must not be held there. The key is recorded even if the minimum level then drops the
    // text.
    std::lock_guard lock(gMutex);
    if (!Seen().insert(std::string(key)).second) return;
  }
  Write(LogLevel::Warning, text);
}

void SetMinimumLevel(LogLevel level) { gMinimum = level; }

}  // namespace pf::Log
