/*
 * Shows how a purchase ended in a small window with a title, a description and one button. Open
 * passes the result to the window's component once the panel helper hands over the node, and
 * SetResult turns it into a pair of text keys. Only an error can carry the store's own message,
 * which goes through message_. The button and the back key share Continue_Click.
 */
#include "shop/purchase_result_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "shop/shop_ui.hpp"

namespace pf {

void PurchaseResultWindow::Fill(Node& window) {
  Node* ui = shop_ui::DialogFrame(window, kSortingOrder, {600, 520});
  shop_ui::Label(ui, "TextTitle", {0.5f, 0.13f}, {520, 70}, 48);
  Text* desc = shop_ui::Label(ui, "TextDesc", {0.5f, 0.45f}, {520, 200}, 32);
  desc->SetWrap(true);
  shop_ui::TextButton(ui, "ButtonContinue", {0.5f, 0.82f}, {280, 104});
  window.AddComponent<PurchaseResultWindow>();
}

void PurchaseResultWindow::Open(PurchaseResult result, const std::string& message) {
  // Result and message are captured by value, so the callback does not depend on the caller's
  // string still existing.
  PanelHelper::Instance().OpenWindow(kType, [result, message](Node* w) {
    auto* r = w ? w->GetComponent<PurchaseResultWindow>() : nullptr;
    if (!r) return;
    // The error path stores the message even when it is empty, which clears one left from an
    // earlier error.
    if (result == PurchaseResult::error) r->SetResultWithMessage(result, message);
    else r->SetResult(result);
  });
}

void PurchaseResultWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = shop_ui::FindText(w, "TextTitle");
  mTextDesc = shop_ui::FindText(w, "TextDesc");
  mButtonContinue = shop_ui::FindButton(w, "ButtonContinue");
  if (mButtonContinue) mButtonContinue->OnClick([this] { Continue_Click(); });
  mAc_ESC = [this](Node*) { Continue_Click(); };
}

void PurchaseResultWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

void PurchaseResultWindow::OnDisable() { closing_ = false; }

// A null desc leaves the description untouched, for the error case that writes its own text.
void PurchaseResultWindow::ShowTexts(const char* title, const char* desc) {
  if (mButtonContinue)
    if (Node* t = mButtonContinue->GetNode().FindChild("Text")) shop_ui::ApplyKey(t->GetComponent<Text>(), "Continue");
  shop_ui::ApplyKey(mTextTitle, title);
  if (desc) shop_ui::ApplyKey(mTextDesc, desc);
}

void PurchaseResultWindow::SetResult(PurchaseResult result) {
  switch (result) {
    case PurchaseResult::success: ShowTexts("PurchaseSuccess", "PurchaseSuccessDesc"); break;
    case PurchaseResult::no_connection: ShowTexts("NoConnection", "NoConnectionDesc"); break;
    case PurchaseResult::cancel: ShowTexts("PurchaseFail", "PurchaseFailDesc"); break;
    case PurchaseResult::error: {
      // An error shares the title of a lost connection; only the description can differ.
      ShowTexts("NoConnection", nullptr);
      auto fallback = LocalizationManager::Instance().GetText("NoConnectionDesc");
      if (!fallback || !mTextDesc) break;  // no record: the description stays as it was
      // The store's message wins and the localised text fills in when there is none. The record is
      // needed either way, as its font is applied below.
      mTextDesc->SetText(message_.empty() ? fallback->text : message_);
      shop_ui::ApplyLanguageStyle(mTextDesc);
      mTextDesc->SetLanguage(fallback->font);
      break;
    }
    // A result of none keeps whatever texts the window already has.
    default: break;
  }
}

void PurchaseResultWindow::SetResultWithMessage(PurchaseResult result, const std::string& message) {
  // Must be stored before SetResult, which reads it in the error case.
  message_ = message;
  SetResult(result);
}

void PurchaseResultWindow::ShowMonthSignSuccess() { ShowTexts("PurchaseSuccess", "BuyMonthSignSuccess"); }
void PurchaseResultWindow::ShowTokenSuccess() { ShowTexts("PurchaseSuccess", "BuyTokenSuccess"); }

void PurchaseResultWindow::Continue_Click() {
  // Ignores further clicks and back presses once closing has begun; the flag is cleared when the
  // window is disabled or enabled.
  if (closing_) return;
  closing_ = true;
  shop_ui::CloseAnimated(mUI, mBG, kType);
}

}  // namespace pf
