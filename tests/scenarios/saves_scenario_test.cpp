#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "popfall_run.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

TEST(SavesScenario, ASetValueIsReadBackByTheNextRun) {
  SaveDir save;
  auto first = RunPopfall(Headless(save), "pref set a 1\nquit\npref set a 2\n");
  ASSERT_EQ(first.status, 0) << first.err;
  auto second = RunPopfall(Headless(save), "pref get a\n");
  ASSERT_EQ(second.status, 0) << second.err;
  auto j = second.Json();
  ASSERT_EQ(j.size(), 1u) << second.out;
  EXPECT_EQ(j[0]["value"], 1);  // the line after quit never ran
}

// The store is written at every set: a process killed mid-run keeps what it had set.
TEST(SavesScenario, AKilledRunKeepsWhatItSet) {
  SaveDir save;
  int to_child[2], from_child[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(from_child), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    close(to_child[1]);
    close(from_child[0]);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string dir = save.Path();
    execl(POPFALL_BINARY, POPFALL_BINARY, "--headless", "--save-dir", dir.c_str(), "--script", "-",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  const std::string lines = "pref set kept 42\nscene\n";
  ASSERT_EQ(write(to_child[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  // The run then waits for more script: once it has answered the line after the set, kill it hard.
  std::string seen;
  char buf[256];
  while (seen.find("scene") == std::string::npos) {
    ssize_t n = read(from_child[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<std::size_t>(n));
  }
  EXPECT_NE(seen.find("scene"), std::string::npos) << seen;
  kill(pid, SIGKILL);
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(to_child[1]);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto next = RunPopfall(Headless(save), "pref get kept\n");
  ASSERT_EQ(next.status, 0) << next.err;
  auto j = next.Json();
  ASSERT_EQ(j.size(), 1u) << next.out;
  EXPECT_EQ(j[0]["value"], 42);
}

}  // namespace
}  // namespace pf
