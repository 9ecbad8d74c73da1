// 50 clients log in, upload and read rankings against one server for a minute
// (POPFALL_SOAK_SECONDS): no lost update, no failed request, a bounded number of requests.
#include <nlohmann/json.hpp>

#include "server_fixture.hpp"

namespace pf::server::test {
namespace {

// Also the row limit when the boards are read back, so each client's row fits.
constexpr int kClients = 50;
// Each client paces itself to at most this many requests a second.
constexpr int kRequestsPerSecond = 20;

// atof gives 0 for text that is not a number, so "abc", "0" and "-5" all fall back to 60 seconds.
double SoakSeconds() {
  const char* v = std::getenv("POPFALL_SOAK_SECONDS");
  double s = v ? std::atof(v) : 60.0;
  return s > 0 ? s : 60.0;
}

// What one client saw acknowledged, for comparison with the storage afterwards. Its own thread
// alone writes it, and the test reads it after the join, so it needs no lock. A -1 means no such
// write was acknowledged.
struct ClientResult {
  int requests = 0, failures = 0;
  int lastGold = -1, lastProgress = -1, lastCups = -1, levels = 0;
  std::string fbid, token, device;
};

// Logs in, creates the user record, then cycles through six requests at a fixed pace until the
// time is up. Results go into `r` only after the server confirms them.
void RunClient(int port, int n, double seconds, ClientResult& r) {
  r.device = "soak-dev-" + std::to_string(n);
  auto post = [&](const std::string& query, const FormFields& form) {
    ++r.requests;
    int status = 0;
    std::string body = PostForm(port, query, form, &status);
    // A network error counts as a failure too: PostForm then reports a status of -100 or below.
    if (status != 200) {
      ++r.failures;
      std::printf("soak: %s answered %d: %s\n", query.c_str(), status, body.substr(0, 120).c_str());
    }
    return body;
  };
  // Parsing without exceptions matters here, since one escaping a thread function would end the
  // whole test process. A bad body becomes a value that is not an object, and the client gives up
  // with failures above 0.
  auto login = nlohmann::json::parse(post("s=Server_Login.login", {{"name", "soak" + std::to_string(n)}, {"password", "pw"}}),
                                     nullptr, false);
  if (!login.is_object() || !login.value("status", false)) {
    ++r.failures;
    return;
  }
  r.fbid = login["fbid"];
  r.token = login["token"];
  const FormFields who{{"fbid", r.fbid}, {"ostype", "android"}};
  auto with = [&](FormFields f, std::initializer_list<std::pair<std::string, std::string>> more) {
    for (const auto& m : more) f.push_back(m);
    f.emplace_back("token", r.token);
    return f;
  };
  post("s=Server_User.firstUpdateUserInfo&project=5", with(who, {{"data", "{\"FbName\":\"soak\"}"}}));
  const auto start = std::chrono::steady_clock::now();
  // 1000000 / 20 is 50000 microseconds, one request every 50 ms.
  const auto gap = std::chrono::microseconds(1000000 / kRequestsPerSecond);
  auto next = start;
  for (int i = 0; std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds); ++i) {
    // The schedule advances from the start time, not from the end of the last reply. A slow reply
    // is caught up by shorter waits, yet request i never leaves before (i + 1) * 50 ms.
    next += gap;
    std::this_thread::sleep_until(next);
    // Even steps write and odd steps read. The written scores are `i` itself, so they rise with
    // each round.
    switch (i % 6) {
      case 0: {
        char level[32];
        // Numbered by acknowledged levels rather than by `i`, which leaves no gaps: with two
        // confirmed, the next is Level_0002 with "2,2,10", even though i is 12.
        std::snprintf(level, sizeof level, "Level_%04d", r.levels);
        nlohmann::json data = {{"GoldCount", i}, {"Level_StarCount", {{level, std::to_string(r.levels) + ",2,10"}}}};
        if (post("s=Server_User.updateUserInfo&project=5", with(who, {{"data", data.dump()}}))
                .find("\"status\":true") != std::string::npos) {
          // Both change only on an acknowledged write, so they are exactly what the record must
          // hold at the end.
          r.lastGold = i;
          ++r.levels;
        }
        break;
      }
      case 1:
        post("s=Server_User.getRankList&project=5", with(who, {{"count", "50"}}));
        break;
      case 2:
        // All clients post to the same rankId and activeType, so they compete in one group with a
        // row for each device.
        if (post("s=Server_ActiveRankID.uploadUserInfo",
                 with({{"fbid", r.fbid}, {"devicesid", r.device}, {"ostype", "android"}, {"activeType", "collectstar"},
                       {"expiry", "2024-03-22 21:30:00"}, {"FbName", "soak"}, {"progress", std::to_string(i)},
                       {"rankId", "2024030702"}, {"project", "5"}},
                      {}))
                .find("\"status\":true") != std::string::npos)
          r.lastProgress = i;
        break;
      case 3:
        post("s=Server_ActiveRankID.pullActiveRank",
             with({{"fbid", r.fbid}, {"devicesid", r.device}, {"ostype", "android"}, {"activeType", "collectstar"},
                   {"rankId", "2024030702"}, {"project", "5"}},
                  {}));
        break;
      case 4:
        if (post("s=Server_Cups.uploadUserInfo", with({{"fbid", r.fbid}, {"devicesid", r.device}, {"ostype", "android"},
                                                       {"FbName", "soak"}, {"progress", std::to_string(i)}, {"project", "5"}},
                                                      {}))
                .find("\"status\":true") != std::string::npos)
          r.lastCups = i;
        break;
      default:
        post("s=Server_Cups.pullCpusRank",
             with({{"fbid", r.fbid}, {"devicesid", r.device}, {"ostype", "android"}, {"project", "5"}}, {}));
    }
  }
}

TEST(ServerSoakTest, ManyClientsForAMinute) {
  const double seconds = SoakSeconds();
  std::string error;
  std::shared_ptr<Storage> storage = OpenStorage(NewDatabaseSpec("sqlite"), error);
  ASSERT_TRUE(storage) << error;
  RunningServer server(storage);
  std::vector<ClientResult> results(kClients);
  std::vector<std::thread> clients;
  // `results` has its full size before the first thread starts and must not grow while they run,
  // because each thread holds a reference to its element.
  for (int n = 0; n < kClients; ++n) clients.emplace_back(RunClient, server.Port(), n, seconds, std::ref(results[n]));
  for (auto& t : clients) t.join();

  int total = 0;
  auto activity = storage->TopActivity(2024030702, "collectstar", kClients);
  auto cups = storage->TopCups(kClients);
  EXPECT_EQ(activity.size(), static_cast<std::size_t>(kClients));
  for (const auto& r : results) {
    total += r.requests;
    EXPECT_EQ(r.failures, 0) << r.device;
    // An empty fbid means the login failed, and there would be no record to look up.
    ASSERT_FALSE(r.fbid.empty());
    // Every acknowledged write is there.
    auto record = nlohmann::json::parse(storage->User(r.fbid)->record);
    EXPECT_EQ(record["GoldCount"].get<int>(), r.lastGold);
    // Each update adds one new level, so an update overwritten by another would show as a smaller
    // size.
    EXPECT_EQ(record["Level_StarCount"].size(), static_cast<std::size_t>(r.levels));
    for (const auto& row : activity)
      if (row.devicesid == r.device) { EXPECT_EQ(row.score, r.lastProgress); }
    for (const auto& row : cups)
      if (row.devicesid == r.device) { EXPECT_EQ(row.score, r.lastCups); }
  }
  // Paced clients: about kRequestsPerSecond each, never more.
  const double cap = kClients * (kRequestsPerSecond * seconds + 3);
  // At 60 seconds the cap is 50 * (20 * 60 + 3) = 60150. The 3 covers the login and the first
  // update, which are not paced, with one to spare.
  EXPECT_LE(total, cap);
  // Guards against a run that passes because it hardly did anything: the clients must average more
  // than 10 requests each.
  EXPECT_GT(total, kClients * 10);
  std::printf("soak: %d requests from %d clients in %.0f s\n", total, kClients, seconds);
}

}  // namespace
}  // namespace pf::server::test
