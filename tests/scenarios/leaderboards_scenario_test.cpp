// The star leaderboard as a player meets it: players of other phones upload their stars to
// popfall-server on loopback, a map entry lets the board ask once, the rows come back after a
// restart in the same order, and three hours later the rows above the player have climbed.
// Damaged ranking files in the save folder start the board empty.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "local_server.hpp"
#include "platform/cloud/url_form.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::LocalServer;
using test::PopfallSession;
using test::SaveDir;

constexpr int kRankId = 4242;

int Port(const LocalServer& server) { return std::stoi(server.Url().substr(server.Url().rfind(':') + 1)); }

// Another phone's star count in this week's competition.
bool Upload(int port, const std::string& device, const std::string& name, int stars) {
  httplib::Client c("127.0.0.1", port);
  const FormFields form{{"fbid", ""},           {"devicesid", device},        {"ostype", "android"},
                        {"activeType", "collectstar"}, {"expiry", "2099-01-01 00:00:00"}, {"FbName", name},
                        {"progress", std::to_string(stars)}, {"rankId", std::to_string(kRankId)}, {"project", "5"}};
  auto res = c.Post("/driftwell/public/?s=Server_ActiveRankID.uploadUserInfo", EncodeForm(form),
                    "application/x-www-form-urlencoded");
  return res && res->status == 200;
}

std::string Args(const SaveDir& save, const std::string& clock, const std::string& server) {
  return "--headless --seed 7 --clock " + clock + " --save-dir '" + save.Path() + "' --server " + server;
}

// Into the map (which lets each board ask once), then the star board's request and its answer.
json EnterMapAndAsk(PopfallSession& game) {
  game.Do("seconds 5");
  EXPECT_TRUE(game.Ask("rankings star")["pending"].get<bool>());
  game.Ask("rankings request star");
  EXPECT_FALSE(game.Ask("rankings star")["pending"].get<bool>()) << "one request per map entry";
  game.Ask("cloud-wait");
  game.Do("frames 2");
  return game.Ask("rankings star");
}

std::vector<std::string> Ids(const json& board) {
  std::vector<std::string> ids;
  for (const json& r : board["rows"]) ids.push_back(r["id"]);
  return ids;
}

const json* RowScoring(const json& board, int score) {
  for (const json& r : board["rows"])
    if (r["score"] == score) return &r;
  return nullptr;
}

TEST(LeaderboardsScenario, TheStarBoardTakesTheServersRowsKeepsThemAndGrowsThemHoursLater) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  const int port = Port(server);
  ASSERT_TRUE(Upload(port, std::string(36, 'a'), "Kim", 600));
  ASSERT_TRUE(Upload(port, std::string(36, 'b'), "", 90));
  ASSERT_TRUE(Upload(port, std::string(36, 'c'), "Lou", 0));

  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 30, "pref set StarRankId " + std::to_string(kRankId) + " int\n"), 0);
  json first;
  {
    PopfallSession game(test::Headless(save, "--server " + server.Url()));
    first = EnterMapAndAsk(game);
    ASSERT_EQ(first["rows"].size(), 4u) << first.dump();
    EXPECT_FALSE(first["receiveTime"].is_null());
    // The player, on 0 stars, stands last, shown as "Me" with the first avatar.
    EXPECT_EQ(first["own"]["name"], "Me");
    EXPECT_EQ(first["own"]["avatar"], "random-avatar-0");
    EXPECT_EQ(first["rows"][3]["id"], first["own"]["id"]);
    // Rows above the player show just over the player's stars, rows at or below their real score.
    // Players not logged in are strangers here: an opponent name and avatar, whatever they sent.
    const json* stranger = RowScoring(first, 90);
    ASSERT_NE(stranger, nullptr);
    EXPECT_NE((*stranger)["name"], "");
    EXPECT_NE((*stranger)["name"], "Me");
    EXPECT_EQ((*stranger)["avatar"].get<std::string>().rfind("random-avatar-", 0), 0u);
    for (const json& r : first["rows"]) {
      if (r["score"] > 0) {
        EXPECT_GE(r["shownScore"], 1);
        EXPECT_LE(r["shownScore"], 4);
      } else {
        EXPECT_EQ(r["shownScore"], r["score"]);
      }
    }
    EXPECT_EQ(game.Finish(), 0);
  }
  const json* kim_before = RowScoring(first, 600);
  ASSERT_NE(kim_before, nullptr);

  // Three hours later the same rows come back from the files before any answer, then the
  // answer grows Kim, far above, by 11 × r.
  PopfallSession game(Args(save, "2026-12-30T15:00:00Z", server.Url()));
  game.Do("seconds 1");
  const json restored = game.Ask("rankings star");
  EXPECT_EQ(Ids(restored), Ids(first));
  EXPECT_EQ(restored["own"]["name"], "Me");
  EXPECT_EQ(restored["own"]["avatar"], "random-avatar-0");
  const json later = EnterMapAndAsk(game);
  const json* kim = RowScoring(later, 600);
  ASSERT_NE(kim, nullptr);
  const int grown = (*kim)["shownScore"].get<int>() - (*kim_before)["shownScore"].get<int>();
  EXPECT_TRUE(grown == 11 || grown == 22 || grown == 33) << grown;
  EXPECT_EQ((*RowScoring(later, 0))["shownScore"], 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(LeaderboardsScenario, DamagedRankingFilesStartTheBoardsEmpty) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 5), 0);
  const auto file = [&](const char* name) { return std::filesystem::path(save.Path()) / name; };
  // A count no file can hold, and an own-row file of no bytes.
  std::ofstream(file("zvk_RankingFileName_StarRankingDataManager"), std::ios::binary)
      << std::string("\xFF\xFF\xFF\x7F\x01\x00" "a", 7);
  std::ofstream(file("zvk_AinRankingFileName_StarRankingDataManager"), std::ios::binary);
  std::ofstream(file("zvk_RankingFileName_CupRankingDataManager"), std::ios::binary) << std::string("\x00\x00", 2);
  PopfallSession game(Headless(save));
  game.Do("seconds 5");
  EXPECT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "MainWindow");
  for (const char* board : {"star", "cup"}) {
    const json b = game.Ask(std::string("rankings ") + board);
    EXPECT_TRUE(b["rows"].empty()) << board;
    EXPECT_TRUE(b["own"].is_null()) << board;
  }
  EXPECT_FALSE(std::filesystem::exists(file("zvk_RankingFileName_StarRankingDataManager")));
  EXPECT_FALSE(std::filesystem::exists(file("zvk_AinRankingFileName_StarRankingDataManager")));
  EXPECT_FALSE(std::filesystem::exists(file("zvk_RankingFileName_CupRankingDataManager")));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
