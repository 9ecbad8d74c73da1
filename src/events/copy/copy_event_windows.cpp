/*
 * Builds and runs the copy events' four windows: notice, entry, level list and prize box, each
 * dressed by a CopyTheme. RegisterCopyEventWindows gives the panel helper one builder per window
 * type; a builder lays out named nodes and then adds the window component, whose Awake finds those
 * nodes again by name. The windows keep no progress themselves but read it from the theme's
 * manager. The list opens the prize window when a prize is due, that window claims it, and its
 * close callback returns to the list, which refreshes and closes if the run has ended.
 */
#include "events/copy/copy_event_windows.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/copy/copy_event_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/loading_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

constexpr const char* kArt = "art/app/events/copy/";
constexpr int kStars = 3;
// Opens the preview of a tapped level; set by RegisterCopyEventWindows, and while it is empty
// OpenPreview does nothing.
std::function<void(const LevelInfo&)> gOpenPreview;

std::string Art(const char* name) { return std::string(kArt) + name; }

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

void ButtonKey(Button* b, const char* key) {
  if (b)
    if (Text* t = FindText(b->GetNode(), "Text")) Key(t, key);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

// Switches the button's image as a raycast target together with the button, so a button that is
// off is no tap target either.
void Taps(Button* b, bool on) {
  if (!b) return;
  b->SetInteractable(on);
  if (Image* img = b->GetNode().GetComponent<Image>()) img->SetRaycastTarget(on);
}

// The notice and entry windows share their frame: the flower, title, description and buttons.
Node* BuildInfoFrame(Node& window, int order, bool entry, const CopyTheme& theme) {
  // The entry window is 60 units taller to make room for its countdown. The node names given here
  // are the ones the windows' Awake methods look up, so a rename has to be made in both places.
  Node* ui = dialog_kit::DialogFrame(window, order, {620, entry ? 820.f : 760.f});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {370, 70}, 48);
  ui::MakeImage(ui, "Flower", Art(theme.badgeArt), {0.5f, 0.32f}, {220, 220})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, entry ? 0.6f : 0.64f}, {540, 130}, 30);
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.88f}, {260, 96});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  return ui;
}

}  // namespace

// The theme is a function static because the registered builders hold references to it for as long
// as they exist. The manager is stored as a function, so its singleton is fetched when a window
// asks for it and not when the theme is built. The null last entry means that opening the prize
// box reports no milestone.
const CopyTheme& FatherDayCopyTheme() {
  static const CopyTheme t{[]() -> CopyEventManager& { return FatherDayCopyManager::Instance(); },
                           "CollectFlowers", "FatherCopyFlowerDesc", "father_day_flower.svg", "father_day_backdrop.svg",
                           "FatherDayCopyNoticeWindow", "FatherDayCopyEntryWindow", "FatherDayCopyWindow",
                           "FatherDayCopyGetPrizeWindow", nullptr};
  return t;
}

const CopyTheme& SummerDayCopyTheme() {
  static const CopyTheme t{[]() -> CopyEventManager& { return SummerDayCopyManager::Instance(); },
                           "SummerDay", "SummerCopyDesc", "summer_day_sun.svg", "summer_day_backdrop.svg",
                           "SummerDayCopyNoticeWindow", "SummerDayCopyEntryWindow", "SummerDayCopyWindow",
                           "SummerDayCopyGetPrizeWindow", "copy_prize_box_open"};
  return t;
}

// Another look for the Summer Day run: it uses the same manager, and so the same stars and claim,
// and names the same prize window type. Its own notice, entry and list types let the caller choose
// the look by the type it opens.
const CopyTheme& IndependenceCopyTheme() {
  static const CopyTheme t{[]() -> CopyEventManager& { return SummerDayCopyManager::Instance(); },
                           "IndependenceDay", "SummerCopyDesc", "independence_star.svg", "independence_backdrop.svg",
                           "IndependenceCopyNoticeWindow", "IndependenceCopyEntryWindow", "IndependenceCopyWindow",
                           "SummerDayCopyGetPrizeWindow", "copy_prize_box_open"};
  return t;
}

// ---- notice ----

void CopyEventNoticeWindow::Fill(Node& window, const CopyTheme& theme) {
  BuildInfoFrame(window, kSortingOrder, false, theme);
  // The component goes on last, so that its Awake finds the finished nodes.
  window.AddComponent<CopyEventNoticeWindow>(theme);
}

void CopyEventNoticeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void CopyEventNoticeWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void CopyEventNoticeWindow::RefreshTexts() {
  Key(mTextTitle, theme_.titleKey);
  Key(mTextDesc, theme_.descKey);
  ButtonKey(mButtonContinue, "Continue");
}

void CopyEventNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  // Cleared on each show; otherwise a window shown again after a close would ignore its buttons.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

// Both buttons and the back key end here. closing_ drops taps made while the closing animation
// runs, so the window is closed once.
void CopyEventNoticeWindow::Close_Click() {
  if (closing_) return;
  closing_ = true;
  dialog_kit::CloseAnimated(mUI, mBG, theme_.noticeType, [this] {
    // The callback is taken out of the member before it runs, so it runs at most once and may set
    // a new one without that being wiped afterwards.
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  });
}

// ---- entry ----

std::string CopyEventEntryWindow::CountDownText(int s) {
  // Above one day it shows whole days and hours: 200000 seconds give "2d 7h", with the rest cut
  // off. Exactly 86400 is not above the limit and goes to FormatTime, and a negative rest shows as
  // 0.
  if (s > 86400) return std::to_string(s / 86400) + "d " + std::to_string((s % 86400) / 3600) + "h";
  return UIHelper::FormatTime(s < 0 ? 0 : s);
}

void CopyEventEntryWindow::Fill(Node& window, const CopyTheme& theme) {
  Node* ui = BuildInfoFrame(window, kSortingOrder, true, theme);
  Image* cd = ui::MakeImage(ui, "CountDown", "art/ui/progress_frame.svg", {0.5f, 0.75f}, {240, 60});
  cd->SetRaycastTarget(false);
  dialog_kit::Label(&cd->GetNode(), "TextCountDown", {0.5f, 0.5f}, {230, 54}, 30, {1, 1, 1, 1})
      ->SetOutline(true, dialog_kit::kDark, 3);
  // Stands on the same spot as ButtonContinue from the shared frame; SetCallbacks shows one of the
  // two.
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.88f}, {260, 96});
  window.AddComponent<CopyEventEntryWindow>(theme);
}

void CopyEventEntryWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mButtonPlay = FindButton(w, "ButtonPlay");
  // Until SetCallbacks brings a play action, the window offers Continue alone.
  if (mButtonPlay) mButtonPlay->GetNode().SetActive(false);
}

void CopyEventEntryWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void CopyEventEntryWindow::RefreshTexts() {
  Key(mTextTitle, theme_.titleKey);
  Key(mTextDesc, theme_.descKey);
  ButtonKey(mButtonContinue, "Continue");
  ButtonKey(mButtonPlay, "MotherDayPushLvPlay");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
}

// A play action turns the window into an invitation with Play; without one it shows Continue,
// which just closes. The tests read play_, since the parameter has been moved from by then.
void CopyEventEntryWindow::SetCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  Show(mButtonPlay ? &mButtonPlay->GetNode() : nullptr, bool(play_));
  Show(mButtonContinue ? &mButtonContinue->GetNode() : nullptr, !play_);
}

void CopyEventEntryWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  // The window is passed as a parameter and not captured: a coroutine copies its parameters into
  // its frame, while captures would die with the temporary lambda at the first wait. The text is
  // set at once and then each second.
  Tasks().Start(this, [](CopyEventEntryWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      if (w->mTextCountDown) w->mTextCountDown->SetText(CountDownText(w->theme_.manager().GetLeftSeconds()));
      co_await Seconds(1);
    }
  }(this));
}

// Stops the countdown at once, so that a quick hide and show does not leave two loops running.
void CopyEventEntryWindow::OnDisable() { Tasks().StopOwner(this); }

void CopyEventEntryWindow::Close_Click() {
  if (closing_) return;
  closing_ = true;
  dialog_kit::CloseAnimated(mUI, mBG, theme_.entryType, [this] {
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  });
}

// Hides the window at once, without the closing animation, and leaves close_ unrun. closing_ is
// shared with Close_Click, so whichever tap comes first wins and the other action does not start.
void CopyEventEntryWindow::Play_Click() {
  if (closing_) return;
  closing_ = true;
  Click();
  PanelHelper::Instance().HideWindow(theme_.entryType);
  std::function<void()> run = std::exchange(play_, nullptr);
  if (run) run();
}

// ---- level button ----

void CopyEventLevelElement::Awake() { Bind(); }

void CopyEventLevelElement::Bind() {
  // The window refreshes its buttons as it shows, which may come before their own Awake.
  if (bound_) return;
  // Set before the work, because a second pass would add the star nodes to the lists again and
  // bind the clicks anew.
  bound_ = true;
  Node& n = GetNode();
  mBG = FindButton(n, "BG");
  mTreasureBox = FindButton(n, "TreasureBox");
  mLockBG = n.FindDeep("LockBG");
  mNormalBG = n.FindDeep("NormalBG");
  mCurrentBG = n.FindDeep("CurrentBG");
  mTextName = FindText(n, "TextName");
  for (int k = 0; k < kStars; ++k) {
    mStar_BG_List.push_back(n.FindDeep("StarBG" + std::to_string(k)));
    mStarList.push_back(n.FindDeep("Star" + std::to_string(k)));
  }
  if (mBG) mBG->OnClick([this] { Level_Click(); });
  if (mTreasureBox) mTreasureBox->OnClick([this] { Box_Click(); });
}

// Shows the level at `index`, or an empty locked spot when the manager has none. mRoot must be set
// first, as the theme and its manager are reached through it. level_ points into the manager's
// list, so a rebuilt list calls for another Refresh before the element is used.
void CopyEventLevelElement::Refresh(int index) {
  Bind();
  if (!mRoot) return;
  CopyEventManager& m = mRoot->Theme().manager();
  level_ = m.GetLevel(index);
  if (!level_) {
    SetEmpty();
    return;
  }
  // The box stands in for the level button while its prize is unclaimed. After the claim, the
  // tenth level looks like the others.
  const bool box = level_->hasChest && !m.IsPrizeClaimed(index);
  Show(mTreasureBox ? &mTreasureBox->GetNode() : nullptr, box);
  Show(mBG ? &mBG->GetNode() : nullptr, !box);
  RefreshState();
  RefreshStars();
}

void CopyEventLevelElement::SetEmpty() {
  Show(mBG ? &mBG->GetNode() : nullptr, false);
  Show(mTreasureBox ? &mTreasureBox->GetNode() : nullptr, false);
  Show(mLockBG, true);
  Show(mNormalBG, false);
  Show(mCurrentBG, false);
  Taps(mBG, false);
  Taps(mTreasureBox, false);
  if (mTextName) mTextName->SetText("");
  for (Node* s : mStarList) Show(s, false);
  for (Node* s : mStar_BG_List) Show(s, false);
}

void CopyEventLevelElement::RefreshState() {
  if (mTextName) mTextName->SetText(level_->levelText);
  const int current = mRoot->Theme().manager().CurrentLevelIndex;
  // With a current index of 3, level 5 is locked, level 3 shows the current look and level 1 the
  // normal one. Once the last level is won the index is 30 and no level looks current.
  const bool locked = current < level_->levelIndex;
  Show(mLockBG, locked);
  Show(mNormalBG, !locked && level_->levelIndex != current);
  Show(mCurrentBG, !locked && level_->levelIndex == current);
  // Set even while the prize box hides this button, because Box_Click reads it to tell whether the
  // level is unlocked.
  Taps(mBG, !locked);
  // A locked prize box still answers: it shows what it holds.
  Taps(mTreasureBox, true);
}

void CopyEventLevelElement::RefreshStars() {
  const int current = mRoot->Theme().manager().CurrentLevelIndex;
  const bool locked = current < level_->levelIndex;
  for (int k = 0; k < kStars; ++k) {
    // A won level with two stars shows stars 0 and 1 over all three slots. The current level shows
    // neither: it lies just past the last level with a star, so it has none yet.
    Show(mStarList[std::size_t(k)], !locked && k < level_->stars);
    Show(mStar_BG_List[std::size_t(k)], !locked && level_->levelIndex != current);
  }
}

void CopyEventLevelElement::Level_Click() {
  Click();
  OpenPreview();
}

void CopyEventLevelElement::Box_Click() {
  Click();
  if (!level_) return;
  // An unlocked prize level is played through its box, as its own button is hidden. While it is
  // locked, the tap shows the prize instead.
  if (mBG && mBG->Interactable()) OpenPreview();
  else if (mRoot) mRoot->ShowPrizeDetail(level_->levelIndex);
}

void CopyEventLevelElement::OpenPreview() {
  if (level_ && gOpenPreview) gOpenPreview(*level_);
}

// ---- prize counts ----

void CopyEventPrizeElement::OnEnable() {
  for (Text* t : mTextNum_List) dialog_kit::ApplyLanguageStyle(t);
  // Each show starts small and pops to full size, so a pop cut short by OnDisable leaves no wrong
  // scale behind.
  GetNode().SetLocalScale(0.2f);
  pop_ = ScaleTo(GetNode(), 1.f, 0.2f, Ease::OutBack).Run();
}

void CopyEventPrizeElement::OnDisable() { pop_.Kill(); }

// ---- level list ----

namespace {

Vec2 LevelSpot(int i) {
  // A path of rows of five from the bottom up, turning at each end.
  const int row = i / 5, col = row % 2 == 0 ? i % 5 : 4 - i % 5;
  // Index 4 ends the bottom row at x 0.86, and index 5 sits right above it at the same x, since
  // odd rows run from right to left. Index 7 is row 1, column 2: x 0.5, y 0.725. Index 29 ends the
  // path at the left, at y 0.265.
  return {0.14f + 0.18f * float(col), 0.84f - 0.115f * float(row)};
}

void BuildLevel(Node* ui, int i) {
  Node* e = ui::MakeNode(ui, "CopyLevel_" + std::to_string(i), LevelSpot(i), {120, 150});
  Node* lock = &ui::MakeImage(e, "LockBG", Art("copy_level_locked.svg"), {0.5f, 0.5f}, {110, 110})->GetNode();
  lock->GetComponent<Image>()->SetRaycastTarget(false);
  ui::MakeImage(e, "NormalBG", Art("copy_level_normal.svg"), {0.5f, 0.5f}, {110, 110})->SetRaycastTarget(false);
  ui::MakeImage(e, "CurrentBG", Art("copy_level_current.svg"), {0.5f, 0.5f}, {118, 118})->SetRaycastTarget(false);
  Button* bg = ui::MakeButton(e, "BG", "art/ui/background_black.svg", {110, 110}, {0.5f, 0.5f});
  // Fully transparent: the button only takes the taps, and the look comes from the three images
  // below it, of which RefreshState shows one.
  if (Image* img = bg->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0});
  Text* name = dialog_kit::Label(e, "TextName", {0.5f, 0.5f}, {100, 60}, 40, {1, 1, 1, 1});
  name->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeButton(e, "TreasureBox", Art("copy_prize_box.svg"), {118, 118}, {0.5f, 0.45f});
  for (int k = 0; k < kStars; ++k) {
    // The middle star sits a little higher than its neighbours, which makes an arc. A slot and its
    // star share the spot, so a won star covers its slot.
    const Vec2 at{0.22f + 0.28f * float(k), k == 1 ? 0.04f : 0.1f};
    Image* slot = ui::MakeImage(e, "StarBG" + std::to_string(k), "art/ui/star.svg", at, {38, 38});
    slot->SetColor({0.2f, 0.13f, 0.34f, 0.45f});
    slot->SetRaycastTarget(false);
    ui::MakeImage(e, "Star" + std::to_string(k), "art/ui/star.svg", at, {38, 38})->SetRaycastTarget(false);
  }
  e->AddComponent<CopyEventLevelElement>();
}

void BuildPrizeDetail(Node* ui) {
  Image* panel = ui::MakeImage(ui, "PrizeDetail0", "art/ui/panel_frame.svg", {0.5f, 0.45f}, {560, 330});
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(false);
  Node* p = &panel->GetNode();
  dialog_kit::Label(p, "TextDetail", {0.5f, 0.14f}, {500, 50}, 28);
  // The same numbers as the prize in CopyEventManager::BuildPrizes, written out here because the
  // panel is filled without asking the manager. If they drift apart, the panel promises something
  // other than what the claim grants.
  const CopyEventPrize prize{0, 500, 2, 2, 2, 2, 2, 2, 0};
  const std::vector<RewardItem> items = CopyEventGetPrizeWindow::RewardsOf(prize);
  auto* counts = p->AddComponent<CopyEventPrizeElement>();
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Seven items come out, coins and six boosters: four in the upper row and three in the lower.
    // Item 5, for example, lands in column 1 of the lower row, at x 0.38 and y 0.76.
    const float x = 0.14f + 0.24f * float(k % 4), y = k < 4 ? 0.42f : 0.76f;
    ui::MakeImage(p, "Icon" + std::to_string(k), IconContainer::Instance().GetIcon(items[k].IconName), {x, y}, {64, 64})
        ->SetRaycastTarget(false);
    Text* t = dialog_kit::Label(p, ("TextNum" + std::to_string(k)).c_str(), {x + 0.07f, y + 0.08f}, {90, 40}, 26);
    // The first item is the coins, shown as a plain amount; the boosters read as "x2".
    t->SetText(k == 0 ? items[k].Text : "x" + items[k].Text);
    counts->mTextNum_List.push_back(t);
  }
  p->SetActive(false);
}

}  // namespace

// The order of creation is the order of drawing, with later nodes on top. The dimming Block
// therefore comes after the levels but before the prize panel, the close button stays above both,
// and the waiting cover comes last to lie over everything.
void CopyEventListWindow::Fill(Node& window, const CopyTheme& theme) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* root = ui::MakeStretched(&window, "UI");
  root->AddComponent<CanvasGroup>();
  Image* bg = ui::MakeImage(root, "BG", Art(theme.backdropArt), {0.5f, 0.5f}, {720, 1280});
  bg->SetRaycastTarget(true);
  Image* plate = ui::MakeImage(root, "TitlePlate", "art/ui/panel_frame.svg", {0.5f, 0.08f}, {560, 150});
  plate->SetSlice({56, 56, 56, 56});
  plate->SetRaycastTarget(false);
  dialog_kit::Heading(&plate->GetNode(), "TextTitle", {0.5f, 0.35f}, {500, 70}, 46);
  dialog_kit::Label(&plate->GetNode(), "TextCountDown", {0.5f, 0.75f}, {300, 44}, 28);
  for (int i = 0; i < CopyEventManager::kLevelCount; ++i) BuildLevel(root, i);
  Button* block = ui::MakeButton(root, "Block", "art/ui/background_black.svg", {720, 1280}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.5f});
  BuildPrizeDetail(root);
  ui::MakeButton(root, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.93f, 0.04f});
  Image* wait = ui::MakeImage(root, "Block_WaitLoading", "art/ui/background_black.svg", {0.5f, 0.5f}, {720, 1280});
  // Almost invisible, yet still a tap target: it keeps taps from the levels and the close button
  // until the opening is over.
  wait->SetColor({0, 0, 0, 0.01f});
  wait->SetRaycastTarget(true);
  window.AddComponent<CopyEventListWindow>(theme);
}

void CopyEventListWindow::Awake() {
  Node& w = GetNode();
  if (Node* ui = w.FindChild("UI")) mCanvasGroup = ui->GetComponent<CanvasGroup>();
  // The level buttons are named BG too. The backdrop is made before them, so a search in child
  // order meets it first; keep it first in Fill.
  mBG = w.FindDeep("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonClose = FindButton(w, "ButtonClose");
  mBlock = FindButton(w, "Block");
  mBlock_WaitLoading = w.FindDeep("Block_WaitLoading");
  for (int i = 0; i < CopyEventManager::kLevelCount; ++i)
    if (Node* e = w.FindDeep("CopyLevel_" + std::to_string(i)))
      if (auto* el = e->GetComponent<CopyEventLevelElement>()) {
        // Without its window an element's Refresh returns early and the level keeps its raw look.
        el->mRoot = this;
        // RefreshElements uses the position in this list as the level index, so the elements have
        // to go in by rising index.
        mLevelElement_List.push_back(el);
      }
  mPrizeDetail_List.push_back(w.FindDeep("PrizeDetail0"));
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mBlock) {
    mBlock->OnClick([this] { Block_Click(); });
    mBlock->GetNode().SetActive(false);
  }
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void CopyEventListWindow::Start() {
  // The backdrop covers the whole screen whatever its shape.
  if (Node* bg = mBG) {
    const Vec2 size = GetNode().Rect() ? GetNode().Rect()->Size() : Vec2{720, 1280};
    // The larger of the two ratios, so that neither side falls short: a 900 by 1280 screen gives
    // 1.25, and the backdrop becomes 900 by 1600.
    const float k = std::max(size.x / 720.f, size.y / 1280.f);
    if (k > 1) bg->SetLocalScale(k);
  }
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void CopyEventListWindow::RefreshTexts() {
  Key(mTextTitle, theme_.titleKey);
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
  if (!mPrizeDetail_List.empty() && mPrizeDetail_List[0]) Key(FindText(*mPrizeDetail_List[0], "TextDetail"), "CopyPrizeDetail");
}

void CopyEventListWindow::OnEnable() {
  WindowBase::OnEnable();
  PreferencesStore& prefs = Prefs();
  if (prefs.GetInt(kFirstEnterKey, 0) == 0) {
    // The flag is saved before the token is looked up, so the first opening is used up even when
    // there is no token to report.
    prefs.SetInt(kFirstEnterKey, 1);
    prefs.Save();
    const std::string& token = Platform().Analytics().UnlistedToken("copy_event_list_first_open");
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
  closing_ = false;
  Taps(mButtonClose, true);
  Show(mBlock_WaitLoading, true);
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, 0.5f).Run();
  }
  RefreshElements();
  Tasks().Start(this, [](CopyEventListWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      if (w->mTextCountDown)
        w->mTextCountDown->SetText(CopyEventEntryWindow::CountDownText(w->theme_.manager().GetLeftSeconds()));
      co_await Seconds(1);
    }
  }(this));
  // Waits out the half-second fade and then any loading screen before it lifts the cover and looks
  // for a prize, so the prize window does not open behind the loading screen.
  Tasks().Start(this, [](CopyEventListWindow* w) -> Task {
    co_await Seconds(0.5);
    while (LoadingWindow::mIsLoading) co_await NextFrame();
    Show(w->mBlock_WaitLoading, false);
    w->TryOpenGetPrize();
  }(this));
}

void CopyEventListWindow::OnDisable() {
  // Ends the countdown and the opening wait; otherwise a list hidden during the wait could still
  // open the prize window. The rest puts back what a show expects: a working close button, no
  // dimming and no prize panel.
  Tasks().StopOwner(this);
  Taps(mButtonClose, true);
  Show(mBlock ? &mBlock->GetNode() : nullptr, false);
  for (Node* d : mPrizeDetail_List) Show(d, false);
}

void CopyEventListWindow::RefreshElements() {
  for (std::size_t i = 0; i < mLevelElement_List.size(); ++i) mLevelElement_List[i]->Refresh(int(i));
}

void CopyEventListWindow::TryOpenGetPrize() {
  if (!theme_.manager().HasPrizeToClaim()) return;
  PanelHelper::Instance().OpenWindow(theme_.getPrizeType, [this](Node* w) {
    // The callback is set on the opened window, so the list hears of the claim only after that
    // window has gone.
    if (auto* win = w ? w->GetComponent<CopyEventGetPrizeWindow>() : nullptr)
      win->SetCloseCallback([this] { OnGetPrizeClosed(); });
  });
}

void CopyEventListWindow::OnGetPrizeClosed() {
  // After a claim the box gives way to the normal level button. The claim also set isValid to 0,
  // and then the list has nothing more to offer and closes.
  RefreshElements();
  if (theme_.manager().isValid == 0) Close_Click();
}

// The level index is not used: there is a single prize panel, and the list of panels shows its
// first entry.
void CopyEventListWindow::ShowPrizeDetail(int) {
  Show(mBlock ? &mBlock->GetNode() : nullptr, true);
  for (std::size_t i = 0; i < mPrizeDetail_List.size(); ++i) Show(mPrizeDetail_List[i], i == 0);
}

void CopyEventListWindow::Block_Click() {
  Click();
  Show(mBlock ? &mBlock->GetNode() : nullptr, false);
  for (Node* d : mPrizeDetail_List) Show(d, false);
}

// The click sounds on each call, even when the list is already closing, and also when
// OnGetPrizeClosed closes it without a tap.
void CopyEventListWindow::Close_Click() {
  Click();
  if (closing_) return;
  closing_ = true;
  Taps(mButtonClose, false);
  if (!mCanvasGroup) {
    PanelHelper::Instance().HideWindow(theme_.listType);
    return;
  }
  // The type is copied into the callback, so the end of the fade does not reach back into the
  // window.
  FadeTo(*mCanvasGroup, 0, 0.5f).OnComplete([type = theme_.listType] { PanelHelper::Instance().HideWindow(type); }).Run();
}

// ---- get prize ----

CopyEventGetPrizeWindow* CopyEventGetPrizeWindow::Instance = nullptr;

CopyEventGetPrizeWindow::CopyEventGetPrizeWindow(const CopyTheme& theme) : theme_(theme) { Instance = this; }
CopyEventGetPrizeWindow::~CopyEventGetPrizeWindow() {
  // A newer window may have taken over Instance; it must not be cleared by the older one going
  // away.
  if (Instance == this) Instance = nullptr;
}

// One line for each count above 0, in a fixed order with coins first, which BuildPrizeDetail
// relies on when it shows item 0 without an "x". The empty prize gives an empty list, and
// Open_Click takes that as nothing to show.
std::vector<RewardItem> CopyEventGetPrizeWindow::RewardsOf(const CopyEventPrize& p) {
  std::vector<RewardItem> out;
  auto add = [&](ItemKind kind, int count, const char* icon, std::string text) {
    if (count > 0) out.push_back({0, kind, count, icon, std::move(text), {}});
  };
  add(ItemKind::gold, p.Coin, "qox_shopItem_Coin", std::to_string(p.Coin));
  add(ItemKind::prop_RandomPosRocket, p.Rocket, "qox_shopItem_Rocket", std::to_string(p.Rocket));
  add(ItemKind::prop_RandomPosBomb, p.Bomb, "qox_shopItem_Bomb", std::to_string(p.Bomb));
  add(ItemKind::prop_RandomPosBall, p.ColorBall, "qox_shopItem_ColorBall", std::to_string(p.ColorBall));
  add(ItemKind::prop_hammer, p.Hammer, "qox_shopItem_Hammer", std::to_string(p.Hammer));
  add(ItemKind::prop_rocket_cross, p.CrossRocket, "qox_shopItem_CrossRocket", std::to_string(p.CrossRocket));
  add(ItemKind::prop_ferrisWheel, p.FerrisWheel, "qox_shopItem_FerrisWheel", std::to_string(p.FerrisWheel));
  const int m = p.InfiniteLifeMinutes;
  if (m > 0) {
    const bool days = m >= 1440;
    // Whole days from 1440 minutes on, whole hours below: 2880 gives "2D", 120 gives "2H" and 1500
    // gives "1D". Less than an hour comes to 0, and `add` then leaves the line out.
    const int n = days ? m / 1440 : m / 60;
    add(ItemKind::live, n, "qox_heart_Infinite", std::to_string(n) + (days ? "D" : "H"));
  }
  return out;
}

void CopyEventGetPrizeWindow::Fill(Node& window, const CopyTheme& theme) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0.8f});
  backdrop->SetRaycastTarget(true);
  Node* ui = ui::MakeStretched(&window, "UI");
  ui->AddComponent<CanvasGroup>();
  Node* effect = ui::MakeNode(ui, "EffectObj", {0.5f, 0.45f}, {300, 300});
  ui::MakeImage(effect, "Box", Art("copy_prize_box.svg"), {0.5f, 0.5f}, {300, 300})->SetRaycastTarget(false);
  Button* open = ui::MakeButton(ui, "ButtonOpen", "art/ui/background_black.svg", {320, 320}, {0.5f, 0.45f});
  // Lies over the box image as its tap area, all but invisible.
  if (Image* img = open->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  Text* hint = dialog_kit::Label(ui, "Text_1", {0.5f, 0.64f}, {560, 60}, 36, {1, 1, 1, 1});
  hint->SetOutline(true, dialog_kit::kDark, 3);
  window.AddComponent<CopyEventGetPrizeWindow>(theme);
}

void CopyEventGetPrizeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mText_1 = FindText(w, "Text_1");
  mButtonOpen = FindButton(w, "ButtonOpen");
  mEffectObj = w.FindDeep("EffectObj");
  if (mButtonOpen) mButtonOpen->OnClick([this] { Open_Click(); });
  // The box waits for its tap: the back key does nothing here.
  mAc_ESC = [](Node*) {};
}

void CopyEventGetPrizeWindow::Start() {
  Key(mText_1, "MotherDayCopyGetPrizeDesc");
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { Key(mText_1, "MotherDayCopyGetPrizeDesc"); });
}

void CopyEventGetPrizeWindow::OnEnable() {
  WindowBase::OnEnable();
  // Lets the box be opened again when the window is shown another time.
  opened_ = false;
  Show(mUI, true);
  if (mUI)
    if (auto* group = mUI->GetComponent<CanvasGroup>()) {
      group->SetAlpha(0);
      FadeTo(*group, 1, 0.3f).Run();
    }
  if (mBG) {
    Color c = mBG->GetColor();
    c.a = 0;
    mBG->SetColor(c);
    FadeTo(*mBG, 0.8f, 0.3f).Run();
  }
  // The box cannot be tapped until it has dropped in; the task below turns the button on again.
  Taps(mButtonOpen, false);
  Show(mEffectObj, false);
  Show(mText_1 ? &mText_1->GetNode() : nullptr, false);
  Tasks().Start(this, [](CopyEventGetPrizeWindow* w) -> Task {
    co_await NextFrame();
    if (Node* box = w->mEffectObj) {
      box->SetActive(true);
      // The box drops in from above.
      box->SetLocalScale(0.4f);
      ScaleTo(*box, 1.f, 0.3f, Ease::OutBack).Run();
    }
    // Runs beside the outer task and is not awaited, so the drop sound, the hint and the tap all
    // come about 0.2 seconds after the box appears, while its 0.3 second pop is still finishing.
    Tasks().Start(w, []() -> Task {
      co_await Seconds(0.2);
      AudioManager::Instance().PlaySound("qox_sound_boxDropDown");
    }());
    co_await Seconds(0.2);
    Show(w->mText_1 ? &w->mText_1->GetNode() : nullptr, true);
    Taps(w->mButtonOpen, true);
  }(this));
}

void CopyEventGetPrizeWindow::Open_Click() {
  // A second tap must not reach ClaimPrize: it would get the empty prize and close the window over
  // the rewards being shown.
  if (opened_) return;
  opened_ = true;
  Click();
  Taps(mButtonOpen, false);
  Show(mText_1 ? &mText_1->GetNode() : nullptr, false);
  Show(mEffectObj, false);
  AudioManager::Instance().PlaySound("qox_sound_create");
  if (theme_.boxToken) {
    const std::string& token = Platform().Analytics().UnlistedToken(theme_.boxToken);
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
  // The prize is granted here, before anything is shown, so the reward display that follows is for
  // the eye only and changes no counts.
  const CopyEventPrize prize = theme_.manager().ClaimPrize();
  std::vector<RewardItem> rewards = RewardsOf(prize);
  if (rewards.empty()) {
    CloseWindow();
    return;
  }
  // The window stays open behind the rewards and closes when their display calls back.
  ShowRewards(std::move(rewards), [this] { CloseWindow(); });
}

// The content goes at once while the dark backdrop fades for 0.3 seconds. After that the window is
// hidden first and the callback runs second, so the list's refresh or its own close happens with
// this window already out of the way.
void CopyEventGetPrizeWindow::CloseWindow() {
  Show(mUI, false);
  auto hide = [this] {
    PanelHelper::Instance().HideWindow(theme_.getPrizeType);
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  };
  if (!mBG) {
    hide();
    return;
  }
  FadeTo(*mBG, 0, 0.3f).OnComplete(hide).Run();
}

void RegisterCopyEventWindows(std::function<void(const LevelInfo&)> openPreview) {
  gOpenPreview = std::move(openPreview);
  for (const CopyTheme* t : {&FatherDayCopyTheme(), &SummerDayCopyTheme(), &IndependenceCopyTheme()}) {
    // The builders capture this reference and run long after the loop. That holds because the
    // array's pointers lead to the static themes.
    const CopyTheme& theme = *t;
    PanelHelper::RegisterWindow(theme.noticeType, [&theme](Node& w) { CopyEventNoticeWindow::Fill(w, theme); });
    PanelHelper::RegisterWindow(theme.entryType, [&theme](Node& w) { CopyEventEntryWindow::Fill(w, theme); });
    PanelHelper::RegisterWindow(theme.listType, [&theme](Node& w) { CopyEventListWindow::Fill(w, theme); });
    // The Summer Day and Independence lists share one prize window.
    if (!PanelHelper::HasTemplate(theme.getPrizeType))
      PanelHelper::RegisterWindow(theme.getPrizeType, [&theme](Node& w) { CopyEventGetPrizeWindow::Fill(w, theme); });
  }
}

}  // namespace pf
