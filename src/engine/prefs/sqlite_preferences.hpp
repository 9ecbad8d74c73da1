#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/preferences.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace pf {

// The preferences store on disk: one SQLite file, every set committed before it returns
// (WAL journal, synced to disk on close), reads served from a cache loaded at open. A file SQLite reports as corrupt or
// not a database, or one that is not a store of ours, is moved aside to
// "<name>.corrupt-<timestamp>" (never deleted) and a fresh store starts. A file that is only
// busy (locked by another process) is waited for and then left alone: Open fails.
// A change that cannot be written stays in the cache and is retried with every later change.
class SqlitePreferences final : public PreferencesStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  // How long a lock held by another process is waited for, at open and on each write.
  static constexpr int kBusyTimeoutMs = 3000;

  // Null, with the reason in `error`, when the folder cannot be created or written or the file
  // cannot be opened (locked, unreadable) without being damaged.
  static std::shared_ptr<SqlitePreferences> Open(const std::string& path, std::string* error = nullptr,
                                                 int busy_timeout_ms = kBusyTimeoutMs);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool HasUnsavedChanges() const override { return clear_pending_ || !unsaved_.empty(); }
  std::string LastWriteError() const override { return HasUnsavedChanges() ? write_error_ : std::string(); }

  const std::string& Path() const { return path_; }
  // Where the last damaged file went; empty when the file opened cleanly.
  const std::string& MovedAsideTo() const { return moved_aside_; }

 private:
  using Value = std::variant<int, float, std::string>;
  enum class Check { Ok, Fresh, Damaged, Unavailable };

  SqlitePreferences(std::string path, int busy_timeout_ms) : path_(std::move(path)), busy_ms_(busy_timeout_ms) {}
  bool OpenFile(std::string* error);
  Check Inspect(std::string* why);
  bool CreateSchema(std::string* error);
  bool Prepare(std::string* error);
  int Load(std::string* why);  // SQLITE_OK or the error
  void Close();
  // Makes this run's commits safe from a power cut (they already are from a crash).
  void SyncLog();
  // After each commit: the pages now in the log, and SQLite's checkpoint when it is long.
  static int OnCommit(void* self, sqlite3* db, const char* name, int frames);
  bool MoveAside(const std::string& why, std::string* error);
  void Store(std::string_view key, Value value);
  // Writes the cached value of the key, or deletes the row when the key is gone.
  bool WriteKey(const std::string& key);
  // Writes what earlier failures left unsaved; false when it still fails.
  bool RetryUnsaved();
  void NoteFailure(const std::string& what);
  template <class T>
  T Get(std::string_view key, T fallback) const;

  std::string path_;
  std::string moved_aside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  std::map<std::string, Value, std::less<>> cache_;
  int busy_ms_;
  std::set<std::string, std::less<>> unsaved_;  // keys whose row on disk is out of date
  bool clear_pending_ = false;                   // a DeleteAll that did not reach the disk
  bool disk_full_ = false;                       // the folder took no byte at open
  bool unsynced_ = false;                        // commits of this run not yet synced to disk
  bool log_was_there_ = false;                   // the log file existed before this run opened it
  int log_frames_ = 0;                           // pages in the log after this run's last commit
  std::string write_error_;
};

// The store for SetPrefs: null with a clear error when the folder cannot be created or written.
std::shared_ptr<PreferencesStore> OpenSqlitePreferences(const std::string& path, std::string* error = nullptr);
// <save dir>/prefs.sqlite3
std::string DefaultPreferencesPath();

}  // namespace pf
