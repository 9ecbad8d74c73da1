#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "board/files/level_file.hpp"
#include "board/level_rows.hpp"
#include "engine/data_dir.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/log.hpp"
#include "frame/app_random.hpp"
#include "popfall_paths.hpp"
#include "rewards/thief/thief_object.hpp"

namespace pf::test {
namespace {

// 'K' a caged red cube, 'T' a red cube under a rope, 'G' a red cube on grass.
void Board(GamePlay& g, const std::vector<std::string>& rows) {
  Log::SetMinimumLevel(LogLevel::Error);
  SetDataDir(POPFALL_SOURCE_DIR "/data");
  LevelFile f;
  f.cells = CellsFromRows(rows, [](char ch, LevelCellData& c) {
    c.kind = int(EItemType::cube);
    c.colour = uint8_t(EColorType::red);
    if (ch == 'K') c.cage = 1;
    if (ch == 'T') c.chain = 2;
    if (ch == 'G') c.grass = 1;
  });
  f.targetText = "cube,yellow,50,\n";
  f.dropText = "cube,yellow,1,100,\n";
  f.moves = 20;
  f.scores = {1000, 1000, 1000};
  LevelInfo info;
  info.fileName = "test";
  info.kind = LevelKind::thief_copy_level;
  std::string error;
  ASSERT_TRUE(g.StartLevelFromFile(info, f, &error)) << error;
}

std::set<std::pair<int, int>> Cells(const std::vector<GridPos>& targets) {
  std::set<std::pair<int, int>> out;
  for (GridPos p : targets) out.insert({p.x, p.y});
  return out;
}

TEST(ThiefRope, ShotsPickDifferentFreeCubesOnlyAndAsManyAsThereAre) {
  struct Case {
    std::vector<std::string> rows;
    std::set<std::pair<int, int>> free;  // every cube a rope may take
    std::size_t shots;
  };
  const Case cases[] = {
      {{"KTGy", "KKby"}, {{3, 1}, {2, 0}, {3, 0}}, 2},
      {{"KTGy", "KKTT"}, {{3, 1}}, 1},
      {{"KTG", "KKT"}, {}, 0},
  };
  for (int seed = 1; seed <= 20; ++seed)
    for (const Case& c : cases) {
      SeedAppRandom(uint64_t(seed));
      GamePlay g;
      Board(g, c.rows);
      const auto targets = ThiefObject::ChooseRopeTargets(g, ThiefObject::ChainNum);
      const auto picked = Cells(targets);
      EXPECT_EQ(targets.size(), c.shots) << seed;
      EXPECT_EQ(picked.size(), targets.size()) << "two ropes of one attack never share a cell";
      for (const auto& cell : picked) EXPECT_TRUE(c.free.count(cell)) << cell.first << "," << cell.second;
    }
}

TEST(ThiefRope, ALandedShotTiesItsCellUnlessTheLevelHasEnded) {
  GamePlay g;
  Board(g, {"yyy", "ryb"});
  ASSERT_TRUE(ThiefFlyIcon::LandRope(&g, {0, 0}));
  ASSERT_NE(g.GetCell({0, 0}), nullptr);
  EXPECT_EQ(g.GetCell({0, 0})->ropeLevel, 2);
  g.Status().levelOver = true;
  EXPECT_FALSE(ThiefFlyIcon::LandRope(&g, {2, 0}));
  EXPECT_EQ(g.GetCell({2, 0})->ropeLevel, 0);
  EXPECT_FALSE(ThiefFlyIcon::LandRope(nullptr, {2, 0}));
  // A cell the board does not have takes nothing.
  g.Status().levelOver = false;
  EXPECT_TRUE(ThiefFlyIcon::LandRope(&g, {40, 40}));
}

// The thief charges a move at a time; the settled move that fills it attacks, holding the board
// busy until the attack is over, unless that move met the level's goals.
class ThiefAttack : public pf::testing::SceneFixture {};

TEST_F(ThiefAttack, AFullChargeAttacksOnceAndHoldsTheBoardButNotOnTheWinningMove) {
  for (bool goalsMet : {false, true}) {
    GamePlay g;
    Board(g, {"yyy", "ryb"});
    if (goalsMet)
      for (TargetData& t : g.Goals().mTargetList()) t.collected = t.required;
    ThiefObject* thief = ThiefObject::Build(Root());
    ASSERT_EQ(ThiefObject::ThiefPower, 0) << "a new level starts uncharged";
    for (int move = 1; move < ThiefObject::MaxPowerNum; ++move) {
      thief->AddPower(1);
      thief->TriggerWhenFull();
    }
    EXPECT_EQ(ThiefObject::ThiefPower, ThiefObject::MaxPowerNum - 1);
    EXPECT_FALSE(g.Status().petSkillRunning);
    thief->AddPower(1);
    thief->AddPower(1);  // never past the full charge
    thief->TriggerWhenFull();
    EXPECT_EQ(ThiefObject::ThiefPower, goalsMet ? ThiefObject::MaxPowerNum : 0) << goalsMet;
    EXPECT_EQ(g.Status().petSkillRunning, !goalsMet) << goalsMet;
    Steps(120);  // the attack's two seconds
    EXPECT_FALSE(g.Status().petSkillRunning) << "the board is free again";
    Root().FindChild("ThiefObject")->Destroy();
    Steps(1);
  }
}

}  // namespace
}  // namespace pf::test
