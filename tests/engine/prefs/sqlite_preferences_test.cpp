/*
 * Checks that preferences stored in SQLite survive reopening, damage, locks, a killed process and
 * failed writes, and that closing syncs them. Each test works on real files in its own temporary
 * folder. Some tests interfere through raw sqlite3 handles, a forked child or a replaced default
 * VFS, then read the result through a newly opened store. A store closes when its last shared_ptr
 * goes, so the block scopes and nullptr assignments decide when the file is released.
 */
#include "engine/prefs/sqlite_preferences.hpp"

#include "engine/preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <chrono>

namespace pf {
namespace {

namespace fs = std::filesystem;

class SqlitePreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "pf-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // The "save" folder is not made here, so the first open has to create it.
    path = (dir / "save" / SqlitePreferences::kFileName).string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // A failure is recorded but does not stop the test, because ASSERT macros cannot be used in a
  // function that returns a value. The caller then holds null.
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
  // The explicit length of 3 keeps the zero byte and the "b"; built from the literal alone, the
  // string would end after "a".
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
    // The second set changes the type stored under the key, and the text must replace the number
    // rather than sit beside it.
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
  // An empty string is a stored value, so the default must not take its place.
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_EQ(store->GetString("changed"), "now text");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("gone", 9), 9);
  EXPECT_TRUE(store->MovedAsideTo().empty());

  store->DeleteAll();
  // Released first so that the old store closes before the next opens; a plain reassignment would
  // call Open() while the old one was still alive.
  store = nullptr;
  store = Open();
  EXPECT_FALSE(store->HasKey("zvk_Gold"));
}

TEST_F(SqlitePreferencesTest, KeyOfAnotherTypeReadsAsTheDefault) {
  auto store = Open();
  store->SetInt("i", 5);
  store->SetFloat("f", 1.5f);
  store->SetString("s", "12");
  // The getters do not convert between types: the int 5 read as a float gives the default -1, not
  // 5.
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
      // 400 values of 200 bytes are 80000 bytes of text, so the file extends well past the 17408
      // bytes that the overwrite below reaches.
      for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // Into the file itself: the log a run leaves would otherwise still hold the newest pages.
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Wreck the pages after the header.
    std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
    // Opening with both in and out keeps the existing content. Starting at 1024 spares SQLite's
    // 100-byte header, so the file still begins like a proper database and the damage shows only
    // when later pages are read.
    f.seekp(1024);
    f << std::string(16384, '\xff');
  };
  auto ours_without_table = [](const std::string& p) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    // This file carries an application id but no prefs table, whereas the foreign one sets no id
    // at all.
    sqlite3_exec(db, "PRAGMA application_id=1346785362; CREATE TABLE other(v);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  struct Case { const char* name; std::function<void(const std::string&)> make; };
  const Case cases[] = {{"garbage", write_garbage},
                        {"foreign", write_foreign_db},
                        {"wrecked", truncate_ours},
                        {"no table", ours_without_table}};
  for (const auto& c : cases) {
    // Each case starts with an empty folder, so a file moved aside by the previous case cannot be
    // mistaken for this one's.
    fs::remove_all(dir / "save");
    fs::create_directories(dir / "save");
    c.make(path);
    // Read before the store opens the file, so that the comparison below proves the moved file
    // still has the same bytes.
    std::string before = ReadAll(path);
    auto store = Open();
    ASSERT_TRUE(store) << c.name;
    ASSERT_FALSE(store->MovedAsideTo().empty()) << c.name;
    EXPECT_NE(store->MovedAsideTo().find("prefs.sqlite3.corrupt-"), std::string::npos);
    // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message.
    EXPECT_TRUE(ReadAll(store->MovedAsideTo()) == before) << c.name << ": moved file differs from the original";
    // Only the wrecked case ever wrote key1; there this shows that nothing of the old content
    // leaks into the fresh store.
    EXPECT_FALSE(store->HasKey("key1")) << c.name;
    store->SetInt("fresh", 1);
    store = nullptr;
    EXPECT_EQ(Open()->GetInt("fresh"), 1) << c.name;
  }
}

TEST_F(SqlitePreferencesTest, KilledProcessKeepsItsLastSet) {
  { Open()->SetInt("before", 1); }
  // No store is open at this point, since an SQLite connection must not be carried across a fork.
  // The child opens its own.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child ends by _exit or by the signal, so it never returns into the test runner or reaches
  // TearDown, which would delete the folder under the parent.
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
  // Exit codes 3 (the open failed) and 4 (the kill did not end it) are normal exits, so this check
  // stops the test unless the child really died by a signal.
  ASSERT_TRUE(WIFSIGNALED(status));
  auto store = Open();
  EXPECT_EQ(store->GetInt("before"), 1);
  // The child set the counter to 1 up to 50 and never closed its store, so reading 50 means that
  // each set reached the file by itself and did not wait for the close.
  EXPECT_EQ(store->GetInt("counter"), 50);
  EXPECT_EQ(store->GetString("last"), "written");
}

// Another process's connection holding the file: an exclusive lock keeps out readers too, a
// write transaction only writers.
struct OtherConnection {
  explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  // Closing a null handle does nothing in SQLite, so a test may close db early as long as it also
  // sets it to null.
  ~OtherConnection() { sqlite3_close(db); }
  // A failed ASSERT here returns from Run only; the calling test is marked as failed but goes on.
  void Run(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db); }
  sqlite3* db = nullptr;
};

TEST_F(SqlitePreferencesTest, LockedFileIsNeverTakenForDamage) {
  { Open()->SetInt("zvk_level", 42); }
  {
    OtherConnection other(path);
    // The update matches no row, so the saved 42 stays as it is while the statement makes this
    // connection use the file under its exclusive lock.
    other.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value WHERE 0; ");
    std::string error;
    // The last argument limits how long the open waits for a lock. The lock outlasts these 50, so
    // the open must give up with null and a reason.
    EXPECT_EQ(SqlitePreferences::Open(path, &error, 50), nullptr);
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    // Taking a locked file for a damaged one would rename it and lose the player's saves, so no
    // file in the folder may bear the mark of one moved aside.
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
    // In exclusive locking mode a COMMIT keeps the file lock, so the waiting open can go on only
    // once this connection closes.
    sqlite3_close(other.db);  // the other process ends
    // Keeps the destructor from closing the same handle twice.
    other.db = nullptr;
  });
  std::string error;
  auto store = SqlitePreferences::Open(path, &error, 5000);
  // Joined before the ASSERT, which may return from the test: destroying a thread that is still
  // joinable ends the whole process.
  release.join();
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("zvk_level"), 42);
}

TEST_F(SqlitePreferencesTest, ChangesThatCannotBeWrittenAreKeptAndWrittenWithTheNextChange) {
  // The short wait lets the writes that meet the lock below fail quickly.
  auto store = SqlitePreferences::Open(path, nullptr, 20);
  ASSERT_TRUE(store);
  store->SetInt("kept", 1);
  store->SetInt("gone", 1);
  {
    OtherConnection other(path);
    // BEGIN IMMEDIATE takes the write lock at once. The inserted row is only there for the
    // transaction and goes with the ROLLBACK.
    other.Run("BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 0);");  // holds the write lock
    store->SetInt("kept", 2);
    store->SetString("text", "new");
    store->DeleteKey("gone");
    // The three changes failed to reach the file but live on in the store: reads give 2 for "kept"
    // and no "gone", though the file still has 1 for both.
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
  // Reading through a new store shows what the file really holds. The delete must have been
  // carried over as well as the sets, or "gone" would be back.
  EXPECT_EQ(again->GetInt("kept"), 2);
  EXPECT_EQ(again->GetString("text"), "new");
  EXPECT_FALSE(again->HasKey("gone"));
  EXPECT_EQ(again->GetInt("trigger"), 1);
}

// The default VFS while it lives, passing every call to the real one and keeping, per file,
// whether it was written since its last sync and how many syncs were asked in all.
class SyncWatch {
 public:
  // Copies the default VFS and changes only its name, file size, data pointer and xOpen, so its
  // other entries remain the real functions. Stores opened while this object lives must close
  // before it goes, since their files point back to it.
  SyncWatch() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "pf-sync-watch";
    // SQLite allocates this many bytes for each file: a File, followed directly by the real VFS's
    // own file object, which Real() finds right behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    // The 1 makes this the default VFS, so stores use it without naming it.
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Makes the real VFS the default again, so that later opens no longer pass through here.
  ~SyncWatch() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  int syncs = 0;
  std::map<std::string, bool> unsynced;  // by file name

 private:
  // The base must stay the first member, because SQLite handles the object as a sqlite3_file
  // pointer and F() casts that back. The name is not owned; SQLite keeps it valid until the file
  // is closed.
  struct File {
    sqlite3_file base;
    SyncWatch* watch;
    const char* name;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* F(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* R(sqlite3_file* f) { return F(f)->Real(); }
  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    auto* watch = static_cast<SyncWatch*>(vfs->pAppData);
    File* f = F(file);
    // SQLite calls xClose on a file whose pMethods is set even when its xOpen failed, so this
    // stays null until the real open has succeeded.
    f->base.pMethods = nullptr;
    // The real VFS gets its own pointer, not the copy, whose pAppData now leads to this watch.
    int rc = watch->real_->xOpen(watch->real_, name, f->Real(), flags, out_flags);
    if (rc != SQLITE_OK || !f->Real()->pMethods) return rc;
    f->watch = watch;
    // SQLite passes no name for temporary files, so they share the empty key.
    f->name = name ? name : "";
    // The lambdas capture nothing, so one static table serves every watch, and each call finds its
    // own through the file. Version 3 at the head tells SQLite that the shared memory entries are
    // present, which the write-ahead log relies on.
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* x) { return R(x)->pMethods->xClose(R(x)); },
        [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) { return R(x)->pMethods->xRead(R(x), b, n, o); },
        [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
          // A write after a sync sets the mark again: write, sync, write leaves true, and only a
          // sync as the last of them leaves false.
          F(x)->watch->unsynced[F(x)->name] = true;
          return R(x)->pMethods->xWrite(R(x), b, n, o);
        },
        [](sqlite3_file* x, sqlite3_int64 n) { return R(x)->pMethods->xTruncate(R(x), n); },
        [](sqlite3_file* x, int flags) {
          ++F(x)->watch->syncs;
          F(x)->watch->unsynced[F(x)->name] = false;
          return R(x)->pMethods->xSync(R(x), flags);
        },
        [](sqlite3_file* x, sqlite3_int64* n) { return R(x)->pMethods->xFileSize(R(x), n); },
        [](sqlite3_file* x, int l) { return R(x)->pMethods->xLock(R(x), l); },
        [](sqlite3_file* x, int l) { return R(x)->pMethods->xUnlock(R(x), l); },
        [](sqlite3_file* x, int* out) { return R(x)->pMethods->xCheckReservedLock(R(x), out); },
        [](sqlite3_file* x, int op, void* arg) { return R(x)->pMethods->xFileControl(R(x), op, arg); },
        [](sqlite3_file* x) { return R(x)->pMethods->xSectorSize(R(x)); },
        [](sqlite3_file* x) { return R(x)->pMethods->xDeviceCharacteristics(R(x)); },
        [](sqlite3_file* x, int pg, int sz, int ext, void volatile** p) { return R(x)->pMethods->xShmMap(R(x), pg, sz, ext, p); },
        [](sqlite3_file* x, int o, int n, int fl) { return R(x)->pMethods->xShmLock(R(x), o, n, fl); },
        [](sqlite3_file* x) { R(x)->pMethods->xShmBarrier(R(x)); },
        [](sqlite3_file* x, int del) { return R(x)->pMethods->xShmUnmap(R(x), del); },
        [](sqlite3_file* x, sqlite3_int64 o, int n, void** p) { return R(x)->pMethods->xFetch(R(x), o, n, p); },
        [](sqlite3_file* x, sqlite3_int64 o, void* p) { return R(x)->pMethods->xUnfetch(R(x), o, p); },
    };
    f->base.pMethods = &methods;
    return SQLITE_OK;
  }
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
};

TEST_F(SqlitePreferencesTest, ClosingSyncsWhatTheRunWroteAndARunThatWroteNothingSyncsNothing) {
  { Open()->SetInt("zvk_Gold", 10); }
  {
    // Made before the store opens and still alive when it closes, so the syncs of opening and
    // closing are both counted.
    SyncWatch watch;
    { EXPECT_EQ(Open()->GetInt("zvk_Gold"), 10); }
    EXPECT_EQ(watch.syncs, 0) << "reading the saves writes nothing to make safe";
  }
  // The second run appends to the log the first left, the third grows it so long that the
  // close empties it into the file (each open reads the whole log back).
  for (int sets : {30, 30, 400}) {
    SyncWatch watch;
    {
      // The inner scope closes the store before the checks below, so they see the syncs made by
      // the close.
      auto store = Open();
      for (int i = 1; i <= sets; ++i) store->SetInt("zvk_Gold", i);
    }
    EXPECT_GT(watch.syncs, 0);
    for (const auto& [name, unsynced] : watch.unsynced) EXPECT_FALSE(unsynced) << name << " was left unsynced";
  }
  // After the long third run the log file still exists but is empty, so the value read next comes
  // from the main file.
  EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
  EXPECT_EQ(Open()->GetInt("zvk_Gold"), 400);
}

// The process end closes the saves through ClosePrefs: it closes (and syncs) a store nothing
// else holds, and says so; one still held elsewhere stays open and the answer is false.
TEST_F(SqlitePreferencesTest, ClosePrefsClosesTheSavesOnlyWhenNothingElseHoldsThem) {
  {
    SyncWatch watch;
    // The store is handed over as a temporary, which leaves the test no reference of its own that
    // would stop ClosePrefs.
    SetPrefs(Open());
    Prefs().SetInt("zvk_Gold", 7);
    EXPECT_TRUE(ClosePrefs());
    EXPECT_GT(watch.syncs, 0);
    for (const auto& [name, unsynced] : watch.unsynced) EXPECT_FALSE(unsynced) << name << " was left unsynced";
  }
  EXPECT_FALSE(Prefs().HasKey("zvk_Gold")) << "a memory store takes the saves' place";
  // This second reference is what makes ClosePrefs answer false, and the store must still take
  // writes afterwards.
  auto held = Open();
  SetPrefs(held);
  EXPECT_FALSE(ClosePrefs());
  held->SetInt("zvk_Gold", 8);
  EXPECT_EQ(held->GetInt("zvk_Gold"), 8);
  // The installed store outlives a test, so it is cleared here, before TearDown removes the folder
  // its file lives in.
  SetPrefs(nullptr);
}

TEST_F(SqlitePreferencesTest, UnusableFolderGivesNullAndAReason) {
  // A plain file stands where a folder is needed, so creating "sub" under it fails whatever rights
  // the user running the test has.
  std::ofstream(dir / "plain-file") << "x";
  std::string error;
  EXPECT_EQ(OpenSqlitePreferences((dir / "plain-file" / "sub" / "prefs.sqlite3").string(), &error), nullptr);
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace pf
