/*
 * Lays out the weekly sign-in window and keeps it in step with WeekSignManager. Fill creates the
 * nodes by name and Awake finds them again by the same names, so a renamed node has to change in
 * both places. BuildRows copies the manager's state into rows_, and RefreshBuyState hands those
 * rows to the recycled list, which asks OnInitItem to fill each visible one. The rows are a
 * snapshot, so a claim or a purchase has to run both steps in that order before the screen shows
 * it.
 */
#include "rewards/week_sign/month_sign_window.hpp"

#include <algorithm>
#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "rewards/common/reward_view_kit.hpp"

namespace pf {
namespace {

using reward_view::Click;
using reward_view::Show;
using reward_view::Key;
// Given to both the header node and the list below it, so the two move together when it changes.
constexpr float kTopHeight = 330;
constexpr float kListWidth = 680;
constexpr int kDaySeconds = 86400;

WeekSignManager& M() { return WeekSignManager::Instance(); }

}  // namespace

MonthSignWindow* MonthSignWindow::Instance = nullptr;

MonthSignWindow::MonthSignWindow() { Instance = this; }
// A newer window may have taken over Instance by now, so the pointer is cleared while it still
// points here and is otherwise left alone.
MonthSignWindow::~MonthSignWindow() {
  if (Instance == this) Instance = nullptr;
}

void MonthSignWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  bg->AddComponent<Image>()->SetSprite("art/app/week_sign/background.svg");
  Node* top = ui::MakeNode(&window, "Top", {0.5f, 0}, {720, kTopHeight});
  top->Rect()->SetPivot({0.5f, 0});
  // Low enough to leave the line below it clear.
  ui::MakeImage(top, "Banner", "art/app/week_sign/banner.svg", {0.5f, 0.28f}, {620, 130})->SetRaycastTarget(false);
  dialog_kit::Heading(top, "TextDailyGift", {0.5f, 0.22f}, {460, 70}, 48);
  dialog_kit::Paragraph(top, "TextBeforeBuy", {0.1f, 0.7f}, {400, 80}, 24)->SetColor({1, 1, 1, 1});
  dialog_kit::Paragraph(top, "TextAfterBuy", {0.5f, 0.62f}, {600, 80}, 26)->SetColor({1, 1, 1, 1});
  Button* buy = dialog_kit::TextButton(top, "ButtonBuy", {0.9f, 0.62f}, {180, 84});
  // TextButton names its label "Text". Awake looks the price up as "TextPrice", so without the new
  // name mTextPrice would not find it.
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  Image* clockPlate = ui::MakeImage(top, "CountDownPlate", "art/ui/progress_frame.svg", {0.5f, 0.9f}, {220, 50});
  clockPlate->SetRaycastTarget(false);
  Text* cd = dialog_kit::Label(&clockPlate->GetNode(), "TextCountDown", {0.5f, 0.5f}, {210, 46}, 28, {1, 1, 1, 1});
  cd->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeButton(top, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.93f, 0.1f});

  UIWarpContent::MakeVerticalList(window, kListWidth, kTopHeight, 0, MonthSignDayElement::kHeight, kRowStep,
                                  [](Node& parent) { return MonthSignDayElement::Build(parent); });

  // Added last, when the nodes that Awake looks up by name already exist.
  window.AddComponent<MonthSignWindow>();
}

void MonthSignWindow::Awake() {
  Node& w = GetNode();
  mTop = w.FindChild("Top");
  mTextDailyGift = FindText(w, "TextDailyGift");
  mText_BeforeBuy = FindText(w, "TextBeforeBuy");
  mText_AfterBuy = FindText(w, "TextAfterBuy");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mTextPrice = FindText(w, "TextPrice");
  mTextTip = FindText(w, "TextTip");
  if (Node* view = w.FindChild("ScrollRect")) {
    mScrollRect = view->GetComponent<ScrollView>();
    mWarpContent = view->GetComponent<UIWarpContent>();
    mContent = view->FindChild("Content");
  }
  if (mWarpContent) {
    // Set before Init, so no row can be asked for while the callback is missing. The list starts
    // with a count of 0 because rows_ is filled later, in OnEnable.
    mWarpContent->onInitializeItem = [this](Node* row, int index) { OnInitItem(row, index); };
    mWarpContent->Init(0);
  }
  if (mTop && mTop->Rect())
    mTop->Rect()->SetAnchoredPosition(mTop->Rect()->AnchoredPosition() + Vec2{0, SafeAreaManager::Instance().GetTopInset()});
  if (mScrollRect) {
    // The list moves down by the top inset and loses both insets in height. With insets of 40 and
    // 20, its y grows by 40 and it becomes 60 shorter.
    const float top = SafeAreaManager::Instance().GetTopInset(), bottom = SafeAreaManager::Instance().GetBottomInset();
    RectTransform* r = mScrollRect->GetNode().Rect();
    r->SetAnchoredPosition(r->AnchoredPosition() + Vec2{0, top});
    r->SetSizeDelta(r->SizeDelta() - Vec2{0, top + bottom});
  }
}

void MonthSignWindow::Start() {
  if (mButtonBuy) mButtonBuy->OnClick([this] { OnBuyClick(); });
  if (Button* close = FindButton(GetNode(), "ButtonClose")) close->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Passes rows_.size() to the list, so BuildRows has to have run by this point.
  ScrollToProgress();
}

void MonthSignWindow::OnEnable() {
  WindowBase::OnEnable();
  // Close leaves this set, so a window that is shown again could not be closed without the reset.
  closing_ = false;
  const std::string& token = Platform().Analytics().UnlistedToken("week_sign_window_open");
  if (!token.empty()) Platform().Native().TrackMilestone(token);
  // CheckWeekSign does not open the window while this count is above 0, so counting here limits
  // the automatic opening to once per sign day.
  M().IncOpenCount();
  // Rows come first, because RefreshBuyState passes their number to the list.
  BuildRows();
  RefreshBuyState();
  reward_view::EverySecond(this, GetNode(), [this] { UpdateCountDown(); });
}

void MonthSignWindow::OnDisable() {
  // The per-second count-down was started with this window as owner, so it ends here and OnEnable
  // starts it afresh.
  Tasks().StopOwner(this);
  if (mTextTip) mTextTip->GetNode().SetActive(false);
}

void MonthSignWindow::RefreshTexts() {
  Key(mTextDailyGift, "MonthSignDailyGiftBag");
  Key(mText_BeforeBuy, "MonthSignBeforeBuy");
  Key(mText_AfterBuy, "MonthSignAfterBuy");
  Key(mTextTip, "MonthSignTipText");
  if (mTextPrice) {
    auto c = CommodityCatalog::Instance().GetCommodity(WeekSignManager::kGiftProduct);
    // A product that the catalog does not have leaves the price blank.
    mTextPrice->SetText(c ? c->GetPriceInfo() : std::string());
    dialog_kit::ApplyLanguageStyle(mTextPrice);
  }
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
}

void MonthSignWindow::ScrollToProgress() {
  if (!mScrollRect || !mWarpContent || !mWarpContent->content) return;
  RectTransform* content = mWarpContent->content;
  const float viewH = mScrollRect->Viewport() ? mScrollRect->Viewport()->Size().y : 0;
  // Content shorter than the viewport would give a negative limit, and std::clamp needs its upper
  // bound to be no lower than 0.
  const float most = std::max(0.f, content->Size().y - viewH);
  // Puts the row before today's at the top. At progress 4 today's row is index 3, and (4 - 2) *
  // 330 = 660 brings row 2 to the top, unless the content ends sooner. Progress 0 or 1 gives a
  // negative offset, which clamps to 0.
  const float y = std::clamp(static_cast<float>(M().SignProgress() - 2) * kRowStep, 0.f, most);
  content->SetAnchoredPosition({0, -y});  // scrolling down moves the content up the screen
  mWarpContent->Refresh(static_cast<int>(rows_.size()), false);
}

// Rebuilds rows_ from the manager and touches no view, so RefreshBuyState has to follow. The free
// prizes set the number of rows; a day without a paid prize keeps an empty one.
void MonthSignWindow::BuildRows() {
  rows_.clear();
  const WeekSignManager& m = M();
  const auto& freePrizes = m.GetFreePrizes();
  const auto& cashPrizes = m.GetCashPrizes();
  const int progress = m.SignProgress();
  for (std::size_t i = 0; i < freePrizes.size(); ++i) {
    MonthSignDay row;
    row.day = static_cast<int>(i);
    row.freePrize = freePrizes[i];
    if (i < cashPrizes.size()) row.cashPrize = cashPrizes[i];
    row.cashUnlocked = m.HasBought() == 1;
    const int day = static_cast<int>(i);
    // Progress counts sign days from 1 while days count from 0. At progress 3, days 0 to 2 are
    // reached and day 2 is today's.
    row.reached = day < progress;
    row.freeClaimed = i < m.GetFreeClaimed().size() && m.GetFreeClaimed()[i] != 0;
    row.cashClaimed = i < m.GetCashClaimed().size() && m.GetCashClaimed()[i] != 0;
    row.today = progress == day + 1;
    rows_.push_back(row);
  }
  // The first row not yet reached carries the count-down: index 3 at progress 3. From progress 5
  // on, all five rows are reached and none shows it.
  if (progress >= 0 && progress < static_cast<int>(rows_.size())) {
    MonthSignDay& next = rows_[static_cast<std::size_t>(progress)];
    next.showsCountDown = true;
    // A new sign day needs a new local calendar day, so the count-down runs to 23:59:59 of the
    // current one.
    CivilTime c = SavedDate::LocalCivil(Wall().NowUtc());
    c.hour = 23;
    c.minute = 59;
    c.second = 59;
    next.openTime = SavedDate::FromLocalCivil(c);
  }
}

// Swaps the before-purchase and after-purchase header parts and makes the list fill its visible
// rows again from rows_.
void MonthSignWindow::RefreshBuyState() {
  const bool bought = M().HasBought() == 1;
  Show(mText_BeforeBuy ? &mText_BeforeBuy->GetNode() : nullptr, !bought);
  Show(mButtonBuy ? &mButtonBuy->GetNode() : nullptr, !bought);
  Show(mText_AfterBuy ? &mText_AfterBuy->GetNode() : nullptr, bought);
  if (mWarpContent) mWarpContent->Refresh(static_cast<int>(rows_.size()), false);
}

// Each row holds its own copy of the bought flag in cashUnlocked, so hiding the button is not
// enough and the rows are rebuilt too.
void MonthSignWindow::OnBought() {
  BuildRows();
  RefreshBuyState();
}

void MonthSignWindow::OnInitItem(Node* item, int index) {
  auto* e = item ? item->GetComponent<MonthSignDayElement>() : nullptr;
  // The list may ask for an index that rows_ does not have, for example while rows_ is empty. Such
  // a row is left as it is.
  if (!e || index < 0 || index >= static_cast<int>(rows_.size())) return;
  // Set before SetDay, so the row already knows its window while it is being filled.
  e->mRoot = this;
  // Named by its day, so the driver can tap "MonthSignDay_2/ButtonGetFree".
  item->SetName("MonthSignDay_" + std::to_string(index));
  e->SetDay(rows_[static_cast<std::size_t>(index)]);
}

void MonthSignWindow::OnBuyClick() {
  Click();
  GameInterfaceManager& store = Platform().Receiver();
  // One gift purchase in flight, and none once bought.
  if (!M().CanBuyGift() || store.IsPurchasePendingFor(WeekSignManager::kGiftProduct, kType)) return;
  // This just starts the purchase. The gift counts as bought once BuyWeekGift runs, which then
  // calls OnBought on this window.
  store.BuyProductByIndex(WeekSignManager::kGiftProduct, kType);
}

// Zero counts add no entry, so an empty prize gives an empty list, and callers use that to skip
// the reward pop-up. Coins and extra coins become two entries: a 75 + 75 day shows 75 twice,
// although the manager grants 150 in one line.
std::vector<RewardItem> MonthSignWindow::PrizeItems(const WeekSignPrize& p) {
  std::vector<RewardItem> items;
  auto add = [&items](ItemKind kind, int count, const char* icon, std::string text) {
    items.push_back({0, kind, count, icon, std::move(text), {}});
  };
  auto plain = [&add](ItemKind kind, int count, const char* icon) {
    if (count > 0) add(kind, count, icon, std::to_string(count));
  };
  plain(ItemKind::gold, p.coins, "qox_shopItem_Coin");
  plain(ItemKind::gold, p.extraCoins, "qox_shopItem_Coin");
  plain(ItemKind::prop_RandomPosRocket, p.rockets, "qox_shopItem_Rocket");
  plain(ItemKind::prop_RandomPosBomb, p.bombs, "qox_shopItem_Bomb");
  plain(ItemKind::prop_RandomPosBall, p.colourBalls, "qox_shopItem_ColorBall");
  plain(ItemKind::prop_hammer, p.hammers, "qox_shopItem_Hammer");
  plain(ItemKind::prop_rocket_cross, p.crossRockets, "qox_shopItem_CrossRocket");
  plain(ItemKind::prop_ferrisWheel, p.ferrisWheels, "qox_shopItem_FerrisWheel");
  // The unit follows the size: 45 shows as "45m", 60 as "1H" and 1440 as "1D".
  const int m = p.infiniteMinutes;
  if (m > 0) {
    if (m < 60) add(ItemKind::live, m, "qox_heart_Infinite", std::to_string(m) + "m");
    else if (m < 1440) add(ItemKind::live, m / 60, "qox_heart_Infinite", std::to_string(m / 60) + "H");
    else add(ItemKind::live, m / 1440, "qox_heart_Infinite", std::to_string(m / 1440) + "D");
  }
  plain(ItemKind::live, p.lives, "qox_heart");
  return items;
}

// The manager has already granted and saved the prize when the pop-up is shown. A refused claim
// comes back empty, so no pop-up appears, but the rows are still refreshed.
void MonthSignWindow::ClaimFree(int day) {
  std::vector<RewardItem> items = PrizeItems(M().ClaimFree(day));
  if (!items.empty()) ShowRewards(std::move(items));
  BuildRows();
  RefreshBuyState();
}

// Works like ClaimFree on the paid track, where the manager also refuses until the week gift is
// bought.
void MonthSignWindow::ClaimCash(int day) {
  std::vector<RewardItem> items = PrizeItems(M().ClaimCash(day));
  if (!items.empty()) ShowRewards(std::move(items));
  BuildRows();
  RefreshBuyState();
}

int MonthSignWindow::DaysLeft(int seconds) {
  // GetRemainingSeconds returns -1 when no week runs, which shows as 0 days.
  if (seconds <= 0) return 0;
  // Adding one second less than a day before dividing rounds up: 1 and 86400 both give 1, and
  // 86401 gives 2.
  return (seconds + kDaySeconds - 1) / kDaySeconds;
}

void MonthSignWindow::UpdateCountDown() {
  auto t = LocalizationManager::Instance().GetText("EndIn");
  // Without the localized text the label keeps what it last showed.
  if (!t || !mTextCountDown) return;
  mTextCountDown->SetText(t->text + " " + std::to_string(DaysLeft(M().GetRemainingSeconds())) + "d");
}

void MonthSignWindow::Close() {
  // A second tap while the window is going away would otherwise play the click and hide the window
  // again.
  if (closing_) return;
  closing_ = true;
  Click();
  PanelHelper::Instance().HideWindow(kType);
  // Moved out and cleared before it runs, so it runs once, and a callback that sets a new close
  // callback does not have it wiped afterwards.
  std::function<void()> run = std::move(close_);
  close_ = nullptr;
  if (run) run();
}

}  // namespace pf
