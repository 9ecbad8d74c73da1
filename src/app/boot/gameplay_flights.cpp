/*
 * Adds what a played level needs to the base screens and board events: waits for goal pieces and
 * rocket power still in flight, and word of board events to the pets, the day task and the running
 * activities. OpenFlightWindows lends both overlays the scene's board, and ForgetFlightWindows
 * takes it back when the scene goes. In between, the overrides look their windows up at each call
 * and do without one that is not there.
 */
#include "app/boot/gameplay_flights.hpp"

#include "competitions/collect_activity/collect_activity_setup.hpp"
#include "app/boot/staged_events_wiring.hpp"
#include "events/daily/every_day_entry.hpp"
#include "app/boot/gameplay_scene.hpp"
#include "engine/scene/node.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/big_rocket_power_collect_window.hpp"
#include "level_ui/flight_windows.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/item_collect_window.hpp"
#include "level_ui/time_limited_level_gaming_window.hpp"
#include "pets/actors/pet_actors.hpp"
#include "pets/hud/pet_widget.hpp"
#include "pets/pet_manager.hpp"

namespace pf {

bool GameplayFlightScreens::ItemCollectPending() const {
  // Either source is enough to keep the board waiting; with no window open the base class decides
  // alone.
  const ItemCollectWindow* w = OpenItemCollectWindow();
  return (w && w->HasPending()) || DeviceOverlayScreens::ItemCollectPending();
}

bool GameplayFlightScreens::BigRocketPowerPending() const {
  const BigRocketPowerCollectWindow* w = OpenBigRocketPowerWindow();
  return (w && w->HasPending()) || DeviceOverlayScreens::BigRocketPowerPending();
}

void GameplayFlightScreens::ResetPendingOverlays() {
  if (ItemCollectWindow* w = ItemCollectWindow::Instance()) w->ResetPending();
  if (BigRocketPowerCollectWindow* w = BigRocketPowerCollectWindow::Instance()) w->ResetPending();
  DeviceOverlayScreens::ResetPendingOverlays();
}

void GameplayFlightScreens::OpenLevelHud(GamePlay& board, bool timeLimited) {
  // The base call goes first, so that the HUD is there to be told how to count.
  DeviceOverlayScreens::OpenLevelHud(board, timeLimited);
  // Without the overlay nothing would ever land, so the entries must then count in the usual way.
  if (GameWindow* hud = GameWindow::Instance()) hud->SetCountOnLandings(OpenItemCollectWindow() != nullptr);
}

namespace {
// Half a cell is added to reach the middle: x = 2 gives 2.5 * kCell.
Vec2 CellCentre(GridPos at) { return {(float(at.x) + 0.5f) * PetManager::kCell, (float(at.y) + 0.5f) * PetManager::kCell}; }
}  // namespace

void GameplayBoardEvents::OnBoosterFired(EItemType kind, GridPos at, const std::vector<GridPos>& cells) {
  BoardViewEvents::OnBoosterFired(kind, at, cells);
  // Boosters that go off once the level is decided, or its end is pending, earn the pet nothing.
  GamePlay* board = GamePlay::Instance();
  if (board && board->Result() == GamePlay::Outcome::playing && !board->Status().levelEndPending)
    FlyPetPowerTrail(CellCentre(at));
}

void GameplayBoardEvents::OnReport(std::string_view name, GridPos at) {
  BoardViewEvents::OnReport(name, at);
  OnEveryDayBoardReport(name, at.x, at.y);
}

void GameplayBoardEvents::OnElementDestroyed(const ElementData& element) {
  BoardViewEvents::OnElementDestroyed(element);
  if (element.collectMark) OnBellCleared(element.gridX, element.gridY);
  // Told of every destroyed element, with or without a bell.
  OnStagedEventsElement(element.kind, element.colour, element.gridX, element.gridY);
}

bool GameplayBoardEvents::TortoiseHasCharges() { return PetTortoise::Instance && PetTortoise::Instance->HasChargesLeft(); }

void GameplayBoardEvents::TortoiseUseCharge(GridPos at) {
  if (!PetTortoise::Instance) return;
  PetTortoise::Instance->UseCharge();
  FlyPetPowerTrail(CellCentre(at));
}

void GameplayBoardEvents::OnBigRocketFed(const ElementData& rocket, GridPos from, int groupRank) {
  BigRocketPowerCollectWindow* w = OpenBigRocketPowerWindow();
  if (!w) return;
  RocketPowerFlightData f;
  f.rocketIndex = rocket.index;
  f.colour = int(rocket.colour);
  f.from = from;
  // A negative rank keeps the default delay. Rank 0 waits kGroupDelay, and rank 2 waits two
  // kGroupRankDelay longer.
  f.to = rocket.Pos();
  // A tapped group's power leaves one cube after another.
  if (groupRank >= 0) f.delay = BigRocketPowerCollectWindow::kGroupDelay + BigRocketPowerCollectWindow::kGroupRankDelay * float(groupRank);
  w->AddFlight(f);
}

void GameplayBoardEvents::OnTrail(int targetIndex, GridPos at) {
  TimeLimitedLevelGamingWindow* w = TimeLimitedLevelGamingWindow::Instance();
  // The window may exist while hidden; the trail is then dropped.
  if (w && w->GetNode().ActiveInHierarchy()) w->AddTrail(targetIndex, at);
}

void OpenFlightWindows(GameplayScene& scene) {
  PanelHelper& panels = PanelHelper::Instance();
  // The link holds the board's address and a reference to the scene, so it must not outlive
  // either.
  CollectBoardLink link{&scene.Board(), [&scene](GridPos c) -> std::optional<Vec2> { return scene.CellToScreen(c); }};
  panels.OpenWindow(ItemCollectWindow::kType, [](Node*) {});
  if (Node* node = panels.GetWindow(ItemCollectWindow::kType))
    if (auto* w = node->GetComponent<ItemCollectWindow>()) w->SetBoard(link);
  panels.OpenWindow(BigRocketPowerCollectWindow::kType, [](Node*) {});
  if (Node* node = panels.GetWindow(BigRocketPowerCollectWindow::kType))
    if (auto* w = node->GetComponent<BigRocketPowerCollectWindow>()) w->SetBoard(link);
}

void ForgetFlightWindows() {
  // An empty link replaces the old one; the scene's destructor calls this while its board still
  // exists.
  if (ItemCollectWindow* w = ItemCollectWindow::Instance()) w->SetBoard({});
  if (BigRocketPowerCollectWindow* w = BigRocketPowerCollectWindow::Instance()) w->SetBoard({});
}

}  // namespace pf
