#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"

namespace pf {

class Button;
class CanvasGroup;
class EndlessTreasureGetPrizeWidget;
class EndlessTreasureProWindow;
class Image;
class Node;
class Text;

// One prize cell of a step: its icon and "×N".
class EndlessTreasurePrizeElement : public Component {
 public:
  Image* mIcon = nullptr;
  Text* mText = nullptr;
  void SetPrize(const PrizeCountText& prize);
  // Finds its parts; the window may refresh a cell before the cell's own Awake has run.
  void Bind();

 protected:
  void Awake() override { Bind(); }

 private:
  bool bound_ = false;
};

// One step of the column: its prizes, its Free or price button, the locks over them while it is
// not the current step, and the tick once claimed.
class EndlessTreasureProElement : public Component {
 public:
  EndlessTreasureProWindow* mRoot = nullptr;
  Node* mGroup = nullptr;
  Button* mButtonSelect = nullptr;
  Node* mSignDetails = nullptr;
  Button* mButtonFree = nullptr;
  Text* mTextFree = nullptr;
  Button* mButtonCash = nullptr;
  Text* mTextCash = nullptr;
  Node* mLock_Free = nullptr;
  Node* mLock_Cash = nullptr;
  Node* mTick = nullptr;
  Node* mEffectContent = nullptr;
  Node* mLockPos = nullptr;
  std::vector<EndlessTreasurePrizeElement*> mPrizeList_5;

  void SetStep(const EndlessTreasureStep& step) { step_ = step; }
  const EndlessTreasureStep& GetStep() const { return step_; }
  void Refresh();
  void ToUnlock();
  void PlayComplete(std::function<void()> done);
  void ShowGroup();
  void RefreshTexts();
  // Taps reach the buttons only on the current step once its lock has gone.
  void SetButtonsTappable(bool on);
  void Bind();

 protected:
  void Awake() override { Bind(); }
  void Start() override;

 private:
  std::vector<Vec2> PrizeStartPoints() const;
  bool bound_ = false;
  EndlessTreasureStep step_;
};

// The weekend chain: six steps in view, the current one on top until step 15, the period's
// count-down. Free steps are claimed by tap, paid steps by buying their product.
class EndlessTreasureProWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EndlessTreasureProWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kVisibleCells = 6;
  static constexpr int kLastScrollStep = 15;
  static constexpr float kCellPitch = 150;
  static EndlessTreasureProWindow* Instance;
  static void Fill(Node& window);

  EndlessTreasureProWindow();
  ~EndlessTreasureProWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void ClaimFree(std::vector<Vec2> prizeStartPoints);
  void BuyStep(const EndlessTreasureStep& step, std::vector<Vec2> prizeStartPoints);
  // A completed purchase of a paid step's product: the step it paid for is claimed and shown.
  void OnPurchaseComplete(int product);
  void Close();
  void PlaceElements(bool animated);
  void SpawnLockDrop(Vec2 worldPoint);
  void PlayCollectEffect(Node* parent);
  void RefreshTexts();
  // The count-down text for S seconds left: "1d 1h" above a day, else the clock form.
  static std::string CountDownText(int seconds);
  // Paid cash as the events report it: rounded half to even.
  static int PayAmount(float cash);
  std::vector<EndlessTreasureProElement*>& Elements() { return mElementList; }

  EndlessTreasureGetPrizeWidget* mGetPrizeWidget = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<EndlessTreasureProElement*> mElementList;
  Button* mBlock = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  Node* mTop = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshElements();
  void UpdateCountDown();
  void ShowClaim(const EndlessTreasureStep& claimed);
  void RefreshStatus();
  std::vector<Vec2> slots_;
  std::vector<Vec2> prizeStartPoints_;
  std::function<void()> close_;
  bool closing_ = false;
};

// The claim report, also sent for a paid step claimed while the window is not there.
void SendEndlessTreasureClaimEvent(const EndlessTreasureStep& claimed);

}  // namespace pf
