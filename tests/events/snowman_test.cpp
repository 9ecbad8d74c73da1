/*
 * Tests two snowman events: the 2021 one, where red, green, yellow and blue cubes fill four
 * stages, and the 2019 one, where won levels do. Enter21 and Enter19 replay a map entry after a
 * restart, so what a test sees afterwards has passed through the preferences. Cubes go into a
 * pending count first and reach the stage when the level's collect is committed; a full stage is
 * then claimed and, in 2021, left on a later day. The remaining tests cover the date bounds, the
 * closed gate and the figures shown by the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "events/snowman/snow_widgets.hpp"
#include "events/snowman/snowman_2021_manager.hpp"
#include "events/snowman/snowman_activity_window.hpp"
#include "events/snowman/snowman_manager.hpp"
#include "events/staged_event_fixture.hpp"

namespace pf::test {
namespace {

class Snowman : public StagedEventFixture {
 protected:
  void TearDown() override {
    Snowman2021Manager::ResetInstanceForTest();
    SnowmanManager::ResetInstanceForTest();
    StagedEventFixture::TearDown();
  }
  // Drops the instance, loads the saved state and runs the checks in map order, with expiry ahead
  // of opening. References taken before the call should be fetched again, and state set only in
  // memory is lost.
  Snowman2021Manager& Enter21() {
    Snowman2021Manager::ResetInstanceForTest();
    Snowman2021Manager& m = Snowman2021Manager::Instance();
    m.LoadState();
    m.CheckExpiry();
    m.RefreshOpenState();
    m.ResetDailyPopCount();
    return m;
  }
  // The same entry for the 2019 event, without a daily pop count to reset.
  SnowmanManager& Enter19() {
    SnowmanManager::ResetInstanceForTest();
    SnowmanManager& m = SnowmanManager::Instance();
    m.LoadState();
    m.CheckExpiry();
    m.RefreshOpenState();
    return m;
  }
};

TEST_F(Snowman, The2021SnowmanCountsCompletesClaimsDoublesOnceAndMovesOnOnALaterDay) {
  At("2021-12-15T10:00:00Z");
  Snowman2021Manager& m = Enter21();
  EXPECT_EQ(Prefs().GetString(Snowman2021Manager::Key("OpenStatus"), ""), "zvk_Snowman_2021_12_10_To_1_2,");
  // Red cubes of a new normal level count with a red tip; green ones, replays and special levels do not.
  m.OnElementCollected(EColorType::red, 1, 1, 1);
  m.OnElementCollected(EColorType::green, 1, 1, 1);
  // Each special kind is tried at level 30, the level that counts as a new normal one below, so
  // the refusal comes from the kind and not from the level.
  for (LevelKind kind : {LevelKind::gold_level, LevelKind::thief_copy_level, LevelKind::time_limited_level}) {
    Play(30, kind);
    m.OnElementCollected(EColorType::red, 1, 1, 1);
  }
  Play(3, LevelKind::normal);
  m.OnElementCollected(EColorType::red, 1, 1, 1);
  // Back to a new normal level for the steps that follow; without it the later calls would be
  // refused as a replay.
  Play(30, LevelKind::normal);
  EXPECT_EQ(m.PendingCollected, 1);
  EXPECT_EQ(tips, std::vector<CollectTipKind>{CollectTipKind::cube_red});
  // 190 and a won level of 30: 220, completed, reported once; a second commit adds nothing.
  m.ProgressInCurStage = 190;
  m.PendingCollected = 30;
  m.CommitLevelCollect();
  // The first commit has emptied the pending count, so 190 + 30 stays 220 and the finish event is
  // not sent again.
  m.CommitLevelCollect();
  EXPECT_EQ(m.ProgressInCurStage, 220);
  EXPECT_EQ(m.CurStageCompleted, 1);
  EXPECT_EQ(Tracked("snowman_finish").size(), 1u);
  // The stage is complete at 220 of 200, so a cube that would otherwise count adds nothing to the
  // pending count.
  m.OnElementCollected(EColorType::red, 1, 1, 1);
  EXPECT_EQ(m.PendingCollected, 0);
  // The claim pays stage 1; the double pays it once more and never again.
  const int rockets = Data().Inventory().randomPosRocket;
  EXPECT_EQ(m.ClaimStagePrize().RandomPosRocket, 2);
  // Works once, after the claim: 2 rockets from the claim and 2 from the double make the 4 checked
  // below.
  EXPECT_TRUE(m.GrantStagePrizeAgain());
  EXPECT_FALSE(m.GrantStagePrizeAgain());
  EXPECT_EQ(Data().Inventory().randomPosRocket, rockets + 4);
  EXPECT_EQ(m.ClaimStagePrize().RandomPosRocket, 0);
  // The same day keeps stage 1; the next day moves on from 0, the surplus dropped.
  EXPECT_FALSE(m.CanMoveToNextStage());
  At("2021-12-16T09:00:00Z");
  // Loading again shows that the claim and its day were saved. CurStage counts from 0, so 1 is the
  // second stage, green with a target of 350.
  Enter21().MoveToNextStage();
  EXPECT_EQ(Snowman2021Manager::Instance().CurStage, 1);
  EXPECT_EQ(Snowman2021Manager::Instance().ProgressInCurStage, 0);
  EXPECT_EQ(Snowman2021Manager::Instance().GetStageIconKind(), EColorType::green);
  EXPECT_EQ(Snowman2021Manager::Instance().GetStageTarget(), 350);
}

TEST_F(Snowman, The2021StageTableEndAndOrderRestore) {
  // The last two rows lie outside the table on either side: such an index gives no colour and a
  // target of 500 instead of reading past the ends.
  const std::tuple<int, EColorType, int> stages[] = {{0, EColorType::red, 200},   {1, EColorType::green, 350},
                                                     {2, EColorType::yellow, 500}, {3, EColorType::blue, 650},
                                                     {-1, EColorType::none, 500},  {99, EColorType::none, 500}};
  for (const auto& [stage, colour, target] : stages) {
    EXPECT_EQ(Snowman2021Manager::StageColour(stage), colour) << stage;
    EXPECT_EQ(Snowman2021Manager::StageTarget(stage), target) << stage;
  }
  // A completed, unclaimed stage 4 keeps it open past its end; the order restore finishes it.
  At("2021-12-20T10:00:00Z");
  // Opens the event inside its dates, so that the values written next belong to a running event
  // when Enter21 loads them.
  Enter21();
  Prefs().SetInt(Snowman2021Manager::Key("CurStage"), 3);
  Prefs().SetInt(Snowman2021Manager::Key("CurStageCompleted"), 1);
  At("2022-01-03T10:00:00Z");
  Snowman2021Manager& m = Enter21();
  // The end has passed, but stage index 3 is complete and unclaimed, which keeps the event valid
  // until the claim.
  EXPECT_EQ(m.IsValid, 1);
  EXPECT_EQ(m.ClaimStagePrize().RandomPosBall, 5);
  EXPECT_TRUE(m.IsFinished());
  EXPECT_EQ(Enter21().IsValid, 0);
  // Puts the saved state back to an unclaimed first stage, so the finish checked below must come
  // from the order restore.
  Prefs().SetInt(Snowman2021Manager::Key("CurStage"), 0);
  Prefs().SetInt(Snowman2021Manager::Key("CurStageReceivePrize"), 0);
  Snowman2021Manager& again = Enter21();
  again.MarkCompletedByOrder();
  EXPECT_TRUE(Enter21().IsFinished());
  EXPECT_FALSE(Snowman2021Manager::Instance().HasPrizeToClaim());
  EXPECT_FALSE(Snowman2021Manager::Instance().CanMoveToNextStage());
}

TEST_F(Snowman, The2019SnowmanCountsWonLevelsClaimsTenStagesAndCloses) {
  At("2019-12-20T10:00:00Z");
  SnowmanManager& m = Enter19();
  EXPECT_EQ(m.IsValid, 1);
  m.AddProgress();
  m.AddProgress();
  EXPECT_FALSE(m.HasPrizeToClaim());
  // The first stage needs 3 won levels; after two there is nothing to claim yet.
  m.AddProgress();
  ASSERT_TRUE(m.HasPrizeToClaim());
  const int gold = Data().Inventory().gold;
  EXPECT_EQ(m.ClaimStagePrize().Coins, 15);
  EXPECT_EQ(Data().Inventory().gold, gold + 15);
  // Stage 2 (target 5) with 7: 25 coins and a rocket, progress back to 0.
  for (int i = 0; i < 7; ++i) m.AddProgress();
  const int rockets = Data().Inventory().randomPosRocket;
  const SnowmanStagePrize p = m.ClaimStagePrize();
  EXPECT_EQ(p.Coins, 25);
  EXPECT_EQ(Data().Inventory().randomPosRocket, rockets + 1);
  EXPECT_EQ(m.CurStage, 2);
  EXPECT_EQ(m.ProgressInCurStage, 0);
  // Each claim moves CurStage on by one, and that ends the loop. A claim that refused a full stage
  // would keep it running forever.
  while (m.CurStage < SnowmanManager::kStages) {
    for (int i = 0; i < m.GetStageTarget(); ++i) m.AddProgress();
    m.ClaimStagePrize();
  }
  EXPECT_EQ(m.IsValid, 0);
  EXPECT_EQ(Prefs().GetString(SnowmanManager::Key("PrizeStatus"), ""), "zvk_Snowman_2019_12_16_To_1_5,");
  // Claimed in this window: a later map entry does not open it again.
  EXPECT_EQ(Enter19().IsValid, 0);
  // The level argument counts from 0 and index 2 is the third stage, whose target drops from 10 to
  // 8 between 1098 and 1099.
  EXPECT_EQ(SnowmanManager::Targets(1099)[2], 8);  // above level 1099 (the 1100th)
  EXPECT_EQ(SnowmanManager::Targets(1098)[2], 10);
}

TEST_F(Snowman, The2019SnowShowsByDateAloneAndTheStageTextTakesTheTarget) {
  SetGateOpen(FeatureGate::Seasonal, false);
  // Both bounds are outside: midnight at the start of 16 December shows no snow, and 23:59:58 on 5
  // January still does.
  const std::pair<const char*, bool> dates[] = {{"2019-12-16T00:00:00Z", false},
                                                {"2019-12-20T10:00:00Z", true},
                                                {"2020-01-05T23:59:58Z", true},
                                                {"2020-01-06T00:00:00Z", false}};
  for (const auto& [at, snow] : dates) {
    At(at);
    EXPECT_EQ(SnowmanManager::Instance().IsInEventDates(), snow) << at;
    // With the gate closed the event itself stays shut even on the dates with snow, so the two
    // answers must not be taken for one another.
    EXPECT_EQ(Enter19().IsValid, 0) << "the gate stays closed";
  }
  // The number inside the text is replaced as a whole, 55 by 8; a text without a number comes back
  // unchanged.
  EXPECT_EQ(SnowmanActivityWindow::StageText("Win 55 new levels", 8), "Win 8 new levels");
  EXPECT_EQ(SnowmanActivityWindow::StageText("Win new levels", 8), "Win new levels");
  EXPECT_FLOAT_EQ(SnowmanActivityWindow::GrowSeconds(2), 0.867f);
}

TEST_F(Snowman, TheVictoryCubePanelFliesBetweenFiveAndFifteenCubesUpToTheTarget) {
  struct Case {
    int start, end, cubes, step;
  };
  // The cases fit one cube for every five collected, held between 5 and 15. From 0 to 40 gives 8
  // cubes of 5 and 0 to 120 is held at 15 cubes of 8. From 190 to 200 is raised to 5 cubes of 2,
  // and 10 to 13 to 5 cubes with the smallest step of 1.
  for (const Case c : {Case{10, 13, 5, 1}, Case{0, 120, 15, 8}, Case{190, 200, 5, 2}, Case{0, 40, 8, 5}}) {
    EXPECT_EQ(CubeCollectWidget::CubesFor(c.start, c.end), c.cubes) << c.start << "-" << c.end;
    EXPECT_EQ(CubeCollectWidget::StepFor(c.start, c.end, c.cubes), c.step) << c.start << "-" << c.end;
  }
}

TEST_F(Snowman, ClosedGateAndBoundsOpenNothing) {
  SetGateOpen(FeatureGate::Seasonal, false);
  At("2021-12-20T10:00:00Z");
  // The date is inside the window and the cube is red, so the closed gate is what keeps it from
  // counting.
  Enter21().OnElementCollected(EColorType::red, 1, 0, 0);
  At("2019-12-20T10:00:00Z");
  Enter19();
  // Both managers have been through a full entry by now; with the gate closed none of these keys
  // may be written, not even as a zero.
  for (const char* key : {"zvk_KeyIsValid_Snowman2021Manager", "zvk_KeyOpenStatus_Snowman2021Manager",
                          "zvk_KeyIsValid_SnowmanManager", "zvk_KeyPopCount_SnowmanManager"})
    EXPECT_FALSE(Prefs().HasKey(key)) << key;
  EXPECT_EQ(Snowman2021Manager::Instance().PendingCollected, 0);
  SetGateOpen(FeatureGate::Seasonal, true);
  // The gate is open again, so the date alone refuses here: the first and the last instant both
  // lie outside the window.
  for (const char* bound : {"2021-12-10T00:00:00Z", "2022-01-02T23:59:59Z"}) {
    At(bound);
    EXPECT_EQ(Enter21().IsValid, 0) << bound;
  }
}

}  // namespace
}  // namespace pf::test
