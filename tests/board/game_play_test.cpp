/*
 * Tests GamePlay's rules on small boards written as rows of letters. Board joins a GamePlay to
 * fake screens and counting hooks, starts the level and advances it once, so a test begins after
 * the opening fill; its Tap sends a tap and advances again. FakeScreens plays the overlays that
 * can hold up a decision and counts the end screens asked for. Tests that need other effects, or
 * must act before the first Advance, build a GamePlay directly and advance it themselves.
 */
#include <gtest/gtest.h>

#include "board/core/kind_rules.hpp"
#include "board/core/board_rules.hpp"
#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

using test::MakeLevel;
using test::Rows;

// Each pending flag is a plain switch: a test sets it to keep a flight in the air, then clears it
// and advances to let the flight land.
struct FakeScreens : BoardScreens {
  bool itemCollect = false, bubbleCannon = false, timeUp = false;
  bool bread = false, timeLimited = false, balloons = false, balls = false, rockets = false, rocketPower = false;
  int offers = 0, victories = 0, fails = 0, goldVictories = 0, stops = 0;
  bool acceptOffer = false;
  bool holdOffer = false;  // the offer stays open, undecided
  bool ItemCollectPending() const override { return itemCollect; }
  bool BubbleCannonPending() const override { return bubbleCannon; }
  bool BreadDropPending() const override { return bread; }
  bool TimeLimitedPending() const override { return timeLimited; }
  bool BalloonLauncherPending() const override { return balloons; }
  bool BallLauncherPending() const override { return balls; }
  bool RocketBoxPending() const override { return rockets; }
  bool BigRocketPowerPending() const override { return rocketPower; }
  bool TimeUp() const override { return timeUp; }
  // The answer is given inside the call, so the offer is settled when Advance returns. holdOffer
  // is tested first and leaves the level undecided whatever acceptOffer says.
  void OfferContinue(GamePlay& g) override {
    ++offers;
    if (holdOffer) return;
    if (acceptOffer) g.AcceptContinue();
    else g.DeclineContinue();
  }
  void OpenVictory() override { ++victories; }
  void OpenFail() override { ++fails; }
  void OpenGoldVictory() override { ++goldVictories; }
  void EnableTimeLimitedStop() override { ++stops; }
};

// The hooks capture this and g refers to status, so a Board must stay where it was built and not
// be copied.
struct Board {
  GameStatus status;
  GamePlay g{status};
  FakeScreens screens;
  int lives = 0, wins = 0, losses = 0;
  // The seed has a fixed default so that the random choices drawn from it repeat from run to run.
  explicit Board(const LevelFile& f, LevelKind kind = LevelKind::normal, uint64_t seed = 7) {
    Log::SetMinimumLevel(LogLevel::Error);
    g.SetScreens(&screens);
    BoardHooks h;
    h.useLife = [this] { ++lives; };
    h.onLevelWon = [this](const LevelInfo&, const GameStatus&) { ++wins; };
    h.onLevelLost = [this](const LevelInfo&, const GameStatus&) { ++losses; };
    g.SetHooks(h);
    g.Seed(seed);
    LevelInfo info;
    info.fileName = "test";
    info.kind = kind;
    std::string error;
    started = g.StartLevelFromFile(info, f, &error);
    EXPECT_TRUE(started) << error;
    g.Advance();
  }
  // Returns whether the tap was accepted; Advance runs after a refused tap too.
  bool Tap(int x, int y) {
    bool ok = g.HandleBoardTap({x, y});
    g.Advance();
    return ok;
  }
  bool started = false;
};

// A bottom row with n red cubes from x 0 and no other red anywhere.
LevelFile RedRow(int n) {
  // The row is at least 12 wide and leaves two columns beyond the reds: n 1 gives 12, n 12 gives
  // 14. The top row changes its pattern at column n, so columns n - 1 and n hold an equal pair.
  // For n 1 it starts with two blues, which keeps a move on the board although the red stands
  // alone.
  int w = std::max(n + 2, 12);
  std::string bottom, top;
  for (int x = 0; x < w; ++x) {
    bottom += x < n ? 'r' : ((x % 2) ? 'y' : 'b');
    top += x < n ? ((x % 2) ? 'y' : 'b') : ((x % 2) ? 'b' : 'y');
  }
  // The target of 30 is above the largest group tested, 12, so a single tap cannot win the level.
  return MakeLevel({top, bottom}, "cube,red,30,\n");
}

TEST(GamePlayTest, GroupSizeDecidesMoveAndBooster) {
  struct Case {
    int size;
    bool counts;
    EItemType booster;
  };
  const Case cases[] = {{1, false, EItemType::none}, {2, true, EItemType::none},     {4, true, EItemType::none},
                        {5, true, EItemType::rocket}, {6, true, EItemType::rocket},  {7, true, EItemType::bomb},
                        {8, true, EItemType::bomb},   {9, true, EItemType::colorBall}, {12, true, EItemType::colorBall}};
  for (const Case& c : cases) {
    Board b(RedRow(c.size));
    EXPECT_EQ(b.Tap(0, 0), c.counts) << c.size;
    EXPECT_EQ(b.status.movesUsed, c.counts ? 1 : 0) << c.size;
    // The default drops hold no red, so the count is exactly the tapped group: 5 reds give 1 move,
    // 5 collected and 50 points.
    EXPECT_EQ(b.g.Goals().mTargetList()[0].collected, c.counts ? c.size : 0) << c.size;
    EXPECT_EQ(b.status.score, c.counts ? 10 * c.size : 0) << c.size;
    const ElementData* at = b.g.ElementOnCell({0, 0});
    ASSERT_TRUE(at);
    if (c.booster == EItemType::none) {
      // For size 1 this is the untouched red; for 2 to 4 it is a cube that fell into the emptied
      // cell.
      EXPECT_EQ(at->kind, EItemType::cube) << c.size;
    } else {
      EXPECT_EQ(at->kind, c.booster) << c.size;
      if (c.booster == EItemType::colorBall) { EXPECT_EQ(at->colour, EColorType::red); }
      // A rocket made by a group must have a settled direction, not the random placeholder.
      if (c.booster == EItemType::rocket) { EXPECT_NE(at->rocketDir, ERocketType::randomDir); }
    }
  }
}

// The idle hint lights the largest group after the wait, and never while the level is ending:
// with no move left (the continue offer open) a lit hint goes and no new one comes.
TEST(GamePlayTest, IdleHintLightsWhileMovesRemainOnly) {
  struct HintView : BoardView {
    bool lit = false;
    void ShowHighlight(const std::vector<int>& e) override { lit = !e.empty(); }
    void ClearHighlights() override { lit = false; }
  };
  LevelFile f = RedRow(3);
  f.moves = 2;
  Board b(f);
  HintView view;
  b.g.SetView(&view);
  // Keeps the level undecided after the last move, so the later check covers an open offer and not
  // a lost level.
  b.screens.holdOffer = true;
  // The extra 0.1 s carries the idle time past the threshold in one update.
  b.g.Update(BoardRules::kIdleHintSeconds + 0.1f);
  EXPECT_TRUE(view.lit) << "idle with moves left";
  // Two moves: any groups the board has.
  for (int y = 0; y < 2 && b.status.movesUsed < 2; ++y)
    for (int x = 0; x < 12 && b.status.movesUsed < 2; ++x) b.Tap(x, y);
  ASSERT_EQ(b.status.movesUsed, 2);
  ASSERT_EQ(b.screens.offers, 1) << "out of moves: the offer is open";
  for (int i = 0; i < 3; ++i) b.g.Update(BoardRules::kIdleHintSeconds + 0.1f);
  EXPECT_FALSE(view.lit) << "no hint over the continue offer";
  // view is declared after b and is destroyed first, so b.g must let go of it before the scope
  // ends.
  b.g.SetView(nullptr);
}

TEST(GamePlayTest, GravityRunsDownColumnsAcrossGapsAndTeleports) {
  // Column 0 has a gap; the cube at its top falls through it. Column 1 is fed through the
  // teleport from column 2's bottom.
  LevelFile f = MakeLevel({"r.r", ".  ", "  1", "r2 ", " . "}, "cube,red,1,\n", "cube,yellow,1,100,\n");
  Board b(f);
  auto rows = Rows(b.g);
  // Rows lists the top row first, so rows[4] is y 0. The red at (2,4) drops to the entrance at
  // (2,2), comes out at (1,1) and ends at (1,0).
  EXPECT_EQ(rows[4], " r ");  // the red of column 2 came out of the teleport
  EXPECT_EQ(rows[3][0], 'r');  // the red of column 0 fell across the gap
  for (const auto& row : rows) EXPECT_EQ(row.find('.'), std::string::npos) << "every cell refilled";

  // An exit above its entrance takes from a cell already filled this pass: it fills again.
  Board up(MakeLevel({".2", "..", "1."}, "cube,red,1,\n", "cube,yellow,1,100,\n"));
  for (const auto& row : Rows(up.g)) EXPECT_EQ(row.find('.'), std::string::npos) << "every cell refilled";
}

TEST(GamePlayTest, FixedElementsAndLockedCellsBlockTheirColumn) {
  LevelFile f = MakeLevel({"r.", "..", ".r"}, "cube,red,1,\n", "cube,yellow,1,100,\n");
  // Cells are stored from the top row down, at (height - 1 - y) * width + x; here (3 - 1 - 1) * 2
  // + 0 = 2.
  f.cells[2].kind = int(EItemType::metalBox);  // (0,1)
  {
    Board b(f);
    EXPECT_EQ(Rows(b.g)[2][0], '.') << "nothing passes the box";
    EXPECT_EQ(Rows(b.g)[0][0], 'r');
  }

  LevelFile open = MakeLevel({"r", ".", "."}, "cube,red,1,\n", "cube,yellow,1,100,\n");
  // Built by hand because Board advances in its constructor, and the lock has to be in place
  // before the opening fill.
  GameStatus status;
  GamePlay g(status);
  LevelInfo info;
  ASSERT_TRUE(g.StartLevelFromFile(info, open));
  // With false the call locks the cells, with true it releases them.
  g.LockCells({{0, 0}}, false);
  g.Advance();
  EXPECT_FALSE(g.IsBoardStable());
  // The red stops at y 1 above the locked cell and a yellow fills the top; after the release both
  // move down one and another yellow comes in.
  EXPECT_EQ(Rows(g), (std::vector<std::string>{"y", "r", "."}));
  g.LockCells({{0, 0}}, true);
  g.Advance();
  EXPECT_TRUE(g.IsBoardStable());
  EXPECT_EQ(Rows(g), (std::vector<std::string>{"y", "y", "r"}));
}

TEST(GamePlayTest, CoveredCellsFillButHoldWhatIsInThem) {
  // Column 0: a caged empty cell over an open one; column 1: two roped cells, one a level 2
  // rope; column 2: a caged cell at the top of its column.
  LevelFile f = MakeLevel({"...", "...", "..."}, "cube,red,1,\n", "cube,yellow,1,100,\n");
  f.cells[3].cage = 1;   // (0,1)
  f.cells[7].chain = 2;  // (1,0)
  f.cells[4].chain = 1;  // (1,1)
  f.cells[2].cage = 2;   // (2,2)
  {
    Board b(f);
    EXPECT_EQ(Rows(b.g), (std::vector<std::string>{"yyy", "yyy", "yyy"})) << "the opening fill reaches every cell";
  }

  // A caged cube stays in its cell: the cell under it is not fed until the cage is gone.
  LevelFile held = MakeLevel({"r", "b", "."}, "cube,red,1,\n", "cube,yellow,1,100,\n");
  held.cells[1].cage = 1;
  Board b(held);
  // The red is not caged itself, yet it cannot pass the caged blue, so the bottom cell stays
  // empty.
  EXPECT_EQ(Rows(b.g), (std::vector<std::string>{"r", "b", "."}));
}

TEST(GamePlayTest, ClocksAndPenguinsFallWithTheBoard) {
  for (EItemType kind : {EItemType::clock, EItemType::penguin}) {
    LevelFile f = MakeLevel({".", "?", "."}, "cube,red,1,\n", "cube,yellow,1,100,\n");
    // The level letters have none for these kinds, so the kind is set by hand; Rows prints '?' for
    // a kind it has no letter for.
    f.cells[1].kind = int(kind);
    f.cells[1].layers = uint8_t(KindRules::Get(kind).defaultLayers);
    Board b(f);
    // The piece starts at y 1 and must end at y 0, with two yellows filling in above it.
    EXPECT_EQ(Rows(b.g), (std::vector<std::string>{"y", "y", "?"})) << ItemTypeName(kind);
  }
}

TEST(GamePlayTest, RollDropFollowsTheOpeningMovesThenTheWeights) {
  LevelFile f = MakeLevel({"rb"}, "cube,red,1,\n",
                          "cube,red,1,1,\ncube,blue,1,1,\ncube,yellow,1,1,\ncube,green,1,100000,\ncube,purple,1,0,\n");
  // The limit is inclusive: with 2, the moves-used counts 0, 1 and 2 draw from the first three
  // entries and count 3 is the first to use the weights.
  f.dropNumber = 2;
  Board b(f);
  int greens = 0;
  for (int move : {0, 1, 2, 3}) {
    b.status.movesUsed = move;
    for (int i = 0; i < 200; ++i) {
      DropEntry d = b.g.RollDrop();
      EXPECT_NE(d.colour, EColorType::purple) << "weight 0 is never drawn";
      if (move <= 2) { EXPECT_NE(d.colour, EColorType::green) << "opening moves use the first three entries"; }
      greens += d.colour == EColorType::green;
    }
  }
  // Only the 200 draws at move 3 can give green, whose weight is 100000 out of 100003, so more
  // than 190 leaves a wide margin.
  EXPECT_GT(greens, 190);
}

TEST(GamePlayTest, PendingFlightsHoldTheWinUntilTheyLand) {
  Board b(MakeLevel({"yb", "rr"}, "cube,red,2,\n"));
  b.screens.bubbleCannon = true;
  EXPECT_TRUE(b.Tap(0, 0));
  // Both reds are gone and the goal is met, yet the flag alone keeps the level open.
  EXPECT_EQ(b.g.Result(), GamePlay::Outcome::playing);
  EXPECT_FALSE(b.status.levelEndPending);
  b.screens.bubbleCannon = false;
  // Clearing the flag decides nothing by itself; the next Advance looks again and ends the level.
  b.g.Advance();
  EXPECT_EQ(b.g.Result(), GamePlay::Outcome::won);
  EXPECT_EQ(b.screens.victories, 1);
  EXPECT_EQ(b.wins, 1);
  EXPECT_EQ(b.status.failsInRow, 0);
  EXPECT_FALSE(b.Tap(0, 1)) << "no taps after the end";
}

TEST(GamePlayTest, EachFlightInTheAirHoldsTheDecisionsItGuards) {
  // Bread in the air only holds the loss (it cannot undo a met goal); goal pieces hold the win
  // too, so the level ends once the last one has landed; every other overlay holds the move's
  // whole outcome.
  struct Case {
    const char* name;
    // A pointer to member lets one table drive all the switches; b.screens.*c.flag reads or sets
    // the flag that the row names.
    bool FakeScreens::*flag;
    bool holdsWin;
  };
  const Case cases[] = {
      {"goal pieces", &FakeScreens::itemCollect, true}, {"bread", &FakeScreens::bread, false},
      {"bubbles", &FakeScreens::bubbleCannon, true},     {"clock sparks", &FakeScreens::timeLimited, true},
      {"balloons", &FakeScreens::balloons, true},        {"balls", &FakeScreens::balls, true},
      {"rockets", &FakeScreens::rockets, true},          {"rocket power", &FakeScreens::rocketPower, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Board b(MakeLevel({"yb", "rr"}, "cube,red,2,\n"));
      b.screens.*c.flag = true;
      ASSERT_TRUE(b.Tap(0, 0));
      // For bread the level is already won here. The checks after landing then show that a further
      // Advance does not open the victory screen a second time.
      EXPECT_EQ(b.g.Result() == GamePlay::Outcome::playing, c.holdsWin);
      b.screens.*c.flag = false;
      b.g.Advance();
      EXPECT_EQ(b.g.Result(), GamePlay::Outcome::won);
      EXPECT_EQ(b.screens.victories, 1);
    }
    {
      // One move and a target of 50 reds make this half a certain loss, so the offer must wait for
      // any of the flights, bread included.
      Board b(MakeLevel({"ybyb", "rrrr"}, "cube,red,50,\n", "cube,yellow,1,1,\ncube,blue,1,1,\n", 1));
      b.screens.*c.flag = true;
      ASSERT_TRUE(b.Tap(0, 0));
      EXPECT_EQ(b.screens.offers, 0);
      EXPECT_EQ(b.g.Result(), GamePlay::Outcome::playing);
      b.screens.*c.flag = false;
      b.g.Advance();
      EXPECT_EQ(b.screens.offers, 1);
      EXPECT_EQ(b.g.Result(), GamePlay::Outcome::lost);
    }
  }
}

TEST(GamePlayTest, OutOfMovesOffersContinueThenFails) {
  LevelFile f = MakeLevel({"ybyb", "rrrr"}, "cube,red,50,\n", "cube,yellow,1,1,\ncube,blue,1,1,\ncube,red,1,1,\n", 1);
  Board b(f);
  b.screens.itemCollect = true;
  b.screens.acceptOffer = true;
  ASSERT_TRUE(b.Tap(0, 0));
  EXPECT_EQ(b.screens.offers, 0) << "waits for the collect flights";
  b.screens.itemCollect = false;
  b.g.Advance();
  EXPECT_EQ(b.screens.offers, 1);
  EXPECT_EQ(b.status.continueCount, 1);
  // The level starts with one move, and an accepted offer adds kContinueMoves to the allowance
  // without resetting the moves used.
  EXPECT_EQ(b.status.movesAllowed, 1 + BoardRules::kContinueMoves);
  EXPECT_EQ(b.g.Result(), GamePlay::Outcome::playing);
  b.screens.acceptOffer = false;
  int failsBefore = b.status.failsInRow;
  // Setting x and y to 9 after an accepted tap ends both inner loops, so the outcome is checked
  // again after each move. The limit of 50 rounds stops the test from running forever if the level
  // does not end.
  for (int i = 0; i < 50 && b.g.Result() == GamePlay::Outcome::playing; ++i)
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 2; ++y)
        if (b.Tap(x, y)) x = y = 9;
  EXPECT_EQ(b.g.Result(), GamePlay::Outcome::lost);
  EXPECT_EQ(b.screens.offers, 2);
  EXPECT_EQ(b.screens.fails, 1);
  // lives counts how often a life was used, not how many are left; the accepted offer used none.
  EXPECT_EQ(b.lives, 1);
  EXPECT_EQ(b.losses, 1);
  EXPECT_EQ(b.status.failsInRow, failsBefore + 1);
}

TEST(GamePlayTest, LevelKindsBranchAtTheEnd) {
  LevelFile f = MakeLevel({"yb", "rr"}, "cube,red,2,\n", "cube,yellow,1,1,\ncube,blue,1,1,\n", 1);
  {
    Board b(f, LevelKind::thief_copy_level);
    // The yellow at (0,1) has no partner, so that tap is refused and the second one clears the
    // reds.
    ASSERT_TRUE(b.Tap(0, 1) || b.Tap(0, 0));
    EXPECT_EQ(b.g.Result(), GamePlay::Outcome::won);
  }
  LevelFile hard = MakeLevel({"yb", "rr"}, "cube,red,9,\n", "cube,yellow,1,1,\ncube,blue,1,1,\n", 1);
  {
    Board b(hard, LevelKind::thief_copy_level);
    ASSERT_TRUE(b.Tap(0, 0));
    EXPECT_EQ(b.g.Result(), GamePlay::Outcome::lost);
    EXPECT_EQ(b.lives, 0) << "a thief copy uses no life";
  }
  {
    Board b(f, LevelKind::gold_level);
    ASSERT_TRUE(b.Tap(0, 0));
    // The same two reds that win the thief copy do not complete the targets here; the level ends
    // as goldDone after its one move, with no offer.
    EXPECT_FALSE(b.g.Goals().AreTargetsComplete());
    EXPECT_EQ(b.g.Result(), GamePlay::Outcome::goldDone);
    EXPECT_EQ(b.screens.goldVictories, 1);
    EXPECT_EQ(b.screens.offers, 0);
  }
  {
    Board b(hard, LevelKind::time_limited_level);
    ASSERT_TRUE(b.Tap(0, 0));
    EXPECT_EQ(b.screens.offers, 0) << "the clock, not the moves, ends these";
    EXPECT_EQ(b.g.Result(), GamePlay::Outcome::playing);
  }
  {
    Board b(f, LevelKind::time_limited_level);
    ASSERT_TRUE(b.Tap(0, 0));
    // Meeting the target in a timed level asks for the stop exactly once.
    EXPECT_EQ(b.screens.stops, 1);
  }
}

struct ShuffleCounter : BoardView {
  int shuffles = 0;
  void OnShuffled(const std::vector<std::pair<int, GridPos>>&) override { ++shuffles; }
};

TEST(GamePlayTest, ShuffleGivesAMoveOncePerMoveAndNeverSoftLocks) {
  {
    // Two cubes: no arrangement makes a group, so one is recoloured.
    Board b(MakeLevel({"yb"}, "cube,red,1,\n"));
    EXPECT_TRUE(b.g.HasAnyGroup());
    EXPECT_EQ(b.status.lastShuffleMove, 0);
    EXPECT_EQ(b.g.Result(), GamePlay::Outcome::playing);
  }
  {
    // A checkerboard of six yellows and six blues: no two neighbours match, so there is no move
    // until the shuffle.
    LevelFile f = MakeLevel({"ybyb", "byby", "ybyb"}, "cube,red,1,\n");
    GameStatus status;
    GamePlay g(status);
    ShuffleCounter view;
    g.SetView(&view);
    LevelInfo info;
    ASSERT_TRUE(g.StartLevelFromFile(info, f));
    g.Advance();
    // The second Advance must not shuffle again, as the move count has not changed.
    g.Advance();
    EXPECT_EQ(view.shuffles, 1);
    EXPECT_TRUE(g.HasAnyGroup());
    int yellow = 0;
    for (const auto& e : g.Elements()) yellow += e.alive && e.colour == EColorType::yellow;
    EXPECT_EQ(yellow, 6) << "a shuffle moves cubes, it does not repaint them";

    status.forcedShuffle = true;
    g.Advance();
    EXPECT_EQ(view.shuffles, 1) << "at most once per moves-used count";
    // The forced request stayed pending through the Advance above. Raising the count by hand lets
    // it run without a tap changing the board, and the flag is cleared once it has run.
    status.movesUsed = 1;
    g.Advance();
    EXPECT_EQ(view.shuffles, 2);
    EXPECT_FALSE(status.forcedShuffle);
    EXPECT_TRUE(g.HasAnyGroup());
  }
  {
    Board b(MakeLevel({"y"}, "cube,red,1,\n"));
    // The loss comes from the Advance in Board's constructor, before any tap, and still uses a
    // life.
    EXPECT_EQ(b.g.Result(), GamePlay::Outcome::lost) << "one movable cube: no move can ever exist";
    EXPECT_EQ(b.lives, 1);
  }
}

TEST(GamePlayTest, CoversAndCurtainsKeepCubesOutOfGroups) {
  LevelFile f = MakeLevel({"ybyb", "rrrb"}, "cube,red,2,\n");
  // The cell at (1,0) has index (2 - 1 - 0) * 4 + 1 = 5. The blue pair in column 3 leaves a move
  // on the board, so no shuffle disturbs the reds.
  f.cells[5].cage = 1;  // (1,0)
  {
    Board b(f);
    EXPECT_FALSE(b.Tap(0, 0)) << "the caged cube splits the row";
    EXPECT_FALSE(b.Tap(1, 0)) << "a caged cube does not act";
    EXPECT_EQ(b.status.movesUsed, 0);
  }

  // Curtain over the right column opens once two reds are cleared.
  LevelFile c = MakeLevel({"yby", "rrb"}, "cube,yellow,50,\n");
  c.curtains.push_back({2, 0, 1, 2, {{int(EItemType::cube), uint8_t(EColorType::red), 2}}});
  Board b(c);
  // A lock above 0 means that the curtain still covers the cell; clearing the two reds brings it
  // to 0.
  EXPECT_GT(b.g.GetCell({2, 0})->curtainLock, 0);
  EXPECT_FALSE(b.Tap(2, 0));
  ASSERT_TRUE(b.Tap(0, 0));
  EXPECT_EQ(b.g.GetCell({2, 0})->curtainLock, 0);
  EXPECT_TRUE(b.g.Goals().Regions()[0].open);
}

TEST(GamePlayTest, GroupNumbersFollowTheFirstCellOfEachGroupRowByRow) {
  // Bottom row first: the reds, then the blue column at the right, then the top row's cubes.
  LevelFile f = MakeLevel({"ybyb", "rrrb"}, "cube,red,2,\n");
  f.cells[1].cage = 1;  // (1,1): a caged cube is in no group
  Board b(f);
  // These tables run from y 0 upwards, the reverse of the level text. A lone cube has its own
  // number and size 1, while the caged one has -1 and size 0.
  const int expected[2][4] = {{0, 0, 0, 1}, {2, -1, 3, 1}};
  const int sizes[2][4] = {{3, 3, 3, 2}, {1, 0, 1, 2}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(b.g.GroupOf({x, y}), expected[y][x]) << x << "," << y;
      EXPECT_EQ(b.g.ElementOnCell({x, y})->groupSize, sizes[y][x]) << x << "," << y;
    }
  // A position off the board is answered with -1, like a cell in no group.
  EXPECT_EQ(b.g.GroupOf({9, 9}), -1);
}

TEST(GamePlayTest, KindCountsFollowCreationRemovalAndRestart) {
  LevelFile f = MakeLevel({"ybyb", "Rrrb"}, "cube,red,9,\n");
  Board b(f);
  EXPECT_EQ(b.g.AliveOfKind(EItemType::rocket), 1);
  EXPECT_EQ(b.g.AliveOfKind(EItemType::cube), 7);
  ASSERT_TRUE(b.Tap(0, 0));  // the rocket fires along the bottom row
  EXPECT_EQ(b.g.AliveOfKind(EItemType::rocket), 0);
  EXPECT_EQ(b.g.AliveOfKind(EItemType::cube), 8) << "the board refilled with cubes";
  LevelInfo info;
  info.fileName = "test";
  // The same GamePlay is started again, so the counts have to begin afresh and not add to the 8
  // cubes already there.
  ASSERT_TRUE(b.g.StartLevelFromFile(info, f));
  EXPECT_EQ(b.g.AliveOfKind(EItemType::rocket), 1);
  EXPECT_EQ(b.g.AliveOfKind(EItemType::cube), 7);
}

TEST(GamePlayTest, LockedAndHeldCellsKeepTheBoardUnstableUntilReleased) {
  Board b(MakeLevel({"ybyb", "rrrb"}, "cube,red,9,\n"));
  EXPECT_TRUE(b.g.IsBoardStable());
  // Locks and holds are tracked separately: releasing the locks alone does not make the board
  // stable while (3,1) is held.
  b.g.LockCells({{0, 0}, {1, 0}}, false);
  b.g.HoldCells({{3, 1}}, false);
  EXPECT_FALSE(b.g.IsBoardStable());
  EXPECT_FALSE(b.Tap(0, 0));
  b.g.LockCells({{0, 0}, {1, 0}}, true);
  EXPECT_FALSE(b.g.IsBoardStable()) << "still held";
  b.g.HoldCells({{3, 1}}, true);
  EXPECT_TRUE(b.g.IsBoardStable());
  EXPECT_TRUE(b.Tap(0, 0));
}

// Stands in for the real effects and records each call. FireBoosters removes the boosters itself,
// so the test can check that their element indices no longer lead to anything.
struct RecordingEffects : BoardEffects {
  std::vector<std::vector<int>> fired;
  std::vector<size_t> neighbourHits;
  void FireBoosters(GamePlay& g, const std::vector<int>& boosters) override {
    fired.push_back(boosters);
    for (int i : boosters) g.RemoveElement(i, true);
  }
  void DamageNeighbours(GamePlay&, const std::vector<GridPos>& cleared) override {
    neighbourHits.push_back(cleared.size());
  }
};

TEST(GamePlayTest, BoostersAndClearsGoThroughTheEffectsSeam) {
  RecordingEffects fx;
  // The goal is one rocket, so the level would be won if a fired booster counted as a collected
  // piece.
  LevelFile f = MakeLevel({"ybyb", "RByy"}, "rocket,none,1,\n");
  GameStatus status;
  GamePlay g(status);
  g.SetEffects(&fx);
  LevelInfo info;
  ASSERT_TRUE(g.StartLevelFromFile(info, f));
  g.Advance();
  ASSERT_TRUE(g.HandleBoardTap({1, 0}));
  // The tap hits the bomb at (1,0); the rocket beside it must arrive in the same call, not in a
  // second one.
  ASSERT_EQ(fx.fired.size(), 1u);
  EXPECT_EQ(fx.fired[0].size(), 2u) << "touching boosters fire together";
  EXPECT_EQ(g.ElementAt(fx.fired[0][0]), nullptr);
  g.Advance();
  EXPECT_EQ(status.movesUsed, 1);
  EXPECT_EQ(g.Result(), GamePlay::Outcome::playing) << "a fired booster is no goal piece";

  GameStatus s2;
  GamePlay g2(s2);
  g2.SetEffects(&fx);
  ASSERT_TRUE(g2.StartLevelFromFile(info, MakeLevel({"ybyb", "Byyb"}, "cube,yellow,9,\n")));
  g2.Advance();
  ASSERT_TRUE(g2.HandleBoardTap({1, 0}));
  // The cleared group is (1,0), (2,0) and (2,1), which makes 3. fx is shared by both games, so
  // back() picks the latest call.
  EXPECT_EQ(fx.neighbourHits.back(), 3u);
}

TEST(GamePlayTest, DefaultEffectsFireBoostersByTheRules) {
  // A rocket clears its row; a bomb met on the way fires too.
  Board b(MakeLevel({"ybyby", "bybyb", "ybyby", "RyBby"}, "cube,blue,3,\n"));
  ASSERT_TRUE(b.Tap(0, 0));
  // The bottom row holds a single blue, so reaching 3 needs the bomb to clear cells above the
  // rocket's row as well.
  EXPECT_GE(b.g.Goals().mTargetList()[0].collected, 3);
  EXPECT_EQ(b.status.movesUsed, 1);
  EXPECT_EQ(b.status.effectCount, 0);
}

}  // namespace
}  // namespace pf
