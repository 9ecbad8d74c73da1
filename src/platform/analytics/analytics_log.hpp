#pragma once
#include <cstdint>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace pf {

// Every analytics event the game reports, as it went to the native side: kept in memory for
// the driver's `events` and appended as one JSON line to analytics.jsonl in the save folder.
class AnalyticsLog {
 public:
  static constexpr std::uintmax_t kRotateBytes = 10u * 1024u * 1024u;
  static constexpr std::size_t kKeptEvents = 20000;

  // Empty path: memory only.
  void SetFilePath(std::string path);
  void SetRotateBytes(std::uintmax_t bytes) { rotate_bytes_ = bytes; }
  const std::string& FilePath() const { return path_; }
  void Record(nlohmann::json event);
  const std::deque<nlohmann::json>& Events() const { return events_; }
  void ClearMemory() { events_.clear(); }

 private:
  void Rotate();
  std::string path_;
  std::ofstream out_;
  std::uintmax_t bytes_ = 0;
  std::uintmax_t rotate_bytes_ = kRotateBytes;
  bool failed_ = false;
  std::deque<nlohmann::json> events_;
};

}  // namespace pf
