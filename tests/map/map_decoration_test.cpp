/*
 * Tests the map's pictures that change over time or by download: the cable cars, the icons that
 * replace pictures by name, and the background of the map scene. Icons and downloaded images live
 * in shared services, so a test sets them before it builds the map or loads the scene, and the
 * fixture clears them afterwards. The timing tests step the clock by frames and look just before
 * and just after a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "map_view_fixture.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/services/icon_container.hpp"
#include "map/map_decoration.hpp"

namespace pf::test {
namespace {

class MapDecoration : public MapViewTest {
 protected:
  void TearDown() override {
    IconContainer::ResetForTest();
    Resources::RemoveImage(kDownload);
    MapViewTest::TearDown();
  }
  // The start of a PNG as a download brings it: enough for its size.
  static std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The lengths are given because both literals contain zero bytes, at which a plain C string
    // would end.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width and height follow as four bytes each, highest first: 1000 is 0x3e8 and becomes 00 00
    // 03 e8.
    for (std::uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xff));
    return b + std::string("\x08\x06\0\0\0", 5);
  }
  static constexpr const char* kDownload = "downloads/game_bg.png";
};

TEST_F(MapDecoration, TheCableCarRidesEveryFiveToTenSecondsWhileShown) {
  Node* canvas = Scenes().ActiveScene()->Root().AddChild("Canvas");
  canvas->AddComponent<Canvas>();
  CableCarWidget* car = CableCarWidget::Build(canvas, "CableCar", {0, 0});
  SkeletonAnimation* skeleton = car->mObj;
  ASSERT_TRUE(skeleton && skeleton->HasAnimation(CableCarWidget::kAnimation)) << "the shipped skeleton";
  EXPECT_EQ(skeleton->Current(0), "") << "it waits a frame first";
  Frames(1);
  EXPECT_EQ(skeleton->Current(0), CableCarWidget::kAnimation);
  // A new ride restarts the clip's time; between two rides lie 5 to 10 s.
  std::vector<double> rides{0};
  double now = 0;
  float last = skeleton->TrackTime(0);
  for (int f = 0; f < 60 * 60; ++f) {
    Frames(1);
    now += 1.0 / 60;
    // The track time only grows while a clip plays, so a smaller value than in the frame before
    // marks a new ride.
    if (skeleton->TrackTime(0) < last) rides.push_back(now);
    last = skeleton->TrackTime(0);
  }
  // The loop covers 3600 frames, or 60 seconds. With at most 10 seconds between rides that makes 6
  // new ones, and 7 with the ride at 0.
  ASSERT_GE(rides.size(), 7u);
  for (std::size_t i = 1; i < rides.size(); ++i) {
    // One frame lasts about 0.017 seconds, so the slack of 0.02 allows for rides being seen only
    // at frame ends.
    EXPECT_GE(rides[i] - rides[i - 1], CableCarWidget::kMinPause - 0.02) << i;
    EXPECT_LE(rides[i] - rides[i - 1], CableCarWidget::kMaxPause + 0.02) << i;
  }
  // Hidden, it stands still with no clip; shown again, it rides after a frame.
  car->GetNode().SetActive(false);
  EXPECT_EQ(skeleton->Current(0), "");
  // 12 seconds are longer than the longest pause, so a ride timer still running while hidden would
  // show itself.
  Seconds(12);
  EXPECT_EQ(skeleton->Current(0), "");
  car->GetNode().SetActive(true);
  EXPECT_EQ(skeleton->Current(0), "");
  Frames(1);
  EXPECT_EQ(skeleton->Current(0), CableCarWidget::kAnimation);
  EXPECT_LT(skeleton->TrackTime(0), 0.1f);
}

TEST_F(MapDecoration, CableCarsStandInTheirVisualsAndComeWithThem) {
  const MapBlockData& data = MapBlockData::Shipped();
  LongMap& map = BuildMap();
  int withCars = 0;
  for (std::size_t v = 0; v < data.visuals.size(); ++v) {
    std::vector<CableCarWidget*> cars;
    map.mEntity_List[v]->GetComponentsInChildren(cars, true);
    EXPECT_EQ(cars.size(), data.visuals[v].cableCars.size()) << v;
    withCars += !cars.empty();
  }
  EXPECT_GE(withCars, 2) << "a few designs carry one";
}

TEST_F(MapDecoration, IconsReskinOnlyTheMapPicturesOfTheirName) {
  // "block_2" names the background picture of the third design, whether it is in view or not.
  IconContainer::Instance().SetIcon("block_2", "art/app/map/cloud.svg");
  LongMap& map = BuildMap();
  auto background = [&map](int v) {
    Node* n = map.mEntity_List[static_cast<std::size_t>(v)]->FindChild("Background");
    return n ? n->GetComponent<Image>()->Sprite() : std::string();
  };
  EXPECT_EQ(background(2), "art/app/map/cloud.svg");
  EXPECT_EQ(background(3), "art/app/map/block_3.svg");
  EXPECT_EQ(background(0), "art/app/map/block_0.svg");
}

// A level or gold point far from view builds its pictures only when looked into, and they are
// skinned as if they had been there when the map skinned its pictures; with no icon for them,
// the skinning leaves them unbuilt.
TEST_F(MapDecoration, FarPointsAreSkinnedAsIfBuiltWithTheMap) {
  struct Case {
    const char *icon, *point, *look, *art;
  };
  for (const Case& c : {Case{"point_lock", "LvPoint-0", "BG/LockBG", "art/app/map/point_lock.svg"},
                        Case{"gold_point", "GoldLvPoint-0", "BG", "art/app/map/gold_point.svg"}})
    for (bool icon : {false, true}) {
      SCOPED_TRACE(std::string(c.point) + (icon ? " with icon" : ""));
      if (icon) IconContainer::Instance().SetIcon(c.icon, "art/app/map/cloud.svg");
      LongMap& map = BuildMap();
      Node* far = map.mEntity_List.back()->FindChild(c.point);
      ASSERT_NE(far, nullptr);
      // This must be asked before Find, which builds the children. With an icon the skinning has
      // built them already; without one they are still deferred.
      EXPECT_EQ(far->ChildrenDeferred(), !icon);
      Node* look = far->Find(c.look);
      ASSERT_NE(look, nullptr);
      EXPECT_EQ(look->GetComponent<Image>()->Sprite(), icon ? "art/app/map/cloud.svg" : c.art);
      IconContainer::ResetForTest();
    }
}

TEST_F(MapDecoration, TheMapSceneTakesTheDownloadedBackgroundAfterThreeSecondsOrKeepsItsOwn) {
  for (bool downloaded : {false, true}) {
    if (downloaded) {
      Resources::PutImage(kDownload, PngHeader(1000, 1500));
      IconContainer::Instance().SetIcon(MapBackgroundLoader::kIcon, kDownload);
    }
    Scenes().LoadBuilt("level_Main", TravelgramLoaded::kBuildIndex, TravelgramLoaded::Build, false);
    Node* bg = Scenes().ActiveScene()->Root().Find("MapBackground/Background");
    ASSERT_NE(bg, nullptr);
    auto* image = bg->GetComponent<Image>();
    // 2.9 and 3.1 seconds lie on either side of the 3-second wait; until then both runs show the
    // scene's own picture.
    Seconds(2.9);
    EXPECT_EQ(image->Sprite(), TravelgramLoaded::kBackground) << downloaded;
    Seconds(0.2);
    EXPECT_EQ(image->Sprite(), downloaded ? kDownload : TravelgramLoaded::kBackground);
    const Vec2 size = bg->Rect()->Size();
    // The background takes the downloaded picture's own size, read from the PNG header, and
    // otherwise stays at 720 by 1280.
    EXPECT_EQ(size, downloaded ? (Vec2{1000, 1500}) : (Vec2{720, 1280})) << downloaded;
  }
}

}  // namespace
}  // namespace pf::test
