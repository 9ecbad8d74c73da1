/*
 * Builds the level map in a test scene and checks its layout, its pool of level points, and the
 * box, avatar and cloud animations. The map tests set progress and the pending walk first and then
 * call BuildMap, because the map opens on the current level and takes its looks from that state.
 * After that they scroll with JumpToLevel, rebind with BindVisibleBlocks when the player's data
 * changes, and let time pass with Frames or Seconds before reading nodes back. Content positions
 * from GetLevelPosition are negative below the content's top, while world, screen and anchored y
 * grow downwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "map_view_fixture.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "map/main_window.hpp"
#include "map/map_decoration.hpp"
#include "map/map_treasure_box.hpp"

namespace pf::test {
namespace {

using MapView = MapViewTest;

// The last block has to start at or past the level count once ID_Offset is taken off, so the
// shipped list reaches beyond the last level. The bad texts range from nothing at all to a block
// naming visual 3 when there is one visual, and a point with a single coordinate.
TEST_F(MapView, ShippedBlocksCoverEveryLevelAndRejectBadFiles) {
  const MapBlockData& d = MapBlockData::Shipped();
  ASSERT_FALSE(d.blocks.empty());
  EXPECT_LE(d.blocks.size(), static_cast<std::size_t>(LongMap::kMaxBlocks));
  EXPECT_GE(d.blocks.back().startIndex - LongMap::ID_Offset, ProgressManager::kLevelCount);
  MapBlockData out;
  for (const char* bad : {"", "[]", R"({"visuals":[]})", R"({"visuals":[{"height":0}],"blocks":{}})",
                          R"({"visuals":[{"height":10}],"blocks":{"first":{"visual":3}}})",
                          R"({"visuals":[{"height":10,"points":[[1]]}],"blocks":{"first":{"visual":0}}})"}) {
    // Declared inside the loop so that a message left by one bad text cannot satisfy the check for
    // the next.
    std::string why;
    EXPECT_FALSE(MapBlockData::Parse(bad, out, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

// Compares exactly, without a tolerance, since both readings start from the same digits. Sizes are
// asserted before any indexing, so a length mismatch leaves this helper instead of reading past
// the shorter list; the calling test carries on afterwards.
void ExpectSameBlocks(const MapBlockData& a, const MapBlockData& b) {
  ASSERT_EQ(a.visuals.size(), b.visuals.size());
  // An ASSERT here returns from the lambda only, so a mismatch in one list still lets the
  // remaining lists be compared.
  auto same = [](const std::vector<Vec2>& x, const std::vector<Vec2>& y) {
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_TRUE(x[i].x == y[i].x && x[i].y == y[i].y) << i;
  };
  for (std::size_t i = 0; i < a.visuals.size(); ++i) {
    const auto &v = a.visuals[i], &w = b.visuals[i];
    EXPECT_EQ(v.name, w.name);
    EXPECT_EQ(v.height, w.height);
    EXPECT_EQ(v.background, w.background);
    EXPECT_EQ(v.backgroundY, w.backgroundY);
    EXPECT_EQ(v.backgroundHeight, w.backgroundHeight);
    same(v.points, w.points);
    same(v.goldPoints, w.goldPoints);
    same(v.cableCars, w.cableCars);
    ASSERT_EQ(v.clouds.size(), w.clouds.size());
    for (std::size_t c = 0; c < v.clouds.size(); ++c)
      EXPECT_TRUE(v.clouds[c].y == w.clouds[c].y && v.clouds[c].speed == w.clouds[c].speed &&
                  v.clouds[c].min == w.clouds[c].min && v.clouds[c].max == w.clouds[c].max);
  }
  ASSERT_EQ(a.blocks.size(), b.blocks.size());
  for (std::size_t i = 0; i < a.blocks.size(); ++i)
    EXPECT_TRUE(a.blocks[i].visual == b.blocks[i].visual && a.blocks[i].startIndex == b.blocks[i].startIndex &&
                a.blocks[i].height == b.blocks[i].height)
        << i;
}

// The file is read in one pass; the same text with a member given twice in its first visual is
// left to the parsed document, and both readings must agree, defaults, member order and a name
// written with an escape included.
TEST_F(MapView, OnePassReadingOfTheBlocksMatchesTheParsedDocument) {
  const std::string shipped = Resources::Text("map/blocks.json").value();
  // Blocks come before visuals here, so the first block, which gives no height, names a visual
  // that has not been read yet. The text also holds an unknown member with nested values, a point
  // list after other members, x after y, and 1e2 for 100.
  const std::string small =
      R"({"blocks":[{"start":5,"visual":0},{"visual":1,"start":9,"height":20.5}],"extra":[1,{"a":null}],)"
      R"("visuals":[{"points":[[1,2],[3.5,-4]],"height":10,"background":{"sprite":"a.svg"}},)"
      R"({"height":7,"n\u0061me":"b","clouds":[{"y":3},{"max":1e2,"speed":-2}],"cableCars":[{"y":2,"x":1}],)"
      R"("goldPoints":[],"background":{"height":2,"y":1.25}}]})";
  for (const std::string& text : {shipped, small}) {
    std::string twice = text;
    // Inserts right behind the brace that opens the first visual. In the small text that visual
    // then has "points" twice, first empty and then [[1,2],[3.5,-4]], so the readings agree only
    // if the later one wins. The trailing comma needs the visual to have a member of its own.
    twice.insert(twice.find('{', twice.find("\"visuals\"")) + 1, R"("points":[],"note":0,"note":1,)");
    MapBlockData fast, general;
    ASSERT_TRUE(MapBlockData::Parse(text, fast));
    ASSERT_TRUE(MapBlockData::Parse(twice, general));
    ExpectSameBlocks(fast, general);
  }
}

TEST_F(MapView, GeometryBottomTopAndCentring) {
  SetLevelIndex(120);
  SetWalk(120, 120);
  LongMap& map = BuildMap();
  const int last = ProgressManager::Instance().LevelCount() - 1;
  const float h = map.ViewHeight();
  // The last level sits 500 units under the content's top; the map opens on the current level.
  EXPECT_NEAR(map.GetLevelPosition(last).y, -LongMap::kTopMargin, 0.5f);
  // ContentY is how far the content is scrolled, so adding the level's negative y gives its place
  // relative to the view's top: the fraction kCentreAt of the view's height below it.
  EXPECT_NEAR(map.ContentY() + map.GetLevelPosition(120).y, -LongMap::kCentreAt * h, 0.5f);
  // Level 1 is at the bottom: centring on it clamps at the end of the scroll range.
  EXPECT_NEAR(map.CenteredY(0), map.ContentHeight() - h, 0.5f);
  EXPECT_LT(map.GetLevelPosition(0).y, map.GetLevelPosition(1).y);
  // Level index 0 lies deeper than the largest scroll offset, which puts it inside the last
  // screenful and in view when the scroll is clamped at the bottom.
  EXPECT_GT(-map.GetLevelPosition(0).y, map.ContentHeight() - h);
  // The top clamps at 0.
  EXPECT_EQ(map.CenteredY(last), 0.f);
  // The map ends with the first block past the last level.
  EXPECT_LT(map.BlockCount(), static_cast<int>(MapBlockData::Shipped().blocks.size()));
}

TEST_F(MapView, MissingBlockEndsTheMap) {
  MapBlockData d = MapBlockData::Shipped();
  d.blocks.resize(10);  // blocks 0-9: point numbers up to 95, levels up to index 51
  // Index 3 is within the ten kept blocks, so the map opens as usual and only the lookups of level
  // 1000 miss.
  SetLevelIndex(3);
  SetWalk(3, 3);
  LongMap& map = BuildMap(d);
  EXPECT_EQ(map.BlockCount(), 10);
  // Centring on a level no block holds lands near the end of the map instead of failing.
  EXPECT_EQ(map.GetLevelPointObject(1000), nullptr);
  // Zero is the top of the scroll range, which is where the map ends, as levels climb from the
  // bottom.
  EXPECT_EQ(map.CenteredY(1000), 0.f);
}

TEST_F(MapView, OnlyBlocksNearTheViewLiveAndPointsAreRecycled) {
  SetLevelIndex(0);
  SetWalk(0, 0);
  LongMap& map = BuildMap();
  // The count is taken before any scrolling and must equal the points of all visuals together,
  // gold ones included. It depends on the number of visuals and not on the number of blocks, so a
  // block coming into view has to rebind existing objects.
  const int objects = map.PointObjectCount();
  int points = 0;
  for (const auto& v : MapBlockData::Shipped().visuals)
    points += static_cast<int>(v.points.size() + v.goldPoints.size());
  EXPECT_EQ(objects, points);
  // The jumps go far apart and end on level 0 again, so objects that have served other levels must
  // take back the first one's data.
  for (int level : {0, 57, 1000, 2500, 3648, 0}) {
    map.JumpToLevel(level);
    Frames(1);
    EXPECT_LE(map.LiveBlockCount(), 3) << level;
    EXPECT_GE(map.LiveBlockCount(), 1) << level;
    LevelPoint* p = PointOf(level);
    ASSERT_NE(p, nullptr) << level;
    // The button's node name carries the level, so a recycled point must be renamed when it is
    // rebound and not just redrawn.
    EXPECT_EQ(p->mBG->Name(), LevelPoint::ButtonName(level));
    EXPECT_EQ(map.PointObjectCount(), objects);
  }
}

// Indices are 0-based. While the walk from 5 to 6 is pending, index 6 is still drawn locked
// although progress has reached it, and its difficulty does not show in the look. Index 2 is
// passed and hard, index 3 is passed with two of three stars lit, and index 7 is beyond progress.
TEST_F(MapView, PointLooksFollowProgressAndThePendingWalk) {
  SetLevelIndex(6);
  auto& progress = ProgressManager::Instance();
  progress.GetLevel(2)->difficulty = 1;
  progress.GetLevel(6)->difficulty = 1;
  progress.GetLevel(3)->stars = 2;
  // The avatar still stands on index 5 while index 6 is reached.
  SetWalk(5, 6);
  LongMap& map = BuildMap();
  map.JumpToLevel(5);
  struct Case {
    int index;
    const char* look;
    int stars, starBacks;
    bool tappable;
  };
  for (const Case& c : {Case{6, "LockBG", 0, 0, false}, Case{2, "Hard_Normal", 3, 3, true},
                        Case{3, "NormalBG", 2, 3, true}, Case{7, "LockBG", 0, 0, false}}) {
    LevelPoint* p = PointOf(c.index);
    ASSERT_NE(p, nullptr) << c.index;
    EXPECT_EQ(p->ShownLook(), c.look) << c.index;
    EXPECT_EQ(p->LitStars(), c.stars) << c.index;
    EXPECT_EQ(p->LitStarBackgrounds(), c.starBacks) << c.index;
    EXPECT_EQ(p->Tappable(), c.tappable) << c.index;
  }
  // After the walk the new level shows the current look, without star backgrounds.
  SetWalk(6, 6);
  // SetWalk only changes the game status; the visible points pick it up when they are bound again.
  map.BindVisibleBlocks();
  EXPECT_EQ(PointOf(6)->ShownLook(), "Hard_Current");
  EXPECT_EQ(PointOf(6)->LitStarBackgrounds(), 0);
  EXPECT_EQ(LongMap::ShownLevel(), 6);
}

// The box shows while progressPrizeLevel is below the chest's level and gives way to the button
// once it gets there: 0 shows the box on index 9, and 9 shows the button. The level must also have
// a chest, which is asserted first so that a change in level data fails there.
TEST_F(MapView, TreasureBoxStandsInForTheButtonUntilTheChestIsOpened) {
  SetLevelIndex(12);
  SetWalk(12, 12);
  auto& inv = PlayerDataManager::Instance().Inventory();
  inv.progressPrizeLevel = 0;
  LongMap& map = BuildMap();
  map.JumpToLevel(9);
  LevelPoint* p = PointOf(9);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ProgressManager::Instance().GetLevel(9)->hasChest);
  EXPECT_TRUE(p->TreasureShown());
  EXPECT_FALSE(p->ButtonShown());
  inv.progressPrizeLevel = 9;
  map.BindVisibleBlocks();
  EXPECT_FALSE(p->TreasureShown());
  EXPECT_TRUE(p->ButtonShown());
  // Point numbers below the offset belong to no level.
  p->Bind(LongMap::ID_Offset - 1);
  EXPECT_FALSE(p->ButtonShown());
  EXPECT_EQ(p->GetLevelIndex(), -1);
  // The level index is the point number minus ID_Offset, so the offset itself is level 0, and one
  // less gives -1 with no button.
  p->Bind(LongMap::ID_Offset);
  EXPECT_EQ(p->GetLevelIndex(), 0);
}

TEST_F(MapView, TappingAPassedLevelOpensItsPreviewAndALockedOneNothing) {
  SetLevelIndex(30);
  SetWalk(30, 30);
  LongMap& map = BuildMap();
  map.JumpToLevel(40);
  Frames(1);
  // PointOf returns null when the level's block is out of view, and its result is dereferenced
  // here, so the jump has to come first. Index 40 is beyond the reached index 30 and therefore
  // locked.
  TapNode(PointOf(40)->mBG);
  EXPECT_FALSE(IsOpen(LevelPreviewWindow::kType));
  map.JumpToLevel(21);
  Frames(1);
  // Points bound before they first show still take each tap once.
  const int sounds = audio->EffectCount();
  TapNode(PointOf(21)->mBG);
  EXPECT_EQ(audio->EffectCount() - sounds, 1);
  ASSERT_TRUE(IsOpen(LevelPreviewWindow::kType));
  EXPECT_EQ(LevelPreviewWindow::Instance()->GetLevel().levelIndex, 21);
}

// The level preview slides the home screen's side columns and bottom row out of its way (its top
// bar stays) and brings every group back when it closes.
TEST_F(MapView, ThePreviewSlidesTheHomeGroupsOutAndBack) {
  SetLevelIndex(30);
  SetWalk(30, 30);
  MainWindow& home = OpenHome();
  LongMap& map = BuildMap();
  // `rest` is the marker node a group sits on when shown, and `out` is the offset expected while
  // the preview is open. The left group, for example, should stand 300 to the left of its marker,
  // and the top bar exactly on its own.
  struct Group {
    Node* group;
    Node* rest;
    Vec2 out;
  };
  const Group groups[] = {{home.mLeftGroup, home.mPosLeft, {-300, 0}},
                          {home.mRightGroup, home.mPosRight, {300, 0}},
                          {home.mBottomGroup, home.mPosBottom, {0, 300}},
                          {home.mTopGroup, home.mPosTop, {0, 0}}};
  // Reads the position at the moment of the call, so the same table serves both the slide out and
  // the return.
  auto at = [](const Group& g) { return g.group->Rect()->AnchoredPosition(); };
  map.JumpToLevel(21);
  Frames(1);
  TapNode(PointOf(21)->mBG);
  ASSERT_TRUE(IsOpen(LevelPreviewWindow::kType));
  // Gives the slide time to finish; the positions are end states, not points along the way.
  Seconds(0.5);
  for (const Group& g : groups) {
    const Vec2 rest = g.rest->Rect()->AnchoredPosition();
    EXPECT_NEAR(at(g).x, rest.x + g.out.x, 0.5f) << g.group->Name();
    EXPECT_NEAR(at(g).y, rest.y + g.out.y, 0.5f) << g.group->Name();
  }
  PanelHelper::Instance().HideWindow(LevelPreviewWindow::kType);
  Seconds(0.5);
  for (const Group& g : groups) {
    const Vec2 rest = g.rest->Rect()->AnchoredPosition();
    EXPECT_NEAR(at(g).x, rest.x, 0.5f) << g.group->Name();
    EXPECT_NEAR(at(g).y, rest.y, 0.5f) << g.group->Name();
  }
}

// The arrow points to where the avatar is from the view: with the avatar on 200, a view at 100
// shows the up button and one at 300 the down button. Both are hidden while the avatar is in view.
TEST_F(MapView, HomingButtonsShowWhenTheAvatarIsOutOfView) {
  SetLevelIndex(200);
  SetWalk(200, 200);
  LongMap& map = BuildMap();
  EXPECT_FALSE(map.mButtonHomingUp->GetNode().ActiveSelf());
  EXPECT_FALSE(map.mButtonHomingDown->GetNode().ActiveSelf());
  map.JumpToLevel(100);  // the avatar is far above
  EXPECT_TRUE(map.mButtonHomingUp->GetNode().ActiveSelf());
  map.JumpToLevel(300);
  EXPECT_FALSE(map.mButtonHomingUp->GetNode().ActiveSelf());
  EXPECT_TRUE(map.mButtonHomingDown->GetNode().ActiveSelf());
  // Homing brings the view back to the current level.
  TapNode(&map.mButtonHomingDown->GetNode());
  // Homing scrolls over time instead of jumping, so the position is compared after a second.
  Seconds(1);
  EXPECT_NEAR(map.ContentY(), map.CenteredY(200), 1);
  // Locked homing buttons are left alone.
  map.SetHomingLocked(true);
  map.JumpToLevel(100);
  EXPECT_FALSE(map.mButtonHomingUp->GetNode().ActiveSelf());
}

TEST_F(MapView, AvatarWalksToTheReachedLevel) {
  SetLevelIndex(8);
  SetWalk(7, 8);
  LongMap& map = BuildMap();
  Node* ain = map.mAinIcon;
  // The icon's anchored y is positive downwards and GetLevelPosition is negative downwards, hence
  // the sign change.
  const float fromY = -ain->Rect()->AnchoredPosition().y;
  EXPECT_NEAR(fromY, map.GetLevelPosition(7).y, 0.5f);
  int called = 0;
  map.MoveAinIcon([&] { ++called; });
  Seconds(3);
  // A count and not a flag, so that a callback run twice would be noticed.
  EXPECT_EQ(called, 1);
  EXPECT_NEAR(-ain->Rect()->AnchoredPosition().y, map.GetLevelPosition(8).y, 0.5f);
  // Nothing pending: the callback runs at once.
  SetWalk(8, 8);
  map.MoveAinIcon([&] { ++called; });
  EXPECT_EQ(called, 2);
}

// The predicate is set before the build, because the hidden points, the hidden avatar and the
// homing lock are already in place when BuildMap returns. The fixture clears it again.
TEST_F(MapView, FirstEntryHidesTheFirstPointsAndShowsThemInTurn) {
  LongMap::FirstEntryPending = [] { return true; };
  SetWalk(0, 0);
  LongMap& map = BuildMap();
  EXPECT_TRUE(map.HomingLocked());
  EXPECT_FALSE(map.mAinIcon->ActiveSelf());
  // Hidden points keep their objects and are only shrunk to scale 0, so they can still be looked
  // up. Index 9 keeps its full scale; on a first visit its box is what pops in.
  EXPECT_EQ(map.GetLevelPointObject(3)->LocalScale().x, 0.f);
  EXPECT_EQ(map.GetLevelPointObject(9)->LocalScale().x, 1.f);
  int done = 0;
  map.ShowLvPoint([&] { ++done; });
  Seconds(2.5);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(map.GetLevelPointObject(3)->LocalScale().x, 1.f, 0.01f);
  EXPECT_NEAR(map.GetLevelPointObject(29)->LocalScale().x, 1.f, 0.01f);
  // Showing the points does not bring the avatar back; that takes this separate call.
  map.ShowAinIcon();
  Seconds(0.5);
  EXPECT_TRUE(map.mAinIcon->ActiveSelf());
}

TEST_F(MapView, FirstVisitBoxPopsInOnceWithItsSound) {
  LongMap::FirstEntryPending = [] { return true; };
  SetWalk(0, 0);
  PlayerDataManager::Instance().Inventory().progressPrizeLevel = 0;
  LongMap& map = BuildMap();
  map.JumpToLevel(9);
  Node* box = map.GetLevelPointObject(9)->FindDeep("Image");
  ASSERT_NE(box, nullptr);
  // The box itself is shrunk to 0 here, not its level point, and it grows without any further call
  // once the level is in view.
  EXPECT_EQ(box->LocalScale().x, 0.f);
  const int before = audio->EffectCount();
  Seconds(1.6);
  EXPECT_NEAR(box->LocalScale().x, 1.f, 0.01f);
  EXPECT_EQ(audio->LastEffect(), BoxDropDown::kAppearSound);
  EXPECT_EQ(audio->EffectCount() - before, 1);
  // Re-enabling the box creates its idle glow only once.
  auto* drop = box->GetComponent<BoxDropDown>();
  ASSERT_NE(drop->idleEffect, nullptr);
  // Switching the node off and on runs the box's enabling again. A second glow made by that would
  // bring the image count to 3.
  box->SetActive(false);
  box->SetActive(true);
  std::vector<Image*> glows;
  box->GetComponentsInChildren(glows, true);
  EXPECT_EQ(glows.size(), 2u);  // the box and one glow
}

// progressPrizeLevel already counts chest 9 as opened, which alone would show the button.
// TreasureToOpen set to 9 keeps the box up until it has jumped away. The samples follow the jump:
// squashed at 0.2 s, more than 500 above its start at 0.5 s, finished at 0.8 s.
TEST_F(MapView, AnOpenedBoxJumpsOffTheMapAndShowsAgainOnTheNextChest) {
  SetLevelIndex(12);
  SetWalk(12, 12);
  PlayerDataManager::Instance().Inventory().progressPrizeLevel = 9;
  LongMap::TreasureToOpen = 9;  // won, but still to jump away
  LongMap& map = BuildMap();
  map.JumpToLevel(9);
  ASSERT_TRUE(PointOf(9)->TreasureShown());
  BoxDropDown* box = map.GetTreasureBox(9);
  ASSERT_NE(box, nullptr);
  Node& n = box->GetNode();
  // Taken before the jump, as the baseline for the checks on height; the box moves to another
  // parent, so only world positions can be compared.
  const Vec2 at = n.WorldPosition();
  int done = 0;
  box->JumpUp([&done] { ++done; });
  EXPECT_EQ(n.Parent(), &map.mContent->GetNode()) << "flies over the whole map";
  EXPECT_NEAR(n.WorldPosition().y, at.y, 0.5f);
  Seconds(0.2);
  // Under the map's content the box has to carry the map's scale itself, so the squash is
  // multiplied by it.
  EXPECT_NEAR(n.LocalScale().y, BoxDropDown::kSquashScale.y * map.Scale(), 0.02f);
  EXPECT_GT(n.WorldPosition().y, at.y) << "squashed down first";
  Seconds(0.3);
  EXPECT_LT(n.WorldPosition().y, at.y - 500) << "then off upwards";
  Seconds(0.3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(n.ActiveSelf());
  EXPECT_EQ(n.Parent(), box->homeParent) << "back under its point, hidden";
  LongMap::TreasureToOpen = -1;
  map.BindVisibleBlocks();
  EXPECT_TRUE(PointOf(9)->ButtonShown());
  // The recycled point shows the next chest's box again.
  PlayerDataManager::Instance().Inventory().progressPrizeLevel = 0;
  map.BindVisibleBlocks();
  EXPECT_TRUE(n.ActiveSelf());
}

// The drop waits a second before the falling object exists: none at 0.9 s, one at 1.1 s. It has
// landed with its sound by 1.8 s, and by 2.4 s it is gone and the callback has run.
TEST_F(MapView, ADroppedBoxLandsWithItsSoundAndGoesWithTheBox) {
  SetLevelIndex(9);
  SetWalk(9, 9);
  PlayerDataManager::Instance().Inventory().progressPrizeLevel = 0;
  LongMap& map = BuildMap();
  map.JumpToLevel(9);
  BoxDropDown* box = map.GetTreasureBox(9);
  ASSERT_NE(box, nullptr);
  int done = 0;
  box->StartBoxDrop([&done] { ++done; });
  Seconds(0.9);
  EXPECT_EQ(box->dropObject, nullptr) << "a second before it falls";
  Seconds(0.2);
  ASSERT_NE(box->dropObject, nullptr);
  // Counted after the falling object has appeared, so the one new sound is the landing.
  const int before = audio->EffectCount();
  Seconds(0.7);
  EXPECT_EQ(audio->EffectCount() - before, 1);
  EXPECT_EQ(audio->LastEffect(), BoxDropDown::kDropSound);
  Seconds(0.6);
  EXPECT_EQ(box->dropObject, nullptr);
  EXPECT_EQ(done, 1);
  // Hidden mid-drop, the falling box goes at once and the caller is not left waiting.
  box->StartBoxDrop([&done] { ++done; });
  Seconds(1.2);
  ASSERT_NE(box->dropObject, nullptr);
  // The pointer and the callback are checked straight after switching off, with no frame between,
  // so the clean-up has to happen within the call. The node itself is looked for a frame later.
  box->GetNode().SetActive(false);
  EXPECT_EQ(box->dropObject, nullptr);
  EXPECT_EQ(done, 2);
  Frames(1);
  EXPECT_EQ(map.mContent->GetNode().FindChild("BoxDrop"), nullptr);
}

TEST_F(MapView, DraggingSlidesTheHomeGroupsAwayUnlessAPreviewIsOpen) {
  SetLevelIndex(200);
  SetWalk(200, 200);
  MainWindow& home = OpenHome();
  BuildMap();
  // Moves the pointer 320 units in eight steps of 40, from y 500 to 820, and leaves it down. The
  // caller can check the state during the drag and then sends the release at 820 itself.
  auto drag = [this] {
    input.push_back({InputEvent::Kind::PointerDown, {360, 500}});
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      input.push_back({InputEvent::Kind::PointerMove, {360, 500.f + 40 * i}});
      Frames(1);
    }
  };
  drag();
  EXPECT_EQ(home.ShowState(), MainShowState::hide);
  input.push_back({InputEvent::Kind::PointerUp, {360, 820}});
  // The groups do not return on the release itself; the wait covers the map settling.
  Seconds(3);
  EXPECT_EQ(home.ShowState(), MainShowState::show);
  // The preview has the groups out; the map's settling after a drag leaves them so.
  PanelHelper::Instance().OpenWindow(LevelPreviewWindow::kType);
  Frames(2);
  EXPECT_EQ(home.ShowState(), MainShowState::hide);
  drag();
  input.push_back({InputEvent::Kind::PointerUp, {360, 820}});
  Seconds(3);
  EXPECT_EQ(home.ShowState(), MainShowState::hide);
}

TEST_F(MapView, TheChristmasTreeSpotStandsBesideItsLevelAndTheMapScrollsToIt) {
  struct Case {
    int current, spot;
  };
  // These cases fit spots 30 short of a multiple of 124, never below the first: 248 gives 2 * 124
  // - 30 = 218, 247 still gives 124 - 30 = 94, and 500 gives 4 * 124 - 30 = 466.
  for (const Case c : {Case{0, 94}, Case{247, 94}, Case{248, 218}, Case{500, 466}})
    EXPECT_EQ(LongMap::ChristmasTreeLevel(c.current), c.spot) << c.current;

  bool received = false;
  LongMap::ChristmasTreeShown = [&received] { return received; };
  SetLevelIndex(300);
  SetWalk(300, 300);
  LongMap& map = BuildMap();
  ASSERT_NE(map.mChristmasTree_2021, nullptr);
  EXPECT_FALSE(map.mChristmasTree_2021->ActiveSelf());
  // Returns where the tree's spot will be on screen once the scroll has ended, before the scroll
  // is done. The spot has a position even while the tree is hidden. Level 300 belongs to the spot
  // at 218.
  const Vec2 promised = map.MoveToChristmasTree();
  Seconds(0.6);
  EXPECT_NEAR(map.ContentY(), map.CenteredY(218), 0.5f);
  // Up the map from the spot's level point, on screen, where the move said it would be.
  const Vec2 tree = map.GetChristmasTreeScreenPosition(), level = map.GetLevelScreenPosition(218);
  EXPECT_NEAR(tree.x, promised.x, 1);
  EXPECT_NEAR(tree.y, promised.y, 1);
  // Screen y grows downwards, so a smaller value is further up the map.
  EXPECT_LT(tree.y, level.y - 100);
  EXPECT_GT(tree.y, 0);
  EXPECT_LT(tree.y, map.ViewHeight());
  received = true;
  // The predicate now answers true, and placing the tree again is what makes the map ask it.
  map.PlaceChristmasTree();
  EXPECT_TRUE(map.mChristmasTree_2021->ActiveSelf());
  LongMap::ChristmasTreeShown = nullptr;
}

TEST(MapDecorations, CloudsWrap) {
  // A step moves the cloud by speed times time towards min, and reaching min already sends it to
  // max: -99.5 - 1 * 0.5 = -100, which gives 100. In the last case 5 - 0.1 = 4.9 is below the min
  // of 10, so it goes to the max of 0.
  EXPECT_FLOAT_EQ(CloudMove::Step(-99.5f, 1, 0.5f, -100, 100), 100);
  EXPECT_FLOAT_EQ(CloudMove::Step(0, 10, 1, -100, 100), -10);
  EXPECT_FLOAT_EQ(CloudMove::Step(5, 1, 0.1f, 10, 0), 0);  // max <= min: back every step
}

}  // namespace
}  // namespace pf::test
