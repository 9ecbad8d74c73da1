/*
 * Builds the pause menu of an editor test play and carries out its choices. Fill lays out the
 * buttons, Awake finds them by node name and connects them, and OnEnable refreshes the captions.
 * Each handler plays the click sound and hides the window first, then starts whatever follows: a
 * scene change, the screenshot run, the quit confirmation, or nothing for resume.
 */
#include "editor/editor_pause_window.hpp"

#include "editor/editor_dialog_layout.hpp"
#include "editor/screenshot/level_screenshot_run.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

using namespace editor_layout;

void EditorPauseWindow::Fill(Node& window) {
  Node* ui = MakeDialog(window, kSortingOrder, {560, 800});
  MakeCaption(ui, "TextTitle", "EditorPauseTitle", "Test play", {0.5f, 0.09f}, {460, 70}, 46);
  // The five buttons sit 0.15 of the panel height apart: 0.15 of 800 is 120, which leaves 28
  // between buttons 92 high. A further button needs a taller panel or a smaller step.
  MakeTextButton(ui, "ButtonClose", "art/ui/button_green.svg", "EditorResume", "Resume", {0.5f, 0.24f}, {380, 92});
  MakeTextButton(ui, "ButtonRePlay", "art/ui/button_blue.svg", "EditorReplay", "Replay", {0.5f, 0.39f}, {380, 92});
  MakeTextButton(ui, "ButtonToEditor", "art/ui/button_blue.svg", "EditorBackToEditor", "Editor", {0.5f, 0.54f},
                 {380, 92});
  MakeTextButton(ui, "ButtonScreenShot", "art/ui/button_grey.svg", "EditorScreenShotAll", "Photograph all levels",
                 {0.5f, 0.69f}, {380, 92});
  MakeTextButton(ui, "ButtonToMain", "art/ui/button_grey.svg", "EditorToMap", "Map", {0.5f, 0.84f}, {380, 92});
  // Added after the buttons, so that Awake can find them by name however soon it runs.
  window.AddComponent<EditorPauseWindow>();
}

void EditorPauseWindow::Awake() {
  Node& w = GetNode();
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonRePlay = FindButton(w, "ButtonRePlay");
  mButtonToMain = FindButton(w, "ButtonToMain");
  mButtonToEditor = FindButton(w, "ButtonToEditor");
  mButtonScreenShot = FindButton(w, "ButtonScreenShot");
  // Each lookup may give null, so a button missing from the layout merely loses its action and the
  // others still work.
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonRePlay) mButtonRePlay->OnClick([this] { RePlay_Click(); });
  if (mButtonToMain) mButtonToMain->OnClick([this] { ToMain_Click(); });
  if (mButtonToEditor) mButtonToEditor->OnClick([this] { ToEditor_Click(); });
  if (mButtonScreenShot) mButtonScreenShot->OnClick([this] { ScreenShot_Click(); });
  // The back key resumes play exactly as the Resume button does, click sound included.
  mAc_ESC = [this](Node*) { Close_Click(); };
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyCaptions(GetNode()); });
}

void EditorPauseWindow::OnEnable() {
  WindowBase::OnEnable();
  ApplyCaptions(GetNode());
}

void EditorPauseWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  PanelHelper::Instance().HideWindow(kType);
}

// Leaves for the map directly, without the confirmation that RePlay_Click asks for.
void EditorPauseWindow::ToMain_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  PanelHelper::Instance().HideWindow(kType);
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
}

void EditorPauseWindow::ToEditor_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  PanelHelper::Instance().HideWindow(kType);
  // The editor reopens the level of the board's level info with the variant it kept.
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Editor);
}

void EditorPauseWindow::ScreenShot_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  PanelHelper::Instance().HideWindow(kType);
  LevelScreenshotRun::Start();
}

void EditorPauseWindow::RePlay_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  PanelHelper::Instance().HideWindow(kType);
  // A confirmed quit goes through the level's own quit steps before the replay screen opens.
  ConfirmQuitLevel([] {
    // Runs after this window was hidden, so it captures nothing and uses only singletons and
    // constants. If the replay window does not open, the GamePlay scene is loaded again, which
    // still restarts the level.
    if (!PanelHelper::Instance().OpenWindow(kReplayWindow, [](Node*) {}))
      LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::GamePlay);
  });
}

}  // namespace pf
