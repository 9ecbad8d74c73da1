#pragma once
#include <functional>
#include <vector>

#include "engine/motion/task_handle.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "player/shop_reward_item.hpp"

namespace pf {

class Button;
class Image;
class Node;
class SkeletonAnimation;

// How the player opens and claims the present: tapping anywhere, or its buttons.
enum class PresentClaimMode { bg = 0, button = 1 };

// Shows one to three prizes its opener has already granted, staged as the treasure chest's
// cards; it grants nothing itself.
class PresentItemWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PresentItemWindow";
  static constexpr int kSortingOrder = 430;
  static void Fill(Node& window);

  void Setup(std::vector<PresentItem> prizes, float bgAlpha, PresentClaimMode mode, std::function<void()> closed);
  int CardCount() const { return int(mCardList.size()); }

  Image* mBG = nullptr;
  Button* mBG_Open = nullptr;
  Button* mBG_Claim = nullptr;
  Button* mButtonOpen = nullptr;
  Button* mButtonClaim = nullptr;
  Node* mContent = nullptr;
  Node* mPos_Start = nullptr;
  Node* mCoinStartPos = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void Open_Click();
  void Claim_Click();
  void ShowClaimBG();
  void FinishClose();
  PresentClaimMode mClaimMode = PresentClaimMode::button;
  std::vector<PresentItem> mPrizeList;
  SkeletonAnimation* mBox = nullptr;
  std::vector<Node*> mCardList;
  std::vector<Vec2> mCardPosList;
  std::function<void()> mAc_Close;
  bool claimed_ = false;
};

}  // namespace pf
