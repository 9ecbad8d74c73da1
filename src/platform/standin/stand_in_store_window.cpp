/*
 * Builds and runs the desktop purchase sheet, and turns each showing into one outcome for the
 * desktop device. Fill lays out named nodes and then adds the component, whose Awake finds those
 * nodes by the same names. OnEnable copies the pending purchase from the device and opens the
 * panel. A button or the back key goes through Choose, which reports and then hides the window,
 * while a hide by other means is reported by OnDisable. The flag chosen_ is shared by these paths
 * and keeps a second report from going out.
 */
#include "platform/standin/stand_in_store_window.hpp"

#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {
namespace {
constexpr Vec2 kPanelSize{600, 900};
constexpr Vec2 kIconSize{160, 160};
constexpr Vec2 kIconPosition{0, -230};
constexpr Vec2 kTitlePosition{0, -370};
constexpr Vec2 kProductPosition{0, -100};
constexpr Vec2 kPricePosition{0, -30};
constexpr Vec2 kButtonSize{360, 104};
// Y grows downwards, so Cancel sits below Buy at 80 + 124 = 204, leaving a gap of 20 between the
// 104-high buttons.
constexpr float kFirstButtonY = 80;
constexpr float kButtonStep = 124;
}  // namespace

std::string StandInStoreWindow::ProductNameKey(const std::string& product_id) {
  // An id without a dot is used whole.
  auto dot = product_id.rfind('.');
  return kProductKeyPrefix + (dot == std::string::npos ? product_id : product_id.substr(dot + 1));
}

void StandInStoreWindow::Fill(Node& window) {
  using namespace stand_in_layout;
  Image* panel = MakeSheet(window, kSortingOrder, kPanelSize);
  Node* p = &panel->GetNode();
  ui::MakeImage(p, "ImageIcon", "art/platform/store_bag.svg", {0.5f, 0.5f}, kIconSize)
      ->GetNode()
      .Rect()
      ->SetAnchoredPosition(kIconPosition);
  MakeLabel(p, "TextTitle", "Store", 52, kTitlePosition, {520, 72}, false);
  MakeLabel(p, "TextProduct", "", 40, kProductPosition, {520, 64}, false);
  MakeLabel(p, "TextPrice", "", 48, kPricePosition, {520, 64}, false);
  MakeTextButton(p, "ButtonBuy", "art/ui/button_green.svg", "Buy", {0, kFirstButtonY}, kButtonSize);
  MakeTextButton(p, "ButtonCancel", "art/ui/button_grey.svg", "Cancel", {0, kFirstButtonY + kButtonStep}, kButtonSize);
  // Added last, so the children that Awake looks up already exist.
  window.AddComponent<StandInStoreWindow>();
}

void StandInStoreWindow::Awake() {
  Node& n = GetNode();
  mPanel = n.FindChild("Panel");
  mBackground = n.FindChild("Background");
  auto text = [&](const char* name) -> Text* {
    Node* c = n.FindDeep(name);
    return c ? c->GetComponent<Text>() : nullptr;
  };
  auto button = [&](const char* name, StandInPurchaseOutcome outcome) -> Button* {
    Node* c = n.FindDeep(name);
    Button* b = c ? c->GetComponent<Button>() : nullptr;
    // A missing button stays null and simply gets no handler.
    if (b)
      b->OnClick([this, outcome] {
        stand_in_layout::PlayButtonSound();
        Choose(outcome);
      });
    return b;
  };
  mTextTitle = text("TextTitle");
  mTextProduct = text("TextProduct");
  mTextPrice = text("TextPrice");
  mButtonBuy = button("ButtonBuy", StandInPurchaseOutcome::success);
  mButtonCancel = button("ButtonCancel", StandInPurchaseOutcome::cancel);
}

void StandInStoreWindow::Start() {
  mAc_ESC = [this](Node*) { Choose(StandInPurchaseOutcome::cancel); };
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void StandInStoreWindow::OnEnable() {
  WindowBase::OnEnable();
  // Arms the report for this showing. The flag starts out true, so a disable before the first
  // showing reports nothing.
  chosen_ = false;
  // Cleared first, so with no pending purchase the sheet shows neither the product nor the price
  // of the last one.
  product_id_.clear();
  std::string price;
  if (DesktopDevice* device = stand_in_layout::Desktop())
    if (const auto& pending = device->PendingPurchase()) {
      product_id_ = pending->id;
      price = pending->priceText;
    }
  // Set only here, because the price text comes from the device and does not change with the
  // language.
  if (mTextPrice) mTextPrice->SetText(price);
  RefreshTexts();
  UIHelper::UI_Open(mPanel, mBackground);
}

void StandInStoreWindow::OnDisable() {
  if (!chosen_) Report(StandInPurchaseOutcome::cancel);
}

void StandInStoreWindow::Report(StandInPurchaseOutcome outcome) {
  // Set before the device is told, so if its answer hides this window at once, OnDisable does not
  // add a cancel.
  chosen_ = true;
  if (DesktopDevice* device = stand_in_layout::Desktop()) device->ReportPurchase(outcome);
}

void StandInStoreWindow::Choose(StandInPurchaseOutcome outcome) {
  // A second press, or the back key after a choice, is ignored.
  if (chosen_) return;
  Report(outcome);
  PanelHelper::Instance().HideWindow(kType);
}

void StandInStoreWindow::RefreshTexts() {
  using stand_in_layout::ApplyText;
  ApplyText(mTextTitle, "StandInStoreTitle");
  ApplyText(stand_in_layout::ButtonLabel(mButtonBuy), "StandInBuy");
  ApplyText(stand_in_layout::ButtonLabel(mButtonCancel), "StandInCancel");
  if (!mTextProduct) return;
  // A product without a name text shows its store id, so a new product is still buyable.
  mTextProduct->SetText(product_id_);
  mTextProduct->SetLanguage("en");
  // An empty id would look up the bare prefix, so the label is left blank instead.
  if (!product_id_.empty()) ApplyText(mTextProduct, ProductNameKey(product_id_).c_str());
}

}  // namespace pf
