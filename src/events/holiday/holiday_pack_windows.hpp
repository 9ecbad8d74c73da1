#pragma once
#include <array>
#include <functional>
#include <optional>

#include "engine/scene/component.hpp"
#include "events/holiday/holiday_ui.hpp"
#include "frame/windows/window_base.hpp"
#include "player/pack_info.hpp"

namespace pf {

class Button;
class Node;
class Text;

// What sets one holiday pack window apart from its twins.
struct HolidayPackLook {
  const char* type;
  const char* titleKey;
  // The summer pair: no "New" label and no collect items, a count-down, hours below a day, the
  // badge by product and the ads badge only on an ad-removing pack, no preview fade.
  bool summer;
  bool sakuraNewYearOnly;  // the collect items show while only the New Year activity runs
  std::optional<PackInfo> (*pack)();
};

// One holiday pack: what it holds, its price and Buy. The window stays open after a purchase,
// which shows the pack of the player's new spend tier.
class HolidayPackWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 400;
  static constexpr int kDiscounts = 3;
  static void Build(Node& window, const HolidayPackLook& look);

  explicit HolidayPackWindow(const HolidayPackLook& look) : look_(look) {}

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void RefreshAfterBuy() { RefreshPackInfo(); }
  void RefreshTexts();
  void RefreshPackInfo();
  void Buy_Click();
  void Close_Click();
  const std::optional<PackInfo>& Pack() const { return pack_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextNew_1 = nullptr;
  Text* mTextPrice = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonBuy = nullptr;
  Button* mButtonClose = nullptr;
  Node* mAds = nullptr;
  std::array<Node*, kDiscounts> mDiscountList{};
  holiday_ui::Cells mCells;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCloseFinished();
  void UpdateCountDown();
  const HolidayPackLook& look_;
  std::optional<PackInfo> pack_;
  std::function<void()> close_;
  bool closing_ = false;
};

// The live window of each twin, or null.
template <class Self>
class HolidayPackWindowOf : public HolidayPackWindow {
 public:
  // The base template's own type: in its constructor the window is not yet a Self.
  static inline HolidayPackWindowOf* Instance = nullptr;
  static void Fill(Node& window);
  HolidayPackWindowOf() : HolidayPackWindow(Self::Look()) { Instance = this; }
  ~HolidayPackWindowOf() override {
    if (Instance == this) Instance = nullptr;
  }
};

class MotherDayPackWindow : public HolidayPackWindowOf<MotherDayPackWindow> {
 public:
  static constexpr const char* kType = "MotherDayPackWindow";
  static const HolidayPackLook& Look();
};
class FatherDayPackWindow : public HolidayPackWindowOf<FatherDayPackWindow> {
 public:
  static constexpr const char* kType = "FatherDayPackWindow";
  static const HolidayPackLook& Look();
};
class SummerDayPackWindow : public HolidayPackWindowOf<SummerDayPackWindow> {
 public:
  static constexpr const char* kType = "SummerDayPackWindow";
  static const HolidayPackLook& Look();
};
// The summer pack dressed for players in the U.S.; the summer entry opens it for them.
class IndependencePackWindow : public HolidayPackWindowOf<IndependencePackWindow> {
 public:
  static constexpr const char* kType = "IndependencePackWindow";
  static const HolidayPackLook& Look();
};

// The home screen's way to the Father's Day pack, with its dates, while that offer runs.
class FatherDayWidget : public Component {
 public:
  static FatherDayWidget* Instance;
  static void Build(Node* holder, Node* column);
  FatherDayWidget() { Instance = this; }
  ~FatherDayWidget() override;

  void RefreshTexts();
  void RefreshFatherDayPackStatus();
  void FatherDayPack_Click();

  Node* mGroup = nullptr;
  Button* mButtonFatherDayPack = nullptr;
  Text* mTextFatherDayPack = nullptr;
  Text* mTextTitle = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pf
