#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task_handle.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "player/player_inventory.hpp"
#include "player/shop_reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class SkeletonAnimation;
class TreasureChestElement;

// A reward chest: it drops in, Open sends two prize cards out (coins and a start booster), and
// Claim grants them, or once per opening a video grants them at once and a second chest drops.
class TreasureChestWindow : public WindowBase {
 public:
  enum class EPrizeType { progressPrize = 0, starPrize = 1 };
  static constexpr const char* kType = "TreasureChestWindow";
  static constexpr int kSortingOrder = 430;
  static constexpr const char* AdsName_Level = "leveldouble";
  static constexpr const char* AdsName_Star = "stardouble";
  static constexpr int FreeGoldNum = 50;
  static constexpr int kStarsPerChest = 20;
  static constexpr int kEffectOrder = 39;
  static TreasureChestWindow* Instance;
  static void Fill(Node& window);

  TreasureChestWindow();
  ~TreasureChestWindow() override;

  void Setup(EPrizeType type, std::function<void()> closed, std::function<void()> collected);
  // The OnceMore video completed: acts only while this opening waits for it.
  void RestartAfterAd();
  static int RandomGold();
  // One draw: coins first, then one start booster.
  static std::vector<ShopRewardItem> DrawPrizes();
  // What claiming a chest of `type` takes: 20 collected stars, or the next chest milestone.
  static void ApplyChestAccounting(PlayerInventory& inv, EPrizeType type);
  const char* GetAdPlacementKey() const { return mPrizeType == EPrizeType::starPrize ? AdsName_Star : AdsName_Level; }
  const std::vector<ShopRewardItem>& Prizes() const { return mPrizeList; }
  void PlayCardOpenEffect(Node* card);

  Node* mUI = nullptr;
  Image* mImageBG = nullptr;
  Node* mContent = nullptr;
  Node* mEffectBoxGlow = nullptr;
  Button* mButtonOpen = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonAds = nullptr;
  Node* mPos_Start = nullptr;
  Node* mCoinStartPos = nullptr;
  std::function<void()> mAc_Close;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void Open_Click();
  void Claim_Click();
  void OnceMore_Click();
  void Draw();
  void StartReveal();
  void RefreshButton();
  void GrantPrizes();
  void FinishClose();
  void FlyCoins();
  void DropBox(float scale);
  std::vector<ShopRewardItem> mPrizeList;
  EPrizeType mPrizeType = EPrizeType::progressPrize;
  SkeletonAnimation* mBox = nullptr;
  bool mAdUsed = false;
  std::vector<Node*> mCardList;
  std::vector<Vec2> mCardPosList;
  std::function<void()> mAc_Collected;
  TaskHandle flow_;
  bool waitingAd_ = false, accounted_ = false, claimed_ = false;
};

}  // namespace pf
