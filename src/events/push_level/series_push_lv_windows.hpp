#pragma once
#include <functional>
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"
#include "events/push_level/push_level_ui.hpp"
#include "frame/windows/window_base.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
class SeriesPushLvRun;
struct SeriesPushLvPrize;

// What tells the two series windows apart: the run, the texts and the picture of the progress.
struct SeriesTheme {
  SeriesPushLvRun& (*manager)();
  const char* type;
  const char* titleKey;
  const char* ruleKey;
  bool tree;  // the lit tree; else fireworks and bears
};
const SeriesTheme& ChristmasSeriesTheme();
const SeriesTheme& NewYearSeriesTheme();

// One ornament of the tree: lit once its stage of five wins is done.
class SeriesPushLvProgressElement : public Component {
 public:
  int mIndex = 0;
  std::vector<Node*> mNormal_List;
  std::vector<Node*> mLock_List;
  void SetStage(int stage);
};

// One bulb of the tree: lit once its win is counted.
class SeriesPushLvHelper : public Component {
 public:
  int mIndex = 0;
  Node* mNormal = nullptr;
  Node* mLighting = nullptr;
  void SetProgress(int progress);
};

// A bulb that blinks between its two looks once started; a lit one starts blinking as the
// window shows, so the counted wins twinkle.
class FlickerWidget : public Component {
 public:
  int mIndex = 0;
  Node* mNormal = nullptr;
  Node* mLighting = nullptr;
  void SetProgress(int progress);
  void StartFlicker();
  bool Flickering() const { return flicker_; }

 protected:
  void OnDisable() override;

 private:
  bool flicker_ = false;
  bool running_ = false;
};

// A day's run of wins in a row: the tree (or the fireworks), the progress, the time left and the
// prize chest; Claim once the run has reached its target.
class SeriesPushLvWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window, const SeriesTheme& theme);
  // The stage bar: a step for each five wins, full at the target.
  static float ProgressFill(int progress);
  static std::vector<RewardItem> RewardsOf(const SeriesPushLvPrize& prize);
  explicit SeriesPushLvWindow(const SeriesTheme& theme) : theme_(theme) {}

  void SetCallbacks(std::function<void()> play, std::function<void()> close);
  void Close_Click();
  void Play_Click();
  void Claim_Click();

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Button* mBlock = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Text* mTextYouDoIt = nullptr;
  std::vector<SeriesPushLvProgressElement*> mProgressElementList;
  std::vector<FlickerWidget*> mLightingElementList;
  std::vector<SeriesPushLvHelper*> mHallowElementList;
  std::vector<Node*> mBearList;
  Image* mImageProgress = nullptr;
  Image* mImageProgress_2 = nullptr;
  Text* mTextProgress_2 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonClaim = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mBox = nullptr;
  Node* mHasGet = nullptr;
  Node* mDetailObj = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void RefreshTexts();
  void Box_Click();
  void Block_Click();
  void RunOnce(std::function<void()>& fn);
  const SeriesTheme& theme_;
  std::function<void()> play_, close_;
  TweenHandle detail_;
  bool acting_ = false;
};

class SeriesPushLv_NewYear_2023_Window : public SeriesPushLvWindow {
 public:
  SeriesPushLv_NewYear_2023_Window() : SeriesPushLvWindow(NewYearSeriesTheme()) {}
};

// Announces the series event.
class SeriesPushLvNoticeWindow : public PushLvNoticeWindow {
 public:
  static constexpr const char* kType = "SeriesPushLvNoticeWindow";
  SeriesPushLvNoticeWindow() : PushLvNoticeWindow(kType, "LightUpChrismasTree", "LightUpChrismasTreeNoticeDesc") {}
};

// Registers the three windows; `fadePreview` dims the level preview behind an event window.
void RegisterSeriesPushLvWindows(std::function<void(float alpha)> fadePreview);

}  // namespace pf
