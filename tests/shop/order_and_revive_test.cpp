/*
 * Checks redeemable orders, the rotating revive pack and the comma-separated player snapshot of
 * the purchase report. An order passes through ParseOrders and SetOrders to GrantOrder, which pays
 * into the player state, saves the id as redeemed and uploads the list of ids. The revive pack
 * keeps a saved id that rotates, and a time limit between offers. LoadShop stands for a restart,
 * after which a manager has to be fetched through Instance() again.
 */
#include "shop_fixture.hpp"

#include "engine/log.hpp"
#include "frame/scenes/level_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "player/player_services.hpp"
#include "shop/purchase_event_formatter.hpp"

namespace pf::test {
namespace {

using Orders = ShopFixture;

TEST_F(Orders, BadRemoteValuesGiveNoOrdersAndBadOrdersAreLeftOut) {
  // Each text fails in its own way: no text, no JSON, an object or a number where an array is
  // wanted, and an array cut short.
  for (const char* bad : {"", "not json", "{\"OrderID\":\"A1\"}", "[", "42"})
    EXPECT_TRUE(OrderInquireManager::ParseOrders(bad).empty()) << bad;
  // One bad entry costs itself, not the whole list. Left out here are a negative count, a life
  // time beyond the limit, a fraction, a missing id, a bare string and a numeric PlayerID. Both A1
  // entries pass, hence a size of two, and the choice between them is left to the grant.
  auto orders = OrderInquireManager::ParseOrders(
      R"([{"OrderID":"A1","GoldCount":100},{"OrderID":"N","GoldCount":-1},{"OrderID":"H","LifeTime":99999999},)"
      R"({"OrderID":"F","GameProp1":1.5},{"GoldCount":5},"text",{"OrderID":"P","PlayerID":7},{"OrderID":"A1","GoldCount":9}])");
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].GoldCount, 100);
  OrderInquireManager::Instance().SetOrders(orders);
  auto granted = OrderInquireManager::Instance().GrantOrder("A1");
  EXPECT_EQ(granted.GoldCount, 100) << "the first order of an id wins";
}

TEST_F(Orders, AnOrderIsRedeemedOnceAndTheIdsSurviveAsAJsonArray) {
  auto& o = OrderInquireManager::Instance();
  o.SetOrders(OrderInquireManager::ParseOrders(R"([{"OrderID":"A,1","GoldCount":50},{"OrderID":"B2","HasRemoveAds":1}])"));
  o.GrantOrder("A,1");
  o.GrantOrder("B2");
  EXPECT_EQ(Data().Inventory().gold, 50);
  EXPECT_EQ(Data().Inventory().removeAds, 1);
  EXPECT_EQ(Prefs().GetString(OrderInquireManager::kRedeemedKey), R"(["A,1","B2"])");
  LoadShop();
  // Fetched anew, because LoadShop has reset the instance that o refers to.
  EXPECT_TRUE(OrderInquireManager::Instance().IsGranted("A,1")) << "an id with a comma stays whole";
  EXPECT_FALSE(OrderInquireManager::Instance().IsGranted("A"));
  // The comma list of older saves still reads.
  Prefs().SetString(OrderInquireManager::kRedeemedKey, "X1,Y2,");
  LoadShop();
  // The comma at the end of the old list adds no empty id.
  EXPECT_EQ(OrderInquireManager::Instance().Redeemed(), (std::vector<std::string>{"X1", "Y2"}));
}

TEST_F(Orders, RedeemedIdsMirrorTheCloudRecordAndStayBounded) {
  std::vector<nlohmann::json> uploads;
  // The hook is in place before the first grant, so uploads holds every body sent in this test, in
  // order.
  Platform().Host().uploadUserField = [&](const nlohmann::json& body) { uploads.push_back(body); };
  auto& o = OrderInquireManager::Instance();
  o.SetOrders(OrderInquireManager::ParseOrders(R"([{"OrderID":"L1","GoldCount":5}])"));
  o.GrantOrder("L1");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0]["Redeemed_Orders"], nlohmann::json::array({"L1"}));
  // The cloud's ids join; only an id the cloud lacked is sent back.
  o.MergeRedeemed({"C1", "L1"});
  // C1 came from the cloud and L1 is known to both sides, so there is nothing to send.
  EXPECT_EQ(uploads.size(), 1u);
  EXPECT_EQ(o.Redeemed(), (std::vector<std::string>{"C1", "L1"}));
  // This cloud list lacks C1 and L1, so the whole union goes up, with the cloud's ids in front.
  o.MergeRedeemed({"C2"});
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[1]["Redeemed_Orders"], nlohmann::json::array({"C2", "C1", "L1"}));
  LoadShop();
  EXPECT_TRUE(OrderInquireManager::Instance().IsGranted("C2")) << "merged ids are saved";
  std::vector<std::string> many;
  for (std::size_t i = 0; i < OrderInquireManager::kMaxRedeemed; ++i) many.push_back("N" + std::to_string(i));
  // A full list from the cloud plus the three ids already held is three over the bound. Cloud ids
  // go in front of the local ones, so L1 stands last and survives the cut.
  OrderInquireManager::Instance().MergeRedeemed(many);
  const auto& kept = OrderInquireManager::Instance().Redeemed();
  EXPECT_EQ(kept.size(), OrderInquireManager::kMaxRedeemed);
  EXPECT_EQ(kept.back(), "L1") << "the newest stay";
  EXPECT_TRUE(OrderInquireManager::ParseOrders(
                  nlohmann::json::array({{{"OrderID", std::string(OrderInquireManager::kMaxOrderIdBytes + 1, 'x')}}}).dump())
                  .empty())
      << "an id too long for the cloud record is no order";
}

TEST_F(Orders, ProgressIsRestoredOnlyWithinTheLevelsTheGameHas) {
  auto& o = OrderInquireManager::Instance();
  // Read from the game instead of written as a number, so that BIG lies past the end however many
  // levels there are.
  const int levels = Progress().LevelCount();
  o.SetOrders(OrderInquireManager::ParseOrders(
      "[{\"OrderID\":\"Z\",\"GameProgress\":0},{\"OrderID\":\"BIG\",\"GameProgress\":" + std::to_string(levels + 50) +
      ",\"StarProgress\":5}]"));
  o.GrantOrder("Z");
  EXPECT_EQ(Progress().CurrentLevel(), 0) << "no level below 1";
  o.GrantOrder("BIG");
  EXPECT_EQ(Progress().CurrentLevel(), levels) << "up to the last level, not past it";
}

TEST_F(Orders, OrderForAnotherPlayerIsNotTheirs) {
  auto& o = OrderInquireManager::Instance();
  // Three cases: this device's own id, a foreign id, and no PlayerID at all, which fits any
  // player.
  o.SetOrders(OrderInquireManager::ParseOrders(
      "[{\"OrderID\":\"MINE\",\"PlayerID\":\"" + Platform().Native().GetUniqueId() + "\"},{\"OrderID\":\"YOURS\",\"PlayerID\":\"x\"},{\"OrderID\":\"ANY\"}]"));
  EXPECT_TRUE(o.IsForThisPlayer("MINE"));
  EXPECT_FALSE(o.IsForThisPlayer("YOURS"));
  EXPECT_TRUE(o.IsForThisPlayer("ANY"));
  o.GrantOrder("YOURS");
  EXPECT_FALSE(o.IsGranted("YOURS")) << "checked at the grant too";
  o.GrantOrder("MINE");
  o.GrantOrder("MINE");
  EXPECT_EQ(o.Redeemed(), std::vector<std::string>{"MINE"});
}

TEST(OrderTexts, LifeTimeReadsInMinutesHoursDaysOrForever) {
  struct Case {
    int minutes;
    const char* text;
  };
  // Whole units are rounded down: 90 / 60 gives 1H, 1439 / 60 gives 23H and 2880 / 1440 gives 2D.
  // 1440000 minutes are 1000 days, which reads as forever.
  for (Case c : {Case{45, "45m"}, Case{59, "59m"}, Case{60, "1H"}, Case{90, "1H"}, Case{1439, "23H"},
                 Case{2880, "2D"}, Case{1440000, "~"}})
    EXPECT_EQ(OrderInquireManager::LifeText(c.minutes), c.text) << c.minutes;
  OrderRecord only;
  only.LifeTime = 90;
  // A reward is made for a field that holds something, so this record gives one entry and a blank
  // record gives none.
  auto rewards = OrderInquireManager::BuildRewards(only);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].IconName, "qox_heart_Infinite");
  EXPECT_EQ(rewards[0].Text, "1H");
  EXPECT_TRUE(OrderInquireManager::BuildRewards(OrderRecord{}).empty());
}

using Revive = ShopFixture;

TEST_F(Revive, RotationWrapsAndABadSavedIdIsClamped) {
  auto& r = RelivePackManager::Instance();
  EXPECT_EQ(r.GetPackId(), 22);
  // There are four packs, 22 to 25, and the fourth step shows 25 going back to 22.
  for (int expected : {23, 24, 25, 22}) {
    r.NextPack();
    EXPECT_EQ(r.GetPackId(), expected);
  }
  // An id past the end goes to the nearest valid one, 25, and does not wrap round to 22.
  Prefs().SetInt(RelivePackManager::kPackIdKey, 99);
  LoadShop();
  EXPECT_EQ(RelivePackManager::Instance().GetPackId(), 25);
  EXPECT_EQ(RelivePackManager::Instance().GetPack(25)->mInfiniteLifeHours, 240);
}

TEST_F(Revive, OfferedOnEveryThirdFailureAtMostOnceInTenMinutes) {
  auto& r = RelivePackManager::Instance();
  // Zero is a multiple of three as well, so it has to be refused separately.
  for (int fails : {0, 1, 2, 4, 5}) EXPECT_FALSE(RelivePackManager::OfferWanted(fails)) << fails;
  for (int fails : {3, 6, 9}) EXPECT_TRUE(RelivePackManager::OfferWanted(fails)) << fails;
  EXPECT_TRUE(r.CanPop()) << "never popped: long ago";
  r.RecordPop();
  clock->Advance(600);
  EXPECT_FALSE(r.CanPop());
  clock->Advance(1);
  EXPECT_TRUE(r.CanPop());
  r.RecordPop();
  // The last pop now lies an hour ahead, so the time since it is -3600 seconds, which is not more
  // than 600.
  clock->Advance(-3600);
  EXPECT_FALSE(r.CanPop()) << "a clock set back lifts no limit";
}

using PurchaseReport = ShopFixture;

TEST_F(PurchaseReport, SnapshotHasThirteenFieldsAndThePlaceOrWhereThePlayerIs) {
  auto& f = PurchaseEventFormatter::Instance();
  // With no place set, the last field falls back to the current scene: L for the main scene, G in
  // a level.
  f.SetPlace("");
  LevelManager::Instance().SetCurrentScene(static_cast<int>(SceneId::Main));
  std::string state = f.BuildPlayerState();
  EXPECT_EQ(std::count(state.begin(), state.end(), ','), 12);
  EXPECT_EQ(state.substr(0, 4), "001,");
  EXPECT_EQ(state.back(), 'L');
  LevelManager::Instance().SetCurrentScene(static_cast<int>(SceneId::GamePlay));
  EXPECT_EQ(f.BuildPlayerState().back(), 'G');
  f.SetPlace("G8");
  // From C++17 on, the object of a call is evaluated before its arguments, so LastState() is
  // already the text just built. Its last three characters are the comma and the place.
  EXPECT_EQ(f.BuildPlayerState().substr(f.LastState().size() - 3), ",G8");
  Data().AddInfiniteLife(1);
  // Copied after AddInfiniteLife, so that writing it back cannot restore a state from before that
  // call.
  PlayerInventory inv = Data().Inventory();
  inv.lives = 2;
  Data().SetInventory(inv);
  std::vector<std::string> fields;
  std::string field;
  // The added comma closes the thirteenth field, which has none of its own and would otherwise not
  // be stored.
  for (char c : f.BuildPlayerState() + ",") {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  ASSERT_EQ(fields.size(), 13u);
  EXPECT_EQ(fields[4], "99") << "infinite lives whatever the count";
  // Place and scene sit in singletons that ShopFixture's own TearDown steps do not reset, so they
  // are put back for the next test.
  f.SetPlace("");
  LevelManager::Instance().SetCurrentScene(0);
}

}  // namespace
}  // namespace pf::test
