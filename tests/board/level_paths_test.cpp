/*
 * Checks how a level's index, player group and fail count become a file path, how the names of the
 * level sets are built, and that item names keep their numbers. The path tests hand LevelPaths a
 * lookup over a fixed set of names, so they do not touch the disk. An expected path follows from
 * two choices taken together: which folder has the file, and which variant the fail count has
 * reached.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/files/level_paths.hpp"
#include "board/item_types.hpp"

namespace pf {
namespace {

TEST(LevelPathsTest, ResolvesFoldersAndVariants) {
  const std::set<std::string> files = {
      "LevelData/zvkland_level_0003.bytes",     "LevelData_B/zvkland_level_0003.bytes",
      "LevelData/zvkland_level_0003_2.bytes",   "LevelData/zvkland_level_0003_5.bytes",
      "LevelData/zvkland_level_0451.bytes",     "LevelData/thief_level_0001.bytes",
      "LevelData/thief_level_0001_4.bytes",     "LevelData_B/guide_0003.bytes",
      "LevelData/guide_0003.bytes"};
  auto exists = [&](const std::string& p) { return files.count(p) > 0; };
  struct Case {
    int group;
    LevelInfo info;
    std::string file;
  };
  // The index counts from 0 and file names from 1, so index 2 is level 0003. An empty name stands
  // for the map level of that index.
  auto level = [](int index, int fails, std::vector<int> variants, LevelKind kind = LevelKind::normal,
                  std::string name = "") {
    LevelInfo i;
    i.levelIndex = index;
    i.failCount = fails;
    i.variantFailCounts = std::move(variants);
    i.kind = kind;
    i.fileName = name.empty() ? LevelPaths::MapLevelName(index) : name;
    return i;
  };
  // The variant taken is the largest count that the fails have reached: 3 fails with {2, 5} give
  // _2, 6 give _5, and 4 fails with {4} show that equal is enough. Without a file for that variant
  // the plain level is used.
  const Case cases[] = {
      {1, level(2, 0, {}), "LevelData/zvkland_level_0003.bytes"},
      {2, level(2, 0, {}), "LevelData_B/zvkland_level_0003.bytes"},
      {2, level(3, 0, {}), "LevelData/zvkland_level_0004.bytes"},  // not in B: fall back
      {2, level(450, 0, {}), "LevelData/zvkland_level_0451.bytes"},
      {1, level(2, 3, {2, 5}), "LevelData/zvkland_level_0003_2.bytes"},
      {1, level(2, 6, {2, 5}), "LevelData/zvkland_level_0003_5.bytes"},
      {1, level(2, 6, {5, 2}), "LevelData/zvkland_level_0003_5.bytes"},  // the hardest reached, in any order
      {1, level(2, 9, {9}), "LevelData/zvkland_level_0003.bytes"},        // variant 9 has no file
      {2, level(0, 4, {4}, LevelKind::thief_copy_level, "thief_level_0001"), "LevelData/thief_level_0001_4.bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelPaths(c.group, exists).ResolveLevelFile(c.info), c.file) << c.file;

  EXPECT_EQ(LevelPaths(2, exists).ResolveGuideFile(level(2, 0, {})), "LevelData_B/guide_0003.bytes");
  // Index 4 asks for guide_0005, which is in neither folder. On the next line the guide file does
  // exist, but the level's kind rules it out.
  EXPECT_EQ(LevelPaths(1, exists).ResolveGuideFile(level(4, 0, {})), std::nullopt);
  EXPECT_EQ(LevelPaths(1, exists).ResolveGuideFile(level(2, 0, {}, LevelKind::father_day_level)), std::nullopt);
}

TEST(LevelPathsTest, NamesOfTheLevelSets) {
  EXPECT_EQ(LevelPaths::MapLevelName(0), "zvkland_level_0001");
  EXPECT_EQ(LevelPaths::GuideName(11), "guide_0012");
  EXPECT_EQ(LevelPaths::GoldLevelName(0, 3), "zvkland_level_20001");
  // The index wraps at the second argument: 4 mod 3 is 1, and the names count from 1, so this is
  // 20002.
  EXPECT_EQ(LevelPaths::GoldLevelName(4, 3), "zvkland_level_20002");
  EXPECT_EQ(LevelPaths::TimeLimitedName(3), "zvkland_level_21004");
  EXPECT_EQ(LevelPaths::TimeLimitedGuideName(0), "guide_21001");
  EXPECT_EQ(LevelPaths::CopyLevelName(LevelPaths::kCopySetB, 29), "zvk_level_11030");
  EXPECT_EQ(LevelPaths::ThiefLevelName(49), "thief_level_0050");
}

TEST(ItemTypesTest, NamesAndValuesAreAFileFormat) {
  // Shows that a name leads back to its own value. That would still hold with the enum reordered,
  // which is what the pins below catch.
  for (int v = 0; v < kItemTypeCount; ++v)
    if (EItemType(v) != EItemType::smallChicken) {  // read as cakeBox on purpose
      EXPECT_EQ(int(ParseItemType(ItemTypeName(EItemType(v)))), v);
    }
  struct Pin {
    EItemType kind;
    int value;
  };
  // Values fixed by the game's tables; reordering the enum would misread every level file.
  const Pin pins[] = {{EItemType::rocket, 1},         {EItemType::colorBall, 3},
                      {EItemType::colorBall_2, 9},    {EItemType::cube, 10},
                      {EItemType::balloon, 11},       {EItemType::breadMachine, 43},
                      {EItemType::bread, 44},         {EItemType::bubbleCannon_right, 49},
                      {EItemType::bubbleContainer, 53}, {EItemType::balloonLauncher_left, 67},
                      {EItemType::rocketBox, 71},     {EItemType::bubbleBox_2_2, 73},
                      {EItemType::ball_basket, 76},   {EItemType::gold_element, 77},
                      {EItemType::ice_breaker_right, 89}, {EItemType::grass_generator, 90},
                      {EItemType::nuclear_device, 92}, {EItemType::autoMax, 93}};
  for (Pin p : pins) EXPECT_EQ(int(p.kind), p.value) << ItemTypeName(p.kind);
  EXPECT_EQ(ParseItemType("duck"), EItemType::bear);
  EXPECT_EQ(ParseItemType("mianBao"), EItemType::pencil);
  EXPECT_EQ(ParseItemType("smallChicken"), EItemType::cakeBox);
  // Names are case sensitive, and an unknown one gives autoMax, as pink does for colours.
  EXPECT_EQ(ParseItemType("Cube"), EItemType::autoMax);
  EXPECT_EQ(ParseColorType("orange"), EColorType::orange);
  EXPECT_EQ(ParseColorType("pink"), EColorType::autoMax);
}

}  // namespace
}  // namespace pf
