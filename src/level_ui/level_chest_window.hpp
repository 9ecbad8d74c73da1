#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One reward of a chest draw; each record carries one reward.
struct LevelChestReward {
  int petKind = 0;
  int coins = 0;
  int randomPosRocket = 0;
  int randomPosBomb = 0;
  int randomPosBall = 0;
  int hammer = 0;
  int crossRocket = 0;
  int ferrisWheel = 0;
  int infiniteLifeMinutes = 0;
  int freeCoupons = 0;
  int popcorn = 0;
  int milk = 0;
  int cake = 0;
};

// One reward item flying out of the chest.
struct LevelChestElement {
  Node* node = nullptr;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  void Setup(const LevelChestReward& reward, int index, int count);
  // Where item `index` of `count` lands, left to right.
  static float LandingX(int index, int count);
};

// The level chest: a chest drops in, its rewards (coins and a start booster) fly out one by
// one, and the player claims them, or first watches a video for a second draw. Claimed coins
// fly to the top bar; the close callback runs once after they land.
class LevelChestWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LevelChestWindow";
  static constexpr int kSortingOrder = 320;
  static constexpr const char* kVideoUnit = "leveldouble";
  static constexpr int kMaxItems = 4;
  static constexpr int kCoinsPerIcon = 5;

  static LevelChestWindow* Instance() { return sInstance; }
  static void Fill(Node& window);
  // The chest's coins for a milestone: one of four amounts, higher past level index 200.
  static int ChestCoins(int milestone, int roll);
  // A draw for the milestone (the roll source gives 0..n-1).
  // The pet that joins at this chest comes first when `petKind` is not 0; then coins, a start
  // booster and a pet food.
  static std::vector<LevelChestReward> Draw(int milestone, const std::function<int(int)>& roll, int petKind = 0);
  // The chest's video paid out: taken only while this opening offered it and had not used it.
  static void PayVideo();

  LevelChestWindow();
  ~LevelChestWindow() override;

  void SetCloseCallback(std::function<void()> closed) { mAc_Close = std::move(closed); }
  void Claim_Click();
  void Video_Click();
  bool Shown() const;
  bool ButtonsShown() const;
  bool VideoOffered() const;
  const std::vector<LevelChestReward>& Rewards() const { return rewards; }

  Image* mImageBG = nullptr;
  Node* mTitleBG = nullptr;
  Text* mTextTitle = nullptr;
  Node* mContent = nullptr;
  Node* chestObject = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextClaim = nullptr;
  Text* mTextAds = nullptr;
  std::vector<LevelChestElement> mElementList;
  Node* mPos_Start = nullptr;
  Node* mCoinStartPos = nullptr;
  std::vector<LevelChestReward> rewards;
  int shownCount = 0;
  bool videoUsed = false;
  bool prizeLevelMarked = false;
  std::function<void()> mAc_Close;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task ResetLevelChestWindow();
  Task DropChest();
  Task ShowElement();
  void BuildRewards();
  void RefreshButton();
  void OpenChest();
  void GrantRewards();
  void Finish();
  void ResetItems();
  void ApplyTexts();

  static LevelChestWindow* sInstance;
  TaskHandle sequence_;
  bool claimed_ = false;
};

}  // namespace pf
