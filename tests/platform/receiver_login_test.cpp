/*
 * Checks how the receiver restores a player from the text of a cloud record and what it sends
 * back. A record is parsed, merged into the inventory and level progress where its values are
 * larger, and answered with uploads where the local ones are. The other tests cover login results,
 * delayed ranking requests, the friends list and the full record sent for a new user. Each test
 * sets local state, hands the receiver a text or list, and reads the inventory, the saves and what
 * the fake game recorded.
 */
#include <string>
#include <vector>

#include "platform/native/game_interface_manager.hpp"
#include "platform/player_wiring.hpp"
#include "platform_fixture.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace pf::test {
namespace {

// The tests take an opening of this window as the notice that a restore changed something.
constexpr const char* kRestored = "RefreshUserDataWindow";

// The receiver over the real player state; the server client is a pair of counters.
class ReceiverLoginTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
    ProgressManager::ResetInstanceForTest();
    PlatformHost host = Host();
    FillPlayerHooks(host);
    // These hooks are set after FillPlayerHooks, so it cannot replace them. They write to members
    // of the fixture, which outlives the bridge's use of them.
    host.readUserRecord = [this] { ++reads; };
    host.firstAddUser = [this](const std::string& data) { firstAdds.push_back(data); };
    host.showLevelOnMap = [this](int level) { mapLevel = level; };
    bridge = std::make_unique<PlatformBridge>(device, host);
    ConnectPlayerServices(*bridge);
    ProgressManager::Instance().Load();
    PlayerDataManager::Instance().Load();
  }
  void TearDown() override {
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
    ProgressManager::ResetInstanceForTest();
    PlatformTest::TearDown();
  }
  GameInterfaceManager& Receiver() { return bridge->Receiver(); }
  PlayerInventory& Inv() { return PlayerDataManager::Instance().Inventory(); }
  void SetLocal(int gold, int boosters) {
    auto& data = PlayerDataManager::Instance();
    // Changes a copy and hands it back whole, with one count for all six boosters. Tests that
    // inspect uploads clear game.uploads afterwards, so nothing sent during this setup is counted.
    PlayerInventory inv = data.Inventory();
    inv.gold = gold;
    inv.randomPosRocket = inv.randomPosBomb = inv.randomPosBall = boosters;
    inv.hammer = inv.crossRocket = inv.ferrisWheel = boosters;
    data.SetInventory(inv);
  }
  // A valid record: gold, six boosters, rated, no-ads, progress, stars, star total, pay text,
  // levels, pet power, fashions.
  static std::string Record(const std::string& gold = "2000", const std::string& progress = "57",
                            const std::string& pay = "2,19.99,", const std::string& levels = "0,3,900;1,2,700") {
    // Makes 17 fields separated by bars. The ending "|4||" is the pet power followed by two empty
    // fashion fields, and the six numbers after the gold are the boosters in the order rocket,
    // bomb, ball, hammer, cross rocket, ferris wheel.
    return gold + "|3|1|5|1|9|1|1|0|" + progress + "|40|120|" + pay + "|" + levels + "|4||";
  }

  int reads = 0;
  std::vector<std::string> firstAdds;
  int mapLevel = -1;
};

TEST_F(ReceiverLoginTest, DamagedRecordsChangeNothing) {
  SetLocal(500, 2);
  game.uploads.clear();
  const std::string good = Record();
  // Rebuilds the first n fields of the good record, so pieces(2) is "2000|3". Keep n at 17 or
  // less: the last field has no bar after it, npos + 1 wraps to 0, and a further round would start
  // again at the gold.
  auto pieces = [&](int n) {
    std::string out;
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
      std::size_t bar = good.find('|', at);
      out += (i ? "|" : "") + good.substr(at, bar - at);
      at = bar + 1;
    }
    return out;
  };
  std::vector<std::string> bad;
  // Ten to sixteen fields are too few, and the entry added after the loop has eighteen, one too
  // many.
  for (int n = 10; n <= 16; ++n) bad.push_back(pieces(n));
  bad.push_back(good + "|extra");
  bad.push_back(Record("2000", "-1"));
  bad.push_back(Record("2000", "999999"));
  bad.push_back(Record("2000", "3650"));
  bad.push_back(Record("-5"));
  // This value still fits an int and is refused all the same, so the accepted range ends below the
  // largest int.
  bad.push_back(Record("2147483647"));
  bad.push_back(Record("12abc"));
  bad.push_back(Record(" 2000"));
  // A good pay text is a coupon count and a paid total, each closed by a comma, as in "2,19.99,".
  // These four break the count, the total or the commas.
  bad.push_back(Record("2000", "57", "x,1.0,"));
  bad.push_back(Record("2000", "57", "2,1e9,"));
  bad.push_back(Record("2000", "57", "2,-1,"));
  bad.push_back(Record("2000", "57", "19.99"));
  bad.push_back("");
  // Local state is set once before the loop, so anything taken from one bad record would also show
  // in the checks of the records after it.
  for (const auto& record : bad) {
    EXPECT_FALSE(Receiver().RefreshProgress(record)) << record;
    EXPECT_EQ(Inv().gold, 500) << record;
    EXPECT_EQ(Inv().hammer, 2) << record;
    EXPECT_EQ(ProgressManager::Instance().CurrentLevel(), 0) << record;
    EXPECT_EQ(ProgressManager::Instance().GetTotalStars(), 0) << record;
  }
  EXPECT_EQ(game.Opened(kRestored), 0);
  EXPECT_TRUE(game.uploads.empty());
  EXPECT_EQ(mapLevel, -1);
}

TEST_F(ReceiverLoginTest, RicherRecordRaisesEachCounterAndSendsLargerLocalOnesBack) {
  SetLocal(500, 2);
  Inv().hammer = 9;  // more than the record holds
  game.uploads.clear();
  // Counts are merged one by one, the larger winning: local 2, 2, 2 against 3, 1, 5 gives 3, 2, 5
  // for the three random boosters.
  ASSERT_TRUE(Receiver().RefreshProgress(Record()));
  EXPECT_EQ(Inv().gold, 2000);
  EXPECT_EQ(PlayerInventory::Load().gold, 2000) << "saved at once";
  EXPECT_EQ(Inv().randomPosRocket, 3);
  EXPECT_EQ(Inv().randomPosBomb, 2) << "a smaller cloud count keeps the local one";
  EXPECT_EQ(Inv().randomPosBall, 5);
  EXPECT_EQ(Inv().hammer, 9);
  EXPECT_EQ(Inv().crossRocket, 9);
  EXPECT_EQ(Inv().hasRated, 1);
  // The pay text "2,19.99," supplies both this count and the total below.
  EXPECT_EQ(Inv().freeCoupon, 2);
  EXPECT_EQ(Inv().UserTotalCash, 19.99);
  EXPECT_EQ(Inv().petPower, 4);
  auto& progress = ProgressManager::Instance();
  EXPECT_EQ(progress.CurrentLevel(), 57) << "level index 56 got its star";
  // Each levels entry is index, stars and best score, so "0,3,900;1,2,700" gives level 0 three
  // stars and level 1 a best score of 700.
  EXPECT_EQ(progress.GetLevel(0)->stars, 3);
  EXPECT_EQ(progress.GetLevel(1)->bestScore, 700);
  EXPECT_EQ(mapLevel, 57);
  EXPECT_EQ(game.Opened(kRestored), 1);
  bool hammerBack = false;
  // Other fields may be uploaded as well, so the loop looks for one object that holds exactly this
  // field instead of relying on a position.
  for (const auto& u : game.uploads) hammerBack |= u == nlohmann::json{{"GameProp1", 9}};
  EXPECT_TRUE(hammerBack) << "the larger local hammer count goes back up";

  // The same record again changes nothing, so no notice.
  EXPECT_TRUE(Receiver().RefreshProgress(Record()));
  EXPECT_EQ(game.Opened(kRestored), 1);
}

TEST_F(ReceiverLoginTest, RecordOfAPlayerWhoPassedNoLevelStillRestoresTheWallet) {
  SetLocal(100, 0);
  ASSERT_TRUE(Receiver().RefreshProgress(Record("700", "0", "", "")));
  EXPECT_EQ(Inv().gold, 700);
  EXPECT_EQ(ProgressManager::Instance().CurrentLevel(), 0);
  // The record still carries 40 and 120 in its star fields; without level entries they do not
  // raise the local total.
  EXPECT_EQ(ProgressManager::Instance().GetTotalStars(), 0);
  EXPECT_EQ(game.Opened(kRestored), 1);
}

TEST_F(ReceiverLoginTest, EmptyPayTextRestoresNothingOfItAndKeepsLocalValues) {
  Inv().freeCoupon = 3;
  // An empty pay text is accepted, whereas a filled one without its commas, such as "19.99", makes
  // the whole record fail.
  ASSERT_TRUE(Receiver().RefreshProgress(Record("2000", "57", "")));
  EXPECT_EQ(Inv().freeCoupon, 3);
  EXPECT_FLOAT_EQ(Inv().UserTotalCash, 0);
}

TEST_F(ReceiverLoginTest, CoinAndBoosterRestoresTakeOnlyLargerWellFormedCounts) {
  struct Coins {
    int local;
    const char* text;
    int after;
  };
  // Local 1200 against 900 stays, and 800 rises to 900. The other texts are refused and leave 800:
  // an exponent, a minus sign, no digits, a trailing letter and a number too large for an int.
  for (Coins c : {Coins{1200, "900", 1200}, Coins{800, "900", 900}, Coins{800, "9e9", 800}, Coins{800, "-5", 800},
                  Coins{800, "", 800}, Coins{800, "900x", 800}, Coins{800, "99999999999", 800}}) {
    SetLocal(c.local, 2);
    Receiver().Receive("UpdateCoins", c.text);
    EXPECT_EQ(Inv().gold, c.after) << c.text;
    EXPECT_EQ(PlayerInventory::Load().gold, c.after) << c.text;
  }
  SetLocal(0, 2);
  // The list may stand in braces. Against a local 2 everywhere, 3,0,5 gives 3,2,5, and the three
  // ones leave the remaining boosters at 2.
  Receiver().Receive("UpdatePropsCount", "{3,0,5,1,1,1}");
  EXPECT_EQ(Inv().randomPosRocket, 3);
  EXPECT_EQ(Inv().randomPosBomb, 2);
  EXPECT_EQ(Inv().randomPosBall, 5);
  EXPECT_EQ(Inv().hammer, 2);
  EXPECT_EQ(PlayerInventory::Load().randomPosBall, 5);
  // One bad place refuses the whole list: five counts, a letter, a negative, seven counts, an
  // empty place. The good places are larger than the local 2, so a partial restore would show.
  for (const char* text : {"3,9,9,9,9", "{a,9,9,9,9,9}", "9,9,9,9,9,-1", "9,9,9,9,9,9,9", "9,9,,9,9,9"}) {
    SetLocal(0, 2);
    Receiver().Receive("UpdatePropsCount", text);
    EXPECT_EQ(Inv().randomPosRocket, 2) << text;
    EXPECT_EQ(Inv().ferrisWheel, 2) << text;
  }
}

TEST_F(ReceiverLoginTest, FailedLoginOnlyOpensTheFailWindowAndForgetsTheAccount) {
  Receiver().Receive("UserLogInSuccess", "false");
  EXPECT_EQ(game.Opened("LogInFailWindow"), 1);
  EXPECT_EQ(game.opened.back().second["loginType"], 0);
  EXPECT_EQ(reads, 0) << "no record is read after a failed login";
  EXPECT_TRUE(Receiver().GetFacebookId().empty());

  int logins = 0;
  auto sub = Receiver().LoggedIn.Connect([&] { ++logins; });
  Receiver().Receive("UserLogInSuccess", "true");
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(logins, 1);
  // Still 1 from the failed login above, so the success opened no further fail window.
  EXPECT_EQ(game.Opened("LogInFailWindow"), 1);
}

TEST_F(ReceiverLoginTest, RankingWindowsStillOpenFiveSecondsAfterALoginAskAgain) {
  game.shown["RankingWindow"] = true;
  std::vector<std::string> asked;
  std::vector<std::string> redrawn;
  // This changes the host that the bridge already holds. The fixture's own Host() would only build
  // a new one and leave the bridge as it was.
  bridge->Host().refreshWindow = [&](const std::string& w) { redrawn.push_back(w); };
  auto sub = Receiver().RankingRequestDue.Connect([&](const std::string& w) { asked.push_back(w); });
  // A successful login redraws the open window at once, but the request for ranks waits for five
  // seconds on the clock and goes out in Pump: nothing after 4, both windows after 4 + 1.
  Receiver().UserLogInSuccess("true");
  EXPECT_EQ(redrawn, std::vector<std::string>{"RankingWindow"});
  clock->Advance(4);
  bridge->Pump();
  EXPECT_TRUE(asked.empty());
  game.shown["StarCollectActivityWindow"] = true;  // opened during the wait
  clock->Advance(1);
  bridge->Pump();
  // The second window was not open at login, so what is shown is looked up when the wait ends.
  EXPECT_EQ(asked, (std::vector<std::string>{"RankingWindow", "StarCollectActivityWindow"}));
  // Without an open window nothing is asked.
  game.shown.clear();
  asked.clear();
  Receiver().UserLogInSuccess("true");
  clock->Advance(6);
  bridge->Pump();
  EXPECT_TRUE(asked.empty());
}

TEST_F(ReceiverLoginTest, FriendsRankListAddsRowsAndThePlayersOwnEntry) {
  int raised = 0;
  auto sub = Receiver().FriendRanksUpdated.Connect([&] { ++raised; });
  Receiver().UpdateFBRankScore({});
  // An empty list raises no update.
  EXPECT_EQ(raised, 0);
  ProgressManager::Instance().SetStars(11, 2);
  RankList list;
  list.list = {{"1", "Ann", 30, 0}, {"2", "Bo", 20, 0}, {"3", "Cy", 10, 0}};
  list.rank = 4;
  Receiver().UpdateFBRankScore(list);
  ASSERT_EQ(Receiver().FriendRanks().size(), 3u);
  EXPECT_EQ(Receiver().FriendRanks()[1].name, "Bo");
  // Stars on level index 11 mean 12 levels passed, and that number is the player's own score. The
  // place of 4 comes from the list's rank field, not from the three rows.
  EXPECT_EQ(Receiver().SelfRank().score, 12);
  EXPECT_EQ(Receiver().SelfRankPlace(), 4);
  EXPECT_EQ(raised, 1);
  Receiver().ClearFriendRanks();
  EXPECT_TRUE(Receiver().FriendRanks().empty());
}

TEST_F(ReceiverLoginTest, FirstAddSendsTheWholeRecordInItsOrder) {
  SetLocal(750, 1);
  ProgressManager::Instance().SetStars(0, 3);
  Receiver().Receive("AddUser", "");
  ASSERT_EQ(firstAdds.size(), 1u);
  // ordered_json keeps the keys in the order of the text. Plain nlohmann::json would sort them,
  // and the comparison of the order below would be meaningless.
  auto doc = nlohmann::ordered_json::parse(firstAdds[0]);
  std::vector<std::string> keys;
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"OsType", "FbName", "GoldCount", "RandomProp1", "RandomProp2",
                                            "RandomProp3", "GameProp1", "GameProp2", "GameProp3", "HasRate",
                                            "HasRemoveAds", "UserProgress", "StarNumber", "StarCount", "LifeTime",
                                            "Level_StarCount", "PetPower", "PetFashion_HasGet",
                                            "PetFashion_IsUsing", "Redeemed_Orders"}));
  EXPECT_EQ(doc["GoldCount"], 750);
  EXPECT_EQ(doc["UserProgress"], 1);
  // Index, stars and best score, the same triple as in a record's levels text; the score is 0
  // because only stars were set.
  EXPECT_EQ(doc["Level_StarCount"]["Level_0000"], "0,3,0");
  EXPECT_EQ(doc["LifeTime"], "0,0,");
}

TEST_F(ReceiverLoginTest, PlayerChangesUploadAsTheCloudRecordsFields) {
  game.uploads.clear();
  // A copy, so the setters run on an object other than the manager's inventory. Six calls give
  // five uploads, since the last one lowers the total.
  PlayerInventory inv = Inv();
  inv.SetGold(inv.gold + 10);
  inv.SetHammer(inv.hammer + 1);
  inv.SetRandomPosBall(inv.randomPosBall + 1);
  inv.SetFreeCoupon(inv.freeCoupon + 1);
  inv.SetTotalCash(inv.UserTotalCash + 4.99);
  inv.SetTotalCash(inv.UserTotalCash - 1);  // only a growing total is sent
  ASSERT_EQ(game.uploads.size(), 5u);
  EXPECT_TRUE(game.uploads[0].contains("GoldCount"));
  EXPECT_TRUE(game.uploads[1].contains("GameProp1"));
  EXPECT_TRUE(game.uploads[2].contains("RandomProp3"));
  // The pay text of the inventory that changed, not of the one the manager still holds.
  EXPECT_EQ(game.uploads[3]["LifeTime"], "1,0,");
  // Coupons and total share one field, so the coupon added a step earlier is sent again along with
  // the 4.99.
  EXPECT_EQ(game.uploads[4]["LifeTime"], "1,4.99,");
}

}  // namespace
}  // namespace pf::test
