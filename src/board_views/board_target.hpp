#pragma once

namespace pf {

// A projectile's goal cell: grid position and board position.
struct BoardTarget {
  int gridX = -1;
  int gridY = -1;
  float x = 0, y = 0, z = 0;
  BoardTarget() = default;
  BoardTarget(int gx, int gy, float px, float py, float pz = 0) : gridX(gx), gridY(gy), x(px), y(py), z(pz) {}
};

}  // namespace pf
