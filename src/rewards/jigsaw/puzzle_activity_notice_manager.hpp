#pragma once
#include <string>

#include "engine/clock.hpp"

namespace pf {

// Short dated periods that announce the jigsaw collection; each runs once per installation and
// only while the device clock lies inside it.
class PuzzleActivityNoticeManager {
 public:
  static constexpr const char* kActivityIdKey = "zvk_KeyActivityID_PuzzleActivityNoticeManager";
  static constexpr const char* kValidKey = "zvk_KeyIsValid_PuzzleActivityNoticeManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_PuzzleActivityNoticeManager";
  static constexpr const char* kOpenRecordKey = "zvk_KeyOpenRecord_PuzzleActivityNoticeManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_PuzzleActivityNoticeManager";
  static constexpr int kOpenLevel = 30;

  static PuzzleActivityNoticeManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  bool IsValid() const { return valid_ != 0; }
  void CheckExpire();
  // The first period holding now: its end and id; false (end = now, id empty) when none does.
  bool FindOpenWindow(UnixSeconds& end, std::string& id) const;
  void Activate();
  bool ShouldPopUp() const;
  void AddPopCount();
  const std::string& OpenRecord() const { return openRecord_; }
  const std::string& ActivityId() const { return activityId_; }

 private:
  PuzzleActivityNoticeManager() = default;
  int valid_ = 0, popCount_ = 0;
  UnixSeconds endTime_ = 0;
  std::string openRecord_, activityId_;
};

}  // namespace pf
