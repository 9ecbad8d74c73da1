#pragma once
// What the server tests share: temporary folders, a throw-away PostgreSQL started from
// Debian's binaries, a storage of either kind, and an in-process server on a free port.
#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "cloud_server.hpp"
#include "platform/cloud/url_form.hpp"
#include "storage.hpp"

namespace pf::server::test {

namespace fs = std::filesystem;

inline fs::path TempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path() /
                 ("popfall-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

inline int Shell(const std::string& command) { return std::system(command.c_str()); }

// One PostgreSQL cluster per test process, in a temporary folder, reached only through a
// unix socket there. Root may not run PostgreSQL, so as root it runs as "nobody".
class PostgresCluster {
 public:
  static PostgresCluster& Get() {
    static PostgresCluster cluster;
    return cluster;
  }
  bool Up() const { return up_; }
  const std::string& Why() const { return why_; }
  // A fresh, empty database of the cluster.
  std::string NewDatabase() {
    std::string name = "popfall_t" + std::to_string(next_++);
    PGconn* c = PQconnectdb(Url("postgres").c_str());
    std::string sql = "CREATE DATABASE " + name;  // a name of ours, never input
    PGresult* r = PQexec(c, sql.c_str());
    bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    PQfinish(c);
    return ok ? Url(name) : std::string();
  }
  // A fast restart: the server drops every connection and comes back on the same socket.
  bool Restart() {
    return up_ && Shell(As() + "'" + bin_ + "/pg_ctl' -D '" + (dir_ / "data").string() + "' -m fast -w -t 60 restart -l '" +
                        dir_.string() + "/server.log' -o \"-k '" + dir_.string() +
                        "' -c listen_addresses='' -p 5432 -c fsync=off\" >/dev/null 2>&1") == 0;
  }
  ~PostgresCluster() {
    if (up_) Shell(As() + "'" + bin_ + "/pg_ctl' -D '" + (dir_ / "data").string() + "' -m immediate stop >/dev/null 2>&1");
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

 private:
  PostgresCluster() {
    for (const auto& version : {"17", "16", "15", "14", "13"}) {
      fs::path b = fs::path("/usr/lib/postgresql") / version / "bin";
      if (fs::exists(b / "initdb") && fs::exists(b / "pg_ctl")) {
        bin_ = b.string();
        break;
      }
    }
    if (bin_.empty()) {
      why_ = "no PostgreSQL binaries under /usr/lib/postgresql/*/bin (scripts/setup installs them)";
      return;
    }
    dir_ = TempDir("pg");
    if (geteuid() == 0) {
      fs::permissions(dir_, fs::perms::all);
      Shell("chown nobody '" + dir_.string() + "'");
    }
    const std::string data = (dir_ / "data").string();
    if (Shell(As() + "'" + bin_ + "/initdb' -D '" + data + "' -U postgres --auth=trust -E UTF8 >'" + dir_.string() +
              "/initdb.log' 2>&1") != 0) {
      why_ = "initdb failed (see " + dir_.string() + "/initdb.log)";
      return;
    }
    if (Shell(As() + "'" + bin_ + "/pg_ctl' -D '" + data + "' -l '" + dir_.string() + "/server.log' -w -t 60 -o \"-k '" +
              dir_.string() + "' -c listen_addresses='' -p 5432 -c fsync=off\" start >/dev/null 2>&1") != 0) {
      why_ = "pg_ctl start failed (see " + dir_.string() + "/server.log)";
      return;
    }
    up_ = true;
  }
  std::string As() const { return geteuid() == 0 ? "runuser -u nobody -- " : ""; }
  std::string Url(const std::string& db) const {
    return "postgresql://postgres@/" + db + "?host=" + UrlEncode(dir_.string()) + "&port=5432";
  }
  std::string bin_, why_;
  fs::path dir_;
  bool up_ = false;
  int next_ = 0;
};

#define POPFALL_NEED_POSTGRES()                                                       \
  do {                                                                                \
    if (!::pf::server::test::PostgresCluster::Get().Up())                             \
      GTEST_SKIP() << "PostgreSQL unavailable: " << ::pf::server::test::PostgresCluster::Get().Why(); \
  } while (0)

// A database spec of the given kind: "sqlite" or "postgresql". Empty when PostgreSQL is down.
inline std::string NewDatabaseSpec(const std::string& kind) {
  if (kind == "sqlite") return "sqlite:" + (TempDir("db") / "server.sqlite").string();
  if (!PostgresCluster::Get().Up()) return {};
  return PostgresCluster::Get().NewDatabase();
}

// A server of the process on a free loopback port.
class RunningServer {
 public:
  explicit RunningServer(std::shared_ptr<Storage> storage, HttpLimits limits = {}, ServiceSettings settings = {})
      : server_(std::move(storage), limits, std::move(settings)) {
    port_ = server_.Bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_.Listen(); });
    while (!server_.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RunningServer() {
    server_.Stop();
    thread_.join();
  }
  int Port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  CloudServer server_;
  int port_ = -1;
  std::thread thread_;
};

// A raw post as the game makes it; the reply body, or "" on a network error.
inline std::string PostForm(int port, const std::string& query, const FormFields& form, int* status = nullptr) {
  httplib::Client c("127.0.0.1", port);
  c.set_read_timeout(20, 0);
  auto res = c.Post(("/driftwell/public/?" + query).c_str(), EncodeForm(form), "application/x-www-form-urlencoded");
  if (status) *status = res ? res->status : -100 - static_cast<int>(res.error());
  return res ? res->body : std::string();
}

}  // namespace pf::server::test
