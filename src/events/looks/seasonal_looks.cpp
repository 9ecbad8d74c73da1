/*
 * Builds the holiday decorations onto window templates that already exist, finding the host node
 * by name and leaving the window alone when it is missing. Most decorations go through Festive,
 * which makes a node holding an empty normal part, a festive picture and a switch component that
 * chooses between them. The pictures ignore raycasts, so taps still reach the control beneath.
 * Whether a look is on is decided in the switch components, which are applied once here and again
 * whenever their object is enabled.
 */
#include "events/looks/seasonal_looks.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/looks/seasonal_switches.hpp"

namespace pf::seasonal_looks {
namespace {

// Prefix for the file names passed to Picture, so callers name just the file.
constexpr const char* kArt = "art/app/looks/";

// Returns the node rather than the image, because the switches turn whole nodes on and off.
Node* Picture(Node* parent, const std::string& name, const std::string& art, Vec2 anchor, Vec2 size) {
  Image* img = ui::MakeImage(parent, name, kArt + art, anchor, size);
  img->SetRaycastTarget(false);
  return &img->GetNode();
}

// A switch's node under `parent` with an empty normal part and the festive picture.
template <class Switch>
void Festive(Node* parent, const std::string& name, const std::string& art, Vec2 anchor, Vec2 size) {
  // The parts are assigned after the component is added, so an Apply that ran before this point
  // would find them null and do nothing. The explicit Apply at the end puts the finished parts
  // into the right state.
  Node* n = ui::MakeNode(parent, name, anchor, size);
  auto* s = n->AddComponent<Switch>();
  s->mNormal = ui::MakeNode(n, "Normal", {0.5f, 0.5f}, size);
  s->mFestival = Picture(n, "Festival", art, {0.5f, 0.5f}, size);
  s->Apply();
}

}  // namespace

// Without ButtonPlay nothing is added, the snow included, although the snow hangs on the window
// and not on the button. The skin chooses one of three looks through a single component, while the
// hearts and the cap are separate switches that decide for themselves.
void DecorateHomeScreen(Node& window) {
  Node* play = window.FindDeep("ButtonPlay");
  if (!play) return;
  Node* skin = ui::MakeNode(play, "SeasonalSkin", {0.1f, 0.1f}, {110, 84});
  auto* object = skin->AddComponent<SeasonalSkinObject>();
  object->mNormal = ui::MakeNode(skin, "Normal", {0.5f, 0.5f}, {110, 84});
  object->mChrismas_2022 = Picture(skin, "Chrismas_2022", "holly.svg", {0.5f, 0.5f}, {110, 84});
  object->mNewYear_2023 = Picture(skin, "NewYear_2023", "firework.svg", {0.5f, 0.5f}, {96, 96});
  object->Apply();
  Festive<LoverDay2024Switch>(play, "LoverDayHearts", "hearts.svg", {0.9f, 0.1f}, {100, 76});
  Festive<ChristmasSwitch>(play, "ChristmasCap", "snow.svg", {0.5f, 0.0f}, {60, 60});
  Node* snow = ui::MakeNode(&window, "ChristmasSnow", {0.5f, 0.5f}, {720, 1280});
  auto* widget = snow->AddComponent<ChristmasSnowWidget>();
  widget->mSnowGroup = ui::MakeNode(snow, "SnowGroup", {0.5f, 0.5f}, {720, 1280});
  // Six flakes go left to right while their height cycles through three values. Flake 4, for
  // instance, lands at x 0.1 + 0.16 * 4 = 0.74 and y 0.08 + 0.13 * 1 = 0.21.
  for (int i = 0; i < 6; ++i)
    Picture(widget->mSnowGroup, "Flake" + std::to_string(i), "snow.svg", {0.1f + 0.16f * float(i), 0.08f + 0.13f * float(i % 3)},
            {40, 40});
  widget->Apply();
}

// The banner has no name to search for here, so it is reached as the parent of the title text. The
// two pictures sit at opposite ends because their switches do not exclude each other.
void DecorateVictory(Node& window) {
  Node* title = window.FindDeep("TextTitle");
  Node* banner = title ? title->Parent() : nullptr;
  if (!banner) return;
  Festive<Chrismas2022Switch>(banner, "ChristmasHolly", "holly.svg", {0.12f, 0.02f}, {110, 84});
  Festive<NewYear2023Switch>(banner, "NewYearFirework", "firework.svg", {0.88f, 0.02f}, {96, 96});
}

void DecorateRetryScreen(Node& window) {
  Node* badges = window.FindDeep("HardList");
  if (!badges) return;
  // New nodes go under the badge and not under the list, so the child count stays the same during
  // the loop.
  for (std::size_t i = 0; i < badges->ChildCount(); ++i) {
    Node* badge = badges->Child(i);
    // Over the badge's own picture, under its texts: the festival's badge, and on Lover Day the
    // same badge with hearts.
    Festive<FestivalSwitch>(badge, "FestivalBadge", "festival_badge.svg", {0.5f, 0.5f}, {320, 84});
    Festive<LoverDay2024Switch>(badge, "LoverDayBadge", "festival_badge.svg", {0.5f, 0.5f}, {320, 84});
    if (Node* lover = badge->FindChild("LoverDayBadge")) {
      if (Node* festive = lover->FindChild("Festival"))
        for (float x : {0.08f, 0.92f}) Picture(festive, "Hearts", "hearts.svg", {x, 0.5f}, {64, 48});
      // Both badges are moved to the front of the child list, Lover Day first and the festival
      // second. The festival badge therefore ends at index 0 with the Lover Day badge right after
      // it, and the texts follow both.
      lover->SetSiblingIndex(0);
    }
    if (Node* festival = badge->FindChild("FestivalBadge")) festival->SetSiblingIndex(0);
  }
}

void DecoratePreview(Node& window) {
  Node* banners = window.FindDeep("HardList");
  if (!banners) return;
  for (std::size_t i = 0; i < banners->ChildCount(); ++i)
    if (Node* tag = banners->Child(i)->FindChild("Tag")) {
      Festive<LoverDay2024Switch>(tag, "LoverDayTag", "hearts.svg", {0.08f, 0.5f}, {64, 48});
      // The child was made on the line before, so the lookup needs no null check. Index 0 puts the
      // hearts beneath the tag's other children.
      tag->FindChild("LoverDayTag")->SetSiblingIndex(0);
    }
}

void DecorateHud(Node& window) {
  // The switch goes on the text's own node because its Apply looks for the Text component there. A
  // caption this window lacks is skipped.
  for (const char* name : {"TextLevelName", "TextMoves", "TextGoal"})
    if (Node* t = window.FindDeep(name)) t->AddComponent<LoverDay2024MainTextColorSwitch>()->Apply();
}

}  // namespace pf::seasonal_looks
