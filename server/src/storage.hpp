#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pf::server {

// A database that failed (gone, full, locked past the busy time-out); the request answers 500.
struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct AccountRow {
  std::string name;
  std::string fbid;
  std::string salt;  // hex
  std::string hash;  // hex, PBKDF2 of the password
};

struct UserRow {
  std::string fbid;
  std::string name;
  long long progress = 0;
  long long stars = 0;
  std::string record;  // the whole user record as JSON text
};

// One row of a ranking: the user ranking (score = progress), an activity group (score =
// accumulated progress) or the cups (score = cups).
struct RankRow {
  std::string fbid;
  std::string name;
  std::string devicesid;
  long long score = 0;
  long long stars = 0;
  std::string avatar;  // the account's picture key ("" for none); filled by the Top* reads
};

// A device known to the ranking boards: the hash of its token and the account that first
// posted for it ("" for none).
struct DeviceRow {
  std::string tokenHash;
  std::string owner;
};

// Everything the server keeps. Both implementations take only bound parameters; each call is
// one transaction, so several server processes can share one database.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual std::optional<AccountRow> AccountByName(const std::string& name) = 0;
  virtual bool AccountExists(const std::string& fbid) = 0;
  // False when the name or the id is already taken.
  virtual bool InsertAccount(const AccountRow& account) = 0;
  // Adds a token that lives until `expires` (Unix seconds) and keeps only the `keep` newest
  // live tokens of the account.
  virtual void InsertToken(const std::string& tokenHash, const std::string& fbid, long long expires, int keep) = 0;
  // The account of a token that is still alive at `now`.
  virtual std::optional<std::string> TokenOwner(const std::string& tokenHash, long long now) = 0;
  virtual void RevokeToken(const std::string& tokenHash) = 0;

  // The account's picture key, made once; AvatarOwner reads it back.
  virtual void EnsureAvatar(const std::string& fbid, const std::string& avatar) = 0;
  virtual std::optional<std::string> AvatarOwner(const std::string& avatar) = 0;

  virtual std::optional<DeviceRow> Device(const std::string& devicesid) = 0;
  // False when the device is known already (it keeps its first token).
  virtual bool InsertDevice(const std::string& devicesid, const DeviceRow& device) = 0;

  virtual std::optional<UserRow> User(const std::string& fbid) = 0;
  // False when the user already has a record (it is left as it is).
  virtual bool InsertUser(const UserRow& user) = 0;
  // Reads, changes and writes the record in one transaction; false when there is none.
  virtual bool UpdateUser(const std::string& fbid, const std::function<void(UserRow&)>& change) = 0;
  // Ordered by progress, then stars, then id; `rank` of the id's place (0: not ranked).
  virtual std::vector<RankRow> TopUsers(int limit) = 0;
  virtual int UserRank(const std::string& fbid) = 0;

  // An activity group keeps each device's largest progress.
  virtual void UpsertActivity(long long rankId, const std::string& type, const RankRow& row,
                              const std::string& expiry) = 0;
  virtual std::vector<RankRow> TopActivity(long long rankId, const std::string& type, int limit) = 0;
  virtual int ActivityRank(long long rankId, const std::string& type, const std::string& devicesid) = 0;

  virtual void UpsertCups(const RankRow& row) = 0;
  virtual std::vector<RankRow> TopCups(int limit) = 0;
  virtual int CupRank(const std::string& devicesid) = 0;
};

// "sqlite:PATH" or "postgresql://..." (also "postgres://"); nothing, with the reason, when the
// database cannot be opened or its tables made.
std::unique_ptr<Storage> OpenStorage(const std::string& spec, std::string& error);
std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, std::string& error);
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, std::string& error);

}  // namespace pf::server
