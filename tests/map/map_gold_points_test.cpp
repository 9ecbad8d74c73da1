// The bonus-level badges beside the map's points and the win-streak crowns on the avatar.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/preferences.hpp"
#include "engine/sdl/text_layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/image.hpp"
#include "map/gold_level_map_point.hpp"
#include "map_view_fixture.hpp"
#include "player/push_level_manager.hpp"
#include "player/feature_and_strategy_manager.hpp"

namespace pf::test {
namespace {

constexpr const char* kWinStreakKey = "zvk_KeyPushLv_WinCount";

// The map with bonus levels at the chest indexes (9, 29, ...); won ones carry stars. A tap that
// reaches the bonus level is recorded instead of opening the other feature's window.
class GoldPoints : public MapViewTest {
 protected:
  void SetUp() override {
    MapViewTest::SetUp();
    Links().goldLevel = [this](int index) -> std::optional<LevelInfo> {
      if ((index + 11) % 20 != 0) return std::nullopt;
      LevelInfo gold;
      gold.levelIndex = index;
      gold.kind = LevelKind::gold_level;
      gold.stars = won.count(index) ? 3 : 0;
      return gold;
    };
    Links().playSpecialLevel = [this](int index) {
      played.push_back(index);
      return true;
    };
  }
  // The bound, shown gold point of a level index.
  GoldLevelMapPoint* GoldOf(int levelIndex) {
    for (Node* v : LongMap::Instance->mEntity_List) {
      std::vector<GoldLevelMapPoint*> all;
      v->GetComponentsInChildren(all, true);
      for (GoldLevelMapPoint* g : all)
        if (g->GetLevelIndex() == levelIndex && g->GetNode().ActiveInHierarchy()) return g;
    }
    return nullptr;
  }
  // Pairs of (level index, gold point shown) for the level points bound in view.
  std::vector<std::pair<int, bool>> BoundPairs() {
    std::vector<std::pair<int, bool>> out;
    for (Node* v : LongMap::Instance->mEntity_List) {
      if (!v->ActiveInHierarchy()) continue;
      for (int k = 0;; ++k) {
        Node* p = v->FindChild("LvPoint-" + std::to_string(k));
        Node* g = v->FindChild("GoldLvPoint-" + std::to_string(k));
        if (!p || !g) break;
        const int index = p->GetComponent<LevelPoint>()->GetLevelIndex();
        if (index >= 0) out.emplace_back(index, g->ActiveSelf());
      }
    }
    return out;
  }
  std::map<int, bool> won;
  std::vector<int> played;
};

TEST_F(GoldPoints, EveryLevelPointHasAGoldPlaceOfItsOwnBesideIt) {
  for (const auto& v : MapBlockData::Shipped().visuals) {
    ASSERT_EQ(v.goldPoints.size(), v.points.size()) << v.name;
    for (std::size_t k = 0; k < v.points.size(); ++k) {
      auto dist = [&](std::size_t j) {
        return std::hypot(v.goldPoints[k].x - v.points[j].x, v.goldPoints[k].y - v.points[j].y);
      };
      // Clear of its point's disc and nearer it than any other point, so it reads as that
      // point's badge; and inside its piece.
      EXPECT_GE(dist(k), LevelPoint::kSize.x / 2 + GoldLevelMapPoint::kSize.x / 2 - 6) << v.name << " " << k;
      for (std::size_t j = 0; j < v.points.size(); ++j)
        if (j != k) { EXPECT_LT(dist(k), dist(j)) << v.name << " " << k << " vs " << j; }
      EXPECT_LE(std::fabs(v.goldPoints[k].x) + GoldLevelMapPoint::kSize.x / 2, LongMap::kDesignWidth / 2);
      EXPECT_GE(v.goldPoints[k].y, GoldLevelMapPoint::kSize.y / 2);
      EXPECT_LE(v.goldPoints[k].y + GoldLevelMapPoint::kSize.y / 2, v.height);
    }
  }
}

TEST_F(GoldPoints, OnlyBonusLevelsShowABadgeWhichTakesTapsOnceReachedAndHidesOnceWon) {
  SetLevelIndex(5);
  SetWalk(5, 5);
  LongMap& map = BuildMap();
  map.JumpToLevel(9);
  Frames(1);
  // Ahead of the player: shown, dimmed and deaf to taps.
  GoldLevelMapPoint* g = GoldOf(9);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->mBG->Name(), GoldLevelMapPoint::ButtonName(9));
  EXPECT_EQ(g->mBG->Name(), "MapGold10");
  EXPECT_TRUE(g->ButtonShown());
  EXPECT_FALSE(g->Tappable());
  // A badge beside the bonus levels only.
  const auto pairs = BoundPairs();
  EXPECT_GT(pairs.size(), 10u);
  for (const auto& [index, shown] : pairs) EXPECT_EQ(shown, (index + 11) % 20 == 0) << index;
  TapNode(g->mBG);
  EXPECT_TRUE(played.empty());

  // Reached: a tap plays the click and leads to that bonus level.
  SetLevelIndex(9);
  SetWalk(9, 9);
  map.BindVisibleBlocks();
  EXPECT_TRUE(g->Tappable());
  EXPECT_EQ(g->mBG_Image->GetColor(), GoldLevelMapPoint::kReachedTint);
  const int sounds = audio->EffectCount();
  TapNode(g->mBG);
  EXPECT_EQ(played, std::vector<int>{9});
  EXPECT_EQ(audio->LastEffect(), GoldLevelMapPoint::kClickSound);
  EXPECT_GT(audio->EffectCount(), sounds);

  // Won: the badge's button is gone, the level point's button stays.
  won[9] = true;
  map.Refresh();
  map.JumpToLevel(9);
  EXPECT_FALSE(g->ButtonShown());
  EXPECT_TRUE(g->PointShown()) << "the point stays bound, only its button hides";
  ASSERT_NE(PointOf(9), nullptr);

  // Point numbers below the offset and levels without a bonus level hide the whole point.
  for (int number : {LongMap::ID_Offset - 1, LongMap::ID_Offset, LongMap::ID_Offset + 10}) {
    g->Bind(number);
    EXPECT_FALSE(g->PointShown()) << number;
    EXPECT_EQ(g->GetLevelIndex(), -1) << number;
    EXPECT_NE(g->mBG->Name(), "MapGold10") << number;
  }
  g->Bind(LongMap::ID_Offset + 29);
  EXPECT_TRUE(g->PointShown());
  EXPECT_EQ(g->GetLevelIndex(), 29);
}

TEST_F(GoldPoints, TheBadgeKeepsToItsLevelWhereverTheSharedVisualsStandAndTheCountStaysFlat) {
  SetLevelIndex(3000);
  SetWalk(3000, 3000);
  LongMap& map = BuildMap();
  const int objects = map.PointObjectCount();
  int places = 0;
  for (const auto& v : MapBlockData::Shipped().visuals) places += int(v.points.size() + v.goldPoints.size());
  EXPECT_EQ(objects, places);
  for (int level : {29, 49, 989, 2029, 3629}) {
    map.JumpToLevel(level);
    Frames(1);
    GoldLevelMapPoint* g = GoldOf(level);
    ASSERT_NE(g, nullptr) << level;
    // Beside the level's own point, on the same shared visual.
    Node* point = map.GetLevelPointObject(level);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(g->GetNode().Parent(), point->Parent()) << level;
    const Vec2 a = g->GetNode().Rect()->AnchoredPosition(), b = point->Rect()->AnchoredPosition();
    EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 200.f) << level;
    EXPECT_EQ(g->Tappable(), level <= 3000) << level;
    EXPECT_EQ(map.PointObjectCount(), objects);
  }
}

TEST_F(GoldPoints, ACrownOnTheAvatarShowsTheWinStreak) {
  SetLevelIndex(20);
  SetWalk(20, 20);
  LongMap& map = BuildMap();
  ASSERT_EQ(map.mCrownList.size(), 3u);
  for (Node* crown : map.mCrownList) {
    bool onAvatar = false;
    for (Node* p = crown->Parent(); p; p = p->Parent()) onAvatar |= p == map.mAinIcon;
    EXPECT_TRUE(onAvatar);
  }
  struct Case {
    int wins, crown;  // -1: none
  };
  for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{2, 1}, Case{5, 2}}) {
    Prefs().SetInt(kWinStreakKey, c.wins);
    PushLevelManager::ResetInstanceForTest();
    PushLevelManager::Instance().Load();
    map.Refresh();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map.mCrownList[i]->ActiveSelf(), i == c.crown) << c.wins << " " << i;
  }
  // Below the streak's unlock level no streak counts.
  SetLevelIndex(10);
  SetWalk(10, 10);
  map.Refresh();
  for (Node* crown : map.mCrownList) EXPECT_FALSE(crown->ActiveSelf());
  FeatureAndStrategyManager::ResetInstanceForTest();
}

}  // namespace
}  // namespace pf::test

namespace pf {
namespace {

// Level numbers of every length stay on one line inside the face of their point, laid out with
// the game's own fonts.
using LevelPointLabel = test::MapViewTest;

TEST_F(LevelPointLabel, FourDigitLevelNumbersFitTheirPoint) {
  SetLevelIndex(3000);
  SetWalk(3000, 3000);
  LongMap& map = BuildMap();
  FontSet fonts;
  GlyphCache glyphs{fonts, nullptr};
  TextLayout layout{glyphs};
  // The face of the point's art: a circle 100/130 of the point's width.
  const float face = LevelPoint::kSize.x * 100 / 130;
  for (int level : {8, 98, 998, 1110, 3648}) {
    map.JumpToLevel(level);
    Frames(1);
    LevelPoint* point = PointOf(level);
    ASSERT_TRUE(point && point->mTextName) << level;
    const Text* text = point->mTextName;
    Node* label = &text->GetNode();
    EXPECT_EQ(text->GetText(), std::to_string(level + 1));
    TextDraw draw;
    draw.text = text->GetText();
    draw.language = text->Language();
    draw.size = text->FontSize();
    draw.wrap = text->Wrap();
    draw.best_fit = text->BestFit();
    draw.min_size = 18;
    const Vec2 box = label->Rect()->Size();
    TextBlock block;
    layout.LayoutFitting(draw, 1, box.x, box.y, block);
    EXPECT_EQ(block.lines.size(), 1u) << level;
    EXPECT_LE(block.width, face - 8) << level;
    EXPECT_LE(box.x, face) << level;
  }
}

}  // namespace
}  // namespace pf
