/*
 * Turns the state of the holiday flags into visible nodes and outline colours. A FestiveSwitch
 * asks its subclass whether the look is on and shows one of two nodes, while SeasonalSkinObject
 * ranks two flags itself. Flags are read afresh on each Apply and no result is kept.
 */
#include "events/looks/seasonal_switches.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui/seasonal_flags.hpp"

namespace pf {
namespace {

// Tolerates null, so a switch with a part not yet assigned can still be applied.
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

constexpr Color kLoverDayOutline{0.45f, 0.19f, 0.23f, 1};
constexpr Color kNormalOutline{0.09f, 0.29f, 0.53f, 1};

}  // namespace

void FestiveSwitch::Apply() {
  const bool on = LookOn();
  Show(mFestival, on);
  Show(mNormal, !on);
}

bool Chrismas2022Switch::LookOn() const { return Christmas2022SkinFlag::Instance().IsSkinOn(); }
bool NewYear2023Switch::LookOn() const { return NewYear2023SkinFlag::Instance().IsSkinOn(); }
bool LoverDay2024Switch::LookOn() const { return LoverDay2024Theme::Instance().IsThemeOn(); }
bool FestivalSwitch::LookOn() const { return FestivalFlag::Instance().IsFestivalOn(); }
bool ChristmasSwitch::LookOn() const { return ChristmasLookState::Instance().IsLookOn(); }

// Christmas wins when both flags are on, so exactly one of the three looks is chosen.
void SeasonalSkinObject::Apply() {
  const bool christmas = Christmas2022SkinFlag::Instance().IsSkinOn();
  const bool newYear = !christmas && NewYear2023SkinFlag::Instance().IsSkinOn();
  Show(mChrismas_2022, christmas);
  Show(mNewYear_2023, newYear);
  Show(mNormal, !christmas && !newYear);
}

void LoverDay2024MainTextColorSwitch::Apply() {
  Text* text = GetNode().GetComponent<Text>();
  if (!text || !text->Outline()) return;
  // The normal colour is written back too, because a text recoloured earlier would otherwise keep
  // the Lover Day outline.
  text->SetOutlineColor(LoverDay2024Theme::Instance().IsThemeOn() ? kLoverDayOutline : kNormalOutline);
}

void ChristmasSnowWidget::Awake() {
  ChristmasLookState::Instance().OnLookChanged.Connect(*this, [this] { Apply(); });
}

// Hides the group and not the widget's own node, so the component stays enabled and can bring the
// snow back when the look changes.
void ChristmasSnowWidget::Apply() { Show(mSnowGroup, ChristmasLookState::Instance().IsSnowOn()); }

}  // namespace pf
