// The game's server client against our server, on a free loopback port.
#include <nlohmann/json.hpp>

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/cloud/cloud_record_parsing.hpp"
#include "platform/cloud_drain.hpp"
#include "cloud_service.hpp"
#include "server_fixture.hpp"

namespace pf::server::test {
namespace {

// One player's game: its own client, identity and received replies.
struct Player {
  CloudData cloud;
  CloudAccount account;
  std::string device;
  // The state sent when the server has no record for the account. Tests that need other contents
  // replace it before their first ReadUser.
  std::string localRecord = "{\"OsType\":\"android\",\"FbName\":\"\",\"GoldCount\":120,\"UserProgress\":12,"
                            "\"StarCount\":20,\"LifeTime\":\"1,4.99,\",\"Level_StarCount\":{\"Level_0000\":\"0,3,900\"},"
                            "\"PetPower\":2,\"PetFashion_HasGet\":\"hat\",\"PetFashion_IsUsing\":\"hat\"}";
  // Counts the replies that say the account has no record yet; it stays 0 when a record is found
  // or the read is refused.
  int addUsers = 0;
  std::vector<std::string> records, cups;
  std::vector<std::vector<std::string>> redeemed;
  std::vector<RankList> friends;
  std::vector<std::pair<std::vector<RankField>, int>> star;

  // The identity callbacks read account and device at the moment of use, so a later login, or
  // clearing the account, takes effect without connecting again. They and the reply callbacks
  // capture this, so a connected Player must stay at its address: a copy's callbacks would still
  // fill the original.
  void Connect(const std::string& base) {
    cloud.SetBaseAddress(base);
    CloudData::Identity who;
    who.facebookId = [this] { return account.fbid; };
    who.facebookName = [this] { return account.FbName; };
    who.accessToken = [this] { return account.token; };
    who.deviceId = [this] { return device; };
    cloud.SetIdentity(who);
    CloudData::Replies r;
    // The upload starts from inside the reply, while Drain is running. Tests count on that same
    // Drain to carry it through, since they read the new record straight afterwards.
    r.addUser = [this] {
      ++addUsers;
      cloud.FirstAddUser(localRecord);
    };
    r.refreshProgress = [this](const std::string& s) { records.push_back(s); };
    r.updateFBRankScore = [this](const RankList& l) { friends.push_back(l); };
    r.forwardStarRanking = [this](const std::vector<RankField>& l, int rank) { star.push_back({l, rank}); };
    r.cupsReply = [this](const std::string& t) { cups.push_back(t); };
    r.redeemedOrders = [this](const std::vector<std::string>& ids) { redeemed.push_back(ids); };
    cloud.SetReplies(r);
  }
  void Drain() { DrainCloud(cloud); }
  // The callback writes to locals by reference, so Drain has to deliver the reply before this
  // returns. The two variables separate two failures: done stays false when no reply came, while
  // an empty got means the login was refused. The account is replaced only after both checks pass.
  void LogIn(const std::string& name, const std::string& password) {
    std::optional<CloudAccount> got;
    bool done = false;
    cloud.LogIn(name, password, [&](std::optional<CloudAccount> a) {
      got = a;
      done = true;
    });
    Drain();
    ASSERT_TRUE(done);
    ASSERT_TRUE(got) << name;
    account = *got;
  }
};

class ClientServerTest : public ::testing::Test {
 protected:
  // The server starts before the players connect because they need its base address. The device
  // ids differ so that uploads made without a login still belong to two different players.
  void SetUp() override {
    SetPrefs(MakeMemoryPreferences());
    SetWall(std::make_shared<ManualWallClock>(static_cast<double>(FromCivil({2024, 3, 7, 21, 30, 0}))));
    std::string error;
    storage_ = OpenStorage(NewDatabaseSpec("sqlite"), error);
    ASSERT_TRUE(storage_) << error;
    server_ = std::make_unique<RunningServer>(storage_);
    ann_.device = "dev-ann";
    bo_.device = "dev-bo";
    ann_.Connect(server_->Base());
    bo_.Connect(server_->Base());
  }
  // The wall clock is shared by the whole process, so the system clock goes back in for whatever
  // runs next.
  void TearDown() override { SetWall(std::make_shared<SystemWallClock>()); }

  // Members are destroyed in reverse order: first the players, then the server, and the storage it
  // works on last.
  std::shared_ptr<Storage> storage_;
  std::unique_ptr<RunningServer> server_;
  Player ann_, bo_;
};

TEST_F(ClientServerTest, LoginThenRestoreRoundTrip) {
  ann_.LogIn("ann", "secret");
  EXPECT_TRUE(IsFacebookId(ann_.account.fbid));
  EXPECT_EQ(ann_.account.token.size(), 64u);
  // The same name and password: the same account, a new token; a wrong password: refused.
  Player again;
  again.Connect(server_->Base());
  // This login gets a second token, yet ann_ goes on using the first one below, so a new login
  // must leave earlier tokens working.
  again.LogIn("ann", "secret");
  EXPECT_EQ(again.account.fbid, ann_.account.fbid);
  EXPECT_NE(again.account.token, ann_.account.token);
  bool refused = false;
  // The flag starts false, so the check also fails if the callback never runs.
  again.cloud.LogIn("ann", "wrong", [&](std::optional<CloudAccount> a) { refused = !a; });
  again.Drain();
  EXPECT_TRUE(refused);

  // No record yet: one first add of the local state; the next read restores it.
  ann_.cloud.ReadUser();
  ann_.Drain();
  EXPECT_EQ(ann_.addUsers, 1);
  // Uploads merge into the record. Level 0 held 3 and 900 and now gets 2 and 950; the better of
  // each number stays, giving 0,3,950. Level 1 is added beside it, and the gold is simply
  // replaced, 120 by 80, even though it is lower.
  ann_.cloud.UpdateUser("{\"Level_StarCount\":{\"Level_0000\":\"0,2,950\"}}");
  ann_.cloud.UpdateUser("{\"Level_StarCount\":{\"Level_0001\":\"1,1,100\"}}");
  ann_.cloud.UpdateUser("{\"GoldCount\":80}");
  ann_.Drain();
  ann_.cloud.ReadUser();
  ann_.Drain();
  ASSERT_EQ(ann_.records.size(), 1u);
  // Fields are joined by | and levels by ;. Numbers that no upload has sent come back as 0.
  EXPECT_EQ(ann_.records[0], "80|0|0|0|0|0|0|0|0|12|0|20|1,4.99,|0,3,950;1,1,100|2|hat|hat");
  EXPECT_EQ(ann_.addUsers, 1);
  // A first add over an existing record (a fresh device) changes nothing.
  ann_.cloud.FirstAddUser("{\"GoldCount\":0,\"UserProgress\":1}");
  ann_.Drain();
  ann_.cloud.ReadUser();
  ann_.Drain();
  EXPECT_EQ(ann_.records.back(), ann_.records[0]);
}

// A long-time player's first upload carries every level at once (about 190 KB as a form).
TEST_F(ClientServerTest, ARecordOfThousandsOfLevelsUploadsAndRestoresElsewhere) {
  constexpr int kLevels = 3649;
  nlohmann::json levels = nlohmann::json::object();
  for (int i = 0; i < kLevels; ++i) {
    char key[16];
    // The longest key is "Level_" plus four digits and the terminator, 11 bytes, so it fits the
    // buffer.
    std::snprintf(key, sizeof key, "Level_%04d", i);
    levels[key] = std::to_string(i) + ",3," + std::to_string(100000 + i);
  }
  ann_.localRecord = nlohmann::json{{"FbName", "ann"}, {"UserProgress", kLevels}, {"Level_StarCount", levels}}.dump();
  // Makes sure the body really is large once encoded; a small one would pass without testing the
  // size limit.
  ASSERT_GT(EncodeForm({{"data", ann_.localRecord}}).size(), 150000u);
  ann_.LogIn("ann", "a");
  ann_.cloud.ReadUser();
  ann_.Drain();
  ASSERT_EQ(ann_.addUsers, 1);

  Player phone;
  phone.Connect(server_->Base());
  phone.LogIn("ann", "a");
  phone.cloud.ReadUser();
  phone.Drain();
  // The second device must find the record; a first add here would mean that the upload was lost.
  EXPECT_EQ(phone.addUsers, 0);
  ASSERT_EQ(phone.records.size(), 1u);
  const std::string& r = phone.records[0];
  // Levels are separated, not terminated, so 3649 of them need 3648 semicolons.
  EXPECT_EQ(std::count(r.begin(), r.end(), ';'), kLevels - 1);
  // The last index is 3648 with score 100000 + 3648. The | right after it shows that the list ends
  // there and was not cut short.
  EXPECT_NE(r.find(";3648,3,103648|"), std::string::npos);
}

TEST_F(ClientServerTest, RedeemedOrdersJoinTheRecordAndKeepOnlyTheNewest) {
  ann_.LogIn("ann", "secret");
  ann_.localRecord = R"({"GoldCount":1,"Redeemed_Orders":["A1"]})";
  ann_.cloud.ReadUser();  // no record: the first add brings this device's ids
  ann_.Drain();
  // One at a time: posts in flight together may reach the server in any order.
  for (const char* upload : {R"({"Redeemed_Orders":["A1","B2"]})", R"({"Redeemed_Orders":["C3"]})",
                             R"({"GoldCount":5})"}) {  // other fields leave the list alone
    // A1 is already in the record, so the first upload adds only B2 and the second adds C3. The
    // order of arrival is kept, and the trimming below depends on it.
    ann_.cloud.UpdateUser(upload);
    ann_.Drain();
  }
  ann_.cloud.ReadUser();
  ann_.Drain();
  ASSERT_EQ(ann_.redeemed.size(), 1u);
  EXPECT_EQ(ann_.redeemed[0], (std::vector<std::string>{"A1", "B2", "C3"}));

  // Past the bound the oldest go; a bad list is refused whole.
  nlohmann::json many = nlohmann::json::array();
  // These ids alone fill the bound. Together with the three already stored they exceed it by
  // three, so exactly A1, B2 and C3 have to go.
  for (std::size_t i = 0; i < CloudService::kMaxRedeemedOrders; ++i) many.push_back("N" + std::to_string(i));
  ann_.cloud.UpdateUser(nlohmann::json{{"Redeemed_Orders", many}}.dump());
  ann_.Drain();
  const std::string tooLong = "{\"Redeemed_Orders\":[\"" + std::string(CloudService::kMaxOrderIdBytes + 1, 'x') + "\"]}";
  for (const std::string& bad : {std::string(R"({"Redeemed_Orders":"A1"})"), std::string(R"({"Redeemed_Orders":[1]})"),
                                 std::string(R"({"Redeemed_Orders":[""]})"), tooLong}) {
    int status = 0;
    // Posted directly to see the HTTP status. The id and token are valid, so the 400 can only be
    // about the data.
    PostForm(server_->Port(), "s=Server_User.updateUserInfo&project=5",
             {{"fbid", ann_.account.fbid}, {"ostype", "android"}, {"data", bad}, {"token", ann_.account.token}}, &status);
    EXPECT_EQ(status, 400) << bad;
  }
  ann_.cloud.ReadUser();
  ann_.Drain();
  // The first read found no record and brought no list, so this is the second one. It also shows
  // that the refused uploads changed nothing.
  ASSERT_EQ(ann_.redeemed.size(), 2u);
  const auto& kept = ann_.redeemed[1];
  ASSERT_EQ(kept.size(), CloudService::kMaxRedeemedOrders);
  EXPECT_EQ(kept.front(), "N0") << "A1, B2 and C3 were the oldest";
  EXPECT_EQ(kept.back(), "N" + std::to_string(CloudService::kMaxRedeemedOrders - 1));
}

TEST_F(ClientServerTest, EveryAccountIsAFriendAndRankingsGroup) {
  ann_.LogIn("ann", "a");
  bo_.LogIn("bo", "b");
  // Neither account has a record yet, so these reads make both players upload their name and
  // progress, which the ranking then uses.
  ann_.cloud.ReadUser();
  bo_.localRecord = "{\"FbName\":\"bo\",\"UserProgress\":40,\"StarCount\":3}";
  bo_.cloud.ReadUser();
  ann_.Drain();
  bo_.Drain();
  ann_.cloud.ReadRank();
  ann_.Drain();
  ASSERT_EQ(ann_.friends.size(), 1u);
  ASSERT_EQ(ann_.friends[0].list.size(), 2u);
  EXPECT_EQ(ann_.friends[0].list[0].fbname, "bo");
  // The friend score is the uploaded UserProgress: 40 against 12 puts bo first, and the rank
  // counts from 1.
  EXPECT_EQ(ann_.friends[0].list[0].score, 40);
  EXPECT_EQ(ann_.friends[0].rank, 2);

  // Star activity: the same day and band share a group; Bo without a login still counts.
  bo_.account = {};
  // Both uploads are drained before the pull, or the group could still lack one of them. The
  // scores 7 and 9 leave ann second.
  ann_.cloud.UploadActivityData(7, 431, ERankingType::star);
  bo_.cloud.UploadActivityData(9, 450, ERankingType::star);
  ann_.Drain();
  bo_.Drain();
  ann_.cloud.PullActivityData(431, ERankingType::star);
  ann_.Drain();
  ASSERT_EQ(ann_.star.size(), 1u);
  ASSERT_EQ(ann_.star[0].first.size(), 2u);
  EXPECT_EQ(ann_.star[0].first[0].score, 9);
  EXPECT_EQ(ann_.star[0].second, 2);

  ann_.cloud.UploadCupsData(5);
  ann_.Drain();
  ann_.cloud.PullCupsData();
  ann_.Drain();
  ASSERT_EQ(ann_.cups.size(), 1u);
  auto cups = ParseCupRankingReply(ann_.cups[0]);
  ASSERT_TRUE(cups);
  EXPECT_EQ(cups->rank, 1);
  // Cups are listed under the device id, not the account id.
  EXPECT_EQ(cups->list.at(0).devicesid, "dev-ann");
  EXPECT_EQ(cups->list.at(0).cups, 5);
}

TEST_F(ClientServerTest, ATokenOnlyOpensItsOwnAccount) {
  ann_.LogIn("ann", "a");
  bo_.LogIn("bo", "b");
  ann_.cloud.ReadUser();
  ann_.Drain();
  // Bo's token with Ann's id: every post is refused, Ann's record stays.
  Player mallory;
  mallory.Connect(server_->Base());
  // The token is valid but belongs to another account, so the server has to match it with the id
  // and not merely recognise it.
  mallory.account = {ann_.account.fbid, "x", bo_.account.token};
  mallory.cloud.UpdateUser("{\"GoldCount\":0}");
  mallory.cloud.ReadUser();
  mallory.Drain();
  EXPECT_TRUE(mallory.records.empty());
  // A refusal must not look like a missing record, since that reply would make this client upload
  // its own state over the account.
  EXPECT_EQ(mallory.addUsers, 0);
  int status = 0;
  auto reply = PostForm(server_->Port(), "s=Server_User.getUserInfo&project=5",
                        {{"fbid", ann_.account.fbid}, {"ostype", "android"}}, &status);
  EXPECT_EQ(status, 401);
  EXPECT_EQ(reply, "{\"code\":401,\"status\":false}");
  ann_.cloud.ReadUser();
  ann_.Drain();
  ASSERT_EQ(ann_.records.size(), 1u);
  // The gold is still the 120 of the first add, so the attempted 0 was not stored.
  EXPECT_EQ(ann_.records[0].substr(0, 4), "120|");
}

TEST_F(ClientServerTest, PicturesArePerAccountAndStable) {
  ann_.LogIn("ann", "a");
  bo_.LogIn("bo", "b");
  // Replies come in the order they finish.
  std::vector<std::string> got(4);
  const std::string ids[] = {ann_.account.fbid, ann_.account.fbid, bo_.account.fbid, "12345"};
  // Replies may finish in any order, so each callback keeps its own copy of i and fills its own
  // slot. The vector is captured by reference and has to live until Drain returns.
  for (int i = 0; i < 4; ++i) ann_.cloud.FetchPicture(ids[i], [&got, i](std::string bytes) { got[i] = bytes; });
  ann_.Drain();
  ASSERT_EQ(got.size(), 4u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(got[0].rfind("<svg", 0), 0u);
  EXPECT_EQ(got[0], got[1]);
  EXPECT_NE(got[0], got[2]);
  EXPECT_EQ(got[3], "");  // no such account
}

TEST_F(ClientServerTest, BadInputIsRefusedAndTheServerLives) {
  struct Case {
    std::string query;
    FormFields form;
    int status;
  };
  // The 404 is for an unknown service. The 400s cover an empty name, a missing id, a rank id that
  // is not a number, an unknown activity type, and device ids that are empty or far too long.
  const Case cases[] = {
      {"s=Server_Nothing.x", {}, 404},
      {"s=Server_Login.login", {{"name", ""}, {"password", "x"}}, 400},
      {"s=Server_User.getUserInfo&project=5", {}, 400},
      {"s=Server_ActiveRankID.uploadUserInfo", {{"devicesid", "d"}, {"activeType", "collectstar"}, {"rankId", "x"}}, 400},
      {"s=Server_ActiveRankID.pullActiveRank", {{"devicesid", "d"}, {"activeType", "'; DROP TABLE"}, {"rankId", "1"}}, 400},
      {"s=Server_Cups.uploadUserInfo", {{"devicesid", ""}, {"progress", "1"}}, 400},
      {"s=Server_Cups.pullCpusRank", {{"devicesid", std::string(5000, 'd')}}, 400},
  };
  for (const auto& c : cases) {
    int status = 0;
    PostForm(server_->Port(), c.query, c.form, &status);
    EXPECT_EQ(status, c.status) << c.query;
  }
  ann_.LogIn("ann", "a");
  // In turn: JSON that is not an object, text where a number belongs, a level entry without
  // numbers, and no JSON at all. The login is valid, so only the data can be at fault.
  for (std::string data : {"[1]", "{\"GoldCount\":\"lots\"}", "{\"Level_StarCount\":{\"L\":\"x,y\"}}", "not json"}) {
    int status = 0;
    PostForm(server_->Port(), "s=Server_User.firstUpdateUserInfo&project=5",
             {{"fbid", ann_.account.fbid}, {"ostype", "android"}, {"data", data}, {"token", ann_.account.token}},
             &status);
    EXPECT_EQ(status, 400) << data;
  }
  httplib::Client c("127.0.0.1", server_->Port());
  // 300 KB must be refused while the upload of about 190 KB in the test above must pass, so the
  // body limit lies between them. The client has to receive the 413, not just lose the connection.
  auto big = c.Post("/driftwell/public/?s=Server_Cups.pullCpusRank", std::string(300 * 1024, 'a'),
                    "application/x-www-form-urlencoded");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);
  // The escape %zz has no hex digits. The body is written by hand because an encoded form would
  // never contain it.
  auto broken = c.Post("/driftwell/public/?s=Server_Cups.pullCpusRank", "devicesid=%zz", "application/x-www-form-urlencoded");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 400);
  // Still serving.
  ann_.cloud.ReadUser();
  ann_.Drain();
  // The read still finds no record, so none of the four refused first adds left a partial one
  // behind.
  EXPECT_EQ(ann_.addUsers, 1);
}

}  // namespace
}  // namespace pf::server::test
