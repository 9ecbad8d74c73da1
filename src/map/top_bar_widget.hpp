#pragma once
#include <string>

#include "engine/motion/task.hpp"
#include "engine/motion/tween_handle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The strip at the top of the home screen: lives with the refill or unlimited-lives clock
// (a tap opens the lives window) and the coins (a tap opens the shop). While rewards are shown
// or coins fly in, the coin number holds; each landing coin moves it one step towards the
// balance, so it counts up as they arrive.
class TopBarWidget final : public Component {
 public:
  static constexpr int kLongInfiniteDays = 3650;
  static constexpr const char* kShopPlace = "main";
  // Windows that show rewards whose coins then fly to the bar.
  static constexpr const char* kRewardWindows[] = {
      "ItemGetWindow",       "MultiItemGetWindow",  "TreasureChestWindow",
      "PresentItemWindow",   "MotherDayGiftWindow", "FatherDayGiftWindow",
      "CatchThiefEndWindow", "MotherDayPushLvWindow", "FlamingoUnlockWindow"};

  // What the lives half shows.
  struct LivesView {
    std::string live;       // the count, or "~" while lives are unlimited
    std::string countDown;  // empty when none runs
    bool infiniteMarker = false;
    bool isFull = false;
    bool plus = false;
    bool operator==(const LivesView&) const = default;
  };
  static LivesView ComputeLives(long long infiniteSecondsLeft, int lives, int secondsToNextLife);
  // One landing coin: the displayed value after the step (`inFlight` counts the coins still flying).
  static int StepGold(int shown, int balance, int inFlight);
  // Grouped in thousands: 1,300.
  static std::string FormatGold(int gold);

  // Builds the strip under `parent` (a rect node of the home screen or the shop) with this widget.
  static TopBarWidget* Build(Node* parent);

  // The displayed coins, shared by every bar; starts at 0 and snaps to the balance at the
  // first refresh with nothing in flight.
  static int ShowGold;

  Vec2 GetTargetPosition() const { return targetPos; }
  void StepGoldDisplay();
  void RefreshLiveGold();
  void RefreshTexts();
  void Live_Click();
  void Gold_Click();
  // True while the number must hold (reward windows open, coins in flight).
  static bool GoldHeld();

  Button* mButtonLive = nullptr;
  Text* mTextLive = nullptr;
  Text* mTextCountDown = nullptr;
  Node* mTimeIsInfinite = nullptr;
  Text* mTextIsFull = nullptr;
  Node* mAdd_Live = nullptr;
  Button* mButtonGold = nullptr;
  Text* mTextGold = nullptr;
  Node* mCoin = nullptr;
  Vec2 targetPos{0, 0};
  TweenHandle goldShakeTween;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  Task RefreshLiveGold_Loop();
};

}  // namespace pf
