// The treasure chest and the present window, opened by type as their openers would: the back
// key swallowed, two cards a draw, the OnceMore video granting the first draw and dropping a
// second chest, the chest's milestone taken once per opening and kept past the last one, stray
// video completions ignored, a present that grants nothing, and the home screen blurred behind
// either box only while it is shown.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kChest = "TreasureChestWindow";
constexpr const char* kMilestoneKey = "zvk_KeyHasGetProgressPrize_PlayerDataManager";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
const json* Find(const json& node, const std::string& name) {
  if (!node.is_object()) return nullptr;
  if (node.contains("name") && node["name"].is_string() && node["name"] == name) return &node;
  if (node.contains("children"))
    for (const json& c : node["children"])
      if (const json* found = Find(c, name)) return found;
  return nullptr;
}
json Inventory(PopfallSession& game) { return game.Ask("player")["inventory"]; }
// The blur in use behind a box presentation is switched on.
bool Blurred(PopfallSession& game) {
  const json b = game.Ask("blur");
  return b["scene"].get<bool>() && b["effects"][b["type"].get<int>()]["on"].get<bool>();
}

struct Cards {
  int shown = 0;
  int gold = 0;
  std::string booster;  // the second card's icon
};
Cards ReadCards(PopfallSession& game, const char* window) {
  const json tree = game.Ask(std::string("tree ") + window);
  Cards c;
  for (int i = 0; i < 3; ++i) {
    const json* card = Find(tree, "element_" + std::to_string(i));
    if (!card || !card->value("active", false)) continue;
    ++c.shown;
    const json* num = Find(*card, "TextNum");
    const json* icon = Find(*card, "Icon");
    if (i == 0 && num) c.gold = std::stoi(num->value("text", "0"));
    if (i == 1 && icon) c.booster = icon->value("sprite", "");
  }
  return c;
}
int BoosterCount(const json& inv, const std::string& sprite) {
  if (sprite.find("rocket") != std::string::npos) return inv["randomPosRocket"];
  if (sprite.find("bomb") != std::string::npos) return inv["randomPosBomb"];
  return inv["randomPosBall"];
}
bool Active(PopfallSession& game, const char* window, const std::string& name) {
  const json tree = game.Ask(std::string("tree ") + window);
  const json* n = Find(tree, name);
  return n && n->value("active", false);
}

TEST(ChestScenario, AVideoPaysTheFirstDrawAndTheChestCountsOncePerOpening) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20), 0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-01T10:00:00");
  game.Do("seconds 7");
  test::DismissEntryPopUps(game);
  const json start = Inventory(game);
  EXPECT_FALSE(Blurred(game));
  game.Do(std::string("open ") + kChest);
  game.Do("seconds 1.5");
  ASSERT_TRUE(Active(game, kChest, "ButtonOpen"));
  EXPECT_TRUE(Blurred(game));
  game.Do("back");
  game.Do("seconds 0.5");
  EXPECT_EQ(Top(game), kChest) << "the back key is swallowed";
  // A completion nobody asked for does nothing.
  game.Ask("ads next paid");
  game.Ask("video treasureBoxAds");
  game.Do("seconds 0.5");
  EXPECT_EQ(Inventory(game), start);
  game.Do("tap-node ButtonOpen");
  game.Do("seconds 2.6");
  const Cards first = ReadCards(game, kChest);
  EXPECT_EQ(first.shown, 2);
  EXPECT_TRUE(std::set<int>({50, 80, 100, 150}).count(first.gold)) << first.gold;
  ASSERT_TRUE(Active(game, kChest, "ButtonAds"));
  ASSERT_TRUE(Active(game, kChest, "ButtonClaim"));
  // OnceMore: the shown draw is paid now and a second chest drops and opens by itself.
  game.Ask("ads next paid");
  game.Do("tap-node ButtonAds");
  game.Do("seconds 0.5");
  json inv = Inventory(game);
  EXPECT_EQ(inv["gold"].get<int>(), start["gold"].get<int>() + first.gold);
  EXPECT_EQ(BoosterCount(inv, first.booster), BoosterCount(start, first.booster) + 1);
  EXPECT_EQ(inv["progressPrizeLevel"], 9);
  game.Do("seconds 4");
  const Cards second = ReadCards(game, kChest);
  EXPECT_EQ(second.shown, 2);
  EXPECT_TRUE(Active(game, kChest, "ButtonClaim"));
  EXPECT_FALSE(Active(game, kChest, "ButtonAds")) << "once per opening";
  EXPECT_TRUE(Blurred(game)) << "the second chest drops behind the same blur";
  const json paidOnce = Inventory(game);
  game.Do("tap-node ButtonClaim");
  game.Do("tap-node ButtonClaim");  // a second tap claims nothing more
  game.Do("seconds 2");
  inv = Inventory(game);
  EXPECT_EQ(inv["gold"].get<int>(), paidOnce["gold"].get<int>() + second.gold);
  EXPECT_EQ(BoosterCount(inv, second.booster), BoosterCount(paidOnce, second.booster) + 1);
  EXPECT_EQ(inv["progressPrizeLevel"], 9) << "the milestone is taken once per opening";
  EXPECT_NE(Top(game), kChest);
  EXPECT_FALSE(Blurred(game));
  // A late completion after Claim changes nothing.
  game.Ask("ads next paid");
  game.Ask("video treasureBoxAds");
  game.Do("seconds 1");
  EXPECT_EQ(Inventory(game), inv);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(ChestScenario, PastTheLastMilestoneTheMarkStaysAndThePresentGrantsNothing) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20, std::string("pref set ") + kMilestoneKey + " 19989\n"), 0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-01T10:00:00");
  game.Do("seconds 7");
  test::DismissEntryPopUps(game);
  game.Do(std::string("open ") + kChest);
  game.Do("seconds 1.5");
  game.Do("tap-node ButtonOpen");
  game.Do("seconds 2.6");
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 2");
  EXPECT_EQ(Inventory(game)["progressPrizeLevel"], 19989);
  // The present shows what its opener granted; opened bare it has no cards and pays nothing.
  const json before = Inventory(game);
  game.Do("open PresentItemWindow");
  game.Do("seconds 1");
  ASSERT_TRUE(Active(game, "PresentItemWindow", "ButtonOpen"));
  EXPECT_TRUE(Blurred(game));
  game.Do("back");
  game.Do("seconds 0.3");
  EXPECT_EQ(Top(game), "PresentItemWindow");
  game.Do("tap-node ButtonOpen");
  game.Do("seconds 0.5");
  EXPECT_EQ(ReadCards(game, "PresentItemWindow").shown, 0);
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  EXPECT_NE(Top(game), "PresentItemWindow");
  EXPECT_FALSE(Blurred(game));
  EXPECT_EQ(Inventory(game), before);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
