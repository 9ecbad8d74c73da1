/*
 * Sells a Halloween pack in one of two variants, chosen by whether the player has ever paid. Fill
 * builds both content groups on the same spot, and RefreshPack shows one of them on each opening,
 * loads its pack into pack_ and fills icons, amounts and price. Buying only sends a request to the
 * store receiver and leaves the window open. The window ends through OnCloseClick, or through
 * ShowItemGet, which passes on to the reward display; whichever takes close_ first is the one that
 * runs it.
 */
#include "events/halloween/hallow_pack_window.hpp"

#include <sstream>
#include <string>
#include <utility>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/halloween/halloween_pack_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

HallowPackWindow* HallowPackWindow::Instance = nullptr;

namespace {

// What differs between the two offers: the product, the struck-through price as fixed text, and
// the milestone reported when the offer is shown.
struct Variant {
  int commodity;
  const char* regularPrice;
  const char* milestone;
};
constexpr Variant kNeverPaid{HalloweenPackManager::kFreeUserPack, "$19.99", "2_halloweenpack_free_show"};
constexpr Variant kHasPaid{HalloweenPackManager::kCashUserPack, "$49.99", "2_halloweenpack_cash_show"};

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

// A name without a token is skipped silently.
void Milestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// Default stream formatting keeps six significant digits and drops trailing zeros: 9.99 gives
// "$9.99" and 5.0 gives "$5".
std::string Dollars(double price) {
  std::ostringstream out;
  out << price;
  return "$" + out.str();
}

// A pack's contents: the pumpkin basket, then up to eight icons with their amounts in two rows.
void BuildGroup(Node* ui, const char* name) {
  Node* group = ui::MakeNode(ui, name, {0.5f, 0.5f}, {600, 440});
  ui::MakeImage(group, "Basket", "art/app/halloween/pumpkin_basket.svg", {0.5f, 0.2f}, {220, 180})->SetRaycastTarget(false);
  for (int k = 0; k < HallowPackWindow::kContentSlots; ++k) {
    // Four columns, 0.24 apart: slot 5 is column 1 of the second row, at x 0.14 + 0.24 = 0.38 and
    // y 0.84.
    const Vec2 at{0.14f + 0.24f * float(k % 4), k < 4 ? 0.58f : 0.84f};
    // The gold picture is just a start value; FillGroup sets the real sprite on each slot it uses.
    Image* icon = ui::MakeImage(group, "Icon" + std::to_string(k), "art/items/gold.svg", {at.x, at.y}, {70, 70});
    icon->SetRaycastTarget(false);
    // Centred on their spot, so each amount sits right under its icon.
    icon->GetNode().Rect()->SetPivot({0.5f, 0.5f});
    dialog_kit::Label(group, ("Text" + std::to_string(k)).c_str(), {at.x, at.y + 0.11f}, {130, 40}, 26)
        ->GetNode()
        .Rect()
        ->SetPivot({0.5f, 0.5f});
  }
  // Both groups start hidden, as they overlap and RefreshPack activates the matching one.
  group->SetActive(false);
}

}  // namespace

HallowPackWindow::HallowPackWindow() { Instance = this; }

HallowPackWindow::~HallowPackWindow() {
  if (Instance == this) Instance = nullptr;
}

void HallowPackWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 940});
  ui::MakeImage(ui, "Bats", "art/app/halloween/bats.svg", {0.5f, 0.05f}, {300, 90})->SetRaycastTarget(false);
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.11f}, {480, 70}, 46);
  ui::MakeImage(ui, "Clock", "art/app/shop/clock.svg", {0.36f, 0.19f}, {44, 44})->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextCountDown", {0.55f, 0.19f}, {240, 44}, 30);
  BuildGroup(ui, "PackFor_Free_User");
  BuildGroup(ui, "PackFor_Cash_User");
  // The regular price, struck through, above the pack's own on Buy.
  dialog_kit::Label(ui, "TextPrice_Original", {0.5f, 0.78f}, {200, 44}, 32, {0.55f, 0.45f, 0.6f, 1});
  ui::MakeImage(ui, "Strike", "art/app/halloween/price_strike.svg", {0.5f, 0.78f}, {150, 16})->SetRaycastTarget(false);
  Button* buy = dialog_kit::TextButton(ui, "ButtonBuy", {0.5f, 0.89f}, {300, 104});
  // The renamed label is what Awake looks up as TextPrice_Now, so the pack's price is written
  // straight onto the button.
  buy->GetNode().FindChild("Text")->SetName("TextPrice_Now");
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  window.AddComponent<HallowPackWindow>();
}

void HallowPackWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mButtonClose = FindButton(w, "ButtonClose");
  mTextCountDown = FindText(w, "TextCountDown");
  mPackFor_Free_User = w.FindDeep("PackFor_Free_User");
  mPackFor_Cash_User = w.FindDeep("PackFor_Cash_User");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mTextPrice_Now = FindText(w, "TextPrice_Now");
  mTextPrice_Original = FindText(w, "TextPrice_Original");
}

// Buying has its click sound here, while OnCloseClick plays its own because the back key reaches
// it too.
void HallowPackWindow::Start() {
  if (mButtonBuy) mButtonBuy->OnClick([this] {
      Click();
      OnBuyClick();
    });
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void HallowPackWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "HalloweenPackTitle");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
  dialog_kit::ApplyLanguageStyle(mTextPrice_Original);
  // The button's label is styled only once a pack has put a price on it; RefreshPack does the same
  // right after setting that text.
  if (pack_) dialog_kit::ApplyLanguageStyle(mTextPrice_Now);
}

void HallowPackWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  UIHelper::UI_Open(mUI, mBG);
  // Done on every opening rather than once, so a player who has paid since the last one gets the
  // other variant.
  RefreshPack();
  // The window pointer is a parameter because captures would die with the temporary lambda at the
  // first co_await. Hiding the window ends the loop, and the next OnEnable starts a new one.
  Tasks().Start(this, [](HallowPackWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      if (w->mTextCountDown)
        w->mTextCountDown->SetText(UIHelper::FormatTime(int(HalloweenPackManager::Instance().GetRemainingSeconds())));
      co_await Seconds(1);
    }
  }(this));
}

void HallowPackWindow::RefreshPack() {
  const bool neverPaid = PlayerDataManager::Instance().IsNonPayer();
  const Variant& v = neverPaid ? kNeverPaid : kHasPaid;
  pack_ = HalloweenPackManager::Instance().GetPack(v.commodity);
  if (mPackFor_Free_User) mPackFor_Free_User->SetActive(neverPaid);
  if (mPackFor_Cash_User) mPackFor_Cash_User->SetActive(!neverPaid);
  if (mTextPrice_Original) mTextPrice_Original->SetText(v.regularPrice);
  // Reported on each refresh, before the pack is checked, so it counts showings of the window even
  // when no pack was found.
  Milestone(v.milestone);
  // Without a pack there is no price to write, and OnBuyClick does nothing for the same reason.
  if (!pack_) return;
  FillGroup(neverPaid ? mPackFor_Free_User : mPackFor_Cash_User, *pack_);
  if (mTextPrice_Now) {
    mTextPrice_Now->SetText(Dollars(pack_->mPrice));
    dialog_kit::ApplyLanguageStyle(mTextPrice_Now);
  }
}

void HallowPackWindow::FillGroup(Node* group, const PackInfo& pack) {
  if (!group) return;
  const std::vector<RewardItem> items = PlayerDataManager::BuildRewardList(pack);
  // Walks the slots, not the items, so leftovers from an earlier fill are hidden: three items use
  // slots 0 to 2 and switch off 3 to 7. Items past the eighth are not displayed.
  for (int k = 0; k < kContentSlots; ++k) {
    const std::size_t i = std::size_t(k);
    // Guards each read of items[i] below, which would otherwise run past the end for unused slots.
    const bool used = i < items.size();
    Node* icon = group->FindChild("Icon" + std::to_string(k));
    Text* text = FindText(*group, "Text" + std::to_string(k));
    if (icon) {
      icon->SetActive(used);
      if (used)
        if (auto* image = icon->GetComponent<Image>()) image->SetSprite(IconContainer::Instance().GetIcon(items[i].IconName));
    }
    if (text) {
      text->GetNode().SetActive(used);
      // Coins and the hours of lives read as they are; boosters count "x2".
      const bool plain = used && (items[i].Kind == ItemKind::gold || items[i].Kind == ItemKind::live);
      if (used) text->SetText(plain ? items[i].Text : "x" + items[i].Text);
      dialog_kit::ApplyLanguageStyle(text);
    }
  }
}

void HallowPackWindow::OnBuyClick() {
  if (!pack_) return;
  GameInterfaceManager& receiver = Platform().Receiver();
  // The store's answer to this product is still to come: a second tap starts nothing.
  if (receiver.IsPurchasePending(pack_->mCommodityId)) return;
  // The window is not locked or hidden here, so the player can still close it while the store is
  // answering.
  receiver.BuyProductByIndex(pack_->mCommodityId);
}

void HallowPackWindow::OnCloseClick() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  // The callback stays in close_ until the animation ends. If ShowItemGet runs in between, it
  // takes the callback and this lambda finds it empty, so it is not run twice. The lambda uses the
  // window's members, so the window must outlive the animation.
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  });
}

void HallowPackWindow::ShowItemGet(const std::vector<RewardItem>& items) {
  // Set without checking it first: the rewards are shown even if the player has already started
  // closing, and later close taps are ignored.
  leaving_ = true;
  PanelHelper::Instance().HideWindow(kType);
  // The close callback goes along with the rewards instead of running here, and the exchange
  // leaves close_ empty for a closing animation still in progress.
  ShowRewards(items, std::exchange(close_, nullptr));
}

}  // namespace pf
