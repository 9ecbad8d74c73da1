#pragma once
#include <utility>
#include <vector>

#include "board/core/grid_pos.hpp"

namespace pf {

class GamePlay;
class RocketBoxWindow;
struct DeviceHost;

// The lit fuse at a broken rocket box: the box's cell stays locked for 0.46 s (the board is
// not stable and that cell is not refilled), then three rockets go to the overlay.
class RocketBoxLauncher {
 public:
  static constexpr float kFuseSeconds = 0.46f;
  static constexpr float kScale = 0.6f;

  void Launch(const DeviceHost& host, GridPos box, std::vector<std::pair<float, float>> rocketPoints);
  // True once the launcher is gone.
  bool Update(const DeviceHost& host, RocketBoxWindow* window, float dt);
  GridPos Cell() const { return cell_; }

 private:
  GridPos cell_;
  std::vector<std::pair<float, float>> points_;
  float fuse_ = 0;
  bool done_ = false;
};

}  // namespace pf
