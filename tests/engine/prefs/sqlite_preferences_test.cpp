#include "engine/prefs/sqlite_preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <chrono>

namespace pf {
namespace {

namespace fs = std::filesystem;

class SqlitePreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pf-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "save" / SqlitePreferences::kFileName).string();
  }
  void TearDown() override { fs::remove_all(dir); }
  std::shared_ptr<SqlitePreferences> Open() {
    std::string error;
    auto store = SqlitePreferences::Open(path, &error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
  std::string path;
};

TEST_F(SqlitePreferencesTest, ValuesRoundTripThroughTheFileAcrossReopen) {
  const std::string with_nul("a\0b", 3);
  {
    auto store = Open();
    store->SetInt("zvk_Gold", 1250);
    store->SetInt("negative", -7);
    store->SetFloat("zvk_Volume", 0.35f);
    store->SetString("zvk_MusicMuteKey", "True");
    store->SetString("name", "Pâtissière 猫");
    store->SetString("bytes", with_nul);
    store->SetString("empty", "");
    store->SetInt("changed", 1);
    store->SetString("changed", "now text");
    store->SetInt("gone", 3);
    store->DeleteKey("gone");
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("zvk_Gold"), 1250);
  EXPECT_EQ(store->GetInt("negative"), -7);
  EXPECT_EQ(store->GetFloat("zvk_Volume"), 0.35f);
  EXPECT_EQ(store->GetString("zvk_MusicMuteKey"), "True");
  EXPECT_EQ(store->GetString("name"), "Pâtissière 猫");
  EXPECT_EQ(store->GetString("bytes"), with_nul);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_EQ(store->GetString("changed"), "now text");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("gone", 9), 9);
  EXPECT_TRUE(store->MovedAsideTo().empty());

  store->DeleteAll();
  store = nullptr;
  store = Open();
  EXPECT_FALSE(store->HasKey("zvk_Gold"));
}

TEST_F(SqlitePreferencesTest, KeyOfAnotherTypeReadsAsTheDefault) {
  auto store = Open();
  store->SetInt("i", 5);
  store->SetFloat("f", 1.5f);
  store->SetString("s", "12");
  EXPECT_EQ(store->GetFloat("i", -1.f), -1.f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetInt("f", -1), -1);
  EXPECT_EQ(store->GetInt("s", -1), -1);  // no parsing of text as a number
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(SqlitePreferencesTest, DamagedOrForeignFileIsMovedAsideAndAFreshStoreStarts) {
  auto write_foreign_db = [](const std::string& p) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(v INTEGER); INSERT INTO scores VALUES(1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  auto write_garbage = [](const std::string& p) {
    std::ofstream(p, std::ios::binary) << std::string(8192, '\x5a') << "not a database";
  };
  auto truncate_ours = [&](const std::string& p) {
    {
      auto store = Open();
      for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // Wreck the pages after the header.
    std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(1024);
    f << std::string(16384, '\xff');
  };
  auto ours_without_table = [](const std::string& p) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "PRAGMA application_id=1346785362; CREATE TABLE other(v);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  struct Case { const char* name; std::function<void(const std::string&)> make; };
  const Case cases[] = {{"garbage", write_garbage},
                        {"foreign", write_foreign_db},
                        {"wrecked", truncate_ours},
                        {"no table", ours_without_table}};
  for (const auto& c : cases) {
    fs::remove_all(dir / "save");
    fs::create_directories(dir / "save");
    c.make(path);
    std::string before = ReadAll(path);
    auto store = Open();
    ASSERT_TRUE(store) << c.name;
    ASSERT_FALSE(store->MovedAsideTo().empty()) << c.name;
    EXPECT_NE(store->MovedAsideTo().find("prefs.sqlite3.corrupt-"), std::string::npos);
    EXPECT_TRUE(ReadAll(store->MovedAsideTo()) == before) << c.name << ": moved file differs from the original";
    EXPECT_FALSE(store->HasKey("key1")) << c.name;
    store->SetInt("fresh", 1);
    store = nullptr;
    EXPECT_EQ(Open()->GetInt("fresh"), 1) << c.name;
  }
}

TEST_F(SqlitePreferencesTest, KilledProcessKeepsItsLastSet) {
  { Open()->SetInt("before", 1); }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SqlitePreferences::Open(path);
    if (!store) _exit(3);
    for (int i = 1; i <= 50; ++i) store->SetInt("counter", i);
    store->SetString("last", "written");
    kill(getpid(), SIGKILL);  // no destructor, no close, no checkpoint
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto store = Open();
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetInt("counter"), 50);
  EXPECT_EQ(store->GetString("last"), "written");
}

// Another process's connection holding the file: an exclusive lock keeps out readers too, a
// write transaction only writers.
struct OtherConnection {
  explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~OtherConnection() { sqlite3_close(db); }
  void Run(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db); }
  sqlite3* db = nullptr;
};

TEST_F(SqlitePreferencesTest, LockedFileIsNeverTakenForDamage) {
  { Open()->SetInt("zvk_level", 42); }
  {
    OtherConnection other(path);
    other.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value WHERE 0; ");
    std::string error;
    EXPECT_EQ(SqlitePreferences::Open(path, &error, 50), nullptr);
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    for (const auto& entry : fs::directory_iterator(dir / "save"))
      EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    other.Run("COMMIT");
  }
  EXPECT_EQ(Open()->GetInt("zvk_level"), 42) << "the player keeps their progress";

  // A lock that goes within the wait is waited for.
  OtherConnection other(path);
  other.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value WHERE 0; ");
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    other.Run("COMMIT");
    sqlite3_close(other.db);  // the other process ends
    other.db = nullptr;
  });
  std::string error;
  auto store = SqlitePreferences::Open(path, &error, 5000);
  release.join();
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("zvk_level"), 42);
}

TEST_F(SqlitePreferencesTest, ChangesThatCannotBeWrittenAreKeptAndWrittenWithTheNextChange) {
  auto store = SqlitePreferences::Open(path, nullptr, 20);
  ASSERT_TRUE(store);
  store->SetInt("kept", 1);
  store->SetInt("gone", 1);
  {
    OtherConnection other(path);
    other.Run("BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 0);");  // holds the write lock
    store->SetInt("kept", 2);
    store->SetString("text", "new");
    store->DeleteKey("gone");
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_FALSE(store->LastWriteError().empty());
    EXPECT_EQ(store->GetInt("kept"), 2) << "the run goes on with the new values";
    EXPECT_FALSE(store->HasKey("gone"));
    other.Run("ROLLBACK");
  }
  store->SetInt("trigger", 1);  // the next change writes the earlier ones first
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_TRUE(store->LastWriteError().empty());
  store = nullptr;
  auto again = Open();
  EXPECT_EQ(again->GetInt("kept"), 2);
  EXPECT_EQ(again->GetString("text"), "new");
  EXPECT_FALSE(again->HasKey("gone"));
  EXPECT_EQ(again->GetInt("trigger"), 1);
}

TEST_F(SqlitePreferencesTest, UnusableFolderGivesNullAndAReason) {
  std::ofstream(dir / "plain-file") << "x";
  std::string error;
  EXPECT_EQ(OpenSqlitePreferences((dir / "plain-file" / "sub" / "prefs.sqlite3").string(), &error), nullptr);
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace pf
