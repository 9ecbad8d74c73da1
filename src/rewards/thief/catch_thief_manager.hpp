/*
 * Declares a single shared object for saved chase values, under keys apart from those of
 * ThiefActivityManager.
 */
#pragma once
#include "engine/clock.hpp"

namespace pf {

// The saved state of the chase's earlier form: loaded at start-up, read and changed by nothing.
class CatchThiefManager {
 public:
  // Changing a key string would make Load miss the value already saved under it and take the
  // default.
  static constexpr const char* kIsValidKey = "zvk_KeyIsValid_CatchThiefManager";
  static constexpr const char* kPiggyBankProgressKey = "zvk_KeyPiggyBankProgress_CatchThiefManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_CatchThiefManager";
  static constexpr const char* kLastStartTimeKey = "zvk_KeyLastStartTime_CatchThiefManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_CatchThiefManager";
  static constexpr const char* kStartPosKey = "zvk_KeyStartPos_CatchThiefManager";
  static constexpr const char* kThiefCurPosKey = "zvk_KeyThiefCurPos_CatchThiefManager";

  static CatchThiefManager& Instance();
  void Load();

  bool isValid = false;
  int piggyBankProgress = 0;
  // The constructor sets both to the earliest date, which Load keeps when a key is absent.
  UnixSeconds endTime, lastStartTime;
  int popCount = 0;
  int startPos = -1;
  int thiefCurPos = -1;

 private:
  CatchThiefManager();
};

}  // namespace pf
