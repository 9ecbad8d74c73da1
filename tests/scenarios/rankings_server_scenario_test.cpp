// Friends on our own server, as a player meets them: accounts made on popfall-server on
// loopback show up in the rankings panel and in the ranking window by level, each with its
// avatar, once the player has logged in through the desktop's account window.
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <string>

#include "gameplay_session.hpp"
#include "local_server.hpp"
#include "platform/cloud/url_form.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Active;
using test::FindNode;
using test::Headless;
using test::LocalServer;
using test::PopfallSession;
using test::SaveDir;

int Port(const LocalServer& server) { return std::stoi(server.Url().substr(server.Url().rfind(':') + 1)); }

json Post(int port, const std::string& query, const FormFields& form) {
  httplib::Client c("127.0.0.1", port);
  c.set_read_timeout(20, 0);
  auto res = c.Post(("/driftwell/public/?" + query).c_str(), EncodeForm(form), "application/x-www-form-urlencoded");
  return res ? json::parse(res->body, nullptr, false) : json();
}

// A friend who has played on another phone: an account with its progress on the server.
std::string MakeFriend(int port, const std::string& name, int progress) {
  json login = Post(port, "s=Server_Login.login", {{"name", name}, {"password", "pw-" + name}});
  const std::string fbid = login.value("fbid", ""), token = login.value("token", "");
  json record = {{"FbName", name}, {"UserProgress", progress}};
  Post(port, "s=Server_User.firstUpdateUserInfo&project=5",
       {{"fbid", fbid}, {"ostype", "android"}, {"data", record.dump()}, {"token", token}});
  return fbid;
}

// Headless frames take no real time: the server's answers are waited for, then a few frames.
void WaitReal(PopfallSession& game) {
  game.Ask("cloud-wait");
  game.Do("seconds 0.25");
}

// The rows the panel's list shows now, by place: name and avatar picture of each.
std::vector<std::pair<std::string, std::string>> ListedRows(const json& panel) {
  std::map<int, std::pair<std::string, std::string>> by_place;
  const json* content = FindNode(panel, "Content");
  if (!content || !content->contains("children")) return {};
  for (const json& row : (*content)["children"]) {
    if (!row.value("active", false)) continue;
    const json* place = FindNode(row, "RankText");
    const json* name = FindNode(row, "NameText");
    const json* avatar = FindNode(row, "Avatar");
    by_place[std::atoi(place ? place->value("text", "0").c_str() : "0")] = {
        name ? name->value("text", "") : "", avatar ? avatar->value("sprite", "") : ""};
  }
  std::vector<std::pair<std::string, std::string>> rows;
  for (auto& [place, row] : by_place) rows.push_back(row);
  return rows;
}

TEST(RankingsServerScenario, FriendsOnTheServerShowByLevelWithTheirAvatarsAfterTheLogin) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  SaveDir save;
  const std::string ann = MakeFriend(Port(server), "ann", 40);
  const std::string bo = MakeFriend(Port(server), "bo", 25);
  ASSERT_FALSE(ann.empty());
  ASSERT_FALSE(bo.empty());

  ASSERT_EQ(test::SetUpProfile(save, 10), 0);
  PopfallSession game(Headless(save, "--server " + server.Url()));
  game.Do("seconds 5");
  ASSERT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "MainWindow");
  game.Do("seconds 1.1");
  game.Do("open PlayerRankingsPanel");
  ASSERT_TRUE(test::WaitForTop(game, "PlayerRankingsPanel"));
  game.Do("seconds 0.5");
  ASSERT_TRUE(Active(game.Ask("tree PlayerRankingsPanel"), "UnLogInWidget"));

  // Connect: the desktop's account window stands in for the phone's login.
  game.Do("tap-node ButtonLogIn");
  ASSERT_TRUE(test::WaitForTop(game, "StandInAccountWindow"));
  game.Do("tap-node InputName");
  game.Do("type cat");
  game.Do("tap-node InputPassword");
  game.Do("type pw-cat");
  for (int i = 0; i < 20 && test::TopWindow(game.Ask("windows")["windows"]) == "StandInAccountWindow"; ++i)
    WaitReal(game);
  ASSERT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "PlayerRankingsPanel");

  // The panel turns to the list the next time it shows; the reply and the pictures follow.
  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, "MainWindow"));
  game.Do("open PlayerRankingsPanel");
  ASSERT_TRUE(test::WaitForTop(game, "PlayerRankingsPanel"));
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < 20; ++i) {
    WaitReal(game);
    rows = ListedRows(game.Ask("tree PlayerRankingsPanel"));
    if (rows.size() == 3 && rows[0].second.rfind("memory/", 0) == 0 && rows[1].second.rfind("memory/", 0) == 0) break;
  }
  json panel = game.Ask("tree PlayerRankingsPanel");
  EXPECT_TRUE(Active(panel, "ScrollView"));
  EXPECT_FALSE(Active(panel, "Loading"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], std::make_pair(std::string("ann"), "memory/avatars/" + ann + ".svg"));
  EXPECT_EQ(rows[1], std::make_pair(std::string("bo"), "memory/avatars/" + bo + ".svg"));
  EXPECT_EQ(rows[2].first, "cat");
  EXPECT_EQ(rows[2].second.rfind("memory/avatars/", 0), 0u) << rows[2].second;
  EXPECT_EQ(game.Finish(), 0);
}

// The logged-in window lists the friends by level, the player's own row pinned below the view
// while it lies further down; a second opening within two minutes asks the server nothing.
TEST(RankingsServerScenario, TheRankingWindowListsFriendsByLevelAfterTheLoginWithTheOwnRowPinned) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  for (int i = 0; i < 9; ++i) ASSERT_FALSE(MakeFriend(Port(server), "friend" + std::to_string(i), 50 + i).empty());
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10), 0);
  PopfallSession game(Headless(save, "--server " + server.Url()));
  game.Do("seconds 6.1");
  game.Do("tap-node ButtonRanking");
  ASSERT_TRUE(test::WaitForTop(game, "RankingWindow"));
  game.Do("seconds 0.5");
  ASSERT_TRUE(Active(game.Ask("tree RankingWindow"), "UnLogInWidget"));
  game.Do("tap-node ButtonFacebookLogIn");
  ASSERT_TRUE(test::WaitForTop(game, "StandInAccountWindow"));
  game.Do("tap-node InputName");
  game.Do("type dee");
  game.Do("tap-node InputPassword");
  game.Do("type pw-dee");
  for (int i = 0; i < 20 && test::TopWindow(game.Ask("windows")["windows"]) == "StandInAccountWindow"; ++i)
    WaitReal(game);
  ASSERT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "RankingWindow");
  // Five seconds after the login the open window asks for the friends.
  game.Do("seconds 5.5");
  json board;
  for (int i = 0; i < 20; ++i) {
    WaitReal(game);
    board = game.Ask("rankings level");
    if (board["rows"].size() == 10) break;
  }
  ASSERT_EQ(board["rows"].size(), 10u) << board.dump();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(board["rows"][i]["name"], "friend" + std::to_string(8 - i));
  EXPECT_EQ(board["own"]["name"], "dee");
  EXPECT_EQ(board["own"]["score"], 10) << "ten levels passed, the rule of the friends' rows";
  EXPECT_EQ(board["own"]["place"], 9);
  EXPECT_TRUE(board["own"]["pinned"].get<bool>());
  const json window = game.Ask("tree RankingWindow");
  EXPECT_TRUE(Active(window, "RankingLevelWidget"));
  EXPECT_FALSE(Active(window, "UnLogInWidget"));
  EXPECT_FALSE(Active(window, "Loading"));

  const json asked = board["lastRequest"];
  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, "MainWindow"));
  game.Do("seconds 30");
  game.Do("tap-node ButtonRanking");
  ASSERT_TRUE(test::WaitForTop(game, "RankingWindow"));
  board = game.Ask("rankings level");
  EXPECT_EQ(board["lastRequest"], asked);
  EXPECT_EQ(board["rows"].size(), 10u);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
