#pragma once
#include <string>

#include "engine/scene/scene_tree.hpp"
#include "home_fixture.hpp"
#include "map/level_point.hpp"
#include "map/level_preview_window.hpp"
#include "map/long_map.hpp"
#include "map/map_block.hpp"

namespace pf::test {

// The level map built from the shipped blocks in a scene of its own, over the home screen's
// player (a level the test sets) and the real level preview.
class MapViewTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    LongMap::FirstEntryPending = nullptr;
    PanelHelper::RegisterWindow(LevelPreviewWindow::kType, LevelPreviewWindow::Fill);
  }
  void TearDown() override {
    LongMap::FirstEntryPending = nullptr;
    LongMap::TreasureToOpen = -1;
    HomeTest::TearDown();
  }
  LongMap& BuildMap(const MapBlockData& data = MapBlockData::Shipped()) {
    Scenes().LoadBuilt("map_view", 6, [&data](Node& root) { LongMap::Build(root, data); }, true);
    Frames(2);
    return *LongMap::Instance;
  }
  // The bound point of a level index, if its block is in view.
  LevelPoint* PointOf(int levelIndex) {
    Node* n = LongMap::Instance ? LongMap::Instance->GetLevelPointObject(levelIndex) : nullptr;
    auto* p = n ? n->GetComponent<LevelPoint>() : nullptr;
    return p && p->GetLevelIndex() == levelIndex && n->ActiveInHierarchy() ? p : nullptr;
  }
  void TapNode(Node* n) {
    ASSERT_TRUE(n && n->ActiveInHierarchy() && n->Rect());
    RectF r = n->Rect()->ScreenBounds();
    Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
    input.push_back({InputEvent::Kind::PointerDown, p});
    Frames(1);
    input.push_back({InputEvent::Kind::PointerUp, p});
    Frames(1);
  }
  static void SetWalk(int from, int to) {
    GamePlay::mGameStatus.mapFromLevel = from;
    GamePlay::mGameStatus.mapToLevel = to;
  }
};

}  // namespace pf::test
