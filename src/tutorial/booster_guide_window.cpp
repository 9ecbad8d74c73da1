/*
 * Runs a booster lesson in three steps: light the booster's slot, light a cube to use it on, then
 * give the game back and close. Register ties each entry of kKinds to Fill, which lays out the
 * pieces and adds the component that drives them. The base class runs step 0 shortly after each
 * show, and GuideNext brings the later steps. Slots, pet state and booster limits come through the
 * Tutorial() links, each checked before use because it may be unset.
 */
#include "tutorial/booster_guide_window.hpp"

#include <algorithm>
#include <random>

#include "board_views/board_element_views.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "tutorial/guide_layout.hpp"

namespace pf {
namespace {

constexpr float kArrowAboveSlot = 120;

}  // namespace

BoosterGuideWindow::BoosterGuideWindow(const Kind& kind) : GuideWindow(kind.type, {kind.tipKey}), kind_(kind) {}

void BoosterGuideWindow::Fill(Node& window, const Kind& kind) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  guide_layout::Tip(window, "Tip_1", {0, 300});
  guide_layout::Hand(window);
  guide_layout::Arrow(window, "Arrow", {0, 470});
  // The second arrow hangs from the bottom edge and stays shown; only its place changes.
  Node* arrow2 = guide_layout::Arrow(window, "Arrow_2", {0, 0});
  if (RectTransform* r = arrow2->Rect()) {
    r->SetAnchorMin({0.5f, 1});
    r->SetAnchorMax({0.5f, 1});
  }
  arrow2->SetActive(true);
  // The component goes on last, when the named pieces that its Awake looks up already exist.
  window.AddComponent<BoosterGuideWindow>(kind);
}

void BoosterGuideWindow::Register() {
  // The builder and the window it makes both keep a reference to k, so a kind must outlive them;
  // kKinds is static and does.
  for (const Kind& k : kKinds) PanelHelper::RegisterWindow(k.type, [&k](Node& w) { Fill(w, k); });
}

void BoosterGuideWindow::Awake() {
  GuideWindow::Awake();
  mArrow = GetNode().FindDeep("Arrow");
  mArrow_2 = GetNode().FindDeep("Arrow_2");
  // The tip and its arrow stay clear of the bottom inset.
  const float lift = SafeAreaManager::Instance().GetBottomInset();
  // Here y grows downwards, so subtracting raises: with an inset of 40 the tip goes from 300 to
  // 260. The base Awake must run first, since it finds mTip_1.
  for (Node* n : {mTip_1, mArrow})
    if (RectTransform* r = n ? n->Rect() : nullptr) r->SetAnchoredPosition(r->AnchoredPosition() - Vec2{0, lift});
}

// Runs after step 0 of each show, so a pet chosen between two shows still moves the arrow: for the
// hammer, x is -40 with a pet and -150 without. An unset link counts as no pet.
void BoosterGuideWindow::AfterReset() {
  const bool pet = Tutorial().petChosen && Tutorial().petChosen();
  const Vec2 p = pet ? kind_.arrow2WithPet : kind_.arrow2WithoutPet;
  if (RectTransform* r = mArrow_2 ? mArrow_2->Rect() : nullptr) r->SetAnchoredPosition({p.x, p.y});
}

void BoosterGuideWindow::PointArrowAtSlot() {
  Node* slot = Tutorial().boosterSlot ? Tutorial().boosterSlot(kind_.slot) : nullptr;
  RectTransform* own = GetNode().Rect();
  RectTransform* arrow = mArrow ? mArrow->Rect() : nullptr;
  // With the slot or a rect missing, the arrow simply stays where it was.
  if (!slot || !slot->Rect() || !own || !arrow) return;
  const RectF b = slot->Rect()->ScreenBounds();
  Vec2 q;
  if (own->ScreenToLocal({b.x + b.w / 2, b.y + b.h / 2}, q)) arrow->SetAnchoredPosition({q.x, q.y - kArrowAboveSlot});
}

void BoosterGuideWindow::TopUpBooster() const {
  PlayerDataManager& data = PlayerDataManager::Instance();
  // This is a copy, so nothing changes until SetInventory below. A count of 0 becomes 1; a count
  // of 3 stays 3.
  PlayerInventory inv = data.Inventory();
  switch (kind_.booster) {
    case ItemKind::prop_hammer:
      if (inv.hammer < 1) inv.SetHammer(1);
      break;
    case ItemKind::prop_rocket_cross:
      if (inv.crossRocket < 1) inv.SetCrossRocket(1);
      break;
    default:
      if (inv.ferrisWheel < 1) inv.SetFerrisWheel(1);
      break;
  }
  data.SetInventory(inv);
}

std::optional<GridPos> BoosterGuideWindow::PickTarget() const {
  const std::vector<GridPos> cubes = CellsOfKind(EItemType::cube, false);
  if (cubes.empty()) return std::nullopt;
  if (std::find(cubes.begin(), cubes.end(), kind_.target) != cubes.end()) return kind_.target;
  // Without anyCube the first cube listed is taken, otherwise a random one. The distribution
  // includes both ends, hence size - 1, which would wrap around had the empty list not returned
  // above.
  if (!kind_.anyCube) return cubes.front();
  static std::mt19937 rng{std::random_device{}()};
  return cubes[std::uniform_int_distribution<size_t>(0, cubes.size() - 1)(rng)];
}

void BoosterGuideWindow::ShowStep() {
  switch (mStep) {
    case 0:
      Show(mTip_1, true);
      Show(mArrow, true);
      Show(mHand, false);
      BlockBoard();
      DimBoard();
      DimHud();
      LockSettingsButton();
      // Lit after DimHud, because dimming a tree that holds the slot would darken it again.
      if (Tutorial().boosterSlot) TintUi(Tutorial().boosterSlot(kind_.slot), kWhite);
      PointArrowAtSlot();
      if (Tutorial().restrictBoosters) Tutorial().restrictBoosters(kind_.booster);
      TopUpBooster();
      break;
    case 1: {
      Show(mTip_1, false);
      Show(mArrow, false);
      const std::optional<GridPos> target = PickTarget();
      if (!target) {
        GiveBackAndClose();  // no cube on the board can take the booster
        break;
      }
      Show(mHand, true);
      // Step 0 switched the cell colliders off; this turns the target's back on so that it can
      // take the tap.
      RaiseCell(*target);
      if (kind_.lightBubble)
        if (BoardElementViews* v = BoardElementViews::Current()) v->TintCellBubble(*target, kWhite);
      PlaceHand(*target);
      // The armed booster cannot be put down until it is used.
      if (Tutorial().restrictBoosters) Tutorial().restrictBoosters(ItemKind::none);
      break;
    }
    case 2:
      Restore();
      if (Tutorial().restrictBoosters) Tutorial().restrictBoosters(ItemKind::autoMax);
      DelayToClose(kCloseDelay);
      // A lesson that closed in step 1 for lack of a cube never gets here and is not reported.
      Platform().Analytics().TutorialStepCompleted();
      break;
    default:
      break;
  }
}

}  // namespace pf
