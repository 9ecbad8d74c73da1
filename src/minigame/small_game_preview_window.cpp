/*
 * Shows the card of the first waiting stage and starts that stage. Refresh copies the stage out of
 * SmallGameManager into stage_, and the texts, the picture and Play_Click work from that copy.
 * Play_Click records the id as CurrentStageId and loads the mini-game scene for a stick puzzle or
 * the board scene for a timed level. acted_ lets one Play or Close through per opening: either
 * sets it, and OnEnable clears it.
 */
#include "minigame/small_game_preview_window.hpp"

#include <string>

#include "board/core/game_play.hpp"
#include "engine/motion/sequence.hpp"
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
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "minigame/small_game_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
// The dog keeps this height and slides 610 units right, from x -800 to -190.
constexpr Vec2 kDogStart{-800, 523};
constexpr float kDogX = -190;


}  // namespace

void SmallGamePreviewWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {620, 860});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {500, 76}, 54);
  Node* pics = ui::MakeNode(ui, "PicList", {0.5f, 0.31f}, {440, 280});
  // Pictures are added in id order, since Refresh shows the one whose position in mPicList equals
  // the stage id.
  for (int id = 0; id < SmallGameManager::kStageCount; ++id) {
    Image* pic = ui::MakeImage(pics, "Pic" + std::to_string(id), SmallGameStageArt(id), {0.5f, 0.5f}, {440, 280});
    pic->SetRaycastTarget(false);
    pic->GetNode().SetActive(false);
  }
  Image* piece = ui::MakeImage(ui, "Piece", "art/app/minigame/sticks.svg", {0.9f, 0.15f}, {150, 150});
  piece->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.62f}, {540, 80}, 32);
  dialog_kit::Label(ui, "TextPrize", {0.3f, 0.72f}, {200, 56}, 36);
  ui::MakeImage(ui, "Coin", "art/ui/coin.svg", {0.52f, 0.72f}, {64, 64})->SetRaycastTarget(false);
  Text* num = dialog_kit::Label(ui, "TextPrizeNum", {0.68f, 0.72f}, {160, 60}, 44, {1, 0.76f, 0.12f, 1});
  num->SetOutline(true, dialog_kit::kDark, 4);
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.87f}, {280, 104});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // The dog walks in from the left edge below the card.
  Image* dog = ui::MakeImage(&window, "Dog", "art/app/minigame/dog.svg", {0.5f, 0.5f}, {240, 240});
  dog->SetRaycastTarget(false);
  dog->GetNode().SetActive(false);
  window.AddComponent<SmallGamePreviewWindow>();
}

void SmallGamePreviewWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mTextPrize = FindText(w, "TextPrize");
  mTextPrizeNum = FindText(w, "TextPrizeNum");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mDog = w.FindChild("Dog");
  mPiece = w.FindDeep("Piece");
  if (Node* pics = w.FindDeep("PicList"))
    for (const auto& p : pics->Children()) mPicList.push_back(p.get());
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void SmallGamePreviewWindow::Start() {
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { Refresh(); });
}

void SmallGamePreviewWindow::Show(std::function<void()> closeCallback) {
  // Show and OnEnable both refresh, so the card is filled whichever of them comes last.
  closeCallback_ = std::move(closeCallback);
  Refresh();
}

void SmallGamePreviewWindow::OnEnable() {
  WindowBase::OnEnable();
  acted_ = false;
  UIHelper::UI_Open(mUI, mBG);
  if (mDog) {
    mDog->SetActive(true);
    mDog->Rect()->SetAnchoredPosition(kDogStart);
    // The dog waits 0.3 s and slides for 0.2 s, arriving at 0.5 s, just when the sticks begin to
    // grow; they are full size at 0.7 s. Both sequences run under this window as owner, which lets
    // OnDisable stop them.
    Sequence{}.AppendInterval(0.3f).Append(AnchoredMoveTo(*mDog->Rect(), {kDogX, kDogStart.y}, 0.2f, Ease::OutSine)).Run(this);
  }
  if (mPiece) {
    mPiece->SetActive(true);
    mPiece->SetLocalScale(0);
    Sequence{}.AppendInterval(0.5f).Append(ScaleTo(*mPiece, 1.f, 0.2f, Ease::OutSine)).Run(this);
  }
  Refresh();
}

void SmallGamePreviewWindow::OnDisable() {
  // Stopping the tweens first keeps them from moving the dog or the sticks after both are hidden.
  Tweens().KillOwner(this);
  if (mDog) {
    Tweens().KillOwner(mDog);
    mDog->SetActive(false);
  }
  if (mPiece) mPiece->SetActive(false);
}

void SmallGamePreviewWindow::ApplyTexts() {
  auto key = [](Text* t, const std::string& k) {
    if (t) cover_layout::ApplyText(*t, k.c_str());
  };
  key(mTextTitle, stage_.NameKey);
  key(mTextDesc, stage_.DescKey);
  key(mTextPrize, "Prize");
  if (mButtonPlay)
    if (Node* t = mButtonPlay->GetNode().FindChild("Text"))
      if (Text* label = t->GetComponent<Text>()) cover_layout::ApplyText(*label, "Go");
  dialog_kit::ApplyLanguageStyle(mTextPrizeNum);
  if (mTextPrizeNum) mTextPrizeNum->SetText(std::to_string(stage_.RewardGold));
}

void SmallGamePreviewWindow::Refresh() {
  const SmallGameManager& m = SmallGameManager::Instance();
  // With nothing waiting the id is -1 and GetStage gives null: the card keeps its old texts, but
  // hasStage_ turns false and Play does nothing beyond its click sound.
  const SmallGameInfo* s = m.GetStage(m.GetFirstUnDone());
  hasStage_ = s != nullptr;
  if (!s) return;
  stage_ = *s;
  ApplyTexts();
  for (int i = 0; i < int(mPicList.size()); ++i) mPicList[size_t(i)]->SetActive(i == stage_.Id);
}

void SmallGamePreviewWindow::Play_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!hasStage_ || acted_) return;
  if (stage_.Kind == SmallGameKind::stickGame) {
    LevelManager& scenes = LevelManager::Instance();
    // acted_ is still false here, so a press during a scene switch can be repeated afterwards.
    if (scenes.Switching()) return;
    acted_ = true;
    // Has to be set before the scene loads: the mini-game's BuildStage picks its stage by this id.
    SmallGameManager::Instance().CurrentStageId = stage_.Id;
    // Leaving through Play does not call closeCallback_; only Close_Click does.
    PanelHelper::Instance().HideWindow(kType);
    scenes.LoadScene(scenes.CurrentScene(), static_cast<int>(SceneId::SmallGame));
    return;
  }
  if (stage_.Kind != SmallGameKind::timeLimitGame) return;
  const MiniGameLinks& links = MiniGameEntry();
  const std::optional<LevelInfo> level = links.timedLevel ? links.timedLevel(stage_.SubIndex) : std::nullopt;
  SmallGameManager::Instance().CurrentStageId = stage_.Id;
  // No level for this stage: the card stays open and can still be closed.
  if (!level) return;
  LevelManager& scenes = LevelManager::Instance();
  if (scenes.Switching()) return;
  acted_ = true;
  GamePlay::mLevelInfo = *level;
  PanelHelper::Instance().HideWindow(kType);
  scenes.LoadScene(SceneId::Main, SceneId::GamePlay);
}

void SmallGamePreviewWindow::Close_Click() {
  if (acted_) return;
  acted_ = true;
  if (mDog) mDog->SetActive(false);
  if (mPiece) mPiece->SetActive(false);
  dialog_kit::CloseAnimated(mUI, mBG, kType, [this] {
    if (auto cb = std::move(closeCallback_)) {
      // The member is emptied before the call, so a callback that shows the card again can store a
      // new one that is not wiped afterwards.
      closeCallback_ = nullptr;
      cb();
    }
  });
}

}  // namespace pf
