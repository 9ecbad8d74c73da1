#pragma once
#include <string>

#include "engine/clock.hpp"
#include "frame/singleton.hpp"

namespace pf {

// Announces a coming bell activity: valid inside its own dated window (once per window id), in
// which the map pops the notice once; the entry buttons show the announced dates meanwhile.
class CollectActivityNoticeManager : public Singleton<CollectActivityNoticeManager> {
 public:
  static constexpr int kFromLevel = 50;
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_CollectActivityNoticeManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_CollectActivityNoticeManager";
  static constexpr const char* kKeyOpenRecord = "zvk_KeyOpenRecord_CollectActivityNoticeManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_CollectActivityNoticeManager";

  UnixSeconds EndTime;
  std::string OpenRecord;
  int PopCount = 0;
  int IsValid = 0;

  void LoadSaved();
  void CheckExpire();
  void TryOpen();
  static bool FindOpenWindow(UnixSeconds& end, std::string& id);
  bool ShouldPop() const;
  void IncPopCount();
  static const char* GetDateText() { return "12.22~1.2"; }

 private:
  friend class Singleton<CollectActivityNoticeManager>;
  CollectActivityNoticeManager();
};

}  // namespace pf
