/*
 * Checks the path of a purchase through the receiver: buying by index adds it to a pending list,
 * the store's answer arrives through Pump or a direct callback, and a success that matches a
 * pending entry is granted once while an unmatched one is held. Cancels, errors, restores, price
 * lists, the product tables of two stores and the server time are covered as well. The fake game
 * records grants and windows, and the event log shows the reported revenue. Tests that change the
 * process-wide commodity catalogue reset it, because its active store and prices would otherwise
 * carry over.
 */
#include <algorithm>

#include "platform/native/game_interface_manager.hpp"
#include "platform/native/tessar_sdk.hpp"
#include "platform/platform_commands.hpp"
#include "platform_fixture.hpp"
#include "player/commodities/commodity_catalog.hpp"

namespace pf::test {
namespace {

class PurchaseTest : public PlatformTest {
 protected:
  // Counts the events of the purchase channel; it is a number of reports, not an amount of money.
  int Revenue() const {
    int n = 0;
    for (const auto& e : bridge->Log().Events()) n += e["channel"] == "purchase";
    return n;
  }
};

TEST_F(PurchaseTest, SuccessGrantsOnceDespiteRepeatedDeliveries) {
  bridge->Receiver().BuyProductByIndex(3);
  bridge->Pump();
  EXPECT_EQ(game.granted, std::vector<int>{3});
  EXPECT_EQ(game.hidden, std::vector<std::string>{"BuyBlockWindow"});
  EXPECT_EQ(Revenue(), 1);
  // Relies on the purchase report being the last event logged for this purchase.
  const auto& e = bridge->Log().Events().back();
  EXPECT_EQ(e["product"], "popfall.coins1000_999");
  EXPECT_DOUBLE_EQ(e["price"].get<double>(), 9.99);
  // The native side repeats the success, and the SDK re-delivers its event.
  PlatformCommands::Callback(*bridge, {"BuyCoinsOk_CallBack", "3"});
  // The callback above names the commodity by index and this event by product id; both mean
  // commodity 3, which is no longer pending, so neither grants again.
  bridge->Sdk().OnSdkEvent("OnPurchaseSuccessForProduct", R"({"id":"popfall.coins1000_999","currency":"USD","price":9.99})");
  EXPECT_EQ(game.granted, std::vector<int>{3});
  EXPECT_EQ(Revenue(), 1);
}

TEST_F(PurchaseTest, BadProductIndexGrantsNothingAndDropsTheBlocker) {
  // There are 41 products, so 41 is the first index past the end. "3 " and "0x3" would pass a
  // lenient number parser, and the last text overflows an int.
  for (const char* text : {"abc", "-1", "99", "41", "3 ", "0x3", "99999999999"}) {
    game = {};
    bridge->Receiver().BuyProductByIndex(3);
    device->TakeMessages();
    EXPECT_FALSE(bridge->Receiver().BuyCoinsOk_CallBack(text)) << text;
    EXPECT_TRUE(game.granted.empty()) << text;
    EXPECT_EQ(game.hidden, std::vector<std::string>{"BuyBlockWindow"}) << text;
    ASSERT_EQ(game.Opened("PurchaseResultWindow"), 1) << text;
    EXPECT_EQ(game.opened.back().second["result"], 4);
  }
  game = {};
  // An empty text is refused too, but quietly: no result window opens.
  EXPECT_FALSE(bridge->Receiver().BuyCoinsOk_CallBack(""));
  EXPECT_TRUE(game.opened.empty());
}

TEST_F(PurchaseTest, SuccessWithoutAPurchaseInFlightGrantsNothing) {
  EXPECT_FALSE(bridge->Receiver().BuyCoinsOk_CallBack("2"));
  bridge->Receiver().BuyProductByIndex(2);
  device->TakeMessages();
  EXPECT_FALSE(bridge->Receiver().BuyCoinsOk_CallBack("5")) << "not the product being bought";
  EXPECT_TRUE(bridge->Receiver().BuyCoinsOk_CallBack("2"));
  EXPECT_EQ(game.granted, std::vector<int>{2});
  // Held successes stay in order of arrival: the 2 that came before any purchase, then the 5 that
  // matched none. The 2 that was granted is not among them.
  EXPECT_EQ(bridge->Receiver().HeldPurchases(), (std::vector<int>{2, 5}));
}

// The store answers each purchase on its own, possibly late and out of order: each success
// grants its own product once, and cancel or error end only the purchase started last.
TEST_F(PurchaseTest, EveryPurchaseInFlightGetsItsOwnAnswerInAnyOrder) {
  auto& receiver = bridge->Receiver();
  for (int n : {3, 5, 3, 2, 4}) {
    // The answer is set again before each purchase, which keeps all five in flight together.
    PlatformCommands::StoreNext(*bridge, {"next", "pending"});
    receiver.BuyProductByIndex(n);
  }
  bridge->Pump();
  EXPECT_EQ(receiver.PendingPurchases(), (std::vector<int>{3, 5, 3, 2, 4}));
  receiver.BuyCoinsCancel("");
  EXPECT_EQ(receiver.PendingPurchases(), (std::vector<int>{3, 5, 3, 2})) << "the sheet on screen was the last one";
  // With 3, 5, 3, 2 pending, the answers 5 and 3 are granted, 4 was cancelled and is held, 2 and
  // the second 3 are granted, and the last 3 finds nothing pending and is held.
  for (const char* text : {"5", "3", "4", "2", "3", "3"}) receiver.BuyCoinsOk_CallBack(text);
  EXPECT_EQ(game.granted, (std::vector<int>{5, 3, 2, 3}));
  EXPECT_EQ(receiver.HeldPurchases(), (std::vector<int>{4, 3})) << "the cancelled one and a repeat are held";
  EXPECT_TRUE(receiver.PendingPurchases().empty());
}

TEST_F(PurchaseTest, CancelAndErrorShowTheirResultAndEndThePurchase) {
  struct Case {
    const char* next;
    int result;
  };
  // The result window gets 3 for a cancel and 4 for an error; the same 4 is expected for an
  // unusable product index.
  for (Case c : {Case{"cancel", 3}, Case{"error", 4}}) {
    game = {};
    ASSERT_TRUE(PlatformCommands::StoreNext(*bridge, {"next", c.next}).ok);
    bridge->Receiver().BuyProductByIndex(5);
    bridge->Pump();
    EXPECT_TRUE(game.granted.empty()) << c.next;
    EXPECT_EQ(game.hidden, std::vector<std::string>{"BuyBlockWindow"});
    ASSERT_EQ(game.Opened("PurchaseResultWindow"), 1);
    EXPECT_EQ(game.opened.back().second["result"], c.result) << c.next;
    EXPECT_TRUE(bridge->Receiver().PendingPurchases().empty());
    // The cancel or error has already removed the entry, so a success that arrives afterwards has
    // nothing to match and must not grant.
    EXPECT_FALSE(bridge->Receiver().BuyCoinsOk_CallBack("5")) << "a late success after " << c.next;
  }
  EXPECT_EQ(Revenue(), 0);
}

TEST_F(PurchaseTest, SuccessForAProductTheStoreDoesNotKnowShowsAnErrorAndReportsNoRevenue) {
  PlatformCommands::StoreNext(*bridge, {"next", "pending"});
  bridge->Receiver().BuyProductByIndex(4);
  // Purchase 4 is in flight, but the id in this event belongs to no known product. It must not be
  // granted as the pending one; it ends as error result 4.
  bridge->Sdk().OnSdkEvent("OnPurchaseSuccessForProduct", R"({"id":"popfall.unknown","currency":"USD","price":1})");
  EXPECT_TRUE(game.granted.empty());
  EXPECT_EQ(Revenue(), 0);
  ASSERT_EQ(game.Opened("PurchaseResultWindow"), 1);
  EXPECT_EQ(game.opened.back().second["result"], 4);
}

TEST_F(PurchaseTest, IndexOutsideTheStoreStartsNothingAndDropsTheBlocker) {
  // The count itself is the first index out of range. No native call is made, so no store answer
  // will come to hide the blocker, and it has to go at once.
  bridge->Receiver().BuyProductByIndex(CommodityCatalog::kCommodityCount);
  EXPECT_EQ(device->TakeRecordedCalls().size(), 0u);
  EXPECT_EQ(game.hidden, std::vector<std::string>{"BuyBlockWindow"});
  EXPECT_TRUE(bridge->Receiver().PendingPurchases().empty());
}

TEST_F(PurchaseTest, RestoreGrantsTheAdRemovalOnly) {
  bridge->Receiver().RestoreBuyOk("");
  // Restoring twice is allowed: the flag is merely set again, and neither call may count as a
  // sale.
  bridge->Receiver().RestoreBuyOk("");
  EXPECT_TRUE(game.restoredAds);
  EXPECT_TRUE(game.granted.empty());
  EXPECT_EQ(Revenue(), 0);
}

TEST_F(PurchaseTest, VerifyReportsTheProductTokenThenTheAllPurchasesToken) {
  struct Case {
    const char* text;
    std::vector<std::string> milestones;
  };
  const std::string all = "t_2_2_all_iap_pay";
  // The expected name for product 1 is asked from the analytics object, because that product has
  // no listed token of its own.
  const std::string unnamed = "t_" + bridge->Analytics().UnlistedToken("purchase_product_1");
  // Product 25 reports just the token for all purchases, 1 and 0 report a product token before it,
  // and a text that is empty or no number reports nothing. Whole vectors are compared, so the
  // order counts.
  for (const Case& c : {Case{"25", {all}}, Case{"1", {unnamed, all}}, Case{"0", {"t_2_2_removeads_iap_pay_099", all}},
                        Case{"", {}}, Case{"abc", {}}}) {
    ClearEvents();
    bridge->Receiver().BuyCoinsVerify(c.text);
    EXPECT_EQ(EventNames(), c.milestones) << '"' << c.text << '"';
  }
}

TEST_F(PurchaseTest, StorePricesReachTheCatalogueAndMalformedListsChangeNothing) {
  bridge->Sdk().Start();
  bridge->Pump();
  ASSERT_TRUE(game.pricesSet);
  ASSERT_EQ(game.prices.size(), 41u);
  EXPECT_EQ(game.prices[0].productId, "com.popfall.game.removeads.099");
  EXPECT_EQ(game.prices[0].price_currency_code, "USD");
  EXPECT_EQ(game.prices[0].price, 0.99);
  // A single JSON object is refused just like text that does not parse, because the price list has
  // to be an array.
  for (const char* bad : {"not json", R"({"productId":"x"})", "", "[1,"}) {
    game.pricesSet = false;
    bridge->Receiver().SetCommodityInfo(bad);
    EXPECT_FALSE(game.pricesSet) << bad;
  }
  // Junk entries are skipped, so those products keep the prices already in force.
  bridge->Receiver().SetCommodityInfo(
      R"([{"productId":7,"price":"x"},{"int_id":2},{"productId":"a","price_currency_code":"USD","price":"1"},)"
      R"({"productId":"b","price_currency_code":"USD","price":-1},)"
      R"({"productId":"ok","price_currency_code":"1,99 €","price":1.99}])");
  // Of the five entries one passes. The others have a number as id, no id or price, a price given
  // as text, or a negative price.
  ASSERT_EQ(game.prices.size(), 1u);
  EXPECT_EQ(game.prices[0].productId, "ok");
  EXPECT_EQ(game.prices[0].price_currency_code, "1,99 €");
}

// A purchase goes to the store's own product for the commodity and comes back as that
// commodity, through the active store's id table: the store's list order plays no part.
TEST_F(PurchaseTest, EveryCommodityBuysAndGrantsItsOwnProductInAnyStoreOrder) {
  CommodityCatalog::ResetInstanceForTest();
  StandInSettings settings;
  settings.catalog = LoadStandInCatalog();
  ASSERT_EQ(settings.catalog.size(), static_cast<std::size_t>(CommodityCatalog::kCommodityCount));
  // With a list in index order, a lookup by position would now turn a buy of 0 into 40, and the
  // check of the granted index would catch it.
  std::reverse(settings.catalog.begin(), settings.catalog.end());
  device = std::make_shared<HeadlessDevice>(settings);
  bridge = std::make_unique<PlatformBridge>(device, Host());
  for (int i = 0; i < CommodityCatalog::kCommodityCount; ++i) {
    SCOPED_TRACE(i);
    game.granted.clear();
    EXPECT_TRUE(bridge->Native().StoreSells(i));
    bridge->Receiver().BuyProductByIndex(i);
    bridge->Pump();
    EXPECT_EQ(game.granted, std::vector<int>{i});
  }
}

// The second store lists 38 products under its own prefix: each resolves to its commodity, and
// the three it lacks are neither offered nor bought.
TEST_F(PurchaseTest, SecondStoreResolvesItsOwnTableAndLacksTheChristmasPacks) {
  CommodityCatalog::ResetInstanceForTest();
  auto& catalogue = CommodityCatalog::Instance();
  catalogue.SetActiveStore(CommodityCatalog::Store::second);
  StandInSettings settings;
  for (const auto& [productId, id] : catalogue.SecondStoreTable())
    settings.catalog.push_back({"store." + productId, productId, "USD", "$1", 1.0});
  ASSERT_EQ(settings.catalog.size(), 38u);
  device = std::make_shared<HeadlessDevice>(settings);
  bridge = std::make_unique<PlatformBridge>(device, Host());
  for (int i = 0; i < CommodityCatalog::kCommodityCount; ++i) {
    SCOPED_TRACE(i);
    game = {};
    // Indexes 29, 30 and 31 are the ones this store lacks, which leaves 41 - 3 = 38 products.
    const bool sold = i < 29 || i > 31;
    EXPECT_EQ(bridge->Native().StoreSells(i), sold);
    bridge->Receiver().BuyProductByIndex(i);
    bridge->Pump();
    EXPECT_EQ(game.granted, sold ? std::vector<int>{i} : std::vector<int>{});
    EXPECT_EQ(game.Opened("PurchaseResultWindow"), sold ? 0 : 1) << "a product the store lacks ends as an error";
  }
  EXPECT_EQ(catalogue.CommodityIdOf(CommodityCatalog::FirstStoreProductId(3)), -1) << "the other store's ids are not ours";
  CommodityCatalog::ResetInstanceForTest();
}

TEST_F(PurchaseTest, StoreReportGivesEveryCatalogueRecordItsStorePrice) {
  CommodityCatalog::ResetInstanceForTest();
  PlatformHost host = Host();
  // Sends the price list into the real catalogue instead of the fake game's record, so the list
  // has to pass its product lookup.
  host.setStoreProducts = [](const std::vector<CommodityInfo>& l) { CommodityCatalog::Instance().SetStoreProducts(l); };
  bridge = std::make_unique<PlatformBridge>(device, host);
  bridge->Sdk().Start();
  bridge->Pump();
  const auto& catalogue = CommodityCatalog::Instance();
  EXPECT_EQ(catalogue.StoreList().size(), static_cast<std::size_t>(CommodityCatalog::kCommodityCount))
      << "every reported product is one the catalogue knows";
  for (int i = 0; i < CommodityCatalog::kCommodityCount; ++i) {
    auto c = catalogue.GetCommodity(i);
    ASSERT_TRUE(c.has_value()) << i;
    EXPECT_EQ(c->productId, CommodityCatalog::FirstStoreProductId(i));
    EXPECT_EQ(c->GetPriceInfo(), catalogue.GetDefaultCommodity(i)->GetPriceInfo()) << i;
  }
  CommodityCatalog::ResetInstanceForTest();
}

TEST(PriceList, UsdCarriesItsCodeOthersTheirPriceText) {
  auto list = TessarSdk::PriceList(
      R"([{"sku":"a","currency":"USD","price_text":"$0.99","price":0.99},)"
      R"({"sku":"b\"c","currency":"EUR","price_text":"1,99 \\€","price":1.99}])");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].price_currency_code, "USD");
  // For a currency other than USD this field holds the price text in place of the code.
  EXPECT_EQ(list[1].price_currency_code, "1,99 \\€");
  EXPECT_EQ(list[1].productId, "b\"c");
  EXPECT_DOUBLE_EQ(list[1].price, 1.99);
  EXPECT_TRUE(TessarSdk::PriceList("[]").empty());
  // Text that does not parse gives the same empty list as an empty array, so the result alone does
  // not tell them apart.
  EXPECT_TRUE(TessarSdk::PriceList("not json").empty());
}

TEST(ServerTime, FourteenDigitsOfARealTimeOnly) {
  CivilTime nine{2023, 1, 5, 9, 30, 0};
  CivilTime evening{2023, 1, 5, 21, 30, 0};
  // The digits are year, month, day, hour, minute and second, so 20230105093000 is 5 January 2023,
  // 09:30:00.
  EXPECT_EQ(ParseSdkTime("20230105093000"), FromCivil(nine));
  EXPECT_EQ(ParseSdkTime("20230105213000"), FromCivil(evening));
  EXPECT_EQ(ParseSdkTime("20240229000000"), FromCivil({2024, 2, 29, 0, 0, 0}));
  // In order: 13 digits, 15 digits, a letter at the end, hour 24, month 13, 30 February, 29
  // February in a year that is no leap year, year 0, and no text.
  for (const char* bad : {"2023010509300", "202301050930000", "2023010509300a", "20230105243000", "20231305093000",
                          "20230230093000", "20230229120000", "00000105093000", ""})
    EXPECT_FALSE(ParseSdkTime(bad).has_value()) << bad;
}

TEST_F(PurchaseTest, UnreadableServerTimeIsIgnoredNotTakenAsYearOne) {
  bridge->Receiver().SetSdkTime("2023010509300");
  EXPECT_TRUE(game.serverTimes.empty());
  bridge->Native().GetServerTime();  // the stand-in answers from the wall clock
  bridge->Pump();
  ASSERT_EQ(game.serverTimes.size(), 1u);
  // The clock stands still at kStart, so the time must survive being written as text and parsed
  // back without losing a second.
  EXPECT_EQ(game.serverTimes[0], static_cast<UnixSeconds>(kStart));
}

TEST_F(PurchaseTest, UnknownOrOversizedCallbacksChangeNothing) {
  EXPECT_FALSE(PlatformCommands::Callback(*bridge, {"GrantEverything", "1"}).ok);
  // One character over the limit, the shortest text that the size check has to refuse.
  EXPECT_FALSE(bridge->Receiver().Receive("SetCommodityInfo", std::string(GameInterfaceManager::kMaxCallbackBytes + 1, '[')));
  EXPECT_FALSE(game.pricesSet);
}

// Two features sell one product: each success is granted as the purchase of the one that
// started it, oldest first, and a cancel ends the latest with its owner.
TEST_F(PurchaseTest, ASuccessIsGrantedAsThePurchaseOfTheOwnerThatStartedIt) {
  auto& receiver = bridge->Receiver();
  std::vector<std::string> owners;
  // The owner is read inside the grant hook because the receiver names it only while a grant is
  // running.
  bridge->Host().buyShopItem = [&](int) { owners.push_back(receiver.GrantingPurchaseOwner()); };
  // Four purchases of one product are in flight together, and an empty owner is an entry like the
  // others.
  for (const char* owner : {"A", "B", "", "C"}) {
    PlatformCommands::StoreNext(*bridge, {"next", "pending"});
    receiver.BuyProductByIndex(3, owner);
  }
  bridge->Pump();
  EXPECT_TRUE(receiver.IsPurchasePendingFor(3, "B"));
  EXPECT_FALSE(receiver.IsPurchasePendingFor(3, "D"));
  receiver.BuyCoinsCancel("");
  EXPECT_FALSE(receiver.IsPurchasePendingFor(3, "C"));
  // After the cancel removed C, three entries remain for four successes: A, B and the empty owner
  // are granted in that order, and the fourth grants nothing.
  for (int i = 0; i < 4; ++i) receiver.BuyCoinsOk_CallBack("3");
  EXPECT_EQ(owners, (std::vector<std::string>{"A", "B", ""}));
  EXPECT_EQ(receiver.GrantingPurchaseOwner(), "") << "only while granting";
}

}  // namespace
}  // namespace pf::test
