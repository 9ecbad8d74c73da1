#include <gtest/gtest.h>

#include <map>

#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "competitions/leaderboards/ranking_files.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "save_folder.hpp"

namespace pf::test {
namespace {

constexpr UnixSeconds kNoon = 1798545600;  // 2026-12-30 12:00 UTC
const std::string kDevice(36, 'd');         // the player's device id
const std::string kStranger(32, 's');

std::string Bin(std::string_view text, std::size_t* count = nullptr) {
  const std::vector<uint8_t> bytes = BuildRandomNameBin(text, count);
  return std::string(bytes.begin(), bytes.end());
}

// A player, a clock and a dice the tests steer: the boards read everything through these.
class BoardsTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    SetPrefs(MakeMemoryPreferences());
    clock_ = std::make_shared<ManualWallClock>(kNoon);
    SetWall(clock_);
    StarRankingDataManager::ResetForTest();
    BellRankingDataManager::ResetForTest();
    CupRankingDataManager::ResetForTest();
    RandomNameManager::ResetForTest();
    RandomNameManager::Instance().LoadNames(Bin("Ada\r\nBo\r\nCyd\r\nDee\r\nEli\r\nFay\r\nGus\r\nHal\r\nIvy\r\n"));
    LeaderboardSources& s = Leaderboards();
    s = {};
    s.facebookLoggedIn = [this] { return loggedIn_; };
    s.facebookId = [] { return std::string("1001"); };
    s.facebookName = [] { return std::string("Pat"); };
    s.deviceId = [] { return kDevice; };
    s.meText = [] { return std::string("Me"); };
    s.currentLevel = [] { return 60; };
    s.starProgress = [this] { return progress_; };
    s.bellProgress = [this] { return progress_; };
    s.cupCount = [this] { return cups_; };
    s.setCupCount = [this](int c) { cups_ = c; };
    s.pullActivity = [this](int, ERankingType t) { ++pulls_[t == ERankingType::star ? "star" : "bell"]; };
    s.pullCups = [this] { ++pulls_["cup"]; };
    s.randomBelow = [this](int n) { return std::min(dice_, n - 1); };
  }
  void TearDown() override {
    Leaderboards() = {};
    SetWall(nullptr);
    SaveFolderTest::TearDown();
  }

  static std::vector<std::string> Ids(const std::vector<RankingEntry>& rows) {
    std::vector<std::string> ids;
    for (const auto& r : rows) ids.push_back(r.Id);
    return ids;
  }
  static const RankingEntry* Row(const ActivityBoard& b, const std::string& id) {
    for (const auto& r : b.Entries())
      if (r.Id == id) return &r;
    return nullptr;
  }

  std::shared_ptr<ManualWallClock> clock_;
  bool loggedIn_ = false;
  int progress_ = 10, cups_ = 0, dice_ = 0;  // dice 0: r = 1, 2: r = 3
  std::map<std::string, int> pulls_;
};

TEST_F(BoardsTest, GrowthStepFollowsTheHoursSinceTheLastAnswer) {
  const std::pair<UnixSeconds, int> cases[] = {
      {SavedDate::kEarliest, 1}, {kNoon - 1800, 1}, {kNoon - 3600, 7}, {kNoon - 3 * 3600, 11},
      {kNoon - 10 * 3600, 25},   {kNoon - 90 * 3600, 25}, {kNoon + 3 * 3600, 1},  // the clock went back
  };
  for (const auto& [last, step] : cases) EXPECT_EQ(ActivityBoard::GrowthStep(last, kNoon), step) << last;
}

TEST_F(BoardsTest, StarAnswerMergesGrowsAndComesBackAfterARestart) {
  StarRankingDataManager& star = StarRankingDataManager::Instance();
  EXPECT_EQ(star.GetMyRank(), ActivityBoard::kNoRank);
  // Two named players far above, a stranger above and one below the player's 10 stars.
  star.OnRankingReceived({{"2001", "Kim", 500, 0}, {"2002", "Lou", 400, 0}, {kStranger, "", 30, 0}, {"2003", "Max", 4, 0}},
                         0);
  const RankingEntry* stranger = Row(star, kStranger);
  ASSERT_NE(stranger, nullptr);
  EXPECT_EQ(stranger->Avatar, "random-avatar-0");
  EXPECT_EQ(stranger->DisplayName, "Ada");
  // The first answer grows by one step: every row above jumps just over the player.
  for (const char* id : {"2001", "2002"}) EXPECT_GT(Row(star, id)->ShownScore, 10) << id;
  EXPECT_EQ(Row(star, "2003")->ShownScore, 4);  // below the player: the real score
  const RankingEntry* me = star.MyEntry();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->Id, kDevice);
  EXPECT_EQ(me->Shown(), "Me");
  EXPECT_EQ(me->Avatar, "random-avatar-0");
  EXPECT_EQ(star.GetMyRank(), 3);
  EXPECT_FLOAT_EQ(star.MyRowOffset(), 3 * 125.f);
  EXPECT_FALSE(Prefs().GetString(StarRankingDataManager::kConfig.receiveKey).empty());

  // Three hours later Lou has gone and Kim, far above, climbs 11 × r; r = 3 here.
  const int kimBefore = Row(star, "2001")->ShownScore;
  clock_->Advance(3 * 3600);
  dice_ = 2;
  star.OnRankingReceived({{"2001", "Kim", 500, 0}, {kStranger, "", 30, 0}, {"2003", "Max", 4, 0}}, 0);
  EXPECT_EQ(Row(star, "2002"), nullptr);
  EXPECT_EQ(Row(star, "2001")->ShownScore, kimBefore + 33);
  EXPECT_EQ(Row(star, kStranger)->DisplayName, "Ada");  // a known row keeps its looks
  EXPECT_LE(Row(star, kStranger)->ShownScore, 30);

  // A restart reads the same rows in the same order, the own row with its looks.
  const std::vector<std::string> order = Ids(star.Entries());
  StarRankingDataManager::ResetForTest();
  StarRankingDataManager& again = StarRankingDataManager::Instance();
  again.LoadSaved();
  EXPECT_EQ(Ids(again.Entries()), order);
  EXPECT_EQ(again.ReceiveDataTime(), kNoon + 3 * 3600);
  ASSERT_NE(again.MyEntry(), nullptr);
  EXPECT_EQ(again.MyEntry()->Shown(), "Me");
  EXPECT_EQ(again.MyEntry()->Avatar, "random-avatar-0");
}

TEST_F(BoardsTest, GrowthNeverPassesTheRealScoreAndEqualScoresKeepTheirOrder) {
  StarRankingDataManager& star = StarRankingDataManager::Instance();
  progress_ = 20;
  // Ann just above the player reaches her real score; Ben and Cat stand level with the player.
  star.OnRankingReceived({{"1", "Ann", 21, 0}, {"2", "Ben", 20, 0}, {"3", "Cat", 20, 0}}, 0);
  EXPECT_EQ(Row(star, "1")->ShownScore, 21);
  EXPECT_EQ(Ids(star.Entries()), (std::vector<std::string>{"1", "2", "3", kDevice}));
  for (int i = 0; i < 5; ++i) star.Refresh(true);
  EXPECT_EQ(Ids(star.Entries()), (std::vector<std::string>{"1", "2", "3", kDevice}));
  EXPECT_EQ(star.GetMyRank(), 3);
}

TEST_F(BoardsTest, ServerRowsAreCleanedBeforeTheMerge) {
  StarRankingDataManager& star = StarRankingDataManager::Instance();
  std::vector<RankField> rows{{"7", "<b>Bold</b> and a name far longer than twenty", -40, 0},
                              {"7", "Twice", 99, 0},
                              {"", "NoId", 5, 0},
                              {"", "Also", 3, 0}};
  for (int i = 0; i < 3000; ++i) rows.push_back({"x" + std::to_string(i), "n", 1, 0});
  // The player stands 4th on the server, as a row without an id.
  star.OnRankingReceived(rows, 4);
  const RankingEntry* seven = Row(star, "7");
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->Score, 0);
  EXPECT_EQ(seven->Name, "<b>Bold</b> and a na");
  EXPECT_EQ(star.Entries().size(), ActivityBoard::kMaxServerRows);  // capped, the duplicate gone
  EXPECT_NE(Row(star, std::string(kAnonymousPrefix) + "2"), nullptr);
  EXPECT_EQ(Row(star, std::string(kAnonymousPrefix) + "3"), nullptr);  // that one was the player
  EXPECT_EQ(std::count_if(star.Entries().begin(), star.Entries().end(),
                          [](const RankingEntry& e) { return e.Id == kDevice; }),
            1);
  // An answer with an empty list empties the board but for the player.
  star.OnRankingReceived({}, 0);
  EXPECT_EQ(Ids(star.Entries()), (std::vector<std::string>{kDevice}));
}

TEST_F(BoardsTest, RequestsGoOncePerMapEntryAndResetEndsTheSeason) {
  StarRankingDataManager& star = StarRankingDataManager::Instance();
  star.RequestRanking();
  EXPECT_EQ(pulls_["star"], 0);
  star.RequestPending = true;
  star.RequestRanking();
  star.RequestRanking();
  EXPECT_EQ(pulls_["star"], 1);

  star.OnRankingReceived({{"1", "Ann", 50, 0}}, 0);
  const auto& cfg = StarRankingDataManager::kConfig;
  ASSERT_TRUE(Exists(cfg.listFile));
  ASSERT_TRUE(Exists(cfg.ownFile));
  star.Reset();
  EXPECT_FALSE(Exists(cfg.listFile));
  EXPECT_FALSE(Exists(cfg.ownFile));
  EXPECT_TRUE(star.Entries().empty());
  EXPECT_EQ(Prefs().GetString(cfg.receiveKey, "x"), "");
  EXPECT_EQ(star.ReceiveDataTime(), SavedDate::kEarliest);
  EXPECT_EQ(star.GetMyRank(), ActivityBoard::kNoRank);
}

TEST_F(BoardsTest, BellOwnRowShowsMeOnlyWhileLoggedOutAndRealScores) {
  BellRankingDataManager& bell = BellRankingDataManager::Instance();
  bell.OnRankingReceived({{"1", "Ann", 500, 0}}, 0);
  EXPECT_EQ(bell.Entries()[0].ShownScore, 500);
  ASSERT_NE(bell.MyEntry(), nullptr);
  EXPECT_TRUE(bell.MyEntry()->IsMe);
  EXPECT_FLOAT_EQ(bell.MyRowOffset(), 120.f);
  loggedIn_ = true;
  bell.OnRankingReceived({{"1", "Ann", 500, 0}, {"1001", "Pat", 8, 0}}, 2);
  EXPECT_FALSE(bell.MyEntry()->IsMe);
  EXPECT_EQ(bell.MyEntry()->Shown(), "Pat");
  EXPECT_EQ(bell.Entries().size(), 2u);
}

TEST_F(BoardsTest, DamagedFilesStartTheBoardEmpty) {
  const auto& cfg = StarRankingDataManager::kConfig;
  WriteBytes(cfg.listFile, Int(0x7FFFFFFF) + Str("1"));
  WriteBytes(cfg.ownFile, "");
  StarRankingDataManager& star = StarRankingDataManager::Instance();
  star.LoadSaved();
  EXPECT_TRUE(star.Entries().empty());
  EXPECT_EQ(star.MyEntry(), nullptr);
  EXPECT_FALSE(Exists(cfg.listFile));
  EXPECT_FALSE(Exists(cfg.ownFile));
}

std::string CupAnswer(const std::string& rows, int rank) {
  return R"({"code":0,"data":{"rank":)" + std::to_string(rank) + R"(,"list":[)" + rows + "]}}";
}

TEST_F(BoardsTest, CupRowsReconcileWithTheLocalCupCount) {
  CupRankingDataManager& cup = CupRankingDataManager::Instance();
  struct Case {
    int local, reported, expectRow, expectLocal;
  };
  for (const Case& c : {Case{5, 2, 5, 5}, Case{2, 9, 9, 9}, Case{4, -3, 4, 4}}) {
    cups_ = c.local;
    cup.OnRankingReceived(CupAnswer(R"({"fbid":"","devicesid":")" + kDevice + R"(","cups":)" +
                                        std::to_string(c.reported) + R"(,"name":""},{"fbid":"3","devicesid":"null","cups":1,"name":"Zed"})",
                                    1));
    ASSERT_NE(cup.MyEntry(), nullptr);
    EXPECT_EQ(cup.MyEntry()->Score, c.expectRow) << c.local << " vs " << c.reported;
    EXPECT_EQ(cups_, c.expectLocal);
  }
  // Unreadable or empty answers change nothing.
  for (const char* bad : {"", "{", R"({"code":0,"data":[]})"}) {
    cup.OnRankingReceived(bad);
    EXPECT_EQ(cup.Entries().size(), 2u) << bad;
  }
}

TEST_F(BoardsTest, CupStrangersLookTheSameEveryRunAndTheOwnPlaceShowsBelowTheList) {
  CupRankingDataManager& cup = CupRankingDataManager::Instance();
  cups_ = 3;
  // The server lists two strangers and places the player 57th.
  cup.OnRankingReceived(CupAnswer(R"({"fbid":"","devicesid":")" + kStranger +
                                      R"(","cups":40,"name":"Ignored"},{"fbid":"88","devicesid":"x1","cups":30,"name":""})",
                                  57));
  ASSERT_EQ(cup.Entries().size(), 3u);
  const RankingEntry stranger = cup.Entries()[0];
  const int h = CupRankingDataManager::IdHash(kStranger);
  EXPECT_EQ(stranger.Avatar, "random-avatar-" + std::to_string(h % 9));
  EXPECT_EQ(stranger.DisplayName, RandomNameManager::Instance().GetNameByIndex(h));
  EXPECT_FALSE(cup.Entries()[1].DisplayName.empty());  // no name: a picked one
  const RankingEntry& me = cup.Entries()[2];
  EXPECT_EQ(me.Rank, 2);
  EXPECT_EQ(CupRankingDataManager::ShownPlace(me), 56);

  CupRankingDataManager::ResetForTest();
  CupRankingDataManager& again = CupRankingDataManager::Instance();
  again.LoadSaved();
  ASSERT_EQ(again.Entries().size(), 3u);
  EXPECT_EQ(again.Entries()[0].Avatar, stranger.Avatar);
  EXPECT_EQ(again.Entries()[0].DisplayName, stranger.DisplayName);
  EXPECT_EQ(CupRankingDataManager::ShownPlace(again.Entries()[2]), 56);
  EXPECT_EQ(CupRankingDataManager::IdHash(""), 0);
}

TEST_F(BoardsTest, CupOwnRowWithoutCupsStaysOutOfTheList) {
  CupRankingDataManager& cup = CupRankingDataManager::Instance();
  cups_ = 0;
  cup.OnRankingReceived(CupAnswer(R"({"fbid":"5","devicesid":"y","cups":2,"name":"Bo"})", 0));
  EXPECT_EQ(Ids(cup.Entries()), (std::vector<std::string>{"5"}));
  // The server listing the player last, at its own index, shows that index.
  cups_ = 1;
  cup.OnRankingReceived(CupAnswer(R"({"fbid":"5","devicesid":"y","cups":2,"name":"Bo"},{"fbid":"","devicesid":")" +
                                      kDevice + R"(","cups":1,"name":""})",
                                  2));
  ASSERT_EQ(cup.Entries().size(), 2u);
  EXPECT_EQ(CupRankingDataManager::ShownPlace(cup.Entries()[1]), 1);
}

TEST(RandomNames, TableLookupsAndTheBuiltResource) {
  RandomNameManager::ResetForTest();
  RandomNameManager& names = RandomNameManager::Instance();
  EXPECT_EQ(names.GetRandomName(), "");
  EXPECT_EQ(names.GetNameByIndex(4080), "");
  std::string text;
  for (int i = 0; i < 100; ++i) text += "n" + std::to_string(i) + "\r\n";
  std::size_t count = 0;
  EXPECT_EQ(names.LoadNames(Bin(text, &count)), 100u);
  EXPECT_EQ(count, 100u);
  EXPECT_EQ(names.GetNameByIndex(4080), "n80");
  EXPECT_EQ(names.GetNameByIndex(-1), "n99");
  // A count the bytes cannot hold reads what is there.
  EXPECT_EQ(names.LoadNames(Int(0x7FFFFFFF) + Str("Ada") + Str("Bo")), 2u);
  EXPECT_EQ(names.LoadNames(Int(-1)), 0u);
}

}  // namespace
}  // namespace pf::test
