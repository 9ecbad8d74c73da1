/*
 * Offers a bonus level again, either as a plain replay or after a loss. Both window types use this
 * one class and differ by the flag that FillReplay and FillFail pass on to the component. OnEnable
 * prepares each showing and, after a loss, also reports it and plays its sound; Replay_Click then
 * restarts the board in place, while Close_Click goes back to the main scene.
 */
#include "level_ui/no_pet_replay_window.hpp"

#include "board/core/game_play.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/dialog_layout.hpp"
#include "level_ui/mission_target_window.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {
// Set in OnEnable and cleared in OnDisable, so it follows the window on show and not the one last
// created. Both types share it, hence a window clears it only while it still points at itself.
NoPetReplayWindow* gInstance = nullptr;
constexpr const char* kClickSound = "qox_sound_button_clicked";
}  // namespace

void NoPetReplayWindow::RegisterWindows() {
  PanelHelper::RegisterWindow(kType, FillReplay);
  PanelHelper::RegisterWindow(kFailType, FillFail);
}

void NoPetReplayWindow::FillReplay(Node& window) { Fill(window, false); }
void NoPetReplayWindow::FillFail(Node& window) { Fill(window, true); }

void NoPetReplayWindow::Fill(Node& window, bool lost) {
  no_pet_layout::Fill(window, kSortingOrder, "ButtonReplay", "TextReplay");
  window.AddComponent<NoPetReplayWindow>(lost);
}

NoPetReplayWindow* NoPetReplayWindow::Instance() { return gInstance; }

void NoPetReplayWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  using namespace dialog_layout;
  mTextTitle = FindLabel(w, "TextTitle");
  mTextDesc = FindLabel(w, "TextDesc");
  mButtonReplay = FindButton(w, "ButtonReplay");
  mButtonClose = FindButton(w, "ButtonClose");
  mTextReplay = FindText(w, "TextReplay");
  choice_.Bind(no_pet_layout::Slots(w));
  if (mButtonReplay) mButtonReplay->OnClick([this] { Replay_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void NoPetReplayWindow::Start() {
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] {
    ApplyTexts();
    choice_.FillSlots();
  });
}

void NoPetReplayWindow::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void NoPetReplayWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "BonusLevel");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "SelectBoosters");
  if (mTextReplay) cover_layout::ApplyText(*mTextReplay, "Retry");
}

void NoPetReplayWindow::OnEnable() {
  WindowBase::OnEnable();
  gInstance = this;
  leaving_ = false;
  UIHelper::UI_Open(mUI, mBG);
  // Each showing starts with a fresh choice, so ticks from the last try are not taken over.
  choice_.Reset();
  ApplyTexts();
  if (!lost_) return;
  // The reported number counts from 1: levelIndex 4 gives 5, and 0 means there is no level info.
  const int number = GamePlay::mLevelInfo ? GamePlay::mLevelInfo->levelIndex + 1 : 0;
  NativeBridge& native = Platform().Native();
  native.SetUmengWin(number, 0);
  const std::string& token = Platform().Analytics().TokenFor("2_goldlevel_fail_imp");
  if (!token.empty()) native.TrackMilestone(token);
  AudioManager::Instance().StopMusic();
  AudioManager::Instance().PlaySound("qox_game_lose");
}

void NoPetReplayWindow::OnDisable() {
  if (gInstance == this) gInstance = nullptr;
  // Puts the button back to full size for the next showing.
  if (mButtonReplay) mButtonReplay->GetNode().SetLocalScale(1);
  if (lost_) PlayerDataManager::Instance().blShowGifDlgInGame = false;
}

void NoPetReplayWindow::Replay_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;  // one restart per showing
  leaving_ = true;
  // The boosters go into mGameStatus before GameStart, and the old board is cleared before the new
  // one starts. With no board instance nothing restarts, but the window still hides.
  choice_.StartWith(GamePlay::mGameStatus);
  const char* type = lost_ ? kFailType : kType;
  // The hide runs from a sequence on this node, not directly in the click handler. The lambda
  // holds only the type string, so it does not reach back into the window object.
  Sequence{}.AppendInterval(0).Call([type] { PanelHelper::Instance().HideWindow(type); }).Run(&GetNode());
  MissionTargetWindow::mFadeIn = true;
  if (GamePlay* board = GamePlay::Instance()) {
    board->ClearBoard();
    board->GameStart(1);
  }
}

// Shares leaving_ with Replay_Click, so the first of the two wins and the other only plays the
// click sound.
void NoPetReplayWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  const char* type = lost_ ? kFailType : kType;
  Sequence{}.AppendInterval(0).Call([type] { PanelHelper::Instance().HideWindow(type); }).Run(&GetNode());
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
}

}  // namespace pf
