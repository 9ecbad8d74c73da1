#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "sql_db.hpp"

namespace pf::server {
namespace {

// One connection; a call holds it (and its mutex) from Acquire to release.
class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  ~SqliteConnection() override { sqlite3_close(db_); }

  SqlResult Run(const std::string& sql, const std::vector<SqlParam>& params) override {
    CheckTextParams(params);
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

std::shared_ptr<SqlConnection> Lease(const std::shared_ptr<SqliteConnection>& conn,
                                     std::unique_lock<std::mutex> held) {
  auto lock = std::make_shared<std::unique_lock<std::mutex>>(std::move(held));
  // The lease shares the connection and releases the lock when dropped.
  return std::shared_ptr<SqlConnection>(conn.get(), [conn, lock](SqlConnection*) mutable { lock->unlock(); });
}

// One writer and a few readers on the same file: under WAL a reader sees the last commit and
// never waits for the writer, nor the writer for it.
class SqliteBackend final : public SqlBackend {
 public:
  SqliteBackend(std::shared_ptr<SqliteConnection> writer, std::vector<std::shared_ptr<SqliteConnection>> readers)
      : writer_(std::move(writer)), readers_(std::move(readers)) {}
  std::shared_ptr<SqlConnection> Acquire() override {
    return Lease(writer_, std::unique_lock<std::mutex>(writer_->Mutex()));
  }
  std::shared_ptr<SqlConnection> AcquireRead() override {
    if (readers_.empty()) return Acquire();
    std::size_t start = next_++ % readers_.size();
    for (std::size_t i = 0; i < readers_.size(); ++i) {
      auto& r = readers_[(start + i) % readers_.size()];
      std::unique_lock<std::mutex> lock(r->Mutex(), std::try_to_lock);
      if (lock.owns_lock()) return Lease(r, std::move(lock));
    }
    auto& r = readers_[start];
    return Lease(r, std::unique_lock<std::mutex>(r->Mutex()));
  }

 private:
  std::shared_ptr<SqliteConnection> writer_;
  std::vector<std::shared_ptr<SqliteConnection>> readers_;
  std::atomic<std::size_t> next_{0};
};

constexpr int kReaders = 4;

std::shared_ptr<SqliteConnection> Open(const std::string& path, int flags, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  // Other processes on the same file wait this long for a lock.
  sqlite3_busy_timeout(db, 5000);
  return std::make_shared<SqliteConnection>(db);
}

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, std::string& error) {
  // Accounts and records are the players' own: the file (and so its log, which SQLite makes
  // with the file's mode) is the server user's alone.
  if (int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  auto writer = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
  if (!writer) return nullptr;
  std::vector<std::shared_ptr<SqliteConnection>> readers;
  try {
    // WAL: a committed write is in the log before the answer goes out, so a killed server
    // loses nothing it acknowledged; readers run beside the writer.
    auto mode = writer->Run("PRAGMA journal_mode=WAL", {});
    if (mode.rows.empty() || mode.rows[0][0] != "wal") throw StorageError("sqlite: WAL mode refused for " + path);
    writer->Run("PRAGMA synchronous=NORMAL", {});
    for (int i = 0; i < kReaders; ++i) {
      auto r = Open(path, SQLITE_OPEN_READONLY, error);
      if (!r) return nullptr;
      readers.push_back(std::move(r));
    }
  } catch (const StorageError& e) {
    error = e.what();
    return nullptr;
  }
  return MakeSqlStorage(std::make_unique<SqliteBackend>(std::move(writer), std::move(readers)), error);
}

}  // namespace pf::server
