/*
 * Builds and runs the holiday pack dialog in four dressings, plus the home screen entry that opens
 * one of them. A HolidayPackLook holds what differs: window type, title key, flags and the
 * function that supplies the pack. Fill builds the node tree and then adds the component, whose
 * Awake finds the nodes by name. RefreshPackInfo asks the look for the current pack and fills
 * cells, price and badge from it, while a one-second task keeps the buy button and the summer
 * count-down current. Closing plays the animation, hides the window and then runs the close
 * callback once.
 */
#include "events/holiday/holiday_pack_windows.hpp"

#include <string>
#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/holiday/holiday_pack_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"

namespace pf {

using namespace holiday_ui;

namespace {

// Text and art share one index, which is also the number in the "Discount_" node names, so both
// tables must keep the same order.
constexpr const char* kDiscountText[HolidayPackWindow::kDiscounts] = {"-90%", "-80%", "-70%"};
constexpr const char* kDiscountArt[HolidayPackWindow::kDiscounts] = {"discount_90.svg", "discount_80.svg", "discount_70.svg"};

// A spot counts as built unless told otherwise, so a content this window must not have needs an
// explicit false. The summer look drops sakura, and its count-down takes nearly the same place
// (0.74 against 0.73).
std::array<CellSpot, kContentCount> PackSpots(bool summer) {
  std::array<CellSpot, kContentCount> s{};
  s[gold] = {{0.3f, 0.43f}};
  s[live] = {{0.7f, 0.43f}};
  s[rocket] = {{0.2f, 0.53f}};
  s[bomb] = {{0.5f, 0.53f}};
  s[colorBall] = {{0.8f, 0.53f}};
  s[hammer] = {{0.2f, 0.63f}};
  s[crossRocket] = {{0.5f, 0.63f}};
  s[ferrisWheel] = {{0.8f, 0.63f}};
  s[sakura] = {{0.5f, 0.73f}, !summer};
  // RefreshPackInfo never fills rocketMinute, so a cell built for it would stay without an amount.
  s[rocketMinute] = {{0, 0}, false};
  return s;
}

int SummerBadge(int commodityId) {
  // The first tier's product carries the deepest cut.
  if (commodityId == 39) return 2;
  if (commodityId == 33) return 1;
  return 0;
}

}  // namespace

void HolidayPackWindow::Build(Node& window, const HolidayPackLook& look) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 960});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.07f}, {460, 70}, 46);
  ui::MakeImage(ui, "Picture", Art(look.summer ? "summer_pack.svg" : "holiday_pack.svg"), {0.5f, 0.23f}, {220, 200})
      ->SetRaycastTarget(false);
  if (!look.summer) {
    Node* badge = &ui::MakeImage(ui, "NewBadge", Art("new_badge.svg"), {0.17f, 0.17f}, {120, 70})->GetNode();
    dialog_kit::Label(badge, "TextNew_1", {0.5f, 0.5f}, {100, 50}, 26, {1, 1, 1, 1});
  }
  // The badges lie on the same spot; RefreshPackInfo leaves one of them visible.
  for (int i = 0; i < kDiscounts; ++i) {
    Image* d = ui::MakeImage(ui, "Discount_" + std::to_string(i), Art(kDiscountArt[i]), {0.83f, 0.17f}, {120, 120});
    d->SetRaycastTarget(false);
    dialog_kit::Label(&d->GetNode(), "TextOff", {0.5f, 0.5f}, {100, 44}, 28, {1, 1, 1, 1})->SetText(kDiscountText[i]);
  }
  BuildCells(ui, PackSpots(look.summer), 180);
  if (look.summer) dialog_kit::Label(ui, "TextCountDown", {0.5f, 0.74f}, {300, 50}, 30);
  Button* buy = dialog_kit::TextButton(ui, "ButtonBuy", {0.5f, 0.87f}, {280, 100});
  // Awake looks the price up as "TextPrice", so the button's own label has to be renamed here.
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  ui::MakeImage(ui, "Ads", "art/items/remove_ads.svg", {0.84f, 0.8f}, {64, 64})->SetRaycastTarget(false);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
}

template <class Self>
void HolidayPackWindowOf<Self>::Fill(Node& window) {
  // The tree comes first because Awake binds to its nodes by name.
  Build(window, Self::Look());
  window.AddComponent<Self>();
}

void HolidayPackWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextNew_1 = FindText(w, "TextNew_1");
  mTextPrice = FindText(w, "TextPrice");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mButtonClose = FindButton(w, "ButtonClose");
  mAds = w.FindDeep("Ads");
  for (int i = 0; i < kDiscounts; ++i) mDiscountList[std::size_t(i)] = w.FindDeep("Discount_" + std::to_string(i));
  mCells.Bind(w);
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void HolidayPackWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

// Clears closing_ so that a window shown again can be closed again, and asks for the pack anew,
// since the player's spend tier may have changed in the meantime.
void HolidayPackWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  RefreshPackInfo();
  if (!look_.summer) FadePreviewMask(0);
  // The button is polled because nothing here is told when a purchase ends: within about a second
  // of that it takes taps again.
  Tasks().Start(this, EverySecond([this] {
    if (pack_) RefreshBuyButton(mButtonBuy, pack_->mCommodityId);
    if (look_.summer) UpdateCountDown();
  }));
}

// The repeating step captures this, so it must not outlive the window's active time.
void HolidayPackWindow::OnDisable() { Tasks().StopOwner(this); }

void HolidayPackWindow::RefreshTexts() {
  Key(mTextTitle, look_.titleKey);
  Key(mTextNew_1, "New");
  // For the other looks RefreshPackInfo also sends a tracking event; there a language change
  // touches just the title and the "New" label.
  if (look_.summer && pack_) RefreshPackInfo();
}

void HolidayPackWindow::UpdateCountDown() {
  if (!mTextCountDown) return;
  const int s = SummerDayPackManager::Instance().GetLeftSeconds();
  // 90000 seconds give "1d 1h". The test is strict, so exactly 86400 still goes through
  // FormatTime.
  mTextCountDown->SetText(s > 86400 ? std::to_string(s / 86400) + "d " + std::to_string(s % 86400 / 3600) + "h"
                                    : UIHelper::FormatTime(s));
}

// Takes a fresh pack from the look on each call, which is how the window moves on to the next
// tier's pack after a purchase. With no pack it hides the buy button and returns, leaving the
// other nodes as they were.
void HolidayPackWindow::RefreshPackInfo() {
  pack_ = look_.pack();
  Show(mButtonBuy ? &mButtonBuy->GetNode() : nullptr, pack_.has_value());
  if (!pack_) return;
  const PackInfo& p = *pack_;
  mCells.Set(gold, std::to_string(p.mGold));
  // Half an hour reads "×0.5h" in the summer look and "×30m" in the others.
  mCells.Set(live, LifeText(p.mInfiniteLifeHours, !look_.summer));
  mCells.Set(rocket, Times(p.mRandomPosRocket));
  mCells.Set(bomb, Times(p.mRandomPosBomb));
  mCells.Set(colorBall, Times(p.mRandomPosBall));
  mCells.Set(hammer, Times(p.mHammer));
  mCells.Set(crossRocket, Times(p.mCrossRocket));
  mCells.Set(ferrisWheel, Times(p.mFerrisWheel));
  mCells.Set(sakura, Times(p.mCollectCount));
  // The collect items need both their activity running and at least one item in the pack. The
  // summer look has no such cell, so the call does nothing there.
  mCells.ShowCell(sakura, CollectRunning(look_.sakuraNewYearOnly ? Collect::newYear : Collect::bells) && p.mCollectCount >= 1);
  if (mTextPrice) {
    mTextPrice->SetText(PriceText(p.mCommodityId));
    dialog_kit::ApplyLanguageStyle(mTextPrice);
  }
  // The summer look keeps these three cells even at "×0".
  if (!look_.summer) {
    mCells.ShowCell(hammer, p.mHammer > 0);
    mCells.ShowCell(crossRocket, p.mCrossRocket > 0);
    mCells.ShowCell(ferrisWheel, p.mFerrisWheel > 0);
  }
  // Ads are always on in this game: the badge goes by the pack alone.
  Show(mAds, !look_.summer || p.mRemoveAds);
  // Outside the summer look the badge is fixed at index 2, "-70%".
  const int badge = look_.summer ? SummerBadge(p.mCommodityId) : 2;
  for (int i = 0; i < kDiscounts; ++i) Show(mDiscountList[std::size_t(i)], i == badge);
  RefreshBuyButton(mButtonBuy, p.mCommodityId);
  // Each refresh that finds a pack sends this event, the one after a purchase included, provided
  // the catalogue knows the product.
  if (!look_.summer)
    if (auto c = CommodityCatalog::Instance().GetDefaultCommodity(p.mCommodityId))
      Platform().Tracking().TrackEvent("click_holidaypack", TrackingProperties{{"holidaypack_id", c->productId}});
}

// The window type goes along as the purchase's owner. The button is refreshed straight after Buy,
// so it locks without waiting for the next one-second step.
void HolidayPackWindow::Buy_Click() {
  Click();
  if (pack_) Buy(pack_->mCommodityId, look_.type);
  if (pack_) RefreshBuyButton(mButtonBuy, pack_->mCommodityId);
}

void HolidayPackWindow::Close_Click() {
  Click();
  // A second tap during the closing animation would otherwise start another close and run
  // OnCloseFinished twice.
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [this] { OnCloseFinished(); });
  if (!look_.summer) FadePreviewMask(0.8f);
}

void HolidayPackWindow::OnCloseFinished() {
  PanelHelper::Instance().HideWindow(look_.type);
  // The callback is moved out before it runs, so it fires once and may itself set a new one. It
  // comes after HideWindow, so whatever it opens finds this window already hidden.
  std::function<void()> run = std::exchange(close_, nullptr);
  if (run) run();
}

// The window keeps a reference to its look, so the look has to be a static that outlives it. Of
// the side-by-side offers this window shows the first, the one chosen by spend tier; an empty list
// means no pack.
const HolidayPackLook& MotherDayPackWindow::Look() {
  static const HolidayPackLook look{kType, "EasterPackTitle", false, true, []() -> std::optional<PackInfo> {
                                      auto offers = MotherDayPackManager::Instance().GetOffers();
                                      if (offers.empty()) return std::nullopt;
                                      return offers.front();
                                    }};
  return look;
}

const HolidayPackLook& FatherDayPackWindow::Look() {
  static const HolidayPackLook look{kType, "EasterPackTitle", false, false,
                                    [] { return FatherDayPackManager::Instance().GetPack(); }};
  return look;
}

const HolidayPackLook& SummerDayPackWindow::Look() {
  static const HolidayPackLook look{kType, "SummerDay", true, false,
                                    [] { return SummerDayPackManager::Instance().GetPack(); }};
  return look;
}

// Shares the summer look's flags and pack source and differs in title and type. The type must be
// its own, since HideWindow and Buy are given it.
const HolidayPackLook& IndependencePackWindow::Look() {
  static const HolidayPackLook look{kType, "IndependenceDay", true, false,
                                    [] { return SummerDayPackManager::Instance().GetPack(); }};
  return look;
}

// Fill is defined in this source file, so each twin has to be instantiated here for other files to
// link against it. A new twin needs its own line.
template class HolidayPackWindowOf<MotherDayPackWindow>;
template class HolidayPackWindowOf<FatherDayPackWindow>;
template class HolidayPackWindowOf<SummerDayPackWindow>;
template class HolidayPackWindowOf<IndependencePackWindow>;

// ---- Father's Day widget ----

FatherDayWidget* FatherDayWidget::Instance = nullptr;

FatherDayWidget::~FatherDayWidget() {
  // A newer widget may have taken over Instance by now, and its registration must stay.
  if (Instance == this) Instance = nullptr;
}

void FatherDayWidget::Build(Node* holder, Node* column) {
  // The group stands in the home column (hidden, it takes no room); the widget beside it runs it.
  Node* group = ui::MakeNode(column, "FatherDayWidget", {0.5f, 0.5f}, {140, 160});
  Button* b = ui::MakeButton(group, "ButtonFatherDayPack", Art("father_day_pack.svg"), {112, 112}, {0.5f, 0.45f});
  Text* title = dialog_kit::Label(group, "TextTitle", {0.5f, 0.06f}, {150, 34}, 22);
  Text* dates = dialog_kit::Label(group, "TextFatherDayPack", {0.5f, 0.92f}, {150, 34}, 22);
  // Hidden until the first status check finds the offer open.
  group->SetActive(false);
  Node* root = ui::MakeNode(holder, "FatherDayWidgetRunner", {0.5f, 0.5f}, {0, 0});
  auto* widget = root->AddComponent<FatherDayWidget>();
  // These are set after AddComponent returns, so code run during that call would see null
  // pointers; the null checks in Start, RefreshTexts and Show allow for that.
  widget->mGroup = group;
  widget->mButtonFatherDayPack = b;
  widget->mTextTitle = title;
  widget->mTextFatherDayPack = dates;
}

void FatherDayWidget::Start() {
  if (mButtonFatherDayPack) mButtonFatherDayPack->OnClick([this] { FatherDayPack_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void FatherDayWidget::OnEnable() { Tasks().Start(this, EverySecond([this] { RefreshFatherDayPackStatus(); })); }

void FatherDayWidget::OnDisable() { Tasks().StopOwner(this); }

void FatherDayWidget::RefreshTexts() {
  // The dates are literal text, not read from the manager's window, so a changed run needs a
  // change here too.
  if (mTextFatherDayPack) mTextFatherDayPack->SetText("2.5~2.25");
  Key(mTextTitle, "ValentineDay");
}

// Any nonzero IsOpen shows the entry, while a tap opens the window just for the value 1.
void FatherDayWidget::RefreshFatherDayPackStatus() { Show(mGroup, FatherDayPackManager::Instance().IsOpen() != 0); }

void FatherDayWidget::FatherDayPack_Click() {
  Click();
  if (FatherDayPackManager::Instance().IsOpen() == 1) PanelHelper::Instance().OpenWindow(FatherDayPackWindow::kType);
}

}  // namespace pf
