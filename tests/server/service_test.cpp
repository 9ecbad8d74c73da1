// The service against hostile posts, on a loopback server over SQLite and over PostgreSQL.
#include <nlohmann/json.hpp>

#include "server_fixture.hpp"

namespace pf::server::test {
namespace {

using nlohmann::json;

class ServiceTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "postgresql") POPFALL_NEED_POSTGRES();
    std::string error;
    storage_ = OpenStorage(NewDatabaseSpec(GetParam()), error);
    ASSERT_TRUE(storage_) << error;
    ServiceSettings settings;
    settings.now = [this] { return now_.load(); };
    server_ = std::make_unique<RunningServer>(storage_, HttpLimits{}, settings);
  }
  json Post(const std::string& query, const FormFields& form, int* status = nullptr) {
    std::string body = PostForm(server_->Port(), query, form, status);
    return json::parse(body, nullptr, false);
  }
  int Status(const std::string& query, const FormFields& form) {
    int status = 0;
    PostForm(server_->Port(), query, form, &status);
    return status;
  }
  // {fbid, token} of a login that must succeed.
  std::pair<std::string, std::string> LogIn(const std::string& name, const std::string& password = "pw") {
    json j = Post("s=Server_Login.login", {{"name", name}, {"password", password}});
    EXPECT_EQ(j.value("status", false), true) << j.dump();
    return {j.value("fbid", ""), j.value("token", "")};
  }
  int ReadStatus(const std::pair<std::string, std::string>& who) {
    return Status("s=Server_User.getUserInfo&project=5", {{"fbid", who.first}, {"token", who.second}});
  }

  std::atomic<double> now_{1.7e9};
  std::shared_ptr<Storage> storage_;
  std::unique_ptr<RunningServer> server_;
};

TEST_P(ServiceTest, TextsThatAreNotUtf8OrHoldANulAreRefusedAtTheDoor) {
  const std::string bad[] = {"\xff", "a\xc0\xaf", "\xed\xa0\x80", std::string("a\0b", 3)};
  for (const auto& text : bad) {
    EXPECT_EQ(Status("s=Server_Cups.uploadUserInfo", {{"devicesid", "d"}, {"FbName", text}, {"progress", "1"}}), 400);
    EXPECT_EQ(Status("s=Server_Cups.pullCpusRank", {{"devicesid", text}}), 400);
    EXPECT_EQ(Status("s=Server_Login.login", {{"name", text}, {"password", "p"}}), 400);
  }
  auto who = LogIn("ann");
  for (std::string data : {"{\"FbName\":\"a\\u0000b\"}", "{\"FbName\":\"\xff\"}", "{\"GoldCount\":18446744073709551615}"})
    EXPECT_EQ(Status("s=Server_User.firstUpdateUserInfo&project=5",
                     {{"fbid", who.first}, {"token", who.second}, {"data", data}}),
              400)
        << data;
  // A name SQLite stored before the door checked still leaves the board readable (PostgreSQL
  // never took one).
  if (GetParam() != "sqlite") return;
  storage_->UpsertCups({"", "bad\xff", "old-device", 3, 0, ""});
  int status = 0;
  json j = Post("s=Server_Cups.pullCpusRank", {{"devicesid", "d2"}}, &status);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(j["data"]["list"][0]["name"], "bad\xef\xbf\xbd");
}

// A pull shows names, avatars, scores and places; the only ids in it are the asker's own.
TEST_P(ServiceTest, PullsNameNoOtherPlayersIds) {
  auto ann = LogIn("ann");
  json first = Post("s=Server_Cups.uploadUserInfo",
                    {{"fbid", ann.first}, {"token", ann.second}, {"devicesid", "dev-ann"}, {"FbName", "ann"}, {"progress", "9"}});
  ASSERT_TRUE(first.contains("token"));
  json bo = Post("s=Server_Cups.uploadUserInfo", {{"devicesid", "dev-bo"}, {"FbName", "bo"}, {"progress", "4"}});
  json pull = Post("s=Server_Cups.pullCpusRank", {{"devicesid", "dev-bo"}, {"token", bo["token"]}});
  const std::string text = pull.dump();
  EXPECT_EQ(text.find(ann.first), std::string::npos);
  EXPECT_EQ(text.find("dev-ann"), std::string::npos);
  const json& list = pull["data"]["list"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["name"], "ann");
  EXPECT_EQ(list[0]["place"], 1);
  EXPECT_FALSE(list[0].contains("me"));
  EXPECT_EQ(list[1]["me"], true);
  EXPECT_EQ(list[1]["devicesid"], "dev-bo");
  EXPECT_EQ(pull["data"]["rank"], 2);
  // Ann's avatar key draws her picture, the same as her own id does.
  const std::string avatar = list[0]["avatar"];
  ASSERT_EQ(avatar.size(), 20u);
  httplib::Client c("127.0.0.1", server_->Port());
  auto by_key = c.Get(("/driftwell/picture/" + avatar).c_str());
  auto by_id = c.Get(("/driftwell/picture/" + ann.first).c_str());
  ASSERT_TRUE(by_key && by_id);
  EXPECT_EQ(by_key->status, 200);
  EXPECT_EQ(by_key->body, by_id->body);
  EXPECT_EQ(list[1]["avatar"], "");

  // The friends ranking: the own row is there, marked, even below the rows asked for.
  storage_->InsertUser({"900000000000001", "top", 50, 0, "{}"});
  ASSERT_TRUE(storage_->InsertUser({ann.first, "ann", 7, 0, "{}"}));
  json friends = Post("s=Server_User.getRankList&project=5", {{"fbid", ann.first}, {"token", ann.second}, {"count", "1"}});
  const json& rows = friends["data"]["list"];
  ASSERT_EQ(rows.size(), 2u) << friends.dump();
  EXPECT_FALSE(rows[0].contains("me"));
  EXPECT_EQ(rows[1]["me"], true);
  EXPECT_EQ(rows[1]["score"], 7);
  EXPECT_EQ(rows[1]["place"], 2);
  EXPECT_EQ(friends["data"]["rank"], 2);
}

// A board post speaks for its device only with the token its first post got back.
TEST_P(ServiceTest, BoardPostsCarryTheirDevicesToken) {
  const FormFields upload{{"devicesid", "X1"}, {"FbName", "x"}, {"progress", "5"}};
  json first = Post("s=Server_Cups.uploadUserInfo", upload);
  ASSERT_EQ(first.value("status", false), true);
  const std::string token = first.value("token", "");
  ASSERT_EQ(token.size(), 64u);
  auto with = [&](FormFields f, const std::string& progress, const std::string& t) {
    f[2].second = progress;
    if (!t.empty()) f.emplace_back("token", t);
    return f;
  };
  int status = 0;
  for (const std::string& t : {std::string(), std::string(64, 'a')}) {
    json refused = Post("s=Server_Cups.uploadUserInfo", with(upload, "999999", t), &status);
    EXPECT_EQ(status, 401);
    EXPECT_EQ(refused, json::parse("{\"status\":false,\"code\":401}"));
    Post("s=Server_ActiveRankID.uploadUserInfo",
         {{"devicesid", "X1"}, {"activeType", "collectstar"}, {"rankId", "7"}, {"progress", "999999"}, {"token", t}},
         &status);
    EXPECT_EQ(status, 401);
  }
  EXPECT_EQ(storage_->TopCups(5).at(0).score, 5);
  EXPECT_TRUE(storage_->TopActivity(7, "collectstar", 5).empty());
  json again = Post("s=Server_Cups.uploadUserInfo", with(upload, "6", token), &status);
  EXPECT_EQ(status, 200);
  EXPECT_FALSE(again.contains("token"));
  EXPECT_EQ(storage_->TopCups(5).at(0).score, 6);

  // A device first posted for by an account: that account's token speaks for it; another's not.
  auto ann = LogIn("ann"), bo = LogIn("bo");
  FormFields mine{{"fbid", ann.first}, {"devicesid", "A1"}, {"progress", "3"}, {"token", ann.second}};
  EXPECT_EQ(Status("s=Server_Cups.uploadUserInfo", mine), 200);
  EXPECT_EQ(Status("s=Server_Cups.uploadUserInfo", mine), 200);
  EXPECT_EQ(Status("s=Server_Cups.uploadUserInfo",
                   {{"fbid", bo.first}, {"devicesid", "A1"}, {"progress", "1"}, {"token", bo.second}}),
            401);
  // Naming an account with another's token is refused before the device is looked at.
  EXPECT_EQ(Status("s=Server_Cups.uploadUserInfo",
                   {{"fbid", ann.first}, {"devicesid", "B9"}, {"progress", "1"}, {"token", bo.second}}),
            401);
  EXPECT_FALSE(storage_->Device("B9"));
}

TEST_P(ServiceTest, TokensEndWithTheirLifetimeAtLogoutAndPastTheNewestTen) {
  auto ann = LogIn("ann");
  EXPECT_EQ(ReadStatus(ann), 200);
  now_ = now_ + 30 * 86400 - 1;
  EXPECT_EQ(ReadStatus(ann), 200);
  now_ = now_ + 1;
  EXPECT_EQ(ReadStatus(ann), 401);

  auto again = LogIn("ann");
  EXPECT_EQ(again.first, ann.first);
  EXPECT_EQ(Status("s=Server_Login.logout", {{"fbid", again.first}, {"token", again.second}}), 200);
  EXPECT_EQ(ReadStatus(again), 401);

  std::vector<std::pair<std::string, std::string>> logins;
  for (int i = 0; i < 11; ++i) {
    logins.push_back(LogIn("ann"));
    now_ = now_ + 1;
  }
  EXPECT_EQ(ReadStatus(logins[0]), 401);
  EXPECT_EQ(ReadStatus(logins[1]), 200);
  EXPECT_EQ(ReadStatus(logins[10]), 200);
}

TEST_P(ServiceTest, AccountNamesAreTrimmedAndMayNotHideCharacters) {
  auto alice = LogIn("alice");
  struct Case {
    std::string name;
    int status;  // 200: alice's account
  };
  const Case cases[] = {
      {"alice ", 200},         {" alice\xe2\x80\x83", 200},  // an em space
      {"   ", 400},            {"a\tb", 400},
      {"ali\xe2\x80\xae" "ecila", 400},  // right-to-left override
      {"al\xe2\x81\xa6ice", 400},     // left-to-right isolate
      {"al\xc2\x85ice", 400},         // a C1 control
  };
  for (const auto& c : cases) {
    int status = 0;
    json j = Post("s=Server_Login.login", {{"name", c.name}, {"password", "pw"}}, &status);
    EXPECT_EQ(status, c.status) << c.name;
    if (c.status == 200) { EXPECT_EQ(j.value("fbid", ""), alice.first) << c.name; }
  }
}

// Failed logins slow the next tries on that name, and from that address, while a right
// password from elsewhere is not checked either until the wait is over.
TEST_P(ServiceTest, RepeatedFailedLoginsAreSlowedDown) {
  auto alice = LogIn("alice", "right");
  auto login = [&](const std::string& name, const std::string& password) {
    int status = 0;
    json j = Post("s=Server_Login.login", {{"name", name}, {"password", password}}, &status);
    return status == 429 ? std::string("wait") : j.value("status", false) ? "ok" : "wrong";
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(login("alice", "guess"), "wrong") << i;
  EXPECT_EQ(login("alice", "right"), "wait");  // one second after the fifth
  now_ = now_ + 1.5;
  EXPECT_EQ(login("alice", "guess"), "wrong");
  EXPECT_EQ(login(" alice", "right"), "wait");  // now two seconds, whatever the spelling
  now_ = now_ + 2.5;
  EXPECT_EQ(login("alice", "right"), "ok");
  EXPECT_EQ(login("alice", "guess"), "wrong");  // a success starts the count again

  // The address: twenty failures spread over many names, then every name waits.
  now_ = now_ + 3600;
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(login("name" + std::to_string(i), "pw"), "ok");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(login("name" + std::to_string(i), "x"), "wrong") << i;
  EXPECT_EQ(login("name20", "pw"), "wait");
  now_ = now_ + 1.5;
  EXPECT_EQ(login("name20", "pw"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Backends, ServiceTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pf::server::test
