/*
 * Adds the stars and the goal panel to the shared retry screen and handles its replay button. Fill
 * builds the nodes, Awake finds them by name, and Start takes over the goal entries once the panel
 * has them. Each opening refreshes the window, and the stars are redrawn whenever the base
 * refreshes its buttons.
 */
#include "level_ui/replay_window.hpp"

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "level_ui/goal_count_entry.hpp"
#include "level_ui/goal_score_panel.hpp"

namespace pf {

ReplayWindow* ReplayWindow::sInstance = nullptr;

namespace {
constexpr int kStars = 3;
constexpr int kGoalEntries = 4;
constexpr float kGoalEntrySize = 96;
}  // namespace

void ReplayWindow::Fill(Node& window) {
  Node& ui = FillLayout(window);
  Node* stars = ui::MakeNode(&ui, "StarList", {0.5f, 0.07f}, {300, 90});
  for (int i = 0; i < kStars; ++i) {
    // The middle star stands a little higher, as on the victory screen.
    Image* star = ui::MakeImage(stars, "Star" + std::to_string(i), "art/ui/star.svg", {0.5f, 0.5f}, {86, 86});
    star->SetRaycastTarget(false);
    // Centres the row on its anchor: the stars stand at x = -96, 0 and 96.
    star->GetNode().Rect()->SetAnchoredPosition({float(i - 1) * 96.f, i == 1 ? -14.f : 0.f});
  }
  GoalScorePanel* goals = GoalScorePanel::Build(ui, "GoalScorePanel", kGoalEntries, kGoalEntrySize);
  goals->GetNode().Rect()->SetAnchor({0.5f, 0.4f});
  goals->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  window.AddComponent<ReplayWindow>();
}

void ReplayWindow::TrackLevelExit() { TrackLevelReport("level_exit"); }

ReplayWindow::ReplayWindow() : RetryScreen(kType, kPlacement, FailHardWidget::Screen::replay) { sInstance = this; }

ReplayWindow::~ReplayWindow() {
  if (sInstance == this) sInstance = nullptr;
}

void ReplayWindow::Awake() {
  RetryScreen::Awake();
  Node& w = GetNode();
  // Child order is star order, so RefreshStars can use the list position as the star's number.
  if (Node* stars = w.FindDeep("StarList"))
    for (std::size_t i = 0; i < stars->ChildCount(); ++i) mStarList.push_back(stars->Child(i));
  if (Node* panel = w.FindDeep("GoalScorePanel")) mGoals = panel->GetComponent<GoalScorePanel>();
  if (mButtonReplay) mButtonReplay->OnClick([this] { Replay_Click(); });
}

void ReplayWindow::Start() {
  RetryScreen::Start();
  // The panel has found its entries by now: they start after this window's own set-up.
  if (mGoals) mTargetElementList = mGoals->mTargetElementList;
  for (GoalCountEntry* e : mTargetElementList) e->Init();
}

void ReplayWindow::OnEnable() {
  RetryScreen::OnEnable();
  Refresh();
}

void ReplayWindow::RefreshStars() {
  const GamePlay* board = GamePlay::Instance();
  // The running board's level comes first, then the stored level info, and 0 stars without either.
  // With 2 stars, the entries at 0 and 1 show and the one at 2 is hidden.
  const int stars = board ? board->Level().stars : GamePlay::mLevelInfo ? GamePlay::mLevelInfo->stars : 0;
  for (int i = 0; i < int(mStarList.size()); ++i) mStarList[std::size_t(i)]->SetActive(i < stars);
}

void ReplayWindow::RefreshButtons(bool countShow) {
  RefreshStars();
  RetryScreen::RefreshButtons(countShow);
}

// Lives are checked before Leave, so a player without any gets the purchase window while this
// screen stays. The retry starts only if Leave agrees.
void ReplayWindow::Replay_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!Shown() || LevelManager::Instance().Switching()) return;
  if (!HasLives()) {
    OpenBuyLives();
    return;
  }
  if (!Leave()) return;
  RetryNow();
}

void ReplayWindow::OnAdRewarded() { PayVideoPrize(); }

}  // namespace pf
