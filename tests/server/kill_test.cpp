// kill -9 of the real server in the middle of writes loses none it acknowledged (SQLite WAL).
#include <signal.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "server_fixture.hpp"

namespace pf::server::test {
namespace {

// popfall-server on a free port; its first line says which.
struct ServerProcess {
  // A pid of -1 means there is no child to signal or reap. The port stays -1 unless the server
  // announces one, so tests assert port > 0 before posting.
  pid_t pid = -1;
  int port = -1;
  explicit ServerProcess(const std::string& database) {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      // After this, descriptor 1 is the pipe, so both original ends can be closed before the exec.
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      execl(POPFALL_SERVER_BINARY, POPFALL_SERVER_BINARY, "--port", "0", "--database", database.c_str(), nullptr);
      // The child is a copy of the test process. _exit skips the exit handlers and static
      // destructors, which must run only in the parent.
      _exit(127);
    }
    // With the parent's write end open, the read loop would never see end of file if the child
    // died before printing a line.
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (auto colon = line.rfind(':'); line.rfind("listening on", 0) == 0 && colon != std::string::npos)
      port = std::stoi(line.substr(colon + 1));
  }
  // Returns only once the process is reaped, so its database can be opened again. Resetting pid
  // makes a second call, or the destructor, do nothing.
  void Kill(int sig) {
    if (pid <= 0) return;
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
  }
  ~ServerProcess() { Kill(SIGKILL); }
};

TEST(ServerKillTest, AcknowledgedWritesSurviveKillNine) {
  const std::string db = NewDatabaseSpec("sqlite");
  auto first = std::make_unique<ServerProcess>(db);
  ASSERT_GT(first->port, 0);
  auto login = nlohmann::json::parse(PostForm(first->port, "s=Server_Login.login", {{"name", "k"}, {"password", "p"}}));
  const std::string fbid = login["fbid"], token = login["token"];
  auto user = [&](int port, const std::string& s, const std::string& data) {
    return PostForm(port, "s=Server_User." + s + "&project=5",
                    {{"fbid", fbid}, {"ostype", "android"}, {"data", data}, {"token", token}});
  };
  ASSERT_NE(user(first->port, "firstUpdateUserInfo", "{\"GoldCount\":0}").find("\"status\":true"), std::string::npos);

  // Writes go on until the kill; each level is acknowledged or not.
  std::atomic<int> acknowledged{-1};
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    // Level i is stored as "i,3,i": 7 writes Level_0007 with "7,3,7", which is looked for at index
    // 7 after the restart.
    for (int i = 0; !stop; ++i) {
      char level[32];
      std::snprintf(level, sizeof level, "Level_%04d", i);
      nlohmann::json data = {{"GoldCount", i}, {"Level_StarCount", {{level, std::to_string(i) + ",3," + std::to_string(i)}}}};
      // PostForm returns "" on a network error, so the kill itself ends this loop and leaves
      // `acknowledged` at the last confirmed write.
      if (user(first->port, "updateUserInfo", data.dump()).find("\"status\":true") == std::string::npos) break;
      acknowledged = i;
    }
  });
  while (acknowledged < 50) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The kill comes before `stop`, so that the writer is still posting when it lands.
  first->Kill(SIGKILL);
  stop = true;
  writer.join();
  const int last = acknowledged;

  ServerProcess second(db);
  ASSERT_GT(second.port, 0);
  auto read = nlohmann::json::parse(PostForm(second.port, "s=Server_User.getUserInfo&project=5",
                                              {{"fbid", fbid}, {"ostype", "android"}, {"token", token}}));
  const auto& record = read["data"];
  // The write in flight at the kill may or may not have landed; none before it is lost.
  EXPECT_GE(record["GoldCount"].get<int>(), last);
  // Levels count from 0, so a last level of 50 means at least 51 entries.
  ASSERT_GE(record["Level_StarCount"].size(), static_cast<std::size_t>(last + 1));
  for (int i = 0; i <= last; ++i) EXPECT_EQ(record["Level_StarCount"][i], std::to_string(i) + ",3," + std::to_string(i));
}

TEST(ServerKillTest, CommandLine) {
  EXPECT_EQ(Shell(std::string(POPFALL_SERVER_BINARY) + " --help >/dev/null"), 0);
  EXPECT_NE(Shell(std::string(POPFALL_SERVER_BINARY) + " --port x 2>/dev/null"), 0);
  EXPECT_NE(Shell(std::string(POPFALL_SERVER_BINARY) + " --database mysql://x --port 0 2>/dev/null"), 0);
  // SIGTERM ends it cleanly.
  ServerProcess p(NewDatabaseSpec("sqlite"));
  ASSERT_GT(p.port, 0);
  // Signalled and reaped by hand because Kill() discards the exit status. Clearing pid then keeps
  // the destructor from signalling a number the system may have reused.
  kill(p.pid, SIGTERM);
  int status = 0;
  waitpid(p.pid, &status, 0);
  p.pid = -1;
  // A process that SIGTERM itself ended would fail WIFEXITED, so this also needs the server to
  // handle the signal and return 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace pf::server::test
