/*
 * Checks how a pass prize is turned into something to show: the icon and text of a single row, and
 * the item lists for one claim and for a claim of everything. A row that still holds a fashion
 * shows the fashion in place of its coins, and goes back to coins once the fashion is owned and
 * the rows are refreshed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "pass_fixture.hpp"
#include "frame/services/reward_grant_links.hpp"
#include "rewards/pass/pass_prize_view.hpp"

namespace pf {
namespace {

using test::PassFixture;

class PassPrizeDisplay : public PassFixture {};

TEST_F(PassPrizeDisplay, ARowShowsItsLastKindWithItsCount) {
  struct Case {
    PassPrize prize;
    std::string icon, text;
  };
  auto prize = [](auto setup) {
    PassPrize p;
    setup(p);
    return p;
  };
  // The multiplication sign and the digit are separate literals because a hex escape takes in
  // every hex digit that follows it; joined, the 2 would become part of the escape.
  const Case cases[] = {
      {prize([](PassPrize& p) { p.rocket = 2; }), "qox_shopItem_Rocket", "\xC3\x97" "2"},
      {prize([](PassPrize& p) { p.infiniteMinutes = 30; }), "qox_heart_Infinite", "30m"},
      // The last kind in the table's order wins: coins come first, lives late.
      {prize([](PassPrize& p) { p.coins = 2000; p.lives = 3; }), "qox_heart", "\xC3\x97" "3"},
      {PassPrize{}, "", ""},
  };
  for (const Case& c : cases) {
    const auto d = PassPrizeView::GetDisplay(&c.prize);
    EXPECT_EQ(d.icon, c.icon);
    EXPECT_EQ(d.text, c.text);
  }
}

TEST_F(PassPrizeDisplay, APendingFashionIsShownAndPoppedUpAloneWithoutItsCoins) {
  // The pets' side: the dog's and the cat's second skins, owned once unlocked.
  std::set<int> owned;
  // Both links share one set, so the unlocks made by ClaimAll show up in the lookups of the next
  // refresh.
  GrantLinks().findFashion = [&owned](int id) -> std::optional<FashionPrizeLook> {
    if (id != 1 && id != 101) return std::nullopt;
    return FashionPrizeLook{owned.count(id) > 0, id == 1 ? "dog-fashion-2" : "cat-fashion-2", "PetFashion"};
  };
  GrantLinks().unlockFashion = [&owned](int id) { owned.insert(id); };
  RunningPass(1218);
  Pass().MarkBought();
  Pass().RefreshFashionRows();
  const PassPrize& row20 = Pass().PaidRows()[19];
  ASSERT_TRUE(row20.fashionPending);
  EXPECT_EQ(PassPrizeView::GetDisplay(&row20).icon, "cat-fashion-2");
  const auto items = PassRewardItems(row20);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Kind, ItemKind::fashion);
  // For a fashion item from a single row, Count carries the fashion's id and not a quantity.
  EXPECT_EQ(items[0].Count, 101);

  const PassPrize total = Pass().ClaimAll();
  const auto shown = PassTotalItems(total);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front().Kind, ItemKind::gold) << "counts first, coins leading";
  // Counting from the back keeps the check independent of how many count items come first.
  EXPECT_EQ(shown[shown.size() - 2].Kind, ItemKind::fashion);
  EXPECT_EQ(shown.back().Kind, ItemKind::fashion) << "both fashions, last";
  EXPECT_EQ(shown.back().Count, 0);

  // Owned now: the same row shows and pays its coins.
  Pass().RefreshFashionRows();
  EXPECT_FALSE(Pass().PaidRows()[19].fashionPending);
  EXPECT_EQ(PassPrizeView::GetDisplay(&Pass().PaidRows()[19]).icon, "qox_shopItem_Coin");
}

}  // namespace
}  // namespace pf
