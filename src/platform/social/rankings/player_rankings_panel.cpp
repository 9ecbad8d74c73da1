/*
 * Builds the friends leaderboard window and keeps its rows in step with the server's replies. Fill
 * creates the nodes, Awake finds them again by name and subscribes to LevelRankingDataManager, and
 * Start hooks up the buttons and the recycling list. SetRankingList rebuilds mRows, SetSelfEntry
 * updates the own entry, and both then place the own row and go through RefreshLoginState, which
 * sorts, numbers and redraws. Once placed, mSelf and its row in mRows are one shared object, so a
 * change to either shows in both. The own row's offset against the scroll position decides whether
 * the pinned copy shows.
 */
#include "platform/social/rankings/player_rankings_panel.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/facebook_avatar_element.hpp"
#include "platform/social/rankings/level_ranking_data_manager.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "platform/social/rankings/rankings_frame.hpp"
#include "player/progress_manager.hpp"

namespace pf {

PlayerRankingsPanel* PlayerRankingsPanel::Instance = nullptr;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
using rankings_art::kDark;
using rankings_frame::kListHeight;
using rankings_frame::kListTop;
using rankings_frame::TopNode;
constexpr float kListWidth = FacebookAvatarElement::kWidth;

}  // namespace

// Replies reach the panel through the level ranking's signals, so that manager has to be listening
// before the first request goes out.
void PlayerRankingsPanel::RegisterWindows() {
  PanelHelper::RegisterWindow(kType, Fill);
  LevelRankingDataManager::Instance().Listen();
}

// The node names are a contract with Awake: a name changed here but not there leaves a null
// member, which the null checks later pass over without an error.
void PlayerRankingsPanel::Fill(Node& window) {
  Node* root = rankings_frame::MakeFrame(window, kSortingOrder, "Text_1", "Text_1Label");
  rankings_art::MakeLabel(TopNode(root, "Text_2", 100, {600, 64}), "Text_2Label", 30, kDark);
  rankings_frame::MakeCloseButton(root);

  // The list: rows are made by the recycling list as they scroll into view.
  Node* view = ui::MakeNode(root, "ScrollView", {0.5f, 0}, {kListWidth, kListHeight});
  rankings_frame::MakeRowList(view, kRowHeight,
                              [](Node& parent) { return FacebookAvatarElement::BuildRow(&parent, "Row"); });

  // Two own rows are built. This one lies over the list for a logged-in player; "SelfElement"
  // below is a child of the connect view and shows or hides with it.
  Node* pinned = FacebookAvatarElement::BuildRow(root, "SelfElement_HasLogIn");
  pinned->SetActive(false);
  Image* loading = ui::MakeImage(root, "Loading", rankings_art::Path(rankings_art::kLoading), {0.5f, 0.5f}, {120, 120});
  loading->GetNode().Rect()->SetPivot({0.5f, 0.5f});

  Node* logged_out = TopNode(root, "UnLogInWidget", kListTop, {kListWidth, kListHeight});
  logged_out->Rect()->SetPivot({0.5f, 0});
  Node* friends = TopNode(logged_out, "Friends", 30, {420, 300});
  friends->Rect()->SetPivot({0.5f, 0});
  friends->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kFriends));
  Node* self = FacebookAvatarElement::BuildRow(logged_out, "SelfElement");
  self->Rect()->SetAnchoredPosition({0, 380});
  Button* login = ui::MakeButton(logged_out, "ButtonLogIn", "art/ui/button_blue.svg", {380, 120}, {0.5f, 0});
  login->GetNode().Rect()->SetPivot({0.5f, 0});
  login->GetNode().Rect()->SetAnchoredPosition({0, 600});
  if (auto* img = login->GetNode().GetComponent<Image>()) img->SetSlice({44, 40, 44, 48});
  Text* connect = ui::MakeText(&login->GetNode(), "Text", "Connect", 42);
  connect->SetRaycastTarget(false);
  connect->SetBold(true);
  connect->SetOutline(true, kDark, 3);
  connect->SetLanguage("en");

  // Added last, when the nodes that Awake looks up are all in place.
  window.AddComponent<PlayerRankingsPanel>();
}

void PlayerRankingsPanel::Awake() {
  Instance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mRoot = w.FindChild("UI");
  mTitle = w.FindDeep("Title");
  mText_1 = FindText(w, "Text_1Label");
  mText_2 = FindText(w, "Text_2Label");
  if (Node* view = w.FindDeep("ScrollView")) {
    mScrollRect = view->GetComponent<ScrollView>();
    mWarpContent = view->GetComponent<UIWarpContent>();
  }
  mUnLogInWidget = w.FindDeep("UnLogInWidget");
  mButtonLogIn = FindButton(w, "ButtonLogIn");
  mButtonClose = FindButton(w, "ButtonClose");
  if (Node* n = w.FindDeep("SelfElement")) mSelfElement = n->GetComponent<FacebookAvatarElement>();
  if (Node* n = w.FindDeep("SelfElement_HasLogIn")) mSelfElement_HasLogIn = n->GetComponent<FacebookAvatarElement>();
  if (Node* n = w.FindDeep("Loading")) mLoading = n;
  // Start and OnRowInit read index 1 for list rows, so the friend picture must stay second.
  mSpList = {rankings_art::Path(rankings_art::kAvatarSelf), rankings_art::Path(rankings_art::kAvatarFriend)};
  if (mLoading) mLoading->SetActive(false);
  // The receiver's friend list reaches the panel through the level ranking.
  LevelRankingDataManager& ranking = LevelRankingDataManager::Instance();
  Keep(ranking.FriendsChanged.Connect([this] { SetRankingList(LevelRankingDataManager::Instance().Friends()); }));
  // While the manager holds no own entry the signal changes nothing here.
  Keep(ranking.MyEntryChanged.Connect([this] {
    const LevelRankingDataManager& r = LevelRankingDataManager::Instance();
    if (r.SelfEntry()) SetSelfEntry(*r.SelfEntry(), r.MyRank());
  }));
  // After a login the next showing asks at once, for the account now logged in.
  Keep(ranking.Cleared.Connect([this] {
    mRows.clear();
    mSelf.reset();
    self_appended_ = false;
    mLastRequestTime = kMinRequestTime;
  }));
}

void PlayerRankingsPanel::Start() {
  if (mButtonLogIn) mButtonLogIn->OnClick([this] { LogIn_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  // The own row of the logged-out view keeps its own picture; the pinned one is a list row.
  if (mSelfElement && !mSelfElement->mHasSetUp) mSelfElement->mHasSetUp = true;
  if (mSelfElement_HasLogIn && !mSelfElement_HasLogIn->mHasSetUp) {
    mSelfElement_HasLogIn->mDefaultAvatar = mSpList[1];
    mSelfElement_HasLogIn->mHasSetUp = true;
  }
  // The row callback is set before Init, which starts with no rows; the RefreshLoginState at the
  // end of Start passes the real count.
  if (mWarpContent) {
    mWarpContent->onInitializeItem = [this](Node* row, int index) { OnRowInit(row, index); };
    mWarpContent->Init(0);
  }
  if (mScrollRect) Keep(mScrollRect->ValueChanged().Connect([this](Vec2) { OnScroll(); }));
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  ApplySafeArea();
  // The first showing ran before the list was hooked up: lay it out now.
  RefreshLoginState();
}

// Runs on each showing. It clears closing_, without which a window closed once could not be closed
// again.
void PlayerRankingsPanel::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mRoot, mBG);
  const UnixSeconds now = Wall().NowUtc();
  // Both conditions must hold. After exactly 120 s no request goes out, after 121 s one does. The
  // row count includes an appended own row: 29 friends plus the player make 30 rows and stop the
  // request.
  if (static_cast<int>(mRows.size()) <= kMaxRowsForRequest && now - mLastRequestTime > kRequestSeconds) {
    mLastRequestTime = now;  // also when there is no login to ask with
    RequestRanking();
  }
  if (mSelfElement_HasLogIn) mSelfElement_HasLogIn->GetNode().SetActive(false);
  RefreshLoginState();
  Tasks().Start(this, UpdateLogInOutStatus());
}

// Stops the login check started in OnEnable; otherwise each showing would leave one more endless
// loop running.
void PlayerRankingsPanel::OnDisable() {
  Tasks().StopOwner(this);
  if (mLoading) mLoading->SetActive(false);
}

void PlayerRankingsPanel::OnDestroy() {
  // The check keeps an old panel that goes away late from clearing the pointer of a newer one.
  if (Instance == this) Instance = nullptr;
}

PlayerRankingsPanel::~PlayerRankingsPanel() {
  if (Instance == this) Instance = nullptr;
}

void PlayerRankingsPanel::Update(const FrameClock& clock) {
  rankings_frame::SpinLoading(mLoading, clock.Delta());
}

bool PlayerRankingsPanel::LoggedIn() const { return Platform().Native().HasLoginFacebook(); }

// Makes fresh rows in the order received. mSelf survives from an earlier reply, so PlaceSelf can
// put it among the new rows even before the next own entry arrives.
void PlayerRankingsPanel::SetRankingList(const std::vector<FriendRankEntry>& entries) {
  mRows.clear();
  self_appended_ = false;
  for (std::size_t i = 0; i < entries.size(); ++i)
    mRows.push_back(std::make_shared<LevelRankingEntry>(
        LevelRankingEntry{static_cast<int>(i), entries[i].id, entries[i].name, entries[i].score}));
  PlaceSelf();
  if (mLoading) mLoading->SetActive(false);
  RefreshLoginState();
}

void PlayerRankingsPanel::SetSelfEntry(const FriendRankEntry& entry, int rank) {
  if (!mSelf) mSelf = std::make_shared<LevelRankingEntry>();
  // Turns the 1-based place into an index: 1 becomes 0, and 0 (no place) becomes -1, which
  // SortAndNumber treats as no server place.
  mSelf->rankIndex = rank - 1;
  mSelf->id = entry.id;
  mSelf->name = entry.name;
  mSelf->score = entry.score;
  PlaceSelf();
  if (mLoading) mLoading->SetActive(false);
  RefreshLoginState();
}

// Does nothing when logged out. Otherwise the list stays empty under the loading mark until
// SetRankingList or SetSelfEntry hides the mark. mSelf is kept.
void PlayerRankingsPanel::RequestRanking() {
  if (!LoggedIn()) return;
  // Cleared before asking: the other way round, this could drop an answer that is already in.
  Platform().Receiver().ClearFriendRanks();
  Platform().Native().RequestFriendRankList();
  mRows.clear();
  self_appended_ = false;
  RefreshList(true);
  if (mLoading) mLoading->SetActive(true);
}

// The own row is redone too because its name is the translated "Me". The list is refreshed without
// going to the top, so a language change keeps the reader's place.
void PlayerRankingsPanel::RefreshTexts() {
  if (mText_1) cover_layout::ApplyText(*mText_1, "PlayerRankings");
  if (mText_2) cover_layout::ApplyText(*mText_2, "rankingText");
  if (mButtonLogIn)
    if (Text* t = FindText(mButtonLogIn->GetNode(), "Text")) cover_layout::ApplyText(*t, "Connect");
  ShowSelfEntry();
  RefreshList(false);
}

void PlayerRankingsPanel::RefreshList(bool toTop) {
  if (mWarpContent) mWarpContent->Refresh(static_cast<int>(mRows.size()), toTop);
}

void PlayerRankingsPanel::RefreshLoginState() {
  if (!LoggedIn()) return ShowLoggedOut();
  if (mScrollRect) mScrollRect->GetNode().SetActive(true);
  if (mUnLogInWidget) mUnLogInWidget->SetActive(false);
  SortAndNumber();
  RefreshList(true);
  // The list has just gone to its top, so the pinned row is decided for position 0 here instead of
  // waiting for a scroll event.
  OnScrollAt(0);
}

// Runs again every second while the panel shows without a login, so each step must be harmless
// when repeated.
void PlayerRankingsPanel::ShowLoggedOut() {
  if (mScrollRect) mScrollRect->GetNode().SetActive(false);
  if (mUnLogInWidget) mUnLogInWidget->SetActive(true);
  if (mSelfElement_HasLogIn) mSelfElement_HasLogIn->GetNode().SetActive(false);
  ShowSelfEntry();
  if (mLoading) mLoading->SetActive(false);
}

void PlayerRankingsPanel::ShowSelfEntry() {
  auto me = LocalizationManager::Instance().GetText(kMeKey);
  // Without a translation the key itself serves as the name. The id is empty, as there is no
  // account to take one from.
  logged_out_self_ = LevelRankingEntry{0, "", me ? me->text : std::string(kMeKey), OwnLevelRankingScore()};
  if (mSelfElement) mSelfElement->SetEntries(logged_out_self_, &logged_out_self_);
}

// Sorts by score, highest first, then numbers the rows and finds the own row's new offset. Scores
// 10, 30, 20 become 30, 10, 20 and then 30, 20, 10 in the first pass. Writing the bounds as pass +
// 1 and i + 1 keeps the unsigned arithmetic from wrapping on an empty list.
void PlayerRankingsPanel::SortAndNumber() {
  auto own_index = [this]() -> int {
    if (!mSelf) return -1;
    for (std::size_t i = 0; i < mRows.size(); ++i)
      if (mRows[i]->id == mSelf->id) return static_cast<int>(i);
    return -1;
  };
  // The current score replaces the server's before sorting, so levels passed since the reply count
  // for the order.
  if (int i = own_index(); i >= 0) mRows[i]->score = OwnLevelRankingScore();
  // Neighbours swap only when the left one is lower: equal levels keep their order.
  for (std::size_t pass = 0; pass + 1 < mRows.size(); ++pass)
    for (std::size_t i = 0; i + 1 < mRows.size() - pass; ++i)
      if (mRows[i]->score < mRows[i + 1]->score) std::swap(mRows[i], mRows[i + 1]);
  // The own row appended after the friends keeps the server's place (when it gave one: a player
  // without a record has place 0); one the server listed among the friends is numbered with
  // them, so no place shows twice.
  for (std::size_t i = 0; i < mRows.size(); ++i) {
    // With 50 friends and a server place of 61, the own row comes last at index 50 but keeps
    // rankIndex 60. With 3 friends and no place (-1) it gets index 3. If sorting moves it above a
    // friend, it is numbered by position as well.
    const bool appended_self = self_appended_ && i + 1 == mRows.size() && mRows[i] == mSelf && mSelf->rankIndex >= 0;
    if (!appended_self) mRows[i]->rankIndex = static_cast<int>(i);
  }
  if (int i = own_index(); i >= 0) mSelfRowOffset = static_cast<float>(i) * kRowHeight;
}

// Makes sure the own entry stands in mRows exactly where mSelf points. A match by pointer means it
// was placed before and self_appended_ stays as it is; a match by id alone adopts the server's
// row; no match appends mSelf. The offset set here holds until SortAndNumber works it out again.
void PlayerRankingsPanel::PlaceSelf() {
  mSelfRowOffset = 0;
  if (!mSelf) return;
  for (std::size_t i = 0; i < mRows.size(); ++i) {
    if (mRows[i] != mSelf && mRows[i]->id != mSelf->id) continue;
    if (mRows[i] != mSelf) {
      mSelf = mRows[i];  // the server listed the player among the friends
      self_appended_ = false;
    }
    mSelfRowOffset = static_cast<float>(i) * kRowHeight;
    return;
  }
  mRows.push_back(mSelf);
  self_appended_ = true;
  mSelfRowOffset = static_cast<float>(mRows.size() - 1) * kRowHeight;
}

void PlayerRankingsPanel::OnRowInit(Node* row, int index) {
  auto* element = row ? row->GetComponent<FacebookAvatarElement>() : nullptr;
  if (!element) return;
  if (!element->mHasSetUp) {
    element->mDefaultAvatar = mSpList[1];
    element->mHasSetUp = true;
  }
  // mSelf may still be null here, so SetEntries has to accept a null own entry.
  if (index >= 0 && index < static_cast<int>(mRows.size())) element->SetEntries(*mRows[index], mSelf.get());
}

void PlayerRankingsPanel::OnScroll() {
  if (!mScrollRect || !mScrollRect->Content()) return;
  // The content moves up as the list scrolls down: its position is minus the distance scrolled.
  OnScrollAt(-mScrollRect->Content()->AnchoredPosition().y);
}

void PlayerRankingsPanel::OnScrollAt(float y) {
  if (!mScrollRect) return;
  const float h = mScrollRect->GetNode().Rect()->Size().y;
  // True once the own row's bottom edge is above the viewport's, also when the row has scrolled
  // off the top, so the pin stands in just for a row further down. At y 0 and h 900 the limit is
  // 760: row 5 (offset 700) is in view, row 6 (840) is not.
  const bool own_row_in_view = mSelfRowOffset < y + h - kRowHeight;
  if (mSelfElement_HasLogIn) {
    mSelfElement_HasLogIn->GetNode().SetActive(!own_row_in_view);
    if (!own_row_in_view && mSelf) mSelfElement_HasLogIn->SetEntries(*mSelf, mSelf.get());
  }
  const float bottom = own_row_in_view ? 0 : kPinnedReserve;
  // Lays out again just on a change. The pin shortens the list by 30, which also moves the limit:
  // without insets, a row at offset 1400 loses its pin above y 670 and gets it back at 640 or
  // below, so it does not flicker at the edge.
  if (bottom != list_bottom_) {
    list_bottom_ = bottom;
    LayoutList();
  }
}

// Must run once: it adds the inset to the nodes' present positions, so a second call would shift
// them again. LayoutList sets absolute values and may run as often as needed.
void PlayerRankingsPanel::ApplySafeArea() {
  SafeAreaManager& safe = SafeAreaManager::Instance();
  top_inset_ = safe.GetTopInset();
  bottom_inset_ = safe.GetBottomInset();
  for (Node* n : {mTitle, mUnLogInWidget})
    if (n) n->Rect()->SetAnchoredPosition(n->Rect()->AnchoredPosition() + Vec2{0, top_inset_});
  LayoutList();
}

// With insets of 40 and 20 and the pin showing, the list is 900 - 40 - 20 - 30 = 810 high and ends
// at 1030. The pinned row hangs from its bottom edge at 1060, covering the list's end.
void PlayerRankingsPanel::LayoutList() {
  // Top edge lowered by the top inset; bottom edge raised by the bottom inset and the room kept
  // under the pinned own row.
  if (mScrollRect) {
    RectTransform* r = mScrollRect->GetNode().Rect();
    r->SetPivot({0.5f, 0});
    r->SetAnchoredPosition({0, kListTop + top_inset_});
    r->SetSize({kListWidth, kListHeight - top_inset_ - bottom_inset_ - list_bottom_});
  }
  if (mSelfElement_HasLogIn) {
    RectTransform* r = mSelfElement_HasLogIn->GetNode().Rect();
    r->SetPivot({0.5f, 1});
    r->SetAnchor({0.5f, 0});
    r->SetAnchoredPosition({0, kListTop + kListHeight - bottom_inset_});
  }
  if (mLoading) {
    mLoading->Rect()->SetAnchor({0.5f, 0});
    mLoading->Rect()->SetAnchoredPosition({0, kListTop + kListHeight / 2});
  }
}

// Has no end of its own and runs until OnDisable stops it. The first wait comes before the first
// check because OnEnable has just refreshed the state.
Task PlayerRankingsPanel::UpdateLogInOutStatus() {
  co_await Seconds(1);
  for (;;) {
    // A logout while the panel shows takes it back to the connect view; a login waits for the
    // next showing.
    if (!LoggedIn()) ShowLoggedOut();
    co_await Seconds(1);
  }
}

void PlayerRankingsPanel::LogIn_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!LoggedIn()) Platform().Native().FacebookLogin();
}

// Further taps during the closing animation still click but do not start a second close. The
// window is hidden from the animation's callback, not at once.
void PlayerRankingsPanel::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mRoot, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

}  // namespace pf
