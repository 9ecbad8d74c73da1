// The ranking server under load: board pulls at 300,000 rows, an update behind 14 pulling
// clients, 1,000 requests on one kept-alive connection, a request behind 3,000 idle sockets.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "cloud_server.hpp"
#include "storage.hpp"

namespace {

using pf::server::CloudServer;
using pf::server::CloudService;
using pf::server::Storage;
using nlohmann::json;

constexpr int kRows = 300000;

// The process id in the folder name keeps two benchmark runs at once out of each other's
// databases.
std::string TempFile(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("pf_server_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// A database of kRows cup rows and kRows user records, written straight into the file.
struct BigBoard {
  std::shared_ptr<Storage> storage;
  std::unique_ptr<CloudService> service;
  // What the posts must carry: each device id goes with the token its first upload was answered
  // with, and the account id with its login token. Without them Public answers 401.
  std::string middleDevice, middleToken, lastDevice, lastToken, fbid, token;

  // Lets the storage create the tables, fills them over a plain SQLite connection, then opens the
  // storage again for the service. Only the two devices and the account go through the service,
  // because their tokens come from its replies.
  BigBoard() {
    const std::string path = TempFile("board.sqlite");
    std::filesystem::remove(path);
    std::string error;
    storage = pf::server::OpenSqliteStorage(path, error);  // makes the tables
    if (!storage) throw std::runtime_error(error);
    storage.reset();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // One transaction holds all 600,000 inserts. Without it each insert would commit on its own,
    // with its own write to disk.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* cup = nullptr;
    sqlite3_stmt* user = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO cups (devicesid, fbid, name, cups) VALUES (?, '', ?, ?)", -1, &cup, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO users (fbid, name, progress, stars, record) VALUES (?, ?, ?, ?, '{}')", -1, &user,
                       nullptr);
    // A statement stays null when its SQL does not fit the tables, so a changed schema stops the
    // run here instead of timing an empty board.
    if (!cup || !user) throw std::runtime_error(sqlite3_errmsg(db));
    for (int i = 0; i < kRows; ++i) {
      std::string device = "device-" + std::to_string(i), name = "player " + std::to_string(i);
      // Ids run from 200000000000000 to 200000000299999, 15 digits like those Login makes.
      std::string id = std::to_string(200000000000000LL + i);
      // SQLite takes its own copy: the strings end with this pass, while a reset statement keeps
      // its bindings.
      sqlite3_bind_text(cup, 1, device.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(cup, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      // 7919 and 5000 share no factor, so the cups scatter over 0 to 4999 (rows 0, 1, 2 get 0,
      // 2919, 838) and each value falls to 60 rows. The product passes 2^31 near the last rows,
      // hence the LL.
      sqlite3_bind_int(cup, 3, static_cast<int>((i * 7919LL) % 5000));
      sqlite3_step(cup);
      sqlite3_reset(cup);
      sqlite3_bind_text(user, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(user, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      // Progress scatters over 0 to 3999 in the same way, 75 rows to a value: row 1 gets 729, row
      // 2 gets 1458.
      sqlite3_bind_int(user, 3, static_cast<int>((i * 104729LL) % 4000));
      sqlite3_bind_int(user, 4, i % 300);
      sqlite3_step(user);
      sqlite3_reset(user);
    }
    // sqlite3_close refuses to close a connection that still has open statements.
    sqlite3_finalize(cup);
    sqlite3_finalize(user);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    storage = pf::server::OpenSqliteStorage(path, error);
    if (!storage) throw std::runtime_error(error);
    service = std::make_unique<CloudService>(storage);
    // Two devices of the board (one half-way down, one last) and one account with a record.
    auto device = [&](const std::string& d, int cups, std::string& token) {
      // The database is new, so the device is unknown and the reply to this first upload carries
      // its token.
      auto reply = service->Public("Server_Cups.uploadUserInfo", {{"devicesid", d}, {"progress", std::to_string(cups)}});
      json j = json::parse(reply.body);
      if (!j.contains("token")) throw std::runtime_error(reply.body);
      token = j["token"];
    };
    // The 2,499 values above 2500 hold 60 rows each, which puts 149,940 rows ahead of this device.
    device("bench-middle", 2500, middleToken);
    middleDevice = "bench-middle";
    device("bench-last", 0, lastToken);
    lastDevice = "bench-last";
    // The name is not known yet, so this login creates the account as well as its token.
    json login = json::parse(service->Public("Server_Login.login", {{"name", "bench"}, {"password", "pw"}}).body);
    fbid = login["fbid"];
    token = login["token"];
    // The update benchmark needs this record, as an update without one is answered 404. Progress
    // 2000 lies half-way down the range.
    service->Public("Server_User.firstUpdateUserInfo", {{"fbid", fbid}, {"token", token}, {"data", "{\"UserProgress\":2000}"}});
  }
  // Built on the first call and kept until the process ends, so the benchmarks share one filled
  // database and pay for it once, outside their timed loops.
  static BigBoard& Get() {
    static BigBoard board;
    return board;
  }
};

// One cup-board pull (50 rows and the asker's place) at 300,000 rows; arg 1: the asker is last.
void BM_ServerCupPullAt300kRows(benchmark::State& state) {
  BigBoard& b = BigBoard::Get();
  const bool last = state.range(0) == 1;
  pf::FormFields form{{"devicesid", last ? b.lastDevice : b.middleDevice}, {"token", last ? b.lastToken : b.middleToken}};
  for (auto _ : state) {
    auto reply = b.service->Public("Server_Cups.pullCpusRank", form);
    if (reply.status != 200) state.SkipWithError("pull refused");
    benchmark::DoNotOptimize(reply.body);
  }
}
// Arg 0 asks as the device with 2500 cups and Arg 1 as the one with 0, so a rank lookup that slows
// with the place shows as a gap between the two.
BENCHMARK(BM_ServerCupPullAt300kRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The account is far below the first 50, so a pull also looks up its place and reads its own
// record to add that row at the end.
void BM_ServerFriendsPullAt300kRows(benchmark::State& state) {
  BigBoard& b = BigBoard::Get();
  pf::FormFields form{{"fbid", b.fbid}, {"token", b.token}, {"count", "50"}};
  for (auto _ : state) {
    auto reply = b.service->Public("Server_User.getRankList", form);
    if (reply.status != 200) state.SkipWithError("pull refused");
    benchmark::DoNotOptimize(reply.body);
  }
}
BENCHMARK(BM_ServerFriendsPullAt300kRows)->Unit(benchmark::kMillisecond);

// A user-record update while 14 clients pull the boards without pause.
void BM_ServerUpdateBehind14Pullers(benchmark::State& state) {
  BigBoard& b = BigBoard::Get();
  std::atomic<bool> stop{false};
  std::vector<std::thread> pullers;
  // Odd threads pull the cup board and even ones the friends list, seven of each. The index is
  // captured by value because the loop goes on changing it.
  for (int i = 0; i < 14; ++i)
    pullers.emplace_back([&, i] {
      pf::FormFields cups{{"devicesid", b.middleDevice}, {"token", b.middleToken}};
      pf::FormFields friends{{"fbid", b.fbid}, {"token", b.token}, {"count", "50"}};
      while (!stop) {
        if (i % 2) b.service->Public("Server_Cups.pullCpusRank", cups);
        else b.service->Public("Server_User.getRankList", friends);
      }
    });
  // Counts up so that each update in a run writes a different record.
  int gold = 0;
  for (auto _ : state) {
    auto reply = b.service->Public("Server_User.updateUserInfo",
                                   {{"fbid", b.fbid}, {"token", b.token}, {"data", "{\"GoldCount\":" + std::to_string(++gold) + "}"}});
    if (reply.status != 200) state.SkipWithError("update refused");
  }
  stop = true;
  // The threads hold references to stop and b, so they must end before this function returns.
  for (auto& t : pullers) t.join();
}
// Wall time, since an update waiting behind the pullers uses little CPU time of its own.
BENCHMARK(BM_ServerUpdateBehind14Pullers)->Unit(benchmark::kMillisecond)->UseRealTime();

// The server on a free loopback port, over a small database of its own.
struct LoopbackServer {
  std::unique_ptr<CloudServer> server;
  std::thread thread;
  int port = -1;
  // Binds before the thread starts, so the port is known to clients, and returns only once the
  // server reports that it runs.
  explicit LoopbackServer(pf::server::HttpLimits limits = {}) {
    std::string error;
    // The object's address gives each live server its own file; the remove below clears one left
    // by an earlier server at the same address.
    const std::string path = TempFile("loopback-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".sqlite");
    std::filesystem::remove(path);
    server = std::make_unique<CloudServer>(pf::server::OpenSqliteStorage(path, error), limits);
    port = server->Bind("127.0.0.1", 0);
    thread = std::thread([this] { server->Listen(); });
    while (!server->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stop makes Listen return, which lets the join finish. The thread uses the server, so it has to
  // end before the members are destroyed.
  ~LoopbackServer() {
    server->Stop();
    thread.join();
  }
};

// 1,000 posts, one after the other, on one kept-alive connection.
void BM_ServerThousandRequestsOnOneConnection(benchmark::State& state) {
  LoopbackServer s;
  httplib::Client c("127.0.0.1", s.port);
  c.set_keep_alive(true);
  // Registers the device and fetches its token outside the timed loop. The board has no rows, so
  // the loop measures the HTTP path, the form and the token check rather than a board read.
  auto first = c.Post("/driftwell/public/?s=Server_Cups.pullCpusRank", "devicesid=bench", "application/x-www-form-urlencoded");
  const std::string token = first ? json::parse(first->body).value("token", "") : "";
  const std::string body = "devicesid=bench&token=" + token;
  for (auto _ : state) {
    // One iteration is 1,000 posts, so the milliseconds reported read as microseconds per request.
    for (int i = 0; i < 1000; ++i) {
      auto r = c.Post("/driftwell/public/?s=Server_Cups.pullCpusRank", body, "application/x-www-form-urlencoded");
      if (!r || r->status != 200) {
        state.SkipWithError("request failed");
        break;
      }
    }
  }
}
BENCHMARK(BM_ServerThousandRequestsOnOneConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new client's request while 3,000 other sockets sit idle (half of them mid-way through a
// request head).
void BM_ServerRequestBehind3000IdleSockets(benchmark::State& state) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  // Both ends of each connection live in this process: 3,000 sockets take 6,000 descriptors, and
  // 1,000 are left for everything else.
  if (files.rlim_cur < 7000) {
    state.SkipWithError("too few descriptors");
    return;
  }
  pf::server::HttpLimits limits;
  limits.idleSeconds = limits.headSeconds = 600;  // they stay for the whole run
  limits.maxPerAddress = 4000;
  LoopbackServer s(limits);
  std::vector<int> idle;
  for (int i = 0; i < 3000; ++i) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(s.port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Odd sockets send a request line without the blank line that ends a head, so the server keeps
    // waiting for the rest; even ones send nothing.
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && i % 2)
      (void)!send(fd, "POST / HTTP/1.1\r\n", 17, MSG_NOSIGNAL);
    idle.push_back(fd);
  }
  for (auto _ : state) {
    // A new client each time, so the connect is part of the measured time.
    httplib::Client c("127.0.0.1", s.port);
    auto r = c.Post("/driftwell/public/?s=Server_Cups.pullCpusRank", "devicesid=", "application/x-www-form-urlencoded");
    // 400 is the expected answer: the empty devicesid is refused before any board is read.
    if (!r || r->status != 400) state.SkipWithError("request failed");
  }
  for (int fd : idle) close(fd);
}
BENCHMARK(BM_ServerRequestBehind3000IdleSockets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
