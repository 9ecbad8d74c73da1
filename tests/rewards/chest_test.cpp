/*
 * Checks the chest's prize draw, card places, star accounting and background blur through static
 * and free functions, without opening a window. The accounting and blur tests put lambdas into the
 * shared ChestEntry() and Links() hooks and set them back to nullptr at the end, so later tests do
 * not call them. The blur also keeps a count between calls, so its test must end with no box
 * shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/services/chest_links.hpp"
#include "frame/services/feature_links.hpp"
#include "rewards/chest/chest_card_reveal.hpp"
#include "rewards/chest/treasure_chest_window.hpp"

namespace pf {
namespace {

TEST(TreasureChestDraw, EveryDrawIsCoinsThenOneStartBooster) {
  std::map<int, int> gold;
  std::set<std::string> boosters;
  // If the four amounts are about equally likely, 400 draws miss a given one with a chance of
  // (3/4)^400, about 1e-50.
  for (int i = 0; i < 400; ++i) {
    const std::vector<ShopRewardItem> d = TreasureChestWindow::DrawPrizes();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kind, ItemKind::gold);
    EXPECT_EQ(d[0].name, "Coin");
    ++gold[d[0].count];
    EXPECT_EQ(d[1].count, 1);
    boosters.insert(d[1].name);
  }
  // Checked before the loop below, because gold[amount] inserts an amount that was not drawn and
  // would change the size.
  EXPECT_EQ(gold.size(), 4u);
  for (int amount : {50, 80, 100, 150}) EXPECT_GT(gold[amount], 0) << amount;
  EXPECT_EQ(boosters, (std::set<std::string>{"Missile", "Bomb", "Compass"}));
}

TEST(TreasureChestCards, PlacesFollowThePrizeCount) {
  struct Case {
    int count;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {0}}, Case{2, {-150, 150}}, Case{3, {-225, 0, 225}}, Case{4, {}}}) {
    const std::vector<Vec2> places = chest_card_reveal::Layout(c.count);
    ASSERT_EQ(places.size(), c.xs.size()) << c.count;
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].x, c.xs[i]);
      EXPECT_EQ(places[i].y, -215.f) << "above the box";
    }
  }
}

TEST(TreasureChestAccounting, StarsAreTakenClampedAndTheMilestoneMovesOnUnlessNoneIsLeft) {
  // Returns 0 when no milestone is left; the accounting must then keep the old one, as the 29 case
  // shows.
  ChestEntry().nextMilestone = [](int level) { return level < 29 ? (level < 9 ? 9 : 29) : 0; };
  struct Case {
    TreasureChestWindow::EPrizeType type;
    int stars, milestone, starsAfter, milestoneAfter;
  };
  using T = TreasureChestWindow::EPrizeType;
  // A star prize costs 20: 45 becomes 25, and 15 becomes 0 instead of -5. A progress prize leaves
  // the stars alone.
  for (const Case& c : {Case{T::starPrize, 15, 0, 0, 0}, Case{T::starPrize, 45, 9, 25, 9}, Case{T::progressPrize, 15, 0, 15, 9},
                        Case{T::progressPrize, 0, 9, 0, 29}, Case{T::progressPrize, 0, 29, 0, 29}}) {
    PlayerInventory inv;
    inv.collectStars = c.stars;
    inv.progressPrizeLevel = c.milestone;
    TreasureChestWindow::ApplyChestAccounting(inv, c.type);
    EXPECT_EQ(inv.collectStars, c.starsAfter) << c.stars;
    EXPECT_EQ(inv.progressPrizeLevel, c.milestoneAfter) << c.milestone;
  }
  ChestEntry().nextMilestone = nullptr;
}

// A box shown over another keeps the blur on until the last of them has gone.
TEST(TreasureChestBlur, TheBlurFollowsTheFirstBoxShownAndTheLastHidden) {
  std::vector<bool> calls;
  Links().blurBehindPresentation = [&calls](bool on) { calls.push_back(on); };
  chest_card_reveal::BlurBehind(true);
  chest_card_reveal::BlurBehind(true);
  chest_card_reveal::BlurBehind(false);
  EXPECT_EQ(calls, std::vector<bool>({true}));
  chest_card_reveal::BlurBehind(false);
  chest_card_reveal::BlurBehind(false);  // an extra hide never goes below none
  // Had the extra hide taken the count to -1, this show would only bring it to 0 and send no true.
  chest_card_reveal::BlurBehind(true);
  EXPECT_EQ(calls, std::vector<bool>({true, false, true}));
  chest_card_reveal::BlurBehind(false);
  Links().blurBehindPresentation = nullptr;
}

}  // namespace
}  // namespace pf
