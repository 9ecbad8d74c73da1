/*
 * Builds and runs the dialog that explains how the bank fills. Fill creates the nodes and Awake
 * finds them again by name, so a renamed node has to be changed in both. Start sends the buttons
 * and the escape action to OnCloseClick and sets the texts; OnEnable prepares each showing.
 */
#include "rewards/piggy/piggy_bank_detail_window.hpp"

#include <string>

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
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/piggy/piggy_bank_level_up_tip.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"

namespace pf {
namespace {

// A label that was not found is passed over.
void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

}  // namespace

void PiggyBankDetailWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {720, 860});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.07f}, {520, 70}, 48);
  // "Each [star] = [coin] 150"
  Node* rule = ui::MakeNode(ui, "Rule", {0.5f, 0.2f}, {560, 90});
  dialog_kit::Label(rule, "TextEach", {0.1f, 0.5f}, {140, 60}, 34);  // left of the star
  ui::MakeImage(rule, "Star", "art/ui/star.svg", {0.38f, 0.5f}, {70, 70})->SetRaycastTarget(false);
  Text* equal = dialog_kit::Label(rule, "TextEqual", {0.52f, 0.5f}, {50, 60}, 40);
  equal->SetText("=");
  ui::MakeImage(rule, "Coin", "art/ui/coin.svg", {0.65f, 0.5f}, {64, 64})->SetRaycastTarget(false);
  dialog_kit::Label(rule, "TextGoldNum", {0.85f, 0.5f}, {130, 60}, 40);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.38f}, {640, 180}, 30);
  // The tip is built without a position argument, so its place in this dialog is set afterwards.
  PiggyBankLevelUpTip::Build(ui)->GetNode().Rect()->SetAnchor({0.5f, 0.66f});
  dialog_kit::TextButton(ui, "ButtonOK", {0.5f, 0.9f}, {300, 100});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // Comes last because Awake looks the nodes up by name and needs them to exist.
  window.AddComponent<PiggyBankDetailWindow>();
}

void PiggyBankDetailWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonOK = FindButton(w, "ButtonOK");
  mTextEach = FindText(w, "TextEach");
  mTextEqual = FindText(w, "TextEqual");
  mTextGoldNum = FindText(w, "TextGoldNum");
  mTextDesc = FindText(w, "TextDesc");
}

void PiggyBankDetailWindow::Start() {
  if (mButtonClose) {
    mButtonClose->OnClick([this] { OnCloseClick(); });
    // The corner button is wired but switched off, which leaves OK and mAc_ESC as the ways out.
    mButtonClose->GetNode().SetActive(false);
  }
  if (mButtonOK) mButtonOK->OnClick([this] { OnCloseClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
  RefreshTexts();
  // The texts set just above would otherwise stay in the old language while the window exists.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PiggyBankDetailWindow::OnEnable() {
  WindowBase::OnEnable();
  // OnCloseClick leaves the flag set, so without this reset a window shown a second time could not
  // be closed.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

void PiggyBankDetailWindow::RefreshTexts() {
  Key(mTextTitle, "PiggyBankDetailTitle");
  // The OK label has no field of its own and is fetched from the button's "Text" child each time.
  if (mButtonOK)
    if (Node* t = mButtonOK->GetNode().FindChild("Text")) Key(t->GetComponent<Text>(), "OK");
  Key(mTextDesc, "PiggyBankTitleDesc_2");
  Key(mTextEach, "Each");
  if (mTextGoldNum) {
    // Taken from the manager's constant, so the explanation follows a change of the rate. A bare
    // number has no text key, hence the separate call for the language style.
    mTextGoldNum->SetText(std::to_string(PiggyBankManager::kCoinsPerStar));
    dialog_kit::ApplyLanguageStyle(mTextGoldNum);
  }
  dialog_kit::ApplyLanguageStyle(mTextEqual);
}

void PiggyBankDetailWindow::OnCloseClick() {
  // A second click or escape during the same showing stops here, so the sound and mAc_Close do not
  // run twice.
  if (closing_) return;
  closing_ = true;
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  PanelHelper::Instance().HideWindow(kType);
  // Called after the hide request and not cleared, so it runs again at the close of a later
  // showing unless it is replaced.
  if (mAc_Close) mAc_Close();
}

}  // namespace pf
