#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/files/level_file.hpp"
#include "player/level_info.hpp"

namespace pf::authoring {

// The difficulty bands: the share of greedy-bot games over 200 seeds (seeds 1-200) a level of
// each difficulty mark must win.
enum class Band { normal = 0, hard = 1, veryHard = 2 };

struct BandRange {
  double min;
  double max;
  bool Holds(double rate) const { return rate >= min - 1e-9 && rate <= max + 1e-9; }
};

inline constexpr int kBandSeeds = 200;
inline constexpr uint64_t kFirstSeed = 1;

BandRange RangeOf(Band b);
const char* BandName(Band b);
bool ParseBand(const std::string& name, Band& out);

// The moves each seed's greedy game needed to reach every goal when the level is given `cap`
// moves; 0 for a game that did not win within them. As the bot never looks at the moves left,
// the game with a limit of m moves is won exactly when its entry is between 1 and m.
std::vector<int> MovesToWin(const LevelInfo& info, LevelFile file, int cap, int seeds = kBandSeeds);
double WinRateWithin(const std::vector<int>& needed, int moves);

// The move limit whose win rate is nearest `target` while it stays inside `allowed`; 0 when no
// limit from `least` to the cap of `needed` does.
int MovesForRate(const std::vector<int>& needed, double target, BandRange allowed, int least, int cap);

// Runs work(i) for i in [0, count) on `threads` threads (the calling one included).
void ParallelFor(int count, int threads, const std::function<void(int)>& work);

}  // namespace pf::authoring
