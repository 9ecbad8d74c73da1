/*
 * Shows the friends' level ranking or, while no account is logged in, an invitation to log in.
 * Fill builds both halves in the same area and the components find their parts by name. Opening
 * the window asks for the ranking; the data manager's RequestSent turns the loading sign on, and
 * Changed turns it off and redraws through Refresh, which picks the half to show. A task checks
 * once a second for a logout. The list half also keeps a pinned copy of the player's row in step
 * with the scroll position.
 */
#include "competitions/level_ranking/ranking_window.hpp"

#include "competitions/level_ranking/rank_lv_element.hpp"

#include <tuple>
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/level_ranking_data_manager.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "platform/social/rankings/rankings_frame.hpp"
#include "player/progress_manager.hpp"

namespace pf {

// Set by Awake and cleared by OnDestroy or the destructor, but only if it still points to that
// window, so the end of an old window does not clear a newer one's pointer.
RankingWindow* RankingWindow::Instance = nullptr;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
using rankings_art::kDark;
using rankings_frame::kListHeight;
using rankings_frame::kListTop;
using rankings_frame::TopNode;
using rankings_frame::kPanelSize;
constexpr float kListWidth = RankLvElement::kWidth;

// A label on a node of its own placed at `y`; the placing node is "<name>Box".
Text* Label(Node* parent, const char* name, float y, Vec2 size, float font, Color colour) {
  return rankings_art::MakeLabel(TopNode(parent, (std::string(name) + "Box").c_str(), y, size), name, font, colour);
}

Text* LabelIn(const Node& root, const char* name) { return FindText(root, name); }

bool LoggedIn() {
  NativeBridge& native = Platform().Native();
  return native.HasLoginFacebook() || native.HasLoginOtherAccount();
}

// `label` is the name of the text node, not its words; RankingUnLogInWidget::RefreshTexts sets
// those. The holder has a name of its own so that a search for `name` finds the button.
Button* LogInButton(Node* parent, const char* name, const char* label, float y, const char* art) {
  Node* holder = TopNode(parent, (std::string(name) + "Holder").c_str(), y, {380, 120});
  Button* b = ui::MakeButton(holder, name, art, {380, 120});
  if (auto* img = b->GetNode().GetComponent<Image>()) img->SetSlice({44, 40, 44, 48});
  Text* t = rankings_art::MakeLabel(&b->GetNode(), label, 40, {1, 1, 1, 1});
  t->SetBold(true);
  t->SetOutline(true, kDark, 3);
  return b;
}

}  // namespace

// ---- the list ----

void RankingLevelWidget::Awake() {
  Node& w = GetNode();
  if (Node* view = w.FindDeep("ScrollView")) {
    mScrollRect = view->GetComponent<ScrollView>();
    mWarpContent = view->GetComponent<UIWarpContent>();
    list_top_ = view->Rect()->AnchoredPosition().y;
    // The full height as built. LayoutList subtracts the inset from this value and not from the
    // current size, so repeated calls do not shrink the list further.
    list_height_ = view->Rect()->Size().y;
  }
  if (Node* n = w.FindDeep("SelfElement")) mSelfElement = n->GetComponent<RankLvElement>();
  if (mWarpContent) {
    // Set before Init, so that rows have a filler from the start. The list begins with 0 rows;
    // RefreshList gives it the real count.
    mWarpContent->onInitializeItem = [this](Node* row, int index) { FillRow(row, index); };
    mWarpContent->Init(0);
  }
}

void RankingLevelWidget::Start() {
  if (mScrollRect) {
    // The content's y goes negative as the list scrolls down: y = -250 is passed on as top 250.
    Keep(mScrollRect->ValueChanged().Connect([this](Vec2) {
      if (mScrollRect->Content()) OnScroll(-mScrollRect->Content()->AnchoredPosition().y);
    }));
  }
}

void RankingLevelWidget::RefreshList() {
  if (mWarpContent) mWarpContent->Refresh(static_cast<int>(LevelRankingDataManager::Instance().Entries().size()), true);
}

void RankingLevelWidget::RedrawRows() {
  if (mWarpContent) mWarpContent->Refresh(static_cast<int>(LevelRankingDataManager::Instance().Entries().size()), false);
  // The pinned row is not one of the recycling list's rows, so it needs a redraw of its own.
  if (mSelfElement && mSelfElement->GetNode().ActiveSelf())
    if (const LevelRankingEntry* own = LevelRankingDataManager::Instance().MyEntry()) mSelfElement->SetEntries(*own, own);
}

void RankingLevelWidget::FillRow(Node* row, int index) {
  auto* element = row ? row->GetComponent<RankLvElement>() : nullptr;
  const LevelRankingDataManager& data = LevelRankingDataManager::Instance();
  // The entries may have changed since the list was given its count, so the index is checked
  // against them as they are now.
  if (!element || index < 0 || index >= static_cast<int>(data.Entries().size())) return;
  element->SetEntries(data.Entries()[index], data.MyEntry());
}

void RankingLevelWidget::OnScroll(float top) {
  if (!mScrollRect) return;
  const LevelRankingDataManager& data = LevelRankingDataManager::Instance();
  const float h = list_height_ - bottom_inset_;
  // True once the own row's lower edge is above the list's lower edge; a row scrolled out at the
  // top counts too, so nothing is pinned then. The inset lowers h, which makes unpinning happen
  // later than pinning. With a full height of 600 and the own row at offset 500, a pinned row (h =
  // 570) goes away once top is above 55 and comes back only when top falls to 25 or less (h =
  // 600). This gap keeps it from flickering at the boundary.
  const bool in_view = data.MyRowOffset() < top + h - RankLvElement::kHeight;
  const LevelRankingEntry* own = data.MyEntry();
  if (mSelfElement) {
    mSelfElement->GetNode().SetActive(!in_view && own);
    if (!in_view && own) mSelfElement->SetEntries(*own, own);
  }
  const float inset = in_view || !own ? 0 : kPinnedInset;
  // Resizes only when the pinned state changes, not at every scroll event. The new inset is stored
  // first because LayoutList reads it.
  if (inset != bottom_inset_) {
    bottom_inset_ = inset;
    LayoutList();
  }
}

// Only the bottom edge moves, as Fill gives the view a pivot at its top: a height of 600 becomes
// 570 while the own row is pinned.
void RankingLevelWidget::LayoutList() {
  if (!mScrollRect) return;
  RectTransform* r = mScrollRect->GetNode().Rect();
  r->SetSize({kListWidth, list_height_ - bottom_inset_});
}

// ---- the invitation ----

void RankingUnLogInWidget::Awake() {
  Node& w = GetNode();
  mTextMe = LabelIn(w, "TextMe");
  mTextLevel = LabelIn(w, "TextLevel");
  mTextLevelNum = LabelIn(w, "TextLevelNum");
  mTextDesc = LabelIn(w, "TextDesc");
  mButtonFacebookLogIn = FindButton(w, "ButtonFacebookLogIn");
  mTextFacebookLogIn = LabelIn(w, "TextFacebookLogIn");
  mButtonIOSLogIn = FindButton(w, "ButtonIOSLogIn");
  mTextIOSLogIn = LabelIn(w, "TextIOSLogIn");
}

void RankingUnLogInWidget::Start() {
  if (mButtonFacebookLogIn) mButtonFacebookLogIn->OnClick([this] { OnFacebookLogInClick(); });
  if (mButtonIOSLogIn) mButtonIOSLogIn->OnClick([this] { OnOtherLogInClick(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

// Runs at start, on enable and on a language change, so the level is read afresh when the
// invitation appears.
void RankingUnLogInWidget::RefreshTexts() {
  const std::pair<Text*, const char*> texts[] = {{mTextMe, "Me"},
                                                 {mTextDesc, "rankingText"},
                                                 {mTextFacebookLogIn, "Connect"},
                                                 {mTextIOSLogIn, "LogIn_IOS"}};
  for (auto [label, key] : texts)
    if (label) cover_layout::ApplyText(*label, key);
  LocalizationManager& loc = LocalizationManager::Instance();
  // The shown level is one above CurrentLevel: 41 appears as 42.
  const std::string level = std::to_string(ProgressManager::Instance().CurrentLevel() + 1);
  if (mTextLevel)
    if (auto t = loc.GetTextWith("Level", level)) {
      mTextLevel->SetText(t->text);
      mTextLevel->SetLanguage(loc.GetFont());
    }
  if (mTextLevelNum) {
    mTextLevelNum->SetText(level);
    mTextLevelNum->SetLanguage(loc.GetFont());
    mTextLevelNum->SetBold(loc.IsNotEnglish() != 0);
  }
}

void RankingUnLogInWidget::OnEnable() {
  RefreshTexts();
  if (mButtonFacebookLogIn && mButtonFacebookLogIn->GetNode().Parent())
    mButtonFacebookLogIn->GetNode().Parent()->SetActive(true);
  // The second account route has no login on this platform.
  if (mButtonIOSLogIn) mButtonIOSLogIn->GetNode().SetActive(false);
}

// The click sounds in any case, but the login opens only if this account is not logged in yet.
void RankingUnLogInWidget::OnFacebookLogInClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!Platform().Native().HasLoginFacebook()) Platform().Native().FacebookLogin();
}

void RankingUnLogInWidget::OnOtherLogInClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!Platform().Native().HasLoginOtherAccount()) Platform().Native().LoginOtherAccount();
}

// ---- the window ----

void RankingWindow::RegisterWindows() { PanelHelper::RegisterWindow(kType, Fill); }

// Each component is added after the nodes it searches for, because its Awake looks them up by
// name. RankingWindow comes last for the same reason: it also looks up the two widgets. Renaming a
// node here means renaming it in the matching Awake.
void RankingWindow::Fill(Node& window) {
  Node* root = rankings_frame::MakeFrame(window, kSortingOrder, "TitleText", "TextTitle");
  rankings_frame::MakeCloseButton(root);

  // Logged in: the list, its rows made by the recycling list as they scroll into view.
  Node* list = TopNode(root, "RankingLevelWidget", 0, {kPanelSize.x, kPanelSize.y});
  list->Rect()->SetPivot({0.5f, 0});
  Node* view = TopNode(list, "ScrollView", kListTop, {kListWidth, kListHeight});
  view->Rect()->SetPivot({0.5f, 0});
  rankings_frame::MakeRowList(view, RankLvElement::kHeight,
                              [](Node& parent) { return RankLvElement::BuildRow(&parent, "Row"); });
  // The pinned copy stands on the lower edge of the full-height list. It is 125 high while the
  // list gives up 30, so it covers the last 95 of the shortened list. It stays hidden until
  // OnScroll finds the own row below the view.
  Node* pinned = RankLvElement::BuildRow(list, "SelfElement");
  pinned->Rect()->SetPivot({0.5f, 1});
  pinned->Rect()->SetAnchoredPosition({0, kListTop + kListHeight});
  pinned->SetActive(false);
  list->AddComponent<RankingLevelWidget>();

  // Logged out: the invitation.
  Node* invite = TopNode(root, "UnLogInWidget", kListTop, {kListWidth, kListHeight});
  invite->Rect()->SetPivot({0.5f, 0});
  Node* friends = TopNode(invite, "Friends", 20, {420, 300});
  friends->Rect()->SetPivot({0.5f, 0});
  friends->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kFriends));
  Label(invite, "TextDesc", 340, {560, 90}, 32, kDark);
  Node* card = TopNode(invite, "SelfCard", 450, {kListWidth, RankLvElement::kHeight});
  card->Rect()->SetPivot({0.5f, 0});
  Image* card_bg = card->AddComponent<Image>();
  card_bg->SetSprite(rankings_art::Path(rankings_art::kRowSelf));
  card_bg->SetSlice({40, 40, 40, 40});
  Node* avatar = ui::MakeNode(card, "Avatar", {0, 0.5f}, {100, 100});
  avatar->Rect()->SetPivot({0.5f, 0.5f});
  avatar->Rect()->SetAnchoredPosition({80, 0});
  avatar->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kAvatarSelf));
  for (auto [name, y, h, font] : {std::tuple{"TextMe", -18.f, 50.f, 32.f}, std::tuple{"TextLevel", 26.f, 40.f, 24.f}}) {
    Node* at = ui::MakeNode(card, std::string(name) + "Box", {0, 0.5f}, {230, h});
    at->Rect()->SetPivot({0, 0.5f});
    at->Rect()->SetAnchoredPosition({150, y});
    rankings_art::MakeLabel(at, name, font, kDark, TextAlign::Left);
  }
  Node* badge = ui::MakeNode(card, "LevelBadge", {1, 0.5f}, {124, 80});
  badge->Rect()->SetPivot({0.5f, 0.5f});
  badge->Rect()->SetAnchoredPosition({-80, 0});
  badge->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kLevelBadge));
  Text* num = rankings_art::MakeLabel(badge, "TextLevelNum", 34, {1, 1, 1, 1});
  num->SetOutline(true, kDark, 3);
  LogInButton(invite, "ButtonFacebookLogIn", "TextFacebookLogIn", 630, "art/ui/button_blue.svg");
  LogInButton(invite, "ButtonIOSLogIn", "TextIOSLogIn", 770, "art/ui/button_green.svg");
  invite->AddComponent<RankingUnLogInWidget>();

  // A child of the root, so hiding the list half does not hide it with the list. The centred pivot
  // lets it turn on the spot.
  Image* loading = ui::MakeImage(root, "Loading", rankings_art::Path(rankings_art::kLoading), {0.5f, 0}, {120, 120});
  loading->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  loading->GetNode().Rect()->SetAnchoredPosition({0, kListTop + kListHeight / 2});

  window.AddComponent<RankingWindow>();
}

void RankingWindow::Awake() {
  Instance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mButtonClose = FindButton(w, "ButtonClose");
  mTextTitle = LabelIn(w, "TextTitle");
  if (Node* n = w.FindDeep("UnLogInWidget")) mUnLogInWidget = n->GetComponent<RankingUnLogInWidget>();
  if (Node* n = w.FindDeep("RankingLevelWidget")) mRankingLevelWidget = n->GetComponent<RankingLevelWidget>();
  mLoading = w.FindDeep("Loading");
  if (mLoading) mLoading->SetActive(false);
  LevelRankingDataManager& data = LevelRankingDataManager::Instance();
  // Connected in Awake so that the request sent by OnEnable is already heard.
  Keep(data.RequestSent.Connect([this] { ShowLoading(true); }));
  Keep(data.Changed.Connect([this] {
    // A hidden window skips the change; OnEnable calls Refresh and so catches up.
    if (!GetNode().ActiveInHierarchy()) return;
    ShowLoading(false);
    Refresh();
  }));
}

void RankingWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  Refresh();
}

void RankingWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "PlayerRankings");
  // The rows' level captions are texts too.
  if (mRankingLevelWidget && mRankingLevelWidget->GetNode().ActiveInHierarchy()) mRankingLevelWidget->RedrawRows();
}

// The request goes out before Refresh: for a logged-out player Refresh ends in ShowInvitation,
// which takes away a loading sign the request may have turned on. For a logged-in player Refresh
// shows the entries already held until the answer comes.
void RankingWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  LevelRankingDataManager::Instance().RequestRanking();
  Refresh();
  Tasks().Start(this, UpdateLogInOutStatus());
}

void RankingWindow::OnDisable() {
  Tasks().StopOwner(this);
  // The give-up timer has &mLoading as its owner, so ShowLoading can stop it without ending the
  // login check, which belongs to `this`.
  Tasks().StopOwner(&mLoading);
  if (mLoading) mLoading->SetActive(false);
}

void RankingWindow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

RankingWindow::~RankingWindow() {
  if (Instance == this) Instance = nullptr;
}

void RankingWindow::Update(const FrameClock& clock) {
  rankings_frame::SpinLoading(mLoading, clock.Delta());
}

void RankingWindow::ShowLoading(bool on) {
  if (!mLoading) return;
  // Ends the timer of an earlier request: with requests at 0 and 3 seconds the sign gives up at 8,
  // not at 5.
  Tasks().StopOwner(&mLoading);
  mLoading->SetActive(on);
  if (on && GetNode().ActiveInHierarchy()) Tasks().Start(&mLoading, GiveUpLoading());
}

void RankingWindow::Refresh() {
  if (!LoggedIn()) return ShowInvitation();
  if (mRankingLevelWidget) {
    mRankingLevelWidget->GetNode().SetActive(true);
    mRankingLevelWidget->RefreshList();
    // Sets the pinned row for the top position at once, without waiting for a scroll event.
    mRankingLevelWidget->OnScroll(0);
  }
  if (mUnLogInWidget) mUnLogInWidget->GetNode().SetActive(false);
}

void RankingWindow::ShowInvitation() {
  if (mRankingLevelWidget) mRankingLevelWidget->GetNode().SetActive(false);
  if (mUnLogInWidget) mUnLogInWidget->GetNode().SetActive(true);
  ShowLoading(false);
}

// Has no end of its own; OnDisable stops it and OnEnable starts a new one. The ActiveSelf check
// lets a logout switch the window once and not again every second.
Task RankingWindow::UpdateLogInOutStatus() {
  for (;;) {
    co_await Seconds(1);
    // A logout while the window shows turns it to the invitation; a login redraws it through
    // the ranking's own change.
    if (!LoggedIn() && mUnLogInWidget && !mUnLogInWidget->GetNode().ActiveSelf()) ShowInvitation();
  }
}

// Hides only the sign. The request is left alone, and a late answer still redraws through Changed.
Task RankingWindow::GiveUpLoading() {
  co_await Seconds(kLoadingGiveUpSeconds);
  if (mLoading) mLoading->SetActive(false);
}

// closing_ makes further clicks do nothing but sound while the window closes; it is hidden only
// when UI_Close calls back. OnEnable clears the flag for the next opening.
void RankingWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

}  // namespace pf
