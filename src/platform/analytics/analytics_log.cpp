/*
 * Appends each event to a file as it arrives, when a path is set, and keeps the latest ones in
 * memory. The file is opened by the first Record after SetFilePath; a failed open there stops file
 * writing until a path is set again, while memory goes on.
 */
#include "platform/analytics/analytics_log.hpp"
#include "engine/json_text.hpp"

#include <filesystem>

#include "engine/log.hpp"

namespace pf {

void AnalyticsLog::SetFilePath(std::string path) {
  out_.close();
  path_ = std::move(path);
  failed_ = false;
  bytes_ = 0;
}

void AnalyticsLog::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);  // one older file is enough to read back a session
  bytes_ = 0;
}

void AnalyticsLog::Record(nlohmann::json event) {
  if (!path_.empty() && !failed_) {
    std::string line = DumpJson(event);
    line += '\n';
    if (!out_.is_open()) {
      std::error_code ec;
      bytes_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
      if (ec) bytes_ = 0;
      out_.open(path_, std::ios::app | std::ios::binary);
      if (!out_) {
        failed_ = true;
        Log::Warning("analytics: cannot write " + path_ + "; events kept in memory only");
      }
    }
    // Rotates before the write that would pass the limit: at a limit of 100, 90 bytes held plus a
    // 20-byte line starts a new file. The test for bytes_ > 0 lets a line longer than the limit go
    // into an empty file.
    if (out_ && bytes_ + line.size() > rotate_bytes_ && bytes_ > 0) {
      Rotate();
      out_.open(path_, std::ios::app | std::ios::binary);
    }
    if (out_) {
      out_.write(line.data(), static_cast<std::streamsize>(line.size()));
      out_.flush();
      bytes_ += line.size();
    }
  }
  events_.push_back(std::move(event));
  if (events_.size() > kKeptEvents) events_.pop_front();
}

}  // namespace pf
