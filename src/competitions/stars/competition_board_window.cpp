/*
 * Carries the shared flow of a competition window from opening to leaving. OnEnable asks the board
 * for its ranking, draws what is already there and starts the countdown; the board's Changed
 * signal draws it again. RefreshButtons and the gate run by Update split the buttons into two
 * modes, claiming or leaving. Leave and Claim_Click both test and set leaving_, so one showing of
 * the window ends once, and OnEnable clears it for the next.
 */
#include "competitions/stars/competition_board_window.hpp"

#include <utility>

#include "competitions/leaderboards/activity_board.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

namespace {
using namespace star_windows;
constexpr float kMaskDown = 0.8f;
}  // namespace

void CompetitionBoardWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  // The rules page has a continue button of its own: this one sits on the panel.
  if (mUI)
    if (Node* n = mUI->FindChild("ButtonContinue")) mButtonContinue = n->GetComponent<Button>();
  mLoading = w.FindDeep("Loading");
  Keep(Board().RequestSent.Connect([this] {
    if (GetNode().ActiveInHierarchy()) Show(mLoading, true);
  }));
  Keep(Board().Changed.Connect([this] {
    if (!GetNode().ActiveInHierarchy()) return;
    Redraw();
    Show(mLoading, false);
  }));
}

void CompetitionBoardWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Leave(false); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Leave(false); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Leave(true); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (Button* rules = FindButton(GetNode(), "ButtonRules"))
    rules->OnClick([this] {
      AudioManager::Instance().PlaySound(kClickSound);
      Show(mRules, true);
    });
  // RefreshButtons hides the close button while a prize is due, so this test also stops the back
  // key from skipping the claim.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Leave(false);
  };
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void CompetitionBoardWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, TitleKey());
  Caption(mButtonClaim, "Claim");
  Caption(mButtonPlay, "Play");
  Caption(mButtonContinue, "Continue");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
  ApplyOwnTexts();
}

void CompetitionBoardWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  Platform().Native().HideBanner();
  gate_.Start();
  CountPop();
  PlayOpen();
  if (FadesPreview()) FadePreviewMask(0);
  // Starts hidden: RefreshButtons never shows Claim, and the gate in Update is handed the node
  // instead.
  Show(mButtonClaim ? &mButtonClaim->GetNode() : nullptr, false);
  Board().RequestRanking();
  Redraw();
  // The loop has no end of its own: OnDisable stops it, or each showing would add another.
  Tasks().Start(this, [](CompetitionBoardWindow* w) -> Task {
    for (;;) {
      ShowCountDown(w->mTextCountDown, w->SecondsLeft());
      co_await Seconds(1);
    }
  }(this));
}

void CompetitionBoardWindow::OnDisable() {
  Tasks().StopOwner(this);
  for (Button* b : {mButtonClaim, mButtonPlay, mButtonContinue})
    if (b) {
      // The next showing starts from hidden buttons at full size.
      b->GetNode().SetLocalScale(1);
      b->GetNode().SetActive(false);
    }
  Show(mLoading, false);
  if (Platform().Native().BannerAllowed()) Platform().Native().ShowBanner();
}

void CompetitionBoardWindow::Update(const FrameClock& clock) {
  rankings_frame::SpinLoading(mLoading, clock.Delta());
  // leaving_ is part of the test so that a claim already tapped no longer counts as claimable.
  gate_.Update(clock.Delta(), mLoading, mButtonClaim ? &mButtonClaim->GetNode() : nullptr, !leaving_ && Claimable());
}

void CompetitionBoardWindow::OpenWithCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  // Which of Play and Continue shows depends on play_, so the buttons are chosen again once it is
  // set.
  RefreshButtons();
}

void CompetitionBoardWindow::RefreshButtons() {
  if (Claimable()) {
    for (Button* b : {mButtonPlay, mButtonContinue, mButtonClose})
      if (b) b->GetNode().SetActive(false);
    return;
  }
  if (mButtonClaim) mButtonClaim->GetNode().SetActive(false);
  if (mButtonPlay) mButtonPlay->GetNode().SetActive(play_ != nullptr);
  if (mButtonContinue) mButtonContinue->GetNode().SetActive(play_ == nullptr);
  if (mButtonClose) mButtonClose->GetNode().SetActive(true);
}

void CompetitionBoardWindow::Leave(bool play) {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  // Done before the close, so the callback runs after any change of run.
  Reopen();
  if (FadesPreview()) FadePreviewMask(kMaskDown);
  // Moved out, so the callback can run once at most; the other one stays where it is. The closing
  // lambda owns it and a copy of the type, and uses nothing of the window itself.
  auto then = std::exchange(play ? play_ : close_, nullptr);
  PlayClose([type = std::string(Type()), then = std::move(then)] {
    PanelHelper::Instance().HideWindow(type);
    if (then) then();
  });
}

void CompetitionBoardWindow::RefreshBoard() {
  if (!GetNode().ActiveInHierarchy()) return;
  Redraw();
  Show(mLoading, false);
}

void CompetitionBoardWindow::PlayOpen() { UIHelper::UI_Open(mUI, mBG); }
void CompetitionBoardWindow::PlayClose(std::function<void()> done) { UIHelper::UI_Close(mUI, mBG, std::move(done)); }

void CompetitionBoardWindow::Claim_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  // Hidden at once, and the manager tests again: a second tap pays nothing.
  PanelHelper::Instance().HideWindow(Type());
  if (FadesPreview()) FadePreviewMask(kMaskDown);
  // A claim goes on with close_, even in a window opened with a play callback; taking it out
  // leaves nothing to run twice.
  ClaimThenShow([this] { return Claim(); }, std::exchange(close_, nullptr));
}

}  // namespace pf
