#pragma once

namespace pf {

// Counts app starts so the map offers the pass window by itself only to a player who comes back
// often and has bought before: more than 3 days opened, more than 1 purchase, more than 9 starts
// since the map last showed it unasked.
class TravelPassPopManager {
 public:
  static constexpr const char* kAppOpenCountKey = "_KeyAppOpenCount_TravelPassPopManager";
  static constexpr int kMinOpenDays = 3, kMinPayCount = 1, kMinAppOpens = 9;  // each must be exceeded

  static TravelPassPopManager& Instance();
  static void ResetInstanceForTest();

  // Once per app start.
  void LoadAndCountAppOpen();
  void SetAppOpenCount(int n);
  int GetAppOpenCount() const { return appOpenCount_; }
  bool ShouldPop() const;

 private:
  TravelPassPopManager() = default;
  int appOpenCount_ = 0;
};

}  // namespace pf
