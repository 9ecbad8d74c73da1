/*
 * Stores accounts, sessions, avatars, devices and three ranked boards through SQL that both
 * backends accept. A single statement goes through Read or Write; work that needs several
 * statements to agree runs inside InWrite, and Retrying around it repeats the whole call after a
 * lost connection. The boards share the board_counts table, which must change in the same
 * transaction as the row it counts, or the places computed from it drift. OpenStorage picks the
 * backend from the spec, and MakeSqlStorage prepares the schema before handing the storage out.
 */
#include <algorithm>

#include "sql_db.hpp"

namespace pf::server {

void CheckTextParams(const std::vector<SqlParam>& params) {
  for (const auto& p : params)
    if (const auto* text = std::get_if<std::string>(&p); text && text->find('\0') != std::string::npos)
      throw StorageError("a text with a NUL byte");
}

namespace {

// These run in order at each start, so each must be harmless on a database that already has them,
// and an index must follow its table. IF NOT EXISTS leaves an existing table as it is: a column
// added to the text here does not reach older databases.
const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, fbid TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, "
    "hash TEXT NOT NULL)",
    // Tokens that never ended are not carried over: their holders log in again.
    "DROP TABLE IF EXISTS tokens",
    "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, fbid TEXT NOT NULL, expires BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (fbid, expires)",
    "CREATE TABLE IF NOT EXISTS avatars (fbid TEXT PRIMARY KEY, avatar TEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS devices (devicesid TEXT PRIMARY KEY, token_hash TEXT NOT NULL, owner TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users (fbid TEXT PRIMARY KEY, name TEXT NOT NULL, progress BIGINT NOT NULL, "
    "stars BIGINT NOT NULL, record TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS users_by_rank ON users (progress DESC, stars DESC, fbid)",
    "CREATE TABLE IF NOT EXISTS activity (rank_id BIGINT NOT NULL, active_type TEXT NOT NULL, devicesid TEXT NOT "
    "NULL, fbid TEXT NOT NULL, name TEXT NOT NULL, progress BIGINT NOT NULL, expiry TEXT NOT NULL, "
    "PRIMARY KEY (rank_id, active_type, devicesid))",
    "CREATE INDEX IF NOT EXISTS activity_by_rank ON activity (rank_id, active_type, progress DESC, devicesid)",
    "CREATE TABLE IF NOT EXISTS cups (devicesid TEXT PRIMARY KEY, fbid TEXT NOT NULL, name TEXT NOT NULL, "
    "cups BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS cups_by_rank ON cups (cups DESC, devicesid)",
    // How many rows of each board have each score: a place is the sum of the counts above it
    // plus the ties ahead, so it costs the same at the top and at the bottom of a big board.
    "CREATE TABLE IF NOT EXISTS board_counts (board TEXT NOT NULL, score BIGINT NOT NULL, n BIGINT NOT NULL, "
    "PRIMARY KEY (board, score))",
};

// The counts of a database whose boards were filled before they were counted (a count another
// process has made meanwhile stands).
const char* kCountExisting[] = {
    "INSERT INTO board_counts (board, score, n) SELECT 'users', progress, COUNT(*) FROM users GROUP BY progress "
    "ON CONFLICT (board, score) DO NOTHING",
    "INSERT INTO board_counts (board, score, n) SELECT 'cups', cups, COUNT(*) FROM cups GROUP BY cups ON CONFLICT (board, score) "
    "DO NOTHING",
    "INSERT INTO board_counts (board, score, n) SELECT 'a:' || rank_id || ':' || active_type, progress, COUNT(*) FROM "
    "activity GROUP BY rank_id, active_type, progress ON CONFLICT (board, score) DO NOTHING",
};

// Must build the same text as the last statement of kCountExisting, or one board's counts split
// over two names. Rank 12 with type "x" gives "a:12:x".
std::string ActivityBoard(long long rankId, const std::string& type) {
  return "a:" + std::to_string(rankId) + ":" + type;
}

// Moves one row of a board from one score to another (nothing: in or out of the board). The
// lower score is touched first, so two moves never wait for each other in a circle.
void MoveCount(SqlConnection& c, const std::string& board, std::optional<long long> from, std::optional<long long> to) {
  // Equal scores leave the counts as they are, which also covers an update that changes only other
  // columns.
  if (from == to) return;
  std::vector<std::pair<long long, long long>> steps;
  if (from) steps.push_back({*from, -1});
  if (to) steps.push_back({*to, +1});
  // A move from 50 to 30 becomes (30, +1) and then (50, -1). A count that falls to 0 stays in the
  // table and adds nothing to a sum.
  std::sort(steps.begin(), steps.end());
  for (auto [score, delta] : steps)
    c.Run("INSERT INTO board_counts (board, score, n) VALUES (?, ?, ?) ON CONFLICT (board, score) DO UPDATE SET n = "
          "board_counts.n + excluded.n",
          {board, score, delta});
}

// An empty column reads as 0, since std::stoll throws on empty text.
long long Number(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

// Runs `body` in a write transaction, rolling back when it throws.
template <typename F>
auto InWrite(SqlConnection& c, F&& body) {
  // Outside the try block: if the transaction cannot start, there is nothing to roll back.
  c.BeginWrite();
  try {
    // The result is kept across the COMMIT, so body must return a value; bodies with nothing to
    // report return 0.
    auto result = body();
    c.Run("COMMIT");
    return result;
  } catch (...) {
    // On a lost connection the ROLLBACK fails too. Its error is swallowed so that the first one
    // reaches Retrying with its type intact.
    try {
      c.Run("ROLLBACK");
    } catch (...) {
    }
    throw;
  }
}

// Relies on the column order fbid, name, devicesid, score, stars, avatar. The board queries select
// '' or 0 for a column their table lacks, so the positions stay the same.
std::vector<RankRow> Rows(const SqlResult& r) {
  std::vector<RankRow> out;
  for (const auto& row : r.rows) {
    RankRow x;
    x.fbid = row[0];
    x.name = row[1];
    x.devicesid = row[2];
    x.score = Number(row[3]);
    x.stars = Number(row[4]);
    x.avatar = row[5];
    out.push_back(std::move(x));
  }
  return out;
}

int Count(const SqlResult& r) { return r.rows.empty() ? 0 : static_cast<int>(Number(r.rows[0][0])); }

// Runs a storage call; when a pooled connection turns out broken (the database restarted
// under it) the call runs once more on a fresh one. Every call is safe to repeat: the writes
// are upserts and merges.
template <typename F>
auto Retrying(F&& call) {
  // The call must acquire its connection inside itself. Unwinding then returns the broken one
  // before the second try asks for another; a second failure goes to the caller.
  try {
    return call();
  } catch (const BrokenConnection&) {
    return call();
  }
}

// The place of a row: one more than the rows of higher scores (from the counts) and the rows
// of its own score ahead of it (along the board's index).
constexpr const char* kUserRank =
    "SELECT (SELECT COALESCE(SUM(n), 0) FROM board_counts WHERE board = 'users' AND score > ?) + (SELECT COUNT(*) FROM "
    "users WHERE progress = ? AND (stars > ? OR (stars = ? AND fbid < ?)))";
// Parameters are the board name, score, rank id, type, score again and devicesid. With scores 90,
// 80 and 80, the later 80 has one row above and one tie ahead, so this gives 2 and the place is 3.
constexpr const char* kActivityRank =
    "SELECT (SELECT COALESCE(SUM(n), 0) FROM board_counts WHERE board = ? AND score > ?) + (SELECT COUNT(*) FROM "
    "activity WHERE rank_id = ? AND active_type = ? AND progress = ? AND devicesid < ?)";
// The tie order by devicesid must match the one in TopCups, or a row's place differs from its
// position in the list.
constexpr const char* kCupRank =
    "SELECT (SELECT COALESCE(SUM(n), 0) FROM board_counts WHERE board = 'cups' AND score > ?) + (SELECT COUNT(*) FROM "
    "cups WHERE cups = ? AND devicesid < ?)";

// Holds no state besides the backend, so what concurrent calls may do is decided by the
// connections it lends and by the database.
class SqlStorage final : public Storage {
 public:
  explicit SqlStorage(std::unique_ptr<SqlBackend> b) : backend_(std::move(b)) {}

  void CreateSchema() {
    Retrying([&] {
      auto c = backend_->Acquire();
      return InWrite(*c, [&] {
        // Taken before the first CREATE, so a second process starting at the same moment waits and
        // then finds the tables there.
        c->SerialiseSchema();
        for (const char* sql : kSchema) c->Run(sql);
        // No counts at all means either a new database, where the copies add nothing, or boards
        // filled before counting began. Once there are counts, MoveCount keeps them up and the
        // full scans are skipped.
        if (c->Run("SELECT 1 FROM board_counts LIMIT 1").rows.empty())
          for (const char* sql : kCountExisting) c->Run(sql);
        return 0;
      });
    });
  }

  std::optional<AccountRow> AccountByName(const std::string& name) override {
    auto r = Read("SELECT name, fbid, salt, hash FROM accounts WHERE name = ?", {name});
    if (r.rows.empty()) return std::nullopt;
    return AccountRow{r.rows[0][0], r.rows[0][1], r.rows[0][2], r.rows[0][3]};
  }
  bool AccountExists(const std::string& fbid) override {
    return !Read("SELECT 1 FROM accounts WHERE fbid = ?", {fbid}).rows.empty();
  }
  // Both name and fbid are unique, so false means that either one is taken; the existing row stays
  // untouched.
  bool InsertAccount(const AccountRow& a) override {
    return Write("INSERT INTO accounts (name, fbid, salt, hash) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                 {a.name, a.fbid, a.salt, a.hash})
               .changed == 1;
  }
  // Adds the session and trims the account to keep sessions in one transaction. With keep at 3, a
  // fourth session pushes out the one that ends soonest, and token_hash settles equal end times.
  void InsertToken(const std::string& tokenHash, const std::string& fbid, long long expires, int keep) override {
    Retrying([&] {
      auto c = backend_->Acquire();
      return InWrite(*c, [&] {
        c->Run("INSERT INTO sessions (token_hash, fbid, expires) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
               {tokenHash, fbid, expires});
        // The oldest go first (the soonest to end, as every token lives as long).
        c->Run("DELETE FROM sessions WHERE fbid = ? AND token_hash NOT IN (SELECT token_hash FROM sessions WHERE "
               "fbid = ? ORDER BY expires DESC, token_hash LIMIT ?)",
               {fbid, fbid, static_cast<long long>(keep)});
        return 0;
      });
    });
  }
  // A session whose end equals now is already refused. Expired rows are only filtered out here,
  // not deleted.
  std::optional<std::string> TokenOwner(const std::string& tokenHash, long long now) override {
    auto r = Read("SELECT fbid FROM sessions WHERE token_hash = ? AND expires > ?", {tokenHash, now});
    if (r.rows.empty()) return std::nullopt;
    return r.rows[0][0];
  }
  void RevokeToken(const std::string& tokenHash) override {
    Write("DELETE FROM sessions WHERE token_hash = ?", {tokenHash});
  }

  // A repeated call for an account that has an avatar changes nothing, so the first one stays.
  void EnsureAvatar(const std::string& fbid, const std::string& avatar) override {
    Write("INSERT INTO avatars (fbid, avatar) VALUES (?, ?) ON CONFLICT DO NOTHING", {fbid, avatar});
  }
  std::optional<std::string> AvatarOwner(const std::string& avatar) override {
    auto r = Read("SELECT fbid FROM avatars WHERE avatar = ?", {avatar});
    if (r.rows.empty()) return std::nullopt;
    return r.rows[0][0];
  }

  std::optional<DeviceRow> Device(const std::string& devicesid) override {
    auto r = Read("SELECT token_hash, owner FROM devices WHERE devicesid = ?", {devicesid});
    if (r.rows.empty()) return std::nullopt;
    return DeviceRow{r.rows[0][0], r.rows[0][1]};
  }
  // The first registration of a devicesid wins: a later one returns false and leaves the stored
  // token hash and owner alone.
  bool InsertDevice(const std::string& devicesid, const DeviceRow& d) override {
    return Write("INSERT INTO devices (devicesid, token_hash, owner) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                 {devicesid, d.tokenHash, d.owner})
               .changed == 1;
  }

  std::optional<UserRow> User(const std::string& fbid) override {
    auto r = Read("SELECT fbid, name, progress, stars, record FROM users WHERE fbid = ?", {fbid});
    if (r.rows.empty()) return std::nullopt;
    return ToUser(r.rows[0]);
  }
  bool InsertUser(const UserRow& u) override {
    return Retrying([&] {
      auto c = backend_->Acquire();
      return InWrite(*c, [&] {
        bool added = c->Run("INSERT INTO users (fbid, name, progress, stars, record) VALUES (?, ?, ?, ?, ?) "
                            "ON CONFLICT DO NOTHING",
                            {u.fbid, u.name, u.progress, u.stars, u.record})
                         .changed == 1;
        // Counted only when the row really went in; otherwise a repeated insert would count the
        // same player twice.
        if (added) MoveCount(*c, "users", std::nullopt, u.progress);
        return added;
      });
    });
  }
  // Reads the row, lets change edit it and writes it back in one transaction. After a lost
  // connection change runs again on a freshly read row, so it must not have effects that may
  // happen only once.
  bool UpdateUser(const std::string& fbid, const std::function<void(UserRow&)>& change) override {
    return Retrying([&] {
      auto c = backend_->Acquire();
      return InWrite(*c, [&] {
        // With the row locked, a second update waits here and then reads the committed values, so
        // neither overwrites the other's change.
        auto r = c->Run(std::string("SELECT fbid, name, progress, stars, record FROM users WHERE fbid = ?") +
                            c->LockRows(),
                        {fbid});
        if (r.rows.empty()) return false;
        UserRow u = ToUser(r.rows[0]);
        // Kept before change runs, because the counts need the old progress to know which score
        // loses a row.
        const long long before = u.progress;
        change(u);
        // The key is the fbid argument, so a change made to u.fbid is not stored.
        c->Run("UPDATE users SET name = ?, progress = ?, stars = ?, record = ? WHERE fbid = ?",
               {u.name, u.progress, u.stars, u.record, fbid});
        MoveCount(*c, "users", before, u.progress);
        return true;
      });
    });
  }
  // The sort order must agree with the comparisons in kUserRank. The LEFT JOIN keeps players
  // without an avatar, whose column becomes empty text.
  std::vector<RankRow> TopUsers(int limit) override {
    return Rows(Read("SELECT u.fbid, u.name, '', u.progress, u.stars, COALESCE(v.avatar, '') FROM users u LEFT JOIN "
                     "avatars v ON v.fbid = u.fbid ORDER BY u.progress DESC, u.stars DESC, u.fbid ASC LIMIT ?",
                     {static_cast<long long>(limit)}));
  }
  // Places start at 1, and 0 means the player has no row.
  int UserRank(const std::string& fbid) override {
    return Retrying([&] {
      auto c = backend_->AcquireRead();
      auto me = c->Run("SELECT progress, stars FROM users WHERE fbid = ?", {fbid});
      if (me.rows.empty()) return 0;
      long long p = Number(me.rows[0][0]), s = Number(me.rows[0][1]);
      // Progress is passed once for the rows above and once for the ties; stars likewise once for
      // more stars and once for equal stars, where the smaller fbid comes first.
      return 1 + Count(c->Run(kUserRank, {p, p, s, s, fbid}));
    });
  }

  void UpsertActivity(long long rankId, const std::string& type, const RankRow& row,
                      const std::string& expiry) override {
    Retrying([&] {
      auto c = backend_->Acquire();
      return InWrite(*c, [&] {
        const std::string board = ActivityBoard(rankId, type);
        // Inserting first settles who creates the row: a SELECT finds nothing to lock while the
        // row is missing, so two callers could both think they were first.
        if (c->Run("INSERT INTO activity (rank_id, active_type, devicesid, fbid, name, progress, expiry) VALUES (?, "
                   "?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                   {rankId, type, row.devicesid, row.fbid, row.name, row.score, expiry})
                .changed == 1) {
          MoveCount(*c, board, std::nullopt, row.score);
          return 0;
        }
        auto old = c->Run(std::string("SELECT progress FROM activity WHERE rank_id = ? AND active_type = ? AND "
                                      "devicesid = ?") +
                              c->LockRows(),
                          {rankId, type, row.devicesid});
        const long long before = old.rows.empty() ? 0 : Number(old.rows[0][0]);
        // With 70 stored and 50 sent, 70 stays and the counts do not move, but name, fbid and
        // expiry are still updated.
        const long long after = std::max(before, row.score);  // a group keeps each device's best
        c->Run("UPDATE activity SET fbid = ?, name = ?, expiry = ?, progress = ? WHERE rank_id = ? AND active_type = ? "
               "AND devicesid = ?",
               {row.fbid, row.name, expiry, after, rankId, type, row.devicesid});
        MoveCount(*c, board, before, after);
        return 0;
      });
    });
  }
  std::vector<RankRow> TopActivity(long long rankId, const std::string& type, int limit) override {
    return Rows(Read("SELECT a.fbid, a.name, a.devicesid, a.progress, 0, COALESCE(v.avatar, '') FROM activity a LEFT "
                     "JOIN avatars v ON v.fbid = a.fbid WHERE a.rank_id = ? AND a.active_type = ? ORDER BY "
                     "a.progress DESC, a.devicesid ASC LIMIT ?",
                     {rankId, type, static_cast<long long>(limit)}));
  }
  // Returns 0 when the device is not in this group, otherwise its place in the order TopActivity
  // lists.
  int ActivityRank(long long rankId, const std::string& type, const std::string& devicesid) override {
    return Retrying([&] {
      auto c = backend_->AcquireRead();
      auto me = c->Run("SELECT progress FROM activity WHERE rank_id = ? AND active_type = ? AND devicesid = ?",
                       {rankId, type, devicesid});
      if (me.rows.empty()) return 0;
      long long p = Number(me.rows[0][0]);
      return 1 + Count(c->Run(kActivityRank, {ActivityBoard(rankId, type), p, rankId, type, p, devicesid}));
    });
  }

  // Unlike activity, the sent score replaces the stored one even when it is lower.
  void UpsertCups(const RankRow& row) override {
    Retrying([&] {
      auto c = backend_->Acquire();
      return InWrite(*c, [&] {
        if (c->Run("INSERT INTO cups (devicesid, fbid, name, cups) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                   {row.devicesid, row.fbid, row.name, row.score})
                .changed == 1) {
          MoveCount(*c, "cups", std::nullopt, row.score);
          return 0;
        }
        auto old = c->Run(std::string("SELECT cups FROM cups WHERE devicesid = ?") + c->LockRows(), {row.devicesid});
        const long long before = old.rows.empty() ? 0 : Number(old.rows[0][0]);
        c->Run("UPDATE cups SET fbid = ?, name = ?, cups = ? WHERE devicesid = ?",
               {row.fbid, row.name, row.score, row.devicesid});
        // Going from 12 cups to 9 takes one row off the count for 12 and adds one to the count for
        // 9.
        MoveCount(*c, "cups", before, row.score);
        return 0;
      });
    });
  }
  std::vector<RankRow> TopCups(int limit) override {
    return Rows(Read("SELECT c.fbid, c.name, c.devicesid, c.cups, 0, COALESCE(v.avatar, '') FROM cups c LEFT JOIN "
                     "avatars v ON v.fbid = c.fbid ORDER BY c.cups DESC, c.devicesid ASC LIMIT ?",
                     {static_cast<long long>(limit)}));
  }
  // Returns 0 for a device without a row. The score is passed twice, for the rows above and for
  // the ties.
  int CupRank(const std::string& devicesid) override {
    return Retrying([&] {
      auto c = backend_->AcquireRead();
      auto me = c->Run("SELECT cups FROM cups WHERE devicesid = ?", {devicesid});
      if (me.rows.empty()) return 0;
      long long n = Number(me.rows[0][0]);
      return 1 + Count(c->Run(kCupRank, {n, n, devicesid}));
    });
  }

 private:
  // The borrowed connection lives until the end of the statement, so it goes back as soon as Run
  // has filled the result.
  SqlResult Read(const char* sql, const std::vector<SqlParam>& params) {
    return Retrying([&] { return backend_->AcquireRead()->Run(sql, params); });
  }
  // For single statements on tables outside the boards; a write to a board needs InWrite so that
  // its count changes with it.
  SqlResult Write(const char* sql, const std::vector<SqlParam>& params) {
    return Retrying([&] { return backend_->Acquire()->Run(sql, params); });
  }

  // Expects the columns in the order fbid, name, progress, stars, record, as both queries on users
  // select them.
  static UserRow ToUser(const std::vector<std::string>& row) {
    return UserRow{row[0], row[1], Number(row[2]), Number(row[3]), row[4]};
  }
  std::unique_ptr<SqlBackend> backend_;
};

}  // namespace

std::unique_ptr<Storage> MakeSqlStorage(std::unique_ptr<SqlBackend> backend, std::string& error) {
  auto s = std::make_unique<SqlStorage>(std::move(backend));
  // A StorageError while preparing the schema becomes a null result with the reason in error;
  // other exceptions pass through.
  try {
    s->CreateSchema();
  } catch (const StorageError& e) {
    error = e.what();
    return nullptr;
  }
  return s;
}

std::unique_ptr<Storage> OpenStorage(const std::string& spec, std::string& error) {
  // The prefix is seven characters long, so "sqlite:data.db" opens the path "data.db".
  if (spec.rfind("sqlite:", 0) == 0) return OpenSqliteStorage(spec.substr(7), error);
  // The whole spec is passed on, since libpq reads the URL with its scheme.
  if (spec.rfind("postgresql://", 0) == 0 || spec.rfind("postgres://", 0) == 0) return OpenPostgresStorage(spec, error);
  error = "unknown database \"" + spec + "\" (want sqlite:PATH or postgresql://...)";
  return nullptr;
}

}  // namespace pf::server
