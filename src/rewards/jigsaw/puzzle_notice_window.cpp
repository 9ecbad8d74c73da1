/*
 * Shows an announcement with a sample picture, whose buttons both do nothing but close it. Fill
 * builds the nodes and adds the component, Awake finds them by name, and Start connects both
 * buttons and mAc_ESC to Close. A callback given through SetCloseCallback is held until the
 * closing animation hands control back, then run once.
 */
#include "rewards/jigsaw/puzzle_notice_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"

namespace pf {

void PuzzleNoticeWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {620, 780});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {500, 70}, 48);
  ui::MakeImage(ui, "Frame", "art/app/jigsaw/board_frame.svg", {0.5f, 0.38f}, {300, 300})->SetRaycastTarget(false);
  // The picture is looked up once, while the window is being built; RefreshTexts leaves it alone.
  ui::MakeImage(ui, "Picture", PinTuManager::Instance().GetPicture(10), {0.5f, 0.38f}, {272, 272})
      ->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.73f}, {540, 110}, 30);
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.885f}, {260, 96});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<PuzzleNoticeWindow>();
}

void PuzzleNoticeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void PuzzleNoticeWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PuzzleNoticeWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "PuzzleNoticeWindowTitle");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "PuzzleNoticeWindowDesc");
  // The button's caption is a child node named Text, so it is looked up at each refresh instead of
  // being kept in a field.
  if (mButtonContinue)
    if (Text* t = FindText(mButtonContinue->GetNode(), "Text")) cover_layout::ApplyText(*t, "Continue");
}

void PuzzleNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  // Without this reset, a window shown a second time would ignore Close.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

void PuzzleNoticeWindow::Close() {
  // A second press during the animation must not start another close.
  if (closing_) return;
  closing_ = true;
  dialog_kit::CloseAnimated(mUI, mBG, kType, [this] {
    // The callback is moved out and the field cleared before it runs, so it may set a new callback
    // for the next closing without having it wiped afterwards.
    std::function<void()> run = std::move(close_);
    close_ = nullptr;
    if (run) run();
  });
}

}  // namespace pf
