#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"
#include "events/holiday/holiday_gift_manager.hpp"
#include "frame/windows/window_base.hpp"
#include "platform/native/rewarded_video_placement.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One prize over its egg: its icon and amount, rising out of the shell.
class HolidayGiftElement : public Component {
 public:
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  void Show(const HolidayGiftPrize& prize);
  // The amount as shown: "×150", "×1", "×30m".
  static std::string AmountText(const HolidayGiftPrize& prize);

 protected:
  void Awake() override;
  void OnEnable() override;
};
class MotherDayGiftElement : public HolidayGiftElement {};
class FatherDayGiftElement : public HolidayGiftElement {};

// Keeps the rectangle of the whole screen for the layout that carries it.
class ScreenRectHolder : public Component {
 public:
  std::array<float, 4> rect{};  // x, y, width, height in pixels

 protected:
  void Start() override;
};

// What sets the twin gift windows apart.
struct HolidayGiftLook {
  const char* type;
  HolidayGiftManager& (*manager)();
  RewardedVideoPlacement placement;
  bool father;  // the smashed egg stays; no video under the strategy that doubles without ads
};

// Three eggs: a tap smashes one for a prize, a video the two others. Each prize is granted as
// its egg breaks; closing flies the coins won to the top bar.
class HolidayGiftWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 400;
  static constexpr int kEggs = 3;
  static void Build(Node& window, const HolidayGiftLook& look);

  explicit HolidayGiftWindow(const HolidayGiftLook& look) : look_(look) {}

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void Egg_Click(int position);
  void Video_Click();
  // The video paid out: the two other eggs break, once per showing.
  void OnAdsRewarded();
  void Close_Click();
  bool AwaitingVideo() const { return videoArmed_; }
  const std::vector<HolidayGiftPrize>& WonPrizes() const { return wonPrizes_; }
  const std::vector<int>& SmashOrder() const { return smashOrder_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  std::array<Button*, kEggs> mEggObjectList{};
  std::array<HolidayGiftElement*, kEggs> mElementList{};
  std::array<Node*, kEggs> mHammerEffectList{};
  Button* mButtonAds = nullptr;
  Button* mButtonNoThanks = nullptr;
  Button* mButtonClaim = nullptr;
  Node* mCoinStartPos = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task DropIn();
  Task FirstSmash();
  Task VideoSmash();
  void PlayOpen(int egg);
  void SmashEgg(int egg);
  void EggTaps(bool on);
  void CloseFinished();
  const HolidayGiftLook& look_;
  std::vector<int> smashOrder_;
  std::vector<HolidayGiftPrize> wonPrizes_;
  std::function<void()> close_;
  bool tapsOn_ = false;
  bool smashed_ = false;
  bool videoArmed_ = false;
  bool closing_ = false;
};

template <class Self>
class HolidayGiftWindowOf : public HolidayGiftWindow {
 public:
  // The base template's own type: in its constructor the window is not yet a Self.
  static inline HolidayGiftWindowOf* Instance = nullptr;
  static void Fill(Node& window);
  HolidayGiftWindowOf() : HolidayGiftWindow(Self::Look()) { Instance = this; }
  ~HolidayGiftWindowOf() override {
    if (Instance == this) Instance = nullptr;
  }
};

class MotherDayGiftWindow : public HolidayGiftWindowOf<MotherDayGiftWindow> {
 public:
  static constexpr const char* kType = "MotherDayGiftWindow";
  static const HolidayGiftLook& Look();
};
class FatherDayGiftWindow : public HolidayGiftWindowOf<FatherDayGiftWindow> {
 public:
  static constexpr const char* kType = "FatherDayGiftWindow";
  static const HolidayGiftLook& Look();
};

}  // namespace pf
