/*
 * Checks how LevelRankingDataManager sorts friends by level, places the player's own row and
 * limits how often it asks for the list. The manager is one shared instance, so the table of cases
 * clears its data before each answer. The friends are set first and the own entry after them,
 * because it is matched against their ids.
 */
#include <gtest/gtest.h>

#include "platform/social/rankings/level_ranking_data_manager.hpp"
#include "rankings_fixture.hpp"

namespace pf::test {
namespace {

class LevelRankingTest : public RankingsTest {
 protected:
  // `friends` friends on levels 100, 99, ... named by their place, then the player's own row.
  void Answer(int friends, int place, const std::string& ownLevelId = "100") {
    std::vector<FriendRankEntry> rows;
    for (int i = 0; i < friends; ++i) rows.push_back({std::to_string(1000 + i), "F" + std::to_string(i), 100 - i});
    LevelRankingDataManager& d = LevelRankingDataManager::Instance();
    d.SetFriendRanking(rows);
    // The 3 must not survive: the manager replaces it with the player's own progress, which the
    // test below sees as score 0.
    d.SetMyEntry({ownLevelId, "Robin", 3}, place);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& r : LevelRankingDataManager::Instance().Entries()) ids.push_back(r.id);
    return ids;
  }
};

TEST_F(LevelRankingTest, TheOwnRowBelowFiftyFriendsKeepsTheServersPlaceElseItsIndex) {
  struct Case {
    int friends, place;
    const char* ownId;
    std::size_t rows;
    int ownRank;
  };
  // The place counts from 1 and rankIndex from 0, so place 73 gives 72. In the third case id 1004
  // is friend F4 on level 96; its score becomes 0, so it sorts last of 50 and gets index 49
  // despite the server's 73.
  const Case cases[] = {
      {50, 73, "100", 51, 72},   // below the 50 the server sends: its place
      {10, 73, "100", 11, 10},   // fewer friends: the index
      {50, 73, "1004", 50, 49},  // the server listed the player: that row, moved to its level
      {50, 0, "100", 51, 50},    // the server does not know the player: the index
  };
  LevelRankingDataManager& d = LevelRankingDataManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.friends) + " friends, own " + c.ownId);
    d.ClearData();
    Answer(c.friends, c.place, c.ownId);
    ASSERT_EQ(d.Entries().size(), c.rows);
    ASSERT_NE(d.MyEntry(), nullptr);
    EXPECT_EQ(d.MyEntry()->rankIndex, c.ownRank);
    EXPECT_EQ(d.MyEntry()->score, 0) << "the own row counts the levels passed, as the friends' rows do";
    EXPECT_EQ(d.MyEntry()->name, c.rows > static_cast<std::size_t>(c.friends) ? "Robin" : "F4");
    // The offset follows the position in the list, not the rank: with 51 rows and rankIndex 72 it
    // is 50 row heights.
    EXPECT_FLOAT_EQ(d.MyRowOffset(), static_cast<float>(c.rows - 1) * LevelRankingDataManager::kRowHeight);
  }
}

TEST_F(LevelRankingTest, FriendsOnOneLevelKeepTheServersOrder) {
  LevelRankingDataManager& d = LevelRankingDataManager::Instance();
  d.SetFriendRanking({{"1", "A", 5}, {"2", "B", 9}, {"3", "C", 5}, {"4", "D", 9}});
  d.SetMyEntry({"100", "Robin", 0}, 0);
  // Equal scores keep their incoming order: 2 stays before 4, and 1 before 3.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"2", "4", "1", "3", "100"}));
  for (std::size_t i = 0; i < d.Entries().size(); ++i) EXPECT_EQ(d.Entries()[i].rankIndex, static_cast<int>(i));
}

TEST_F(LevelRankingTest, RequestsGoOnlyLoggedInAndAtMostOnceEvery120Seconds) {
  LevelRankingDataManager& d = LevelRankingDataManager::Instance();
  d.RequestRanking();
  EXPECT_EQ(d.LastRequestTime(), LevelRankingDataManager::kNeverRequested);
  LogIn();
  d.RequestRanking();
  const UnixSeconds first = d.LastRequestTime();
  EXPECT_EQ(first, clock->NowUtc());
  Answer(3, 4);
  clock->Advance(120);
  d.RequestRanking();
  // Exactly 120 seconds is still too soon; one second more lets the request through.
  EXPECT_EQ(d.LastRequestTime(), first);
  EXPECT_EQ(d.Entries().size(), 4u) << "the rows of the first answer stay";
  clock->Advance(1);
  d.RequestRanking();
  EXPECT_GT(d.LastRequestTime(), first);
  // A request that goes out drops the old rows at once, before any answer to it.
  EXPECT_TRUE(d.Entries().empty());
  EXPECT_EQ(d.MyEntry(), nullptr);
  // A login forgets the ranking: the next request goes at once.
  Platform().Receiver().LoggedIn.Emit();
  EXPECT_EQ(d.LastRequestTime(), LevelRankingDataManager::kNeverRequested);
}

}  // namespace
}  // namespace pf::test
