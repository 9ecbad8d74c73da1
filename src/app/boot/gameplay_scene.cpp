#include "pets/pet_manager.hpp"
#include "app/boot/gameplay_scene.hpp"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "app/boot/board_input.hpp"
#include "app/boot/board_renderer.hpp"
#include "frame/scenes/load_scene.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "frame/ui/bg_image_size.hpp"
#include "frame/ui/seasonal_flags.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/moves_use_out_window.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "board/files/level_file.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/map_level_info.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/log.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/prop_collect_window.hpp"
#include "level_ui/victory_window.hpp"
#include "map/achievement_tip_window.hpp"
#include "player/progress_manager.hpp"

namespace pf {

GameplayScene* GameplayScene::sCurrent = nullptr;
std::optional<std::string> GameplayScene::sPendingFile;
std::optional<std::uint64_t> GameplayScene::sPendingSeed;

namespace {
constexpr int kBackgroundCameraDepth = -1;  // the background canvas draws before the board
constexpr int kBoardCameraDepth = 0;
}  // namespace

void GameplayScene::Register() {
  SceneRegistry::Register(kSceneName, kBuildIndex, Build);
  LoadScene::SetEnterFirstLevel([] {
    GamePlay::mLevelInfo = MapLevelInfo(0);
    // A new player's first level is played with the cat.
    PetManager::Instance().SetCurPetType(PetType::cat);
  });
}

int GameplayScene::LevelInPlayIndex() {
  if (!sCurrent || !sCurrent->started_ || !GamePlay::mLevelInfo) return -1;
  return GamePlay::mLevelInfo->levelIndex;
}

LevelInfo GameplayScene::MapLevelInfo(int index) { return pf::MapLevelInfo(index); }

void GameplayScene::Build(Node& root) {
  Node* controller = root.AddChild("GamePlay");
  auto* scene = controller->AddComponent<GameplayScene>();

  Node* camera = root.AddChild("BoardCamera");
  scene->mGameCamera = camera->AddComponent<Camera>();
  scene->mGameCamera->SetDepth(kBoardCameraDepth);

  Node* bgCamera = root.AddChild("BackgroundCamera");
  auto* bgCam = bgCamera->AddComponent<Camera>();
  bgCam->SetUi(true);
  bgCam->SetDepth(kBackgroundCameraDepth);

  Node* bgUi = root.AddChild("BackgroundUI");
  scene->mBGCanvas = bgUi->AddComponent<Canvas>();
  scene->mBGCanvas->SetCamera(bgCam);
  Node* bg = bgUi->AddChild("Background");
  auto* r = bg->AddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  auto* image = bg->AddComponent<Image>();
  image->SetColor(kBackground);
  image->SetRaycastTarget(true);
  bg->AddComponent<BoardInput>([scene](Vec2 p) { scene->OnRelease(p); });
  // The picture covers the screen whatever its shape; timed levels turn it black.
  BGImageSize* picture = BGImageSize::Build(bg, "BackgroundPicture", kBackgroundPicture);
  picture->mImage->SetRaycastTarget(false);  // taps fall through to the board's input
  BoosterBarWidget::SetBoardBackground(bgUi);  // dimmed while a booster is aimed

  root.AddChild("Board")->AddComponent<BoardRenderer>(scene->views_);
  root.AddChild("PetContent");  // the pets' skill effects, in board units over the board
  scene->screens_.Build(root);
}

GameplayScene::GameplayScene()
    : views_([](const std::string& sound) { AudioManager::Instance().PlaySound(sound); }),
      screens_(board_, views_),
      deviceScreens_(views_.Devices(), &screens_, DeviceOverlayScreens::Source::openWindows),
      boardEvents_(views_),
      wiring_([this] { return playTime_; }) {
  sCurrent = this;
  screens_.SetCellToScreen([this](GridPos cell) -> std::optional<Vec2> {
    if (!mGameCamera) return std::nullopt;
    return CellToScreen(cell);
  });
  screens_.SetPlayTime([this] { return playTime_; });
  CollectTips().worldToScreen = [this](Vec2 world) -> std::optional<Vec2> {
    Vec2 screen;
    if (!mGameCamera || !mGameCamera->WorldToScreen(world, screen)) return std::nullopt;
    return screen;
  };
  views_.Attach(board_);
  board_.SetDamageEvents(&boardEvents_);
  board_.SetScreens(&deviceScreens_);
  board_.SetHooks(wiring_.Hooks());
  board_.Seed(std::uint64_t(AppRandomBelow(INT_MAX)));
  // The next level behind the curtain, in this scene.
  VictoryWindow::SetNextLevelStarter([this](const LevelInfo& next) { return StartInPlace(MapLevelInfo(next.levelIndex)); });
}

bool GameplayScene::StartInPlace(const LevelInfo& info) {
  GamePlay::mLevelInfo = info;
  board_.ClearBoard();
  started_ = board_.GameStart(1);
  if (started_) FitCamera();
  return started_;
}

GameplayScene::~GameplayScene() {
  if (sCurrent == this) {
    sCurrent = nullptr;
    CollectTips().worldToScreen = nullptr;
  }
  VictoryWindow::SetNextLevelStarter(nullptr);
  ForgetFlightWindows();
}

template <class W>
void GameplayScene::OpenDeviceWindow() {
  PanelHelper& panels = PanelHelper::Instance();
  panels.OpenWindow(W::kType, [](Node*) {});
  if (Node* node = panels.GetWindow(W::kType))
    if (W* window = node->GetComponent<W>()) window->SetHost(&views_.Devices().Host());
}

void GameplayScene::OpenDeviceWindows() {
  // The board's order of opening, after the goal and rocket-power flights.
  OpenDeviceWindow<BreadDropWindow>();
  OpenDeviceWindow<BubbleCannonWindow>();
  OpenDeviceWindow<BalloonLauncherWindow>();
  OpenDeviceWindow<RocketBoxWindow>();
  OpenDeviceWindow<BallLauncherWindow>();
}

void GameplayScene::Start() {
  // A replayed game's seed goes with its file.
  if (sPendingFile && sPendingSeed) board_.Seed(*sPendingSeed);
  sPendingSeed.reset();
  OpenFlightWindows(*this);
  OpenDeviceWindows();
  PropCollectWindow::OpenForScene();
  PanelHelper::Instance().OpenWindow(AchievementTipWindow::kType);
  if (sPendingFile) {
    std::string path = std::move(*sPendingFile);
    sPendingFile.reset();
    started_ = StartPendingFile(path);
  } else {
    if (!GamePlay::mLevelInfo) GamePlay::mLevelInfo = MapLevelInfo(ProgressManager::Instance().CurrentLevel());
    started_ = board_.GameStart(0);
    // On Christmas and New Year days a level plays the festive tune, except against the clock.
    if (started_ && seasonal_flags::FestiveMusicOn() && GamePlay::mLevelInfo &&
        GamePlay::mLevelInfo->kind != LevelKind::time_limited_level)
      AudioManager::Instance().PlayMusic(seasonal_flags::kLevelMusic, true);
  }
  if (started_) FitCamera();
}

bool GameplayScene::StartPendingFile(const std::string& path) {
  std::string bytes, why;
  if (!ReadLevelFileBytes(path, bytes, &why)) {
    screens_.ShowLevelError(path + " " + why);
    return false;
  }
  auto read = LevelFile::Read(bytes);
  if (!read.file) {
    screens_.ShowLevelError(path + " rejected: " + read.error);
    return false;
  }
  LevelInfo info = LevelSimulator::InfoForFile(path);
  GamePlay::mLevelInfo = info;
  return board_.StartLevelFromFile(info, *read.file);  // a rejection shows its own notice
}

void GameplayScene::FitCamera() {
  if (!mGameCamera) return;
  const BoardBounds& b = board_.mBorder();
  const float x0 = float(b.minX) * BoardFrame::kCell, x1 = float(b.maxX + 1) * BoardFrame::kCell;
  const float y0 = float(b.minY) * BoardFrame::kCell, y1 = float(b.maxY + 1) * BoardFrame::kCell;
  Vec2 screen = Screen::Size();
  if (screen.x <= 0 || screen.y <= 0) screen = {Canvas::kDesignWidth, Canvas::kDesignHeight};
  const float aspect = screen.x / screen.y;
  // The HUD's top and bottom groups, with the safe-area insets they move by.
  const Vec2 canvas = Canvas::ReferenceSize(screen);
  const RectF safe = Screen::SafeArea();
  const float k = canvas.y > 0 ? screen.y / canvas.y : 1;
  const float insetTop = std::max(0.f, safe.y) / k;
  const float insetBottom = safe.h > 0 ? std::max(0.f, screen.y - (safe.y + safe.h)) / k : 0;
  const float top = (GameWindow::kTopHeight + insetTop) / canvas.y;
  const float bottom = (GameWindow::kBottomHeight + GameWindow::BottomLift(insetBottom, GameWindow::BannerPossible())) / canvas.y;
  const float freeHeight = 1 - top - bottom;
  const float freeWidth = 1 - 2 * kSideMargin;
  // The visible world height that fits the board both ways.
  const float visible = std::max((y1 - y0) / freeHeight, (x1 - x0) / (aspect * freeWidth));
  mGameCamera->SetOrthoSize(visible / 2);
  // The free band's centre sits below the screen's centre by this part of the screen.
  const float below = top + freeHeight / 2 - 0.5f;
  mGameCamera->SetPosition({(x0 + x1) / 2, (y0 + y1) / 2 + below * visible});
}

Vec2 GameplayScene::CellToScreen(GridPos cell) const {
  if (!mGameCamera) return {};
  return mGameCamera->WorldToScreen({(float(cell.x) + 0.5f) * BoardFrame::kCell, (float(cell.y) + 0.5f) * BoardFrame::kCell});
}

std::optional<GridPos> GameplayScene::ScreenToCell(Vec2 screen) const {
  Vec2 world;
  if (!mGameCamera || !mGameCamera->ScreenToWorld(screen, world)) return std::nullopt;
  return GridPos{int(std::floor(world.x / BoardFrame::kCell)), int(std::floor(world.y / BoardFrame::kCell))};
}

void GameplayScene::OnRelease(Vec2 screen) {
  if (!started_ || screens_.NoticeShown()) return;
  // A guide switches cells' colliders off: those cells ignore the tap.
  if (auto cell = ScreenToCell(screen); cell && views_.CellColliderActive(*cell)) board_.HandleBoardTap(*cell);
}

bool GameplayScene::Settled() const {
  if (!started_) return true;
  const GameStatus& s = board_.Status();
  if (board_.Result() != GamePlay::Outcome::playing) return !screens_.BonusRunning();
  // Out of moves, the continue offer waits for the player's answer: nothing else will move.
  if (s.levelEndPending && !s.continueDeclined && MovesUseOutWindow::AwaitingPlayer()) return true;
  // A timed level with every goal met waits for Stop once the board is still: nothing more is
  // decided on the board.
  if (board_.Level().kind == LevelKind::time_limited_level && s.levelEndPending)
    return !views_.Animating() && board_.IsBoardStable() && s.effectCount == 0 && !FlightsInTheAir();
  // The hammer's strike holds every tap until it is back.
  const BoosterBarWidget* bar = BoosterBarWidget::Instance();
  return !views_.Animating() && board_.IsBoardStable() && s.effectCount == 0 && s.inputLock == 0 &&
         !s.shuffleBusy && !s.levelEndPending && !screens_.BonusRunning() && !(bar && bar->Blocked()) &&
         !FlightsDecidePending() && !screens_.LevelStarting();
}

bool GameplayScene::FlightsInTheAir() const {
  return deviceScreens_.ItemCollectPending() || deviceScreens_.BigRocketPowerPending() || deviceScreens_.TimeLimitedPending();
}

bool GameplayScene::FlightsDecidePending() const {
  if (deviceScreens_.ItemCollectPending() || deviceScreens_.BigRocketPowerPending()) return true;
  // The last piece has just landed: the board decides the level on its next step.
  const GameStatus& s = board_.Status();
  const bool outOfMoves = board_.Level().kind != LevelKind::time_limited_level && s.movesUsed >= s.movesAllowed;
  return board_.Goals().AreTargetsComplete() || outOfMoves;
}

void GameplayScene::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  playTime_ += dt;
  if (started_) {
    if (screens_.BonusRunning() && mGameCamera)
      if (auto moves = screens_.MovesScreenPoint()) {
        const Vec2 p = mGameCamera->ScreenToWorld(*moves);
        views_.SetMissileOrigin(p.x, p.y);
      }
    views_.Update(dt);
    board_.Update(dt);
  }
  screens_.Update(dt);
}

}  // namespace pf
