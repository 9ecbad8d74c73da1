// The pet list as a player meets it on the map: opened from the home screen's pet button, a pet
// fed and washed with the mouse, care bought for coins, and the one-time feeding guide at the
// end of the map's entry pop-ups.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

// The trailing underscore leaves room for the row number: kFood + "0/ButtonUse" is the popcorn
// row's button and kFood + "1/ButtonBuy" the milk row's.
const std::string kFood = "Group/Bottom/PageFood/FoodElement_";
const std::string kSoap = "Group/Bottom/PageShower/SoapElement/";

// Asks the game anew on each call, so the answer reflects the commands sent just before it.
std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
// Hands back the raw JSON value, which can be a number, a string or neither. Callers that need one
// certain type check it first, as the skin and food checks below do.
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }
// The tree stays in a local because FindNode returns a pointer into it. The text is copied out
// before the tree goes. A missing node reads as an empty string, the same as a node without text.
std::string Text(PopfallSession& game, const std::string& node) {
  const json tree = game.Ask("tree PetListWindow");
  const json* n = FindNode(tree, node);
  return n ? n->value("text", "") : "";
}

// One session carries all the steps, so each expected number builds on the last: happiness goes
// 30, 45, 60 and coins 30, 0.
TEST(PetScreensScenario, APetIsFedWashedAndCaredForFromTheHomeScreen) {
  SaveDir save;
  // The number is a level index counted from zero, so 19 is level 20. The profile has to be
  // written before the session starts on the same save folder.
  ASSERT_EQ(test::SetUpProfile(save, 19,
                               "pref set zvk_KeyPetHappyNum_cat 30 int\n"
                               "pref set zvk_KeyPopcornNum_PetHappyManager 1 int\n"
                               "pref set zvk_KeyGold_PlayerDataManager 30 int\n"),
            0);
  // Declared after the save folder, so it is destroyed first and the folder outlives the running
  // game.
  PopfallSession game(Headless(save));
  test::DismissEntryPopUps(game);
  game.Do("seconds 5");
  game.Do("tap-node ButtonPet");
  game.Do("seconds 1");
  // An assert rather than an expect: every tap that follows needs this window on top.
  ASSERT_EQ(Top(game), "PetListWindow");
  EXPECT_EQ(Text(game, "TextHappyNum"), "30/50");

  // Popcorn: hearts fly and the bar counts up; none left, the row sells one for 30 coins.
  game.Do("tap-node " + kFood + "0/ButtonUse");
  game.Do("seconds 4");
  // One popcorn is worth 15 hearts: 30 + 15 = 45.
  EXPECT_EQ(Pref(game, "zvk_KeyPetHappyNum_cat"), 45);
  EXPECT_EQ(Text(game, "TextHappyNum"), "45/50");
  // Read the events before buying, since the coin_cost query after the purchase must show that one
  // cost alone.
  game.Ask("events");
  game.Do("tap-node " + kFood + "0/ButtonBuy");
  EXPECT_EQ(Pref(game, "zvk_KeyPopcornNum_PetHappyManager"), 1);
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 0);
  const json cost = game.Ask("events coin_cost")["events"];
  ASSERT_EQ(cost.size(), 1u);
  EXPECT_EQ(cost[0]["properties"]["type"], "props_pet_props");
  EXPECT_EQ(cost[0]["properties"]["amount"], 30);
  // Milk, with no coins left once it is gone, opens the shop and spends nothing.
  game.Do("tap-node " + kFood + "1/ButtonUse");
  game.Do("seconds 4");
  // Milk also gives 15, and the total may pass the 50 shown on the bar: 45 + 15 = 60. The setup
  // stored no milk count, yet one could be used, so an unset count starts at one.
  EXPECT_EQ(Pref(game, "zvk_KeyPetHappyNum_cat"), 60);
  game.Do("tap-node " + kFood + "1/ButtonBuy");
  game.Do("seconds 1");
  EXPECT_EQ(Top(game), "ShopWindow");
  EXPECT_EQ(Pref(game, "zvk_KeyMilkNum_PetHappyManager"), 0);
  game.Do("back");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "PetListWindow");

  // A clean, happy pet takes no bath.
  game.Do("tap-node TabShower");
  game.Do("tap-node " + kSoap + "ButtonUse");
  // An inactive BubbleGroup is the sign that no bath began, even though the Use button was tapped.
  EXPECT_FALSE(test::Active(game.Ask("tree PetListWindow"), "BubbleGroup"));
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "PetListWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

// Runs the same purchase at 2999 and at 3000 coins to pin the exact edge of a price of 3000.
TEST(PetScreensScenario, ASkinIsTriedOnThenBoughtWithCoinsAndWorn) {
  SaveDir save;
  const std::string kTile = "Group/Bottom/PageFashion/Content/FashionElement_1/BG";
  const std::string kBuy = "Group/Bottom/PageFashion/ButtonBuy";
  // Walks from the entry pop-ups to the fashion tab, taps the second tile and returns the price on
  // the buy button. The result is empty if the page is missing or its buy button is not active.
  auto tryOn = [&](PopfallSession& game) {
    test::DismissEntryPopUps(game);
    game.Do("seconds 5");
    game.Do("tap-node ButtonPet");
    game.Do("seconds 1");
    game.Do("tap-node TabFashion");
    game.Do("tap-node " + kTile);
    const json tree = game.Ask("tree PetListWindow");
    const json* page = FindNode(tree, "PageFashion");
    // Looks only at direct children of the page. The food rows have a ButtonBuy too, so a search
    // of the whole window by that name could land on the wrong one.
    if (page)
      for (const json& c : (*page)["children"])
        if (c.value("name", "") == "ButtonBuy" && c.value("active", false)) return FindNode(c, "TextPrice_Gold")->value("text", "");
    return std::string();
  };
  // Tests for an id in a comma-separated list in which a comma follows every id. Commas on both
  // sides force a whole match: "100,101," becomes ",100,101,", which holds ",101," but not ",10,".
  // An unset, non-string value counts as not owned.
  auto owned = [](PopfallSession& game, const char* key, const std::string& id) {
    const json v = Pref(game, key);
    return v.is_string() && ("," + v.get<std::string>()).find("," + id + ",") != std::string::npos;
  };
  ASSERT_EQ(test::SetUpProfile(save, 19, "pref set zvk_KeyGold_PlayerDataManager 2999 int\n"), 0);
  {
    // One coin short: the shop, and nothing bought.
    PopfallSession game(Headless(save));
    EXPECT_EQ(tryOn(game), "3000") << "the tried-on skin's price";
    game.Do("tap-node " + kBuy);
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "ShopWindow");
    EXPECT_FALSE(owned(game, "zvkland_KeyHasGetPetFashion_PetManager", "101"));
    EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 2999);
    EXPECT_EQ(game.Finish(), 0);
  }
  // Rewrites the coins on the same save, which is possible here because the first session ended
  // with its block.
  ASSERT_EQ(test::SetUpProfile(save, 19, "pref set zvk_KeyGold_PlayerDataManager 3000 int\n"), 0);
  PopfallSession game(Headless(save));
  EXPECT_EQ(tryOn(game), "3000");
  game.Ask("events");
  game.Do("tap-node " + kBuy);
  EXPECT_TRUE(owned(game, "zvkland_KeyHasGetPetFashion_PetManager", "101"));
  EXPECT_TRUE(owned(game, "zvkland_KeyIsUsingPetFashion_PetManager", "101"));
  // Putting on 101 must take 100 out of the worn list, not just add to it.
  EXPECT_FALSE(owned(game, "zvkland_KeyIsUsingPetFashion_PetManager", "100")) << "one worn skin a pet";
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 0);
  const json cost = game.Ask("events coin_cost")["events"];
  ASSERT_EQ(cost.size(), 1u);
  EXPECT_EQ(cost[0]["properties"]["type"], "props_pet_clothes");
  EXPECT_EQ(cost[0]["properties"]["amount"], 3000);
  EXPECT_EQ(game.Finish(), 0);
}

// Foam comes first, then the sponge. The sponge button appears only after the soap has been rubbed
// in, so the two drag loops cannot be swapped.
TEST(PetScreensScenario, ADirtyPetIsWashedWithFoamAndSpongeByDragging) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 19, "pref set zvk_KeyPetHappyNum_cat 12 int\npref set zvk_KeyPetDirtyStatus_cat 1 int\n"), 0);
  PopfallSession game(Headless(save));
  test::DismissEntryPopUps(game);
  game.Do("seconds 5");
  game.Do("open PetListWindow");
  game.Do("seconds 1");
  game.Do("tap-node TabShower");
  game.Do("tap-node " + kSoap + "ButtonUse");
  // The pet stands at canvas (446, 435): rub the soap over it row by row.
  for (int y = 290; y < 600; y += 45) game.Do("drag 290 " + std::to_string(y) + " 610 " + std::to_string(y) + " 12");
  json tree = game.Ask("tree PetListWindow");
  EXPECT_TRUE(test::Active(tree, "ButtonSponge"));
  EXPECT_TRUE(test::Active(tree, "TextSpongeTip"));
  // The setup stores no soap count, so the test asks only that the value is not zero yet; an unset
  // value passes as well.
  EXPECT_NE(Pref(game, "zvk_KeySoapNum_PetHappyManager"), json(0)) << "the soap goes only with the last bubble";
  game.Do("tap-node ButtonSponge");
  // Wider and much denser than the soaping: 43 strokes, 10 apart, from y = 230 to 650. Every
  // bubble has to be hit, because a single one left over keeps the bath from ending.
  for (int y = 230; y < 660; y += 10) game.Do("drag 230 " + std::to_string(y) + " 670 " + std::to_string(y) + " 60");
  game.Do("seconds 5");
  EXPECT_FALSE(test::Active(game.Ask("tree PetListWindow"), "BubbleGroup"));
  // A finished bath gives 30 hearts: 12 + 30 = 42.
  EXPECT_EQ(Pref(game, "zvk_KeyPetHappyNum_cat"), 42);
  EXPECT_EQ(Pref(game, "zvk_KeyPetDirtyStatus_cat"), 0);
  EXPECT_EQ(Pref(game, "zvk_KeySoapNum_PetHappyManager"), 0);
  EXPECT_EQ(Text(game, "TextHappyNum"), "42/50");
  EXPECT_EQ(game.Finish(), 0);
}

// Two entries on one save: the first must show the guide, the second must not, although the pet is
// just as hungry.
TEST(PetScreensScenario, TheFeedingGuideEndsTheEntryPopUpsOnceWithAPopcornToGive) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 25,
                               "pref set zvk_KeyPetHappyNum_cat 3 int\n"
                               "pref set zvk_KeyPopcornNum_PetHappyManager 0 int\n"),
            0);
  {
    PopfallSession game(Headless(save));
    // The pop-ups are not dismissed wholesale here, because the guide being tested is one of them.
    game.Do("seconds 8");
    // The gift offer may or may not come before the guide, so it is closed only when it is on top.
    if (Top(game) == "GiftPackageWindow") game.Do("back");
    ASSERT_TRUE(test::WaitForTop(game, "PetListFoodGuideWindow"));
    // The flag is already stored while the guide is still open, before the pet has been fed.
    EXPECT_EQ(Pref(game, "zvk_KeyHasFoodGuide_PetHappyManager"), 1);
    // The profile started with no popcorn, so this one was given by the guide.
    EXPECT_EQ(Pref(game, "zvk_KeyPopcornNum_PetHappyManager"), 1);
    game.Do("back");  // the guide must be followed
    EXPECT_EQ(Top(game), "PetListFoodGuideWindow");
    game.Do("tap-node ButtonUse");
    game.Do("seconds 4");
    EXPECT_EQ(Top(game), "PetListWindow");
    // The guided feeding is a normal one: 3 + 15 = 18, and the popcorn just given is used up.
    EXPECT_EQ(Pref(game, "zvk_KeyPetHappyNum_cat"), 18);
    EXPECT_EQ(Pref(game, "zvk_KeyPopcornNum_PetHappyManager"), 0);
    game.Do("back");
    EXPECT_EQ(game.Finish(), 0);
  }
  // A later entry, the pet still hungry: no guide again.
  ASSERT_EQ(test::SetUpProfile(save, 25, "pref set zvk_KeyPetHappyNum_cat 3 int\n"), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 8");
  test::DismissEntryPopUps(game);
  EXPECT_FALSE(test::Has(game.Ask("windows"), "PetListWindow"));
  EXPECT_EQ(Pref(game, "zvk_KeyHasFoodGuide_PetHappyManager"), 1);
  EXPECT_EQ(game.Finish(), 0);
}

// Covers three results of a tap on a pet in the preview: a tired pet is refused, the chosen pet is
// dropped, and a rested pet is chosen.
TEST(PetScreensScenario, ThePreviewChoosesAPetThatCanPlayAndRefusesATiredOne) {
  SaveDir save;
  // Level 36 offers the little panda, the flamingo and the cat; the panda lacks the 5 it costs.
  ASSERT_EQ(test::SetUpProfile(save, 35,
                               "pref set zvk_KeyPetHappyNum_little_panda 3 int\n"
                               "pref set zvk_KeyHasFoodGuide_PetHappyManager 1 int\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  test::DismissEntryPopUps(game);
  // Presses back until the home screen is on top, but three times at most, so a window that
  // refuses to close cannot hang the test. The comma keeps both commands inside the loop.
  for (int i = 0; i < 3 && Top(game) != "MainWindow"; ++i) game.Do("back"), game.Do("seconds 1");
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  EXPECT_EQ(game.Ask("pet")["pet"], "cat");
  const json tree = game.Ask("tree LevelPreviewWindow");
  // The slots follow the order named above: Pet_0 is the panda and Pet_2 the cat.
  const json* panda = FindNode(tree, "Pet_0");
  // Must stop the test on failure, as the pointer is dereferenced next.
  ASSERT_NE(panda, nullptr);
  EXPECT_TRUE(test::Active(*panda, "Working")) << "the tired mark";
  game.Do("tap-node UI/PetGroup/Pet_0/BG");
  EXPECT_EQ(game.Ask("pet")["pet"], "cat") << "a tired pet is not chosen";
  game.Do("tap-node UI/PetGroup/Pet_2/BG");  // the chosen cat again: no pet
  EXPECT_EQ(game.Ask("pet")["pet"], "none");
  // Tapping from "none" proves that the tap itself chooses the cat; at the start it was chosen
  // already.
  game.Do("tap-node UI/PetGroup/Pet_2/BG");
  EXPECT_EQ(game.Ask("pet")["pet"], "cat");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PetScreensScenario, TheChestAtAPetsUnlockLevelShowsThePetFirstAndGivesPetFood) {
  SaveDir save;
  // The next chest milestone is level index 29: level 30 brings the little panda.
  ASSERT_EQ(test::SetUpProfile(save, 29,
                               "pref set zvk_KeyHasGetProgressPrize_PlayerDataManager 9 int\n"
                               "pref set zvk_KeyHasFoodGuide_PetHappyManager 1 int\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  game.Do("open LevelChestWindow");
  game.Do("seconds 6");
  const json tree = game.Ask("tree LevelChestWindow");
  // Takes the first TextNum in the tree, so the check covers the order of the rewards as well as
  // the name.
  const json* first = FindNode(tree, "TextNum");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value("text", ""), "Rusty") << "the little panda's name";
  // Offers can lie over the chest and would take the tap meant for it. They are closed by name, so
  // the chest window itself stays open.
  for (const std::string& offer : test::Names(game.Ask("windows")))
    if (offer == "GiftPackageWindow" || offer == "ShopPackWindow") game.Do("close " + offer);
  ASSERT_EQ(Top(game), "LevelChestWindow");
  game.Do("seconds 2");
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 2");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "LevelChestWindow"));
  int food = 0;
  // Adds up all three foods, so the test does not depend on which one the chest gave. A count that
  // is not stored stands for the starting one. If popcorn is given, the sum is 2 + 1 + 1 = 4,
  // against 3 without the chest.
  for (const char* key : {"zvk_KeyPopcornNum_PetHappyManager", "zvk_KeyMilkNum_PetHappyManager", "zvk_KeyCakeNum_PetHappyManager"}) {
    const json v = Pref(game, key);
    food += v.is_number() ? v.get<int>() : 1;
  }
  EXPECT_EQ(food, 4);
  EXPECT_EQ(game.Finish(), 0);
}

// The work is started in one session and collected in another, so it also has to survive in the
// save.
TEST(PetScreensScenario, APetSentToWorkFromThePetListBringsItsCoinsBackLater) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 19, "pref set zvk_KeyGold_PlayerDataManager 30 int\n"), 0);
  const std::string kRow = "UI/PetWorkElement_0/";
  // Returns a copy of the cat's row, since the tree it points into ends with the call. A missing
  // row gives an empty object.
  auto row = [](PopfallSession& game) {
    const json tree = game.Ask("tree PetWorkWindow");
    const json* r = FindNode(tree, "PetWorkElement_0");
    return r ? *r : json::object();
  };
  {
    PopfallSession game(Headless(save));
    test::DismissEntryPopUps(game);
    game.Do("seconds 5");
    game.Do("open PetListWindow");
    game.Do("seconds 1");
    game.Do("tap-node ButtonPetWork");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "PetWorkWindow");
    game.Do("tap-node " + kRow + "ButtonStart");
    game.Do("tap-node " + kRow + "ButtonCancel");  // changed its mind: the happiness comes back
    // Starting costs 10 happiness, so a full 50 here means that cancelling paid it back. The
    // second start then leaves 40.
    EXPECT_EQ(Pref(game, "zvk_KeyPetHappyNum_cat"), 50);
    game.Do("tap-node " + kRow + "ButtonStart");
    EXPECT_EQ(Pref(game, "zvk_KeyPetIsWorking_cat"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyPetHappyNum_cat"), 40);
    // The server's time is known this run: moving the phone's clock finishes nothing.
    game.Ask("clock advance 3600");
    game.Do("seconds 1.5");
    // An hour is more than the whole half-hour work, so a row that trusted the phone's clock would
    // offer the claim by now.
    EXPECT_TRUE(test::Active(row(game), "ButtonCancel"));
    EXPECT_EQ(game.Finish(), 0);
  }
  // Back 25 minutes after the start: in the last ten minutes a video skips the rest.
  PopfallSession game(Headless(save, "--clock 2026-12-30T12:25:00Z"));
  test::DismissEntryPopUps(game);
  game.Do("seconds 5");
  game.Do("open PetWorkWindow");
  game.Do("seconds 1.5");
  ASSERT_TRUE(test::Active(row(game), "ButtonSpeedUp"));
  // Has to come before the tap, as it settles how the next video ends.
  game.Ask("ads next paid");
  game.Do("tap-node " + kRow + "ButtonSpeedUp");
  game.Do("seconds 3");
  ASSERT_TRUE(test::Active(row(game), "ButtonClaim"));
  game.Do("tap-node " + kRow + "ButtonClaim");
  game.Do("seconds 3");
  // The work pays 200 coins: 30 + 200 = 230.
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 230);
  EXPECT_EQ(Pref(game, "zvk_KeyPetIsWorking_cat"), 0);
  EXPECT_FALSE(test::Active(row(game), "ButtonClaim")) << "claimed once";
  EXPECT_EQ(game.Finish(), 0);
}

// Here the work runs out by itself within one session, with no video.
TEST(PetScreensScenario, AWorkEndsWhenItsTimeHasPassedAndPaysItsCoinsOnce) {
  SaveDir save;
  // Happiness of 10 is exactly the price of a start, so this also checks that a pet may go down to
  // 0.
  ASSERT_EQ(test::SetUpProfile(save, 19, "pref set zvk_KeyPetHappyNum_cat 10 int\npref set zvk_KeyGold_PlayerDataManager 30 int\n"), 0);
  const std::string kRow = "UI/PetWorkElement_0/";
  PopfallSession game(Headless(save));
  test::DismissEntryPopUps(game);
  game.Do("seconds 5");
  game.Do("open PetWorkWindow");
  game.Do("seconds 1");
  game.Do("tap-node " + kRow + "ButtonStart");
  EXPECT_EQ(Pref(game, "zvk_KeyPetIsWorking_cat"), 1);
  EXPECT_EQ(Pref(game, "zvk_KeyPetHappyNum_cat"), 0);
  // Half an hour passes for the phone and the server alike: the cat is back.
  game.Ask("clock pass 1800");
  game.Do("seconds 1.5");
  json tree = game.Ask("tree PetWorkWindow");
  ASSERT_TRUE(test::Active(*FindNode(tree, "PetWorkElement_0"), "ButtonClaim"));
  bool claimAll = false;
  // The claim-all button shares its name with the button in each row. Only direct children of UI
  // are checked, because the cat's own active button would match in a deeper search.
  for (const json& c : (*FindNode(tree, "UI"))["children"]) claimAll |= c.value("name", "") == "ButtonClaim" && c.value("active", false);
  EXPECT_FALSE(claimAll) << "claim-all waits for level index 25";
  game.Do("tap-node " + kRow + "ButtonClaim");
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 230);
  EXPECT_EQ(Pref(game, "zvk_KeyPetIsWorking_cat"), 0);
  EXPECT_FALSE(test::Active(*FindNode(game.Ask("tree PetWorkWindow"), "PetWorkElement_0"), "ButtonClaim")) << "paid once";
  EXPECT_EQ(game.Finish(), 0);
}

// Four sessions on one save, told apart by their clocks: first entry, later the same day, the next
// day, and an hour after the pet was taken.
TEST(PetScreensScenario, TheFlamingoCountsDownOnTheFirstDayAndIsTakenOnTheSecond) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 19, "pref set zvk_KeyPopCount_FlamingoManager 0 int\n"), 0);
  auto offer = [](PopfallSession& game) { return game.Ask("tree FlamingoUnlockWindow"); };
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 5");
    ASSERT_EQ(Top(game), "FlamingoUnlockWindow") << "the end of the entry pop-ups";
    const json tree = offer(game);
    EXPECT_TRUE(test::Active(tree, "ButtonClose"));
    EXPECT_FALSE(test::Active(tree, "ButtonGet"));
    const json* left = FindNode(tree, "TextCountDown");
    ASSERT_NE(left, nullptr);
    // The session starts at noon, so a little under twelve hours are left until midnight. Only
    // hours and minutes are compared, as the seconds depend on how long the entry took.
    EXPECT_EQ(left->value("text", "").substr(0, 5), "11:59") << "to the end of the first run's day";
    game.Do("back");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "MainWindow");
    // The home screen's entry opens it again, as often as the player likes.
    game.Do("tap-node ButtonFirstChargeGift");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "FlamingoUnlockWindow");
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "MainWindow");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Headless(save, "--clock 2026-12-30T18:00:00Z"));
    game.Do("seconds 5");
    EXPECT_EQ(Top(game), "MainWindow") << "once a day";
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The second login day: Get, and no way round it.
    PopfallSession game(Headless(save, "--clock 2026-12-31T09:00:00Z"));
    game.Do("seconds 5");
    ASSERT_EQ(Top(game), "FlamingoUnlockWindow");
    // With neither a close button nor a working back key, Get is the only way on.
    EXPECT_FALSE(test::Active(offer(game), "ButtonClose"));
    game.Do("back");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), "FlamingoUnlockWindow");
    game.Do("tap-node ButtonGet");
    // Read right after the tap, with no wait in between: the unlock must be stored before the
    // animation plays, so that quitting midway does not lose the pet.
    EXPECT_EQ(Pref(game, "zvk_KeyHasUnlock_FlamingoManager"), 1) << "taken before the show";
    game.Do("seconds 2.5");
    const json shown = offer(game);
    EXPECT_TRUE(test::Active(shown, "Element"));
    ASSERT_TRUE(test::Active(shown, "ButtonClaim"));
    game.Do("tap-node UnlockObj/ButtonClaim");
    game.Do("seconds 2");
    EXPECT_FALSE(test::Has(game.Ask("windows"), "FlamingoUnlockWindow"));
    // Once the pet is taken, its entry on the home screen has to go too, not just the window.
    EXPECT_FALSE(test::Active(game.Ask("tree MainWindow"), "FirstChargeGift"));
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, "--clock 2026-12-31T10:00:00Z"));
  game.Do("seconds 5");
  test::DismissEntryPopUps(game);
  EXPECT_EQ(Top(game), "MainWindow") << "taken: it pops no more";
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
