#pragma once
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pf::bench {

// The floor of a software frame: one copy of a 720 x 1280 ARGB frame buffer.
struct FrameCopy {
  static constexpr size_t kBytes = size_t(720) * 1280 * 4;
  std::vector<uint8_t> from = std::vector<uint8_t>(kBytes, 0x5a);
  std::vector<uint8_t> to = std::vector<uint8_t>(kBytes, 0);
  void Copy() { std::memcpy(to.data(), from.data(), kBytes); }
};

// The copy's time, measured now (the fastest of a few), so a frame can be given as a ratio to
// the floor measured in the same run.
inline double FrameCopySeconds() {
  FrameCopy f;
  double best = 1e9;
  for (int i = 0; i < 20; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f.Copy();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (s < best) best = s;
  }
  volatile uint8_t keep = f.to[f.to.size() / 2];
  (void)keep;
  return best;
}

// Times the loop's frames for the ratio; what the frame is, is the caller's.
template <class State, class Frame>
void FramesAgainstCopy(State& state, Frame frame) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["x_frame_copy"] = seconds / double(state.iterations()) / FrameCopySeconds();
}

}  // namespace pf::bench
