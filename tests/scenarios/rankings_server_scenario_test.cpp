// Friends on our own server, as a player meets them: accounts made on popfall-server on
// loopback show up in the rankings panel by level, each with its avatar, once the player has
// logged in through the desktop's account window.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "gameplay_session.hpp"
#include "platform/cloud/url_form.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

std::string ServerBinary() {
  return (std::filesystem::path(POPFALL_BINARY).parent_path() / "popfall-server").string();
}

// popfall-server on a free loopback port with a database of its own; its first line says which.
struct ServerProcess {
  pid_t pid = -1;
  int port = -1;
  explicit ServerProcess(const std::string& database) {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      const std::string binary = ServerBinary();
      execl(binary.c_str(), binary.c_str(), "--host", "127.0.0.1", "--port", "0", "--database", database.c_str(),
            nullptr);
      _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (auto colon = line.rfind(':'); line.rfind("listening on", 0) == 0 && colon != std::string::npos)
      port = std::stoi(line.substr(colon + 1));
  }
  ~ServerProcess() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
};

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

bool Active(const json& tree, const char* name) {
  const json* n = FindNode(tree, name);
  return n && n->value("active", false);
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
  if (!std::filesystem::exists(ServerBinary())) GTEST_SKIP() << "no popfall-server beside the game";
  SaveDir save;
  ServerProcess server("sqlite:" + save.Path() + "-server.sqlite");
  ASSERT_GT(server.port, 0);
  const std::string ann = MakeFriend(server.port, "ann", 40);
  const std::string bo = MakeFriend(server.port, "bo", 25);
  ASSERT_FALSE(ann.empty());
  ASSERT_FALSE(bo.empty());

  ASSERT_EQ(test::SetUpProfile(save, 10), 0);
  PopfallSession game(Headless(save, "--server " + server.Base()));
  game.Do("seconds 5");
  ASSERT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "MainWindow");
  game.Do("seconds 1.1");
  game.Do("tap-node ButtonRanking");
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
  game.Do("tap-node ButtonRanking");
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
  game.Do("screenshot " + save.Path() + "-rankings.png");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
