/*
 * Counts the fuse down in Update and, on the first call that finds it spent, unlocks the cell
 * before handing the stored points to the window; done_ then makes later calls return true without
 * launching again.
 */
#include "board_views/rocket_box_launcher.hpp"

#include "board/core/game_play.hpp"
#include "board_views/device_host.hpp"
#include "board_views/rocket_box_window.hpp"

namespace pf {

void RocketBoxLauncher::Launch(const DeviceHost& host, GridPos box, std::vector<std::pair<float, float>> rocketPoints) {
  cell_ = box;
  points_ = std::move(rocketPoints);
  fuse_ = kFuseSeconds;
  if (host.board) host.board->LockCells({box}, false);
  host.Sound("sound_blasting_fuse");
}

bool RocketBoxLauncher::Update(const DeviceHost& host, RocketBoxWindow* window, float dt) {
  if (done_) return true;
  fuse_ -= dt;
  if (fuse_ > 0) return false;
  done_ = true;
  host.Sound("sound_rocket_launch");
  if (host.board) host.board->LockCells({cell_}, true);
  if (window) window->LaunchRockets(points_);
  return true;
}

}  // namespace pf
