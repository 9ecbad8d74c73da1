/*
 * Checks when the map's folding column of buttons appears, how it folds and what a tap on its
 * entries opens. The tests get their widget from Map(), which sets the player's level index,
 * registers a blank rankings window if asked and builds the map afresh. Windows and entry links
 * that a test adds after that are followed by Refresh(), which re-evaluates what shows. Taps go
 * through scene nodes, and tweened positions are read once Seconds() has run past the fold time.
 */
#include <gtest/gtest.h>

#include "map_view_fixture.hpp"
#include "engine/ui/button.hpp"
#include "frame/services/streak_links.hpp"
#include "player/push_level_manager.hpp"
#include "map/entry_status_routines.hpp"
#include "map/side_buttons_widget.hpp"
#include "map/simple_info_tip_window.hpp"
#include "player/feature_unlock_config.hpp"

namespace pf::test {
namespace {

class SideButtons : public MapViewTest {
 protected:
  void TearDown() override {
    // The unlock test writes into this singleton, so without the reset its level 20 for rankings
    // would carry over into later tests.
    FeatureUnlockConfig::ResetInstanceForTest();
    MapViewTest::TearDown();
  }
  // The map of a player at that level index, with the rankings window in the game.
  SideButtonsWidget& Map(int levelIndex, bool rankings = true) {
    SetLevelIndex(levelIndex);
    SetWalk(levelIndex, levelIndex);
    // Registered before the map is built, so that the buttons' first state already counts the
    // window.
    if (rankings) RegisterBlank(SideButtonsWidget::kRankingWindow);
    // One map at a time.
    if (Scenes().Unload("map_view")) Frames(1);
    // A later Map() call unloads the scene that an earlier returned reference came from, so a test
    // must stop using the old one.
    BuildMap();
    EXPECT_NE(SideButtonsWidget::Instance, nullptr);
    return *SideButtonsWidget::Instance;
  }
  // A null button counts as hidden, and so does one whose own flag is on but whose group is
  // inactive.
  static bool Shown(Button* b) { return b && b->GetNode().ActiveInHierarchy(); }
  static Vec2 At(Node* n) { return n->Rect()->AnchoredPosition(); }
};

TEST_F(SideButtons, HiddenUntilLevelIndex15AndThenNotFoldableWhileHidden) {
  for (int c : {14, 15}) {
    SideButtonsWidget& w = Map(c);
    EXPECT_EQ(w.mGroup->ActiveSelf(), c >= 15) << c;
    // At 14 the request is ignored and IsFolded() stays false; at 15, the first index with a
    // visible column, the same call folds it.
    w.SetFolded(true);
    EXPECT_EQ(w.IsFolded(), c >= 15) << c;
  }
}

TEST_F(SideButtons, FoldAndUnfoldTweenToTheirPlacesAndARepeatStartsNothing) {
  SideButtonsWidget& w = Map(16);
  // The bottom group needs something to show, or it would stay inactive; the puzzle's window and a
  // valid event provide that.
  RegisterBlank(entry_status::kPuzzleWindow);
  EntryLinks().puzzleValid = [] { return true; };
  w.Refresh();
  ASSERT_TRUE(w.mBottomGroup->ActiveSelf());
  // Taken before the first tap, because both the folded and the unfolded places are checked
  // against these values.
  const Vec2 group = At(w.mGroup), bottom = At(w.mBottomGroup);
  // The tab folds: the column goes 80 left, the bottom group 500 down, the arrow turns round.
  TapNode(&w.mButtonTelescopic->GetNode());
  EXPECT_TRUE(w.IsFolded());
  EXPECT_TRUE(w.Moving());
  Seconds(SideButtonsWidget::kFoldSeconds + 0.05);
  EXPECT_FALSE(w.Moving());
  EXPECT_EQ(At(w.mGroup), (group + Vec2{-80, 0}));
  EXPECT_EQ(At(w.mBottomGroup), (bottom + Vec2{0, 500}));
  EXPECT_NEAR(w.mSignArrow->LocalScale().x, -1, 1e-4);
  // Already folded, so the call must leave Moving() false and not run the tween a second time.
  w.SetFolded(true);
  EXPECT_FALSE(w.Moving());
  TapNode(&w.mButtonTelescopic->GetNode());
  EXPECT_FALSE(w.IsFolded());
  Seconds(SideButtonsWidget::kFoldSeconds + 0.05);
  EXPECT_EQ(At(w.mGroup), group);
  EXPECT_EQ(At(w.mBottomGroup), bottom);
  EXPECT_NEAR(w.mSignArrow->LocalScale().x, 1, 1e-4);
  w.SetFolded(false);
  EXPECT_FALSE(w.Moving());
}

TEST_F(SideButtons, TappingALevelPointOpensItsPreviewAndUnfolds) {
  SideButtonsWidget& w = Map(16);
  w.SetFolded(true);
  // Lets the fold run before the tap, so that the unfolding starts from a folded column.
  Seconds(0.3);
  LongMap::Instance->JumpToLevel(12);
  Frames(1);
  TapNode(PointOf(12)->mBG);
  ASSERT_TRUE(IsOpen(LevelPreviewWindow::kType));
  EXPECT_FALSE(w.IsFolded());
}

TEST_F(SideButtons, ButtonsShowOnlyForFeaturesWhoseWindowIsInTheGame) {
  // No feature window at all: not even the tab shows.
  SideButtonsWidget& none = Map(20, false);
  EXPECT_FALSE(none.mGroup->ActiveSelf());
  EXPECT_FALSE(none.mBottomGroup->ActiveSelf());
  // Needs a new map and not just Refresh(), because it is Map() that registers the rankings
  // window; `none` is not used from here on.
  SideButtonsWidget& w = Map(20);
  EXPECT_TRUE(Shown(w.mButtonRanking));
  EXPECT_TRUE(Shown(w.mButtonTelescopic));
  EXPECT_FALSE(Shown(w.mButtonPushLv));
  EXPECT_FALSE(Shown(w.mButtonPuzzle));
  // The jigsaw follows the home screen's rule: its window and its running event.
  RegisterBlank(entry_status::kPuzzleWindow);
  w.Refresh();
  EXPECT_FALSE(Shown(w.mButtonPuzzle));
  EntryLinks().puzzleValid = [] { return true; };
  w.Refresh();
  EXPECT_TRUE(Shown(w.mButtonPuzzle));
  // Once the win streak's window is there its button appears and opens it; the tip's play
  // opens the current level.
  RegisterBlank(SideButtonsWidget::kPushLvWindow);
  std::function<void()> play;
  // Stands in for the streak's real tip: it keeps the play callback for the test to call and opens
  // the blank window, so that the tap has a visible result.
  StreakEntry().openPrizeTip = [&play](std::function<void()> p, std::function<void()>) {
    play = std::move(p);
    return PanelHelper::Instance().OpenWindow(SideButtonsWidget::kPushLvWindow);
  };
  w.Refresh();
  ASSERT_TRUE(Shown(w.mButtonPushLv));
  TapNode(&w.mButtonPushLv->GetNode());
  EXPECT_TRUE(IsOpen(SideButtonsWidget::kPushLvWindow));
  EXPECT_TRUE(PushLevelManager::Instance().HasShownTip()) << "the entry chain's tip will not come again";
  ASSERT_TRUE(play);
  play();
  // The stub refers to the local `play`, so it is dropped once the callback has run.
  StreakEntry() = {};
  Frames(2);
  ASSERT_TRUE(IsOpen(LevelPreviewWindow::kType));
  EXPECT_EQ(LevelPreviewWindow::Instance()->GetLevel().levelIndex, 20);
}

TEST_F(SideButtons, RankingTapOpensTheRankingWindow) {
  SideButtonsWidget& w = Map(16);
  TapNode(&w.mButtonRanking->GetNode());
  EXPECT_TRUE(IsOpen(SideButtonsWidget::kRankingWindow));
}

TEST_F(SideButtons, BelowItsUnlockLevelATapShowsTheUnlockTipInstead) {
  struct Case {
    const char* name;
    const char* window;
    const char* tip;
  };
  for (const Case& c : {Case{"ranking", SideButtonsWidget::kRankingWindow, "Unlocks at level 20"},
                        Case{"puzzle", entry_status::kPuzzleWindow, "Unlocks at level 30"}}) {
    // The player's index 16 lies below both thresholds: the 20 set here for rankings and the 30
    // that the puzzle's tip reports without being set here.
    FeatureUnlockConfig::Instance().FeatureUnlockLevels.Rankings = 20;
    SideButtonsWidget& w = Map(16);
    RegisterBlank(entry_status::kPuzzleWindow);
    EntryLinks().puzzleValid = [] { return true; };
    w.Refresh();
    TapNode(&(std::string(c.name) == "ranking" ? w.mButtonRanking : w.mButtonPuzzle)->GetNode());
    // The window is registered by now, so it stays closed because of the level and not because it
    // is absent.
    EXPECT_FALSE(IsOpen(c.window)) << c.name;
    ASSERT_TRUE(IsOpen(SimpleInfoTipWindow::kType)) << c.name;
    EXPECT_EQ(TextOf(SimpleInfoTipWindow::kType, "TextTip"), c.tip) << c.name;
    // Hidden so that the next case cannot pass on the tip left by this one.
    PanelHelper::Instance().HideWindow(SimpleInfoTipWindow::kType);
  }
  // A number with the placeholder's digits in it is not replaced again.
  EXPECT_EQ(SideButtonsWidget::UnlockTipText(155), "Unlocks at level 155");
}

}  // namespace
}  // namespace pf::test
