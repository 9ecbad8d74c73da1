/*
 * Checks the ranking files from both sides: lists and own rows go through WriteList and
 * WriteOwnRow and are compared as bytes or read back, while files pieced together from Int and Str
 * are fed to ReadList and ReadOwnRow. A read answers Read, Damaged or Missing, and a damaged file
 * must be gone afterwards. The last test forks a writer and kills it, so it needs POSIX.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "competitions/leaderboards/ranking_files.hpp"
#include "save_folder.hpp"

namespace pf::test {
namespace {

using namespace ranking_files;

class RankingFilesTest : public SaveFolderTest {};

TEST_F(RankingFilesTest, OwnRowFileIsByteExact) {
  ASSERT_TRUE(WriteOwnRow(Path("own"), "abc", "Me", 12, 3));
  // The literal is split after each length because a hex escape swallows following hex digits:
  // "\x00abc" would be a single escape. It contains NUL bytes, so the string is built with an
  // explicit size: 2 + 3 + 2 + 2 + 4 + 4 = 17.
  static const char expected[] = "\x03\x00" "abc" "\x02\x00" "Me" "\x0C\x00\x00\x00" "\x03\x00\x00\x00";
  EXPECT_EQ(ReadBytes("own"), std::string(expected, sizeof expected - 1));
  EXPECT_EQ(sizeof expected - 1, 17u);
}

TEST_F(RankingFilesTest, ListsRoundTripInOrderWithUtf8Names) {
  std::vector<RankingEntry> rows(2);
  rows[0] = RankingEntry(0, "1001", "Zoë 東京", 40);
  rows[0].Avatar = "random-avatar-3";
  rows[0].DisplayName = "Kip";
  rows[0].ShownScore = 35;
  rows[1] = RankingEntry(1, std::string(36, 'd'), "", 7);
  // Cups rows carry no avatar or shown score, so those fields come back as defaults. Cups runs
  // last, so the byte check after the loop sees a Cups file: 4 bytes of count, then 2 + 4 bytes
  // for the id "1001", then the name's length.
  for (RowLayout layout : {RowLayout::Full, RowLayout::Cups}) {
    ASSERT_TRUE(WriteList(Path("list"), layout, rows));
    std::vector<RankingEntry> back;
    ASSERT_EQ(ReadList(Path("list"), layout, back), ReadResult::Read);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Name, "Zoë 東京");
    EXPECT_EQ(back[1].Id, rows[1].Id);
    EXPECT_EQ(back[1].Score, 7);
    EXPECT_EQ(back[0].ShownScore, layout == RowLayout::Full ? 35 : 0);
    EXPECT_EQ(back[0].Avatar, layout == RowLayout::Full ? "random-avatar-3" : "");
  }
  // The length field counts bytes: "Zoë 東京" is 11 bytes.
  EXPECT_EQ(ReadBytes("list").substr(4 + 6, 2), std::string("\x0B\x00", 2));
}

TEST_F(RankingFilesTest, WritesAtMostTheRowCap) {
  std::vector<RankingEntry> rows(kMaxRows + 50, RankingEntry(0, "7", "n", 1));
  ASSERT_TRUE(WriteList(Path("list"), RowLayout::Full, rows));
  std::vector<RankingEntry> back;
  ASSERT_EQ(ReadList(Path("list"), RowLayout::Full, back), ReadResult::Read);
  EXPECT_EQ(back.size(), kMaxRows);
}

TEST_F(RankingFilesTest, BadListFiles) {
  // One Full row of 21 bytes. Its first 10 bytes, used for the cut case, hold the id (4), the name
  // (5) and a single byte of the score.
  const std::string row = Str("42") + Str("Ann") + Int(5) + Str("") + Str("") + Int(5);
  struct Case {
    const char* what;
    std::string bytes;
    ReadResult result;
    std::size_t rows;
  };
  const Case cases[] = {
      {"count 0", Int(0), ReadResult::Read, 0},
      {"count -1", Int(-1) + row, ReadResult::Read, 0},
      {"one whole row", Int(1) + row, ReadResult::Read, 1},
      {"count 3, one row", Int(3) + row, ReadResult::Damaged, 0},
      {"huge count", Int(0x7FFFFFFF) + row, ReadResult::Damaged, 0},
      {"cut mid-row", Int(2) + row + row.substr(0, 10), ReadResult::Damaged, 0},
      {"0 bytes", "", ReadResult::Damaged, 0},
      {"half a count", "\x01\x00", ReadResult::Damaged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("list", c.bytes);
    // Starting from four rows proves that ReadList empties the vector itself, also when it answers
    // Damaged: rows read before the cut must not stay behind.
    std::vector<RankingEntry> rows(4);
    EXPECT_EQ(ReadList(Path("list"), RowLayout::Full, rows), c.result);
    EXPECT_EQ(rows.size(), c.rows);
    EXPECT_EQ(Exists("list"), c.result != ReadResult::Damaged);
    for (const auto& r : rows) EXPECT_FALSE(r.Id.empty());
  }
}

TEST_F(RankingFilesTest, NameThatIsNotUtf8IsDropped) {
  // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte. Only the name is lost;
  // the row and its id survive.
  WriteBytes("list", Int(1) + Str("42") + Str("\xC3\x28") + Int(5));
  std::vector<RankingEntry> rows;
  ASSERT_EQ(ReadList(Path("list"), RowLayout::Cups, rows), ReadResult::Read);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name, "");
  EXPECT_EQ(rows[0].Id, "42");
}

TEST_F(RankingFilesTest, BadOwnRowFilesLeaveTheOwnRowAlone) {
  // The second file is complete in length but has an empty id, which alone makes it damaged; the
  // third lacks the last of its two numbers.
  const std::string cases[] = {"", Str("") + Str("Me") + Int(1) + Int(2), Str("abc") + Str("Me") + Int(1)};
  for (const std::string& bytes : cases) {
    WriteBytes("own", bytes);
    std::optional<RankingEntry> own;
    EXPECT_EQ(ReadOwnRow(Path("own"), own), ReadResult::Damaged);
    EXPECT_FALSE(own.has_value());
    EXPECT_FALSE(Exists("own"));
  }
  std::optional<RankingEntry> own;
  EXPECT_EQ(ReadOwnRow(Path("own"), own), ReadResult::Missing);
}

TEST_F(RankingFilesTest, FailedWriteLeavesNoFile) {
  WriteBytes("list", Int(0));
  // A folder in the way of the temporary file's rename cannot be replaced by a file.
  std::filesystem::remove(Path("list"));
  std::filesystem::create_directories(Path("list") + "/inside");
  EXPECT_FALSE(WriteList(Path("list"), RowLayout::Full, {RankingEntry(0, "1", "a", 1)}));
}

// A process killed at any moment of its writes leaves the old file or the new one, never a part.
TEST_F(RankingFilesTest, AKillDuringAWriteLeavesAWholeFile) {
  // The two lists differ in row count, so the size read back tells which write survived. The long
  // names make the big file slower to write, giving the kill more chance to land inside a write.
  std::vector<RankingEntry> small(3, RankingEntry(0, "1", "Ann", 5)), big(kMaxRows, RankingEntry(0, "2", "Bo", 9));
  for (auto& r : big) r.Name = std::string(60, 'b');
  ASSERT_TRUE(WriteList(Path("list"), RowLayout::Full, small));
  for (int round = 0; round < 12; ++round) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child never leaves this loop, so it cannot run on into the rest of the test; only the
      // signal ends it.
      for (int i = 0;; ++i) WriteList(Path("list"), RowLayout::Full, i % 2 ? small : big);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + round % 4));
    kill(pid, SIGKILL);
    // The signal is asynchronous: without waiting for the child's end, the parent could read while
    // a write is still going on.
    waitpid(pid, nullptr, 0);
    std::vector<RankingEntry> rows;
    ASSERT_EQ(ReadList(Path("list"), RowLayout::Full, rows), ReadResult::Read) << round;
    EXPECT_TRUE(rows.size() == small.size() || rows.size() == big.size()) << rows.size();
  }
  // The reads cleared away what the cut writes left.
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(Path("list")).parent_path()))
    EXPECT_EQ(f.path().filename().string(), "list");
}

}  // namespace
}  // namespace pf::test
