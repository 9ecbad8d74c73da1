/*
 * Builds a small message window and closes it from either button or the back action. Fill creates
 * the named nodes, Awake looks them up and wires the handlers, and Start sets the texts and keeps
 * them in step with the language. OnEnable prepares the window for each showing, Close ends it.
 */
#include "shop/no_ads_tip_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "shop/shop_ui.hpp"

namespace pf {

void NoAdsTipWindow::Fill(Node& window) {
  Node* ui = shop_ui::DialogFrame(window, kSortingOrder, {600, 500});
  shop_ui::Label(ui, "TextTitle", {0.5f, 0.13f}, {480, 70}, 48);
  Text* t = shop_ui::Label(ui, "Text_1", {0.5f, 0.45f}, {520, 200}, 32);
  t->SetWrap(true);
  shop_ui::TextButton(ui, "ButtonContinue", {0.5f, 0.82f}, {280, 104});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
  window.AddComponent<NoAdsTipWindow>();
}

void NoAdsTipWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = shop_ui::FindText(w, "TextTitle");
  mText_1 = shop_ui::FindText(w, "Text_1");
  mButtonClose = shop_ui::FindButton(w, "ButtonClose");
  mButtonContinue = shop_ui::FindButton(w, "ButtonContinue");
  // Both buttons share one handler, and a button that was not found is skipped.
  for (Button* b : {mButtonClose, mButtonContinue})
    if (b) b->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void NoAdsTipWindow::Start() {
  SetTexts();
  // Sets the texts again on a language change while the window exists.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { SetTexts(); });
}

void NoAdsTipWindow::SetTexts() {
  shop_ui::ApplyKey(mTextTitle, "Tips");
  shop_ui::ApplyKey(mText_1, "noVideoText");
  // The caption is a child node of the button, not the button's own text, so it is looked up
  // there.
  if (mButtonContinue)
    if (Node* t = mButtonContinue->GetNode().FindChild("Text")) shop_ui::ApplyKey(t->GetComponent<Text>(), "Continue");
}

void NoAdsTipWindow::OnEnable() {
  WindowBase::OnEnable();
  // Close leaves the flag set; without this reset a window shown again could not be closed.
  closing_ = false;
  if (mUI && mUI->Rect()) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
}

void NoAdsTipWindow::Close() {
  // A second tap during the closing animation must not start another one.
  if (closing_) return;
  closing_ = true;
  shop_ui::CloseAnimated(mUI, mBG, kType);
}

}  // namespace pf
