#include <sqlite3.h>

#include <mutex>

#include "sql_db.hpp"

namespace pf::server {
namespace {

// The one connection of the process; a call holds it (and its mutex) from Acquire to release.
class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  ~SqliteConnection() override { sqlite3_close(db_); }

  SqlResult Run(const std::string& sql, const std::vector<SqlParam>& params) override {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Fail("prepare");
    struct Finalize {
      sqlite3_stmt* s;
      ~Finalize() { sqlite3_finalize(s); }
    } guard{st};
    for (std::size_t i = 0; i < params.size(); ++i) {
      int at = static_cast<int>(i + 1);
      int rc = std::holds_alternative<long long>(params[i])
                   ? sqlite3_bind_int64(st, at, std::get<long long>(params[i]))
                   : sqlite3_bind_text(st, at, std::get<std::string>(params[i]).data(),
                                       static_cast<int>(std::get<std::string>(params[i]).size()), SQLITE_TRANSIENT);
      if (rc != SQLITE_OK) Fail("bind");
    }
    SqlResult out;
    for (;;) {
      int rc = sqlite3_step(st);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) Fail("step");
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        row.emplace_back(text ? std::string(text, sqlite3_column_bytes(st, c)) : std::string());
      }
      out.rows.push_back(std::move(row));
    }
    out.changed = sqlite3_changes(db_);
    return out;
  }
  void BeginWrite() override { Run("BEGIN IMMEDIATE", {}); }
  const char* LockRows() const override { return ""; }
  std::mutex& Mutex() { return mutex_; }

 private:
  [[noreturn]] void Fail(const char* what) { throw StorageError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_)); }
  sqlite3* db_;
  std::mutex mutex_;
};

class SqliteBackend final : public SqlBackend {
 public:
  explicit SqliteBackend(std::shared_ptr<SqliteConnection> c) : conn_(std::move(c)) {}
  std::shared_ptr<SqlConnection> Acquire() override {
    auto lock = std::make_shared<std::unique_lock<std::mutex>>(conn_->Mutex());
    // The lease shares the connection and releases the lock when dropped.
    return std::shared_ptr<SqlConnection>(conn_.get(), [conn = conn_, lock](SqlConnection*) mutable { lock.reset(); });
  }

 private:
  std::shared_ptr<SqliteConnection> conn_;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  auto conn = std::make_shared<SqliteConnection>(db);
  try {
    // WAL: a committed write is in the log before the answer goes out, so a killed server
    // loses nothing it acknowledged; other processes wait on the busy time-out.
    sqlite3_busy_timeout(db, 5000);
    auto mode = conn->Run("PRAGMA journal_mode=WAL", {});
    if (mode.rows.empty() || mode.rows[0][0] != "wal") throw StorageError("sqlite: WAL mode refused for " + path);
    conn->Run("PRAGMA synchronous=NORMAL", {});
  } catch (const StorageError& e) {
    error = e.what();
    return nullptr;
  }
  return MakeSqlStorage(std::make_unique<SqliteBackend>(conn), error);
}

}  // namespace pf::server
