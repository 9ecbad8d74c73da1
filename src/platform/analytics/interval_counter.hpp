#pragma once
#include <functional>
#include <string>

#include "engine/clock.hpp"

namespace pf {

class PlatformBridge;

// Counts adverts over a 1440-minute window from its start; when the window has run out, the
// next check reports the count's bracket (of the whole stretch) and starts a new window.
class IntervalCounter {
 public:
  struct Spec {
    std::string className;
    std::string valueWord;  // "ChaPingNum" or "VideoNum"
    std::function<std::string(int count)> bracket;
    std::function<void()> onRestart;        // after a new window starts
    std::function<void(int count)> onCount; // after each count
    std::string logPrefix;
  };

  IntervalCounter(PlatformBridge& bridge, Spec spec) : bridge_(bridge), spec_(std::move(spec)) {}
  void Load();
  void CheckReset();
  void AddCount();
  int Count() const { return count_; }

 private:
  std::string Key(const std::string& word) const { return "zvk_Key" + word + "_" + spec_.className; }
  PlatformBridge& bridge_;
  Spec spec_;
  int count_ = 0;
  UnixSeconds start_ = 0;
};

}  // namespace pf
