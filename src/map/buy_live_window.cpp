/*
 * Builds the lives pop-up, keeps it current and carries out its two offers. Fill makes the node
 * tree by name and Awake finds the same names again, so a renamed node has to change in both.
 * OnEnable decides once which offers to show; after that a one-second task runs RefreshUI, which
 * updates the count and the clock and can take offers away but never brings them back. The
 * closing_ flag makes the click handlers do nothing more than play their sound from the first
 * close until the next OnEnable.
 */
#include "map/buy_live_window.hpp"

#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

BuyLiveWindow* BuyLiveWindow::sInstance = nullptr;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
constexpr Color kOutline{0.11f, 0.17f, 0.35f, 1};
constexpr int kFullAbove = PlayerDataManager::MaxLive - 1;  // lives above 4 are full
constexpr long long kDay = 86400, kHour = 3600;
constexpr long long kNoTimeFrom = 3650 * kDay;  // an end this far ahead shows no time
// Offer rows, from the panel's top: the first visible one here, the next one a row lower.
constexpr float kFirstRowY = 290, kRowStep = 160;
constexpr Vec2 kRowSize{600, 124};

// A name without a token yields an empty string and sends nothing, so callers need not check
// first.
void SendMilestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// Same rule as SendMilestone, but the token comes from the separate unlisted table; a key has to
// go through the matching function.
void SendUnlisted(const char* key) {
  const std::string& token = Platform().Analytics().UnlistedToken(key);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// A node hanging from the top centre of its parent, `y` below the top.
Node* TopNode(Node* parent, const char* name, float x, float y, Vec2 size) {
  Node* n = ui::MakeNode(parent, name, {0.5f, 0}, size);
  n->Rect()->SetAnchoredPosition({x, y});
  return n;
}

Text* Label(Node* parent, const char* name, float size, Color colour = {1, 1, 1, 1}, bool outline = true) {
  Text* t = ui::MakeText(parent, name, "", size, colour);
  t->SetWrap(false);  // long words shrink to fit rather than break
  t->SetBestFit(true, size / 2);
  if (outline) t->SetOutline(true, kOutline, 3);
  // Labels lie on top of buttons, so they stay out of raycasts and leave the tap to the button
  // beneath.
  t->SetRaycastTarget(false);
  return t;
}

// Numbers and times take the current language's font and its style.
void StyleNumber(Text* t) {
  if (!t) return;
  auto& loc = LocalizationManager::Instance();
  t->SetLanguage(loc.GetFont());
  t->SetBold(loc.IsNotEnglish() == 1);
}

// Joins the number and the translated noun with a space: "1" and a text reading "life" give "1
// life". Without a translation the label keeps what it had, font included.
void ApplyCountText(Text* t, const char* count, const char* key) {
  if (!t) return;
  if (auto text = LocalizationManager::Instance().GetText(key)) {
    t->SetText(std::string(count) + " " + text->text);
    t->SetLanguage(text->font);
    t->SetBold(LocalizationManager::Instance().IsNotEnglish() == 1);
  }
}

// Never returns by itself: it holds a bare window pointer and runs until OnDisable stops the tasks
// the window owns. The first refresh comes after a full second, so OnEnable does its own before
// starting it.
Task RefreshEverySecond(BuyLiveWindow* w) {
  while (true) {
    co_await Seconds(1);
    w->Refresh();
  }
}

}  // namespace

void BuyLiveWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0.8f});
  backdrop->SetRaycastTarget(true);  // taps outside the panel go nowhere
  // The height given here is only a start; ResizePanel sets the real one as soon as the rows are
  // shown or hidden.
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {kPanelWidth, kHeightTwoOffers});
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  Node* ui = &panel->GetNode();
  Label(TopNode(ui, "Title", 0, 24, {420, 72}), "TextTitle", 46);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.96f, 0.04f});

  // The heart with the count, and beside it the clock or the full caption.
  Image* heart = ui::MakeImage(TopNode(ui, "Heart", -170, 104, {150, 140}), "HeartImage", "art/ui/heart.svg",
                               {0.5f, 0.5f}, {150, 140});
  heart->SetRaycastTarget(false);
  Label(&heart->GetNode(), "TextLive", 60);
  Node* next = TopNode(ui, "NextLive", 90, 112, {380, 56});
  Label(next, "TextNextLive", 36, kDark, false);
  Label(TopNode(next, "Time", 0, 58, {380, 64}), "TextTime", 48);
  // Time_2 and LiveIsFull share one spot, so RefreshUI has to empty the one whenever it shows the
  // other. TextTime, by contrast, hangs under NextLive and disappears with it.
  Label(TopNode(ui, "Time_2", 90, 140, {380, 72}), "TextTime_2", 52);
  Label(TopNode(ui, "LiveIsFull", 90, 140, {380, 72}), "TextLiveIsFull", 40, kDark, false);

  // The offers: a life for a video, five for coins, and a third slot that stays hidden.
  const char* rows[] = {"Item_0", "Item_1", "Item_2"};
  // The rows start at 290, 450 and 610; ResizePanel later moves the visible ones up so that no gap
  // is left.
  for (int i = 0; i < 3; ++i) {
    Node* rowNode = TopNode(ui, rows[i], 0, kFirstRowY + kRowStep * float(i), kRowSize);
    Image* row = rowNode->AddComponent<Image>();
    row->SetSprite("art/app/preview/lives_offer_row.svg");
    row->SetSlice({40, 40, 40, 40});
    row->SetRaycastTarget(false);
    Image* icon = ui::MakeImage(rowNode, "Icon", "art/items/live.svg", {0.1f, 0.5f}, {88, 88});
    icon->SetRaycastTarget(false);
    Node* count = ui::MakeNode(rowNode, "Num", {0.34f, 0.5f}, {160, 70});
    Label(count, ("Text_Num_" + std::to_string(i)).c_str(), 32, kDark, false);
  }
  Node* item0 = ui->FindChild("Item_0");
  Button* ads = ui::MakeButton(item0, "ButtonAds", "art/ui/button_green.svg", {210, 92}, {0.81f, 0.5f});
  ads->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  ui::MakeImage(&ads->GetNode(), "IconVideo", "art/level_ui/start_video_icon.svg", {0.2f, 0.5f}, {56, 46})
      ->SetRaycastTarget(false);
  // The labels' boxes start right of their icons, so a long word shrinks instead of covering them.
  Label(ui::MakeNode(&ads->GetNode(), "Label", {0.9f, 0.5f}, {112, 70}), "TextAds", 38);
  Node* item1 = ui->FindChild("Item_1");
  Button* refill = ui::MakeButton(item1, "ButtonReFill", "art/ui/button_blue.svg", {210, 92}, {0.81f, 0.5f});
  refill->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  ui::MakeImage(&refill->GetNode(), "Coin", "art/ui/coin.svg", {0.17f, 0.5f}, {52, 52})->SetRaycastTarget(false);
  Label(ui::MakeNode(&refill->GetNode(), "Label", {0.9f, 0.5f}, {112, 70}), "Text_100", 38);
  // Each row has a node called Icon, so the search starts from this row; from the window it could
  // end in another one.
  if (Node* n = item1->FindDeep("Icon")) n->GetComponent<Image>()->SetSprite("art/app/preview/lives_five.svg");
  Node* item2 = ui->FindChild("Item_2");
  ui::MakeButton(item2, "ButtonItem_2", "art/ui/button_grey.svg", {210, 92}, {0.81f, 0.5f});
  item2->SetActive(false);

  Button* cont = ui::MakeButton(ui, "ButtonContinue", "art/ui/button_green.svg", {300, 104}, {0.5f, 1});
  cont->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  // Anchored to the panel's bottom edge, so the button follows when ResizePanel changes the
  // height.
  cont->GetNode().Rect()->SetAnchoredPosition({0, -52});
  Label(&cont->GetNode(), "TextContinue", 42);
  // Added last, so the tree is complete by the time Awake looks its nodes up.
  window.AddComponent<BuyLiveWindow>();
}

BuyLiveWindow::BuyLiveWindow() { sInstance = this; }

BuyLiveWindow::~BuyLiveWindow() {
  // A new window may be constructed before the old one is destroyed; the test keeps the old one
  // from clearing the pointer to the new.
  if (sInstance == this) sInstance = nullptr;
}

// Depends on the text and button names being unique in the whole window, which is why Fill numbers
// the Text_Num labels. A button that isn't found simply gets no handler.
void BuyLiveWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = FindText(w, "TextTitle");
  mTextLive = FindText(w, "TextLive");
  mNextLive = w.FindDeep("NextLive");
  mTextNextLive = FindText(w, "TextNextLive");
  mTextTime = FindText(w, "TextTime");
  mTextTime_2 = FindText(w, "TextTime_2");
  mLiveIsFull = w.FindDeep("LiveIsFull");
  mTextLiveIsFull = FindText(w, "TextLiveIsFull");
  mItem_0 = w.FindDeep("Item_0");
  mItem_1 = w.FindDeep("Item_1");
  mItem_2 = w.FindDeep("Item_2");
  mButtonAds = FindButton(w, "ButtonAds");
  mTextAds = FindText(w, "TextAds");
  mText_Num_0 = FindText(w, "Text_Num_0");
  mButtonReFill = FindButton(w, "ButtonReFill");
  mText_100 = FindText(w, "Text_100");
  mText_Num_1 = FindText(w, "Text_Num_1");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mTextContinue = FindText(w, "TextContinue");
  mButtonClose = FindButton(w, "ButtonClose");
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Ads_Click(); });
  if (mButtonReFill) mButtonReFill->OnClick([this] { ReFill_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void BuyLiveWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // A purchase granted while the window is open (lives, coins) shows at once.
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { RefreshUI(); });
}

void BuyLiveWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "MoreLives");
  if (mTextLiveIsFull) cover_layout::ApplyText(*mTextLiveIsFull, "YourLifeIsFull");
  if (mTextNextLive)
    if (auto text = LocalizationManager::Instance().GetText("NextLifeIn")) {
      // ApplyText goes first and the string with the colon replaces its text; the other way round
      // the colon would be lost.
      cover_layout::ApplyText(*mTextNextLive, "NextLifeIn");
      mTextNextLive->SetText(text->text + ":");
    }
  if (mText_100) {
    // Taken from the constant that ReFill_Click charges, so the price shown and the price paid
    // can't drift apart. The label reads 1000 despite the node's name.
    mText_100->SetText(std::to_string(kRefillPrice));
    StyleNumber(mText_100);
  }
  ApplyCountText(mText_Num_0, "1", "life");
  ApplyCountText(mText_Num_1, "5", "lives");  // five read in the plural
  if (mTextContinue) cover_layout::ApplyText(*mTextContinue, "Continue");
  if (mTextAds) cover_layout::ApplyText(*mTextAds, "Free");
  // Only the font and weight are set here; the strings of these three belong to RefreshUI.
  for (Text* t : {mTextLive, mTextTime, mTextTime_2}) StyleNumber(t);
}

// The order matters. Availability is refreshed before RefreshItems reads it, and RefreshUI follows
// RefreshItems because rows left over from an earlier opening are hidden there when lives are full
// or unlimited. Only then does the state of the video row say whether an offer was really made.
void BuyLiveWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  SendUnlisted("lives_window_open");
  Platform().Availability().Refresh(AdsName);
  UIHelper::UI_Open(mUI, mBG);
  RefreshItems();
  RefreshUI();
  Tasks().Start(this, RefreshEverySecond(this));
  // Counts the offer as made, whether or not the player takes it: opening the window with the
  // video row visible uses up one of the day's offers and restarts the pause.
  if (mItem_0 && mItem_0->ActiveSelf()) {
    auto& ads = BuyLiveAdsManager::Instance();
    ads.SetAdsShowCount(ads.AdsShowCount() + 1);
    ads.MarkAdShown();
  }
}

void BuyLiveWindow::OnDisable() {
  Tasks().StopOwner(this);
  // Puts the button back to full size, so a scale left on it at closing doesn't carry over to the
  // next opening.
  if (mButtonReFill) mButtonReFill->GetNode().SetLocalScale(1);
}

// RefreshLives comes first so that the choice rests on the current count. With 4 lives the offers
// appear; with 5, or while unlimited life runs, nothing is done here and RefreshUI hides the rows.
void BuyLiveWindow::RefreshItems() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  data.RefreshLives();
  if (!data.IsInfiniteLifeRunning() && data.Inventory().lives <= kFullAbove) ShowBuyItems();
}

// Reached only through OnEnable, not from the one-second task, so the impression events go out at
// most once per opening. The refill row appears even when the player lacks the coins, since its
// click then leads to the shop.
void BuyLiveWindow::ShowBuyItems() {
  const bool video = Platform().Availability().IsAvailable(AdsName) && BuyLiveAdsManager::Instance().CanShowAd();
  if (mItem_0) mItem_0->SetActive(video);
  if (video) {
    SendMilestone("2_speedupwork_button_imp");
    Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::watchAdsToAddLive);
  }
  if (mItem_1) mItem_1->SetActive(true);
  if (mItem_2) mItem_2->SetActive(false);
  // Has to follow the SetActive calls, because it counts the active rows.
  ResizePanel();
  if (mButtonContinue) mButtonContinue->GetNode().SetActive(false);
}

// Runs again on each tick while lives are full or unlimited; repeating it gives the same layout.
void BuyLiveWindow::HideBuyItems() {
  for (Node* item : {mItem_0, mItem_1, mItem_2})
    if (item) item->SetActive(false);
  ResizePanel();
  if (mButtonContinue) mButtonContinue->GetNode().SetActive(true);
}

// Packs the visible rows from the top and fits the panel to their number. With both offers the
// video row sits at 290, the refill row at 450 and the height is 672; without the video the refill
// row moves to 290 and the height is 540.
void BuyLiveWindow::ResizePanel() {
  int shown = 0;
  for (Node* item : {mItem_0, mItem_1, mItem_2}) {
    // ActiveSelf reads the row's own flag, so the layout comes out the same while a parent is
    // inactive.
    if (!item || !item->ActiveSelf()) continue;
    item->Rect()->SetAnchoredPosition({0, kFirstRowY + kRowStep * float(shown)});
    ++shown;
  }
  const float height = shown == 0 ? kHeightNoOffer : shown == 1 ? kHeightOneOffer : kHeightTwoOffers;
  if (mUI && mUI->Rect()) mUI->Rect()->SetSizeDelta({kPanelWidth, height});
}

float BuyLiveWindow::PanelHeight() const { return mUI && mUI->Rect() ? mUI->Rect()->SizeDelta().y : 0; }

// Whole hours are kept and the rest is dropped: 100000 seconds are 1 day and 13600 seconds, which
// gives "1d3h". Exactly 86400 gives "1d0h".
std::string BuyLiveWindow::FormatInfiniteLeft(long long seconds) {
  if (seconds >= kNoTimeFrom) return "";
  if (seconds >= kDay) return std::to_string(seconds / kDay) + "d" + std::to_string(seconds % kDay / kHour) + "h";
  // Less than a day is left here, so the value fits an int.
  return UIHelper::FormatTime(static_cast<int>(seconds));
}

// Picks one of three states: unlimited life, full, or short of lives. Each sets all the count and
// clock fields, because the previous tick may have left another state's texts behind.
void BuyLiveWindow::RefreshUI() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  data.RefreshLives();
  auto show = [](Node* n, bool on) {
    if (n) n->SetActive(on);
  };
  auto set = [](Text* t, const std::string& s) {
    if (t) t->SetText(s);
  };
  // Tested before the count, so unlimited life wins over whatever number of lives is stored.
  if (data.IsInfiniteLifeRunning()) {
    set(mTextLive, "~");
    HideBuyItems();
    show(mNextLive, false);
    set(mTextTime, "");
    show(mLiveIsFull, false);
    set(mTextTime_2, FormatInfiniteLeft(data.InfiniteLifeSecondsLeft()));
    return;
  }
  const int lives = data.Inventory().lives;
  set(mTextLive, std::to_string(lives));
  set(mTextTime_2, "");
  if (lives > kFullAbove) {
    show(mNextLive, false);
    set(mTextTime, "");
    HideBuyItems();
    show(mLiveIsFull, true);
    return;
  }
  // The offer rows are left alone here, so a video row that has already paid stays hidden on later
  // ticks.
  show(mNextLive, true);
  // Time left is the restore period less the time since it began. The start is read after
  // RefreshLives in the same call, so the count and the clock describe the same moment.
  const long long since = Wall().NowUtc() - data.LiveRestoreStart();
  set(mTextTime, UIHelper::FormatTime(static_cast<int>(PlayerDataManager::LiveRestoreTime - since)));
  show(mLiveIsFull, false);
}

void BuyLiveWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_) return;
  // Set before the closing starts, so a second tap can't start it again; the window is hidden only
  // when UI_Close calls back. That callback finds the window by type and captures no pointer to
  // it.
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

// Only starts the video; the life is paid in OnWatchAdsSuccess. The click event comes after the
// guard, so ignored taps aren't reported.
void BuyLiveWindow::Ads_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  GameInterfaceManager& receiver = Platform().Receiver();
  if (closing_ || receiver.PendingVideo()) return;  // one video at a time
  SendMilestone("2_speedupwork_ad_click");
  receiver.SetCurrentPlacement(RewardedVideoPlacement::watchAdsToAddLive);
  receiver.PlayVideoAds(AdsName);
}

void BuyLiveWindow::OnWatchAdsSuccess() {
  // The offer pays one life and goes: a completion that arrives again finds it gone.
  if (!mItem_0 || !mItem_0->ActiveSelf()) return;
  SendMilestone("2_speedupwork_ad_imp");
  PlayerDataManager::Instance().BuyLives(0, 1);
  // Hiding the row is what marks the offer as paid, and the guard above relies on it.
  mItem_0->SetActive(false);
  ResizePanel();
  // With 4 lives before the video the count may now be full, and this call then removes the refill
  // row too and brings up Continue.
  RefreshUI();
  auto& ads = BuyLiveAdsManager::Instance();
  // Counts videos that paid, unlike the show count, which OnEnable raises for offers merely shown.
  ads.SetAdsTotalCount(ads.AdsTotalCount() + 1);
}

void BuyLiveWindow::ReFill_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_ || !mItem_1 || !mItem_1->ActiveInHierarchy()) return;
  SendUnlisted("lives_refill_click");
  PlayerDataManager& data = PlayerDataManager::Instance();
  // Exactly 1000 coins are enough. With 999 nothing is charged and the shop opens instead.
  if (data.Inventory().gold >= kRefillPrice) {
    SendUnlisted("lives_refill_success");
    data.BuyLives(kRefillPrice, kRefillLives);
    data.RunRefresh();
    RefreshUI();
    return;
  }
  // The lives window stays beneath the shop.
  OpenShop(kShopPlace);
}

}  // namespace pf
