/*
 * Runs the game headless on a save directory, then starts it again on the same directory to see
 * what its SQLite store kept. Between or during those runs the tests quit early, kill the process,
 * hold a database lock, cap the file size or plant bytes that are not UTF-8. The directory is all
 * that links one run to the next, so a test keeps one SaveDir throughout. Exit status, stderr and
 * the JSON answers carry the verdicts.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "popfall_run.hpp"
#include "popfall_paths.hpp"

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
  // Only commands that answer add a JSON entry, so a script with one get yields one.
  ASSERT_EQ(j.size(), 1u) << second.out;
  EXPECT_EQ(j[0]["value"], 1);  // the line after quit never ran
}

// The store is written at every set: a process killed mid-run keeps what it had set.
TEST(SavesScenario, AKilledRunKeepsWhatItSet) {
  SaveDir save;
  // Piped by hand, since the child must still be running when it is killed.
  int to_child[2], from_child[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(from_child), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    // If the child kept this write end, its own stdin could never reach end of file.
    close(to_child[1]);
    close(from_child[0]);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string dir = save.Path();
    execl(POPFALL_BINARY, POPFALL_BINARY, "--headless", "--save-dir", dir.c_str(), "--script", "-",
          static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  // With the parent's copy of the output's write end closed, a child that dies early ends the read
  // loop instead of blocking it.
  close(to_child[0]);
  close(from_child[1]);
  const std::string lines = "pref set kept 42\nscene\n";
  ASSERT_EQ(write(to_child[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  // The run then waits for more script: once it has answered the line after the set, kill it hard.
  std::string seen;
  char buf[256];
  // An answer may arrive in pieces, so they are gathered; scene follows the set in the script, so
  // its answer shows that the set has run.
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
  // Closed only after the wait: an earlier end of input could let the run finish by itself.
  close(to_child[1]);
  // Death by signal rules out an orderly exit that might have done the saving.
  ASSERT_TRUE(WIFSIGNALED(status));

  auto next = RunPopfall(Headless(save), "pref get kept\n");
  ASSERT_EQ(next.status, 0) << next.err;
  auto j = next.Json();
  ASSERT_EQ(j.size(), 1u) << next.out;
  EXPECT_EQ(j[0]["value"], 42);
}


std::string PrefsFile(const SaveDir& save) { return save.Path() + "/prefs.sqlite3"; }

TEST(SavesScenario, SavesThatCannotBeWrittenAreReportedAndShownAndTheFileLeftAlone) {
  SaveDir save;
  ASSERT_EQ(RunPopfall(Headless(save), "pref set progress 12\n").status, 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsFile(save).c_str(), &other), SQLITE_OK);
  // Another process holds the write lock for the whole run.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 1);", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // BEGIN IMMEDIATE bars other writers but not readers, so the get still answers 12 while the set
  // to 13 fails. The three answers are windows, get and windows.
  auto locked = RunPopfall(Headless(save), "frames 3\nwindows\npref get progress\ntap-node TextNotice\nframes 30\nwindows\n"
                                              "pref set progress 13\n");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(locked.status, 2) << locked.out << locked.err;
  EXPECT_NE(locked.err.find("not saved"), std::string::npos) << locked.err;
  auto j = locked.Json();
  ASSERT_EQ(j.size(), 3u) << locked.out;
  EXPECT_NE(j[0]["windows"].dump().find("SavesNoticeWindow"), std::string::npos) << j[0];
  EXPECT_EQ(j[1]["value"], 12) << "the saves open as they are";
  EXPECT_EQ(j[2]["windows"].dump().find("SavesNoticeWindow"), std::string::npos) << "closed by a tap, for good";

  auto after = RunPopfall(Headless(save), "pref get progress\n");
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.Json().at(0)["value"], 12);
  // A locked store must not be mistaken for a damaged one and set aside.
  for (const auto& entry : std::filesystem::directory_iterator(save.Path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

// A disk with no room left: files can still be made, but no byte goes into them. The file size
// limit stands in for it.
test::RunResult RunOnFullDisk(const SaveDir& save, const std::string& script) {
  auto dir = std::filesystem::temp_directory_path() / ("popfall_full_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto script_file = dir / "script.txt", out = dir / "out.txt", err = dir / "err.txt";
  std::ofstream(script_file) << script;
  // Only the game runs under the limit: the two readers of its output write their files freely.
  std::string cmd = "{ (trap '' XFSZ; ulimit -f 0; SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy exec '" +
                    std::string(POPFALL_BINARY) + "' " + Headless(save) + " --script '" + script_file.string() +
                    "') 2>&1 1>&3 | cat >'" + err.string() + "'; } 3>&1 | cat >'" + out.string() + "'";
  test::RunResult r;
  // Inside the braces stderr takes the first pipe and stdout goes through descriptor 3 to the
  // second, which keeps them in separate files. Ignoring XFSZ makes a write past the limit return
  // an error instead of killing the game.
  int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = test::ReadAll(out);
  r.err = test::ReadAll(err);
  std::filesystem::remove_all(dir);
  return r;
}

TEST(SavesScenario, AFullDiskAtStartOpensTheSavesShowsTheNoticeAndLeavesNoProbe) {
  SaveDir save;
  ASSERT_EQ(RunPopfall(Headless(save), "pref set progress 12\n").status, 0);
  auto full = RunOnFullDisk(save, "frames 3\nwindows\npref get progress\n");
  EXPECT_EQ(full.status, 0) << full.out << full.err;
  auto j = full.Json();
  ASSERT_EQ(j.size(), 2u) << full.out << full.err;
  // The script sets nothing, so the notice comes from the start itself.
  EXPECT_NE(j[0]["windows"].dump().find("SavesNoticeWindow"), std::string::npos) << j[0];
  EXPECT_EQ(j[1]["value"], 12);
  // Creating a file works under the limit, so an empty probe could be left behind.
  EXPECT_FALSE(std::filesystem::exists(save.Path() + "/.prefs-write-probe"));
  auto after = RunPopfall(Headless(save), "pref get progress\n");
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.Json().at(0)["value"], 12);
}

TEST(SavesScenario, SavesLockedByAnotherProcessAreNotOpenedAndLeftAlone) {
  SaveDir save;
  ASSERT_EQ(RunPopfall(Headless(save), "pref set progress 12\n").status, 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsFile(save).c_str(), &other), SQLITE_OK);
  // Unlike BEGIN IMMEDIATE, this shuts out readers too.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('other', 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  auto locked = RunPopfall(Headless(save), "pref get progress\n");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  // In exclusive locking mode the lock outlasts the ROLLBACK; closing the connection frees the
  // file for the next run.
  sqlite3_close(other);
  EXPECT_EQ(locked.status, 1);
  EXPECT_NE(locked.err.find("cannot open the saves"), std::string::npos) << locked.err;
  auto after = RunPopfall(Headless(save), "pref get progress\n");
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.Json().at(0)["value"], 12) << "the player did not start again at level 1";
}

TEST(SavesScenario, TextThatIsNotUtf8NeverBreaksThePrefCommand) {
  SaveDir save;
  // E9 opens a three-byte UTF-8 sequence, but a newline follows it.
  auto bad = RunPopfall(Headless(save), "pref set name caf\xe9\n");
  EXPECT_EQ(bad.status, 2) << bad.out;
  EXPECT_NE(bad.err.find("UTF-8"), std::string::npos) << bad.err;
  auto next = RunPopfall(Headless(save), "pref get name\n");
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(next.Json().at(0)["exists"], false) << "refused before it was written";

  // A value already saved that way (an older build, another tool) still reads, bytes replaced.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsFile(save).c_str(), &db), SQLITE_OK);
  // The cast keeps the bytes 63 61 66 E9 unchecked; the table exists because earlier runs made it.
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('raw', CAST(X'636166E9' AS TEXT))", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  auto raw = RunPopfall(Headless(save), "pref get raw\n");
  ASSERT_EQ(raw.status, 0) << raw.err;
  // The lone E9 comes back as U+FFFD, the bytes EF BF BD, and "caf" is kept.
  EXPECT_EQ(raw.Json().at(0)["value"], "caf\xef\xbf\xbd");
}

}  // namespace
}  // namespace pf
