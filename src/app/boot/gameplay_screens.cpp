/*
 * Turns the board's requests for screens into panel windows and, when a level ends in a plain
 * notice, takes the player back to the map. The constructor lends hosts and callbacks to several
 * window classes, and the destructor takes them back. A request that carries a continuation hands
 * it to the window, or runs it at once when the window does not open, so the level flow goes on.
 * EndWith shows the notice and starts a countdown, which Update runs down before it loads the map
 * scene.
 */
#include "app/boot/gameplay_screens.hpp"

#include <algorithm>
#include <memory>

#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/tutorial_links.hpp"
#include "level_ui/booster_slot.hpp"
#include "tutorial/simple_guide_window.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/ui/ui_helper.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "board/core/game_play.hpp"
#include "board_views/board_element_views.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/fail_window.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/gift_box_in_game_windows.hpp"
#include "level_ui/gold_level_victory_window.hpp"
#include "level_ui/mission_target_window.hpp"
#include "level_ui/moves_use_out_window.hpp"
#include "level_ui/time_limited_level_gaming_window.hpp"
#include "level_ui/victory_window.hpp"

namespace pf {
namespace {

constexpr Color kNoticeColour{0.05f, 0.08f, 0.20f, 0.9f};
constexpr Color kOutline{0.11f, 0.17f, 0.35f, 1};
constexpr float kTitleSize = 40;
constexpr float kNoticeWidth = 600, kNoticeHeight = 220;

RectTransform* Rect(Node& n) { return n.GetOrAddComponent<RectTransform>(); }

Text* MakeText(Node& parent, const char* name, float size, TextAlign align) {
  Node* n = parent.AddChild(name);
  Rect(*n);
  auto* t = n->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetAlign(align);
  t->SetWrap(false);
  t->SetBestFit(true, 18);
  t->SetOutline(true, kOutline, 3);
  t->SetLanguage("en");
  return t;
}

// The key's text in the current language with its placeholder filled.
std::string Format(const char* key, const std::string& value, Text* label) {
  auto t = LocalizationManager::Instance().GetTextWith(key, value);
  // A key without a text is shown as itself, and the label keeps the language it had.
  if (!t) return key;
  if (label) label->SetLanguage(t->font);
  return t->text;
}

}  // namespace

GameplayScreens::GameplayScreens(GamePlay& board, BoardElementViews& views) : board_(board), views_(views) {
  startHost_.board = &board_;
  // Looks at cellToScreen_ on each call, because SetCellToScreen can only run after construction;
  // until then a cell has no screen point.
  startHost_.cellScreenPoint = [this](GridPos cell) {
    return cellToScreen_ ? cellToScreen_(cell) : std::optional<Vec2>{};
  };
  startHost_.movesScreenPoint = [this] { return MovesScreenPoint(); };
  startHost_.movesAdded = [] {
    if (GameWindow* hud = GameWindow::Instance()) hud->PlayMovesAddedEffect();
  };
  startHost_.playTime = [this] { return playTime_ ? playTime_() : 0.0; };
  StartPropWindow::SetHost(&startHost_);
  rocketHost_.board = &board_;
  rocketHost_.boardIdle = [this] { return BoardIdle(); };
  // This point stays in canvas units, whereas startHost_.movesScreenPoint gives the same one
  // scaled to the screen.
  rocketHost_.movesCanvasPoint = [] {
    GameWindow* hud = GameWindow::Instance();
    return hud ? hud->MovesPoint() : std::nullopt;
  };
  // A copy, so it has to come after startHost_.cellScreenPoint is filled in; earlier it would copy
  // an empty function.
  rocketHost_.cellScreenPoint = startHost_.cellScreenPoint;
  EndRocketWindow::SetHost(&rocketHost_);
  // Counts from the time OpenLevelHud noted, not from the scene's start: with the clock at 95 s
  // and the HUD opened at 20 s, the window gets 75.
  VictoryWindow::SetPlaySeconds([this] { return (playTime_ ? playTime_() : 0.0) - levelStartedAt_; });
  MissionTargetWindow::SetLatePrizeHandler([] { StartPropWindow::PlayLatePrize(); });
  RetryScreen::SetPlayTime([this] { return playTime_ ? playTime_() : 0.0; });
}

// The hosts are members and the play time callbacks capture this, so the window classes must drop
// them before the members are destroyed.
GameplayScreens::~GameplayScreens() {
  StartPropWindow::SetHost(nullptr);
  EndRocketWindow::SetHost(nullptr);
  VictoryWindow::SetPlaySeconds(nullptr);
  MissionTargetWindow::SetLatePrizeHandler(nullptr);
  RetryScreen::SetPlayTime(nullptr);
}

void GameplayScreens::OpenGoalDialog(std::function<void()> closed) {
  std::vector<TargetData> targets = board_.Goals().mTargetList();
  // The setup lambda borrows locals by reference, so it has to run before this method returns.
  // `closed` is copied into the dialog, not moved, because the fallback below may still need it.
  const bool opened = PanelHelper::Instance().OpenWindow(MissionTargetWindow::kType, [&](Node* w) {
    if (auto* dialog = w->GetComponent<MissionTargetWindow>()) {
      dialog->SetTargets(std::move(targets));
      dialog->OnClosed = closed;
    }
  });
  if (!opened) closed();
}

void GameplayScreens::OpenStartBoosters(std::function<void()> finished) {
  const bool opened = PanelHelper::Instance().OpenWindow(StartPropWindow::kType, [&](Node* w) {
    if (auto* start = w->GetComponent<StartPropWindow>()) start->OnFinished = finished;
  });
  if (!opened) finished();
}

bool GameplayScreens::LevelStarting() const {
  const MissionTargetWindow* dialog = MissionTargetWindow::Instance();
  // The dialog counts only while shown and the sequence only while busy, so a window object that
  // merely exists does not hold the level back.
  return (dialog && dialog->Shown()) || StartBoostersBusy();
}

bool GameplayScreens::StartBoostersBusy() const {
  const StartPropWindow* w = StartPropWindow::Instance();
  return w && w->Busy();
}

// Builds the notice hidden, so EndWith has only to fill in the text and show it. Before this has
// run, EndWith shows nothing but still starts the countdown.
void GameplayScreens::Build(Node& root) {
  Node* hud = root.AddChild("GameplayNotice");
  auto* canvas = hud->AddComponent<Canvas>();
  canvas->SetSortingOrder(kNoticeSortingOrder);

  mNotice = hud->AddChild("Notice");
  auto* nr = Rect(*mNotice);
  nr->SetAnchor({0.5f, 0.5f});
  nr->SetPivot({0.5f, 0.5f});
  nr->SetSizeDelta({kNoticeWidth, kNoticeHeight});
  auto* nbg = mNotice->AddComponent<Image>();
  nbg->SetColor(kNoticeColour);
  nbg->SetRaycastTarget(true);  // the board takes no taps while the level's end shows
  mTextNotice = MakeText(*mNotice, "TextNotice", kTitleSize, TextAlign::Center);
  mTextNotice->SetWrap(true);
  mTextNotice->GetNode().Rect()->Stretch(24, 24, 24, 24);
  mNotice->SetActive(false);

  // A new language changes both the wording and the label's font, so ApplyTexts formats the
  // remembered key again.
  LocalizationManager::Instance().LanguageChanged.Connect(*hud, [this] { ApplyTexts(); });
}

bool GameplayScreens::NoticeShown() const { return mNotice && mNotice->ActiveSelf(); }

void GameplayScreens::OpenLevelHud(GamePlay& board, bool timeLimited) {
  levelStartedAt_ = playTime_ ? playTime_() : 0.0;
  // A guide cut short by the last level's end must not restrict this one's boosters.
  PropElement::mCurCanUseProp = ItemKind::autoMax;
  // A timed level has its own window, and this branch returns without opening GameWindow.
  if (timeLimited) {
    TimeLimitedLevelGamingWindow::OpenFor(board, {&board, cellToScreen_});
    return;
  }
  // A map level after a timed one on the same board: the clock's screen goes.
  PanelHelper::Instance().DestroyWindow(TimeLimitedLevelGamingWindow::kType);
  PanelHelper::Instance().OpenWindow(GameWindow::kType, [this, &board](Node* window) {
    if (auto* hud = window->GetComponent<GameWindow>()) {
      hud->SetCellToScreen(cellToScreen_);
      hud->Bind(board);
    }
  });
}

void GameplayScreens::OpenGuideWindow(std::string_view type) {
  PanelHelper::Instance().OpenWindow(std::string(type), [](Node*) {});
}

void GameplayScreens::ShowSimpleGuide(const GuideData& data) {
  // The record is copied into the lambda, so the setup does not depend on how long the caller's
  // reference lives.
  PanelHelper::Instance().OpenWindow(GuideWindow_Simple::kType, [data](Node* window) {
    if (auto* guide = window ? window->GetComponent<GuideWindow_Simple>() : nullptr) guide->ShowGuide(data);
  });
}

void GameplayScreens::OpenPropGuide() { OpenGuideWindow("TestBGuide_Prop"); }

void GameplayScreens::GuideNext() { SendGuideNext(kBoardGuideWindows); }

void GameplayScreens::HideLevelWindows() {
  for (const char* guide : {"TestBGuide_Prop", "TestBGuide_Combine"})
    if (PanelHelper::Instance().IsOpen(guide)) PanelHelper::Instance().HideWindow(guide);
}

void GameplayScreens::ShowGiftBox(GridPos from) {
  if (GameWindow* hud = GameWindow::Instance()) hud->ShowGiftBox(from);
}

namespace {
bool GiftBoxUnopened() {
  const GameWindow* hud = GameWindow::Instance();
  // A box still in flight counts as much as one that has landed. Any other gift state, or no HUD,
  // means there is nothing to offer.
  return hud && (hud->GiftState() == GameWindow::Gift::flying || hud->GiftState() == GameWindow::Gift::landed);
}

// The competition's offer to count this win's new stars again, on a normal level; never on
// the win right after one that showed it. True when it opened and runs `victory` as it goes.
bool OfferMoreStarsFirst(std::function<void()> victory) {
  GameStatus& status = GamePlay::mGameStatus;
  // The flag is used up here: a win right after an offer clears it and gets none, so the win after
  // that can have one again.
  if (status.moreStarsShownLastWin) {
    status.moreStarsShownLastWin = false;
    return false;
  }
  const auto& offer = CompetitionEntries().offerMoreStars;
  if (!offer || !GamePlay::mLevelInfo || GamePlay::mLevelInfo->kind != LevelKind::normal) return false;
  // Only stars beyond those already held count: 3 now against 1 before gives 2, while 1 now
  // against 3 before gives -2, which is raised to 0.
  const int newStars = std::max(0, VictoryWindow::StarsFor(status.score, status.scoreTarget) - status.starsBefore);
  if (!offer(newStars, std::move(victory))) return false;
  // Set only when the offer really opened; one that returned false does not cost the next win its
  // chance.
  status.moreStarsShownLastWin = true;
  return true;
}
}  // namespace

void GameplayScreens::OpenVictory() {
  // The order is the gift box's coins, then the extra stars, then the victory window. If that
  // window does not open, the won notice stands in, so the player still gets a way back to the
  // map.
  GiftBoxInGameToCoinWindow::OfferThen(GiftBoxUnopened(), [this] {
    auto victory = [this] {
      if (!PanelHelper::Instance().OpenWindow(VictoryWindow::kType)) EndWith("GameplayLevelWon");
    };
    // The lambda is copied into the parameter, so `victory` can still be called here when no offer
    // opened.
    if (!OfferMoreStarsFirst(victory)) victory();
  });
}

void GameplayScreens::OpenFail() {
  GiftBoxInGameToCoinWindow::OfferThen(GiftBoxUnopened(), [] { FailWindow::Open(); });
}

void GameplayScreens::OpenGoldVictory() {
  // Opens directly, without the gift box offer that OpenVictory and OpenFail make first. The gold
  // is worked out from the board's goal list at this moment.
  GoldLevelVictoryWindow::Open(board_.Level(), GoldLevelVictoryWindow::GetGoldWon(board_.Goals().mTargetList()));
}

bool GameplayScreens::TimeLimitedPending() const {
  const TimeLimitedLevelGamingWindow* w = TimeLimitedLevelGamingWindow::Instance();
  // The window must also be active in the hierarchy, so trails left on a hidden clock do not hold
  // the move.
  return w && w->GetNode().ActiveInHierarchy() && w->HasPending();
}

bool GameplayScreens::TimeUp() const {
  const TimeLimitedLevelGamingWindow* w = TimeLimitedLevelGamingWindow::Instance();
  return w && w->TimeUp();
}

void GameplayScreens::EnableTimeLimitedStop() {
  if (TimeLimitedLevelGamingWindow* w = TimeLimitedLevelGamingWindow::Instance()) w->EnableStop();
}

void GameplayScreens::ApplyTexts() {
  // There is no key until the first EndWith, and so nothing to translate.
  if (noticeKey_ && mTextNotice) mTextNotice->SetText(Format(noticeKey_, "", mTextNotice));
}

std::optional<Vec2> GameplayScreens::MovesScreenPoint() const {
  GameWindow* hud = GameWindow::Instance();
  if (!hud) return std::nullopt;
  auto p = hud->MovesPoint();
  if (!p) return std::nullopt;
  // Canvas units times the canvas scale give screen units: (300, 80) at a scale of 1.5 becomes
  // (450, 120).
  const float k = hud->CanvasScale();
  return Vec2{p->x * k, p->y * k};
}

bool GameplayScreens::BoardIdle() const {
  const GameStatus& s = board_.Status();
  // The bonus window asks this through rocketHost_. A stable board alone is not enough, since
  // views may still be moving, or an effect or input lock may still be counted.
  return !views_.Animating() && board_.IsBoardStable() && s.effectCount == 0 && s.inputLock == 0;
}

void GameplayScreens::OpenEndRockets(std::function<void()> done) {
  // Shared by the close callback and the fallback below, so whichever path is taken finds the
  // function; moving `done` into the callback would leave the fallback empty.
  auto finished = std::make_shared<std::function<void()>>(std::move(done));
  const bool opened = PanelHelper::Instance().OpenWindow(EndRocketWindow::kType, [&](Node* w) {
    if (auto* bonus = w->GetComponent<EndRocketWindow>())
      bonus->SetCloseCallback([this, finished] {
        // Raised just while the continuation runs, so BonusRunning stays true even if the bonus
        // window no longer counts as shown, with no gap before the victory.
        victoryPending_ = true;
        if (*finished) (*finished)();
        victoryPending_ = false;
      });
  });
  if (!opened && *finished) (*finished)();
}

void GameplayScreens::OfferContinue(GamePlay& board) { MovesUseOutWindow::Offer(board); }

bool GameplayScreens::BonusRunning() const {
  const EndRocketWindow* w = EndRocketWindow::Instance();
  return victoryPending_ || (w && w->Shown());
}


void GameplayScreens::EndWith(const char* key) {
  noticeKey_ = key;
  // Build sets the notice and its text together, so one test covers both.
  if (mNotice) {
    mTextNotice->SetText(Format(key, "", mTextNotice));
    mNotice->SetActive(true);
  }
  // Only the first call starts the countdown. A second one while it runs replaces the text but
  // does not lengthen the stay.
  if (leaveIn_ < 0) leaveIn_ = kNoticeSeconds;
}

void GameplayScreens::ShowLevelError(std::string_view message) {
  // The reason is kept for LevelError and the log; the player sees just the general notice.
  levelError_ = std::string(message);
  Log::Warning("level not played: " + levelError_);
  EndWith("GameplayLevelRejected");
}

void GameplayScreens::UseBooster(int kind, GridPos cell) {
  BoosterBarWidget* bar = BoosterBarWidget::Instance();
  if (!bar) return;
  // Without a mapping the bar is still asked to use the booster, only with no screen point for the
  // cell.
  bar->UseBooster(kind, cell, cellToScreen_ ? cellToScreen_(cell) : std::nullopt);
}

void GameplayScreens::Update(float dt) {
  if (leaveIn_ < 0) return;
  leaveIn_ -= dt;
  // With frames of 0.5 s the 1.5 s go to 1.0, 0.5 and 0, and the third frame gets past this test.
  if (leaveIn_ > 0) return;
  auto& scenes = LevelManager::Instance();
  if (scenes.Switching()) return;  // tried again next frame
  // Back to idle before the load, so later frames do not ask for the scene again.
  leaveIn_ = -1;
  scenes.LoadScene(SceneId::GamePlay, SceneId::Main);
}

}  // namespace pf
