#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/preferences.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace pf {

// The preferences store on disk: one SQLite file, every set committed before it returns
// (WAL journal), reads served from a cache loaded at open. A file that is not a readable store
// of ours is moved aside to "<name>.corrupt-<timestamp>" (never deleted) and a fresh store starts.
class SqlitePreferences final : public PreferencesStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Null, with the reason in `error`, when the folder cannot be created or written.
  static std::shared_ptr<SqlitePreferences> Open(const std::string& path, std::string* error = nullptr);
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

  const std::string& Path() const { return path_; }
  // Where the last damaged file went; empty when the file opened cleanly.
  const std::string& MovedAsideTo() const { return moved_aside_; }

 private:
  using Value = std::variant<int, float, std::string>;
  enum class Check { Ok, Fresh, Damaged };

  explicit SqlitePreferences(std::string path) : path_(std::move(path)) {}
  bool OpenFile(std::string* error);
  Check Inspect(std::string* why);
  bool CreateSchema(std::string* error);
  bool Prepare(std::string* error);
  bool Load(std::string* why);
  void Close();
  bool MoveAside(const std::string& why, std::string* error);
  void Store(std::string_view key, Value value);
  template <class T>
  T Get(std::string_view key, T fallback) const;

  std::string path_;
  std::string moved_aside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  std::map<std::string, Value, std::less<>> cache_;
};

// The store for SetPrefs: null with a clear error when the folder cannot be created or written.
std::shared_ptr<PreferencesStore> OpenSqlitePreferences(const std::string& path, std::string* error = nullptr);
// <save dir>/prefs.sqlite3
std::string DefaultPreferencesPath();

}  // namespace pf
