#include "engine/prefs/sqlite_preferences.hpp"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/file_read.hpp"
#include "engine/file_write.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("PFPR"), so a foreign SQLite file is told apart from an empty one.
constexpr int kApplicationId = 0x50465052;
constexpr int kSchemaVersion = 1;

// WAL with synchronous=NORMAL: a commit is in the log file before sqlite3_step returns, so a
// killed process loses nothing; only a power cut may drop the last commits (never corrupting).
// Closing syncs the log once instead of checkpointing it into the file: the same commits are
// then safe from a power cut, without the checkpoint's two syncs, and the next run appends to
// the log it finds rather than creating one (a folder sync) and restarting it (a header sync).
// The next open reads the whole log back, so a close checkpoints (and empties) a log grown past
// kCloseCheckpointFrames; during play the log is checkpointed at SQLite's usual 1000 pages.
constexpr int kCloseCheckpointFrames = 256;
constexpr int kAutoCheckpointFrames = 1000;
constexpr const char* kSetup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
// No declared type on value: SQLite keeps each value's own class (integer, real, text).
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id=1346785362; PRAGMA user_version=1;";
static_assert(kApplicationId == 1346785362);

std::string SqlError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Errors of the moment or of the machine (another process's lock, a read-only or full disk,
// I/O, memory) say nothing about the file's content: such a file is never moved aside. The
// rest (corrupt, not a database, a schema that is not ours) mean the file itself is bad.
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_IOERR: case SQLITE_CANTOPEN: case SQLITE_PERM:
    case SQLITE_READONLY: case SQLITE_NOMEM: case SQLITE_FULL: case SQLITE_AUTH: case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
      return false;
    default:
      return rc != SQLITE_OK;
  }
}

// One-row, one-column integer or text query: SQLITE_OK, or the error.
int QueryInt(sqlite3* db, const char* sql, long long& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return rc == SQLITE_ROW ? SQLITE_OK : rc == SQLITE_DONE ? SQLITE_ERROR : rc;
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    out = text ? text : "";
  }
  sqlite3_finalize(st);
  return rc == SQLITE_ROW ? SQLITE_OK : rc == SQLITE_DONE ? SQLITE_ERROR : rc;
}

bool FolderWritable(const fs::path& folder, std::string* error, bool& full) {
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    if (error) *error = "cannot create the preferences folder " + folder.string() + ": " + ec.message();
    return false;
  }
  const FolderProbe probe = ProbeFolder(folder.string());
  if (!probe.created) {
    if (error) *error = "cannot write into the preferences folder " + folder.string();
    return false;
  }
  // A folder that takes a new file but not its bytes is out of space: the saves still open,
  // and the changes wait as unsaved (with the notice) as when the disk fills during play.
  full = !probe.written;
  if (full) Log::Warning("preferences folder " + folder.string() + " is full; changes are kept until saved");
  return true;
}

}  // namespace

std::shared_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path, std::string* error,
                                                           int busy_timeout_ms) {
  bool full = false;
  if (!FolderWritable(fs::path(path).parent_path(), error, full)) return nullptr;
  std::shared_ptr<SqlitePreferences> store(new SqlitePreferences(path, busy_timeout_ms));
  store->disk_full_ = full;
  if (!store->OpenFile(error)) return nullptr;
  return store;
}

SqlitePreferences::~SqlitePreferences() { Close(); }

void SqlitePreferences::Close() {
  if (db_ && unsynced_) {
    // A checkpoint syncs the log before it copies it into the file. Another process's reader
    // is not waited for: the log then stays for a later close.
    if (log_frames_ >= kCloseCheckpointFrames) sqlite3_busy_timeout(db_, 0);
    if (log_frames_ < kCloseCheckpointFrames ||
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
      SyncLog();
  }
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(clear_);
  upsert_ = remove_ = clear_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  unsynced_ = false;
  log_frames_ = 0;
  cache_.clear();
}

int SqlitePreferences::OnCommit(void* self, sqlite3* db, const char* name, int frames) {
  static_cast<SqlitePreferences*>(self)->log_frames_ = frames;
  if (frames >= kAutoCheckpointFrames) sqlite3_wal_checkpoint(db, name);  // what SQLite's own hook does
  return SQLITE_OK;
}

void SqlitePreferences::SyncLog() {
  bool synced = false;
  sqlite3_file* log = nullptr;
  if (log_was_there_) {
    // SQLite syncs the folder too with the first sync of a log it opened to create, even one
    // that was already there, and a sync of an unchanged folder still costs a flush of the
    // device: a log that was there is synced through a handle of its own, opened without create.
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::string name = path_ + "-wal";
    std::vector<char> handle(static_cast<std::size_t>(vfs->szOsFile));
    auto* file = reinterpret_cast<sqlite3_file*>(handle.data());
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_WAL;
    if (vfs->xOpen(vfs, name.c_str(), file, flags, &flags) == SQLITE_OK && file->pMethods) {
      synced = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) == SQLITE_OK;
      file->pMethods->xClose(file);  // SQLite locks the log through the index file, never the log
    }
  } else if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
             log->pMethods) {
    synced = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK;
  }
  if (!synced)
    Log::Warning("preferences: could not sync " + path_ + "-wal; the last changes are safe from a crash of the game, "
                 "not yet from a power cut");
  unsynced_ = false;
}

bool SqlitePreferences::OpenFile(std::string* error) {
  // Second round only after a damaged file was moved aside.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::error_code ignore;
    log_was_there_ = fs::exists(path_ + "-wal", ignore);
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      if (error) *error = "cannot open preferences " + path_ + ": " + SqlError(db_);
      Close();
      return false;
    }
    sqlite3_busy_timeout(db_, busy_ms_);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_wal_hook(db_, &SqlitePreferences::OnCommit, this);
    // The shared WAL index needs room on disk; with the lock held alone it lives in memory,
    // so a full disk still reads the saves.
    if (disk_full_) sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    std::string why;
    Check check = Inspect(&why);
    if (check == Check::Fresh && !CreateSchema(error)) {
      Close();
      return false;
    }
    if (check != Check::Damaged && check != Check::Unavailable) {
      int rc = Load(&why);
      if (rc == SQLITE_OK) return Prepare(error);
      if (!IsDamage(rc)) check = Check::Unavailable;
    }
    Close();
    if (check == Check::Unavailable) {
      if (error) *error = "cannot open preferences " + path_ + " (" + why + "); the file is left as it is";
      return false;
    }
    if (attempt == 1 || !MoveAside(why, error)) {
      if (error && error->empty()) *error = "preferences " + path_ + " unusable: " + why;
      return false;
    }
  }
  return false;
}

SqlitePreferences::Check SqlitePreferences::Inspect(std::string* why) {
  // Only reads until the file is known to be ours: a foreign file is moved aside untouched.
  long long app_id = 0, tables = 0;
  int rc = QueryInt(db_, "PRAGMA application_id", app_id);
  if (rc == SQLITE_OK) rc = QueryInt(db_, "SELECT count(*) FROM sqlite_master", tables);
  if (rc != SQLITE_OK) {
    *why = SqlError(db_);
    return IsDamage(rc) ? Check::Damaged : Check::Unavailable;
  }
  Check result = Check::Ok;
  if (app_id == 0 && tables == 0) {
    result = Check::Fresh;
  } else if (app_id != kApplicationId) {
    *why = "not a preferences file of this game";
    return Check::Damaged;
  } else {
    long long has_table = 0;
    rc = QueryInt(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", has_table);
    if (rc == SQLITE_OK && has_table == 0) {
      *why = "no preferences table";
      return Check::Damaged;
    }
    std::string verdict;
    rc = QueryText(db_, "PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK && !IsDamage(rc)) {
      *why = SqlError(db_);
      return Check::Unavailable;
    }
    if (rc != SQLITE_OK || verdict != "ok") {
      *why = "integrity check failed: " + (verdict.empty() ? SqlError(db_) : verdict);
      return Check::Damaged;
    }
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // Readable but not writable: the saves load and every change waits as unsaved.
    Log::Warning("preferences " + path_ + " is read-only; changes cannot be saved");
    *why = "the file is read-only";
    return result == Check::Fresh ? Check::Unavailable : result;
  }
  char* message = nullptr;
  rc = sqlite3_exec(db_, kSetup, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    *why = message ? message : SqlError(db_);
    sqlite3_free(message);
    return IsDamage(rc) ? Check::Damaged : Check::Unavailable;
  }
  return result;
}

bool SqlitePreferences::CreateSchema(std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    if (error) *error = "cannot create preferences " + path_ + ": " + (message ? message : SqlError(db_));
    sqlite3_free(message);
    return false;
  }
  unsynced_ = true;
  return true;
}

int SqlitePreferences::Load(std::string* why) {
  sqlite3_stmt* st = nullptr;
  if (int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr); rc != SQLITE_OK) {
    *why = SqlError(db_);
    return rc;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    switch (sqlite3_column_type(st, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(st, 1);
        if (v < INT_MIN || v > INT_MAX) {
          Log::Warning("preferences: " + key + " holds an integer out of range; ignored");
          continue;
        }
        cache_[key] = static_cast<int>(v);
        break;
      }
      case SQLITE_FLOAT: cache_[key] = static_cast<float>(sqlite3_column_double(st, 1)); break;
      case SQLITE_TEXT: {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        cache_[key] = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
        break;
      }
      default: Log::Warning("preferences: " + key + " holds no readable value; ignored");
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    *why = SqlError(db_);
    cache_.clear();
    return rc;
  }
  return SQLITE_OK;
}

bool SqlitePreferences::Prepare(std::string* error) {
  const char* upsert = "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
  if (sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &clear_, nullptr) != SQLITE_OK) {
    if (error) *error = "cannot prepare preferences statements: " + SqlError(db_);
    Close();
    return false;
  }
  return true;
}

bool SqlitePreferences::MoveAside(const std::string& why, std::string* error) {
  std::string failure;
  std::string target = SetFileAside(path_, "corrupt", &failure);
  if (target.empty()) {
    if (error) *error = "cannot move damaged preferences " + path_ + " aside: " + failure;
    return false;
  }
  // The journal files belong to the damaged file; left behind they could be replayed into the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignore;
    if (fs::exists(path_ + suffix, ignore)) fs::rename(path_ + suffix, target + suffix, ignore);
  }
  moved_aside_ = target;
  Log::Warning("preferences " + path_ + " unreadable (" + why + "); moved to " + target + ", starting fresh");
  return true;
}

template <class T>
T SqlitePreferences::Get(std::string_view key, T fallback) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return fallback;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const { return Get<int>(key, fallback); }
float SqlitePreferences::GetFloat(std::string_view key, float fallback) const { return Get<float>(key, fallback); }
std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

bool SqlitePreferences::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void SqlitePreferences::NoteFailure(const std::string& what) {
  if (write_error_.empty())
    Log::Error("preferences: could not save " + what + ": " + SqlError(db_) +
               "; kept for this run and written with the next change that succeeds");
  write_error_ = what + ": " + SqlError(db_);
  // The lock was already waited for once; later changes fail fast instead of each freezing
  // the game for the whole timeout, until a write gets through again.
  sqlite3_busy_timeout(db_, 0);
}

bool SqlitePreferences::WriteKey(const std::string& key) {
  auto it = cache_.find(key);
  sqlite3_stmt* st = it == cache_.end() ? remove_ : upsert_;
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (it != cache_.end()) {
    const Value& value = it->second;
    if (auto* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(st, 2, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_double(st, 2, *f);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(st, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
  bool ok = sqlite3_step(st) == SQLITE_DONE;
  unsynced_ = unsynced_ || ok;
  if (!ok) NoteFailure(key);
  sqlite3_reset(st);
  return ok;
}

bool SqlitePreferences::RetryUnsaved() {
  if (!HasUnsavedChanges()) return true;
  if (clear_pending_) {
    sqlite3_reset(clear_);
    bool ok = sqlite3_step(clear_) == SQLITE_DONE;
    unsynced_ = unsynced_ || ok;
    if (!ok) NoteFailure("the deletion of every key");
    sqlite3_reset(clear_);
    if (!ok) return false;
    clear_pending_ = false;
  }
  while (!unsaved_.empty()) {
    if (!WriteKey(*unsaved_.begin())) return false;
    unsaved_.erase(unsaved_.begin());
  }
  write_error_.clear();
  sqlite3_busy_timeout(db_, busy_ms_);
  Log::Info("preferences: the unsaved changes are written");
  return true;
}

void SqlitePreferences::Store(std::string_view key, Value value) {
  auto it = cache_.find(key);
  bool same = it != cache_.end() && it->second == value;
  if (same && !HasUnsavedChanges()) return;  // already on disk
  if (it != cache_.end()) {
    it->second = std::move(value);
  } else {
    cache_.emplace(std::string(key), std::move(value));
  }
  // Earlier failures go first, so the file never holds a newer value under an older one.
  if (!RetryUnsaved() || (!same && !WriteKey(std::string(key)))) unsaved_.emplace(key);
}

void SqlitePreferences::SetInt(std::string_view key, int value) { Store(key, value); }
void SqlitePreferences::SetFloat(std::string_view key, float value) { Store(key, value); }
void SqlitePreferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

void SqlitePreferences::DeleteKey(std::string_view key) {
  auto it = cache_.find(key);
  if (it == cache_.end() && unsaved_.find(key) == unsaved_.end()) return;
  if (it != cache_.end()) cache_.erase(it);
  if (!RetryUnsaved() || !WriteKey(std::string(key))) unsaved_.emplace(key);
}

void SqlitePreferences::DeleteAll() {
  cache_.clear();
  unsaved_.clear();
  clear_pending_ = true;
  RetryUnsaved();
}

std::shared_ptr<PreferencesStore> OpenSqlitePreferences(const std::string& path, std::string* error) {
  return SqlitePreferences::Open(path, error);
}

std::string DefaultPreferencesPath() { return (fs::path(SaveDir()) / SqlitePreferences::kFileName).string(); }

}  // namespace pf
