/*
 * Builds and runs a message box that other code fills in with texts and callbacks. Fill lays out
 * the nodes by name and adds the component, Awake finds those nodes again and connects the
 * buttons, and Setup chooses the layout and stores the texts and callbacks. A click hides the
 * window first and then runs the stored callback.
 */
#include "map/info_tip_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"

namespace pf {

void InfoTipWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, {600, 560});
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.13f}, {520, 70}, 46, home_ui::kDark);
  Text* desc = home_ui::MakeLabel(ui, "TextDesc", {0.5f, 0.45f}, {520, 230}, 32, home_ui::kDark);
  desc->SetWrap(true);
  // Invisible markers: Setup copies their anchors to the buttons, so moving a marker moves the
  // button that uses it.
  ui::MakeNode(ui, "Left", {0.28f, 0.82f}, {10, 10});
  ui::MakeNode(ui, "Mid", {0.5f, 0.82f}, {10, 10});
  ui::MakeNode(ui, "Right", {0.72f, 0.82f}, {10, 10});
  home_ui::MakeTextButton(ui, "ButtonConfirm", "art/ui/button_green.svg", {230, 100}, {0.5f, 0.82f}, "Confirm");
  home_ui::MakeTextButton(ui, "ButtonCancel", "art/ui/button_grey.svg", {230, 100}, {0.72f, 0.82f}, "Cancel");
  // Added last, so the children already exist when Awake searches for them by name.
  window.AddComponent<InfoTipWindow>();
}

void InfoTipWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mTextDesc = home_ui::FindText(w, "TextDescLabel");
  mButtonConfirm = home_ui::FindButton(w, "ButtonConfirm");
  mButtonCancel = home_ui::FindButton(w, "ButtonCancel");
  // Both buttons call their label "Text", so each search starts at its own button, not at the
  // window.
  if (mButtonConfirm) mTextConfirm = home_ui::FindText(mButtonConfirm->GetNode(), "Text");
  if (mButtonCancel) mTextCancel = home_ui::FindText(mButtonCancel->GetNode(), "Text");
  mLeft = w.FindDeep("Left");
  mMid = w.FindDeep("Mid");
  mRight = w.FindDeep("Right");
  if (mButtonConfirm) mButtonConfirm->OnClick([this] { Confirm_Click(); });
  if (mButtonCancel) mButtonCancel->OnClick([this] { Cancel_Click(); });
  mAc_ESC = [this](Node*) { OnBack(); };
}

void InfoTipWindow::Start() {
  // Opened by name with nothing to say (the driver): an empty box with its one button.
  if (!setUp_) Setup(InfoTipButtonMode::one_button, nullptr, nullptr, "", "", "Confirm", "Cancel");
}

void InfoTipWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(mUI, mBG);
}

// May be called again on the same window: every call sets the cancel button's visibility, the
// positions, the callbacks and the texts anew. A call made before Start also keeps Start from
// filling in the empty box.
void InfoTipWindow::Setup(InfoTipButtonMode mode, Callback confirm, Callback cancel, const std::string& titleKey,
                          const std::string& desc, const std::string& confirmKey, const std::string& cancelKey) {
  setUp_ = true;
  const bool two = mode == InfoTipButtonMode::two_button;
  auto place = [](Button* b, Node* marker) {
    if (!b || !marker) return;
    b->GetNode().Rect()->SetAnchor(marker->Rect()->AnchorMin());
    b->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  };
  // A lone confirm button stands in the middle at 0.5; with two, confirm moves to 0.28 and cancel
  // takes 0.72.
  place(mButtonConfirm, two ? mLeft : mMid);
  if (mButtonCancel) {
    mButtonCancel->GetNode().SetActive(two);
    if (two) place(mButtonCancel, mRight);
  }
  onConfirm = std::move(confirm);
  onCancel = std::move(cancel);
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, titleKey.c_str());
  if (mTextDesc) {
    auto& loc = LocalizationManager::Instance();
    mTextDesc->SetText(desc);
    // The description is finished text, not a key, so its font and weight are set here by hand.
    mTextDesc->SetLanguage(loc.GetFont());
    mTextDesc->SetBold(loc.IsNotEnglish() == 1);
  }
  if (mTextConfirm) cover_layout::ApplyText(*mTextConfirm, confirmKey.c_str());
  if (mTextCancel) cover_layout::ApplyText(*mTextCancel, cancelKey.c_str());
}

void InfoTipWindow::Confirm_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // Hidden before the callback runs, so a callback that opens this box again is not undone by the
  // hide.
  PanelHelper::Instance().HideWindow(kType);
  // Runs a copy: the callback may call Setup, which replaces onConfirm while the function is still
  // running. An empty callback is skipped.
  if (Callback cb = onConfirm) cb();
}

void InfoTipWindow::Cancel_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  PanelHelper::Instance().HideWindow(kType);
  if (Callback cb = onCancel) cb();
}

void InfoTipWindow::OnBack() {
  // With one button the cancel node is inactive, so back does nothing and the box waits for
  // confirm.
  if (mButtonCancel && mButtonCancel->GetNode().ActiveSelf()) Cancel_Click();
}

}  // namespace pf
