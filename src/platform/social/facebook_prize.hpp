#pragma once
#include <functional>

#include "frame/singleton.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The one-time prize for following the game's page: two of each start booster and two hours of
// unlimited lives, granted at most once per installation. Both of its entries (the map's entry
// chain and the level panel's button) are switched off.
class FaceBookPrizeManager : public Singleton<FaceBookPrizeManager> {
 public:
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_FaceBookPrize";
  static constexpr const char* kKeyHasGotPrize = "zvk_KeyHasGetPrize_FaceBookPrize";
  static constexpr int kBoosterCount = 2;
  static constexpr float kInfiniteLifeHours = 2;

  void Load();
  void AddPopCount();
  int GetPopCount() const { return mPopCount; }
  bool HasGotPrize() const { return mHasGotPrize == 1; }
  void GrantPrize();
  // The entry checks of the map's chain and the level panel: the prize is not offered.
  bool ShouldPop() const { return false; }
  bool ShowEntryButton() const { return false; }
  // What the reward pop-up shows for the prize.
  static std::vector<RewardItem> PrizeList();

 private:
  friend class Singleton<FaceBookPrizeManager>;
  FaceBookPrizeManager() = default;
  int mPopCount = 0;
  int mHasGotPrize = 0;
};

// "Free boosters": follow the game's page (the phone opens it) and, once the phone confirms
// the follow, the prize is shown and granted.
class FaceBookPrizeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FaceBookPrizeWindow";
  static constexpr int kSortingOrder = 510;

  static void Fill(Node& window);
  static FaceBookPrizeWindow* Instance() { return sInstance; }

  void SetCloseAction(std::function<void()> action) { mCloseAction = std::move(action); }
  void OK_Click();
  void Close_Click();
  // The phone confirmed the follow.
  void FaceBookPrize_CallBack();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonOK = nullptr;
  std::function<void()> mCloseAction;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshTexts();
  void RunCloseAction();
  static inline FaceBookPrizeWindow* sInstance = nullptr;
  bool closing_ = false;
};

}  // namespace pf
