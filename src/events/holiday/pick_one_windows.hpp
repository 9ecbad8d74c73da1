#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "events/holiday/holiday_ui.hpp"
#include "frame/windows/window_base.hpp"
#include "player/pack_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

class Button;
class CanvasGroup;
class HolidayPackManager;
class Node;
class Text;

// One pack of a pick-one window: what it holds, its price and Buy.
class PickOne_1_Element : public Component {
 public:
  void SetPack(const PackInfo& pack, std::function<void(const PackInfo&)> onBuy);
  void RefreshPackInfo();
  void Buy_Click();
  const std::optional<PackInfo>& Pack() const { return pack_; }

  Button* mButtonBuy = nullptr;
  Text* mTextPrice = nullptr;
  holiday_ui::Cells mCells;

 protected:
  void Awake() override;

 private:
  std::optional<PackInfo> pack_;
  std::function<void(const PackInfo&)> onBuy_;
};

// What sets the twin pick-one windows apart: their offer and its packs.
struct PickOneLook {
  const char* type;
  HolidayPackManager& (*manager)();
  std::vector<PackInfo> (*packs)();
};

// The packs of one holiday offer side by side under a count-down to its end. Items of a
// purchase of one of these packs mark the offer bought, which ends its pops for the run.
class PickOneWindow : public WindowBase {
 public:
  static constexpr int kSortingOrder = 400;
  static constexpr int kRows = 3;
  static void Build(Node& window);

  explicit PickOneWindow(const PickOneLook& look) : look_(look) {}

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void RefreshTexts();
  void BuyPack(const PackInfo& pack);
  void Close_Click();
  // The bought items: shown in the reward pop-up, which then runs the close callback. False
  // when the product is none of this offer's packs (the items are not this window's).
  bool ShowItemGet(int commodityId, const std::vector<RewardItem>& items);

  CanvasGroup* mCanvasGroup = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextBestValue = nullptr;
  Text* mTextCountDown = nullptr;
  Button* mButtonClose = nullptr;
  std::array<PickOne_1_Element*, kRows> mElementList{};

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillRows();
  void OnCloseFinished();
  const PickOneLook& look_;
  std::function<void()> close_;
  bool closing_ = false;
  bool bannerHeld_ = false;
};

template <class Self>
class PickOneWindowOf : public PickOneWindow {
 public:
  // The base template's own type: in its constructor the window is not yet a Self.
  static inline PickOneWindowOf* Instance = nullptr;
  static void Fill(Node& window);
  PickOneWindowOf() : PickOneWindow(Self::Look()) { Instance = this; }
  ~PickOneWindowOf() override {
    if (Instance == this) Instance = nullptr;
  }
};

// The Mother's Day packs: the map's daily pop of that offer.
class PickOne_2_Window : public PickOneWindowOf<PickOne_2_Window> {
 public:
  static constexpr const char* kType = "PickOne_2_Window";
  static const PickOneLook& Look();
};
// The Father's Day packs (both); opened from the Father's Day pack window's "more packs".
class PickOne_1_Window : public PickOneWindowOf<PickOne_1_Window> {
 public:
  static constexpr const char* kType = "PickOne_1_Window";
  static const PickOneLook& Look();
};

}  // namespace pf
