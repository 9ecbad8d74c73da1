/*
 * Builds and runs the dialog that offers the stage GetLastUnDone returns, to be played or passed
 * over. Fill creates the nodes and adds the component, and Awake finds them again by name, so the
 * names in both must agree. Each enabling resets acted_ and refreshes the picture, while the texts
 * are set at Start and on a language change. Play looks the stage up anew and takes one of two
 * paths: a stick stage loads a scene, and any other kind opens a curtain whose callback starts the
 * level once the screen is covered.
 */
#include "minigame/small_game_unlock_tip_window.hpp"

#include <optional>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/minigame_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/curtain_cover_window.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "minigame/small_game_manager.hpp"

namespace pf {
namespace {
constexpr const char* kClickSound = "qox_sound_button_clicked";
}

void SmallGameUnlockTipWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {600, 640});
  ui::MakeImage(ui, "Picture", "art/app/minigame/stage_timed.svg", {0.5f, 0.24f}, {340, 230})->SetRaycastTarget(false);
  ui::MakeImage(ui, "Dog", "art/app/minigame/dog.svg", {0.14f, 0.36f}, {140, 140})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.6f}, {520, 96}, 34);
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.77f}, {300, 100});
  Button* skip = dialog_kit::TextButton(ui, "ButtonSkip", {0.5f, 0.92f}, {260, 72}, "art/ui/button_grey.svg");
  if (Node* t = skip->GetNode().FindChild("Text"))
    if (Text* label = t->GetComponent<Text>()) label->SetFontSize(26);
  window.AddComponent<SmallGameUnlockTipWindow>();
}

// The pointers can be null when a node is missing, which is why each later use tests them first.
void SmallGameUnlockTipWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  if (Node* bg = w.FindChild("BG")) mBlack = bg->GetComponent<Image>();
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonSkip = FindButton(w, "ButtonSkip");
  mTextDesc = FindText(w, "TextDesc");
  // The back key does nothing here: the player chooses Play or Skip.
  mAc_ESC = [](Node*) {};
}

void SmallGameUnlockTipWindow::Start() {
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  if (mButtonSkip) mButtonSkip->OnClick([this] { Skip_Click(); });
  ApplyTexts();
  // Keeps an open dialog in step with a language change; the direct call above gives the first
  // texts.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void SmallGameUnlockTipWindow::ApplyTexts() {
  auto button = [](Button* b, const char* key) {
    if (!b) return;
    if (Node* t = b->GetNode().FindChild("Text"))
      if (Text* label = t->GetComponent<Text>()) cover_layout::ApplyText(*label, key);
  };
  button(mButtonPlay, "PlaySmallGame");
  button(mButtonSkip, "Skip");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "SmallGameUnlockTipDesc");
}

void SmallGameUnlockTipWindow::OnEnable() {
  WindowBase::OnEnable();
  // A window shown again may still hold true from an earlier Play, and the button would then do
  // nothing.
  acted_ = false;
  // The picture of the stage Play starts: the one added last.
  if (Node* pic = GetNode().FindDeep("Picture"))
    if (Image* img = pic->GetComponent<Image>()) img->SetSprite(SmallGameStageArt(SmallGameManager::Instance().GetLastUnDone()));
  if (mBlack) {
    // Starts from clear each time, since the last fade may have left the shade dark.
    mBlack->SetColor({0, 0, 0, 0});
    FadeTo(*mBlack, 0.8f, 0.3f).Run();
  }
  // Where the victory screen holds its panel.
  const MiniGameLinks& links = MiniGameEntry();
  if (mUI && links.victoryShown && links.victoryShown()) mUI->Rect()->SetAnchoredPosition({0, 0});
}

void SmallGameUnlockTipWindow::Play_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // acted_ goes up only when a start is under way, so a second tap cannot load the scene or open
  // the curtain twice. The early returns below leave it false, and the player can try again.
  if (acted_) return;
  SmallGameManager& m = SmallGameManager::Instance();
  const SmallGameInfo* stage = m.GetStage(m.GetLastUnDone());
  if (!stage) return;
  m.CurrentStageId = stage->Id;
  if (stage->Kind == SmallGameKind::stickGame) {
    LevelManager& scenes = LevelManager::Instance();
    if (scenes.Switching()) return;
    acted_ = true;
    Hide();
    scenes.LoadScene(scenes.CurrentScene(), static_cast<int>(SceneId::SmallGame));
    return;
  }
  const MiniGameLinks& links = MiniGameEntry();
  // An unset link counts as no level, and the dialog then stays open.
  const std::optional<LevelInfo> level = links.timedLevel ? links.timedLevel(stage->SubIndex) : std::nullopt;
  if (!level) return;
  acted_ = true;
  // The callback can run after this function has returned, so it carries its own copy of the
  // level. It does not capture this either and reaches the dialog through kType.
  const LevelInfo chosen = *level;
  const bool opened = PanelHelper::Instance().OpenWindow(CurtainCoverWindow::kType, [chosen](Node* w) {
    auto* curtain = w ? w->GetComponent<CurtainCoverWindow>() : nullptr;
    if (!curtain) return;
    // The dialog and the victory screen are hidden here, under the closed curtain, so the change
    // to the board is not seen.
    curtain->SetCoveredCallback([chosen] {
      const MiniGameLinks& l = MiniGameEntry();
      PanelHelper::Instance().HideWindow(kType);
      if (l.victoryShown && l.victoryShown() && l.hideVictory) l.hideVictory();
      if (!l.startInPlace || !l.startInPlace(chosen, false)) {
        // The board could not take the level: back to the map, where the stage still waits.
        LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
      }
    });
  });
  // acted_ was raised before the opening was tried, so a failure has to take it back or Play would
  // stay dead.
  if (!opened) acted_ = false;
}

void SmallGameUnlockTipWindow::Skip_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  Hide();
}

void SmallGameUnlockTipWindow::Hide() { PanelHelper::Instance().HideWindow(kType); }

}  // namespace pf
