#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/singleton.hpp"
#include "player/reward_item.hpp"
#include "player/shop_reward_item.hpp"

namespace pf {

// A claimed prize as the player is shown it: "10m" for ten minutes of unlimited lives.
struct WinPrizeShowItem {
  int kind = 0;
  int count = 0;
  std::string spriteName;
  std::string name;
  std::string countText;
};

// Counts the won levels that moved the player forward and grants a prize when enough are in:
// 15 wins for the first, 20 for every later one.
class WinPrizeManager : public Singleton<WinPrizeManager> {
 public:
  static constexpr const char* kWinCountKey = "zvk_KeyWinCount_WinPrize";
  static constexpr const char* kPrizeCountKey = "zvk_KeyGetPrizeCount_WinPrize";
  using Claimed = std::function<void()>;

  void Load();
  // A won level raised the current level index.
  void AddWin();
  int GetRequiredWins() const;
  bool CanClaim() const { return winCount >= GetRequiredWins(); }
  // Grants the prize when it is due and shows it in the reward pop-ups; `claimed` runs once they
  // close. False (and nothing changed) with too few wins.
  bool TryClaim(Claimed claimed);

  static std::vector<ShopRewardItem> GetFirstPrizes();
  static std::vector<ShopRewardItem> GetRandomPrizes();
  static std::vector<WinPrizeShowItem> BuildShowList(const std::vector<ShopRewardItem>& items);
  static std::string CountText(const ShopRewardItem& item);
  // The prizes as the present window shows them, after they were granted.
  static std::vector<PresentItem> BuildPresentList(const std::vector<ShopRewardItem>& items);

  int winCount = 0;
  int prizeCount = 0;
  std::vector<int> thresholds{15, 20};
  Claimed onClaimed;
  // The list of the last claim, as shown.
  std::vector<WinPrizeShowItem> lastShown;

 private:
  friend class Singleton<WinPrizeManager>;
  WinPrizeManager() = default;
  void SaveCounts();
};

}  // namespace pf
