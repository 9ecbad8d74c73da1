#include "level_ui/game_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/windows/cover_layout.hpp"
#include "level_ui/booster_bar_widget.hpp"

namespace pf {
namespace {
GameWindow* gInstance = nullptr;
}  // namespace

GameWindow* GameWindow::Instance() { return gInstance; }

void GameWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bar = window.AddChild("BoosterBar");
  bar->GetOrAddComponent<RectTransform>();
  BoosterBarWidget::Build(*bar);
  window.AddComponent<GameWindow>();
}

void GameWindow::Awake() {
  gInstance = this;
  boosterBar_ = GetNode().FindChild("BoosterBar");
}

void GameWindow::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void GameWindow::Bind(GamePlay& board) { board_ = &board; }

std::optional<Vec2> GameWindow::GoalEntryPoint(int /*slot*/) const { return std::nullopt; }
void GameWindow::OnGoalFlightLanded(int /*slot*/) {}
std::optional<Vec2> GameWindow::MovesPoint() const { return std::nullopt; }
std::optional<Vec2> GameWindow::PowerBarPoint() const { return std::nullopt; }
Node* GameWindow::BoosterBar() { return boosterBar_; }

}  // namespace pf
