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

namespace pf {
namespace {
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
}  // namespace

void TimeLimitedEndWindow::RegisterWindows() {
  PanelHelper::RegisterWindow(kWinType, FillWin);
  PanelHelper::RegisterWindow(kFailType, FillFail);
}

void TimeLimitedEndWindow::FillWin(Node& window) { Fill(window, true); }
void TimeLimitedEndWindow::FillFail(Node& window) { Fill(window, false); }

void TimeLimitedEndWindow::Fill(Node& window, bool won) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0.8f});
  backdrop->SetRaycastTarget(true);
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {600, 560});
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  Node* ui = &panel->GetNode();
  Node* title = ui::MakeNode(ui, "TextTitle", {0.5f, 0.14f}, {520, 80});
  ui::MakeText(title, "TextTitleLabel", "", 52, kDark)->SetLanguage("en");
  Image* picture = ui::MakeImage(ui, "Picture", won ? "art/ui/star.svg" : "art/app/special/clock.svg", {0.5f, 0.42f},
                                 {170, 170});
  picture->SetRaycastTarget(false);
  Node* desc = ui::MakeNode(ui, "TextDesc", {0.5f, 0.66f}, {520, 70});
  ui::MakeText(desc, "TextDescLabel", "", 32, kDark)->SetLanguage("en");
  Button* go = ui::MakeButton(ui, "ButtonContinue", won ? "art/ui/button_green.svg" : "art/ui/button_blue.svg", {300, 104},
                              {0.5f, 0.86f});
  go->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  Text* t = ui::MakeText(&go->GetNode(), "TextContinue", "Continue", 42);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kDark, 3);
  window.AddComponent<TimeLimitedEndWindow>(won);
}

void TimeLimitedEndWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  if (Node* n = w.FindDeep("TextTitleLabel")) mTextTitle = n->GetComponent<Text>();
  if (Node* n = w.FindDeep("TextDescLabel")) mTextDesc = n->GetComponent<Text>();
  if (Node* n = w.FindDeep("TextContinue")) mTextContinue = n->GetComponent<Text>();
  if (Node* n = w.FindDeep("ButtonContinue")) mButtonContinue = n->GetComponent<Button>();
  if (mButtonContinue) mButtonContinue->OnClick([this] { Continue_Click(); });
  mAc_ESC = [this](Node*) { Continue_Click(); };
}

void TimeLimitedEndWindow::Start() {
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void TimeLimitedEndWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, won_ ? "TimeLimitedWon" : "TimeIsUp");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, won_ ? "TimeLimitedWonDesc" : "TimeIsUpDesc");
  if (mTextContinue) cover_layout::ApplyText(*mTextContinue, "Continue");
}

void TimeLimitedEndWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  UIHelper::UI_Open(mUI, mBG);
  AudioManager& audio = AudioManager::Instance();
  audio.StopMusic();
  audio.SetMusicPitch(1);
  audio.PlaySound(won_ ? "qox_game_win" : "qox_game_lose");
}

void TimeLimitedEndWindow::Continue_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  LevelManager& scenes = LevelManager::Instance();
  if (leaving_ || scenes.Switching()) return;
  leaving_ = true;
  scenes.LoadScene(SceneId::GamePlay, SceneId::Main);
}

}  // namespace pf
