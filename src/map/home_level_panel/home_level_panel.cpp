/*
 * Builds and runs the level window: a strip of level rows, and a panel with the title, crowns,
 * play button, prize track and side buttons. The static Fill and Build methods create named nodes
 * and add the components; Awake finds the nodes by those names, Start wires the clicks, and
 * OnEnable refreshes what may have changed while hidden. A win reaches the panel through the
 * static flag mIsWinBack, which the hook at the end of the file sets and PlayWinBack clears after
 * starting the crown animation. While the panel is enabled, a repeating task keeps the side
 * buttons in step with the feature links.
 */
#include "map/home_level_panel/home_level_panel.hpp"

#include <algorithm>
#include <string>

#include "engine/fx/frame_animator.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/services/win_features.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "map/level_preview_window.hpp"
#include "map/win_prize/win_prize_manager.hpp"
#include "map/win_prize/win_prize_widget.hpp"
#include "player/progress_manager.hpp"

namespace pf {

// Static, so a win can be noted while no panel exists. Several wins before the next refresh merge
// into one win-back, which reads the streak count as it stands then.
bool HomeLevelPanel::mIsWinBack = false;
HomeLevelPanel* HomeLevelPanel::Instance = nullptr;

namespace {

constexpr const char* kArt = "art/app/home_level_panel/";
constexpr const char* kStarSound = "qox_sound_StarArrival";
constexpr const char* kPushLvTip = "PushLvTipWindow_Prize";
constexpr const char* kFaceBookPrizeWindow = "FaceBookPrizeWindow";
constexpr const char* kStarCollectWindow = "StarCollectWindow";
constexpr float kSoundDelay = 0.3f;
// Used twice in LayoutTitle, to move the level number left and to widen the title by the same
// amount, so the two stay in balance.
constexpr float kHardShift = 50;
constexpr float kTitleHeight = 50;
// Build creates this many tags and Awake looks for the same number. Tag i carries the text i + 1.
constexpr int kGiftTags = 6;
constexpr float kTitleSpacing = 14;

std::string Art(const std::string& name) { return kArt + name; }

int CurrentIndex() { return ProgressManager::Instance().CurrentLevel(); }
// The fallback of -1 is below 1, the test by which RefreshPushLvStatus hides its entry and
// PlayCurrentLv_Click goes straight to the level, so without a value the streak feature counts as
// off.
int StreakCap() { return entry_links::Value(EntryLinks().pushLevelStreakCap, -1); }
int StreakWins() { return entry_links::Value(EntryLinks().pushLevelWinCount, 0); }

void ApplyKey(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// The path is relative to the button and may pass through groups, as in "groupActive/TextOpen". A
// missing button, node or text leaves things as they are.
void ApplyChild(Button* b, const char* path, const char* key) {
  if (!b) return;
  if (Node* n = b->GetNode().Find(path))
    if (auto* t = n->GetComponent<Text>()) cover_layout::ApplyText(*t, key);
}

// With the pivot in the middle, the position is the offset of the node's centre from its anchor.
// As y grows downwards, {0, 62} puts the centre 62 units below the anchor. The node is returned so
// that calls can be nested.
Node* Centred(Node* n, Vec2 at) {
  n->Rect()->SetPivot({0.5f, 0.5f});
  n->Rect()->SetAnchoredPosition(at);
  return n;
}

// The text starts empty; a caller or one of the refresh methods fills it in.
Text* Label(Node* parent, const std::string& name, float size, Vec2 at, Vec2 box) {
  Text* t = home_ui::MakeNumber(parent, name, "", size);
  t->GetNode().Rect()->SetSize(box);
  Centred(&t->GetNode(), at);
  return t;
}

// A small side button with its label in the child "Text" and its frame as the parent.
Button* SideButton(Node* group, const char* frame, const char* button, const char* art) {
  // The status refreshes hide an entry by switching off this holder, which they reach as the
  // button's Parent(), so the button must stay its direct child.
  Node* holder = ui::MakeNode(group, frame, {0.5f, 0.5f}, {120, 140});
  Button* b = ui::MakeButton(holder, button, Art(art), {112, 112}, {0.5f, 0.4f});
  home_ui::Centre(&b->GetNode());
  Label(&b->GetNode(), "Text", 24, {0, 62}, {150, 36});
  return b;
}

// At the default 6 frames a second, a three-frame state lasts half a second.
FrameAnimator::State Frames(std::initializer_list<const char*> names, bool loop = false, float fps = 6) {
  FrameAnimator::State s;
  for (const char* n : names) s.frames.push_back(Art(n));
  s.fps = fps;
  s.loop = loop;
  return s;
}

// The state names must match the ones returned by CrownIdleState and CrownWinBackState. Those
// ending in _2 hold a single picture, while those ending in _1 play once from the previous crown
// through a glow to the new one: button_02_1 goes from crown_1 through crown_2_glow to crown_2.
// crown_03_3 has no further crown to reach, so it makes the third one glow twice.
void AddCrownStates(FrameAnimator& a) {
  a.AddState("crown_00", Frames({"crown_0.svg"}, true));
  a.AddState("button_01_2", Frames({"crown_1.svg"}, true));
  a.AddState("button_02_2", Frames({"crown_2.svg"}, true));
  a.AddState("button_03_2", Frames({"crown_3.svg"}, true));
  a.AddState("button_01_1", Frames({"crown_0.svg", "crown_1_glow.svg", "crown_1.svg"}));
  a.AddState("button_02_1", Frames({"crown_1.svg", "crown_2_glow.svg", "crown_2.svg"}));
  a.AddState("button_03_1", Frames({"crown_2.svg", "crown_3_glow.svg", "crown_3.svg"}));
  a.AddState("crown_03_3", Frames({"crown_3_glow.svg", "crown_3.svg", "crown_3_glow.svg", "crown_3.svg"}));
}

// The rows around the level to play next, the oldest first.
void FillLevelList(Node* window) {
  if (!window) return;
  auto& progress = ProgressManager::Instance();
  const int current = progress.CurrentLevel();
  // Puts the current level mid-list, but slides the range back at the ends so that no row is
  // wasted. Were there 5 rows and 100 levels, index 50 would start the list at 48, index 1 at 0
  // and index 99 at 95. The outer max comes last, so fewer levels than rows still gives 0 and not
  // a negative start.
  const int first = std::max(0, std::min(current - RootWindow::kListRows / 2, progress.LevelCount() - RootWindow::kListRows));
  for (int i = 0; i < RootWindow::kListRows; ++i) {
    Node* n = window->FindDeep("LevelListRow" + std::to_string(i));
    auto* row = n ? n->GetComponent<LevelListRow>() : nullptr;
    const LevelInfo* level = progress.GetLevel(first + i);
    if (!row) continue;
    // With fewer levels than rows, the rows left over are hidden.
    n->SetActive(level != nullptr);
    if (!level) continue;
    // Harmless on a refill: Init binds the click the first time and returns at once afterwards.
    row->Init();
    row->Setup(*level);
  }
}


}  // namespace

// ---- RootWindow ----

void RootWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* dim = bg->AddComponent<Image>();
  dim->SetColor({0, 0, 0, 0.6f});
  // The dim layer takes the touches that miss the controls, so they do not fall through to what
  // lies under the window.
  dim->SetRaycastTarget(true);
  HomeLevelPanel::Build(window);
  Node* list = ui::MakeNode(&window, "LevelList", {0.5f, 1}, {700, 150});
  list->Rect()->SetPivot({0.5f, 1});
  list->Rect()->SetAnchoredPosition({0, -20});
  auto* layout = list->AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  layout->SetAlignment(TextAlign::Center);
  layout->SetSpacing(10);
  for (int i = 0; i < kListRows; ++i) LevelListRow::Build(list, i);
  Button* close = ui::MakeButton(&window, "ButtonClose", "art/ui/button_close.svg", {90, 90}, {1, 0});
  close->GetNode().Rect()->SetPivot({1, 0});
  // Below the top bar, whose coins the prize counts up.
  close->GetNode().Rect()->SetAnchoredPosition({-16, 132});
  // The panel and the rows look this component up on the window node in their own Awake.
  window.AddComponent<RootWindow>();
}

void RootWindow::Start() {
  Node& w = GetNode();
  if (Button* close = home_ui::FindButton(w, "ButtonClose")) close->OnClick([this] { Close_Click(); });
  // Ends in the same path as the close button; the node passed in is not needed.
  mAc_ESC = [this](Node*) { Close_Click(); };
  FillLevelList(&w);
}

void RootWindow::OnEnable() {
  WindowBase::OnEnable();
  // The rows wake after the window on its first show; Start fills them then.
  if (Started()) FillLevelList(&GetNode());
}

void RootWindow::Close_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  PanelHelper::Instance().HideWindow(kType);
}

// ---- HomeLevelPanel ----

void HomeLevelPanel::Build(Node& root) {
  Node* panel = ui::MakeStretched(&root, kName);
  Image* bg = ui::MakeImage(panel, "BgImage", Art("background.svg"), {0.5f, 0.5f}, {680, 1000});
  bg->SetSlice({60, 60, 60, 60});
  Centred(&bg->GetNode(), {0, -40});
  // Top corners: the progress prize and the star prize.
  Button* progress = ui::MakeButton(panel, "ButtonProgressPrize", Art("progress_prize.svg"), {150, 150}, {0.2f, 0.16f});
  home_ui::Centre(&progress->GetNode());
  Node* normal = ui::MakeNode(&progress->GetNode(), "groupNormal", {0.5f, 1}, {160, 40});
  Label(normal, "TextReach", 22, {0, 0}, {170, 34});
  Node* active = ui::MakeNode(&progress->GetNode(), "groupActive", {0.5f, 1}, {160, 40});
  Label(active, "TextOpen", 26, {0, 0}, {170, 34});
  active->SetActive(false);
  Label(&progress->GetNode(), "TextProgressPrize", 24, {0, 10}, {140, 34});
  Centred(&ui::MakeImage(&progress->GetNode(), "BoxProgressPrize", Art("prize_box_small.svg"), {0.5f, 0.4f}, {80, 80})->GetNode(), {0, 0});
  Button* star = ui::MakeButton(panel, "ButtonStarPrize", Art("star_prize.svg"), {150, 150}, {0.8f, 0.16f});
  home_ui::Centre(&star->GetNode());
  Node* starActive = ui::MakeNode(&star->GetNode(), "groupActive", {0.5f, 1}, {160, 40});
  Label(starActive, "TextOpen", 26, {0, 0}, {170, 34});
  starActive->SetActive(false);
  Image* percent = ui::MakeImage(&star->GetNode(), "ImageStarPercent", "art/ui/progress_fill.svg", {0.5f, 0.85f}, {120, 18});
  percent->SetFill(FillMethod::Horizontal);
  percent->SetFillAmount(0);
  Centred(&percent->GetNode(), {0, 0});
  Label(&star->GetNode(), "TextStarPrize", 22, {0, 40}, {140, 30});
  Centred(&ui::MakeImage(&star->GetNode(), "BoxStarPrize", Art("prize_box_small.svg"), {0.5f, 0.4f}, {80, 80})->GetNode(), {0, 0});
  // Side columns.
  Node* left = ui::MakeNode(panel, "LeftGroup", {0, 0.5f}, {130, 620});
  left->Rect()->SetPivot({0, 0.5f});
  left->Rect()->SetAnchoredPosition({30, 0});
  auto* leftLayout = left->AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  leftLayout->SetAlignment(TextAlign::Top);
  leftLayout->SetSpacing(6);
  Button* push = SideButton(left, "PushLv", "ButtonPushLv", "push_level.svg");
  Label(&push->GetNode(), "TextPushLvCountDown", 22, {0, 30}, {140, 30});
  SideButton(left, "FbPrize", "ButtonFbPrize", "fb_prize.svg");
  Button* gift = SideButton(left, "GiftPackage", "ButtonGiftPackage", "gift_package.svg");
  for (int i = 0; i < kGiftTags; ++i) {
    // All the tags sit on the same corner of the button, which works because
    // RefreshGiftPackageStatus shows at most one of them at a time.
    Image* tag = ui::MakeImage(&gift->GetNode(), "GiftTag" + std::to_string(i), "art/app/shop/badge.svg", {1, 0}, {44, 44});
    Centred(&tag->GetNode(), {-6, 6});
    Label(&tag->GetNode(), "Text", 22, {0, 0}, {44, 44})->SetText(std::to_string(i + 1));
    tag->GetNode().SetActive(false);
  }
  Label(&gift->GetNode(), "TextGiftPackageCountDown", 22, {0, 30}, {140, 30});
  SideButton(left, "Sign", "ButtonSign", "daily_bonus.svg");
  Node* right = ui::MakeNode(panel, "RightGroup", {1, 0.5f}, {130, 620});
  right->Rect()->SetPivot({1, 0.5f});
  right->Rect()->SetAnchoredPosition({-30, 0});
  Button* editor = ui::MakeButton(right, "ButtonEditor", "art/app/home/icon_settings.svg", {100, 100});
  editor->GetNode().SetActive(false);
  // The title over the crowns and the play button.
  Node* titleHolder = ui::MakeNode(panel, "TitleHolder", {0.5f, 0.36f}, {560, 60});
  titleHolder->Rect()->SetPivot({0.5f, 0.5f});
  Node* title = ui::MakeNode(titleHolder, "TitleGroup", {0.5f, 0.5f}, {300, kTitleHeight});
  title->Rect()->SetPivot({0.5f, 0.5f});
  auto* titleLayout = title->AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  titleLayout->SetAlignment(TextAlign::Center);
  titleLayout->SetSpacing(kTitleSpacing);
  Text* guanKa = home_ui::MakeNumber(title, "TextGuanKa", "", 50);
  guanKa->GetNode().Rect()->SetSize({200, kTitleHeight});
  Text* number = home_ui::MakeNumber(title, "TextLevelName", "", 50);
  number->GetNode().Rect()->SetSize({100, kTitleHeight});
  Image* hard = ui::MakeImage(title, "HardSign", Art("hard_sign.svg"), {0.5f, 0.5f}, {50, 50});
  hard->GetNode().SetActive(false);
  Text* soon = Label(panel, "TextComingSoon", 44, {0, 0}, {560, 60});
  // The same anchor as the title holder, so this text stands in the title's place once
  // RefreshComingSoon has blanked the title.
  soon->GetNode().Rect()->SetAnchor({0.5f, 0.36f});
  soon->GetNode().SetActive(false);
  Image* crown = ui::MakeImage(panel, "Crown", Art("crown_0.svg"), {0.5f, 0.43f}, {220, 90});
  home_ui::Centre(&crown->GetNode());
  AddCrownStates(*crown->GetNode().AddComponent<FrameAnimator>());
  Button* play = ui::MakeButton(panel, "ButtonPlayCurrentLv", Art("play_button.svg"), {320, 320}, {0.5f, 0.71f});
  home_ui::Centre(&play->GetNode());
  auto* playAnim = play->GetNode().AddComponent<FrameAnimator>();
  // Two frames at 8 a second make a press of a quarter of a second, ending on the released
  // picture.
  playAnim->AddState("button", Frames({"play_button_pressed.svg", "play_button.svg"}, false, 8));
  WinPrizeWidget::Build(panel, {0.5f, 0.79f});
  panel->AddComponent<HomeLevelPanel>();
}

void HomeLevelPanel::Awake() {
  Instance = this;
  Node& w = GetNode();
  if (Node* root = w.Parent()) mRoot = root->GetComponent<RootWindow>();
  mBgImage = w.FindChild("BgImage");
  mLeftGroup = w.FindChild("LeftGroup");
  mRightGroup = w.FindChild("RightGroup");
  mButtonProgressPrize = home_ui::FindButton(w, "ButtonProgressPrize");
  mTextProgressPrize = home_ui::FindText(w, "TextProgressPrize");
  mBoxProgressPrize = w.FindDeep("BoxProgressPrize");
  mButtonStarPrize = home_ui::FindButton(w, "ButtonStarPrize");
  mTextStarPrize = home_ui::FindText(w, "TextStarPrize");
  if (Node* p = w.FindDeep("ImageStarPercent")) mImageStarPercent = p->GetComponent<Image>();
  mBoxStarPrize = w.FindDeep("BoxStarPrize");
  mButtonPushLv = home_ui::FindButton(w, "ButtonPushLv");
  mTextPushLvCountDown = home_ui::FindText(w, "TextPushLvCountDown");
  mButtonFbPrize = home_ui::FindButton(w, "ButtonFbPrize");
  mButtonGiftPackage = home_ui::FindButton(w, "ButtonGiftPackage");
  // The order counts: RefreshGiftPackageStatus compares a tag's place in this list with the gift
  // index, so a tag missing from the middle would shift the later ones by one.
  for (int i = 0; i < kGiftTags; ++i)
    if (Node* tag = w.FindDeep("GiftTag" + std::to_string(i))) mGiftTagList.push_back(tag);
  mTextGiftPackageCountDown = home_ui::FindText(w, "TextGiftPackageCountDown");
  mButtonSign = home_ui::FindButton(w, "ButtonSign");
  mButtonEditor = home_ui::FindButton(w, "ButtonEditor");
  mButtonPlayCurrentLv = home_ui::FindButton(w, "ButtonPlayCurrentLv");
  mTextGuanKa = home_ui::FindText(w, "TextGuanKa");
  mTextLevelName = home_ui::FindText(w, "TextLevelName");
  mHardSign = w.FindDeep("HardSign");
  mTextComingSoon = home_ui::FindText(w, "TextComingSoon");
  if (mButtonPlayCurrentLv) animPlayButton = mButtonPlayCurrentLv->GetNode().GetComponent<FrameAnimator>();
  if (Node* crown = w.FindChild("Crown")) animCrown = crown->GetComponent<FrameAnimator>();
  if (Node* widget = w.FindChild(WinPrizeWidget::kName)) mWinPrizeWidget = widget->GetComponent<WinPrizeWidget>();
  // Comes after the lookups, since it moves the nodes they found.
  ApplySafeArea();
}

// Adds the insets to the positions the nodes have now, so a second call would move them twice.
// Awake makes the one call.
void HomeLevelPanel::ApplySafeArea() {
  const SafeAreaManager& safe = SafeAreaManager::Instance();
  // Canvas y grows downwards: down adds, up subtracts.
  auto shift = [](auto* n, float dy) {
    Node* node = nullptr;
    // The lambda takes both plain nodes and components. The test must be made at compile time,
    // because Node and the component types do not offer the same members and the unused branch
    // would not compile.
    if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(n)>>, Node>) node = n;
    else node = n ? &n->GetNode() : nullptr;
    if (node && node->Rect()) node->Rect()->SetAnchoredPosition(node->Rect()->AnchoredPosition() + Vec2{0, dy});
  };
  // With a top inset of 44 and a bottom inset of 34, the top buttons and side columns move down by
  // 44, and the play button and prize track move up by 34.
  const float top = safe.GetTopInset(), bottom = safe.GetBottomInset();
  shift(mButtonProgressPrize, top);
  shift(mButtonStarPrize, top);
  shift(mLeftGroup, top);
  shift(mRightGroup, top);
  shift(mButtonPlayCurrentLv, -bottom);
  // Saved after the shift, so the resting place includes the bottom inset. RefreshWinPrize
  // positions the button from this value and would otherwise drop the inset.
  if (mButtonPlayCurrentLv) playButtonPos = mButtonPlayCurrentLv->GetNode().Rect()->AnchoredPosition();
  if (mWinPrizeWidget) shift(mWinPrizeWidget, -bottom);
}

void HomeLevelPanel::Start() {
  // Takes a member function without arguments and skips a button that was not found, so a missing
  // node costs its click and nothing else.
  auto bind = [this](Button* b, void (HomeLevelPanel::*fn)()) {
    if (b) b->OnClick([this, fn] { (this->*fn)(); });
  };
  bind(mButtonProgressPrize, &HomeLevelPanel::Click);
  bind(mButtonStarPrize, &HomeLevelPanel::Click);
  bind(mButtonPushLv, &HomeLevelPanel::Click);
  bind(mButtonFbPrize, &HomeLevelPanel::FaceBookPrize_Click);
  bind(mButtonGiftPackage, &HomeLevelPanel::GiftPackage_Click);
  bind(mButtonSign, &HomeLevelPanel::Click);
  bind(mButtonPlayCurrentLv, &HomeLevelPanel::PlayCurrentLv_Click);
  if (mButtonEditor) mButtonEditor->GetNode().SetActive(false);
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  RefreshWinPrize();
}

void HomeLevelPanel::OnEnable() {
  WindowBase::OnEnable();
  // On the first show the track wakes after the panel; Start refreshes it then.
  if (Started()) RefreshWinPrize();
  // StatusLoop has no end of its own; the handle is kept so that OnDisable can stop it.
  loop_ = Tasks().Start(this, StatusLoop());
}

void HomeLevelPanel::OnDisable() {
  loop_.Stop();
  // Stops sounds and text changes still waiting, so a hidden panel does not play them late. A
  // win-back cut short here is not played again: its flag is already cleared, and the next refresh
  // shows the idle crown.
  for (const TaskHandle& t : delayed_) t.Stop();
  delayed_.clear();
}

void HomeLevelPanel::OnDestroy() {
  // Another panel may have taken over Instance by now, and its pointer must survive this one's
  // end.
  if (Instance == this) Instance = nullptr;
}

HomeLevelPanel::~HomeLevelPanel() {
  // Repeats the check for a panel that is deleted without OnDestroy having run, which would leave
  // a dangling pointer.
  if (Instance == this) Instance = nullptr;
}

// The size serves both the level word and the number beside it; the position applies to the word
// alone.
TitleTextStyle HomeLevelPanel::GetTitleStyle() {
  switch (LocalizationManager::Instance().CurrentLanguage()) {
    case LanguageType::SimplifiedChinese:
    case LanguageType::ChineseTraditional:
    case LanguageType::Japanese:
    case LanguageType::Korean: return {62, {0, 0}};
    default: return {75, {0, 3}};
  }
}

void HomeLevelPanel::RefreshTexts() {
  auto& loc = LocalizationManager::Instance();
  if (mTextGuanKa)
    if (auto word = loc.GetText("LevelWord")) {
      mTextGuanKa->SetText(word->text + " ");
      mTextGuanKa->SetLanguage(word->font);
      mTextGuanKa->SetBold(loc.IsNotEnglish() == 1);
      const TitleTextStyle style = GetTitleStyle();
      mTextGuanKa->SetFontSize(static_cast<float>(style.fontSize));
      mTextGuanKa->GetNode().Rect()->SetAnchoredPosition(style.position);
    }
  // Has to follow the word's text, font and size, because it ends in LayoutTitle, which measures
  // them. When no level is left, it also blanks the word that was just set.
  RefreshLevelName();
  ApplyChild(mButtonProgressPrize, "groupNormal/TextReach", "ReachLevel");
  ApplyChild(mButtonProgressPrize, "groupActive/TextOpen", "Open");
  ApplyChild(mButtonStarPrize, "groupActive/TextOpen", "Open");
  ApplyChild(mButtonFbPrize, "Text", "Free");
  if (mButtonPushLv)
    if (Text* t = home_ui::FindText(mButtonPushLv->GetNode(), "Text"))
      if (auto treasure = loc.GetText("MysteriousTreasure")) {
        t->SetLanguage(treasure->font);
        t->SetBold(loc.IsNotEnglish() == 1);
        t->SetText("");
      }
  ApplyChild(mButtonSign, "Text", "DailyBonus");
  ApplyKey(mTextComingSoon, "ComingSoon");
}

void HomeLevelPanel::RefreshLevelName() {
  if (mTextLevelName) {
    // Indices start at 0 and shown levels at 1, so index 0 reads "1".
    mTextLevelName->SetText(std::to_string(CurrentIndex() + 1));
    mTextLevelName->SetLanguage(LocalizationManager::Instance().GetFont());
    mTextLevelName->SetFontSize(static_cast<float>(GetTitleStyle().fontSize));
  }
  // The hard mark stands beside the number of a hard level.
  if (mHardSign)
    if (const LevelInfo* level = ProgressManager::Instance().GetLevel(CurrentIndex()))
      mHardSign->SetActive(level->difficulty > 0);
  // The hard mark must be settled first, since the layout makes room for it when it is active.
  LayoutTitle();
  RefreshComingSoon();
}

void HomeLevelPanel::LayoutTitle() {
  if (!mTextGuanKa || !mTextLevelName) return;
  // Measured from the texts as they are now, so this must be called again after a change to either
  // text, its font or its size.
  const float w1 = mTextGuanKa->PreferredWidth(), w2 = mTextLevelName->PreferredWidth();
  const bool hard = mHardSign && mHardSign->ActiveSelf();
  mTextGuanKa->GetNode().Rect()->SetWidth(w1);
  mTextLevelName->GetNode().Rect()->SetWidth(w2);
  mTextLevelName->GetNode().Rect()->SetAnchoredPosition({hard ? -kHardShift : 0.f, 5});
  Node* group = mTextGuanKa->GetNode().Parent();
  if (!group || !group->Rect()) return;
  // A word 180 wide and a number 60 wide with the spacing of 14 make 254, or 304 with the hard
  // mark.
  const float total = w1 + w2 + kTitleSpacing + (hard ? kHardShift : 0.f);
  group->Rect()->SetSize({total, kTitleHeight});
  Node* holder = group->Parent();
  const float limit = kTitleLimit * (holder && holder->Rect() ? holder->Rect()->Size().x : 0);
  // A title that is too wide is scaled down to fit: with a limit of 504 and a total of 630 the
  // scale is 0.8. One that fits gets 1 again, so a title shrunk for a longer text grows back. The
  // test for a total above 0 keeps the division from running on zero.
  group->SetLocalScale(total > limit && total > 0 ? limit / total : 1.f);
}

void HomeLevelPanel::RefreshComingSoon() {
  // A current index without a record means the player stands past the last level. The coming-soon
  // text and the title then swap places.
  const bool none = ProgressManager::Instance().GetLevel(CurrentIndex()) == nullptr;
  if (none) {
    if (mTextGuanKa) mTextGuanKa->SetText("");
    if (mTextLevelName) mTextLevelName->SetText("");
    if (mHardSign) mHardSign->SetActive(false);
  }
  if (mTextComingSoon) mTextComingSoon->GetNode().SetActive(none);
}

// Called at Start and again on later shows. The play button is placed from the saved playButtonPos
// and not from where it stands, so repeated calls do not lift it higher and higher.
void HomeLevelPanel::RefreshWinPrize() {
  // Switched on first, because RefreshLevelState passes over a prize track that is not active.
  if (mWinPrizeWidget) mWinPrizeWidget->GetNode().SetActive(true);
  // Canvas y grows downwards: the lift is a subtraction.
  if (mButtonPlayCurrentLv) mButtonPlayCurrentLv->GetNode().Rect()->SetAnchoredPosition(playButtonPos - Vec2{0, kPlayLift});
  RefreshLevelState();
}

void HomeLevelPanel::RefreshLevelState() {
  // While the star-collect window counts stars up, the crowns hold still.
  if (PanelHelper::Instance().IsOpen(kStarCollectWindow)) {
    // Shows the count from the last refresh, not the current one, so a fresh win is not given away
    // early. mIsWinBack is left set, and the win-back plays at a later refresh.
    PlayCrownIdle(shownWinCount);
    return;
  }
  if (mIsWinBack) {
    // Returns without touching the level number or the prize track; DelayRefreshLevelName brings
    // both up to date after its wait.
    PlayWinBack();
    return;
  }
  if (mTextLevelName) mTextLevelName->SetText(std::to_string(CurrentIndex() + 1));
  const int wins = StreakWins();
  PlayCrownIdle(wins);
  // Remembered for the time the star-collect window is open, when the crowns must stay at the
  // count last shown.
  shownWinCount = wins;
  if (mWinPrizeWidget && mWinPrizeWidget->GetNode().ActiveInHierarchy()) mWinPrizeWidget->RefreshProgress(0);
  LayoutTitle();
  RefreshComingSoon();
}

// Three wins and more share the full crown, and a count below 1 shows the empty one.
const char* HomeLevelPanel::CrownIdleState(int wins) {
  if (wins < 1) return "crown_00";
  if (wins == 1) return "button_01_2";
  if (wins == 2) return "button_02_2";
  return "button_03_2";
}

// The first three wins each have a step that adds a crown: a streak going from 2 to 3 plays
// button_03_1. From the fourth win on there is nothing to add, so the full crown glows instead. A
// count below 1 keeps the empty crown even though a win has just come in.
const char* HomeLevelPanel::CrownWinBackState(int wins) {
  if (wins < 1) return "crown_00";
  if (wins == 1) return "button_01_1";
  if (wins == 2) return "button_02_1";
  if (wins == 3) return "button_03_1";
  return "crown_03_3";
}

void HomeLevelPanel::PlayCrownIdle(int wins) {
  if (animCrown) animCrown->Play(CrownIdleState(wins));
}

void HomeLevelPanel::PlayWinBack() {
  const int cap = StreakCap();
  const int wins = StreakWins();
  // Set at once, so if the star-collect window opens next, the crowns hold at the new count and do
  // not fall back to the old one.
  shownWinCount = wins;
  if (animPlayButton) animPlayButton->Play("button");
  delayed_.push_back(Tasks().Start(this, PlaySoundAfter(home_ui::kClickSound, kSoundDelay)));
  // Shares its delay with the click sound, so the number changes as the sound plays. By then, at
  // 0.3 seconds, the quarter-second press of the button is over.
  delayed_.push_back(Tasks().Start(this, DelayRefreshLevelName(kSoundDelay)));
  if (animCrown) animCrown->Play(CrownWinBackState(wins));
  // The star sound goes with a crown animation, so it is left out when the streak is at 0, and
  // also when the cap says the streak feature is off.
  if (wins >= 1 && cap > 0) delayed_.push_back(Tasks().Start(this, PlaySoundAfter(kStarSound, kSoundDelay)));
  // Cleared as soon as the win-back has started, so the next refresh shows the idle crown and does
  // not replay it.
  mIsWinBack = false;
}

// The coroutine keeps the pointer and not the text, so the sound name must outlive the wait. The
// callers pass named constants.
Task HomeLevelPanel::PlaySoundAfter(const char* sound, float delay) {
  co_await Seconds(delay);
  AudioManager::Instance().PlaySound(sound);
}

Task HomeLevelPanel::DelayRefreshLevelName(float delay) {
  co_await Seconds(delay);
  // The index is read after the wait, so the number is the one that holds at that moment. Until
  // then this path leaves the text as it was.
  if (mTextLevelName) mTextLevelName->SetText(std::to_string(CurrentIndex() + 1));
  LayoutTitle();
  RefreshComingSoon();
  // Checked after the wait and not before it, as the track may have been hidden in between.
  if (mWinPrizeWidget && mWinPrizeWidget->GetNode().ActiveInHierarchy()) mWinPrizeWidget->RefreshProgress(0.2f);
}

// The first pass runs before any wait, so the side buttons are right as soon as the loop starts.
// After that, a change in the links shows within about a second.
Task HomeLevelPanel::StatusLoop() {
  for (;;) {
    RefreshPushLvStatus();
    RefreshFaceBookPrizeStatus();
    RefreshGiftPackageStatus();
    RefreshSignStatus();
    co_await Seconds(1);
  }
}

void HomeLevelPanel::RefreshPushLvStatus() {
  if (!mButtonPushLv) return;
  Node* frame = mButtonPushLv->GetNode().Parent();
  if (StreakCap() < 1) {
    if (frame) frame->SetActive(false);
    // The tip belongs to the streak feature, so it goes too if the feature ends while the tip is
    // open.
    if (PanelHelper::Instance().IsOpen(kPushLvTip)) PanelHelper::Instance().HideWindow(kPushLvTip);
    return;
  }
  if (frame) frame->SetActive(true);
  if (mTextPushLvCountDown) mTextPushLvCountDown->SetText("");
}

void HomeLevelPanel::RefreshFaceBookPrizeStatus() {
  if (!mButtonFbPrize) return;
  if (Node* frame = mButtonFbPrize->GetNode().Parent())
    frame->SetActive(entry_links::Flag(EntryLinks().faceBookPrizeShowEntry));
}

// The shop's gift offer, as the home screen's gift entry shows it.
void HomeLevelPanel::RefreshGiftPackageStatus() {
  // Stays at -1 unless the call fills it in, and -1 matches no tag in the loop below.
  int gift = -1;
  const int seconds = GiftPackageSecondsLeft(&gift);
  if (mButtonGiftPackage)
    if (Node* frame = mButtonGiftPackage->GetNode().Parent()) frame->SetActive(seconds >= 1);
  if (mTextGiftPackageCountDown) mTextGiftPackageCountDown->SetText(UIHelper::FormatTime(seconds));
  // A gift index of 1 lights GiftTag1, which reads "2", and turns the others off.
  for (std::size_t i = 0; i < mGiftTagList.size(); ++i) mGiftTagList[i]->SetActive(static_cast<int>(i) == gift);
}

// Buttons whose features stand elsewhere show only while those features are there.
void HomeLevelPanel::RefreshSignStatus() {
  if (mButtonSign)
    if (Node* frame = mButtonSign->GetNode().Parent()) frame->SetActive(entry_links::Flag(EntryLinks().sevenDayShouldPop));
  // Hidden without a condition on each pass, so code that shows either button sees it vanish again
  // within about a second.
  if (mButtonProgressPrize) mButtonProgressPrize->GetNode().SetActive(false);
  if (mButtonStarPrize) mButtonStarPrize->GetNode().SetActive(false);
}

void HomeLevelPanel::Click() { AudioManager::Instance().PlaySound(home_ui::kClickSound); }

void HomeLevelPanel::GiftPackage_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  int gift = -1;
  // Asked afresh at the click, because the entry on screen reflects a check that may be up to a
  // second old.
  GiftPackageSecondsLeft(&gift);
  if (gift >= 0 && Links().openGiftPackage) Links().openGiftPackage(nullptr, nullptr);
}

void HomeLevelPanel::FaceBookPrize_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // Once the prize has been granted, a click gives the sound and nothing more, even if the entry
  // is still showing.
  if (entry_links::Flag(EntryLinks().faceBookPrizeGranted)) return;
  if (EntryLinks().openFaceBookPrize) EntryLinks().openFaceBookPrize();
}

void HomeLevelPanel::PlayCurrentLv_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // With the cap below 1 the first test is enough, and the tip's flag is not consulted.
  if (StreakCap() < 1 || entry_links::Flag(EntryLinks().pushLevelHasShownTip)) PlayCurrentLv();
}

void HomeLevelPanel::PlayCurrentLv() {
  // A second tap while the preview is up must not open another one on top of it.
  if (LevelPreviewWindow::Showing()) return;
  const LevelInfo* record = ProgressManager::Instance().GetLevel(CurrentIndex());
  // Past the last level there is no record, so there is nothing to play.
  if (!record) return;
  const int index = record->levelIndex;
  LevelPreviewWindow::Open(thief_links::PlayLevelInfo(index));
}

// ---- LevelListRow ----

LevelListRow* LevelListRow::Build(Node* parent, int position) {
  // FillLevelList finds the row by this name and position, so the two spellings must stay the
  // same.
  Node* row = ui::MakeNode(parent, "LevelListRow" + std::to_string(position), {0.5f, 0.5f}, {124, 140});
  Button* bg = ui::MakeButton(row, "BG", Art("row.svg"), {124, 124}, {0.5f, 0.45f});
  home_ui::Centre(&bg->GetNode());
  Centred(&ui::MakeImage(&bg->GetNode(), "Normal", Art("row_normal.svg"), {0.5f, 0.5f}, {110, 110})->GetNode(), {0, 0});
  Node* current = Centred(&ui::MakeImage(&bg->GetNode(), "Current", Art("row_current.svg"), {0.5f, 0.5f}, {118, 118})->GetNode(), {0, 0});
  // The row starts out looking plain and open; Setup then chooses between the current, normal and
  // locked looks.
  current->SetActive(false);
  Node* lock = Centred(&ui::MakeImage(&bg->GetNode(), "Lock", Art("row_lock.svg"), {0.5f, 0.5f}, {60, 70})->GetNode(), {0, 0});
  lock->SetActive(false);
  Label(&bg->GetNode(), "Text", 40, {0, -4}, {110, 50});
  Node* stars = ui::MakeNode(row, "Stars", {0.5f, 1}, {110, 34});
  stars->Rect()->SetPivot({0.5f, 1});
  auto* layout = stars->AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  layout->SetAlignment(TextAlign::Center);
  for (int i = 0; i < 3; ++i) ui::MakeImage(stars, "Star" + std::to_string(i), "art/ui/star.svg", {0.5f, 0.5f}, {32, 32});
  return row->AddComponent<LevelListRow>();
}

void LevelListRow::Awake() {
  Node& row = GetNode();
  if (Node* p = row.Parent())
    if (Node* root = p->Parent()) mRoot = root->GetComponent<RootWindow>();
  mBG = home_ui::FindButton(row, "BG");
  mNormal = row.FindDeep("Normal");
  mCurrent = row.FindDeep("Current");
  mLock = row.FindDeep("Lock");
  mText = home_ui::FindText(row, "Text");
  if (Node* stars = row.FindChild("Stars"))
    for (const auto& s : stars->Children()) mStarList.push_back(s.get());
}

void LevelListRow::Init() {
  // Rows are filled again whenever the window is shown, and without this guard the click would be
  // bound again each time.
  if (isInit) return;
  isInit = true;
  if (mBG) mBG->OnClick([this] { BG_Click(); });
}

void LevelListRow::Setup(const LevelInfo& record) {
  levelInfo = record;
  // The button's own picture catches the taps, so turning off its raycast makes a locked row deaf
  // without removing the click handler.
  Image* face = mBG ? mBG->GetNode().GetComponent<Image>() : nullptr;
  if (record.isUnlocked) {
    if (mLock) mLock->SetActive(false);
    if (mText) mText->SetText(record.levelText);
    if (face) face->SetRaycastTarget(true);
    const bool current = record.levelIndex == ProgressManager::Instance().CurrentLevel();
    if (mCurrent) mCurrent->SetActive(current);
    // The opposite of the line above, so an unlocked row shows one of the two faces and not both.
    if (mNormal) mNormal->SetActive(!current);
  } else {
    if (mLock) mLock->SetActive(true);
    if (mText) mText->SetText("");
    if (face) face->SetRaycastTarget(false);
  }
  RefreshStars(record.stars);
}

void LevelListRow::RefreshStars(int stars) {
  // A count of 2 lights Star0 and Star1. A count of 0 lights none, and one above the number of
  // stars lights them all.
  for (std::size_t i = 0; i < mStarList.size(); ++i)
    if (mStarList[i]) mStarList[i]->SetActive(static_cast<int>(i) < stars);
}

void LevelListRow::BG_Click() { AudioManager::Instance().PlaySound(home_ui::kClickSound); }

void LevelListRow::OnDisable() {
  // If the window is hidden while the button is scaled, for instance in the middle of a press, the
  // row would otherwise come back at the wrong size.
  if (mBG) mBG->GetNode().SetLocalScale(1.f);
}

// ---- wiring ----


void RegisterHomeLevelPanel() {
  // Call this once: it appends a win hook each time, and a second hook would count every win twice
  // towards the prize.
  PanelHelper::RegisterWindow(RootWindow::kType, RootWindow::Fill);
  // Every win that moves the player on counts towards the prize, shown or not; the panel plays
  // the win-back the next time it refreshes.
  WinLinks().onFirstWin.push_back([](int, int) {
    WinPrizeManager::Instance().AddWin();
    // Sets the flag and refreshes nothing, so the hook also works while no panel exists.
    HomeLevelPanel::mIsWinBack = true;
  });
}

// Depends on RegisterHomeLevelPanel having run, since that is where the window type is tied to its
// Fill.
bool OpenHomeLevelPanel() { return PanelHelper::Instance().OpenWindow(RootWindow::kType); }

}  // namespace pf
