#pragma once
#include <array>
#include <chrono>
#include <cstdint>

namespace pf::bench {

// The floor of a move: the least any board must do for a tap on a 9 x 11 board of four colours
// with no obstacles. Flood-fill the tapped group, remove it, drop the columns and refill from a
// fixed drop sequence. Nothing of the game's board is used.
class MoveKernel {
 public:
  static constexpr int kW = 9, kH = 11, kN = kW * kH;

  MoveKernel() {
    for (int i = 0; i < kN; ++i) cells_[i] = NextDrop();
  }

  // One move: the first cell from a rolling start that has a same-colour neighbour is tapped.
  // Returns the size of the group removed.
  int Move() {
    int tap = -1;
    for (int k = 0; k < kN && tap < 0; ++k) {
      const int i = (start_ + k) % kN;
      const int x = i % kW;
      if ((x + 1 < kW && cells_[i + 1] == cells_[i]) || (i + kW < kN && cells_[i + kW] == cells_[i])) tap = i;
    }
    start_ = (start_ + 37) % kN;
    if (tap < 0) return 0;
    const uint8_t colour = cells_[tap];
    int stack[kN];
    int top = 0, removed = 0;
    stack[top++] = tap;
    cells_[tap] = 0;
    while (top > 0) {
      const int i = stack[--top];
      ++removed;
      const int x = i % kW;
      auto visit = [&](int n) {
        if (cells_[n] == colour) {
          cells_[n] = 0;
          stack[top++] = n;
        }
      };
      if (x > 0) visit(i - 1);
      if (x + 1 < kW) visit(i + 1);
      if (i >= kW) visit(i - kW);
      if (i + kW < kN) visit(i + kW);
    }
    // Row 0 is the bottom: each column closes its gaps downwards and fills from the top.
    for (int x = 0; x < kW; ++x) {
      int to = x;
      for (int from = x; from < kN; from += kW)
        if (cells_[from] != 0) {
          cells_[to] = cells_[from];
          to += kW;
        }
      for (; to < kN; to += kW) cells_[to] = NextDrop();
    }
    return removed;
  }

 private:
  uint8_t NextDrop() {
    // A fixed sequence: the same drops on every run.
    seed_ = seed_ * 1103515245u + 12345u;
    return uint8_t(1 + (seed_ >> 16) % 4);
  }

  std::array<uint8_t, kN> cells_{};
  uint32_t seed_ = 7;
  int start_ = 0;
};

// The kernel's time a move, measured now (the fastest of a few batches), so a benchmark can
// give its figure as a ratio to the floor measured in the same run.
inline double KernelSecondsPerMove() {
  MoveKernel kernel;
  constexpr int kMoves = 20000;
  double best = 1e9;
  long sink = 0;
  for (int batch = 0; batch < 5; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int m = 0; m < kMoves; ++m) sink += kernel.Move();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMoves;
    if (s < best) best = s;
  }
  volatile long keep = sink;
  (void)keep;
  return best;
}

}  // namespace pf::bench
