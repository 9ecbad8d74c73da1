/*
 * Turns batches of greedy-bot games into win rates and picks move limits from them. MovesToWin
 * plays each seed once at a generous limit, and its list then lets WinRateWithin answer for
 * smaller limits without replaying. MovesForRate scans those limits against an allowed range,
 * while ParallelFor spreads independent jobs over threads.
 */
#include "level_bands.hpp"

#include <atomic>
#include <cmath>
#include <thread>

#include "board/tools/level_simulator.hpp"

namespace pf::authoring {

BandRange RangeOf(Band b) {
  switch (b) {
    case Band::hard: return {0.30, 0.60};
    case Band::veryHard: return {0.15, 0.40};
    default: return {0.60, 0.95};
  }
}

const char* BandName(Band b) {
  switch (b) {
    case Band::hard: return "hard";
    case Band::veryHard: return "very_hard";
    default: return "normal";
  }
}

bool ParseBand(const std::string& name, Band& out) {
  for (Band b : {Band::normal, Band::hard, Band::veryHard})
    if (name == BandName(b)) {
      out = b;
      return true;
    }
  return false;
}

std::vector<int> MovesToWin(const LevelInfo& info, LevelFile file, int cap, int seeds) {
  file.moves = cap;
  auto s = LevelSimulator::Play(info, file, kFirstSeed, seeds, LevelBot::Kind::greedy);
  std::vector<int> needed;
  needed.reserve(s.runs.size());
  for (const auto& r : s.runs) needed.push_back(r.result == GamePlay::Outcome::won ? r.movesUsed : 0);
  return needed;
}

double WinRateWithin(const std::vector<int>& needed, int moves) {
  if (needed.empty()) return 0;
  int wins = 0;
  // Lost games hold 0 and still count in the divisor: {5, 0, 8, 12} within 8 moves gives 2 / 4 =
  // 0.5.
  for (int n : needed) wins += n > 0 && n <= moves;
  return double(wins) / double(needed.size());
}

int MovesForRate(const std::vector<int>& needed, double target, BandRange allowed, int least, int cap) {
  int best = 0;
  double bestGap = 2;
  for (int m = least; m <= cap; ++m) {
    double rate = WinRateWithin(needed, m);
    if (!allowed.Holds(rate)) continue;
    double gap = std::fabs(rate - target);
    // The strict test keeps the fewest moves when two limits are equally near the target.
    if (gap < bestGap - 1e-9) {
      bestGap = gap;
      best = m;
    }
  }
  return best;
}

void ParallelFor(int count, int threads, const std::function<void(int)>& work) {
  std::atomic<int> next{0};
  auto loop = [&] {
    // Each index is handed out once but jobs overlap, so work(i) must not write state another
    // index uses without a lock.
    for (int i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(loop);
  loop();
  for (auto& t : pool) t.join();
}

}  // namespace pf::authoring
