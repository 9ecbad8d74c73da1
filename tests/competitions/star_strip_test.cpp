// The star board's strip of portraits, as the victory screen holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/collect_activity/collect_activity_windows.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "competitions/stars/novice_star_competition_manager.hpp"
#include "competitions/stars/novice_star_entry_widget.hpp"
#include "competitions/stars/novice_star_more_star_window.hpp"
#include "engine/ui/text.hpp"
#include "frame/windows/cover_layout.hpp"
#include "platform/social/rankings/rankings_fixture.hpp"

namespace pf::test {
namespace {

// Adds nothing to WindowBase; it is the window component that lets PanelHelper open and hide a
// canvas holding a single widget.
struct HostWindow : WindowBase {};
constexpr const char* kHost = "StripHost";
constexpr const char* kEntryHost = "EntryHost";
constexpr const char* kBellHost = "BellStripHost";

// Resets the shared managers and replaces the leaderboard sources before each test, then registers
// one host window per widget. Tests set the manager state first and open the window afterwards.
class StarStrip : public RankingsTest {
 protected:
  void SetUp() override {
    RankingsTest::SetUp();
    StarRankingDataManager::ResetForTest();
    NoviceStarCompetitionManager::ResetForTest();
    RandomNameManager::ResetForTest();
    LeaderboardSources& s = Leaderboards();
    // Assigning a fresh value drops callbacks left from an earlier setup, so only the stubs below
    // are in force.
    s = {};
    s.deviceId = [] { return std::string(36, 'd'); };
    s.currentLevel = [] { return 20; };
    // Asks the singleton at each call, so a Progress value set after SetUp still reaches the
    // board.
    s.starProgress = [] { return NoviceStarCompetitionManager::Instance().Progress; };
    // Zero is valid for a positive bound and makes random picks the same on every run.
    s.randomBelow = [](int) { return 0; };
    PanelHelper::RegisterWindow(kHost, [](Node& w) {
      cover_layout::MakeWindowCanvas(w, 100);
      NoviceStarListWidget::Build(&w, 620, true);
      w.AddComponent<HostWindow>();
    });
    PanelHelper::RegisterWindow(kBellHost, [](Node& w) {
      cover_layout::MakeWindowCanvas(w, 100);
      CollectActivityListWidget::Build(&w, 620);
      w.AddComponent<HostWindow>();
    });
    PanelHelper::RegisterWindow(kEntryHost, [](Node& w) {
      cover_layout::MakeWindowCanvas(w, 100);
      NoviceStarEntryWidget::Build(w);
      w.AddComponent<HostWindow>();
    });
  }
  void TearDown() override {
    // The sources are global, so the stubs are removed before the base fixture is torn down.
    Leaderboards() = {};
    RankingsTest::TearDown();
  }
  // A missing window, a missing node and a node hidden by itself or an ancestor all give false. A
  // false result therefore does not prove that the node was built.
  bool On(const char* name) {
    Node* w = PanelHelper::Instance().GetWindow(kHost);
    Node* n = w ? w->FindDeep(name) : nullptr;
    return n && n->ActiveInHierarchy();
  }
  void Show() {
    PanelHelper::Instance().OpenWindow(kHost);
    Frames(2);
  }
};

TEST_F(StarStrip, ShowsTheBoardOnlyWhileTheNoviceRunIsOn) {
  NoviceStarCompetitionManager& novice = NoviceStarCompetitionManager::Instance();
  novice.IsValid = 1;
  novice.Progress = 4;
  std::vector<RankField> rows;
  // The rivals have 10 down to 6 stars, all above the player's 4. With the player's own row that
  // makes six, and as portraits are named from zero, "5" is the last one and "6" must not show.
  for (int i = 0; i < 5; ++i) rows.push_back({std::to_string(5000 + i), "P", 10 - i, 0});
  StarRankingDataManager::Instance().OnRankingReceived(rows, 0);
  Show();
  EXPECT_TRUE(On("ScrollRect"));
  EXPECT_TRUE(On("5")) << "a portrait for each of the six rows";
  EXPECT_FALSE(On("6"));
  // Hiding the window first makes the next Show a new opening, which has to take up the changed
  // IsValid.
  PanelHelper::Instance().HideWindow(kHost);
  Frames(1);
  // The run is over; the board stays for the tournament, but the strip is the novice run's.
  novice.IsValid = 0;
  Show();
  EXPECT_FALSE(On("ScrollRect"));
  EXPECT_FALSE(On("DeckGroup"));
}

// The bell board's strip is the February activity's: the New Year copy shares the board, not the strip.
TEST_F(StarStrip, TheBellStripShowsOnlyWhileTheFebruaryActivityRuns) {
  BellRankingDataManager::ResetForTest();
  CollectActivityManager::ResetForTest();
  CollectActivity_NewYear2023::ResetForTest();
  std::vector<RankField> rows;
  for (int i = 0; i < 3; ++i) rows.push_back({std::to_string(7000 + i), "B", 30 - i, 0});
  BellRankingDataManager::Instance().OnRankingReceived(rows, 0);
  struct Case {
    int february, newYear;
    bool shown;
  };
  // The board keeps the same three rows throughout, so only the two activity flags can change the
  // result. The trace prints them as two digits: 10, 1 and 0.
  for (const Case c : {Case{1, 0, true}, Case{0, 1, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(c.february * 10 + c.newYear);
    CollectActivityManager::Instance().IsValid = c.february;
    CollectActivity_NewYear2023::Instance().IsValid = c.newYear;
    PanelHelper::Instance().OpenWindow(kBellHost);
    Frames(2);
    Node* w = PanelHelper::Instance().GetWindow(kBellHost);
    Node* view = w ? w->FindDeep("ScrollRect") : nullptr;
    // The node must exist even in the hidden cases, so a false result below means it is inactive,
    // not absent. The assertion also stops the test before a null window is used.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ActiveInHierarchy(), c.shown);
    // A hidden strip may have no third portrait at all, so null counts as not shown.
    Node* third = w->FindDeep("2");
    EXPECT_EQ(third && third->ActiveInHierarchy(), c.shown);
    PanelHelper::Instance().HideWindow(kBellHost);
    Frames(1);
  }
}

// The preview's entry shows places 1 to 100 and nothing, badge and all, further down or off the board.
TEST_F(StarStrip, TheEntryShowsThePlaceUpToAHundred) {
  NoviceStarCompetitionManager& novice = NoviceStarCompetitionManager::Instance();
  novice.IsValid = 1;
  novice.Progress = 1;
  struct Case {
    int above;  // rows ahead of the player; -1: an empty board
    const char* shown;
  };
  // With 99 rivals the scores run from 1000 to 902, all above Progress 1, which puts the player at
  // 100. One more rival makes it 101, and the label goes empty.
  for (const Case c : {Case{0, "1"}, Case{99, "100"}, Case{100, ""}, Case{-1, ""}}) {
    SCOPED_TRACE(c.above);
    std::vector<RankField> rows;
    for (int i = 0; i < c.above; ++i) rows.push_back({std::to_string(5000 + i), "P", 1000 - i, 0});
    // The manager outlives each pass; without this the last case would still hold the 100 rows of
    // the one before.
    StarRankingDataManager::Instance().Reset();
    // An empty list that was received differs from no list: the first puts the player in place 1,
    // the second leaves no place to show.
    if (c.above >= 0) StarRankingDataManager::Instance().OnRankingReceived(rows, 0);
    PanelHelper::Instance().OpenWindow(kEntryHost);
    Frames(2);
    Node* w = PanelHelper::Instance().GetWindow(kEntryHost);
    Node* label = w ? w->FindDeep("TextStarCollect_Ranking") : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), c.shown);
    EXPECT_EQ(w->FindDeep("RankBadge")->ActiveSelf(), std::string(c.shown) != "");
    PanelHelper::Instance().HideWindow(kEntryHost);
    Frames(1);
  }
}

}  // namespace
}  // namespace pf::test
