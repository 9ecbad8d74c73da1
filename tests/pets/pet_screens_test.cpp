// The pet list as a player uses it: choosing pets, feeding, washing by dragging, and buying and
// wearing skins, on a headless engine with the pets' saves.
#include "pets/pet_fixture.hpp"

#include <string>
#include <vector>

#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "pets/screens/pet_care_rules.hpp"
#include "pets/screens/pet_care_widgets.hpp"
#include "pets/screens/pet_fashion_widget.hpp"
#include "pets/screens/pet_list_window.hpp"
#include "pets/screens/pet_screens.hpp"
#include "pets/screens/pet_unlock_widget.hpp"

namespace pf::test {
namespace {

using pet_care::Outcome;

// Runs the pet windows on a real engine loop with a renderer that draws nothing. Tests call the
// click and drag handlers directly, step frames where time matters, and read the result from
// widgets, saves and recorded service calls.
class PetScreens : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterPetScreens();
    // The windows need a loaded scene to open in, so an empty map is put up after the screens are
    // registered.
    Scenes().LoadBuilt("map", 4, [](Node&) {}, false);
    Links().openShop = [this](const std::string&) { ++shopOpened; };
    Links().showInfoTip = [this](const std::string& text) { tips.push_back(text); };
  }
  void TearDown() override {
    // Both links capture this fixture and would dangle after it, so they are emptied.
    Links().openShop = nullptr;
    Links().showInfoTip = nullptr;
    // Tasks and tweens stop while their nodes still exist; the scene reset after them destroys the
    // nodes.
    Tasks().StopAll();
    Tweens().KillAll();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    PetFixture::TearDown();
  }
  void Frames(int n) {
    // Sixty steps make one second of game time.
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  PetListWindow& Open() {
    PanelHelper::Instance().OpenWindow(PetListWindow::kType);
    // Two frames let the window finish opening before its Instance is used.
    Frames(2);
    return *PetListWindow::Instance;
  }
  void SetGold(int gold) {
    // The inventory is changed on a copy and written back whole, so the other counts stay as they
    // were.
    PlayerInventory inv = Data().Inventory();
    inv.gold = gold;
    Data().SetInventory(inv);
  }
  int Gold() { return Data().Inventory().gold; }
  PlayerDataManager& Data() { return PlayerDataManager::Instance(); }
  std::string HappyText() { return PetListWindow::Instance->mTextHappyNum->GetText(); }
  // Row 0 is the popcorn and row 1 the milk.
  PetListFoodElement& FoodRow(int i) { return *PetListFoodWidget::Instance->mElementList[std::size_t(i)]; }
  BubbleDragWidget& Bath() { return *BubbleDragWidget::Instance; }
  // Opens the bath tab and starts a wash on the current pet.
  void StartWash() {
    PetListWindow::Instance->SetTab(PetCareTab::shower);
    Frames(1);
    PetListShowerWidget::Instance->mElement_Soap->Use_Click();
    Frames(1);
  }
  // Point i of a 6 × 6 grid over the pet, 54 units apart, every point within 200 of it.
  static Vec2 Grid(int i) { return {-135.f + 54.f * float(i % 6), -135.f + 54.f * float((i / 6) % 6)}; }
  void Lay(int n) {
    // Neighbouring points are 54 apart, more than the 50 a new bubble must keep from the last one,
    // so each drag adds one. Each call starts again at point 0.
    for (int i = 0; i < n; ++i) Bath().DragAt(Grid(i));
  }
  int CostEvents(const std::string& type) {
    int n = 0;
    // Coin spending is reported as a coin_cost event, and its type parameter tells what was
    // bought.
    for (const ServiceCall& c : services.Named("trackEvent", "coin_cost"))
      if (c.params.value("type", std::string()) == type) ++n;
    return n;
  }

  // The engine keeps a pointer to the renderer, so the renderer is declared first: it is built
  // earlier and destroyed later.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  int shopOpened = 0;
  std::vector<std::string> tips;
};

// The care buttons' rules on the saves, one row per case: what a tap does and what it spends.
TEST_F(PetScreens, CareRulesSpendOnlyWhatTheyGive) {
  struct Case {
    const char* what;
    int happy;
    bool dirty;
    bool withPet;
    int gold;
    // A plain function pointer is enough here because the lambdas below capture nothing.
    Outcome (*tap)(PetInfo*);
    Outcome expected;
    int happyAfter;
    int popcornAfter, soapAfter, goldAfter;
  };
  auto feed = [](PetInfo* p) { return pet_care::UseFood(p, ItemKind::petHappy_Popcorn); };
  auto wash = [](PetInfo* p) {
    const Outcome o = pet_care::CanWash(p);
    // CanWash only asks, and FinishWash spends the soap. A refused wash returns its reason and
    // never gets that far.
    return o == Outcome::done ? pet_care::FinishWash(p) : o;
  };
  auto buy = [](PetInfo*) { return pet_care::BuyCareItem(ItemKind::petHappy_Popcorn); };
  // Popcorn gives 15, so 49 becomes 64, and a wash gives 30, so 50 becomes 80. At 50 food is
  // refused, while a wash is still allowed if the pet is dirty. One popcorn costs 30 coins.
  const Case cases[] = {
      {"feeding at 49 passes 50", 49, false, true, 0, feed, Outcome::done, 64, 0, 1, 0},
      {"feeding at 50 is refused", 50, false, true, 0, feed, Outcome::full, 50, 1, 1, 0},
      {"food without a pet is kept", 30, false, false, 0, feed, Outcome::noPet, 30, 1, 1, 0},
      {"a dirty pet at 50 is washed", 50, true, true, 0, wash, Outcome::done, 80, 1, 0, 0},
      {"a clean pet at 50 is not", 50, false, true, 0, wash, Outcome::full, 50, 1, 1, 0},
      {"soap without a pet is kept", 30, false, false, 0, wash, Outcome::noPet, 30, 1, 1, 0},
      {"29 coins buy nothing", 50, false, true, 29, buy, Outcome::shop, 50, 1, 1, 29},
      {"30 coins buy a popcorn", 50, false, true, 30, buy, Outcome::done, 50, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Happy().SetPopcornNum(1);
    Happy().SetSoapNum(1);
    SetGold(c.gold);
    PetInfo& cat = Pet(PetType::cat);
    cat.SetHappyNum(c.happy);
    // Dropping to 10 marks the cat dirty, and the mark stays when its happiness goes back to the
    // case's value.
    if (c.dirty) cat.SetHappyNum(10), cat.SetHappyNum(c.happy);
    else cat.ClearDirty();
    EXPECT_EQ(c.tap(c.withPet ? &cat : nullptr), c.expected);
    EXPECT_EQ(cat.mHappyNum, c.happyAfter);
    EXPECT_EQ(Happy().mPopcornNum, c.popcornAfter);
    EXPECT_EQ(Happy().mSoapNum, c.soapAfter);
    EXPECT_EQ(Gold(), c.goldAfter);
    // Only the row with the dirty cat at 50 gets in here.
    if (c.tap == wash && c.expected == Outcome::done) {
      EXPECT_EQ(cat.mDirtyStatus, 0);
    }
  }
  // The two buying rows differ by one coin, and the one sent to the shop reports no cost.
  EXPECT_EQ(CostEvents("props_pet_props"), 1) << "only the purchase made is reported";
}

TEST_F(PetScreens, FirstOpeningChoosesTheCatAndLockedRowsTellTheirLevel) {
  PetListWindow& w = Open();
  ASSERT_NE(w.CurPet(), nullptr);
  EXPECT_EQ(w.CurPet()->mType, PetType::cat);
  EXPECT_EQ(w.CurTab(), PetCareTab::food);
  EXPECT_EQ(HappyText(), "50/50");
  EXPECT_TRUE(PetListFoodWidget::Instance->GetNode().ActiveInHierarchy());

  // A row made by hand needs just its window and a pet to answer a tap.
  PetListElement row;
  row.mRoot = &w;
  row.mPet = &Pet(PetType::pig);
  row.BG_Click();
  row.mPet = &Pet(PetType::flamingo);
  row.BG_Click();
  ASSERT_EQ(tips.size(), 2u);
  // The pig's tip names its unlock level. The flamingo has no level to wait for, so its tip is the
  // NotAvailable text.
  EXPECT_NE(tips[0].find("60"), std::string::npos) << tips[0];
  EXPECT_EQ(tips[0].find("55"), std::string::npos) << tips[0];
  EXPECT_EQ(tips[1], LocalizationManager::Instance().GetText("NotAvailable")->text);
  EXPECT_EQ(w.CurPet()->mType, PetType::cat) << "a locked pet is never chosen";
}

TEST_F(PetScreens, FeedingCountsTheBarUpOneStepPerHeartAndHoldsTapsMeanwhile) {
  Pet(PetType::cat).SetHappyNum(49);
  PetListWindow& w = Open();
  FoodRow(0).Use_Click();
  // The save takes the whole meal at the tap: 49 + 15 = 64, with the popcorn gone. Only the number
  // on screen lags behind, and mBlock stays up until it has caught up.
  EXPECT_EQ(Pet(PetType::cat).mHappyNum, 64);
  EXPECT_EQ(Happy().mPopcornNum, 0);
  EXPECT_TRUE(w.mBlock->ActiveSelf());
  Frames(100);  // the food flies, then the first hearts
  const int midway = w.ShownHappyNum();
  EXPECT_GT(midway, 49);
  EXPECT_LT(midway, 64);
  Frames(180);
  // The number may pass the 50 it is measured against.
  EXPECT_EQ(HappyText(), "64/50");
  EXPECT_FALSE(w.mBlock->ActiveSelf());
  // The row now sells popcorn; a second feed of milk is refused.
  EXPECT_TRUE(FoodRow(0).mParts.mButtonBuy->GetNode().ActiveSelf());
  // At 64 the cat is full, so the milk is kept and a tip appears instead.
  FoodRow(1).Use_Click();
  EXPECT_EQ(Happy().mMilkNum, 1);
  ASSERT_EQ(tips.size(), 1u);
}

TEST_F(PetScreens, TheFeedingGuideChoosesTheFirstHungryPetAndFeedsItOnePopcornOnce) {
  ReachLevel(25);
  Pet(PetType::little_panda).SetHappyNum(3);
  // The dog is hungrier than the little panda but comes later in the list.
  Pet(PetType::dog).SetHappyNum(2);
  // With no popcorn left, the offer has to add the one that its guide then feeds.
  Happy().SetPopcornNum(0);
  int closed = 0;
  ASSERT_TRUE(OfferFoodGuide([&] { ++closed; }));
  Frames(2);
  PetListWindow& w = *PetListWindow::Instance;
  EXPECT_EQ(w.CurPet()->mType, PetType::little_panda) << "first in list order, not the lowest";
  EXPECT_EQ(w.CurTab(), PetCareTab::food);
  EXPECT_EQ(Happy().mPopcornNum, 1) << "a popcorn to give";
  ASSERT_TRUE(PanelHelper::Instance().IsOpen(PetListFoodGuideWindow::kType));
  Node* guide = PanelHelper::Instance().GetWindow(PetListFoodGuideWindow::kType);
  auto* use = guide->GetComponent<PetListFoodGuideWindow>();
  use->Use_Click();
  // The second tap gives nothing more: happiness is 3 + 15 = 18, not 33, and the popcorn count
  // stops at 0.
  use->Use_Click();
  EXPECT_FALSE(PanelHelper::Instance().IsOpen(PetListFoodGuideWindow::kType));
  EXPECT_EQ(Pet(PetType::little_panda).mHappyNum, 18);
  EXPECT_EQ(Happy().mPopcornNum, 0);
  EXPECT_FALSE(OfferFoodGuide([] {})) << "once";
  w.Close_Click();
  // The callback given to the offer runs when the pet list closes, not when the guide does.
  Frames(30);
  EXPECT_EQ(closed, 1);
}

TEST_F(PetScreens, FoamIsLaidOnlyNearThePetAndTheSpongeComesWithTheThirtyFirstBubble) {
  Pet(PetType::cat).SetHappyNum(40);
  Open();
  StartWash();
  ASSERT_EQ(Bath().Stage(), BubbleStage::add_bubbles);
  Bath().DragAt({200, 0});  // 200 from the pet: outside
  Bath().DragAt({0, 210});
  EXPECT_EQ(Bath().BubbleCount(), 0);
  // From (10, 10) to (40, 40) is about 42 units, too close for a second bubble.
  Bath().DragAt({10, 10});
  Bath().DragAt({40, 40});  // within 50 of the last bubble
  EXPECT_EQ(Bath().BubbleCount(), 1);
  Bath().EndDrag();
  EXPECT_EQ(Bath().Stage(), BubbleStage::add_bubbles) << "no sponge yet";

  // The one bubble already there makes 30 with these 29, one short of the sponge.
  Lay(29);
  EXPECT_EQ(Bath().BubbleCount(), 30);
  EXPECT_FALSE(PetListShowerWidget::Instance->SpongeShown());
  // This goes back to point 0, which already has a bubble. It still adds one, because only the
  // distance to the last bubble counts.
  Lay(1);
  EXPECT_EQ(Bath().BubbleCount(), 31);
  EXPECT_TRUE(PetListShowerWidget::Instance->SpongeShown());
  // The x jumps between -100 and 100, so each drag is far enough from the last and only the cap
  // stops the count.
  for (int i = 0; i < 100; ++i) Bath().DragAt({i % 2 ? 100.f : -100.f, float(i % 7) * 10});
  EXPECT_EQ(Bath().BubbleCount(), BubbleDragWidget::kMaxBubbles);
  // Lifting the finger moves the stage on only now that the sponge is shown; the earlier EndDrag
  // left it unchanged.
  Bath().EndDrag();
  EXPECT_EQ(Bath().Stage(), BubbleStage::sponge_tip);
  EXPECT_EQ(Happy().mSoapNum, 1) << "nothing is spent before the wash ends";

  // Leaving for the outfit tab throws the foam away and keeps the soap.
  PetListWindow::Instance->SetTab(PetCareTab::fashion);
  EXPECT_EQ(BubbleDragWidget::Instance->BubbleCount(), 0);
  EXPECT_EQ(BubbleDragWidget::Instance->Stage(), BubbleStage::none);
  EXPECT_EQ(Happy().mSoapNum, 1);
  EXPECT_EQ(Pet(PetType::cat).mHappyNum, 40);
}

TEST_F(PetScreens, TheSpongeWipesNearTheFingerAndTheLastBubbleFinishesTheWash) {
  Pet(PetType::cat).SetHappyNum(12);  // dirty
  PetListWindow& w = Open();
  StartWash();
  // 31 is the smallest number of bubbles that brings the sponge, which Use_Click then takes up.
  Lay(31);
  Bath().EndDrag();
  PetListShowerWidget::Instance->Use_Click();
  ASSERT_EQ(Bath().Stage(), BubbleStage::remove_bubbles);
  const Vec2 first = Bath().mBubbleList.front()->Rect()->AnchoredPosition();
  // The next bubble on the grid is 54 away from the first, so it is 29 from this point and out of
  // reach as well.
  Bath().DragAt({first.x + 25, first.y});  // just out of reach
  EXPECT_EQ(Bath().BubbleCount(), 31);
  // At 15 units the first bubble goes, and its neighbour, 39 away, stays.
  Bath().DragAt({first.x + 15, first.y});
  EXPECT_EQ(Bath().BubbleCount(), 30);
  // Point 0 is already wiped, so the drags start at 1 and pass over the other 30.
  for (int i = 1; i < 31; ++i) Bath().DragAt(Grid(i));
  EXPECT_EQ(Bath().BubbleCount(), 0);
  EXPECT_FALSE(w.mBubbleGroup->ActiveSelf());
  // The wash pays out with the last bubble: 12 + 30 = 42, the dirt is gone and one soap is spent.
  // The text needs the frames below to count up.
  EXPECT_EQ(Pet(PetType::cat).mHappyNum, 42);
  EXPECT_EQ(Pet(PetType::cat).mDirtyStatus, 0);
  EXPECT_EQ(Happy().mSoapNum, 0);
  Frames(300);
  EXPECT_EQ(HappyText(), "42/50");
}

TEST_F(PetScreens, ASkinIsPreviewedThenBoughtAndWornAndShortCoinsOpenTheShop) {
  PetListWindow& w = Open();
  w.SetTab(PetCareTab::fashion);
  Frames(1);
  PetFashionWidget& panel = *w.mFashionWidget;
  // The panel has four places, and the cat's second one holds skin 101.
  ASSERT_EQ(panel.mElementList.size(), 4u);
  PetFashionElement& circus = *panel.mElementList[1];
  ASSERT_NE(circus.mFashion, nullptr);
  ASSERT_EQ(circus.mFashion->mId, 101);
  circus.BG_Click();
  EXPECT_EQ(w.ShownFashionId(), 101);
  EXPECT_TRUE(panel.mButtonBuy->GetNode().ActiveSelf());
  EXPECT_EQ(panel.mTextPrice_Gold->GetText(), "3000");
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::cat)->mId, 100) << "a preview wears nothing";

  // One coin short of 3000: the shop opens, and neither the gold nor the skin changes.
  SetGold(2999);
  panel.Buy_Click();
  EXPECT_EQ(shopOpened, 1);
  EXPECT_EQ(Gold(), 2999);
  EXPECT_FALSE(Pets().FindFashionById(101)->mHasGet);

  SetGold(3000);
  panel.Buy_Click();
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(Pets().FindFashionById(101)->mHasGet);
  // Buying also puts the skin on, with no further tap.
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::cat)->mId, 101);
  EXPECT_FALSE(panel.mButtonBuy->GetNode().ActiveSelf());
  EXPECT_EQ(CostEvents("props_pet_clothes"), 1);
  panel.Buy_Click();  // a second tap sells nothing more
  EXPECT_EQ(CostEvents("props_pet_clothes"), 1);

  // An owned skin goes on at its first tap.
  panel.mElementList[0]->BG_Click();
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::cat)->mId, 100);
  EXPECT_TRUE(panel.mElementList[0]->mIsUsing->ActiveSelf());
  EXPECT_FALSE(panel.mElementList[1]->mIsUsing->ActiveSelf());
}

TEST_F(PetScreens, APetWithOneSkinShowsNoStripAndAnotherPetEndsTheWash) {
  ReachLevel(60);  // the pig
  Pet(PetType::cat).SetHappyNum(40);
  PetListWindow& w = Open();
  StartWash();
  Lay(3);
  // Choosing the current pet again must not count as a change, or a stray tap would cost the
  // player the foam.
  w.SelectPet(PetType::cat);  // the same pet keeps the foam
  EXPECT_EQ(Bath().BubbleCount(), 3);
  w.SelectPet(PetType::pig);
  EXPECT_FALSE(w.mBubbleGroup->ActiveSelf());
  EXPECT_EQ(BubbleDragWidget::Instance->BubbleCount(), 0);
  EXPECT_EQ(Happy().mSoapNum, 1);
  w.SetTab(PetCareTab::fashion);
  Frames(1);
  // The places still exist for a pet with a single skin; they are only hidden.
  for (PetFashionElement* e : w.mFashionWidget->mElementList) EXPECT_FALSE(e->GetNode().ActiveSelf());
  EXPECT_FALSE(w.mFashionWidget->mButtonBuy->GetNode().ActiveSelf());
}

// The victory screen's way to the next pet, bound as the screen does after a first win.
TEST_F(PetScreens, TheUnlockPanelCountsTowardsTheNextPetAndCelebratesTheWinThatUnlocksIt) {
  Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
  Node* host = Scenes().DefaultParent().AddChild("Victory");
  Node* panel = PetUnlockWidget::Build(*host);
  auto* w = panel->GetComponent<PetUnlockWidget>();
  ReachLevel(28);
  // The argument is the index of the level just won. With indexes 0 to 27 done the player is on
  // level 29, so the bar shows 29 of 30.
  ASSERT_TRUE(w->BindForWin(27));
  panel->SetActive(true);
  EXPECT_EQ(w->mPet->mType, PetType::little_panda);
  EXPECT_EQ(w->mTextProgress->GetText(), "29/30");
  EXPECT_FLOAT_EQ(w->mImageProgress->FillAmount(), 29.f / 30.f);
  // Icons are stored from 0 while the cat and the little panda are looked up by type value minus
  // 1.
  EXPECT_TRUE(w->mPetIconList[int(PetType::little_panda) - 1]->ActiveSelf());
  EXPECT_FALSE(w->mPetIconList[int(PetType::cat) - 1]->ActiveSelf());

  // The win that brings level 30 still shows the panda, now unlocked, and 1 s later its burst.
  ReachLevel(29);
  // Winning index 28 reaches level 30. The next locked pet would now be the pig, but the panel
  // stays with the pet this win has unlocked.
  ASSERT_TRUE(w->BindForWin(28));
  EXPECT_EQ(w->mPet->mType, PetType::little_panda);
  EXPECT_EQ(w->mTextProgress->GetText(), LocalizationManager::Instance().GetText("Unlocked")->text);
  EXPECT_FLOAT_EQ(w->mImageProgress->FillAmount(), 1.f);
  w->PlayDelayedRefresh();
  // 50 frames are about 0.83 s, before the burst; 20 more make about 1.17 s, after it.
  Frames(50);
  EXPECT_EQ(w->mEffectContent->ChildCount(), 0u);
  Frames(20);
  EXPECT_EQ(w->mEffectContent->ChildCount(), 1u);

  ReachLevel(300);  // every pet but the flamingo
  // With no pet left to unlock by level there is nothing to show, and the bind says so by
  // returning false.
  EXPECT_FALSE(w->BindForWin(299));
}

}  // namespace
}  // namespace pf::test
