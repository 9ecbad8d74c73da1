/*
 * Builds and runs the pick-one windows, where several packs stand in rows, each with its own buy
 * button. The window takes its packs from its look and hands each row one pack and a callback; a
 * tap in a row comes back through that callback to BuyPack, which starts the purchase under the
 * window's type. ShowItemGet is the other way out: it marks the run bought, hides the window and
 * shows the rewards. While enabled the window holds the banner back and refreshes count-down and
 * buttons once a second.
 */
#include "events/holiday/pick_one_windows.hpp"

#include <string>
#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/holiday/holiday_pack_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

using namespace holiday_ui;

namespace {

std::array<CellSpot, kContentCount> RowSpots() {
  std::array<CellSpot, kContentCount> s{};
  s[gold] = {{0.15f, 0.22f}};
  s[live] = {{0.39f, 0.22f}};
  s[rocketMinute] = {{0.63f, 0.22f}};
  // Shares its spot with rocketMinute and is not built, so the sakura calls in RefreshPackInfo
  // have no effect on these rows.
  s[sakura] = {{0.63f, 0.22f}, false};
  s[rocket] = {{0.15f, 0.5f}};
  s[bomb] = {{0.39f, 0.5f}};
  s[colorBall] = {{0.63f, 0.5f}};
  s[hammer] = {{0.15f, 0.78f}};
  s[crossRocket] = {{0.39f, 0.78f}};
  s[ferrisWheel] = {{0.63f, 0.78f}};
  return s;
}

}  // namespace

// ---- row ----

void PickOne_1_Element::Awake() {
  mButtonBuy = FindButton(GetNode(), "ButtonBuy");
  mTextPrice = FindText(GetNode(), "TextPrice");
  mCells.Bind(GetNode());
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
}

// The row keeps its own copy of the pack, which it needs because FillRows passes elements of a
// local vector.
void PickOne_1_Element::SetPack(const PackInfo& pack, std::function<void(const PackInfo&)> onBuy) {
  pack_ = pack;
  onBuy_ = std::move(onBuy);
  RefreshPackInfo();
}

// Also called on a language change, when a row may not have been given a pack yet; such a row is
// left alone.
void PickOne_1_Element::RefreshPackInfo() {
  if (!pack_) return;
  const PackInfo& p = *pack_;
  mCells.Set(gold, UIHelper::FormatGrouped(p.mGold));
  mCells.Set(live, LifeText(p.mInfiniteLifeHours));
  mCells.Set(rocketMinute, FreeMinutesText(p.mFreeRocketMinutes));
  mCells.Set(rocket, Times(p.mRandomPosRocket));
  mCells.Set(bomb, Times(p.mRandomPosBomb));
  mCells.Set(colorBall, Times(p.mRandomPosBall));
  mCells.Set(hammer, Times(p.mHammer));
  mCells.Set(crossRocket, Times(p.mCrossRocket));
  mCells.Set(ferrisWheel, Times(p.mFerrisWheel));
  mCells.Set(sakura, Times(p.mCollectCount));
  mCells.ShowCell(sakura, CollectRunning(Collect::either) && p.mCollectCount >= 1);
  if (mTextPrice) {
    mTextPrice->SetText(PriceText(p.mCommodityId));
    dialog_kit::ApplyLanguageStyle(mTextPrice);
  }
  // Contents the pack lacks are hidden rather than shown as "×0"; gold and live stay visible
  // whatever their amount.
  mCells.ShowCell(hammer, p.mHammer > 0);
  mCells.ShowCell(crossRocket, p.mCrossRocket > 0);
  mCells.ShowCell(ferrisWheel, p.mFerrisWheel > 0);
  mCells.ShowCell(rocket, p.mRandomPosRocket > 0);
  mCells.ShowCell(bomb, p.mRandomPosBomb > 0);
  mCells.ShowCell(colorBall, p.mRandomPosBall > 0);
  mCells.ShowCell(rocketMinute, p.mFreeRocketMinutes > 0);
  RefreshBuyButton(mButtonBuy, p.mCommodityId);
}

// The row does not buy by itself, as it doesn't know the window type a purchase is started for.
// The refresh afterwards locks the button at once if the purchase is now pending.
void PickOne_1_Element::Buy_Click() {
  Click();
  if (pack_ && onBuy_) onBuy_(*pack_);
  if (pack_) RefreshBuyButton(mButtonBuy, pack_->mCommodityId);
}

// ---- window ----

void PickOneWindow::Build(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {680, 1060});
  ui->AddComponent<CanvasGroup>();
  dialog_kit::Heading(ui, "TextBestValue", {0.5f, 0.06f}, {460, 70}, 44);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.14f}, {580, 80}, 28);
  Node* clock = &ui::MakeImage(ui, "Clock", "art/app/shop/clock.svg", {0.36f, 0.21f}, {44, 44})->GetNode();
  clock->GetComponent<Image>()->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextCountDown", {0.55f, 0.21f}, {260, 44}, 28);
  // Rows are 0.23 apart, starting at 0.35, so the second stands at 0.58. The index in the name is
  // how Awake finds each row again.
  for (int i = 0; i < kRows; ++i) {
    Image* plate = ui::MakeImage(ui, "PickOne_" + std::to_string(i), "art/ui/panel_frame.svg",
                                 {0.5f, 0.35f + 0.23f * float(i)}, {640, 220});
    plate->SetRaycastTarget(false);
    Node* row = &plate->GetNode();
    BuildCells(row, RowSpots(), 150);
    Button* buy = dialog_kit::TextButton(row, "ButtonBuy", {0.87f, 0.5f}, {150, 84});
    buy->GetNode().FindChild("Text")->SetName("TextPrice");
    // Added after the row's children, which the element's Awake looks up by name.
    row->AddComponent<PickOne_1_Element>();
  }
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
}

void PickOneWindow::Awake() {
  Node& w = GetNode();
  if (Node* ui = w.FindChild("UI")) mCanvasGroup = ui->GetComponent<CanvasGroup>();
  mTextDesc = FindText(w, "TextDesc");
  mTextBestValue = FindText(w, "TextBestValue");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonClose = FindButton(w, "ButtonClose");
  for (int i = 0; i < kRows; ++i)
    if (Node* row = w.FindDeep("PickOne_" + std::to_string(i))) mElementList[std::size_t(i)] = row->GetComponent<PickOne_1_Element>();
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void PickOneWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PickOneWindow::RefreshTexts() {
  Key(mTextDesc, "HallowGiftDesc");
  Key(mTextBestValue, "HallowGiftBest");
  // Price and amounts carry a language style of their own, so the rows are refreshed along with
  // the two texts.
  for (PickOne_1_Element* e : mElementList)
    if (e) e->RefreshPackInfo();
}

void PickOneWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  NativeBridge& native = Platform().Native();
  // The -1 is paired with the +1 in OnDisable, and bannerHeld_ records that it is still owed.
  native.AddBannerGate(-1);
  native.HideBanner();
  bannerHeld_ = true;
  if (mCanvasGroup) {
    // Alpha starts from 0 each time, since an earlier close may have left it at any point of its
    // fade.
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, 0.3f, Ease::Linear).Run();
  }
  FillRows();
  Tasks().Start(this, EverySecond([this] {
    if (mTextCountDown) mTextCountDown->SetText(look_.manager().GetLeftTimeText());
    // Rows that have no pack are skipped; the others are polled so that their buttons free up once
    // a purchase is over.
    for (PickOne_1_Element* e : mElementList)
      if (e && e->Pack()) RefreshBuyButton(e->mButtonBuy, e->Pack()->mCommodityId);
  }));
}

void PickOneWindow::OnDisable() {
  Tasks().StopOwner(this);
  // Without this test a second OnDisable would give the gate back twice.
  if (!bannerHeld_) return;
  bannerHeld_ = false;
  NativeBridge& native = Platform().Native();
  native.AddBannerGate(1);
  // Giving up this window's hold need not be enough to allow the banner, so the bridge is asked
  // before it is shown.
  if (native.BannerAllowed()) native.ShowBanner();
}

// Rows and packs are matched by position. A row without a pack is hidden, and packs beyond the
// last row are not shown: two packs leave the third row and those after it hidden.
void PickOneWindow::FillRows() {
  const std::vector<PackInfo> packs = look_.packs();
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    PickOne_1_Element* e = mElementList[i];
    if (!e) continue;
    e->GetNode().SetActive(i < packs.size());
    if (i < packs.size()) e->SetPack(packs[i], [this](const PackInfo& p) { BuyPack(p); });
  }
}

void PickOneWindow::BuyPack(const PackInfo& pack) { Buy(pack.mCommodityId, look_.type); }

void PickOneWindow::Close_Click() {
  Click();
  if (closing_) return;
  closing_ = true;
  // With no canvas group there is nothing to fade, so closing finishes at once instead of after
  // 0.3 seconds.
  if (!mCanvasGroup) {
    OnCloseFinished();
    return;
  }
  FadeTo(*mCanvasGroup, 0, 0.3f, Ease::Linear).OnComplete([this] { OnCloseFinished(); }).Run();
}

void PickOneWindow::OnCloseFinished() {
  PanelHelper::Instance().HideWindow(look_.type);
  // Emptying close_ before the call keeps the callback from running twice and lets it set a new
  // one.
  std::function<void()> run = std::exchange(close_, nullptr);
  if (run) run();
}

// Returns false, with nothing changed, for a product that is not among this offer's packs, so the
// caller can tell that the rewards were not shown here.
bool PickOneWindow::ShowItemGet(int commodityId, const std::vector<RewardItem>& items) {
  HolidayPackManager& m = look_.manager();
  if (!m.FindPack(commodityId)) return false;
  m.SetHasBuy(1);
  // Set before hiding, so a tap on close can no longer start a fade of its own.
  closing_ = true;
  PanelHelper::Instance().HideWindow(look_.type);
  // The close callback is handed over with the rewards rather than run here. Taking it out of
  // close_ also means that a fade already under way finds nothing left to run when it ends.
  ShowRewards(items, std::exchange(close_, nullptr));
  return true;
}

template <class Self>
void PickOneWindowOf<Self>::Fill(Node& window) {
  // The node tree must stand before the component is added, as Awake collects the rows and texts
  // from it.
  Build(window);
  window.AddComponent<Self>();
}

template class PickOneWindowOf<PickOne_1_Window>;
template class PickOneWindowOf<PickOne_2_Window>;

const PickOneLook& PickOne_2_Window::Look() {
  // The reference return type has to be spelled out: left to deduction, the lambda would return a
  // copy of the manager, and SetHasBuy would mark that copy.
  static const PickOneLook look{kType, []() -> HolidayPackManager& { return MotherDayPackManager::Instance(); },
                                [] { return MotherDayPackManager::Instance().GetOffers(); }};
  return look;
}

// Offers the manager's whole pack list, unlike FatherDayPackWindow, which shows the single pack
// GetPack picks.
const PickOneLook& PickOne_1_Window::Look() {
  static const PickOneLook look{kType, []() -> HolidayPackManager& { return FatherDayPackManager::Instance(); },
                                [] { return FatherDayPackManager::Instance().GetPacks(); }};
  return look;
}

}  // namespace pf
