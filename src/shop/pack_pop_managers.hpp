#pragma once

namespace pf {

// When the map may pop the pack offers. Each counts on its own key; the map chain asks them and
// records a pop when it opens the window.

// The gift window for players who never paid, after more than four app starts.
class TimeLimitPackPopManager {
 public:
  static constexpr const char* kKey = "_KeyAppOpenCount_TimeLimitPackPopManager";
  static void CountAppOpen();
  static bool ShouldPop();
  static void SetAppOpenCount(int count);
  static int AppOpenCount();
};

// The advanced pack (8) for players who paid between 3 and 5 dollars, every ten app starts.
class AdvancedPackPopManager {
 public:
  static constexpr const char* kKey = "_KeyAppOpenCount_AdvancedPackPopManager";
  static constexpr int kPack = 8;
  static void CountAppOpen();
  static bool ShouldPop();
  static void SetAppOpenCount(int count);
  static int AppOpenCount();
};

// An item pack by the total paid, every ten levels, for players who paid 5 dollars or more.
class ShopPackPopManager {
 public:
  static constexpr const char* kKey = "_KeyLastLevelId_ShopPackPopManager";
  // The pack to offer now, 0 for none.
  static int ChoosePack();
  static void SetLastLevel(int levelIndex);
};

}  // namespace pf
