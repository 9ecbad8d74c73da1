// Writes the map levels after the authored ones, their easier "_K" variants, the B set and the
// four level tables, with a designed difficulty curve:
//
//   popfall_generate_levels DATA_DIR [--from N] [--to N] [--threads T]
//
// Levels 1-60 are the authored ones of levels.json (tutorials, booster introductions and the
// first level of each obstacle family) and are only read here: their measured win rate gives
// their difficulty mark. From level 61 every level is drawn from its own number: a board shape,
// goals from the obstacle families introduced so far (more of them and more obstacles as the
// map goes on), and the move limit at which the greedy bot's win rate over seeds 1-200 meets the
// curve. Every fifth level is hard and every thirtieth very hard; a hard level gets a variant
// one band easier after 3 fails, a very hard one two (after 2 and 4). Below level 451 the B set plays
// the same boards with the curve a little gentler (a B file is written only where its moves
// differ). --from/--to regenerate part of the map; the tables always cover every level.
//
//   popfall_generate_levels DATA_DIR --thief [--threads T]
//
// writes instead the 50 copy levels of the thief chase, "thief_level_0001" to "_0050": very hard
// boards drawn like the map's at spread-out numbers (so later copies bring later families) but
// from their own seeds, each with a hard "_2" and a normal "_4" variant, and their table
// "thief_difficulty_revise_txt.txt". A copy gives the thief at least one attack (every 15 moves)
// with moves to spare: a board tuned shorter is drawn again from another seed.
//
//   popfall_generate_levels DATA_DIR --holiday [--threads T]
//
// writes instead the two holiday level sets of 30 each, "zvk_level_10001"-"10030" (Father's Day)
// and "zvk_level_11001"-"11030" (Summer Day): normal boards drawn like the map's between levels 40
// and 330, each set from its own seeds, without variants (a holiday level counts no fails).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/core/kind_rules.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/log.hpp"
#include "level_bands.hpp"
#include "level_description.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/level_text_tables.hpp"

using namespace pf;
using namespace pf::authoring;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int kAuthoredLevels = 60;
constexpr int kMapLevels = 3649;
constexpr int kBSetLast = FeatureUnlockConfig::kGroupLevelLimit;  // group B plays its own files below index 450
constexpr int kLeastMoves = 8;
constexpr int kMovesCap = 70;
constexpr int kAttempts = 12;
// A draw that needs more moves than this for its rate is drawn again lighter; the lightest
// draw that tunes is kept when none is this short.
constexpr int kLongMoves[3] = {45, 52, 58};
constexpr int kRows = 11;
constexpr int kColumns = 9;

// Stay clear of the band edges so that a small rule change does not tip a level out at once.
constexpr double kMargin = 0.02;

BandRange Inner(Band b) {
  BandRange r = RangeOf(b);
  return {r.min + kMargin, r.max - kMargin};
}

Band DesignedBand(int n) {
  if (n % 30 == 0) return Band::veryHard;
  if (n % 5 == 0) return Band::hard;
  return Band::normal;
}

// Normal levels ease right after a hard one and tighten towards the next; the whole curve
// slopes down slowly over the map.
double TargetRate(int n, Band b, bool setB) {
  double slope = std::min(1.0, double(n - kAuthoredLevels) / 1500.0);
  double t;
  switch (b) {
    case Band::hard: t = 0.46 - 0.04 * slope; break;
    case Band::veryHard: t = 0.29 - 0.03 * slope; break;
    default: {
      static constexpr double kStep[5] = {0.04, 0.06, 0.03, 0.0, -0.02};  // n % 5 = 1..4, then 0
      t = 0.80 - 0.07 * slope + kStep[(n % 5 + 4) % 5];
    }
  }
  if (setB) t += b == Band::normal ? 0.06 : 0.05;
  BandRange in = Inner(b);
  return std::clamp(t, in.min, in.max);
}

// A variant is a step easier, not a gift: it aims at the low side of its band.
double VariantTarget(Band b) { return b == Band::hard ? 0.40 : 0.68; }

// The variants of a level: fail count K and the band the variant plays in.
struct VariantPlan {
  int fails;
  Band band;
};
std::vector<VariantPlan> VariantsFor(Band b) {
  if (b == Band::hard) return {{3, Band::normal}};
  if (b == Band::veryHard) return {{2, Band::hard}, {4, Band::normal}};
  return {};
}

// ---- Level drawing ----------------------------------------------------------------------

// Obstacle families in the order levels 31-60 introduce them.
enum class Family {
  box, cage, grass, rope, balloon, bubble, chainNet, pumpkin, jelly, eggshell, virus, clock, penguin,
  snowman, oven, pencil, bear
};
struct FamilyIntro {
  Family family;
  int level;
};
constexpr FamilyIntro kIntros[] = {
    {Family::box, 31},     {Family::cage, 34},    {Family::grass, 37},    {Family::rope, 40},
    {Family::balloon, 43}, {Family::bubble, 46},  {Family::chainNet, 47}, {Family::pumpkin, 49},
    {Family::jelly, 50},   {Family::eggshell, 51}, {Family::virus, 52},   {Family::clock, 55},
    {Family::penguin, 56}, {Family::snowman, 57}, {Family::oven, 59},     {Family::pencil, 60},
    {Family::bear, 60},
};

const char* kColourNames[] = {"yellow", "red", "blue", "green", "purple", "orange"};
constexpr char kColourLetters[] = "yrbgpo";

struct Draft {
  std::vector<std::string> board;   // kRows rows, top first
  std::vector<std::string> covers;  // same shape
  std::vector<int> top;             // per column: the highest row index (from the top) that has a cell
  json goals = json::array();
  json desc;
  int bombMoves = 0;
};

class Drawer {
 public:
  // What a level is (shape, colours, families) follows its number alone; a new attempt redraws
  // only the amounts and places.
  // A salt gives another board for the same number (the thief's copies of map numbers).
  Drawer(int n, int attempt, uint32_t salt = 0)
      : n_(n), rng_(uint32_t(n) * 7919u + uint32_t(attempt) * 104729u + salt * 15485863u),
        design_(uint32_t(n) * 2654435761u + salt * 40503u), attempt_(attempt) {}

  json Draw(Band band) {
    Draft d;
    Shape(d);
    // How much the board holds grows over the first thousand levels; harder marks hold more and
    // later attempts (when a draw could not be tuned) hold less.
    double amount = 0.35 + 0.5 * std::min(1.0, double(n_ - kAuthoredLevels) / 1000.0);
    if (band == Band::hard) amount += 0.1;
    if (band == Band::veryHard) amount += 0.2;
    amount *= std::pow(0.8, attempt_);
    amount = std::clamp(amount, 0.15, 1.0);

    int colours = 4;
    if (n_ > 80 && Design(0.55)) colours = 5;
    if (n_ > 300 && band != Band::normal && Design(0.2)) colours = 6;
    if (attempt_ > 6) colours = 4;
    colours_ = colours;

    std::vector<Family> open;
    for (const auto& i : kIntros)
      if (i.level <= n_) open.push_back(i.family);
    int families = 1;
    if (n_ > 150 && Design(0.45)) families = 2;
    if (n_ > 600 && Design(0.3)) families = 3;
    const bool lastResort = attempt_ >= kAttempts - 2;  // a plain level of cubes
    const bool cubesOnly = Design(0.15) || lastResort;
    if (lastResort && band != Band::normal) amount = 1.0;
    const bool extraCubes = Design(0.3);
    const bool curtain = n_ > 100 && Design(0.25);
    if (attempt_ > 8) families = 1;
    if (cubesOnly) {
      CubeGoals(d, amount, 1 + int(design_() % 3));
      if (curtain) Curtain(d, amount);
    } else {
      // The first family walks through every family open so far, so each keeps coming back;
      // the others are drawn.
      // Clocks stop only to boosters the bot makes too rarely: no move limit gets a clock level
      // into the normal band, which every variant ends in, so they stay with their own level.
      open.erase(std::remove(open.begin(), open.end(), Family::clock), open.end());
      std::vector<Family> chosen{open[size_t(n_ * 7) % open.size()]};
      std::shuffle(open.begin(), open.end(), design_);
      for (Family f : open)
        if (int(chosen.size()) < families && f != chosen.front()) chosen.push_back(f);
      for (Family f : chosen) Place(d, f, amount);
      if (d.goals.size() < 3 && extraCubes) CubeGoals(d, amount * 0.6, 1);
    }
    json desc;
    desc["number"] = n_;
    desc["board"] = d.board;
    desc["covers"] = d.covers;
    desc["goals"] = d.goals;
    json cols = json::array();
    for (int i = 0; i < colours; ++i) cols.push_back(kColourNames[i]);
    desc["colours"] = cols;
    desc["moves"] = kMovesCap;
    desc["score"] = std::min(60000, 12000 + 20 * (n_ - kAuthoredLevels));
    if (d.bombMoves) desc["bomb_moves"] = d.bombMoves;
    if (!d.desc.is_null() && d.desc.contains("curtain")) desc["curtain"] = d.desc["curtain"];
    return desc;
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  bool Design(double p) { return std::uniform_real_distribution<double>(0, 1)(design_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int Range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Boards keep every column whole from the bottom row up, so the refill reaches every cell;
  // shapes cut cells off the tops of columns.
  void Shape(Draft& d) {
    std::vector<int> height(kColumns, kRows);
    switch (design_() % 7) {
      case 0: break;
      case 1: std::fill(height.begin(), height.end(), 10); break;
      case 2: std::fill(height.begin(), height.end(), 9); break;
      case 3: height = {11, 10, 9, 8, 8, 8, 9, 10, 11}; break;
      case 4: height = {8, 9, 10, 11, 11, 11, 10, 9, 8}; break;
      case 5: height = {9, 11, 9, 11, 9, 11, 9, 11, 9}; break;
      default: height = {10, 10, 11, 11, 11, 11, 11, 10, 10}; break;
    }
    d.board.assign(kRows, std::string(kColumns, ' '));
    d.covers.assign(kRows, std::string(kColumns, '.'));
    d.top.assign(kColumns, 0);
    for (int x = 0; x < kColumns; ++x) {
      d.top[size_t(x)] = kRows - height[size_t(x)];
      for (int r = d.top[size_t(x)]; r < kRows; ++r) d.board[size_t(r)][size_t(x)] = '.';
    }
  }

  bool Free(const Draft& d, int r, int x) const {
    return r >= 0 && r < kRows && x >= 0 && x < kColumns && d.board[size_t(r)][size_t(x)] == '.';
  }
  bool HasCell(const Draft& d, int r, int x) const {
    return r >= 0 && r < kRows && x >= 0 && x < kColumns && d.board[size_t(r)][size_t(x)] != ' ';
  }
  int Rows(double amount, int lo, int hi) { return std::clamp(int(std::lround(lo + (hi - lo) * amount)) + Pick(2), lo, hi); }

  void AddGoal(Draft& d, const char* kind, int count, const char* colour = "none") {
    for (auto& g : d.goals)
      if (g["kind"] == kind && g["colour"] == colour) {
        g["count"] = g["count"].get<int>() + count;
        return;
      }
    if (d.goals.size() >= 4) return;
    d.goals.push_back({{"kind", kind}, {"colour", colour}, {"count", count}});
  }

  void CubeGoals(Draft& d, double amount, int count) {
    std::vector<int> order(static_cast<size_t>(colours_), 0);
    for (int i = 0; i < colours_; ++i) order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), rng_);
    for (int i = 0; i < count && d.goals.size() < 4; ++i)
      AddGoal(d, "cube", Range(12, 18) + int(amount * 22), kColourNames[order[size_t(i)]]);
  }

  void Curtain(Draft& d, double amount) {
    int x = Range(1, 4), w = 3, h = 3;
    for (int cx = x; cx < x + w; ++cx)
      if (d.top[size_t(cx)] > 3) return;  // the region must lie on whole columns
    json cu = {{"x", x}, {"y", Range(0, 2)}, {"w", w}, {"h", h},
               {"goals", json::array({{{"colour", kColourNames[Pick(colours_)]}, {"count", 6 + int(amount * 8)}}})}};
    d.desc["curtain"] = cu;
  }

  // Marks whole bottom rows (from the lowest up) in the given columns.
  template <class Mark>
  void BottomRows(Draft& d, int rows, Mark mark) {
    for (int r = kRows - 1; r >= kRows - rows; --r)
      for (int x = 0; x < kColumns; ++x)
        if (HasCell(d, r, x)) mark(r, x);
  }

  void Place(Draft& d, Family f, double amount) {
    switch (f) {
      case Family::box: {
        int rows = Rows(amount, 1, 3);
        bool band = Chance(0.4);
        if (band) {
          int r = Range(4, 6);
          for (int x = 0; x < kColumns; ++x)
            if (Free(d, r, x)) d.board[size_t(r)][size_t(x)] = 'X';
        }
        BottomRows(d, rows, [&](int r, int x) {
          if (Free(d, r, x)) d.board[size_t(r)][size_t(x)] = 'X';
        });
        AddGoal(d, "box", 0);
        break;
      }
      case Family::cage: {
        int rows = Rows(amount, 2, 5);
        bool doubled = amount > 0.6 && Chance(0.5);
        BottomRows(d, rows, [&](int r, int x) {
          if (d.board[size_t(r)][size_t(x)] == '.') d.covers[size_t(r)][size_t(x)] = doubled && r == kRows - 1 ? 'C' : 'c';
        });
        AddGoal(d, "cage", 0);
        break;
      }
      case Family::grass: {
        int rows = Rows(amount, 2, 5);
        BottomRows(d, rows, [&](int r, int x) {
          if (d.covers[size_t(r)][size_t(x)] == '.') d.covers[size_t(r)][size_t(x)] = 'g';
        });
        AddGoal(d, "grass", 0);
        break;
      }
      case Family::rope: {
        int rows = Rows(amount, 1, 3);
        bool strong = amount > 0.6 && Chance(0.4);
        BottomRows(d, rows, [&](int r, int x) {
          if (d.board[size_t(r)][size_t(x)] == '.' && d.covers[size_t(r)][size_t(x)] == '.' && (r == kRows - 1 || (x % 2)))
            d.covers[size_t(r)][size_t(x)] = strong && r == kRows - 1 ? 'H' : 'h';
        });
        AddGoal(d, "chains", 0);
        break;
      }
      case Family::balloon: {
        int r = Range(6, 9);
        int count = 0;
        for (int x = 0; x < kColumns; ++x)
          if (Free(d, r, x) && (amount > 0.5 || x % 2 == 0)) {
            d.board[size_t(r)][size_t(x)] = 'L';
            ++count;
          }
        if (count == 0) break;
        AddGoal(d, "balloon", 0);
        break;
      }
      case Family::bubble: {
        int rows = Rows(amount, 2, 5);
        for (int r = 0; r < kRows && rows > 0; ++r) {
          bool any = false;
          for (int x = 0; x < kColumns; ++x)
            if (d.board[size_t(r)][size_t(x)] == '.' && (r + x) % 2 == 0 && d.covers[size_t(r)][size_t(x)] == '.') {
              d.covers[size_t(r)][size_t(x)] = 'u';
              any = true;
            }
          rows -= any;
        }
        AddGoal(d, "bubble", 0);
        break;
      }
      case Family::chainNet: {
        int rows = Rows(amount, 1, 3);
        BottomRows(d, rows, [&](int r, int x) {
          if (d.board[size_t(r)][size_t(x)] == '.' && (r + x) % 2 == 1 && d.covers[size_t(r)][size_t(x)] == '.')
            d.covers[size_t(r)][size_t(x)] = 'n';
        });
        AddGoal(d, "chainNet", 0);
        break;
      }
      case Family::pumpkin:
      case Family::jelly: {
        char ch = f == Family::pumpkin ? 'N' : 'J';
        int r = kRows - 1;
        for (int x = 0; x < kColumns; ++x)
          if (Free(d, r, x) && (amount > 0.45 || x % 2 == 0)) d.board[size_t(r)][size_t(x)] = ch;
        // A rocket and a bomb to start with, as on their first levels.
        if (Free(d, 5, 2)) d.board[5][2] = 'B';
        if (Free(d, 5, 6)) d.board[5][6] = 'R';
        AddGoal(d, f == Family::pumpkin ? "nanGua" : "jelly", 0);
        break;
      }
      case Family::eggshell: {
        int count = 2 + int(amount * 3);
        for (int i = 0; i < count; ++i) {
          int x = 1 + 2 * i % 8, r = Range(5, 9);
          if (Free(d, r, x)) d.board[size_t(r)][size_t(x)] = 'E';
        }
        if (Free(d, 3, 4)) d.board[3][4] = 'B';
        AddGoal(d, "paintedEggshell", 0);
        break;
      }
      case Family::virus: {
        int count = 1 + int(amount * 2);
        for (int i = 0; i < count; ++i) {
          int x = Range(0, 8);
          if (Free(d, 9, x)) d.board[9][size_t(x)] = 'V';
        }
        BottomRows(d, 1, [&](int r, int x) {
          if (Free(d, r, x)) d.board[size_t(r)][size_t(x)] = 'X';
        });
        AddGoal(d, "virus", 0);
        AddGoal(d, "box", 0);
        break;
      }
      case Family::clock:
      case Family::penguin: {
        char ch = f == Family::clock ? 'K' : 'P';
        for (int x : {1, 4, 7})
          if (Free(d, 9, x)) d.board[9][size_t(x)] = ch;
        if (amount > 0.5)
          for (int x : {2, 6})
            if (Free(d, 2, x)) d.board[2][size_t(x)] = 'T';
        d.bombMoves = 16 + Pick(6);
        AddGoal(d, f == Family::clock ? "clock" : "penguin", 0);
        break;
      }
      case Family::snowman: {
        int count = 1 + int(amount * 2.2);
        int placed = 0;
        for (int x : {1, 5, 3}) {
          if (placed == count) break;
          int r = Range(6, 8);
          if (Free(d, r, x) && Free(d, r, x + 1) && Free(d, r - 1, x) && Free(d, r - 1, x + 1)) {
            d.board[size_t(r)][size_t(x)] = 'S';
            ++placed;
          }
        }
        if (placed) AddGoal(d, "snowman", 0);
        break;
      }
      case Family::oven: {
        for (int x : {2, 6})
          if (Free(d, 4, x)) d.board[4][size_t(x)] = 'O';
        AddGoal(d, "cake", 3 + int(amount * 5));
        break;
      }
      case Family::pencil: {
        int x = Range(2, 6);
        if (Free(d, 4, x)) d.board[4][size_t(x)] = 'D';
        AddGoal(d, "pencil", 4 + int(amount * 5));
        break;
      }
      case Family::bear: {
        // A bear falls through empty cells, so the cells under it start with cubes of their own.
        int count = 1 + int(amount * 2);
        int placed = 0;
        for (int x : {1, 4, 7}) {
          if (placed == count) break;
          int r = d.top[size_t(x)];
          bool clear = true;
          for (int below = r; below < kRows; ++below) clear = clear && Free(d, below, x);
          if (!clear) continue;
          d.board[size_t(r)][size_t(x)] = 'A';
          for (int below = r + 1; below < kRows; ++below)
            d.board[size_t(below)][size_t(x)] = kColourLetters[Pick(colours_)];
          ++placed;
        }
        if (placed) AddGoal(d, "bear", 0);
        break;
      }
    }
  }

  int n_;
  std::mt19937 rng_;
  std::mt19937 design_;
  int attempt_;
  int colours_ = 4;
};

// Goals of obstacles that the board holds a fixed number of ask for all of them.
bool SetObstacleCounts(json& desc, const LevelFile& probe, const std::string& name) {
  LevelReport r = LevelValidator::Check(probe, name);
  auto& goals = desc["goals"];
  size_t t = 0;
  for (auto& g : goals) {
    if (t >= r.targets.size()) return false;
    const auto& rt = r.targets[t++];
    if (g["count"].get<int>() > 0) continue;
    if (rt.provided <= 0) return false;
    g["count"] = rt.provided;
  }
  json kept = json::array();
  for (auto& g : goals)
    if (g["count"].get<int>() > 0) kept.push_back(g);
  goals = kept;
  return !goals.empty();
}

struct Tuned {
  int number = 0;
  Band band = Band::normal;
  LevelFile file;
  int moves = 0;
  std::vector<std::pair<int, int>> variants;  // fails, moves
  int movesB = 0;                             // 0: no B file
  double rate = 0;
  bool ok = false;
  std::string error;
};

Tuned Generate(int n, std::optional<Band> forced = std::nullopt, std::string name = "", uint32_t salt = 0) {
  Tuned t;
  t.number = n;
  t.band = forced ? *forced : DesignedBand(n);
  if (name.empty()) name = LevelPaths::MapLevelName(n - 1);
  const LevelInfo info = LevelSimulator::InfoForFile(name);
  Tuned best;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Drawer drawer(n, attempt, salt);
    json desc = drawer.Draw(t.band);
    // A first build with placeholder counts tells how many of each obstacle the board holds.
    json probeSpec = desc;
    for (auto& g : probeSpec["goals"])
      if (g["count"].get<int>() == 0) g["count"] = 1;
    if (!SetObstacleCounts(desc, BuildLevel(probeSpec), name)) continue;
    LevelFile f = BuildLevel(desc);
    // Checked before the board sees it too, so a draw that does not hold together is dropped quietly.
    if (!LevelValidator::Check(f, name).Ok()) continue;
    FillUnreachedCells(f, info);
    if (!LevelValidator::Check(f, name).Ok()) continue;
    auto needed = MovesToWin(info, f, kMovesCap);
    int moves = MovesForRate(needed, TargetRate(n, t.band, false), Inner(t.band), kLeastMoves, kMovesCap);
    if (std::getenv("POPFALL_GENERATE_VERBOSE"))
      std::fprintf(stderr, "%s attempt %d: %s, moves %d, rate at %d %.3f, at %d %.3f\n", name.c_str(), attempt,
                   desc["goals"].dump().c_str(), moves, kLeastMoves, WinRateWithin(needed, kLeastMoves), kMovesCap,
                   WinRateWithin(needed, kMovesCap));
    if (!moves) continue;
    std::vector<std::pair<int, int>> variants;
    bool variantsOk = true;
    for (const auto& v : VariantsFor(t.band)) {
      int m = MovesForRate(needed, VariantTarget(v.band), Inner(v.band), moves + 1, kMovesCap);
      if (!m) variantsOk = false;
      variants.push_back({v.fails, m});
    }
    if (!variantsOk) continue;
    int movesB = 0;
    if (n <= kBSetLast && salt == 0) {
      movesB = MovesForRate(needed, TargetRate(n, t.band, true), Inner(t.band), moves, kMovesCap);
      if (movesB == moves) movesB = 0;
    }
    Tuned c = t;
    c.file = f;
    c.file.moves = moves;
    c.moves = moves;
    c.variants = variants;
    c.movesB = movesB;
    c.rate = WinRateWithin(needed, moves);
    c.ok = true;
    if (moves <= kLongMoves[int(t.band)]) return c;
    if (!best.ok || c.moves < best.moves) best = std::move(c);
  }
  if (best.ok) return best;
  t.error = "no draw could be tuned into its band";
  return t;
}

// An authored level: its mark follows its measured rate; hard ones get a variant as well.
Tuned Measure(const std::string& dir, int n) {
  Tuned t;
  t.number = n;
  const std::string name = LevelPaths::MapLevelName(n - 1);
  std::string bytes;
  auto read = ReadLevelFileBytes(dir + "/" + name + LevelPaths::kExtension, bytes)
                  ? LevelFile::Read(bytes)
                  : LevelReadResult{};
  if (!read.file) {
    t.error = "cannot read the authored level";
    return t;
  }
  t.file = *read.file;
  t.moves = t.file.moves;
  const LevelInfo info = LevelSimulator::InfoForFile(name);
  auto needed = MovesToWin(info, t.file, kMovesCap);
  t.rate = WinRateWithin(needed, t.moves);
  // The sweep reports one above the normal band; the marks only go down from there.
  t.band = t.rate >= RangeOf(Band::normal).min ? Band::normal
           : t.rate >= RangeOf(Band::hard).min  ? Band::hard
                                                : Band::veryHard;
  for (const auto& v : VariantsFor(t.band)) {
    int m = MovesForRate(needed, VariantTarget(v.band), Inner(v.band), t.moves + 1, kMovesCap);
    if (m) t.variants.push_back({v.fails, m});
  }
  t.ok = true;
  return t;
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// As the editor's correction table saves it: UTF-8 with a byte-order mark, "level,variant".
std::string DifficultyReviseText(const std::vector<LevelInfo>& levels) {
  std::string out = "\xEF\xBB\xBF";
  for (const auto& l : levels)
    for (int k : l.variantFailCounts) out += std::to_string(l.levelIndex + 1) + "," + std::to_string(k) + "\r\n";
  return out;
}

void WriteLevel(const std::string& path, LevelFile f, int moves) {
  f.moves = moves;
  WriteBytes(path, f.Write());
}

// Pets join a level from the level they unlock at; the flamingo, a gift after level 19, too.
// A level lists up to three, rotating over those open; hard levels recommend the newest.
std::vector<int> PetsFor(int n) {
  struct Open {
    int pet;
    int from;
  };
  static constexpr Open kOpen[] = {{2, 1}, {4, 20}, {8, 30}, {6, 60}, {7, 100}, {1, 150}, {5, 300}};
  std::vector<int> open;
  for (const auto& o : kOpen)
    if (n >= o.from) open.push_back(o.pet);
  std::vector<int> out;
  if (open.size() <= 3) return std::vector<int>(open.rbegin(), open.rend());  // the newest first
  out.push_back(open.back());  // the newest pet stays on the list
  for (size_t i = 0; out.size() < 3; ++i) {
    int p = open[(size_t(n) + i * 2) % (open.size() - 1)];
    if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  }
  return out;
}

constexpr int kThiefCopies = 50;
// The thief attacks every 15th move; a copy with fewer moves than this would leave it idle.
constexpr int kThiefLeastMoves = 20;
constexpr int kThiefSeeds = 32;
// The map number a thief copy is drawn like: spread over the map from level 100 on.
int ThiefDesignNumber(int copy) { return 100 + (copy - 1) * 71; }

// The copy's board: the first seed whose tuned moves leave the thief an attack, else the longest.
Tuned GenerateThiefCopy(int i, const std::string& name) {
  Tuned longest;
  for (int k = 0; k < kThiefSeeds; ++k) {
    Tuned t = Generate(ThiefDesignNumber(i + 1), Band::veryHard, name, uint32_t(i + 1 + k * kThiefCopies));
    if (t.ok && t.moves >= kThiefLeastMoves) return t;
    if (t.ok && (!longest.ok || t.moves > longest.moves)) longest = std::move(t);
    else if (!longest.ok && k == 0) longest = std::move(t);
  }
  return longest;
}

int GenerateThiefCopies(const std::string& dataDir, int threads) {
  const std::string dirA = dataDir + "/LevelData";
  std::vector<Tuned> copies(kThiefCopies);
  std::mutex out;
  ParallelFor(kThiefCopies, threads, [&](int i) {
    const std::string name = LevelPaths::ThiefLevelName(i);
    Tuned t = GenerateThiefCopy(i, name);
    std::lock_guard<std::mutex> lock(out);
    if (!t.ok) {
      std::cerr << name << ": " << t.error << "\n";
    } else {
      WriteLevel(dirA + "/" + name + LevelPaths::kExtension, t.file, t.moves);
      for (auto [fails, moves] : t.variants)
        WriteLevel(dirA + "/" + name + "_" + std::to_string(fails) + LevelPaths::kExtension, t.file, moves);
      std::printf("%s very_hard moves %d win_rate %.3f\n", name.c_str(), t.moves, t.rate);
    }
    copies[size_t(i)] = std::move(t);
  });
  int failed = 0;
  std::string table = "\xEF\xBB\xBF";
  for (int i = 0; i < kThiefCopies; ++i) {
    failed += !copies[size_t(i)].ok;
    for (auto [fails, moves] : copies[size_t(i)].variants) table += std::to_string(i + 1) + "," + std::to_string(fails) + "\r\n";
  }
  WriteText(dirA + "/thief_difficulty_revise_txt.txt", table);
  std::printf("%d thief copy levels, %d failed\n", kThiefCopies, failed);
  return failed ? 1 : 0;
}

constexpr int kHolidayLevels = 30;
constexpr int kHolidaySets[] = {10001, 11001};
int HolidayDesignNumber(int i) { return 40 + i * 10; }

int GenerateHolidayLevels(const std::string& dataDir, int threads) {
  const std::string dirA = dataDir + "/LevelData";
  const int total = kHolidayLevels * int(std::size(kHolidaySets));
  std::mutex out;
  int failed = 0;
  ParallelFor(total, threads, [&](int k) {
    const int set = kHolidaySets[k / kHolidayLevels], i = k % kHolidayLevels;
    const std::string name = LevelPaths::CopyLevelName(set, i);
    Tuned t = Generate(HolidayDesignNumber(i), Band::normal, name, uint32_t(set + i));
    std::lock_guard<std::mutex> lock(out);
    if (!t.ok) {
      ++failed;
      std::cerr << name << ": " << t.error << "\n";
      return;
    }
    WriteLevel(dirA + "/" + name + LevelPaths::kExtension, t.file, t.moves);
    std::printf("%s normal moves %d win_rate %.3f\n", name.c_str(), t.moves, t.rate);
  });
  std::printf("%d holiday levels, %d failed\n", total, failed);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: popfall_generate_levels DATA_DIR [--from N] [--to N] [--threads T]\n";
    return 2;
  }
  std::string dataDir = argv[1];
  int from = kAuthoredLevels + 1, to = kMapLevels, threads = 6;
  bool thief = false, holiday = false;
  for (int i = 2; i < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--holiday") {
      holiday = true;
      --i;
      continue;
    }
    if (a == "--thief") {
      thief = true;
      --i;
      continue;
    }
    if (i + 1 >= argc) break;
    int v = std::atoi(argv[i + 1]);
    if (a == "--from") from = std::max(kAuthoredLevels + 1, v);
    else if (a == "--to") to = std::min(kMapLevels, v);
    else if (a == "--threads") threads = std::max(1, v);
    else {
      std::cerr << "popfall_generate_levels: unknown option " << a << "\n";
      return 2;
    }
  }
  Log::SetMinimumLevel(LogLevel::Error);
  (void)KindRules::Get(EItemType::cube);  // the rule table registers once, before the threads start
  if (thief) return GenerateThiefCopies(dataDir, threads);
  if (holiday) return GenerateHolidayLevels(dataDir, threads);
  const std::string dirA = dataDir + "/LevelData";
  const std::string dirB = dataDir + "/LevelData_B";
  fs::create_directories(dirB);

  std::vector<Tuned> levels(kMapLevels);
  std::mutex out;
  ParallelFor(kMapLevels, threads, [&](int i) {
    int n = i + 1;
    const std::string name = LevelPaths::MapLevelName(i);
    Tuned t;
    if (n <= kAuthoredLevels) t = Measure(dirA, n);
    else if (n >= from && n <= to) t = Generate(n);
    else {
      // Outside the range: keep the file, read its variants back from the disk.
      t = Measure(dirA, n);
      t.band = DesignedBand(n);
      t.variants.clear();
      for (const auto& v : VariantsFor(t.band)) {
        std::string bytes;
        std::string path = dirA + "/" + name + "_" + std::to_string(v.fails) + LevelPaths::kExtension;
        if (ReadLevelFileBytes(path, bytes))
          if (auto r = LevelFile::Read(bytes); r.file) t.variants.push_back({v.fails, r.file->moves});
      }
      t.movesB = -1;  // left as it is
    }
    levels[size_t(i)] = std::move(t);
    const Tuned& l = levels[size_t(i)];
    std::lock_guard<std::mutex> lock(out);
    if (!l.ok) {
      std::cerr << name << ": " << l.error << "\n";
      return;
    }
    if (n > kAuthoredLevels && n >= from && n <= to) {
      WriteLevel(dirA + "/" + name + LevelPaths::kExtension, l.file, l.moves);
      for (auto [fails, moves] : l.variants)
        WriteLevel(dirA + "/" + name + "_" + std::to_string(fails) + LevelPaths::kExtension, l.file, moves);
      const std::string bPath = dirB + "/" + name + LevelPaths::kExtension;
      if (l.movesB > 0) WriteLevel(bPath, l.file, l.movesB);
      else fs::remove(bPath);
    } else if (n <= kAuthoredLevels) {
      for (auto [fails, moves] : l.variants)
        WriteLevel(dirA + "/" + name + "_" + std::to_string(fails) + LevelPaths::kExtension, l.file, moves);
    }
    if (n % 100 == 0 || n <= kAuthoredLevels)
      std::printf("%s %s moves %d win_rate %.3f\n", name.c_str(), BandName(l.band), l.moves, l.rate);
  });
  int failed = 0;
  std::vector<LevelInfo> rows;
  for (const auto& l : levels) {
    failed += !l.ok;
    LevelInfo row;
    row.levelIndex = l.number - 1;
    row.difficulty = int(l.band);
    for (auto [fails, moves] : l.variants) row.variantFailCounts.push_back(fails);
    row.petList = PetsFor(l.number);
    row.suggestedPet = l.band != Band::normal && !row.petList.empty() ? row.petList.front() : 0;
    rows.push_back(row);
  }
  WriteText(dirA + "/level_hard_txt.txt", level_tables::FormatHardTable(rows));
  WriteText(dirA + "/level_pet_txt.txt", level_tables::FormatPetTable(rows));
  WriteText(dirA + "/PetRecommendTxt.txt", level_tables::FormatRecommendTable(rows));
  WriteText(dirA + "/difficulty_revise_txt.txt", DifficultyReviseText(rows));
  std::printf("%d levels, %d failed\n", kMapLevels, failed);
  return failed ? 1 : 0;
}
