/*
 * Runs the shared part of a window that offers a reward for one video: its texts, its clicks and
 * the state of one showing. OnEnable starts a showing by setting shown_ and clearing paid_ and
 * closing_; ClickGet and ClickClose test those flags and tell the subclass whether to go on.
 * Nothing here sets paid_ to true, so the subclass has to do it on payout.
 */
#include "frame/windows/video_offer_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";

}  // namespace

void VideoOfferWindow::BindClicks() {
  if (mButtonGet) mButtonGet->OnClick([this] { Get_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void VideoOfferWindow::Start() {
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void VideoOfferWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, keys_.title);
  if (mText_1) cover_layout::ApplyText(*mText_1, keys_.body);
  if (mTextGet) cover_layout::ApplyText(*mTextGet, keys_.get);
}

void VideoOfferWindow::OnEnable() {
  WindowBase::OnEnable();
  shown_ = true;
  paid_ = closing_ = false;
}

void VideoOfferWindow::PlayOpening() {
  // Only x returns to 0; y keeps its present value.
  if (mUI && mUI->Rect()) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
}

bool VideoOfferWindow::ClickGet() {
  AudioManager::Instance().PlaySound(kClickSound);
  return AwaitingVideo() && !closing_;
}

bool VideoOfferWindow::ClickClose() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_ || !shown_) return false;
  // Set on the first accepted close, so a second tap or back key gets false.
  closing_ = true;
  return true;
}

}  // namespace pf
