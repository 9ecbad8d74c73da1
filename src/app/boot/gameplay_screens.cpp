#include "app/boot/gameplay_screens.hpp"

#include <algorithm>

#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "board/core/game_play.hpp"
#include "board/effects/end_level_bonus.hpp"
#include "board_views/board_element_views.hpp"
#include "board_views/goal_icon.hpp"
#include "engine/resources/resources.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/mission_target_window.hpp"

namespace pf {
namespace {

constexpr Color kStripColour{0.09f, 0.13f, 0.30f, 0.92f};
constexpr Color kNoticeColour{0.05f, 0.08f, 0.20f, 0.9f};
constexpr Color kOutline{0.11f, 0.17f, 0.35f, 1};
constexpr float kTitleSize = 40;
constexpr float kCountSize = 34;
constexpr float kGoalIcon = 64;
constexpr float kGoalStep = 130;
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
  if (!t) return key;
  if (label) label->SetLanguage(t->font);
  return t->text;
}

}  // namespace

GameplayScreens::GameplayScreens(GamePlay& board, BoardElementViews& views) : board_(board), views_(views) {
  startHost_.board = &board_;
  startHost_.cellScreenPoint = [this](GridPos cell) {
    return cellScreenPoint ? cellScreenPoint(cell) : std::optional<Vec2>{};
  };
  startHost_.movesScreenPoint = [this] { return MovesScreenPoint(); };
  startHost_.playTime = [this] { return playTime ? playTime() : 0.0; };
  StartPropWindow::SetHost(&startHost_);
  MissionTargetWindow::SetLatePrizeHandler([] { StartPropWindow::PlayLatePrize(); });
}

GameplayScreens::~GameplayScreens() {
  StartPropWindow::SetHost(nullptr);
  MissionTargetWindow::SetLatePrizeHandler(nullptr);
}

void GameplayScreens::OpenGoalDialog(std::function<void()> closed) {
  std::vector<TargetData> targets = board_.Goals().mTargetList();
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
  return (dialog && dialog->Shown()) || StartBoostersBusy();
}

bool GameplayScreens::StartBoostersBusy() const {
  const StartPropWindow* w = StartPropWindow::Instance();
  return w && w->Busy();
}

void GameplayScreens::Build(Node& root) {
  Node* hud = root.AddChild("GameplayHud");
  auto* canvas = hud->AddComponent<Canvas>();
  canvas->SetSortingOrder(kHudSortingOrder);

  strip_ = hud->AddChild("TopStrip");
  auto* r = Rect(*strip_);
  // Canvas y runs down: anchor y 0 is the top edge.
  r->SetAnchors({0, 0}, {1, 0});
  r->SetPivot({0.5f, 0});
  r->SetSizeDelta({0, kStripHeight});
  auto* bg = strip_->AddComponent<Image>();
  bg->SetColor(kStripColour);
  bg->SetRaycastTarget(true);  // a press on the strip is a press on UI

  mTextLevel = MakeText(*strip_, "TextLevel", kTitleSize, TextAlign::Left);
  auto* lr = mTextLevel->GetNode().Rect();
  lr->SetAnchors({0, 0}, {0.5f, 0});
  lr->SetPivot({0, 0});
  lr->SetSizeDelta({-24, 60});
  lr->SetAnchoredPosition({24, 14});
  mTextMoves = MakeText(*strip_, "TextMoves", kTitleSize, TextAlign::Right);
  auto* mr = mTextMoves->GetNode().Rect();
  mr->SetAnchors({0.5f, 0}, {1, 0});
  mr->SetPivot({1, 0});
  mr->SetSizeDelta({-24, 60});
  mr->SetAnchoredPosition({-24, 14});

  for (int i = 0; i < kMaxGoals; ++i) {
    Goal g;
    g.node = strip_->AddChild("Goal" + std::to_string(i));
    auto* gr = Rect(*g.node);
    gr->SetAnchor({0.5f, 0});
    gr->SetPivot({0.5f, 0});
    gr->SetSizeDelta({kGoalStep, 90});
    Node* icon = g.node->AddChild("Icon");
    auto* ir = Rect(*icon);
    ir->SetAnchor({0.3f, 0.5f});
    ir->SetPivot({0.5f, 0.5f});
    ir->SetSizeDelta({kGoalIcon, kGoalIcon});
    g.icon = icon->AddComponent<Image>();
    g.count = MakeText(*g.node, "TextCount", kCountSize, TextAlign::Left);
    auto* cr = g.count->GetNode().Rect();
    cr->SetAnchors({0.55f, 0}, {1, 1});
    cr->SetPivot({0, 0.5f});
    cr->SetSizeDelta({0, 0});
    g.node->SetActive(false);
    goals_.push_back(g);
  }
  strip_->SetActive(false);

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

  LocalizationManager::Instance().LanguageChanged.Connect(*hud, [this] { ApplyTexts(); });
}

bool GameplayScreens::NoticeShown() const { return mNotice && mNotice->ActiveSelf(); }

void GameplayScreens::OpenLevelHud(GamePlay& board, bool /*timeLimited*/) {
  if (!strip_) return;
  levelText_ = board.Level().levelText.empty() ? std::to_string(board.Level().levelIndex + 1) : board.Level().levelText;
  const auto& targets = board.Goals().mTargetList();
  const int shown = std::min<int>(int(targets.size()), kMaxGoals);
  const float left = -kGoalStep * float(shown - 1) / 2;
  for (int i = 0; i < kMaxGoals; ++i) {
    Goal& g = goals_[size_t(i)];
    g.node->SetActive(i < shown);
    g.shown = -1;
    if (i >= shown) continue;
    g.node->Rect()->SetAnchoredPosition({left + kGoalStep * float(i), 76});
    g.icon->SetSprite(GoalIconSprite(targets[size_t(i)]));
  }
  strip_->SetActive(true);
  RefreshStrip(true);
}

void GameplayScreens::ApplyTexts() {
  RefreshStrip(true);
  if (noticeKey_ && mTextNotice) mTextNotice->SetText(Format(noticeKey_, "", mTextNotice));
}

void GameplayScreens::RefreshStrip(bool force) {
  if (!strip_ || !strip_->ActiveSelf()) return;
  const GameStatus& s = board_.Status();
  const int moves = std::max(0, s.movesAllowed - s.movesUsed);
  if (force) mTextLevel->SetText(Format("GameplayLevel", levelText_, mTextLevel));
  if (force || moves != shownMoves_) {
    shownMoves_ = moves;
    mTextMoves->SetText(Format("GameplayMoves", std::to_string(moves), mTextMoves));
  }
  const auto& targets = board_.Goals().mTargetList();
  for (size_t i = 0; i < goals_.size() && i < targets.size(); ++i) {
    Goal& g = goals_[i];
    const int left = std::max(0, targets[i].required - targets[i].collected);
    if (!force && left == g.shown) continue;
    g.shown = left;
    g.count->SetText(std::to_string(left));  // the fonts have no tick glyph
  }
}

std::optional<Vec2> GameplayScreens::MovesScreenPoint() const {
  if (!mTextMoves) return std::nullopt;
  const RectF r = mTextMoves->GetNode().Rect()->ScreenBounds();
  // The number sits at the right end of the text.
  return Vec2{r.x + r.w - r.h * 0.5f, r.y + r.h * 0.5f};
}

bool GameplayScreens::BoardIdle() const {
  const GameStatus& s = board_.Status();
  return !views_.Animating() && board_.IsBoardStable() && s.effectCount == 0 && s.inputLock == 0;
}

void GameplayScreens::OpenEndRockets(std::function<void()> done) {
  bonusDone_ = std::move(done);
  missiles_ = damage::EndLevelBonus(board_).PickMissileTargets();
  std::reverse(missiles_.begin(), missiles_.end());  // popped from the back in draw order
  missileTimer_ = 0;
  bonus_ = Bonus::missiles;
}

void GameplayScreens::UpdateBonus(float dt) {
  damage::EndLevelBonus bonus(board_);
  if (bonus_ == Bonus::missiles) {
    missileTimer_ -= dt;
    if (missileTimer_ > 0) return;
    missileTimer_ = kMissileInterval;
    if (!missiles_.empty()) {
      GridPos cell = missiles_.back();
      missiles_.pop_back();
      // The cube may have gone in the meantime; a missile without its cube still spends its move.
      bonus.MissileHit(cell);
      return;
    }
    bonus_ = Bonus::boosters;
    return;
  }
  if (!BoardIdle()) return;
  bool left = false;
  for (const ElementData& e : board_.Elements())
    if (e.alive && (e.kind == EItemType::rocket || e.kind == EItemType::bomb || e.kind == EItemType::colorBall)) left = true;
  if (left) {
    const int before = board_.Damage().BoostersFired();
    bonus.FireAllBoosters();
    board_.MarkUnsettled();
    // Boosters that cannot fire would hold the victory forever.
    if (board_.Damage().BoostersFired() != before) return;
  }
  bonus_ = Bonus::none;
  auto done = std::move(bonusDone_);
  bonusDone_ = nullptr;
  if (done) done();
}

void GameplayScreens::EndWith(const char* key) {
  noticeKey_ = key;
  if (mNotice) {
    mTextNotice->SetText(Format(key, "", mTextNotice));
    mNotice->SetActive(true);
  }
  if (leaveIn_ < 0) leaveIn_ = kNoticeSeconds;
}

void GameplayScreens::ShowLevelError(std::string_view message) {
  levelError_ = std::string(message);
  Log::Warning("level not played: " + levelError_);
  EndWith("GameplayLevelRejected");
}

void GameplayScreens::UseBooster(int kind, GridPos cell) {
  BoosterBarWidget* bar = BoosterBarWidget::Instance();
  if (!bar) return;
  std::optional<Vec2> screen;
  if (cellToScreen_) screen = cellToScreen_(cell);
  bar->UseBooster(kind, cell, screen);
}

void GameplayScreens::Update(float dt) {
  if (bonus_ != Bonus::none) UpdateBonus(dt);
  RefreshStrip(false);
  if (leaveIn_ < 0) return;
  leaveIn_ -= dt;
  if (leaveIn_ > 0) return;
  auto& scenes = LevelManager::Instance();
  if (scenes.Switching()) return;  // tried again next frame
  leaveIn_ = -1;
  scenes.LoadScene(SceneId::GamePlay, SceneId::Main);
}

}  // namespace pf
