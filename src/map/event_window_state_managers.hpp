#pragma once
#include "frame/singleton.hpp"
#include "frame/services/event_window_state.hpp"

namespace pf {

// The Christmas 2023 period. It yields to a running New Year 2024 period and to the novice star
// competition.
class Christmas2023WindowManager : public Singleton<Christmas2023WindowManager>, public EventWindowState {
 public:
  static constexpr const char* kIsValidKey = "qmr_KeyIsValid_Chrismas2023";
  static constexpr const char* kEndTimeKey = "qmr_KeyEndTime_Chrismas2023";
  static constexpr const char* kOpenRecordKey = "qmr_KeyOpenRecord_Chrismas2023";
  static constexpr const char* kPeriodId = "qmr_Chrismas2023_2023_12_8_to_12_26";

 private:
  friend class Singleton<Christmas2023WindowManager>;
  Christmas2023WindowManager();
};

// The New Year 2024 period, right after Christmas; it yields to a running Christmas period and
// to the novice star competition.
class NewYear2024WindowManager : public Singleton<NewYear2024WindowManager>, public EventWindowState {
 public:
  static constexpr const char* kIsValidKey = "qmr_KeyIsValid_NewYear2024";
  static constexpr const char* kEndTimeKey = "qmr_KeyEndTime_NewYear2024";
  static constexpr const char* kOpenRecordKey = "qmr_KeyOpenRecord_NewYear2024";
  static constexpr const char* kPeriodId = "qmr_NewYear2024_2023_12_27_to_1_2";

 private:
  friend class Singleton<NewYear2024WindowManager>;
  NewYear2024WindowManager();
};

}  // namespace pf
