#include "sql_db.hpp"

namespace pf::server {
namespace {

const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, fbid TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, "
    "hash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tokens (token_hash TEXT PRIMARY KEY, fbid TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users (fbid TEXT PRIMARY KEY, name TEXT NOT NULL, progress BIGINT NOT NULL, "
    "stars BIGINT NOT NULL, record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS activity (rank_id BIGINT NOT NULL, active_type TEXT NOT NULL, devicesid TEXT NOT "
    "NULL, fbid TEXT NOT NULL, name TEXT NOT NULL, progress BIGINT NOT NULL, expiry TEXT NOT NULL, "
    "PRIMARY KEY (rank_id, active_type, devicesid))",
    "CREATE TABLE IF NOT EXISTS cups (devicesid TEXT PRIMARY KEY, fbid TEXT NOT NULL, name TEXT NOT NULL, "
    "cups BIGINT NOT NULL)",
};

long long Number(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

// Runs `body` in a write transaction, rolling back when it throws.
template <typename F>
auto InWrite(SqlConnection& c, F&& body) {
  c.BeginWrite();
  try {
    auto result = body();
    c.Run("COMMIT");
    return result;
  } catch (...) {
    try {
      c.Run("ROLLBACK");
    } catch (...) {
    }
    throw;
  }
}

std::vector<RankRow> Rows(const SqlResult& r) {
  std::vector<RankRow> out;
  for (const auto& row : r.rows) {
    RankRow x;
    x.fbid = row[0];
    x.name = row[1];
    x.devicesid = row[2];
    x.score = Number(row[3]);
    x.stars = Number(row[4]);
    out.push_back(std::move(x));
  }
  return out;
}

int Count(const SqlResult& r) { return r.rows.empty() ? 0 : static_cast<int>(Number(r.rows[0][0])); }

class SqlStorage final : public Storage {
 public:
  explicit SqlStorage(std::unique_ptr<SqlBackend> b) : backend_(std::move(b)) {}

  void CreateSchema() {
    auto c = backend_->Acquire();
    InWrite(*c, [&] {
      c->SerialiseSchema();
      for (const char* sql : kSchema) c->Run(sql);
      return 0;
    });
  }

  std::optional<AccountRow> AccountByName(const std::string& name) override {
    auto r = backend_->Acquire()->Run("SELECT name, fbid, salt, hash FROM accounts WHERE name = ?", {name});
    if (r.rows.empty()) return std::nullopt;
    return AccountRow{r.rows[0][0], r.rows[0][1], r.rows[0][2], r.rows[0][3]};
  }
  bool AccountExists(const std::string& fbid) override {
    return !backend_->Acquire()->Run("SELECT 1 FROM accounts WHERE fbid = ?", {fbid}).rows.empty();
  }
  bool InsertAccount(const AccountRow& a) override {
    return backend_->Acquire()
               ->Run("INSERT INTO accounts (name, fbid, salt, hash) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                     {a.name, a.fbid, a.salt, a.hash})
               .changed == 1;
  }
  void InsertToken(const std::string& tokenHash, const std::string& fbid) override {
    backend_->Acquire()->Run("INSERT INTO tokens (token_hash, fbid) VALUES (?, ?) ON CONFLICT DO NOTHING",
                             {tokenHash, fbid});
  }
  std::optional<std::string> TokenOwner(const std::string& tokenHash) override {
    auto r = backend_->Acquire()->Run("SELECT fbid FROM tokens WHERE token_hash = ?", {tokenHash});
    if (r.rows.empty()) return std::nullopt;
    return r.rows[0][0];
  }

  std::optional<UserRow> User(const std::string& fbid) override {
    auto r = backend_->Acquire()->Run("SELECT fbid, name, progress, stars, record FROM users WHERE fbid = ?", {fbid});
    if (r.rows.empty()) return std::nullopt;
    return ToUser(r.rows[0]);
  }
  bool InsertUser(const UserRow& u) override {
    return backend_->Acquire()
               ->Run("INSERT INTO users (fbid, name, progress, stars, record) VALUES (?, ?, ?, ?, ?) "
                     "ON CONFLICT DO NOTHING",
                     {u.fbid, u.name, u.progress, u.stars, u.record})
               .changed == 1;
  }
  bool UpdateUser(const std::string& fbid, const std::function<void(UserRow&)>& change) override {
    auto c = backend_->Acquire();
    return InWrite(*c, [&] {
      auto r = c->Run(std::string("SELECT fbid, name, progress, stars, record FROM users WHERE fbid = ?") +
                          c->LockRows(),
                      {fbid});
      if (r.rows.empty()) return false;
      UserRow u = ToUser(r.rows[0]);
      change(u);
      c->Run("UPDATE users SET name = ?, progress = ?, stars = ?, record = ? WHERE fbid = ?",
             {u.name, u.progress, u.stars, u.record, fbid});
      return true;
    });
  }
  std::vector<RankRow> TopUsers(int limit) override {
    return Rows(backend_->Acquire()->Run(
        "SELECT fbid, name, '', progress, stars FROM users ORDER BY progress DESC, stars DESC, fbid ASC LIMIT ?",
        {static_cast<long long>(limit)}));
  }
  int UserRank(const std::string& fbid) override {
    auto c = backend_->Acquire();
    if (c->Run("SELECT 1 FROM users WHERE fbid = ?", {fbid}).rows.empty()) return 0;
    return 1 + Count(c->Run("SELECT COUNT(*) FROM users u, users me WHERE me.fbid = ? AND (u.progress > me.progress "
                            "OR (u.progress = me.progress AND (u.stars > me.stars OR (u.stars = me.stars AND "
                            "u.fbid < me.fbid))))",
                            {fbid}));
  }

  void UpsertActivity(long long rankId, const std::string& type, const RankRow& row,
                      const std::string& expiry) override {
    backend_->Acquire()->Run(
        "INSERT INTO activity (rank_id, active_type, devicesid, fbid, name, progress, expiry) VALUES (?, ?, ?, ?, ?, "
        "?, ?) ON CONFLICT (rank_id, active_type, devicesid) DO UPDATE SET fbid = excluded.fbid, name = "
        "excluded.name, expiry = excluded.expiry, progress = CASE WHEN excluded.progress > activity.progress THEN "
        "excluded.progress ELSE activity.progress END",
        {rankId, type, row.devicesid, row.fbid, row.name, row.score, expiry});
  }
  std::vector<RankRow> TopActivity(long long rankId, const std::string& type, int limit) override {
    return Rows(backend_->Acquire()->Run(
        "SELECT fbid, name, devicesid, progress, 0 FROM activity WHERE rank_id = ? AND active_type = ? ORDER BY "
        "progress DESC, devicesid ASC LIMIT ?",
        {rankId, type, static_cast<long long>(limit)}));
  }
  int ActivityRank(long long rankId, const std::string& type, const std::string& devicesid) override {
    auto c = backend_->Acquire();
    const std::vector<SqlParam> key{rankId, type, devicesid};
    if (c->Run("SELECT 1 FROM activity WHERE rank_id = ? AND active_type = ? AND devicesid = ?", key).rows.empty())
      return 0;
    return 1 + Count(c->Run("SELECT COUNT(*) FROM activity a, activity me WHERE me.rank_id = ? AND me.active_type = "
                            "? AND me.devicesid = ? AND a.rank_id = me.rank_id AND a.active_type = me.active_type AND "
                            "(a.progress > me.progress OR (a.progress = me.progress AND a.devicesid < me.devicesid))",
                            key));
  }

  void UpsertCups(const RankRow& row) override {
    backend_->Acquire()->Run(
        "INSERT INTO cups (devicesid, fbid, name, cups) VALUES (?, ?, ?, ?) ON CONFLICT (devicesid) DO UPDATE SET "
        "fbid = excluded.fbid, name = excluded.name, cups = excluded.cups",
        {row.devicesid, row.fbid, row.name, row.score});
  }
  std::vector<RankRow> TopCups(int limit) override {
    return Rows(backend_->Acquire()->Run(
        "SELECT fbid, name, devicesid, cups, 0 FROM cups ORDER BY cups DESC, devicesid ASC LIMIT ?",
        {static_cast<long long>(limit)}));
  }
  int CupRank(const std::string& devicesid) override {
    auto c = backend_->Acquire();
    if (c->Run("SELECT 1 FROM cups WHERE devicesid = ?", {devicesid}).rows.empty()) return 0;
    return 1 + Count(c->Run("SELECT COUNT(*) FROM cups c, cups me WHERE me.devicesid = ? AND (c.cups > me.cups OR "
                            "(c.cups = me.cups AND c.devicesid < me.devicesid))",
                            {devicesid}));
  }

 private:
  static UserRow ToUser(const std::vector<std::string>& row) {
    return UserRow{row[0], row[1], Number(row[2]), Number(row[3]), row[4]};
  }
  std::unique_ptr<SqlBackend> backend_;
};

}  // namespace

std::unique_ptr<Storage> MakeSqlStorage(std::unique_ptr<SqlBackend> backend, std::string& error) {
  auto s = std::make_unique<SqlStorage>(std::move(backend));
  try {
    s->CreateSchema();
  } catch (const StorageError& e) {
    error = e.what();
    return nullptr;
  }
  return s;
}

std::unique_ptr<Storage> OpenStorage(const std::string& spec, std::string& error) {
  if (spec.rfind("sqlite:", 0) == 0) return OpenSqliteStorage(spec.substr(7), error);
  if (spec.rfind("postgresql://", 0) == 0 || spec.rfind("postgres://", 0) == 0) return OpenPostgresStorage(spec, error);
  error = "unknown database \"" + spec + "\" (want sqlite:PATH or postgresql://...)";
  return nullptr;
}

}  // namespace pf::server
