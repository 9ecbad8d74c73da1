// The server client against servers that drip, stall, refuse, or answer more than is sane,
// all on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/cloud/cloud_record_parsing.hpp"
#include "platform/cloud_drain.hpp"
#include "platform/drip_server.hpp"

namespace pf {
namespace {

using nlohmann::json;
using Steady = std::chrono::steady_clock;
using test::DripServer;

// One post as the fake took it in. The method name comes from the query parameter s, while the
// fields come from the body, and a body that can't be decoded is kept as an empty form.
struct Seen {
  std::string method;  // "Server_User.updateUserInfo"
  FormFields form;
};

// Answers each post through `answer`, which may wait before it returns.
class ScriptedServer {
 public:
  using Answer = std::function<std::pair<int, std::string>(const Seen&)>;
  // The port is bound before the thread starts, so Base() is valid as soon as the constructor
  // returns. The wait for is_running() keeps a test from posting, or the destructor from calling
  // stop(), before the listen loop is up.
  explicit ScriptedServer(Answer answer) : answer_(std::move(answer)) {
    server_.Post("/driftwell/public/", [this](const httplib::Request& req, httplib::Response& res) {
      Seen s;
      s.method = req.get_param_value("s");
      s.form = DecodeForm(req.body).value_or(FormFields{});
      {
        // Handlers run on the server's own threads while the test reads seen_. The lock ends
        // before answer_ is called, because an answer may sleep and would otherwise hold up the
        // other posts and Posts(). Recording first also means a post is listed while its answer is
        // still being waited for.
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back(s);
      }
      auto [status, body] = answer_(s);
      res.status = status;
      res.set_content(body, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop() makes listen_after_bind return, which lets the join finish. Destroying a thread that is
  // still joinable would end the whole program.
  ~ScriptedServer() {
    server_.stop();
    thread_.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Returns a copy, so a test can keep comparing an earlier list while new posts arrive.
  std::vector<Seen> Posts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

 private:
  Answer answer_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
};

// Threads of this whole process, the fake server's included, read from Linux's status file. The
// label is 8 characters long and stoi skips the blanks after it; without such a line the result is
// -1.
int ThreadCount() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// The data field is JSON text inside a form field, so it needs a parse of its own. The post must
// have that field, since the pointer is dereferenced unchecked.
json DataOf(const Seen& s) { return json::parse(*FormValue(s.form, "data")); }

// The identity callbacks read fbid_, token_ and renew_to_ each time they are called. A test
// therefore switches account or token in mid-run by assigning the member, without setting the
// identity again.
class CloudHostileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPrefs(MakeMemoryPreferences());
    SetWall(std::make_shared<ManualWallClock>(static_cast<double>(FromCivil({2024, 3, 7, 12, 0, 0}))));
    CloudData::Identity who;
    who.facebookId = [this] { return fbid_; };
    who.facebookName = [] { return std::string("Ann"); };
    who.accessToken = [this] { return token_; };
    who.deviceId = [] { return std::string("dev42"); };
    // An empty renew_to_ plays a login that fails. Otherwise token_ is replaced before done(true),
    // so a retry started from inside done already reads the new token.
    who.renewToken = [this](std::function<void(bool)> done) {
      ++renewals_;
      if (renew_to_.empty()) return done(false);
      token_ = renew_to_;
      done(true);
    };
    cloud_.SetIdentity(who);
    CloudData::Replies r;
    // The reply posts the first add again and sets no limit itself, so the number of attempts a
    // test sees is the client's own bound.
    r.addUser = [this] { cloud_.FirstAddUser("{}"); };
    r.refreshProgress = [this](const std::string& record) { records_.push_back(record); };
    cloud_.SetReplies(r);
  }
  // Preferences and wall clock are global to the process; without this, later tests would run at
  // the fixed noon of 7 March 2024.
  void TearDown() override {
    SetWall(std::make_shared<SystemWallClock>());
    SetPrefs(MakeMemoryPreferences());
  }

  CloudData cloud_;
  std::string fbid_ = "1234567", token_ = "t0k", renew_to_;
  int renewals_ = 0;
  std::vector<std::string> records_;
};

TEST_F(CloudHostileTest, ADrippingServerIsCutOffAtTheDeadlineAndReportedAsAFailedLogin) {
  DripServer drip;
  cloud_.SetBaseAddress(drip.Base());
  cloud_.SetDeadline(std::chrono::milliseconds(400));
  // The outer optional tells whether the callback ran at all, the inner one whether it brought an
  // account. A failed login must set the outer and leave the inner empty.
  std::optional<std::optional<CloudAccount>> login;
  const auto start = Steady::now();
  cloud_.LogIn("alice", "pw", [&](std::optional<CloudAccount> a) { login = a; });
  cloud_.ReadUser();
  DrainCloud(cloud_, 10);
  // The drip goes on for up to 20 seconds, so ending within 3 can't come from the server
  // finishing. The 400 ms deadline has to cut off both the login and the read.
  EXPECT_LT(Steady::now() - start, std::chrono::seconds(3));
  ASSERT_TRUE(login.has_value());
  EXPECT_FALSE(login->has_value());
  // The half-received reply to ReadUser must not reach refreshProgress as a record.
  EXPECT_TRUE(records_.empty());
}

TEST_F(CloudHostileTest, AThousandCoinChangesUseAFewThreadsAndTheServerGetsTheLastBalance) {
  ScriptedServer server([](const Seen&) {
    // The delay keeps a post in flight while the loop makes further changes, which is what gives
    // the client something to merge.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return std::pair{200, std::string("{\"status\":true}")};
  });
  cloud_.SetBaseAddress(server.Base());
  // The fake's own pool may still be starting once it listens.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Taken after the fake has started, so that its threads are part of the baseline and not blamed
  // on the client.
  const int before = ThreadCount();
  int most = before;
  for (int gold = 1; gold <= 1000; ++gold) {
    cloud_.UpdateUser("{\"GoldCount\":" + std::to_string(gold) + "}");
    // One sample per 50 changes gives 20 in all, taken right after a change and before Update
    // runs.
    if (gold % 50 == 0) most = std::max(most, ThreadCount());
    cloud_.Update();
  }
  DrainCloud(cloud_);
  // The pool and its watch, and a little room for the fake's own.
  EXPECT_LE(most - before, CloudRequestQueue::kWorkers + 1 + 4) << "a thread per change";
  auto posts = server.Posts();
  ASSERT_GE(posts.size(), 1u);
  EXPECT_LE(posts.size(), 1000u / 4) << "changes made while one was in flight go together";
  // Merging may drop values in between, but the last post must carry the newest one.
  EXPECT_EQ(DataOf(posts.back())["GoldCount"], 1000);
  EXPECT_FALSE(cloud_.HasKeptUserChanges());

  // More ranking pulls than the queue holds: the rest fail at once, nothing is thrown.
  for (int i = 0; i < 200; ++i) cloud_.PullCupsData();
  DrainCloud(cloud_);
  EXPECT_LE(server.Posts().size() - posts.size(), CloudRequestQueue::kMaxInFlight);
}

TEST_F(CloudHostileTest, FailedUserChangesAreKeptAndGoWithTheNextPostAndARefusalIsSaid) {
  // Atomic because the server's thread reads it while the test changes it between posts.
  std::atomic<int> status{413};
  ScriptedServer server([&](const Seen&) { return std::pair{status.load(), std::string("{\"status\":true}")}; });
  cloud_.SetBaseAddress(server.Base());
  cloud_.UpdateUser("{\"GoldCount\":5,\"Level_StarCount\":{\"Level_0001\":\"1,3,900\"}}");
  DrainCloud(cloud_);
  EXPECT_EQ(cloud_.RefusedUploads(), 1);
  EXPECT_NE(cloud_.LastRefusal().find("413"), std::string::npos) << cloud_.LastRefusal();
  // A refused upload is counted and its text kept, yet the change itself is not thrown away.
  EXPECT_TRUE(cloud_.HasKeptUserChanges());

  status = 200;
  cloud_.UpdateUser("{\"StarNumber\":4,\"Level_StarCount\":{\"Level_0002\":\"2,1,300\"}}");
  DrainCloud(cloud_);
  auto posts = server.Posts();
  ASSERT_EQ(posts.size(), 2u);
  // The merge goes one level deeper than the top fields: Level_0001 from the refused post and
  // Level_0002 from the new one end up in the same Level_StarCount. Replacing that object whole
  // would lose the first level's stars.
  EXPECT_EQ(DataOf(posts[1]), json::parse(R"({"GoldCount":5,"StarNumber":4,
            "Level_StarCount":{"Level_0001":"1,3,900","Level_0002":"2,1,300"}})"));
  EXPECT_FALSE(cloud_.HasKeptUserChanges());

  // Another account's kept changes never reach this one.
  status = 500;
  cloud_.UpdateUser("{\"GoldCount\":7}");
  DrainCloud(cloud_);
  status = 200;
  // The 7 stays kept for account 1234567 while 999 posts. The next body must hold the 1 alone,
  // with nothing merged in from the other account.
  fbid_ = "999";
  cloud_.UpdateUser("{\"GoldCount\":1}");
  DrainCloud(cloud_);
  EXPECT_EQ(DataOf(server.Posts().back()), json::parse(R"({"GoldCount":1})"));
  // Nor the other way: a failed post of the first account while the second made a change.
  status = 500;
  fbid_ = "1234567";
  cloud_.UpdateUser("{\"GoldCount\":8}");
  // The account changes before any Update, so the answer to the post of 8 is handled while 999 is
  // current. Both posts fail, and the later body has 9 and StarNumber but no trace of the 8.
  fbid_ = "999";
  cloud_.UpdateUser("{\"GoldCount\":9}");
  DrainCloud(cloud_);
  status = 200;
  cloud_.UpdateUser("{\"StarNumber\":1}");
  DrainCloud(cloud_);
  EXPECT_EQ(*FormValue(server.Posts().back().form, "fbid"), "999");
  EXPECT_EQ(DataOf(server.Posts().back()), json::parse(R"({"GoldCount":9,"StarNumber":1})"));
}

TEST_F(CloudHostileTest, ARefusedFirstAddIsPostedAgainAndThenLeftForTheNextStart) {
  ScriptedServer server([](const Seen&) { return std::pair{413, std::string("Payload Too Large")}; });
  cloud_.SetBaseAddress(server.Base());
  cloud_.FirstAddUser("{}");
  DrainCloud(cloud_);
  // The first add and two repeats, all answered with 413.
  EXPECT_EQ(server.Posts().size(), 3u);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs().GetInt("FirstAddUserState", -1), 0);
  EXPECT_EQ(cloud_.RefusedUploads(), 3);
}

TEST_F(CloudHostileTest, ARefusedTokenLogsInAgainAndThePostGoesOnceMore) {
  ScriptedServer server([](const Seen& s) {
    // The server accepts t1k alone. The first post carries t0k and gets 401, the login swaps the
    // token, and the same change goes out again with t1k.
    const bool fresh = *FormValue(s.form, "token") == "t1k";
    return fresh ? std::pair{200, std::string("{\"status\":true}")} : std::pair{401, std::string("{}")};
  });
  cloud_.SetBaseAddress(server.Base());
  renew_to_ = "t1k";
  cloud_.UpdateUser("{\"GoldCount\":5}");
  DrainCloud(cloud_);
  auto posts = server.Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(*FormValue(posts[1].form, "token"), "t1k");
  EXPECT_EQ(DataOf(posts[1])["GoldCount"], 5);
  EXPECT_EQ(renewals_, 1);
  EXPECT_FALSE(cloud_.HasKeptUserChanges());

  // The new token refused too: no second login, the change is kept.
  token_ = renew_to_ = "t2k";
  cloud_.UpdateUser("{\"GoldCount\":6}");
  DrainCloud(cloud_);
  EXPECT_EQ(server.Posts().size(), 4u) << "the post and its one retry";
  cloud_.UpdateUser("{\"GoldCount\":7}");
  DrainCloud(cloud_);
  EXPECT_EQ(renewals_, 2);
  EXPECT_EQ(server.Posts().size(), 5u);
  EXPECT_TRUE(cloud_.HasKeptUserChanges());
}

// The server hands the token out with its first answer to the device and refuses a later
// post without it: posts made before that answer wait for it, also behind a first post that
// failed.
TEST_F(CloudHostileTest, ADevicesPostsWaitForTheTokenOfItsFirstAnswerAndCarryIt) {
  std::atomic<int> tokenless{0};
  // The first post without a token fails with 503 and the next one is given dev-tok-1. Posts that
  // do carry a token are answered with another one, to show that the saved token is not
  // overwritten.
  ScriptedServer server([&tokenless](const Seen& s) {
    if (FormValue(s.form, "token")) return std::pair{200, std::string("{\"status\":true,\"token\":\"other\"}")};
    if (tokenless++ == 0) return std::pair{503, std::string("{}")};
    return std::pair{200, std::string("{\"status\":true,\"token\":\"dev-tok-1\"}")};
  });
  cloud_.SetBaseAddress(server.Base());
  // With no account id the posts are made in the device's name, which is the case where the token
  // has to come from the server.
  fbid_.clear();
  cloud_.UploadCupsData(3);
  cloud_.UploadActivityData(4, 10, ERankingType::star);
  cloud_.PullActivityData(10, ERankingType::star);
  EXPECT_EQ(cloud_.PendingPosts(), 3) << "the waiting posts count as pending";
  DrainCloud(cloud_);
  auto posts = server.Posts();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(FormValue(posts[0].form, "token"), nullptr);
  EXPECT_EQ(FormValue(posts[1].form, "token"), nullptr) << "the first failed: the next asks again";
  EXPECT_EQ(posts[2].method, "Server_ActiveRankID.pullActiveRank");
  ASSERT_NE(FormValue(posts[2].form, "token"), nullptr);
  EXPECT_EQ(*FormValue(posts[2].form, "token"), "dev-tok-1");
  EXPECT_EQ(Prefs().GetString(CloudData::kDeviceTokenKey), "dev-tok-1");
  cloud_.UploadCupsData(5);
  DrainCloud(cloud_);
  EXPECT_EQ(*FormValue(server.Posts().back().form, "token"), "dev-tok-1");
  EXPECT_EQ(Prefs().GetString(CloudData::kDeviceTokenKey), "dev-tok-1") << "the first one stays";
  // Logged in, the post names the account and carries the account's token.
  fbid_ = "1234567";
  // The saved device token is still there, but with an account id set the identity's own token
  // must win.
  cloud_.UploadCupsData(6);
  DrainCloud(cloud_);
  EXPECT_EQ(*FormValue(server.Posts().back().form, "token"), "t0k");
}

TEST(CloudRepliesTest, OversizedOrWrappingValuesMakeAReplyUnreadable) {
  json user = {{"fbid", "1"},          {"FbName", "Ann"},   {"StarCount", 1},    {"UserProgress", 2},
               {"GoldCount", 900},     {"HasRate", 0},      {"HasRemoveAds", 0}, {"GameProp1", 0},
               {"GameProp2", 0},       {"GameProp3", 0},    {"RandomProp1", 0},  {"RandomProp2", 0},
               {"RandomProp3", 0},     {"StarNumber", 0},   {"LifeTime", "0,0,"}, {"Level_StarCount", json::array()},
               {"PetPower", 0},        {"PetFashion_HasGet", ""},                 {"PetFashion_IsUsing", ""}};
  auto reply = [](const json& u) { return json{{"code", 0}, {"data", u}}.dump(); };
  // Proves the unchanged record is readable, so each refusal below is due to the one field that
  // was altered.
  ASSERT_TRUE(ParseUserReply(reply(user)));
  struct Case {
    const char* field;
    json value;
  };
  // The numbers lie just outside what an int holds, or at the edges of 64 bits: 2147483648 would
  // wrap to -2147483648 if it were narrowed unchecked. Most texts and lists are one byte or one
  // record over their limit.
  const Case bad[] = {
      {"GoldCount", json(18446744073709551615ull)},
      {"GoldCount", json(9223372036854775808ull)},
      {"GoldCount", json(2147483648ll)},
      {"StarCount", json(-2147483649ll)},
      {"LifeTime", json(std::string(kMaxCloudTextBytes + 1, '1'))},
      {"FbName", json(std::string(1 << 20, 'a'))},
      {"Level_StarCount", json(std::vector<std::string>(kMaxCloudLevelRecords + 1, "1,1,1"))},
      {"Level_StarCount", json(std::vector<std::string>{std::string(kMaxCloudLevelEntryBytes + 1, '1')})},
  };
  for (const auto& c : bad) {
    json u = user;
    u[c.field] = c.value;
    EXPECT_FALSE(ParseUserReply(reply(u))) << c.field << " " << c.value.dump().substr(0, 40);
  }
  // Every level of the game fits.
  user["Level_StarCount"] = std::vector<std::string>(3649, "3648,3,123456");
  EXPECT_TRUE(ParseUserReply(reply(user)));
  // Each record is 13 characters, or 16 bytes with quotes and comma, so 3649 of them take about 58
  // KB of the reply limit.
  EXPECT_LT(reply(user).size(), CloudData::kMaxReplyBytes);

  // Left open inside the token string; each use below adds the token's text and closes the quote
  // and the object.
  const std::string login = R"({"status":true,"fbid":"7","FbName":"a","token":")";
  EXPECT_TRUE(ParseLoginReply(login + "ab\"}"));
  EXPECT_FALSE(ParseLoginReply(login + std::string(kMaxCloudTokenBytes + 1, 'a') + "\"}"));

  json rows = json::array();
  for (int i = 0; i < 1000; ++i) rows.push_back({{"fbid", "1"}, {"fbname", "n"}, {"score", i}, {"starcount", 0}});
  auto ranks = ParseRankReply(json{{"code", 0}, {"data", {{"rank", 1}, {"list", rows}}}}.dump());
  ASSERT_TRUE(ranks);
  // Too many ranking rows are cut off at the limit and the reply still counts, unlike too many
  // level records, which make a user reply unreadable.
  EXPECT_EQ(ranks->list.size(), kMaxCloudRankRows);
}

}  // namespace
}  // namespace pf
