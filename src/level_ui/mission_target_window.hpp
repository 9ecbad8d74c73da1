#pragma once
#include <functional>
#include <vector>

#include "board/core/target_data.hpp"
#include "engine/motion/task.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One goal of the dialog: its picture and how many are required.
class MissionTargetElement {
 public:
  Node* node = nullptr;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  TargetData Target;
  void SetTarget(const TargetData& target);
};

// The goal dialog that drops in at the start of a level with the level's goals, leaves by
// itself after about two seconds (earlier on a tap, except on the first level), and may offer a
// video ("Free") for a random start bonus. A video it started holds the dialog until the video
// has ended, so its payout always finds the dialog.
class MissionTargetWindow : public WindowBase {
 public:
  static constexpr const char* kType = "MissionTargetWindow";
  static constexpr int kSortingOrder = 300;
  static constexpr int kMaxEntries = 4;
  // Seconds of each step of the showing.
  static constexpr double kShowDelay = 0.8;
  static constexpr double kDropDelay = 0.5;
  static constexpr float kSlide = 0.3f;
  static constexpr double kShown = 1.2;
  // The video offer starts from this zero-based current level.
  static constexpr int kVideoFromLevel = 15;
  static constexpr const char* kVideoUnit = "tryagain";

  static MissionTargetWindow* Instance() { return sInstance; }
  // Set by the screens that start a level: the next showing fades its backdrop in.
  static bool mFadeIn;
  static void Fill(Node& window);
  // The payout of the dialog's video: the prize goes to this level's start, also when the
  // dialog has already gone; `late` then plays it on the board.
  static void PayGoalTipVideo();
  static void SetLatePrizeHandler(std::function<void()> late) { sLatePrize = std::move(late); }

  MissionTargetWindow();
  ~MissionTargetWindow() override;

  // The goals shown, in order (set before the dialog is shown).
  void SetTargets(std::vector<TargetData> targets) { targets_ = std::move(targets); }
  std::function<void()> OnClosed;

  void SpeedUp_Click();
  void Ads_Click();
  bool Shown() const;
  bool AdsOffered() const;
  bool WaitingForVideo() const;

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Button* mButtonSpeedUp = nullptr;
  std::vector<MissionTargetElement> mTargetElementList;
  std::vector<Node*> mV_Line_List;
  Text* mTextGoal = nullptr;
  Node* mAdsGroup = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task ShowGameTarget(double delay);
  Task SlideOut(bool speedUp);
  void RefreshEntries();
  void RefreshAdsOffer();
  void ApplyTexts();
  void ToClose();

  static MissionTargetWindow* sInstance;
  static std::function<void()> sLatePrize;
  std::vector<TargetData> targets_;
  TaskHandle sequence_;
  bool closing_ = false;
};

}  // namespace pf
