// The server client's posts, saved keys and reply handling, against a loopback fake that
// records each post and answers from a script.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/cloud/cloud_record_parsing.hpp"
#include "platform/cloud_drain.hpp"

namespace pf {
namespace {

// One request as the fake server saw it. Picture requests are recorded too, as "picture " and the
// id with an empty form, so the size of the list counts both kinds.
struct Post {
  std::string query;  // "s=..."
  FormFields form;
};

// The handlers run on the server's threads while the test thread scripts answers and reads the
// record, so posts_, answers_ and picture_ are touched under mutex_.
class FakeServer {
 public:
  FakeServer() {
    server_.Post("/driftwell/public/", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      std::string target = req.target;
      Post p;
      // Keeps what follows the question mark. Without one, find returns npos, and npos + 1 wraps
      // to 0, so the whole target is kept.
      p.query = target.substr(target.find('?') + 1);
      // A body that cannot be decoded is recorded as an empty form, so the request still counts.
      p.form = DecodeForm(req.body).value_or(FormFields{});
      posts_.push_back(p);
      // The reply when the script has run out, so a test only has to queue the answers it cares
      // about.
      std::string answer = "{\"status\":true}";
      if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
      }
      res.set_content(answer, "application/json");
    });
    server_.Get(R"(/driftwell/picture/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      posts_.push_back({"picture " + req.matches[1].str(), {}});
      res.set_content(picture_, "image/svg+xml");
    });
    // Binding comes before the thread starts, so the port is known and Base can be used as soon as
    // the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only ends a loop that is running.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop() makes listen_after_bind return; without it join would wait forever, and a thread
  // destroyed unjoined would end the process.
  ~FakeServer() {
    server_.stop();
    thread_.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Queues one reply. Each post takes the oldest, so answers must be queued in the order the posts
  // will arrive; picture requests take none.
  void Answer(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(std::move(text));
  }
  void SetPicture(std::string bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    picture_ = std::move(bytes);
  }
  // Returns a copy made under the lock, so a test can inspect it while the server goes on. A copy
  // taken earlier does not show later posts.
  std::vector<Post> Posts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return posts_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Post> posts_;
  std::deque<std::string> answers_;
  std::string picture_ = "<svg/>";
};

// Connects a CloudData client to the fake server and records each reply callback in a member.
// Preferences and the wall clock are replaced for the whole process in SetUp and again in
// TearDown, so saved keys and the fixed date do not reach the next test.
class CloudDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPrefs(MakeMemoryPreferences());
    // The rank ids and expiry dates expected below derive from this moment, 7 March 2024 at 21:30.
    clock_ = std::make_shared<ManualWallClock>(static_cast<double>(FromCivil({2024, 3, 7, 21, 30, 0})));
    SetWall(clock_);
    cloud_.SetBaseAddress(server_.Base());
    CloudData::Identity who;
    // The id is read from the member through a lambda, so a test can log out midway by clearing
    // fbid_.
    who.facebookId = [this] { return fbid_; };
    // The space and the ampersand have to survive form encoding; an unescaped "&" would split the
    // field in two.
    who.facebookName = [] { return std::string("Ann & Bo"); };
    who.accessToken = [] { return std::string("t0k"); };
    who.deviceId = [this] { return device_; };
    cloud_.SetIdentity(who);
    CloudData::Replies r;
    // Does what the game does when the server has no record: it answers with a first add. That add
    // is a post of its own and takes the next scripted answer.
    r.addUser = [this] {
      ++addUsers_;
      cloud_.FirstAddUser("{\"OsType\":\"android\"}");
    };
    r.refreshProgress = [this](const std::string& record) { records_.push_back(record); };
    r.updateFBRankScore = [this](const RankList& l) { friendLists_.push_back(l); };
    r.forwardStarRanking = [this](const std::vector<RankField>& l, int rank) { star_.push_back({l, rank}); };
    r.forwardBellRanking = [this](const std::vector<RankField>& l, int rank) { bell_.push_back({l, rank}); };
    // Unlike the other rankings, the cup reply is passed on as raw text and parsed by whoever
    // receives it.
    r.cupsReply = [this](const std::string& text) { cups_.push_back(text); };
    cloud_.SetReplies(r);
  }
  void TearDown() override {
    SetWall(std::make_shared<SystemWallClock>());
    SetPrefs(MakeMemoryPreferences());
  }
  // Requests and their callbacks are not finished when a CloudData call returns, so tests drain
  // before they look at posts or replies.
  void Drain() { DrainCloud(cloud_); }

  // Declared before cloud_, so it is destroyed after it and the client never outlives its server.
  FakeServer server_;
  CloudData cloud_;
  std::shared_ptr<ManualWallClock> clock_;
  std::string fbid_ = "1234567", device_ = "dev42";
  int addUsers_ = 0;
  std::vector<std::string> records_, cups_;
  std::vector<RankList> friendLists_;
  std::vector<std::pair<std::vector<RankField>, int>> star_, bell_;
};

// Forms are compared as ordered lists, so a moved field fails as well as a wrong one. The user
// operations carry the project number in the query, while the ranking and cup operations send it
// as a form field.
TEST_F(CloudDataTest, EveryOperationPostsItsQueryAndFieldsInOrder) {
  struct Case {
    std::function<void(CloudData&)> call;
    std::string query;
    FormFields form;
  };
  // The rank id is the date followed by two digits for the level band: 20240307 and 02 for level
  // 431. The expiry is 15 days after the clock's moment, at the same time of day.
  const std::string rank = "2024030702", expiry = "2024-03-22 21:30:00";
  const Case cases[] = {
      {[](CloudData& c) { c.FirstAddUser("{\"a\":1}"); }, "s=Server_User.firstUpdateUserInfo&project=5",
       {{"fbid", "1234567"}, {"ostype", "android"}, {"data", "{\"a\":1}"}, {"token", "t0k"}}},
      {[](CloudData& c) { c.UpdateUser("{\"GoldCount\":5}"); }, "s=Server_User.updateUserInfo&project=5",
       {{"fbid", "1234567"}, {"ostype", "android"}, {"data", "{\"GoldCount\":5}"}, {"token", "t0k"}}},
      {[](CloudData& c) { c.ReadUser(); }, "s=Server_User.getUserInfo&project=5",
       {{"fbid", "1234567"}, {"ostype", "android"}, {"token", "t0k"}}},
      {[](CloudData& c) { c.ReadRank(); }, "s=Server_User.getRankList&project=5",
       {{"fbid", "1234567"}, {"ostype", "android"}, {"count", "50"}, {"token", "t0k"}}},
      {[](CloudData& c) { c.UploadActivityData(17, 431, ERankingType::star); }, "s=Server_ActiveRankID.uploadUserInfo",
       {{"fbid", "1234567"}, {"devicesid", "dev42"}, {"ostype", "android"}, {"activeType", "collectstar"},
        {"expiry", expiry}, {"FbName", "Ann & Bo"}, {"progress", "17"}, {"rankId", rank}, {"project", "5"},
        {"token", "t0k"}}},
      {[](CloudData& c) { c.PullActivityData(431, ERankingType::collect_activity); },
       "s=Server_ActiveRankID.pullActiveRank",
       {{"fbid", "1234567"}, {"devicesid", "dev42"}, {"ostype", "android"}, {"activeType", "collectbell"},
        {"rankId", rank}, {"project", "5"}, {"token", "t0k"}}},
      {[](CloudData& c) { c.UploadCupsData(9); }, "s=Server_Cups.uploadUserInfo",
       {{"fbid", "1234567"}, {"devicesid", "dev42"}, {"ostype", "android"}, {"FbName", "Ann & Bo"},
        {"progress", "9"}, {"project", "5"}, {"token", "t0k"}}},
      {[](CloudData& c) { c.PullCupsData(); }, "s=Server_Cups.pullCpusRank",
       {{"fbid", "1234567"}, {"devicesid", "dev42"}, {"ostype", "android"}, {"project", "5"}, {"token", "t0k"}}},
  };
  for (const auto& c : cases) {
    server_.Answer("{\"status\":true}");
    c.call(cloud_);
    // Drained inside the loop, so the last recorded post belongs to this case.
    Drain();
    auto posts = server_.Posts();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.back().query, c.query);
    EXPECT_EQ(posts.back().form, c.form) << c.query;
  }
  // One post per call: the plain status reply, even to ReadUser, must set off no follow-up
  // request.
  EXPECT_EQ(server_.Posts().size(), std::size(cases));
}

TEST_F(CloudDataTest, RankIdIsTheDayAndLevelBandAndStaysUntilCleared) {
  for (auto [level, id] : {std::pair{431, 2024030702}, {1, 2024030700}, {1000, 2024030705}, {5000, 2024030705}}) {
    // A saved id would be used again, so it is cleared before each level to force a new one.
    // Levels 1, 431 and 1000 end in 00, 02 and 05, and 5000 still ends in 05, so the band stops
    // rising there.
    cloud_.ClearActivityRank(ERankingType::star);
    cloud_.UploadActivityData(1, level, ERankingType::star);
    // Read before any Drain: the id is saved when the upload is made, not when the server replies.
    EXPECT_EQ(Prefs().GetInt("StarRankId"), id) << level;
  }
  Drain();
  // Later day, higher level: the same group and expiry.
  cloud_.ClearActivityRank(ERankingType::star);
  cloud_.UploadActivityData(1, 431, ERankingType::star);
  cloud_.UploadActivityData(1, 431, ERankingType::collect_activity);
  clock_->Advance(3 * 86400);
  // Three days later and at level 900 a newly made id would differ in both its date and its band,
  // so keeping the old one shows that the saved id is used.
  cloud_.UploadActivityData(2, 900, ERankingType::star);
  Drain();
  auto posts = server_.Posts();
  EXPECT_EQ(*FormValue(posts.back().form, "rankId"), "2024030702");
  EXPECT_EQ(*FormValue(posts.back().form, "expiry"), "2024-03-22 21:30:00");
  EXPECT_EQ(Prefs().GetString("StarActivityExpiry"), "2024-03-22 21:30:00");

  // Star and bell rankings keep separate keys, so clearing one must leave the other's id and
  // expiry in place.
  cloud_.ClearActivityRank(ERankingType::star);
  EXPECT_FALSE(Prefs().HasKey("StarRankId"));
  EXPECT_FALSE(Prefs().HasKey("StarActivityExpiry"));
  EXPECT_EQ(Prefs().GetInt("ActivityRankId"), 2024030702);
  EXPECT_EQ(Prefs().GetString("ActivityExpiry"), "2024-03-22 21:30:00");
  // After the clear the id is built from the present state: 10 March and level 10 give 2024031000,
  // and 15 days on is 25 March.
  cloud_.UploadActivityData(2, 10, ERankingType::star);
  Drain();
  EXPECT_EQ(*FormValue(server_.Posts().back().form, "rankId"), "2024031000");
  EXPECT_EQ(*FormValue(server_.Posts().back().form, "expiry"), "2024-03-25 21:30:00");
}

TEST_F(CloudDataTest, ThreeRefusedFirstAddsThenTheStateWaitsForTheNextStart) {
  // Four refusals are queued but the first round uses three; the fourth is left for the retry
  // below.
  for (int i = 0; i < 4; ++i) server_.Answer("{\"status\":false}");
  cloud_.FirstAddUser("{}");
  Drain();
  EXPECT_EQ(server_.Posts().size(), 3u);
  // The default of -1 tells a saved 0 apart from a key that was never written.
  EXPECT_EQ(Prefs().GetInt("FirstAddUserState", -1), 0);
  // The next start's retry posts once more; a refusal now posts nothing further.
  cloud_.RetryFirstAdd();
  Drain();
  EXPECT_EQ(server_.Posts().size(), 4u);
  // The count stays at its limit through the retry, which is why the fourth refusal is not
  // followed by another post.
  EXPECT_EQ(cloud_.FirstAddRetryCount(), CloudData::kFirstAddRetries);
}

TEST_F(CloudDataTest, UserReplies) {
  // No record: exactly one first add.
  server_.Answer("{\"code\":0,\"data\":[]}");
  cloud_.ReadUser();
  Drain();
  EXPECT_EQ(addUsers_, 1);
  // The read and the first add it caused.
  ASSERT_EQ(server_.Posts().size(), 2u);
  EXPECT_EQ(server_.Posts()[1].query, "s=Server_User.firstUpdateUserInfo&project=5");

  nlohmann::json user = {{"fbid", "1234567"},      {"FbName", "Ann"},     {"StarCount", 12},   {"UserProgress", 57},
                         {"GoldCount", 900},       {"HasRate", 1},        {"HasRemoveAds", 0}, {"GameProp1", 4},
                         {"GameProp2", 5},         {"GameProp3", 6},      {"RandomProp1", 1},  {"RandomProp2", 2},
                         {"RandomProp3", 3},       {"StarNumber", 40},    {"LifeTime", "2,19.99,"},
                         {"Level_StarCount", {"0,3,900", "1,2,700"}},     {"PetPower", 7},
                         {"PetFashion_HasGet", "a,b"},                    {"PetFashion_IsUsing", "a"}};
  server_.Answer(nlohmann::json{{"code", 0}, {"data", user}}.dump());
  cloud_.ReadUser();
  Drain();
  ASSERT_EQ(records_.size(), 1u);
  // The restore record is positional. Its order is gold, RandomProp1 to 3, GameProp1 to 3,
  // HasRate, HasRemoveAds, UserProgress, StarNumber, StarCount, LifeTime, the levels joined by
  // semicolons, and the three pet fields. Note that StarNumber, 40, comes before StarCount, 12,
  // and the random props before the game props, unlike the order in the reply.
  EXPECT_EQ(records_[0], "900|1|2|3|4|5|6|1|0|57|40|12|2,19.99,|0,3,900;1,2,700|7|a,b|a");
  // An empty level list leaves an empty field between two bars, so the pet fields after it keep
  // their positions.
  user["Level_StarCount"] = nlohmann::json::array();
  EXPECT_EQ(RestoreRecord(*ParseUserReply(nlohmann::json{{"code", 0}, {"data", user}}.dump())),
            "900|1|2|3|4|5|6|1|0|57|40|12|2,19.99,||7|a,b|a");
  // The redeemed order ids: absent in older records; a damaged list costs only itself.
  EXPECT_TRUE(ParseUserReply(nlohmann::json{{"code", 0}, {"data", user}}.dump())->Redeemed_Orders.empty());
  // The number and the empty string are dropped and the two usable ids keep their order.
  user["Redeemed_Orders"] = {"A1", 7, "", "B2"};
  auto withOrders = ParseUserReply(nlohmann::json{{"code", 0}, {"data", user}}.dump());
  ASSERT_TRUE(withOrders);
  EXPECT_EQ(withOrders->Redeemed_Orders, (std::vector<std::string>{"A1", "B2"}));
  // A string where a list belongs must not make the whole record unreadable, or one bad field
  // would cost the player the rest.
  user["Redeemed_Orders"] = "A1";
  EXPECT_TRUE(ParseUserReply(nlohmann::json{{"code", 0}, {"data", user}}.dump()));
  user.erase("Redeemed_Orders");

  // Unreadable answers change nothing: no restore and no first add over a real record.
  const std::size_t before = server_.Posts().size() + 5;
  nlohmann::json partial = user;
  // Unlike the order ids, gold is required: a record without it is refused as a whole instead of
  // being restored with a made-up amount.
  partial.erase("GoldCount");
  // Five answers: an error page, cut-off JSON, a record lacking a field, an empty object and a
  // refusal. The empty object differs from the empty list above, which does mean that no record
  // exists and starts a first add.
  for (std::string bad : {std::string("<html>502</html>"), std::string("{\"code\":0,\"data\":{\"fbid\":\"1\""),
                          nlohmann::json{{"code", 0}, {"data", partial}}.dump(),
                          std::string("{\"code\":0,\"data\":{}}"), std::string("{\"status\":false,\"code\":401}")}) {
    server_.Answer(bad);
    cloud_.ReadUser();
  }
  Drain();
  EXPECT_EQ(addUsers_, 1);
  EXPECT_EQ(records_.size(), 1u);
  // Five reads give five posts; a first add set off by any of the answers would push the count
  // higher.
  EXPECT_EQ(server_.Posts().size(), before);
}

TEST_F(CloudDataTest, RankingReplies) {
  const std::string rows =
      "{\"code\":0,\"data\":{\"list\":[{\"fbid\":\"1\",\"fbname\":\"A\",\"score\":30,\"starcount\":2}],\"rank\":4}}";
  server_.Answer("{\"code\":0,\"data\":[]}");
  cloud_.ReadRank();
  server_.Answer("not json");
  cloud_.ReadRank();
  Drain();
  // Neither an empty data list nor text that is not JSON may reach the callback, so a list already
  // shown is not replaced by nothing.
  EXPECT_TRUE(friendLists_.empty());
  server_.Answer(rows);
  cloud_.ReadRank();
  Drain();
  ASSERT_EQ(friendLists_.size(), 1u);
  EXPECT_EQ(friendLists_[0].rank, 4);
  EXPECT_EQ(friendLists_[0].list[0].fbname, "A");

  // Collect and "none" go to the bell ranking, star to the star ranking.
  for (auto type : {ERankingType::collect_activity, ERankingType::none, ERankingType::star}) {
    server_.Answer(rows);
    cloud_.PullActivityData(5, type);
    Drain();
  }
  EXPECT_EQ(bell_.size(), 2u);
  ASSERT_EQ(star_.size(), 1u);
  EXPECT_EQ(star_[0].second, 4);
  EXPECT_EQ(*FormValue(server_.Posts().back().form, "activeType"), "collectstar");

  // The row has an empty fbid and a device id, as for a player without a login, and must still be
  // accepted.
  server_.Answer("{\"code\":0,\"data\":{\"rank\":2,\"list\":[{\"fbid\":\"\",\"devicesid\":\"d\",\"cups\":3,\"name\":\"N\"}]}}");
  cloud_.PullCupsData();
  Drain();
  ASSERT_EQ(cups_.size(), 1u);
  auto cups = ParseCupRankingReply(cups_[0]);
  ASSERT_TRUE(cups);
  EXPECT_EQ(cups->rank, 2);
  EXPECT_EQ(cups->list.at(0).cups, 3);
}

// User and friend operations need a login and are dropped before they become pending. An activity
// upload can identify the player by device, so it is still sent.
TEST_F(CloudDataTest, WithoutALoginOnlyTheDeviceRequestsGo) {
  fbid_.clear();
  cloud_.FirstAddUser("{}");
  cloud_.UpdateUser("{}");
  cloud_.ReadUser();
  cloud_.ReadRank();
  EXPECT_EQ(cloud_.PendingPosts(), 0);
  cloud_.UploadActivityData(3, 10, ERankingType::collect_activity);
  Drain();
  auto posts = server_.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(*FormValue(posts[0].form, "fbid"), "");
  // The two checks differ: without a login fbid is sent as an empty field, while token is left out
  // of the form altogether.
  EXPECT_EQ(FormValue(posts[0].form, "token"), nullptr);
  // No device id: no cup upload.
  device_.clear();
  // With both the login and the device id gone there is nothing to identify the player by.
  cloud_.UploadCupsData(3);
  EXPECT_EQ(cloud_.PendingPosts(), 0);
}

TEST_F(CloudDataTest, NoAddressOrNoServerReportsNothing) {
  cloud_.SetBaseAddress("");
  cloud_.ReadUser();
  cloud_.UploadActivityData(1, 1, ERankingType::star);
  // Without an address nothing is queued, so there is nothing to drain.
  EXPECT_EQ(cloud_.PendingPosts(), 0);
  EXPECT_TRUE(server_.Posts().empty());
  // A port nobody listens on: the error drops the reply, no first add, no retry.
  std::string gone;
  {
    // Started just to obtain a port; the end of the scope stops it, so the address is well formed
    // but no longer answered.
    FakeServer stopped;
    gone = stopped.Base();
  }
  cloud_.SetBaseAddress(gone);
  cloud_.ReadUser();
  cloud_.FirstAddUser("{}");
  Drain();
  EXPECT_EQ(addUsers_, 0);
  // A failed connection is not a refusal: it uses up no retry and saves no state, which leaves the
  // first add open for later.
  EXPECT_EQ(cloud_.FirstAddRetryCount(), 0);
  EXPECT_FALSE(Prefs().HasKey("FirstAddUserState"));
}

TEST_F(CloudDataTest, PicturesOnlyForDigitIdsAndCapped) {
  std::vector<std::string> got;
  for (std::string id : {std::string("../../etc"), std::string(""), std::string("123456789012345678901"),
                         std::string("12a")})
    cloud_.FetchPicture(id, [&](std::string b) { got.push_back(b); });
  // Refused ids, among them one of 21 digits, call back with an empty string at once, without a
  // Drain. The id becomes part of the request path, so one such as "../../etc" must not get that
  // far.
  EXPECT_EQ(got, std::vector<std::string>(4, ""));
  cloud_.FetchPicture("42", [&](std::string b) { got.push_back(b); });
  Drain();
  EXPECT_EQ(got.back(), "<svg/>");
  // One byte over the limit; the picture is dropped and not cut short.
  server_.SetPicture(std::string(CloudData::kMaxPictureBytes + 1, 'x'));
  cloud_.FetchPicture("42", [&](std::string b) { got.push_back(b); });
  Drain();
  EXPECT_EQ(got.back(), "");
  // Just the two requests for "42" reached the server.
  EXPECT_EQ(server_.Posts().size(), 2u);
  EXPECT_EQ(server_.Posts()[0].query, "picture 42");
}

TEST(CloudFormTest, EncodesAndDecodesEveryByte) {
  std::string all;
  // Appended one by one because the first byte is zero, which would end a C string literal. The
  // separators also appear in a key and a value, where they must come back as plain text.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  FormFields f{{"a b", all}, {"x", ""}, {"&=", "+%"}};
  EXPECT_EQ(DecodeForm(EncodeForm(f)), f);
  // A bad escape refuses the whole form instead of yielding a damaged value: here the digits are
  // not hexadecimal, and in the next line one is missing.
  EXPECT_EQ(DecodeForm("a=%zz"), std::nullopt);
  EXPECT_EQ(DecodeForm("a=%4"), std::nullopt);
  // A plus sign decodes to a space, and a key without an equals sign gets an empty value.
  EXPECT_EQ(DecodeForm("a=1+2&b"), (FormFields{{"a", "1 2"}, {"b", ""}}));
}

}  // namespace
}  // namespace pf
