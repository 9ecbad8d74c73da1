/*
 * Runs the shared SQL statements on PostgreSQL through libpq. The backend lends a connection as a
 * shared_ptr whose deleter hands it back, so a call returns its connection simply by dropping the
 * pointer, also when it throws. Failures become exceptions, and a lost connection gets its own
 * type so that the storage layer can try again.
 */
#include <libpq-fe.h>

#include <condition_variable>
#include <mutex>

#include "sql_db.hpp"

namespace pf::server {
namespace {

// "?" placeholders become $1, $2 ... (the statements hold no "?" inside quotes).
std::string Numbered(const std::string& sql) {
  std::string out;
  int n = 0;
  for (char c : sql) {
    if (c == '?') {
      out += '$';
      out += std::to_string(++n);
    } else {
      out += c;
    }
  }
  return out;
}

class PgConnection final : public SqlConnection {
 public:
  explicit PgConnection(PGconn* c) : conn_(c) {}
  ~PgConnection() override { PQfinish(conn_); }

  SqlResult Run(const std::string& sql, const std::vector<SqlParam>& params) override {
    CheckTextParams(params);
    // These strings own the characters that the pointers in values refer to, so they must stay
    // alive and unchanged until PQexecParams returns.
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const auto& p : params)
      texts.push_back(std::holds_alternative<long long>(p) ? std::to_string(std::get<long long>(p))
                                                            : std::get<std::string>(p));
    std::vector<const char*> values;
    for (const auto& t : texts) values.push_back(t.c_str());
    // The null type list lets the server infer each parameter's type, and the final 0 asks for
    // results as text.
    PGresult* r = PQexecParams(conn_, Numbered(sql).c_str(), static_cast<int>(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0);
    struct Clear {
      PGresult* r;
      ~Clear() { PQclear(r); }
    } guard{r};
    auto status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      std::string why = r ? PQresultErrorMessage(r) : PQerrorMessage(conn_);
      // Only a lost connection is reported as BrokenConnection; a statement that fails on a live
      // one would fail again, so it is not repeated.
      if (PQstatus(conn_) == CONNECTION_BAD) throw BrokenConnection("postgresql: " + why);
      throw StorageError("postgresql: " + why);
    }
    SqlResult out;
    for (int i = 0; i < PQntuples(r); ++i) {
      std::vector<std::string> row;
      for (int c = 0; c < PQnfields(r); ++c) row.emplace_back(PQgetvalue(r, i, c), PQgetlength(r, i, c));
      out.rows.push_back(std::move(row));
    }
    // Commands without a row count, such as BEGIN, give an empty string here, which std::stoll
    // would reject.
    const char* tuples = PQcmdTuples(r);
    out.changed = tuples && *tuples ? std::stoll(tuples) : 0;
    return out;
  }
  void BeginWrite() override { Run("BEGIN", {}); }
  const char* LockRows() const override { return " FOR UPDATE"; }
  // The lock lasts until the transaction ends, so this must come after BeginWrite.
  void SerialiseSchema() override { Run("SELECT pg_advisory_xact_lock(7406531)", {}); }
  bool Healthy() const { return PQstatus(conn_) == CONNECTION_OK; }

 private:
  PGconn* conn_;
};

// Connections are opened on demand, up to a cap, and returned after each call. A broken one
// is dropped, and the idle ones with it: they were most likely cut by the same restart.
class PgBackend final : public SqlBackend {
 public:
  static constexpr std::size_t kMaxConnections = 16;
  explicit PgBackend(std::string url) : url_(std::move(url)) {}

  std::shared_ptr<SqlConnection> Acquire() override {
    std::unique_ptr<PgConnection> c;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [&] { return !idle_.empty() || open_ < kMaxConnections; });
      if (!idle_.empty()) {
        c = std::move(idle_.back());
        idle_.pop_back();
      } else {
        // The slot is reserved under the lock but the connection is made after it, so a slow
        // connect does not hold up other callers.
        ++open_;
      }
    }
    if (!c) {
      PGconn* raw = PQconnectdb(url_.c_str());
      if (PQstatus(raw) != CONNECTION_OK) {
        std::string why = PQerrorMessage(raw);
        PQfinish(raw);
        // Gives back the slot reserved above; without this each failed connect would lower the cap
        // for good.
        Release(nullptr);
        throw StorageError("postgresql: cannot connect: " + why);
      }
      // "already exists, skipping" and the like are not worth a line on the console.
      PQsetNoticeProcessor(raw, [](void*, const char*) {}, nullptr);
      c = std::make_unique<PgConnection>(raw);
    }
    PgConnection* p = c.release();
    // The deleter uses this backend, so the backend must outlive the connections it has lent.
    return std::shared_ptr<SqlConnection>(p, [this](SqlConnection* s) {
      std::unique_ptr<PgConnection> back(static_cast<PgConnection*>(s));
      Release(back->Healthy() ? std::move(back) : nullptr);
    });
  }

 private:
  void Release(std::unique_ptr<PgConnection> c) {
    std::vector<std::unique_ptr<PgConnection>> stale;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (c) {
        idle_.push_back(std::move(c));
      } else {
        --open_;
        // open_ counts lent and idle connections together: with 5 open, 2 of them idle, one broken
        // return leaves 5 - 1 - 2 = 2.
        open_ -= idle_.size();
        // The swapped-out connections are closed when stale goes out of scope, after the mutex is
        // free.
        stale.swap(idle_);
      }
    }
    ready_.notify_all();
  }
  std::string url_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::unique_ptr<PgConnection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace

std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, std::string& error) {
  return MakeSqlStorage(std::make_unique<PgBackend>(url), error);
}

}  // namespace pf::server
