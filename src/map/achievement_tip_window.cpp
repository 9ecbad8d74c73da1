/*
 * Shows short "+count" tips that rise and fade where something was collected. Registration
 * installs a handler in the shared collect-tip hooks; it reaches the live window through the
 * static Instance, which Awake sets and teardown clears. The window picks the picture for the
 * tip's kind, converts the screen point to its layer's coordinates and builds an element there.
 * From then on the element runs by itself: SetData starts its tweens, and the end of the rise
 * destroys its node, so the window keeps no list of tips.
 */
#include "map/achievement_tip_window.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

AchievementTipWindow* AchievementTipWindow::Instance = nullptr;

namespace {

constexpr Color kOutline{0.23f, 0.13f, 0.34f, 1};
constexpr Vec2 kTipSize{180, 90};
constexpr float kIconSize = 80;
// The six cube tips, yellow to orange.
constexpr const char* kCubeList[] = {"art/cubes/yellow.svg", "art/cubes/red.svg",    "art/cubes/blue.svg",
                                     "art/cubes/green.svg",  "art/cubes/purple.svg", "art/cubes/orange.svg"};
// The bell's wiggle: (degrees, seconds) steps, 0.292 s in all.
constexpr float kWiggle[][2] = {{15, 0.033f}, {-15, 0.08f}, {0, 0.033f}, {15, 0.033f}, {-15, 0.08f}, {0, 0.033f}};

}  // namespace

// An empty path means the kind has no picture; ShowTipAt relies on that to skip it.
std::string AchievementTipWindow::GetTemplate(AchievementKind kind) {
  switch (kind) {
    case AchievementKind::rocket: return "art/boosters/rocket_h.svg";
    case AchievementKind::bomb: return "art/boosters/bomb.svg";
    case AchievementKind::colorBall: return "art/boosters/color_ball.svg";
    case AchievementKind::doubleBall: return "art/boosters/combo_colorball_colorball.svg";
    case AchievementKind::rocket_Rocket: return "art/boosters/combo_rocket_rocket.svg";
    case AchievementKind::rocket_Bomb: return "art/boosters/combo_rocket_bomb.svg";
    case AchievementKind::bomb_Bomb: return "art/boosters/combo_bomb_bomb.svg";
    case AchievementKind::colorBall_Rocket: return "art/boosters/combo_colorball_rocket.svg";
    case AchievementKind::colorBall_Bomb: return "art/boosters/combo_colorball_bomb.svg";
    case AchievementKind::bell: return "art/app/events/bell.svg";
    case AchievementKind::zoo_target: return "art/app/events/zoo_target.svg";
    case AchievementKind::cube_yellow:
    case AchievementKind::cube_red:
    case AchievementKind::cube_blue:
    case AchievementKind::cube_green:
    case AchievementKind::cube_purple:
    case AchievementKind::cube_orange:
      // The index is the distance from cube_yellow, so the six cube kinds must stay consecutive
      // and in the order of kCubeList: the kind right after cube_yellow gives 1, the red cube.
      return kCubeList[int(kind) - int(AchievementKind::cube_yellow)];
    case AchievementKind::new_year_2023: return "art/app/events/new_year_2023.svg";
    default: return "";
  }
}

void AchievementTipWindow::RegisterWindows() {
  PanelHelper::RegisterWindow(kType, Fill);
  // The handler looks up Instance on each call instead of capturing a window, so it can be
  // installed before one exists and outlive it. False tells the caller that no active window took
  // the tip.
  CollectTips().showTip = [](const CollectFlyTip& tip) {
    if (!Instance || !Instance->GetNode().ActiveInHierarchy()) return false;
    Instance->ShowTipAt(tip);
    return true;
  };
}

void AchievementTipWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  // Tips hang under this stretched layer; it takes no taps, so the board beneath keeps them.
  ui::MakeStretched(&window, "Tips");
  window.AddComponent<AchievementTipWindow>();
}

void AchievementTipWindow::Awake() { Instance = this; }

void AchievementTipWindow::OnDestroy() {
  // A newer window may already have put itself in Instance during Awake; the comparison keeps an
  // older one from clearing it.
  if (Instance == this) Instance = nullptr;
}

AchievementTipWindow::~AchievementTipWindow() {
  if (Instance == this) Instance = nullptr;
}

void AchievementTipWindow::ShowTipAt(const CollectFlyTip& tip) {
  const std::string art = GetTemplate(tip.kind);
  // Leaving before Make means a kind without a picture creates no node.
  if (art.empty()) return;
  Node* layer = GetNode().FindChild("Tips");
  if (!layer) layer = &GetNode();
  // The point is converted in the space of the same node that becomes the tip's parent; using
  // another node here would shift the tip.
  const Vec2 local = layer->Rect()->ScreenToLocal({tip.screenPosition[0], tip.screenPosition[1]});
  AchievementTipElement* element = AchievementTipElement::Make(layer, art, tip.kind == AchievementKind::bell);
  Node& node = element->GetNode();
  node.Rect()->SetAnchor({0.5f, 0.5f});
  // The layer's pivot is its centre: the local point is an offset from it.
  node.Rect()->SetAnchoredPosition(local);
  node.SetLocalScale(kTipScale);
  node.SetActive(true);
  // Comes last because SetData reads the anchored position as the start of the rise.
  element->SetData(tip);
}

AchievementTipElement* AchievementTipElement::Make(Node* parent, const std::string& art, bool bell) {
  Node* tip = ui::MakeNode(parent, "AchievementTip", {0.5f, 0.5f}, kTipSize);
  auto* group = tip->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  Image* icon = ui::MakeImage(tip, bell ? "Bell" : "Icon", art, {0.3f, 0.5f}, {kIconSize, kIconSize});
  icon->SetRaycastTarget(false);
  Text* num = ui::MakeText(ui::MakeNode(tip, "Num", {0.72f, 0.5f}, {100, 60}), "TextNum", "", 44);
  num->SetOutline(true, kOutline, 3);
  num->SetWrap(false);
  num->SetRaycastTarget(false);
  auto* element = tip->AddComponent<AchievementTipElement>();
  element->mCGroup = group;
  element->mTextNum = num;
  // Doubles as the flag for the wiggle: null for every other kind, which then only rises and
  // fades.
  element->mBell = bell ? &icon->GetNode() : nullptr;
  return element;
}

// Meant for one call per element, since the rise it starts ends by destroying the node.
void AchievementTipElement::SetData(const CollectFlyTip& tip) {
  if (mTextNum) mTextNum->SetText("+" + std::to_string(tip.count));
  Node& node = GetNode();
  const Vec2 at = node.Rect()->AnchoredPosition();
  // Canvas y grows downwards: rising is a smaller y.
  AnchoredMoveTo(*node.Rect(), {at.x, at.y - kRise}, kSeconds, Ease::OutSine)
      .OnComplete([&node] { node.Destroy(); })
      .Run();
  // Same duration and easing as the rise, so the tip is fully transparent when its node goes.
  if (mCGroup) FadeTo(*mCGroup, 0, kSeconds, Ease::OutSine).Run();
  if (mBell) {
    Sequence wiggle;
    for (const auto& step : kWiggle) wiggle.Append(RotateTo(*mBell, step[0], step[1]));
    std::move(wiggle).Run(mBell);
  }
}

}  // namespace pf
