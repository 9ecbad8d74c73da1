/*
 * Builds and runs the closing dialog of a timed level, one class serving both the won and the lost
 * end. The two fill functions share Fill, whose flag picks the art and is handed to the component,
 * which later picks its texts and sound by it. Continue and the back key both go through
 * Continue_Click to the main scene.
 */
#include "level_ui/time_limited_level_end_windows.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/dialog_layout.hpp"

namespace pf {
void TimeLimitedEndWindow::RegisterWindows() {
  PanelHelper::RegisterWindow(kWinType, FillWin);
  PanelHelper::RegisterWindow(kFailType, FillFail);
}

void TimeLimitedEndWindow::FillWin(Node& window) { Fill(window, true); }
void TimeLimitedEndWindow::FillFail(Node& window) { Fill(window, false); }

// The labels are created without their words, which ApplyTexts writes from Start. The component is
// added last, so the nodes that Awake looks up by name already exist.
void TimeLimitedEndWindow::Fill(Node& window, bool won) {
  using namespace dialog_layout;
  Node* ui = MakeDialog(window, kSortingOrder, {600, 560});
  MakeLabel(ui, "TextTitle", {0.5f, 0.14f}, {520, 80}, 52);
  Image* picture = ui::MakeImage(ui, "Picture", won ? "art/ui/star.svg" : "art/app/special/clock.svg", {0.5f, 0.42f},
                                 {170, 170});
  picture->SetRaycastTarget(false);
  MakeLabel(ui, "TextDesc", {0.5f, 0.66f}, {520, 70}, 32);
  MakeTextButton(ui, "ButtonContinue", won ? "art/ui/button_green.svg" : "art/ui/button_blue.svg", {300, 104},
                 {0.5f, 0.86f}, "TextContinue", 42);
  window.AddComponent<TimeLimitedEndWindow>(won);
}

void TimeLimitedEndWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  using namespace dialog_layout;
  mTextTitle = FindLabel(w, "TextTitle");
  mTextDesc = FindLabel(w, "TextDesc");
  mTextContinue = FindText(w, "TextContinue");
  mButtonContinue = FindButton(w, "ButtonContinue");
  if (mButtonContinue) mButtonContinue->OnClick([this] { Continue_Click(); });
  mAc_ESC = [this](Node*) { Continue_Click(); };
}

void TimeLimitedEndWindow::Start() {
  ApplyTexts();
  // The texts are written again on a language change, so an open dialog follows it.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void TimeLimitedEndWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, won_ ? "TimeLimitedWon" : "TimeIsUp");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, won_ ? "TimeLimitedWonDesc" : "TimeIsUpDesc");
  if (mTextContinue) cover_layout::ApplyText(*mTextContinue, "Continue");
}

void TimeLimitedEndWindow::OnEnable() {
  WindowBase::OnEnable();
  // Cleared at each enabling, so a dialog that is shown again can be left again.
  leaving_ = false;
  UIHelper::UI_Open(mUI, mBG);
  AudioManager& audio = AudioManager::Instance();
  // The level may have left the music sped up, so the pitch goes back to 1 along with stopping it,
  // before the closing sound.
  audio.StopMusic();
  audio.SetMusicPitch(1);
  audio.PlaySound(won_ ? "qox_game_win" : "qox_game_lose");
}

void TimeLimitedEndWindow::Continue_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  LevelManager& scenes = LevelManager::Instance();
  // The click sound comes before this check: a second tap is still heard but does not ask for
  // another scene load.
  if (leaving_ || scenes.Switching()) return;
  leaving_ = true;
  scenes.LoadScene(SceneId::GamePlay, SceneId::Main);
}

}  // namespace pf
