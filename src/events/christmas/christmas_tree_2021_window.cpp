/*
 * Builds and runs the tree's two views: the small tree on the home screen and the window that
 * hands it over. Fill lays out the nodes by name, Awake finds them by those same names, and
 * SetCloseCallback then chooses between the Claim and the Continue face. Claiming hides the panel,
 * lets a copy of the tree jump to its target and only on landing records the receipt, refreshes
 * the home-screen tree and runs the close callback. Both views read HasReceive from
 * ChristmasTree2021Manager, so its state must be loaded first.
 */
#include "events/christmas/christmas_tree_2021_window.hpp"

#include <optional>
#include <utility>

#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/christmas/christmas_tree_2021_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

ChristmasTree2021* ChristmasTree2021::Current = nullptr;

namespace {

constexpr const char* kTreeArt = "art/app/looks/christmas_tree.svg";

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

Vec2 Pos(Node* n) { return n && n->Rect() ? n->Rect()->AnchoredPosition() : Vec2{}; }

}  // namespace

// ---- home-screen tree ----

Node* ChristmasTree2021::Make(Node& homeScreen) {
  Node* spot = ui::MakeNode(&homeScreen, "ChristmasTree2021", {0.11f, 0.82f}, {130, 160});
  Image* tree = ui::MakeImage(spot, "ChrismasTree", kTreeArt, {0.5f, 0.5f}, {130, 160});
  tree->SetRaycastTarget(false);
  auto* c = spot->AddComponent<ChristmasTree2021>();
  c->mChrismasTree = &tree->GetNode();
  // The image is assigned only after AddComponent, so a Refresh from OnEnable before that finds
  // null and does nothing. This call sets the first visible state.
  c->Refresh();
  return spot;
}

ChristmasTree2021::~ChristmasTree2021() {
  // A newer tree may already have taken Current in its Awake; clearing it without the check would
  // lose that one.
  if (Current == this) Current = nullptr;
}

// Switches only the image child. The component's own node stays active, so its position can still
// serve as the jump target while the tree is hidden.
void ChristmasTree2021::Refresh() { Show(mChrismasTree, ChristmasTree2021Manager::Instance().HasReceive == 1); }

void ChristmasTree2021JumpToMap::ToJump(Node& tree, Vec2 target, std::function<void()> landed) {
  Sequence s;
  // The target is a screen point, so the hop runs in screen space, where y grows downwards and
  // "up" is a negative power.
  Node* n = &tree;
  // Join runs the scaling alongside the single hop, both lasting one second. The 300 by 370 copy
  // from Claim_Click shrinks by 0.35 to about 105 by 130, near the size of the home-screen tree.
  s.Append(Jump(n, [n] { return n->WorldPosition(); }, [n](Vec2 p) { n->SetWorldPosition(p); }, target, -kHeight, 1,
                kSeconds))
      .Join(ScaleTo(tree, kScale, kSeconds));
  s.OnComplete(std::move(landed));
  std::move(s).Run(&tree);
}

// ---- window ----

void ChristmasTree2021Window::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 880});
  window.AddComponent<CanvasGroup>();
  Node* top = ui::MakeNode(ui, "TopGroup", {0.5f, 0.1f}, {600, 120});
  dialog_kit::Heading(top, "TextTitle", {0.5f, 0.5f}, {520, 80}, 52);
  Node* center = ui::MakeNode(ui, "CenterGroup", {0.5f, 0.5f}, {600, 520});
  Image* tree = ui::MakeImage(center, "ChrismasTree", kTreeArt, {0.5f, 0.4f}, {300, 370});
  tree->SetRaycastTarget(false);
  dialog_kit::Paragraph(center, "Text_1", {0.5f, 0.92f}, {560, 90}, 30);
  // Shares its place with Text_1, as ButtonContinue does with ButtonClaim; SetCloseCallback leaves
  // one of each pair showing.
  dialog_kit::Paragraph(center, "TextYouDoIt", {0.5f, 0.92f}, {560, 90}, 34);
  Node* bottom = ui::MakeNode(ui, "BottomGroup", {0.5f, 0.9f}, {600, 120});
  dialog_kit::TextButton(bottom, "ButtonClaim", {0.5f, 0.5f}, {300, 104});
  dialog_kit::TextButton(bottom, "ButtonContinue", {0.5f, 0.5f}, {300, 104});
  Node* snow = ui::MakeNode(&window, "Snow", {0.5f, 0.5f}, {720, 1280});
  // Columns advance evenly while (i * 5) % 8 shuffles the rows: 0, 5, 2, 7, 4, 1, 6, 3. No row
  // repeats, as 5 and 8 share no factor. Flake 1 sits at x 0.20, y 0.61.
  for (int i = 0; i < 8; ++i)
    ui::MakeImage(snow, "Flake" + std::to_string(i), "art/app/looks/snow.svg",
                  {0.08f + 0.12f * float(i), 0.06f + 0.11f * float((i * 5) % 8)}, {36, 36})
        ->SetRaycastTarget(false);
  window.AddComponent<ChristmasTree2021Window>();
}

void ChristmasTree2021Window::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mSnow = w.FindChild("Snow");
  mTopGroup = w.FindDeep("TopGroup");
  mCenterGroup = w.FindDeep("CenterGroup");
  mBottomGroup = w.FindDeep("BottomGroup");
  mChrismasTree = w.FindDeep("ChrismasTree");
  mTextTitle = FindText(w, "TextTitle");
  mText_1 = FindText(w, "Text_1");
  mTextYouDoIt = FindText(w, "TextYouDoIt");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonContinue = FindButton(w, "ButtonContinue");
  // The resting places must be read before OnEnable shifts the groups. Later slides start from
  // these values and not from the current position, so reopening the window does not add up
  // offsets.
  topHome_ = Pos(mTopGroup);
  centerHome_ = Pos(mCenterGroup);
  bottomHome_ = Pos(mBottomGroup);
}

void ChristmasTree2021Window::Start() {
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Continue_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Escape acts only on the Continue face; while the tree is still to be claimed it does nothing.
  mAc_ESC = [this](Node*) {
    if (mButtonContinue && mButtonContinue->GetNode().ActiveSelf()) Continue_Click();
  };
}

void ChristmasTree2021Window::RefreshTexts() {
  Key(mTextTitle, "SnowManTitle");
  Key(mText_1, "ChristmasTree2021");
  Key(mTextYouDoIt, "YouDoIt");
  if (mButtonClaim) Key(FindText(mButtonClaim->GetNode(), "Text"), "Claim");
  if (mButtonContinue) Key(FindText(mButtonContinue->GetNode(), "Text"), "Continue");
}

// Besides storing the callback, this picks the face from HasReceive. Whoever opens the window must
// call it even without a callback to pass, since OnEnable does not choose between the overlapping
// texts and buttons.
void ChristmasTree2021Window::SetCloseCallback(std::function<void()> fn) {
  close_ = std::move(fn);
  const bool received = ChristmasTree2021Manager::Instance().HasReceive == 1;
  if (mTextYouDoIt) Show(&mTextYouDoIt->GetNode(), received);
  if (mButtonContinue) Show(&mButtonContinue->GetNode(), received);
  if (mText_1) Show(&mText_1->GetNode(), !received);
  if (mButtonClaim) Show(&mButtonClaim->GetNode(), !received);
}

void ChristmasTree2021Window::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  for (Node* n : {mUI, mBG, mSnow}) Show(n, true);
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, kSeconds, Ease::Linear).Run();
  }
  const std::pair<Node*, Vec2> groups[] = {{mTopGroup, topHome_}, {mCenterGroup, centerHome_}, {mBottomGroup, bottomHome_}};
  for (const auto& [g, home] : groups) {
    if (!g) continue;
    // The top and centre come down into place, the bottom comes up (canvas y grows downwards).
    const float from = g == mBottomGroup ? kSlide : -kSlide;
    g->Rect()->SetAnchoredPosition({home.x, home.y + from});
    AnchoredMoveTo(*g->Rect(), home, kSeconds, Ease::OutBack).Run();
  }
}

void ChristmasTree2021Window::RunClose() {
  // Emptying close_ first means the callback runs once per setting, and one that sets a new
  // callback does not have it wiped afterwards.
  std::function<void()> run = std::exchange(close_, nullptr);
  if (run) run();
}

void ChristmasTree2021Window::Continue_Click() {
  Click();
  if (leaving_) return;
  // Blocks further clicks on either button until OnEnable clears it, so the window cannot close
  // twice.
  leaving_ = true;
  const std::pair<Node*, Vec2> groups[] = {{mTopGroup, topHome_}, {mCenterGroup, centerHome_}, {mBottomGroup, bottomHome_}};
  for (const auto& [g, home] : groups)
    if (g) AnchoredMoveTo(*g->Rect(), {home.x, home.y + (g == mBottomGroup ? kSlide : -kSlide)}, kSeconds, Ease::InBack).Run();
  if (!mCanvasGroup) {
    PanelHelper::Instance().HideWindow(kType);
    RunClose();
    return;
  }
  // Hiding waits for the fade, which lasts as long as the slides, so the groups are still seen
  // leaving.
  FadeTo(*mCanvasGroup, 0, kSeconds, Ease::Linear).Run().OnComplete([this] {
    PanelHelper::Instance().HideWindow(kType);
    RunClose();
  });
}

void ChristmasTree2021Window::Claim_Click() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  for (Node* n : {mBG, mSnow}) Show(n, false);
  // The order matters: Refresh reads HasReceive, so MarkReceived has to come before it. The
  // callback runs last, when the saved state and the home screen are up to date. As close_ is
  // still used after HideWindow, the window object must outlive that call.
  auto land = [this] {
    PanelHelper::Instance().HideWindow(kType);
    ChristmasTree2021Manager::Instance().MarkReceived();
    if (ChristmasTree2021::Current) ChristmasTree2021::Current->Refresh();
    if (const auto& map = DailyEvents().refreshMapChristmasTree) map();
    RunClose();
  };
  Node* tree = mChrismasTree;
  if (!tree || !mUI) {
    land();
    return;
  }
  // A copy leaves the panel, which hides, for the tree's spot on the map, which scrolls there
  // in half the jump's time; without a map, for the home screen's tree.
  Image* flying = ui::MakeImage(&GetNode(), "FlyingTree", kTreeArt, {0.5f, 0.5f}, {300, 370});
  flying->SetRaycastTarget(false);
  // The copy hangs on the window node and not under mUI, so it stays visible when the panel is
  // hidden. It takes the tree's world position first, to start exactly where the player saw it.
  flying->GetNode().SetWorldPosition(tree->WorldPosition());
  Show(mUI, false);
  Node* copy = &flying->GetNode();
  const auto& scroll = DailyEvents().scrollToChristmasTree;
  std::optional<Vec2> target = scroll ? scroll() : std::nullopt;
  // With neither a map target nor a home-screen tree, the copy hops on the spot, so land still
  // runs.
  if (!target) target = ChristmasTree2021::Current ? ChristmasTree2021::Current->GetNode().WorldPosition() : copy->WorldPosition();
  ChristmasTree2021JumpToMap::ToJump(*copy, *target, [copy, land] {
    copy->Destroy();
    land();
  });
}

}  // namespace pf
