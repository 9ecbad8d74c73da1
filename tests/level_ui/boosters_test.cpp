// The booster catalogue, the HUD's booster slots with their aiming and the booster purchase.
#include <gtest/gtest.h>

#include "board_views/views_fixture.hpp"
#include "engine/loop/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "player/commodities/booster_catalogue.hpp"
#include "level_ui/booster_slot.hpp"
#include "level_ui/buy_block_window.hpp"
#include "level_ui/buy_prop_window.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

TEST(BoosterCatalogue, HoldsTheSevenBoostersInOrderWithTheirPicturesAndPrices) {
  BoosterCatalogue& c = BoosterCatalogue::Instance();
  c.Load();
  c.Load();  // a second load replaces the rows
  // ASSERT stops the test here because the loop below reads rows 0 to 6 by index; with fewer rows
  // it would run past the end.
  ASSERT_EQ(c.Rows().size(), 7u);
  const ItemKind order[] = {ItemKind::prop_hammer,       ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                            ItemKind::prop_RandomPosBall, ItemKind::prop_rocket_cross,   ItemKind::prop_ferrisWheel,
                            ItemKind::pet_power};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(c.Rows()[i].kind, order[i]);
  const BoosterRow* wheel = c.GetBooster(ItemKind::prop_ferrisWheel);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->pictureName, "vkt_props_pic_ferris wheel");
  EXPECT_EQ(wheel->nameKey, "Windmill");
  EXPECT_EQ(wheel->price, 1000);
  EXPECT_EQ(c.GetBooster(ItemKind::prop_rocket_cross)->price, 1200);
  EXPECT_EQ(c.GetBooster(ItemKind::pet_power)->pictureName, "");
  // A kind that has no row gives null rather than a default row, so a caller can tell that it is
  // not for sale.
  EXPECT_EQ(c.GetBooster(ItemKind::gold), nullptr);
  // Every picture but pet power's has its art; the name with the space is matched as it is.
  for (const BoosterRow& row : c.Rows())
    if (!row.pictureName.empty()) { EXPECT_FALSE(BoosterCatalogue::PictureArt(row.pictureName).empty()) << row.pictureName; }
  // An underscore in place of the space finds nothing: the lookup compares names exactly, and an
  // empty string is its answer for a miss.
  EXPECT_EQ(BoosterCatalogue::PictureArt("vkt_props_pic_ferris_wheel"), "");
}

// The rows show which rule wins. A lock clears every other flag. Once a booster is armed, its own
// slot gets the ring and the other slots lose badge and taps. A guide changes tappable alone: the
// hammer under the wheel's guide still shows its count and yellow badge.
TEST(BoosterSlot, LookFollowsUnlockLevelCountAimAndGuide) {
  using K = ItemKind;
  using A = AimedBooster;
  struct Case {
    const char* what;
    K kind;
    // A level index, compared inclusively: the hammer is open at 9, and the cross rocket is still
    // locked at 11.
    int level;
    // A gold level moves the gate: the hammer that is open at index 9 is locked at the same index
    // when this is true.
    bool gold;
    int owned;
    A aimed;
    // autoMax puts no limit on taps, none forbids them all, and a particular kind lets that slot
    // alone be tapped.
    K guide;
    bool locked, countShown, red, yellow, ring, tappable;
  };
  const Case cases[] = {
      {"hammer opens at index 9", K::prop_hammer, 9, false, 3, A::none, K::autoMax, false, true, false, true, false, true},
      {"but at 10 on a gold level", K::prop_hammer, 9, true, 3, A::none, K::autoMax, true, false, false, false, false, false},
      {"none owned: buy badge", K::prop_hammer, 9, false, 0, A::none, K::autoMax, false, false, true, false, false, true},
      {"cross rocket locked below 12", K::prop_rocket_cross, 11, false, 2, A::none, K::autoMax, true, false, false, false, false, false},
      {"ferris wheel opens at 16", K::prop_ferrisWheel, 16, false, 1, A::none, K::autoMax, false, true, false, true, false, true},
      {"armed: ring, no count", K::prop_rocket_cross, 20, false, 2, A::crossRocket, K::autoMax, false, false, false, false, true, true},
      {"another armed: no taps", K::prop_hammer, 20, false, 2, A::crossRocket, K::autoMax, false, false, false, false, false, false},
      {"guide allows the wheel only", K::prop_hammer, 20, false, 2, A::none, K::prop_ferrisWheel, false, true, false, true, false, false},
      {"the wheel under that guide", K::prop_ferrisWheel, 20, false, 2, A::none, K::prop_ferrisWheel, false, true, false, true, false, true},
      {"guide none: nothing", K::prop_ferrisWheel, 20, false, 2, A::none, K::none, false, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    const SlotLook l = SlotLook::For(c.kind, c.level, c.gold, c.owned, c.aimed, c.guide);
    EXPECT_EQ(l.locked, c.locked) << c.what;
    EXPECT_EQ(l.countShown, c.countShown) << c.what;
    EXPECT_EQ(l.redBadge, c.red) << c.what;
    EXPECT_EQ(l.yellowBadge, c.yellow) << c.what;
    EXPECT_EQ(l.ring, c.ring) << c.what;
    EXPECT_EQ(l.tappable, c.tappable) << c.what;
  }
  // Other kinds never open, unless a test lowers the gate.
  EXPECT_TRUE(SlotLook::For(K::prop_RandomPosBomb, 100000, false, 1, A::none, K::autoMax).locked);
  // The gate includes its own level, so lowering it to 5 opens the kind at level 5 exactly.
  BoosterUnlock::neverLevel = 5;
  EXPECT_FALSE(SlotLook::For(K::prop_RandomPosBomb, 5, false, 1, A::none, K::autoMax).locked);
  // The gate is static and outlives this test; left at 5, it would open these kinds for tests that
  // run later in the same process.
  BoosterUnlock::neverLevel = INT_MAX;
}

// The kind and the flag choose the tag together: the hammer has one with false and null with true.
// A caller must therefore expect null for pairs that have no tag.
TEST(BuyPropWindow, SourceTagsByPlace) {
  EXPECT_STREQ(BuyPropWindow::SourceTag(ItemKind::prop_hammer, false), "G1");
  EXPECT_STREQ(BuyPropWindow::SourceTag(ItemKind::prop_rocket_cross, false), "G2");
  EXPECT_STREQ(BuyPropWindow::SourceTag(ItemKind::prop_ferrisWheel, false), "G3");
  EXPECT_STREQ(BuyPropWindow::SourceTag(ItemKind::prop_RandomPosBall, false), "G7");
  EXPECT_STREQ(BuyPropWindow::SourceTag(ItemKind::prop_RandomPosRocket, true), "L1");
  EXPECT_STREQ(BuyPropWindow::SourceTag(ItemKind::prop_RandomPosBomb, true), "L2");
  EXPECT_EQ(BuyPropWindow::SourceTag(ItemKind::prop_hammer, true), nullptr);
  EXPECT_EQ(BuyPropWindow::SourceTag(ItemKind::pet_power, false), nullptr);
}

// The player state, a headless engine with a level scene, the booster windows and a board.
class BoosterFixture : public PlayerFixture {
 protected:
  // Scenes, windows, links and the guide's limit are shared by the whole process, so they are put
  // into a known state before every test, after the base fixture has set up the player.
  void SetUp() override {
    PlayerFixture::SetUp();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    BuyPropWindow::RegisterWindows();
    // With no shop to open, a purchase that is short of coins ends in the dialog, where the tests
    // can look at it.
    Links().openShop = nullptr;
    // Lifts the guide's limit, so whether a slot can be tapped depends on lock and aim alone.
    PropElement::mCurCanUseProp = ItemKind::autoMax;
    // The scene starts empty; tests that need a HUD add their nodes through MakeBar.
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
  }
  // The bar keeps a pointer to the board, which is a member of this fixture. Resetting the scenes
  // here drops the bar while the board still exists; the player state goes last.
  void TearDown() override {
    Scenes().Reset();
    PanelHelper::ResetForTest();
    PlayerFixture::TearDown();
  }
  // Advances the engine by fixed steps of a sixtieth of a second, so 30 frames are half a second
  // of game time however fast the test runs.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Changes gold and hammers and keeps the rest of the inventory. The hammer count is overwritten
  // even when the argument is left out, with 0.
  void SetCoins(int gold, int hammers = 0) {
    PlayerInventory inv = Data().Inventory();
    inv.gold = gold;
    inv.hammer = hammers;
    Data().SetInventory(inv);
    // Forgets the service calls made so far, so CoinCosts counts what happens after this point.
    services.Clear();
  }
  // The player has reached level index `index`.
  void ReachLevel(int index) {
    // Gives stars to levels 0 to index - 1, which leaves `index` as the first level without any:
    // ReachLevel(9) finishes 0 to 8.
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // Null means that the dialog is not showing. A closed window may still exist as an inactive
  // node, so finding the node is not enough.
  BuyPropWindow* Dialog() {
    Node* w = PanelHelper::Instance().GetWindow(BuyPropWindow::kType);
    return w && w->ActiveSelf() ? w->GetComponent<BuyPropWindow>() : nullptr;
  }
  // Counts the purchases reported at exactly this price. An event that lacks the type or the
  // amount falls back to a default and does not match a real price.
  int CoinCosts(int amount) {
    int n = 0;
    for (const ServiceCall& c : services.Named("trackEvent", "coin_cost"))
      if (c.params.value("type", "") == "props" && c.params.value("amount", 0) == amount) ++n;
    return n;
  }
  // A bar built under a node of the level scene, bound to a started board.
  BoosterBarWidget& MakeBar(int levelIndex = 0) {
    Node* hud = Scenes().ActiveScene()->Root().AddChild("Hud");
    hud->AddComponent<RectTransform>();
    Node* barNode = hud->AddChild("BoosterBar");
    barNode->AddComponent<RectTransform>();
    BoosterBarWidget& bar = BoosterBarWidget::Build(*barNode);
    bar.Bind(&board.board);
    board.views.Attach(board.board);
    // A fixed seed makes the board's random choices the same on every run.
    board.board.Seed(7);
    LevelInfo info;
    info.levelIndex = levelIndex;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(board.board.StartLevelFromFile(info, test::ViewLevel({"rrby", "bygr", "gbry"}).file));
    board.RunUntilSettled();
    // The board has settled by its own steps; these frames let the engine update the bar before a
    // test reads its slots.
    Frames(2);
    return bar;
  }

  // The order matters: the engine holds the renderer's address, so the renderer is built before it
  // and destroyed after it.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  test::ViewedBoard board;
};

TEST_F(BoosterFixture, BuyingWithExactCoinsPaysOnceReportsTheSinkAndAddsThePack) {
  SetCoins(1200);
  ItemKind got = ItemKind::autoMax;
  BuyPropWindow::BuyProp(ItemKind::prop_rocket_cross, [&](ItemKind k) { got = k; });
  // Read without running a frame: when the coins suffice, the callback has already been called by
  // the time BuyProp returns.
  EXPECT_EQ(got, ItemKind::prop_rocket_cross);
  // 1200 coins less the price of 1200 leave 0, so having exactly the price is enough.
  EXPECT_EQ(Data().Inventory().gold, 0);
  EXPECT_EQ(Data().Inventory().crossRocket, 1);
  EXPECT_EQ(CoinCosts(1200), 1);
  Restart();  // saved
  EXPECT_EQ(Data().Inventory().crossRocket, 1);
  EXPECT_EQ(Data().Inventory().gold, 0);
}

TEST_F(BoosterFixture, ShortOfCoinsChangesNothingTagsTheVisitAndSaysWhy) {
  // One coin less than the cross rocket costs, the closest amount that must fail.
  SetCoins(1199);
  int calls = 0;
  // Starts as a value that is neither the booster nor none, so the final check proves that the
  // callback really delivered none.
  ItemKind got = ItemKind::autoMax;
  BuyPropWindow::BuyProp(ItemKind::prop_rocket_cross, [&](ItemKind k) { ++calls; got = k; });
  Frames(1);
  EXPECT_EQ(Data().Inventory().gold, 1199);
  EXPECT_EQ(Data().Inventory().crossRocket, 0);
  EXPECT_EQ(CoinCosts(1200), 0);
  // No shop to open: the dialog says the coins do not suffice; closing it ends the try with none.
  BuyPropWindow* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->NotEnoughShown());
  // The try is still open while the dialog shows; the callback waits for it to close.
  EXPECT_EQ(calls, 0);
  dialog->Close_Click();
  // Half a second, enough for the closing dialog to become inactive.
  Frames(30);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, ItemKind::none);
  // A kind without a row does nothing at all.
  BuyPropWindow::BuyProp(ItemKind::gold, [&](ItemKind) { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(BoosterFixture, DialogDoubleTapOnBuyPaysOnce) {
  SetCoins(2000);
  int done = 0;
  ItemKind got = ItemKind::none;
  // The second argument receives the window's node, and Setup then tells the dialog what it sells
  // and whom to answer.
  PanelHelper::Instance().OpenWindow(BuyPropWindow::kType, [&](Node* w) {
    w->GetComponent<BuyPropWindow>()->Setup(ItemKind::prop_hammer, [&](ItemKind k) { ++done; got = k; });
  });
  Frames(1);
  BuyPropWindow* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->mHammer->ActiveSelf());
  EXPECT_FALSE(dialog->mCrossRocket->ActiveSelf());
  // Includes icons that are hidden for this purchase, so a missing picture is noticed whichever
  // booster is on sale.
  for (Node* icon : {dialog->mHammer, dialog->mPetPower, dialog->mFerrisWheel})
    EXPECT_TRUE(Resources::SpriteExists(icon->GetComponent<Image>()->Sprite())) << icon->Name();
  // No frame runs between these three calls, so the dialog must refuse the repeats at once and
  // cannot rely on having closed. The last one calls the handler directly, past the button.
  dialog->mButtonBuy->Click();
  dialog->mButtonBuy->Click();
  dialog->Buy_Click();
  Frames(3);
  // 2000 less one payment of 600 is 1400; a second payment would leave 800.
  EXPECT_EQ(Data().Inventory().gold, 1400);
  EXPECT_EQ(Data().Inventory().hammer, 1);
  EXPECT_EQ(CoinCosts(600), 1);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(got, ItemKind::prop_hammer);
}

TEST_F(BoosterFixture, BlockerSwallowsTheBackKey) {
  PanelHelper::Instance().OpenWindow(BuyBlockWindow::kType);
  Frames(1);
  EXPECT_TRUE(PanelHelper::Instance().IsOpen(BuyBlockWindow::kType));
  PanelHelper::Instance().OnBackKey(10);
  // Gives a close that takes effect a frame later the time to show itself before the check.
  Frames(1);
  EXPECT_TRUE(PanelHelper::Instance().IsOpen(BuyBlockWindow::kType));
}

TEST_F(BoosterFixture, HammerSlotWithoutHammersBuysOneAndArmsIt) {
  ReachLevel(9);
  // Enough for one hammer at 600, with 100 left over, and no hammer in hand, which is what brings
  // up the red badge.
  SetCoins(700);
  BoosterBarWidget& bar = MakeBar();
  Node* background = Scenes().ActiveScene()->Root().AddChild("Background");
  Image* backdrop = background->AddComponent<Image>();
  const Color blue{0.16f, 0.27f, 0.45f, 1};
  backdrop->SetColor(blue);
  BoosterBarWidget::SetBoardBackground(background);
  PropElement* hammer = bar.Slot(0);
  EXPECT_TRUE(hammer->Look().redBadge);
  EXPECT_TRUE(hammer->mNumBG_Red->ActiveSelf());
  // A single tap does the whole chain before the next frame: it pays, adds the hammer and arms it
  // on the board.
  hammer->mBG->Click();
  EXPECT_EQ(Data().Inventory().gold, 100);
  EXPECT_EQ(Data().Inventory().hammer, 1);
  EXPECT_EQ(board.board.Status().aimedBooster, AimedBooster::hammer);
  // The board's aim changes at once, but the ring on the slot is checked after a frame.
  Frames(1);
  EXPECT_TRUE(hammer->mSelectEffect->ActiveSelf());
  // While the hammer is armed the other slots refuse taps, so the player has to disarm it before
  // choosing another booster.
  EXPECT_FALSE(bar.Slot(1)->Look().tappable);
  // Tapping the armed slot again disarms it and lifts the dimming; every colour comes back as
  // it was (the board's background is not white).
  Image* iconOfCross = bar.Slot(1)->mActiveBG->GetComponent<Image>();
  EXPECT_LT(iconOfCross->GetColor().r, 0.5f);
  EXPECT_FLOAT_EQ(hammer->mActiveBG->GetComponent<Image>()->GetColor().r, 1.f);  // the chosen slot stays lit
  EXPECT_LT(backdrop->GetColor().b, blue.b);
  hammer->mBG->Click();
  EXPECT_EQ(board.board.Status().aimedBooster, AimedBooster::none);
  EXPECT_FLOAT_EQ(iconOfCross->GetColor().r, 1.f);
  EXPECT_EQ(backdrop->GetColor(), blue);
  // The background is kept in static state, while its node belongs to the scene that TearDown
  // resets. Clearing it here keeps a stale pointer from reaching the next test.
  BoosterBarWidget::SetBoardBackground(nullptr);
  // Disarming does not spend the hammer; the inventory goes down in UseBooster.
  EXPECT_EQ(Data().Inventory().hammer, 1);
}

TEST_F(BoosterFixture, LockedSlotBelowItsLevelTakesNoTap) {
  ReachLevel(8);
  // Plenty of coins and two hammers, so the level is the one thing that can hold the slot back.
  SetCoins(5000, 2);
  BoosterBarWidget& bar = MakeBar();
  PropElement* hammer = bar.Slot(0);
  EXPECT_TRUE(hammer->Look().locked);
  EXPECT_TRUE(hammer->mIsLock->ActiveSelf());
  EXPECT_FALSE(hammer->mBG->Interactable());
  hammer->mBG->Click();  // a click the slot does not receive
  EXPECT_EQ(board.board.Status().aimedBooster, AimedBooster::none);
  Frames(1);
  EXPECT_TRUE(bar.Slot(2)->Look().locked);
}

TEST_F(BoosterFixture, AimedHammerHitsTheTappedCellSpendsOneAndStrikes) {
  ReachLevel(9);
  SetCoins(0, 2);
  BoosterBarWidget& bar = MakeBar();
  // The board is cut off from its screens, and the test tells the bar about the hit itself with
  // UseBooster further down.
  board.board.SetScreens(nullptr);
  bar.SelectBooster(ItemKind::prop_hammer);
  ASSERT_EQ(board.board.Status().aimedBooster, AimedBooster::hammer);

  // A cell with nothing to hit keeps the hammer in hand and costs no move.
  const int moves = board.board.Status().movesUsed;
  // Column and row 9 lie outside the small layout of four by three cubes, so there is nothing to
  // hit.
  EXPECT_FALSE(board.board.HandleBoardTap({9, 9}));
  EXPECT_EQ(board.board.Status().aimedBooster, AimedBooster::hammer);
  EXPECT_EQ(Data().Inventory().hammer, 2);
  EXPECT_EQ(board.board.Status().movesUsed, moves);

  // Makes sure that a cube was there, so the empty cell after the tap is the hammer's doing.
  ASSERT_NE(board.board.ElementOnCell({0, 0}), nullptr);
  ASSERT_TRUE(board.board.HandleBoardTap({0, 0}));
  EXPECT_EQ(board.board.ElementOnCell({0, 0}), nullptr);  // the cube is gone
  EXPECT_EQ(board.board.Status().hammerUsed, 1);
  // The board has counted the hit in its own status; this call does the bar's share, which is to
  // take one hammer from the inventory and play the blow at the given screen position. Taps stay
  // blocked meanwhile.
  bar.UseBooster(int(AimedBooster::hammer), {0, 0}, Vec2{100, 900});
  EXPECT_EQ(Data().Inventory().hammer, 1);
  EXPECT_TRUE(bar.Blocked());
  EXPECT_TRUE(bar.HammerStriking());
  // Two seconds of game time.
  Frames(120);  // out, the blow, back
  EXPECT_FALSE(bar.HammerStriking());
  EXPECT_FALSE(bar.Blocked());
  Restart();
  EXPECT_EQ(Data().Inventory().hammer, 1);
}

TEST_F(BoosterFixture, GuidedFirstUseIsFreeAndCountsNeverGoBelowZero) {
  ReachLevel(12);
  SetCoins(0, 0);
  // A bare window under the guide's name is enough, since the cost depends on that window being
  // open and not on what it contains.
  PanelHelper::RegisterWindow("GuideWindow_CrossRocket", [](Node& w) { w.AddComponent<WindowBase>(); });
  BoosterBarWidget& bar = MakeBar(12);
  // The cross rocket's guide on its own level: the use is free.
  PanelHelper::Instance().OpenWindow("GuideWindow_CrossRocket");
  EXPECT_EQ(bar.GetBoosterUseCost(AimedBooster::crossRocket), 0);
  // The free use is for the guided booster alone; the hammer still costs one under the same guide.
  EXPECT_EQ(bar.GetBoosterUseCost(AimedBooster::hammer), 1);
  PanelHelper::Instance().HideWindow("GuideWindow_CrossRocket");
  PlayerInventory inv = Data().Inventory();
  inv.crossRocket = 1;
  Data().SetInventory(inv);
  // Off the guided level the use costs one; with none left the count stays at 0.
  EXPECT_EQ(bar.GetBoosterUseCost(AimedBooster::crossRocket), 1);
  bar.UseBooster(int(AimedBooster::crossRocket), {0, 0}, std::nullopt);
  // The first use takes the count from 1 to 0, and this one would make it -1 if the count had no
  // floor.
  bar.UseBooster(int(AimedBooster::crossRocket), {0, 0}, std::nullopt);
  EXPECT_EQ(Data().Inventory().crossRocket, 0);
  EXPECT_TRUE(bar.Blocked());
  // A little over a second, after which the block has lifted by itself.
  Frames(70);
  EXPECT_FALSE(bar.Blocked());
}

}  // namespace
}  // namespace pf
