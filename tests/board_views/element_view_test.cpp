/*
 * Steps ElementView by hand with fixed Update times and checks where it ends up, what it reports
 * and which looks it shows. The fall and motion tests start from FallFixture, which wires one
 * record, a status and recording callbacks to a view and leaves it already falling. The look tests
 * take another path: SetData, then ElementTemplates::Build to fill mLooks, then a change to the
 * record followed by Refresh. The view reads the record through a pointer, so an edit shows up at
 * the next Refresh and the record has to outlive the view.
 */
#include <gtest/gtest.h>

#include "board_views/element_templates.hpp"
#include "board_views/element_view.hpp"
#include "board_views/game_play_item_manager.hpp"
#include "engine/data_dir.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {
namespace {

// One element on a straight path down a column, views alone (no board).
struct FallFixture {
  // Declared, like status and services, ahead of the view that is given their addresses, so they
  // are destroyed after it.
  std::vector<ElementData> elements{1};
  GameStatus status;
  ElementViewServices services;
  ElementView view;
  int copies = 0;
  std::vector<std::string> sounds;

  // The path runs from fromRow down to toRow with both ends included: (6, 1) gives six points, and
  // equal rows give a single point for tests that need no real fall. When kinds is given it needs
  // one entry per point.
  explicit FallFixture(int fromRow, int toRow, std::vector<int> kinds = {}) {
    ElementData& e = elements[0];
    e.alive = true;
    e.index = 0;
    e.kind = EItemType::cube;
    e.colour = EColorType::red;
    e.gridX = 2;
    // The record already sits in the destination cell while mObject starts at fromRow; falling
    // means the view catches up with the data.
    e.gridY = toRow;
    e.busy = true;
    services.status = &status;
    // These callbacks capture this, so a fixture must stay where it was built: a copy or a move
    // would leave them writing to the old object.
    services.spawnSinkingCopy = [this](const ElementView&, float, float, float) { ++copies; };
    services.playSound = [this](const std::string& s) { sounds.push_back(s); };
    view.SetServices(&services);
    view.SetData(&elements, 0);
    std::vector<GridPos> path;
    for (int y = fromRow; y >= toRow; --y) path.push_back({2, y});
    // A cell is 0.76 units wide, so column 2 lies at x = 1.52.
    view.mObject.x = 2 * 0.76f;
    view.mObject.y = fromRow * 0.76f;
    // 0 marks a plain path point; the teleport test uses 1 for an entrance and 2 for an exit.
    if (kinds.empty()) kinds.assign(path.size(), 0);
    view.SetFallPath(path, kinds);
    view.SetFalling();
  }
  // Frames until the fall state leaves `falling`.
  int FallFrames(float dt = 1.f / 60) {
    int n = 0;
    // The cap turns a fall that never ends into failed expectations instead of a hung test.
    while (view.mFallState == FallState::falling && n < 10000) {
      view.Update(dt);
      ++n;
    }
    return n;
  }
};

// Landing takes two updates. The one that reaches the end snaps y, clears busy and stops at
// toDestPos; the next starts the bounce, moves on to endFall and puts the speed back to its
// starting value.
TEST(ElementViewFall, SnapsToTheLastPointClearsBusyAndBouncesNextFrame) {
  FallFixture f(6, 1);
  f.FallFrames();
  EXPECT_EQ(f.view.mFallState, FallState::toDestPos);
  EXPECT_FLOAT_EQ(f.view.mObject.y, 0.76f);
  EXPECT_FALSE(f.elements[0].busy);
  EXPECT_FALSE(f.view.mLandSequence.Running());
  f.view.Update(1.f / 60);
  EXPECT_EQ(f.view.mFallState, FallState::endFall);
  EXPECT_TRUE(f.view.mLandSequence.Running());
  EXPECT_FLOAT_EQ(f.view.mFallSpeed, ElementView::kStartFallSpeed);
}

// Speeds 5.4 and 12 give the same small bounce and 24 a much higher one, so the height does not
// simply grow in proportion to speed. Setting toDestPos and mFallSpeed by hand skips the fall and
// fixes the landing speed exactly.
TEST(ElementViewFall, LandingBounceDependsOnSpeed) {
  struct Case {
    float speed;
    float amplitude;
  };
  for (Case c : {Case{5.4f, 0.039f}, Case{12.f, 0.039f}, Case{24.f, 0.208f}}) {
    FallFixture f(2, 1);
    f.view.mFallState = FallState::toDestPos;
    f.view.mFallSpeed = c.speed;
    // A zero step starts the bounce without using up any of it, so the sampling below sees it from
    // the beginning.
    f.view.Update(0);
    // Run the rise: its peak is the amplitude.
    float peak = 0;
    // Steps of 1/600 s keep the sampled peak close to the true one; the loop gives the bounce at
    // most a third of a second.
    for (int i = 0; i < 200 && f.view.mLandSequence.Running(); ++i) {
      f.view.Update(1.f / 600);
      peak = std::max(peak, f.view.mGroup.y);
    }
    EXPECT_NEAR(peak, c.amplitude, 0.002f) << "speed " << c.speed;
    // The bounce moves mGroup and has to return it to 0, or the element would rest off its cell.
    EXPECT_NEAR(f.view.mGroup.y, 0, 1e-5f);
  }
}

TEST(ElementViewFall, TeleportExitMakesOneSinkingCopyAndDropsFromAboveTheExit) {
  // Path: start (2,6), entrance (2,5), exit (2,4), then down to (2,2).
  FallFixture f(6, 2, {0, 1, 2, 0, 0});
  f.view.mObject.y = 6 * 0.76f;
  f.FallFrames();
  EXPECT_EQ(f.copies, 1);
  EXPECT_FLOAT_EQ(f.view.mObject.y, 2 * 0.76f);
}

TEST(ElementViewFall, SetFallingKillsABounceButNotAFall) {
  FallFixture f(3, 1);
  f.view.Update(1.f / 60);
  // A second SetFalling in mid-fall must keep this speed rather than start the fall over.
  const float speed = f.view.mFallSpeed;
  f.view.SetFalling();
  EXPECT_EQ(f.view.mFallState, FallState::falling);
  EXPECT_FLOAT_EQ(f.view.mFallSpeed, speed);
  f.FallFrames();
  f.view.Update(1.f / 60);
  // Without a running bounce here, the last check would pass without proving anything.
  ASSERT_TRUE(f.view.mLandSequence.Running());
  f.view.SetFalling();
  EXPECT_FALSE(f.view.mLandSequence.Running());
}

TEST(ElementViewMotions, ShuffleCountsAsMovingUntilItLands) {
  FallFixture f(1, 1);
  // The constructor left the view falling; ending that state leaves the shuffle as the only
  // motion.
  f.view.mFallState = FallState::endFall;
  f.elements[0].gridX = 4;
  f.view.FallToCell();
  EXPECT_EQ(f.status.movingCount, 1);
  EXPECT_EQ(f.view.sortingOrder, 3);
  // 59 frames are about 0.98 s and the shuffle still counts as moving; three more make about 1.03
  // s and it has landed. The raised sorting order lasts just as long.
  for (int i = 0; i < 59; ++i) f.view.Update(1.f / 60);
  EXPECT_EQ(f.status.movingCount, 1);
  for (int i = 0; i < 3; ++i) f.view.Update(1.f / 60);
  EXPECT_EQ(f.status.movingCount, 0);
  EXPECT_FLOAT_EQ(f.view.mObject.x, 4 * 0.76f);
  EXPECT_EQ(f.view.sortingOrder, 0);
  EXPECT_TRUE(f.view.masked);
}

TEST(ElementViewMotions, ClickWobbleRestartsAndSoundsEachTime) {
  FallFixture f(1, 1);
  f.view.PlayClickWobble();
  f.view.Update(0.05f);
  // The second click comes 0.05 s into the first wobble. The sprite must still end upright at
  // scale 1, so a restart may not take the half-turned pose as its rest pose.
  f.view.PlayClickWobble();
  EXPECT_EQ(f.sounds.size(), 2u);
  for (int i = 0; i < 60; ++i) f.view.Update(1.f / 60);
  EXPECT_FALSE(f.view.mClickSequence.Running());
  EXPECT_NEAR(f.view.mSpriteGroup.rot, 0, 1e-4f);
  EXPECT_NEAR(f.view.mSpriteGroup.sx, 1, 1e-4f);
}

TEST(ElementViewMotions, PopInEndsAtFullSizeAndGatherDestroysTheView) {
  FallFixture f(1, 1);
  f.view.PlayPopIn();
  // Checked before any Update: the scale drops to 0 at once, so no full-size frame shows first.
  EXPECT_EQ(f.view.mSpriteGroup.sx, 0);
  for (int i = 0; i < 30; ++i) f.view.Update(1.f / 60);
  EXPECT_FLOAT_EQ(f.view.mSpriteGroup.sx, 1);
  f.view.PlayGatherTo(4, 1);
  // Destroyed is a state of the view, not the end of the object, so its final position can still
  // be read below.
  for (int i = 0; i < 30 && !f.view.Destroyed(); ++i) f.view.Update(1.f / 60);
  EXPECT_TRUE(f.view.Destroyed());
  EXPECT_FLOAT_EQ(f.view.mObject.x, 4 * 0.76f);
}

TEST(CubeLooks, HintLevelFollowsGroupSizeAndFallingResetsIt) {
  struct Case {
    int size;
    int level;
  };
  // The sizes lie on both sides of each step: 4 to 5, 6 to 7 and 8 to 9. From 9 up the level stays
  // at 3.
  for (Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{6, 1}, Case{7, 2}, Case{8, 2}, Case{9, 3}, Case{15, 3}})
    EXPECT_EQ(ElementTemplates::CubeHintLevel(c.size), c.level) << c.size;

  FallFixture f(1, 1);
  ASSERT_TRUE(ElementTemplates::Build(f.view));
  f.elements[0].groupSize = 7;
  f.view.Refresh();
  // Red is the second colour: looks 4..7, level 2 shown.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(f.view.mLooks[size_t(i)].shown, i == 4 + 2) << i;
  // The view was already falling when level 2 showed, so it is this call, not the state, that
  // takes the hint away: the shown look goes from index 6 back to 4.
  f.view.SetFalling();
  f.view.Refresh();
  EXPECT_TRUE(f.view.mLooks[4].shown);
}

TEST(BoosterLooks, GlowOnlyWhenTouchingAnotherBooster) {
  FallFixture f(1, 1);
  f.elements[0].kind = EItemType::bomb;
  ASSERT_TRUE(ElementTemplates::Build(f.view));
  // Look 0 is the glow and look 1 stays on throughout. A group of 1 is the booster alone, so the
  // glow needs at least 2.
  for (int size : {0, 1, 2}) {
    f.elements[0].groupSize = size;
    f.view.Refresh();
    EXPECT_EQ(f.view.mLooks[0].shown, size > 1) << size;
    EXPECT_TRUE(f.view.mLooks[1].shown);
  }
}

TEST(ElementTemplates, ViewSelectionEdgeCases) {
  struct Case {
    EItemType kind;
    EColorType colour;
    ERocketType dir;
    int size;
    std::string_view name;
  };
  const Case cases[] = {
      {EItemType::rocket, EColorType::none, ERocketType::horizontal, 1, "mRocketElementH"},
      {EItemType::rocket, EColorType::none, ERocketType::vertical, 1, "mRocketElementV"},
      {EItemType::rocket, EColorType::none, ERocketType::randomDir, 1, ""},
      {EItemType::colorBall, EColorType::blue, ERocketType::horizontal, 1, "mColorBallElement_Blue"},
      {EItemType::colorBall, EColorType::none, ERocketType::horizontal, 1, ""},
      {EItemType::bear, EColorType::none, ERocketType::horizontal, 1, "mSmallBearElement"},
      {EItemType::bear, EColorType::none, ERocketType::horizontal, 2, "mBigBearElement"},
      {EItemType::bear, EColorType::none, ERocketType::horizontal, 3, ""},
      {EItemType::ice_breaker_left, EColorType::none, ERocketType::horizontal, 1, "mIceBreakerElement"},
      {EItemType::chainNet, EColorType::none, ERocketType::horizontal, 1, ""},
      {EItemType::rocket_bomb, EColorType::none, ERocketType::horizontal, 1, ""},
      {EItemType::box, EColorType::none, ERocketType::horizontal, 1, "mWoodBoxElement"},
      {EItemType::pencil_box, EColorType::none, ERocketType::horizontal, 1, "mPencilBoxElement"},
  };
  // One extra field picks the template for some kinds: direction for a rocket, colour for a colour
  // ball, size for a bear. A value with no template, such as a random direction or a bear of size
  // 3, gives an empty name.
  for (const Case& c : cases) {
    ElementData e;
    e.kind = c.kind;
    e.colour = c.colour;
    e.rocketDir = c.dir;
    e.size = c.size;
    EXPECT_EQ(GamePlayItemManager::TemplateName(e), c.name) << ItemTypeName(c.kind);
  }
}

TEST(ElementTemplates, EveryKindWithATemplateGetsLooksWithArt) {
  // Skips value 0 and the last value of the enum.
  for (int k = 1; k < kItemTypeCount - 1; ++k) {
    std::vector<ElementData> elements(1);
    elements[0].alive = true;
    elements[0].index = 0;
    elements[0].kind = EItemType(k);
    elements[0].colour = EColorType::green;
    // One layer, because a layered kind such as jelly shows no look at 0 and would fail the
    // anyShown check.
    elements[0].layers = 1;
    ElementView v;
    v.SetData(&elements, 0);
    if (GamePlayItemManager::TemplateName(elements[0]).empty()) continue;
    ASSERT_TRUE(ElementTemplates::Build(v)) << ItemTypeName(EItemType(k));
    ASSERT_FALSE(v.mLooks.empty()) << ItemTypeName(EItemType(k));
    bool anyShown = false;
    for (const ViewLook& l : v.mLooks) {
      anyShown |= l.shown;
      // A look that carries text is not required to have a sprite file.
      if (l.text.empty()) { EXPECT_TRUE(DataFileExists(l.sprite)) << l.sprite; }
    }
    EXPECT_TRUE(anyShown) << ItemTypeName(EItemType(k));
  }
}

TEST(SimpleLooks, LayerDuckAndStateRedraws) {
  // The vector lives on the heap, so the address handed to SetData stays the same when the
  // unique_ptr is returned.
  auto make = [](EItemType kind, int layers) {
    auto elements = std::make_unique<std::vector<ElementData>>(1);
    (*elements)[0] = ElementData{};
    (*elements)[0].alive = true;
    (*elements)[0].index = 0;
    (*elements)[0].kind = kind;
    (*elements)[0].layers = layers;
    return elements;
  };
  {
    auto els = make(EItemType::jelly, 0);
    ElementView v;
    v.SetData(els.get(), 0);
    ASSERT_TRUE(ElementTemplates::Build(v));
    for (const ViewLook& l : v.mLooks) EXPECT_FALSE(l.shown);  // layers 0: no look
    (*els)[0].layers = 9;
    v.Refresh();
    for (const ViewLook& l : v.mLooks) EXPECT_FALSE(l.shown);  // above the list: none either
  }
  {
    auto els = make(EItemType::duck_cage, 3);
    ElementView v;
    v.SetData(els.get(), 0);
    ASSERT_TRUE(ElementTemplates::Build(v));
    EXPECT_TRUE(v.mLooks[0].shown && v.mLooks[1].shown && v.mLooks[2].shown);
  }
  {
    auto els = make(EItemType::clock, 2);
    ElementView v;
    v.SetData(els.get(), 0);
    ASSERT_TRUE(ElementTemplates::Build(v));
    EXPECT_EQ(v.Clip().Current(), "");  // a new clock starts closed without playing
    (*els)[0].layers = 1;
    v.Refresh();
    v.Update(0.01f);
    EXPECT_EQ(v.Clip().Current(), "penguin_appear");
    // A marker name: if Refresh replayed the clip without a change in layers, it would be
    // overwritten.
    v.Clip().Play("other");
    v.Refresh();  // same layers: nothing plays again
    EXPECT_EQ(v.Clip().Current(), "other");
  }
  {
    auto els = make(EItemType::mouse, 1);
    ElementView v;
    v.SetData(els.get(), 0);
    ASSERT_TRUE(ElementTemplates::Build(v));
    const bool open0 = v.mLooks[0].shown, close0 = v.mLooks[1].shown;  // status none: template state
    (*els)[0].openStatus = EOpenStatus::close;
    v.Refresh();
    EXPECT_TRUE(open0 && !close0);
    EXPECT_FALSE(v.mLooks[0].shown);
    EXPECT_TRUE(v.mLooks[1].shown);
  }
  {
    // A time bomb's number follows its moves left in the bomb's colour; a bomb whose colour
    // the file leaves open (any colour defuses it) shows the colourless look, not none.
    auto els = make(EItemType::timeBomb, 1);
    (*els)[0].colour = EColorType::red;
    (*els)[0].countdown = 5;
    ElementView v;
    v.SetData(els.get(), 0);
    ASSERT_TRUE(ElementTemplates::Build(v));
    // The reference stays good because Refresh edits the looks in place; code that rebuilt mLooks
    // there would leave it dangling.
    const ViewLook& number = v.mLooks.back();
    EXPECT_EQ(number.text, "5");
    EXPECT_EQ(number.textColour, UIHelper::GetCubeColor(EColorType::red));
    EXPECT_TRUE(v.mLooks[size_t(EColorType::red)].shown);
    (*els)[0].countdown = 4;
    v.Refresh();
    EXPECT_EQ(number.text, "4");
    (*els)[0].colour = EColorType::autoMax;
    v.Refresh();
    v.Update(0.3f);
    // A colour's number is its look's index, but autoMax falls back to look 0.
    EXPECT_TRUE(v.mLooks[0].shown);
    EXPECT_FALSE(v.mLooks[size_t(EColorType::red)].shown);
  }
}

}  // namespace
}  // namespace pf
