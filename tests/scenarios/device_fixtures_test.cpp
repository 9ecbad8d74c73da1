// The tiny device and obstacle levels played through the driver as a player would: read the
// board, tap a cell, wait for it to settle, until the level is won or lost. A few frames are
// kept under artefacts/ (looked at, never compared).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

// The headless screen is the design canvas; a board sits centred in the band under the top
// strip (170 px) and above the bottom margin (5 %), so this point is on its middle cell.
constexpr float kBoardMiddleX = 720 / 2.f;
constexpr float kBoardMiddleY = 170 + (1280 * 0.95f - 170) / 2;

std::string Fixture(const std::string& name) {
  return std::string(POPFALL_TEST_DATA_DIR) + "/board_views/" + name + ".bytes";
}

std::string Artefact(const std::string& name) {
  fs::create_directories("artefacts");
  return fs::absolute(fs::path("artefacts") / (name + ".png")).string();
}

using Cell = std::pair<int, int>;

Cell At(const json& j) { return {j["x"].get<int>(), j["y"].get<int>()}; }

bool IsBooster(const std::string& kind) { return kind == "rocket" || kind == "bomb" || kind == "colorBall"; }

// Cells a cover keeps out of groups, and cells that hold something other than a cube.
std::set<Cell> HeldCells(const json& board) {
  std::set<Cell> held;
  for (const json& c : board["cells"])
    if (c.contains("cage") || c.contains("rope") || c.contains("curtain")) held.insert(At(c));
  return held;
}

// Every cube the board counts into groups has a group size (1 alone): none left stale at 0.
void ExpectGroupSizesCounted(const json& board) {
  const std::set<Cell> held = HeldCells(board);
  for (const json& e : board["elements"]) {
    if (e["kind"] != "cube" || held.count(At(e))) continue;
    EXPECT_GE(e["groupSize"].get<int>(), 1) << "cube at " << e["x"] << "," << e["y"];
  }
}

// A booster when there is one; else the largest group, a group beside an obstacle, device or
// cover first (that is where the goals are).
std::optional<Cell> PickTap(const json& board) {
  std::set<Cell> special = HeldCells(board);
  for (const json& c : board["cells"])
    if (c.contains("bubble")) special.insert(At(c));
  for (const json& e : board["elements"]) {
    if (IsBooster(e["kind"])) return At(e);
    if (e["kind"] != "cube") special.insert(At(e));
  }
  std::optional<Cell> best;
  int bestScore = 0;
  for (const json& e : board["elements"]) {
    const int size = e["groupSize"];
    if (e["kind"] != "cube" || size < 2) continue;
    const auto [x, y] = At(e);
    bool beside = special.count({x, y}) > 0;
    for (Cell n : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) beside = beside || special.count(n);
    const int score = size + (beside ? 100 : 0);
    if (score > bestScore) {
      best = Cell{x, y};
      bestScore = score;
    }
  }
  return best;
}

// What a played level showed: its end, the last board, and every element kind and cell cover
// that stood on the board after a tap (what the devices put there).
struct Play {
  std::string result;
  json last;
  std::set<std::string> kindsSeen, coversSeen;
  int Collected(const std::string& kind) const {
    int n = 0;
    if (last.is_object())
      for (const json& t : last["targets"])
        if (t["kind"] == kind) n += t["collected"].get<int>();
    return n;
  }
  void Saw(const json& board) {
    if (!board.is_object()) return;
    last = board;
    for (const json& e : board["elements"]) kindsSeen.insert(e["kind"].get<std::string>());
    for (const json& c : board["cells"])
      for (const auto& [key, value] : c.items())
        if (key != "x" && key != "y" && key != "element") coversSeen.insert(key);
  }
};

// Taps until the level ends, checking that every tap settles.
Play PlayOut(PopfallSession& game, const std::string& keepFrameAs = "", int maxTaps = 60) {
  Play play;
  json board = game.Ask("board");
  play.last = board;
  for (int i = 0; i < maxTaps && board.is_object() && board["result"] == "playing"; ++i) {
    ExpectGroupSizesCounted(board);
    auto cell = PickTap(board);
    if (!cell) {
      ADD_FAILURE() << "nothing to tap on a board still playing: " << board.dump();
      play.result = "stuck";
      return play;
    }
    const std::string where = std::to_string(cell->first) + " " + std::to_string(cell->second);
    json tap = game.Ask("tap-cell " + where);
    if (!tap.is_object()) {
      ADD_FAILURE() << "the board never settled after tap " << i + 1 << " on " << where;
      play.result = "frozen";
      return play;
    }
    if (i == 0 && !keepFrameAs.empty()) {
      game.Do("screenshot " + Artefact(keepFrameAs));
      EXPECT_TRUE(game.Ask("scene").is_object()) << "no frame kept as " << keepFrameAs;
    }
    board = game.Ask("board");
    play.Saw(board);
    if (tap.value("result", "playing") != "playing") {
      play.result = tap["result"];
      return play;
    }
  }
  play.result = board.is_object() ? board["result"].get<std::string>() : "frozen";
  return play;
}

std::set<Cell> CellsWith(const json& board, const std::string& cover) {
  std::set<Cell> cells;
  for (const json& c : board["cells"])
    if (c.contains(cover)) cells.insert(At(c));
  return cells;
}

TEST(DeviceFixtures, EachFixturePlaysThroughTheDriverToAWinWithWhatItsDeviceDid) {
  // Each fixture is won by the bot in a few taps. What its device or obstacle did shows on the
  // board: what it throws stands on the board after a tap, what it is hit to clear is gone,
  // the covers of the start are lifted from their cells, and each goal is counted in full.
  struct Case {
    const char* name;
    bool keepFrame;
    const char* puts;     // an element kind or cover the device puts on the board ("" none)
    const char* clears;   // an element kind gone at the end ("" none)
    const char* lifts;    // a cover on the start board gone from those cells at the end
  };
  const Case cases[] = {
      {"ball_launcher", true, "ball", "", ""},
      {"balloon_launcher", false, "balloon", "", ""},
      {"bubble_cannon", true, "bubble", "", ""},
      {"rocket_box", true, "", "rocketBox", ""},
      {"bread_machine", false, "bread", "", ""},
      {"grass_generator", false, "", "grass_generator", ""},
      {"ice_breaker", true, "", "ice_breaker_up", ""},
      {"box", false, "", "box", ""},
      {"virus", false, "", "virus", ""},
      {"cage", true, "", "", "cage"},
      {"rope", false, "", "", "rope"},
      {"bubble", false, "", "", "bubble"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveDir save;
    PopfallSession game(Headless(save));
    game.GuidesSeen();
    game.Do("seconds 5");
    json entered = game.Ask("level-file " + Fixture(c.name));
    ASSERT_EQ(entered["started"], true) << entered.dump();
    const json start = game.Ask("board");
    ASSERT_TRUE(start.is_object());
    const Play play = PlayOut(game, c.keepFrame ? std::string("fixture_") + c.name : "");
    ASSERT_EQ(play.result, "win") << play.last.dump();
    for (const json& t : play.last["targets"])
      EXPECT_EQ(t["collected"], t["required"]) << t["kind"] << " not counted in full";
    EXPECT_LE(play.last["moves_used"].get<int>(), play.last["moves_allowed"].get<int>());
    Play atStart, atEnd;
    atStart.Saw(start);
    atEnd.Saw(play.last);
    if (*c.puts) {
      EXPECT_FALSE(atStart.kindsSeen.count(c.puts) || atStart.coversSeen.count(c.puts)) << c.puts << " already there";
      EXPECT_TRUE(play.kindsSeen.count(c.puts) || play.coversSeen.count(c.puts)) << "no " << c.puts << " ever on the board";
    }
    if (*c.clears) {
      EXPECT_TRUE(atStart.kindsSeen.count(c.clears));
      EXPECT_FALSE(atEnd.kindsSeen.count(c.clears)) << c.clears << " still on the board";
    }
    if (*c.lifts) {
      const std::set<Cell> before = CellsWith(start, c.lifts), after = CellsWith(play.last, c.lifts);
      EXPECT_FALSE(before.empty());
      for (Cell cell : before)
        EXPECT_FALSE(after.count(cell)) << c.lifts << " left on " << cell.first << "," << cell.second;
    }
    if (c.keepFrame) {
      EXPECT_TRUE(fs::exists(Artefact(std::string("fixture_") + c.name)));
    }
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(DeviceFixtures, ARestartWhileFlightsAreInTheAirPlaysTheNewLevel) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 5");
  ASSERT_EQ(game.Ask("level-file " + Fixture("flights_restart"))["started"], true);
  game.SkipGuides();
  // One colour fills the board: the tap clears it, the basket throws its balls and the
  // launcher its balloon, and a few frames later they are still on their way.
  game.Do("tap " + std::to_string(kBoardMiddleX) + " " + std::to_string(kBoardMiddleY));
  game.Do("frames 6");
  json before = game.Ask("board");
  ASSERT_EQ(before["moves_used"], 1) << "the tap missed the board";
  int balls = 0;
  for (const json& e : before["elements"]) balls += e["kind"] == "ball";
  ASSERT_GT(balls, 0) << "the basket never fired: " << before.dump();
  game.Do("screenshot " + Artefact("restart_flights_in_air"));
  ASSERT_TRUE(game.Ask("scene").is_object()) << "the frame in flight was not kept";

  json again = game.Ask("level-file " + Fixture("flights_restart"));
  ASSERT_EQ(again["started"], true) << again.dump();
  json board = game.Ask("board");
  EXPECT_EQ(board["moves_used"], 0);
  EXPECT_EQ(board["result"], "playing");
  for (const json& e : board["elements"]) {
    EXPECT_NE(e["kind"], "ball") << "a ball of the last level stayed";
  }
  for (const json& t : board["targets"]) EXPECT_EQ(t["collected"], 0);

  // The replayed level counts its own balls and balloon only, in full.
  const Play play = PlayOut(game);
  ASSERT_EQ(play.result, "win") << play.last.dump();
  for (const json& t : play.last["targets"])
    EXPECT_EQ(t["collected"], t["required"]) << t["kind"] << " not counted in full";
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
