// The in-level HUD: score bar and stars, goal panel entries, moves banner, callbacks, gift box.
#include <gtest/gtest.h>

#include <cmath>

#include "board/core/level_goals.hpp"
#include "board_views/views_fixture.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/editor_mode.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/drop_in_bounce.hpp"
#include "level_ui/game_window.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/standin/stand_in_banner_window.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

// The two ratios agree for a positive maximum, where both are held between 0 and 1, so 2500 of
// 1000 gives 1. They part when the maximum is zero or less: a score above zero then fills its bar,
// while the power bar stays empty.
TEST(GameWindowBars, RatiosNeverDivideByZero) {
  struct Case {
    int value, max;
    float score, power;
  };
  const Case cases[] = {
      {0, 0, 0.f, 0.f},     // a level without a third score starts empty
      {5, 0, 1.f, 0.f},     // and is full once anything is scored; a power cap of 0 stays empty
      {7, -3, 1.f, 0.f},    // a negative target counts as none
      {500, 1000, 0.5f, 0.5f},
      {2500, 1000, 1.f, 1.f},
      {-5, 10, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(GameWindow::ScoreRatio(c.value, c.max), c.score) << c.value << "/" << c.max;
    EXPECT_FLOAT_EQ(GameWindow::PowerRatio(c.value, c.max), c.power) << c.value << "/" << c.max;
  }
}

// Show turns a goal and its progress into the entry's text and tick. The text is required minus
// progress, 8 - 3 = 5, until the goal is met; then it is empty and the tick shows. Gold keeps its
// number even below zero, 4 - 6 = -2. Bubbles and grass stay at "0" as long as the thing that
// produces them is itself an unmet goal.
TEST(TargetElementShow, MissingCountTickAndTheGoalsThatWaitForTheirSources) {
  auto goal = [](EItemType kind, int required) {
    TargetData t;
    t.kind = kind;
    t.required = required;
    return t;
  };
  LevelGoals open;  // a bubble box and a grass generator still to break
  open.Start({goal(EItemType::bubble, 3), goal(EItemType::bubbleBox_2_2, 1), goal(EItemType::grass, 2),
              goal(EItemType::grass_generator, 1)},
             LevelKind::normal);
  LevelGoals none;
  none.Start({goal(EItemType::bubble, 3), goal(EItemType::grass, 2)}, LevelKind::normal);
  struct Case {
    const char* what;
    TargetData target;
    int progress;
    // A reference, so the rows share the two goal lists. The box is marked as broken after the
    // loop for this reason; done earlier, it would change the rows that expect it unbroken.
    const LevelGoals& goals;
    const char* text;
    bool tick;
  };
  const Case cases[] = {
      {"missing", goal(EItemType::cube, 8), 3, none, "5", false},
      {"met", goal(EItemType::cube, 8), 8, none, "", true},
      {"over-delivered", goal(EItemType::cube, 8), 11, none, "", true},
      {"gold never ticks", goal(EItemType::gold_element, 4), 4, none, "0", false},
      {"gold past its count", goal(EItemType::gold_element, 4), 6, none, "-2", false},
      {"bubbles wait for the box", goal(EItemType::bubble, 3), 3, open, "0", false},
      {"bubbles without a box", goal(EItemType::bubble, 3), 3, none, "", true},
      {"grass waits for the generator", goal(EItemType::grass, 2), 2, open, "0", false},
      {"grass without a generator", goal(EItemType::grass, 2), 2, none, "", true},
  };
  for (const Case& c : cases) {
    const TargetElement::Shown s = TargetElement::Show(c.target, c.progress, c.goals);
    EXPECT_EQ(s.text, c.text) << c.what;
    EXPECT_EQ(s.tick, c.tick) << c.what;
  }
  // Once the box is broken the bubbles are ticked.
  open.mTargetList()[1].collected = 1;
  // The box goal now has 1 of 1, so nothing holds the bubbles back and the same 3 of 3 that gave
  // "0" in the table gives a tick.
  EXPECT_TRUE(TargetElement::Show(goal(EItemType::bubble, 3), 3, open).tick);
}

// A headless engine with a level scene, the player state and a started board the HUD shows.
class HudFixture : public PlayerFixture {
 protected:
  // The player state comes first because the HUD registers callbacks on it when it opens. The
  // window type has to be registered before Open can ask for it.
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(nullptr);
    Scenes().Reset();
    PanelHelper::ResetForTest();
    GameWindow::RegisterWindow();
    Scenes().LoadBuilt("level", 5, [](Node&) {}, false);
  }
  void TearDown() override {
    // Scenes().Reset drops the windows without running their tweens down.
    Tweens().KillAll();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    // The player state goes last: a HUD that is destroyed takes its callbacks off the player data
    // and may still put a paid booster into the inventory.
    PlayerFixture::TearDown();
  }
  // Advances the engine, and with it the HUD and its tweens; the board is not updated, so status
  // values a test writes stay as written.
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  // Starts a board of five by four cells, lets it settle and opens the HUD on it. Bind runs inside
  // the open callback, so the HUD knows its board before its first frame. The returned reference
  // ends with the window: after DestroyWindow or a second Open, a test must not use the old one.
  GameWindow& Open(std::vector<TargetData> goals = {}) {
    const bool started = board.Start(test::ViewLevel({"rrbyg", "bygrb", "gbryy", "rrbbg"}, {}, std::move(goals)));
    EXPECT_TRUE(started);
    board.RunUntilSettled();
    GameWindow* hud = nullptr;
    PanelHelper::Instance().OpenWindow(GameWindow::kType, [&](Node* w) {
      hud = w->GetComponent<GameWindow>();
      hud->Bind(board.board);
    });
    EXPECT_NE(hud, nullptr);
    Frames(2);
    return *hud;
  }
  static std::string TextOf(const Node* n) {
    const Text* t = n ? n->GetComponent<Text>() : nullptr;
    return t ? t->GetText() : "<none>";
  }
  static TargetData Goal(EColorType colour, int required) {
    TargetData t;
    t.kind = EItemType::cube;
    t.colour = colour;
    t.required = required;
    return t;
  }

  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  test::ViewedBoard board;
};

TEST_F(HudFixture, ShowsLevelMovesAndOneEntryPerGoalWithItsIconAndSeparators) {
  GameWindow& hud = Open({Goal(EColorType::red, 5), Goal(EColorType::blue, 4)});
  EXPECT_EQ(GameWindow::Instance(), &hud);
  EXPECT_EQ(hud.mTextLevelName->GetText(), "~ 1 ~");
  EXPECT_EQ(hud.mTextMoveNum->GetText(), "20");
  EXPECT_EQ(hud.mTextGoal->GetText(), "Goal");
  // An ASSERT, because the checks below index the entry lists by this count.
  ASSERT_EQ(hud.GoalCount, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(hud.mTargetElementList[size_t(i)].node->ActiveSelf(), i < 2) << i;
  // A separator stands between two neighbouring entries, so two goals need one line and the second
  // stays hidden.
  EXPECT_TRUE(hud.mV_Line_List[0]->ActiveSelf());
  EXPECT_FALSE(hud.mV_Line_List[1]->ActiveSelf());
  const std::string red = hud.mTargetElementList[0].mIcon->ActiveSprite();
  // The icon depends on kind and colour and not on the count, so a goal for 1 gives the same
  // sprite as the goal for 5.
  EXPECT_EQ(red, TargetElement::IconFor(Goal(EColorType::red, 1)));
  EXPECT_NE(red.find("red"), std::string::npos) << red;
  EXPECT_NE(hud.mTargetElementList[1].mIcon->ActiveSprite().find("blue"), std::string::npos);
  EXPECT_EQ(TextOf(&hud.mTargetElementList[0].mTextNum->GetNode()), "5");
  // Landing points: the two entries, left to right on the panel; nothing for unused slots.
  auto a = hud.GoalEntryPoint(0), b = hud.GoalEntryPoint(1);
  ASSERT_TRUE(a && b);
  EXPECT_LT(a->x, b->x);
  EXPECT_NEAR(a->y, b->y, 0.5f);
  EXPECT_GT(a->x, 0.f);
  EXPECT_LT(b->x, 720.f);
  // Slots without a goal, and negative ones, give no landing point, so callers must be ready for
  // an empty result.
  EXPECT_FALSE(hud.GoalEntryPoint(2));
  EXPECT_FALSE(hud.GoalEntryPoint(-1));
  EXPECT_TRUE(hud.MovesPoint());
  EXPECT_FALSE(hud.PowerBarPoint()) << "no pet and no thief: the power bar is hidden";
  EXPECT_FALSE(hud.PowerBarShown());
}

TEST_F(HudFixture, EntriesCountWhatTheBoardCountedOrWhatLandedOnceFlightsLandThere) {
  GameWindow& hud = Open({Goal(EColorType::red, 5)});
  TargetData& t = board.board.Goals().mTargetList()[0];
  // The two counts differ on purpose: 5 - 3 = 2 shows when the entry follows the board, and 5 - 1
  // = 4 once it follows the landings.
  t.collected = 3;
  t.arrived = 1;
  Frames(1);
  EXPECT_EQ(hud.mTargetElementList[0].mTextNum->GetText(), "2");
  hud.SetCountOnLandings(true);
  Frames(1);
  EXPECT_EQ(hud.mTargetElementList[0].mTextNum->GetText(), "4") << "lags until the flyers land";
  t.arrived = 5;
  // The landing call refreshes the entry itself, so text and tick are checked without a frame in
  // between. It also starts the pop that is followed below.
  hud.OnGoalFlightLanded(0);
  EXPECT_EQ(hud.mTargetElementList[0].mTextNum->GetText(), "");
  EXPECT_TRUE(hud.mTargetElementList[0].mTick->ActiveSelf());
  Node* entry = hud.mTargetElementList[0].node;
  Frames(3);
  EXPECT_GT(entry->LocalScale().x, 1.f) << "the entry pops";
  Frames(30);
  EXPECT_FLOAT_EQ(entry->LocalScale().x, 1.f);
  // Neither slot has a goal; both calls have to return without touching an entry.
  hud.OnGoalFlightLanded(3);  // an unused slot: nothing
  hud.OnGoalFlightLanded(-1);
}

TEST_F(HudFixture, ScoreBarChasesTheScoreAtAFifthPerSecondAndEachStarPopsOnce) {
  GameWindow& hud = Open();
  GameStatus& s = board.board.Status();
  // Score and target are equal, so the bar aims at 1 and its speed alone decides the fill: 0.2 per
  // second, 0.2 after 60 frames.
  s.scoreTarget = 1000;
  s.score = 1000;
  Frames(60);  // one second
  EXPECT_NEAR(hud.ScoreFill(), 0.2f, 0.01f);
  EXPECT_EQ(hud.StarsShown(), 0);
  // From 0.2 to 0.32 takes 0.6 s, about 36 frames. The limit of 120 ends the loop if the star
  // never comes.
  int frames = 0;
  while (hud.StarsShown() == 0 && frames < 120) Frames(1), ++frames;
  EXPECT_NEAR(hud.ScoreFill(), 0.32f, 0.01f) << "the first star comes at 0.32";
  Node* first = hud.mStarList[0];
  Frames(5);
  EXPECT_GT(first->LocalScale().x, 1.f) << "pops through scale 2";
  // Four seconds are worth 0.8, more than the rest of the way from 0.32, so the bar ends at its
  // cap and all three stars are out.
  Frames(60 * 4);
  EXPECT_NEAR(hud.ScoreFill(), 1.f, 1e-4f);
  EXPECT_EQ(hud.StarsShown(), 3);
  EXPECT_FLOAT_EQ(first->LocalScale().x, 1.f) << "shown stars are left alone";
  // The bar never runs ahead of the score.
  s.score = 400;
  // A falling score is followed within one frame, without the slow chase: the fill drops to 400 /
  // 1000, which is past the first star at 0.32 but short of the second.
  Frames(1);
  EXPECT_NEAR(hud.ScoreFill(), 0.4f, 1e-4f);
  EXPECT_EQ(hud.StarsShown(), 1);
}

TEST_F(HudFixture, ALevelWithoutAThirdScoreShowsAnEmptyBarThenAFullOne) {
  GameWindow& hud = Open();
  GameStatus& s = board.board.Status();
  s.scoreTarget = 0;
  s.score = 0;
  Frames(120);
  EXPECT_EQ(hud.ScoreFill(), 0.f);
  EXPECT_EQ(hud.StarsShown(), 0);
  s.score = 40;
  // A full bar takes 1 / 0.2 = 5 s; six leave some room.
  Frames(60 * 6);
  EXPECT_FLOAT_EQ(hud.ScoreFill(), 1.f);
  EXPECT_EQ(hud.StarsShown(), 3);
  // A plain 0 / 0 would give NaN, which spoils every later comparison, so the image's own fill is
  // checked as well.
  EXPECT_FALSE(std::isnan(hud.mScoreFG->FillAmount()));
}

TEST_F(HudFixture, TheBannerDropsInOnceWhenFiveMovesAreLeft) {
  GameWindow& hud = Open();
  GameStatus& s = board.board.Status();
  // Six moves left, one above the limit. The next step crosses to five and brings the banner; the
  // later step to four must not bring it again.
  s.movesUsed = s.movesAllowed - 6;
  Frames(1);
  EXPECT_FALSE(hud.mMovesTip->ActiveSelf());
  s.movesUsed += 1;
  Frames(1);
  EXPECT_EQ(hud.mTextMoveNum->GetText(), "5");
  EXPECT_TRUE(hud.mMovesTip->ActiveSelf());
  EXPECT_EQ(TextOf(hud.mMovesTip->FindChild("TextLast5")), "Only 5 moves left!");
  Frames(60 * 3);
  EXPECT_FALSE(hud.mMovesTip->ActiveSelf()) << "gone after drop, wait and rise";
  s.movesUsed += 1;
  Frames(1);
  EXPECT_FALSE(hud.mMovesTip->ActiveSelf());
}

TEST_F(HudFixture, AddedMovesShakeTheCounterBackToItsSize) {
  GameWindow& hud = Open();
  Node* counter = hud.mTextMoveNum->GetNode().Parent();
  hud.PlayMovesAddedEffect();
  bool shook = false;
  // The shake can pass through scale 1 on a single frame, so each of 20 frames is looked at and
  // one difference is enough.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    shook = shook || counter->LocalScale().x != 1.f;
  }
  EXPECT_TRUE(shook);
  Frames(30);
  EXPECT_FLOAT_EQ(counter->LocalScale().x, 1.f);
}

TEST_F(HudFixture, GroupsKeepClearOfTheNotchTheHomeBarAndABanner) {
  // Insets of 60 at the top and 40 at the bottom. Set before Open, because the HUD places its
  // groups when it opens. The top group moves down by 60, the bottom one up by 40, hence the
  // minus.
  Screen::SetSafeArea({0, 60, 720, 1280 - 60 - 40});
  GameWindow& hud = Open();
  EXPECT_FLOAT_EQ(hud.mTop->Rect()->AnchoredPosition().y, 60);
  EXPECT_FLOAT_EQ(hud.mBottom->Rect()->AnchoredPosition().y, -40);
  hud.ApplySafeArea(true);  // a banner may show: one more inset and the banner's height
  EXPECT_FLOAT_EQ(hud.mBottom->Rect()->AnchoredPosition().y, -(80 + StandInBannerWindow::kBannerHeight));
  // The signal makes the HUD lay itself out again without the banner, so the bottom group returns
  // from the banner's height to the plain inset.
  PlayerDataManager::Instance().mAc_Banner.Emit();  // adverts removed by a purchase
  EXPECT_FLOAT_EQ(hud.mBottom->Rect()->AnchoredPosition().y, -40);
  // The safe area is global and would shift the layout in later tests.
  Screen::ResetSafeArea();
}

TEST_F(HudFixture, EveryCallbackTheHudRegisteredGoesWithIt) {
  auto& banner = PlayerDataManager::Instance().mAc_Banner;
  auto& language = LocalizationManager::Instance().LanguageChanged;
  // Other objects may already listen, so the counts are compared with these values and not with
  // zero.
  const auto bannerBefore = banner.Count(), languageBefore = language.Count();
  Open();
  EXPECT_GT(banner.Count(), bannerBefore);
  EXPECT_GT(language.Count(), languageBefore);
  EXPECT_TRUE(Platform().Dispatch().HasHandler(RewardedVideoPlacement::giftBoxInGame_Prop));

  PanelHelper::Instance().DestroyWindow(GameWindow::kType);
  Frames(1);
  EXPECT_EQ(GameWindow::Instance(), nullptr);
  EXPECT_EQ(banner.Count(), bannerBefore);
  EXPECT_EQ(language.Count(), languageBefore);
  EXPECT_FALSE(Platform().Dispatch().HasHandler(RewardedVideoPlacement::giftBoxInGame_Prop));
  // A callback left behind would run on a destroyed window here.
  banner.Emit();  // nothing left to call
  language.Emit();
  EXPECT_FALSE(Platform().Dispatch().Dispatch(RewardedVideoPlacement::giftBoxInGame_Prop));
}

TEST_F(HudFixture, GiftBoxFliesToItsButtonAndItsVideoPayoutPutsABoosterOnACube) {
  GameWindow& hud = Open();
  // Every cell maps to one fixed point, which is enough for the flights to have a start and an
  // end.
  hud.SetCellToScreen([](GridPos) { return std::optional<Vec2>(Vec2{360, 400}); });
  hud.ShowGiftBox({1, 1});
  // The states run from flying through landed to opened. The button can be used in landed alone,
  // so the box cannot be tapped in the air or opened twice by a tap.
  EXPECT_EQ(hud.GiftState(), GameWindow::Gift::flying);
  EXPECT_TRUE(hud.mGiftObj->ActiveSelf());
  Frames(20);
  EXPECT_FALSE(hud.mButtonGift->Interactable()) << "not while it flies";
  Frames(90);
  ASSERT_EQ(hud.GiftState(), GameWindow::Gift::landed);
  EXPECT_TRUE(hud.mButtonGift->Interactable());
  EXPECT_NEAR(hud.mGiftObj->LocalScale().x, 0.5f, 1e-3f);

  // Counts the living rockets, bombs and colour balls; the prize is drawn at random, so the test
  // must accept each of them.
  auto boosters = [&] {
    int n = 0;
    for (const ElementData& e : board.board.Elements())
      n += e.alive && (e.kind == EItemType::rocket || e.kind == EItemType::bomb || e.kind == EItemType::colorBall);
    return n;
  };
  ASSERT_EQ(boosters(), 0);
  // The rewarded video paid: the dispatch reaches the HUD.
  ASSERT_TRUE(Platform().Dispatch().Dispatch(RewardedVideoPlacement::giftBoxInGame_Prop));
  EXPECT_EQ(hud.GiftState(), GameWindow::Gift::opened);
  EXPECT_FALSE(hud.mButtonGift->Interactable());
  Frames(90);
  EXPECT_FALSE(hud.mGiftObj->ActiveSelf());
  EXPECT_TRUE(board.board.Status().giftOpened);
  EXPECT_EQ(boosters(), 1);
  // The booster went onto the board, so the inventory must stay empty; a unit there would mean the
  // prize was paid twice.
  const PlayerInventory inv = Data().Inventory();
  EXPECT_EQ(inv.randomPosRocket + inv.randomPosBomb + inv.randomPosBall, 0);
}

TEST_F(HudFixture, AGiftPayoutWithNoBoxOrNoCubeStillGivesTheBooster) {
  GameWindow& hud = Open();
  hud.ShowGiftBox({0, 0});
  hud.HideGiftBox();  // the level's clean-up took the box
  // A video can pay after its box has gone. The prize then goes to the start boosters at once, as
  // there is nothing to fly from.
  hud.OnGiftBoxRewarded();
  PlayerInventory inv = Data().Inventory();
  EXPECT_EQ(inv.randomPosRocket + inv.randomPosBomb + inv.randomPosBall, 1);

  // A landed box on a board without cubes: the booster goes to the start boosters.
  for (ElementData& e : board.board.Elements())
    if (e.alive && e.kind == EItemType::cube) board.board.RemoveElement(e.index, false);
  // No cell mapping is set in this test, and the box still has to land.
  hud.ShowGiftBox({0, 0});
  Frames(60);
  ASSERT_EQ(hud.GiftState(), GameWindow::Gift::landed);
  hud.OnGiftBoxRewarded();
  Frames(60);
  // The inventory was read by value, so it is fetched again; the total of 2 includes the booster
  // from the first half.
  inv = Data().Inventory();
  EXPECT_EQ(inv.randomPosRocket + inv.randomPosBomb + inv.randomPosBall, 2);
}

TEST_F(HudFixture, APaidBoxWhoseBoosterHadNotLandedIsKeptWhenTheLevelOrTheHudGoes) {
  auto starts = [&] {
    const PlayerInventory inv = Data().Inventory();
    return inv.randomPosRocket + inv.randomPosBomb + inv.randomPosBall;
  };
  GameWindow& hud = Open();
  hud.SetCellToScreen([](GridPos) { return std::optional<Vec2>(Vec2{360, 400}); });
  hud.ShowGiftBox({1, 1});
  Frames(90);
  ASSERT_EQ(hud.GiftState(), GameWindow::Gift::landed);
  hud.OnGiftBoxRewarded();
  Frames(30);  // opened, the booster in the air
  // Binding again while the booster flies must store it straight away and cancel the flight. The
  // 90 frames after it would show a second credit.
  hud.Bind(board.board);  // the next level in the same scene
  EXPECT_EQ(starts(), 1);
  Frames(90);
  EXPECT_EQ(starts(), 1) << "nothing lands afterwards";

  hud.ShowGiftBox({1, 1});
  Frames(90);
  hud.OnGiftBoxRewarded();
  // Destroyed with no frame after the payout, so the prize has to be saved as the window goes and
  // cannot rely on a tween to finish.
  PanelHelper::Instance().DestroyWindow(GameWindow::kType);  // before the box even opened
  Frames(1);
  EXPECT_EQ(starts(), 2);
}

TEST_F(HudFixture, TheGiftButtonDoesNothingUntilTheBoxHasLanded) {
  GameWindow& hud = Open();
  hud.mButtonGift->Click();
  // The first click asked for no video, so the receiver still has the placement it starts with.
  // The same click after the landing changes it to the gift box.
  EXPECT_EQ(Platform().Receiver().CurrentPlacement(), RewardedVideoPlacement::autoMax);
  hud.ShowGiftBox({0, 0});
  Frames(60);
  ASSERT_EQ(hud.GiftState(), GameWindow::Gift::landed);
  hud.mButtonGift->Click();
  EXPECT_EQ(Platform().Receiver().CurrentPlacement(), RewardedVideoPlacement::giftBoxInGame_Prop);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// A designer trying a level from the editor sees the score against its target on the bar; a
// player never does.
TEST_F(HudFixture, TheScoreLineShowsOnlyOnAPlayFromTheEditor) {
  for (bool editor : {false, true}) {
    // Set before Open, so that the new HUD is created in this mode; each round destroys its window
    // for the same reason.
    EditorMode::Set(editor);
    GameWindow& hud = Open();
    GameStatus& s = board.board.Status();
    s.scoreTarget = 3000;
    s.score = 1250;
    Frames(1);
    ASSERT_NE(hud.mTextScore, nullptr);
    EXPECT_EQ(hud.mTextScore->GetText(), editor ? "1250/3000" : "") << editor;
    PanelHelper::Instance().DestroyWindow(GameWindow::kType);
    Frames(1);
  }
  // The switch is global, so it is turned off again for the tests that follow.
  EditorMode::Set(false);
}

// A goal entry that shows drops in from above its place, bounces past it and settles there.
TEST_F(HudFixture, GoalEntriesDropInWithABounceEachTimeTheyShow) {
  GameWindow& hud = Open({Goal(EColorType::red, 5), Goal(EColorType::blue, 4)});
  Node* entry = hud.mTargetElementList[0].node->FindChild("Target");
  ASSERT_NE(entry, nullptr);
  // Anchored y grows downwards. The highest point is therefore the minimum, and a bounce past the
  // resting place at 0 gives a positive value.
  auto y = [entry] { return entry->Rect()->AnchoredPosition().y; };
  float highest = y(), lowest = y();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    highest = std::min(highest, y());
    lowest = std::max(lowest, y());
  }
  EXPECT_LT(highest, -200.f) << "from above its place";
  EXPECT_NEAR(lowest, DropInBounce::kStops[0], 1.f) << "past its place";
  EXPECT_NEAR(y(), 0.f, 0.01f) << "at rest";
  // Hidden, it waits above; shown again, it drops again.
  hud.mTargetElementList[0].node->SetActive(false);
  // Hiding puts the entry back to its start height at once, with no frame in between, so it does
  // not flash at its resting place when shown again.
  EXPECT_FLOAT_EQ(y(), DropInBounce::kStartY);
  hud.mTargetElementList[0].node->SetActive(true);
  Frames(60);
  EXPECT_NEAR(y(), 0.f, 0.01f);
}

// Without a pet the power video has nothing to fill and is not offered; a paid video hides the
// button, marks the level and hands one unit of power to the pet.
TEST_F(HudFixture, ThePowerVideoPaysOneUnitOfPowerOnce) {
  GameWindow& hud = Open();
  ASSERT_NE(hud.mButtonPowerAds, nullptr);
  EXPECT_FALSE(hud.mButtonPowerAds->GetNode().ActiveInHierarchy());
  // The handler is registered although the button is hidden, so a payout that arrives anyway is
  // still taken.
  EXPECT_TRUE(Platform().Dispatch().HasHandler(RewardedVideoPlacement::adsToPower_InGame));
  int paid = 0;
  // Takes the pet's place and records the amount. It refers to a local variable, so it is cleared
  // below as soon as the payout is through.
  PetLinksOf().addPower = [&paid](int amount) { paid += amount; };
  EXPECT_TRUE(Platform().Dispatch().Dispatch(RewardedVideoPlacement::adsToPower_InGame));
  PetLinksOf().addPower = nullptr;
  EXPECT_FALSE(hud.mButtonPowerAds->GetNode().ActiveSelf());
  EXPECT_TRUE(board.board.Status().powerVideoUsed);
  EXPECT_EQ(paid, 1);
  PanelHelper::Instance().DestroyWindow(GameWindow::kType);
  Frames(1);
  EXPECT_FALSE(Platform().Dispatch().HasHandler(RewardedVideoPlacement::adsToPower_InGame));
}

}  // namespace
}  // namespace pf
