#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "storage.hpp"

namespace pf::server {

using SqlParam = std::variant<std::string, long long>;

// A connection the database dropped (it restarted, or the network went): the call may run
// again on a fresh connection.
struct BrokenConnection : StorageError {
  using StorageError::StorageError;
};

// Text with a NUL byte is refused by both backends alike (PostgreSQL would cut it there, so
// two different texts would become one). Throws StorageError.
void CheckTextParams(const std::vector<SqlParam>& params);

struct SqlResult {
  std::vector<std::vector<std::string>> rows;  // every column as text
  long long changed = 0;                       // rows written by an INSERT/UPDATE
};

// One connection, held for one storage call. SQL is written with "?" placeholders; each
// backend binds them as parameters (never spliced into the text).
class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // Throws StorageError.
  virtual SqlResult Run(const std::string& sql, const std::vector<SqlParam>& params = {}) = 0;
  // Starts a transaction that will write.
  virtual void BeginWrite() = 0;
  // What makes a SELECT lock the rows it reads until the transaction ends ("" where the
  // write transaction already holds the database).
  virtual const char* LockRows() const = 0;
  // Inside the schema's transaction: keeps processes that start together from racing.
  virtual void SerialiseSchema() {}
};

// Hands out connections (SQLite: the one connection, serialised; PostgreSQL: a pool).
class SqlBackend {
 public:
  virtual ~SqlBackend() = default;
  virtual std::shared_ptr<SqlConnection> Acquire() = 0;
  // A connection for a call that only reads (SQLite: one of the readers, which WAL lets run
  // beside the writer).
  virtual std::shared_ptr<SqlConnection> AcquireRead() { return Acquire(); }
};

// The storage on top of either backend: one schema, one set of statements.
std::unique_ptr<Storage> MakeSqlStorage(std::unique_ptr<SqlBackend> backend, std::string& error);

}  // namespace pf::server
