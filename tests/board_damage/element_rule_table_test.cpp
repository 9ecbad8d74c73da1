/*
 * Checks the rule table that gives each element kind its hit action, target, part count and
 * permission to appear in a level. The first tests read the table returned by Rules(): plain
 * lookups, then level cells, where an empty text from CheckLevelCell means the cell is accepted. A
 * local table is then fed bad text, and last the rules are handed to the board and read back
 * through KindRules.
 */
#include <gtest/gtest.h>

#include "board/files/level_cell_data.hpp"
#include "board_fixture.hpp"

namespace pf::damage::test {

TEST(ElementRuleTable, EveryKindHasItsRowAndReason) {
  const auto& rules = Rules();
  ASSERT_TRUE(rules.Loaded());
  // Row i must carry kind i, so a shifted row can't go unnoticed.
  for (int i = 0; i < kItemTypeCount; ++i) EXPECT_EQ(static_cast<int>(rules.Get(static_cast<EItemType>(i)).kind), i);
  EXPECT_EQ(rules.Get(EItemType::rocket).onHit, HitAction::fire);
  EXPECT_EQ(rules.Get(EItemType::bear).CountedKind(2), EItemType::bigDog);
  EXPECT_EQ(rules.Get(EItemType::bear).CountedKind(1), EItemType::bear);
  EXPECT_EQ(rules.Get(EItemType::ice_breaker_left).target, EItemType::ice_breaker_up);
  EXPECT_EQ(rules.Get(EItemType::gold_box).parts, 6);
  EXPECT_FALSE(rules.Get(EItemType::timeBomb).why.empty());
}

TEST(ElementRuleTable, LevelCellsOfUnplayableKindsAreRefused) {
  struct Case {
    EItemType kind;
    bool ok;
  };
  const Case cases[] = {{EItemType::cube, true},        {EItemType::nuclear_device, true},
                        {EItemType::smallChicken, true}, {EItemType::snail, false},
                        {EItemType::big_panda_2022_5_17, false}, {EItemType::bowling, false},
                        {EItemType::rocket_bomb, false}, {EItemType::pencil, false}};
  for (const Case& c : cases) {
    LevelCellData cell;
    cell.kind = static_cast<int>(c.kind);
    EXPECT_EQ(Rules().CheckLevelCell(cell).empty(), c.ok) << ItemTypeName(c.kind);
  }
  LevelCellData cell;
  // One cell is changed a field at a time, so each verdict hangs on the latest change: size 4 is
  // refused, size 3 with teleport 31 is refused, size 3 with teleport 30 passes.
  cell.kind = 10;
  cell.size = 4;
  EXPECT_FALSE(Rules().CheckLevelCell(cell).empty());
  cell.size = 3;
  cell.teleport = 31;
  EXPECT_FALSE(Rules().CheckLevelCell(cell).empty());
  cell.teleport = 30;
  EXPECT_TRUE(Rules().CheckLevelCell(cell).empty());
  // Size and teleport keep the values that just passed, so only the kind can cause this refusal.
  cell.kind = 94;
  EXPECT_FALSE(Rules().CheckLevelCell(cell).empty());
}

TEST(ElementRuleTable, BadTextLeavesEveryKindInert) {
  ElementRuleTable table;
  EXPECT_FALSE(table.LoadFromText("{ not json"));
  EXPECT_FALSE(table.Get(EItemType::cube).allowedInLevel);
  // One faulty row doesn't fail the load: the cube falls back alone and the bomb row still counts.
  EXPECT_TRUE(table.LoadFromText(R"({"kinds":[{"kind":"cube","hit":"sideways","size":9},{"kind":"bomb","hit":"booster"}]})"));
  EXPECT_FALSE(table.Get(EItemType::cube).allowedInLevel);  // bad size: safe default
  EXPECT_TRUE(table.Get(EItemType::bomb).HitByBooster());
  EXPECT_FALSE(table.Get(EItemType::balloon).allowedInLevel);  // no row
}

}  // namespace pf::damage::test

#include "board/core/kind_rules.hpp"

namespace pf::damage::test {

TEST(ElementRuleTable, RegistersPlayableKindsWithTheBoard) {
  Rules().RegisterWithBoard();
  EXPECT_TRUE(KindRules::Get(EItemType::box).playable);
  EXPECT_FALSE(KindRules::Get(EItemType::box).falls);
  EXPECT_TRUE(KindRules::Get(EItemType::balloon).falls);
  EXPECT_TRUE(KindRules::Get(EItemType::bear).collectAtBottom);
  EXPECT_FALSE(KindRules::Get(EItemType::snail).playable);
  EXPECT_TRUE(KindRules::Get(EItemType::rocket).booster);
  EXPECT_EQ(KindRules::Get(EItemType::cementWall).defaultLayers, 5);
}

}  // namespace pf::damage::test
