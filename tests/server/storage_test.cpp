// The storage, the same cases on SQLite and on PostgreSQL.
#include <sqlite3.h>

#include <future>
#include <nlohmann/json.hpp>

#include "server_fixture.hpp"

namespace pf::server::test {
namespace {

// Gives each case a fresh database of the backend named by the parameter. The spec is kept beside
// the open storage so that a case can open a second storage on the same database, or close and
// reopen it.
class StorageTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The macro's skip returns from SetUp, and GoogleTest then does not run the test body.
    if (GetParam() == "postgresql") POPFALL_NEED_POSTGRES();
    spec_ = NewDatabaseSpec(GetParam());
    // An empty spec means the database could not be created, as opposed to PostgreSQL being
    // absent, which was skipped above.
    ASSERT_FALSE(spec_.empty());
    std::string error;
    db_ = OpenStorage(spec_, error);
    ASSERT_TRUE(db_) << error;
  }
  std::string spec_;
  std::unique_ptr<Storage> db_;
};

TEST_P(StorageTest, AccountsAndTokens) {
  EXPECT_TRUE(db_->InsertAccount({"ann", "111", "s", "h"}));
  EXPECT_FALSE(db_->InsertAccount({"ann", "222", "s", "h"}));  // name taken
  EXPECT_FALSE(db_->InsertAccount({"bo", "111", "s", "h"}));   // id taken
  ASSERT_TRUE(db_->AccountByName("ann"));
  EXPECT_EQ(db_->AccountByName("ann")->fbid, "111");
  // The quotes must be matched as part of the name. Pasted into the SQL, they would make the
  // condition true and find ann.
  EXPECT_FALSE(db_->AccountByName("ann' OR '1'='1"));
  EXPECT_TRUE(db_->AccountExists("111"));
  // Tokens end at their time, go on revocation, and only the newest `keep` stay.
  db_->InsertToken("hash1", "111", 1000, 3);
  // The end time is exclusive: a token ending at 1000 is good at 999 and gone at 1000.
  EXPECT_EQ(db_->TokenOwner("hash1", 999), "111");
  EXPECT_EQ(db_->TokenOwner("hash1", 1000), std::nullopt);
  EXPECT_EQ(db_->TokenOwner("hash2", 0), std::nullopt);
  // Adds hash2 to hash4, ending at 1002 to 1004. With keep at 3, the fourth token pushes out
  // hash1.
  for (int i = 2; i <= 4; ++i) db_->InsertToken("hash" + std::to_string(i), "111", 1000 + i, 3);
  // The limit is per account, so a token of 222 takes no place from those of 111.
  db_->InsertToken("other", "222", 5000, 3);
  // Asked at time 0, when no token has expired, so only the limit can explain the missing hash1.
  EXPECT_EQ(db_->TokenOwner("hash1", 0), std::nullopt);
  EXPECT_EQ(db_->TokenOwner("hash2", 0), "111");
  EXPECT_EQ(db_->TokenOwner("other", 0), "222");
  db_->RevokeToken("hash2");
  EXPECT_EQ(db_->TokenOwner("hash2", 0), std::nullopt);
  EXPECT_EQ(db_->TokenOwner("hash3", 0), "111");

  db_->EnsureAvatar("111", "12345678901234567890");
  db_->EnsureAvatar("111", "99999999999999999999");  // the first stays
  EXPECT_EQ(db_->AvatarOwner("12345678901234567890"), "111");
  EXPECT_EQ(db_->AvatarOwner("99999999999999999999"), std::nullopt);

  EXPECT_TRUE(db_->InsertDevice("dev1", {"th", ""}));
  EXPECT_FALSE(db_->InsertDevice("dev1", {"other", "111"}));
  ASSERT_TRUE(db_->Device("dev1"));
  EXPECT_EQ(db_->Device("dev1")->tokenHash, "th");
  EXPECT_FALSE(db_->Device("dev2"));
}

// PostgreSQL would cut a text at a NUL, so "a\0b" and "a\0c" would be one device; both
// backends refuse such a text instead.
TEST_P(StorageTest, TextsWithANulAreRefused) {
  // The length is given because a string built from the bare literal would stop at the NUL and
  // hold just "dev".
  const std::string a("dev\0a", 5), b("dev\0b", 5);
  EXPECT_THROW(db_->InsertDevice(a, {"t", ""}), StorageError);
  EXPECT_THROW(db_->UpsertCups({"", "x", b, 1, 0, ""}), StorageError);
  EXPECT_THROW(db_->AccountByName(a), StorageError);
  // "dev" is the key a cut text would have left behind, so this shows nothing was stored under it.
  EXPECT_FALSE(db_->Device("dev"));
  EXPECT_TRUE(db_->TopCups(10).empty());
}

// Rows are {fbid, name, progress, stars, record}. Places go by progress and then by stars, so the
// order here is 2 (30), 3 (10 with 9 stars), 1 (10 with 5).
TEST_P(StorageTest, UsersAreAddedOnceAndRankedByProgress) {
  EXPECT_TRUE(db_->InsertUser({"1", "A", 10, 5, "{\"GoldCount\":1}"}));
  EXPECT_FALSE(db_->InsertUser({"1", "A", 0, 0, "{}"}));
  EXPECT_EQ(db_->User("1")->record, "{\"GoldCount\":1}");
  db_->InsertUser({"2", "B", 30, 1, "{}"});
  db_->InsertUser({"3", "C", 10, 9, "{}"});
  auto top = db_->TopUsers(2);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].fbid, "2");
  EXPECT_EQ(top[1].fbid, "3");  // same progress, more stars
  db_->EnsureAvatar("2", "22222222222222222222");
  // `top` was read before the avatar existed and does not change with the database; a new read
  // shows it.
  EXPECT_EQ(top[0].avatar, "");
  EXPECT_EQ(db_->TopUsers(1)[0].avatar, "22222222222222222222");
  EXPECT_EQ(db_->UserRank("1"), 3);
  // Places start at 1, so 0 is free to mean that the user is not on the board.
  EXPECT_EQ(db_->UserRank("9"), 0);
  EXPECT_FALSE(db_->UpdateUser("9", [](UserRow&) {}));
}

TEST_P(StorageTest, ActivityGroupsKeepTheLargestProgressAndCupsTheLast) {
  db_->UpsertActivity(2024030702, "collectstar", {"", "A", "dev1", 5, 0, ""}, "2024-03-22 21:30:00");
  db_->UpsertActivity(2024030702, "collectstar", {"", "A", "dev1", 3, 0, ""}, "2024-03-22 21:30:00");
  db_->UpsertActivity(2024030702, "collectstar", {"7", "B", "dev2", 9, 0, ""}, "x");
  // These two rows differ from the group in activeType or in rankId alone. With 99 they would lead
  // it if either were left out of the key.
  db_->UpsertActivity(2024030702, "collectbell", {"", "C", "dev3", 99, 0, ""}, "x");
  db_->UpsertActivity(2024030700, "collectstar", {"", "D", "dev4", 99, 0, ""}, "x");
  auto rows = db_->TopActivity(2024030702, "collectstar", 50);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].devicesid, "dev2");
  EXPECT_EQ(rows[1].score, 5);
  EXPECT_EQ(db_->ActivityRank(2024030702, "collectstar", "dev1"), 2);
  // dev3 has a row, but in the collectbell group, so it has no place in this one.
  EXPECT_EQ(db_->ActivityRank(2024030702, "collectstar", "dev3"), 0);

  db_->UpsertCups({"", "A", "dev1", 4, 0, ""});
  db_->UpsertCups({"", "A", "dev1", 2, 0, ""});
  db_->UpsertCups({"", "B", "dev2", 3, 0, ""});
  // dev1 went from 4 down to 2, which puts dev2 with 3 ahead. Had cups kept the largest score,
  // dev1 would lead.
  EXPECT_EQ(db_->TopCups(50).front().devicesid, "dev2");
  EXPECT_EQ(db_->CupRank("dev1"), 2);
}

// Read-modify-write from many threads and from two storages on one database (two server
// processes): no increment is lost.
TEST_P(StorageTest, ConcurrentUpdatesLoseNothing) {
  std::string error;
  std::unique_ptr<Storage> other = OpenStorage(spec_, error);
  ASSERT_TRUE(other) << error;
  ASSERT_TRUE(db_->InsertUser({"1", "A", 0, 0, "{\"n\":0}"}));
  // 6 threads of 40 updates each must end at 240.
  constexpr int kThreads = 6, kEach = 40;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Odd threads use the second storage, so a lock held only inside one Storage object would
      // not be enough to pass.
      Storage& s = t % 2 ? *other : *db_;
      for (int i = 0; i < kEach; ++i)
        s.UpdateUser("1", [](UserRow& row) {
          // The new value depends on the one read. If two updates started from the same n, both
          // would write n + 1 and the total would fall below 240.
          auto j = nlohmann::json::parse(row.record);
          j["n"] = j["n"].get<int>() + 1;
          row.record = j.dump();
          // Progress is stored apart from the record text, so both are checked after the join.
          row.progress += 1;
        });
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(nlohmann::json::parse(other->User("1")->record)["n"], kThreads * kEach);
  EXPECT_EQ(db_->User("1")->progress, kThreads * kEach);
  // The places follow every move.
  ASSERT_TRUE(db_->InsertUser({"2", "B", 100, 0, "{}"}));
  // User 1 now has 240 against 100. The second place is asked of the storage that did not insert
  // user 2, so places must come from the shared database.
  EXPECT_EQ(db_->UserRank("1"), 1);
  EXPECT_EQ(other->UserRank("2"), 2);
}

// A database filled before its boards were counted gets its counts when it is opened.
TEST_P(StorageTest, PlacesOfBoardsFilledBeforeTheyWereCounted) {
  db_->UpsertCups({"", "A", "dev1", 4, 0, ""});
  db_->UpsertCups({"", "B", "dev2", 9, 0, ""});
  db_->UpsertActivity(1, "collectstar", {"", "A", "dev1", 5, 0, ""}, "x");
  db_->UpsertActivity(1, "collectstar", {"", "B", "dev2", 2, 0, ""}, "x");
  db_->InsertUser({"1", "A", 10, 0, "{}"});
  db_->InsertUser({"2", "B", 20, 0, "{}"});
  // Closes the storage first, so that the raw connection below edits a database nobody else has
  // open and the next open starts afresh.
  db_.reset();
  if (GetParam() == "postgresql") {
    PGconn* pg = PQconnectdb(spec_.c_str());
    // Emptying board_counts while keeping the rows gives the state of a database whose boards were
    // never counted.
    PQclear(PQexec(pg, "DELETE FROM board_counts"));
    PQfinish(pg);
  } else {
    sqlite3* db = nullptr;
    // Drops the seven characters of "sqlite:" to leave the file path.
    ASSERT_EQ(sqlite3_open(spec_.substr(7).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM board_counts", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::string error;
  db_ = OpenStorage(spec_, error);
  ASSERT_TRUE(db_) << error;
  // Each board has two rows and asks for the lower: 4 under 9, 2 under 5 and 10 under 20. All are
  // second, which needs the counts rebuilt from the rows.
  EXPECT_EQ(db_->CupRank("dev1"), 2);
  EXPECT_EQ(db_->ActivityRank(1, "collectstar", "dev2"), 2);
  EXPECT_EQ(db_->UserRank("1"), 2);
}

// A read runs while a write transaction is open (under WAL on SQLite, as on PostgreSQL).
TEST_P(StorageTest, ReadsDoNotWaitForAnOpenWrite) {
  ASSERT_TRUE(db_->InsertUser({"1", "A", 3, 0, "{}"}));
  bool read_done = false;
  db_->UpdateUser("1", [&](UserRow& row) {
    // Started inside the update's callback, so the write is still open. It runs on a thread of its
    // own so that the wait below can be timed.
    auto reader = std::async(std::launch::async, [&] { return db_->TopUsers(5).size() + db_->UserRank("1"); });
    read_done = reader.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // One user in the list plus place 1 makes 2.
    if (read_done) { EXPECT_EQ(reader.get(), 2u); }
    row.progress = 4;
  });
  EXPECT_TRUE(read_done);
  EXPECT_EQ(db_->User("1")->progress, 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, StorageTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(StorageOpenTest, TheSqliteFileIsTheServersAlone) {
  const fs::path file = TempDir("mode") / "server.sqlite";
  std::string error;
  auto db = OpenStorage("sqlite:" + file.string(), error);
  ASSERT_TRUE(db) << error;
  // A write makes SQLite create the -wal and -shm files. The storage stays open during the checks
  // because closing the last connection normally removes them.
  db->InsertUser({"1", "A", 0, 0, "{}"});
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path p = file.string() + suffix;
    ASSERT_TRUE(fs::exists(p)) << p;
    // The mask keeps just the nine permission bits, which must be exactly 0600: no access for
    // group or others, on the side files either.
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << p;
  }
}

// After PostgreSQL restarts, each call on a pooled connection it cut is run again on a new one.
TEST(StorageOpenTest, PostgresqlRestartCostsNoCall) {
  POPFALL_NEED_POSTGRES();
  std::string error;
  auto db = OpenStorage(PostgresCluster::Get().NewDatabase(), error);
  ASSERT_TRUE(db) << error;
  ASSERT_TRUE(db->InsertUser({"1", "A", 0, 0, "{}"}));
  // Several connections in the pool, all idle when the restart cuts them.
  std::vector<std::thread> many;
  // Overlapping calls make the pool open more than one connection, which a single caller would not
  // do.
  for (int i = 0; i < 6; ++i) many.emplace_back([&] { db->TopUsers(5); });
  for (auto& t : many) t.join();
  ASSERT_TRUE(PostgresCluster::Get().Restart());
  // Goes on for ten rounds so that calls keep drawing on the pool and can meet more than one of
  // the cut connections.
  for (int i = 0; i < 10; ++i) {
    EXPECT_NO_THROW(db->UpdateUser("1", [](UserRow& row) { ++row.progress; })) << i;
    EXPECT_NO_THROW(db->TopUsers(5)) << i;
  }
  // Exactly 10 shows that a repeated call neither lost an increment nor applied it twice.
  EXPECT_EQ(db->User("1")->progress, 10);
}

// OpenStorage reports failure by returning null and filling `error`. The three cases are an
// unknown scheme, a SQLite file in a missing folder and a PostgreSQL socket folder that does not
// exist.
TEST(StorageOpenTest, UnknownOrUnreachableDatabasesAreRefused) {
  std::string error;
  EXPECT_FALSE(OpenStorage("mysql://x", error));
  EXPECT_NE(error.find("unknown database"), std::string::npos);
  EXPECT_FALSE(OpenStorage("sqlite:/nonexistent-dir/x/y.sqlite", error));
  EXPECT_FALSE(OpenStorage("postgresql://postgres@/none?host=/nonexistent-dir", error));
}

}  // namespace
}  // namespace pf::server::test
