// The lucky draw behind its developer gate, on the clock of its run in December 2021: the map's
// Continue-mode pop-up once, the news ticker, draws by video, coins and ticket with the
// jackpot's report, a draw kept through a killed game, and a closed gate that opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kWindow = "LuckDrawWindow";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }
// The named node of a `tree` answer (some trees hold nodes without a name).
const json* Find(const json& node, const std::string& name) {
  if (!node.is_object()) return nullptr;
  if (node.contains("name") && node["name"].is_string() && node["name"] == name) return &node;
  if (node.contains("children"))
    for (const json& c : node["children"])
      if (const json* found = Find(c, name)) return found;
  return nullptr;
}
bool Active(PopfallSession& game, const std::string& name) {
  const json tree = game.Ask(std::string("tree ") + kWindow);
  const json* n = Find(tree, name);
  return n && n->value("active", false);
}
std::vector<json> Draws(PopfallSession& game) {
  std::vector<json> out;
  // The answer is kept: a loop over a part of a temporary would outlive it.
  const json answer = game.Ask("events jackpot_act");
  for (const json& e : answer["events"]) out.push_back(e["properties"]);
  return out;
}
json Inventory(PopfallSession& game) { return game.Ask("player")["inventory"]; }
void ClosePrize(PopfallSession& game) {
  ASSERT_TRUE(test::WaitForTop(game, "MultiItemGetWindow", true, 15));
  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, kWindow, true, 3));
  game.Do("seconds 1.5");  // the jackpot counts to its amount; the buttons unlock
}

TEST(LuckDrawScenario, TheGatedDrawRunsOnItsDatesAndEveryDrawIsPaidAtOnce) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20, "gate open lucky_draw\npref set zvk_KeyGold_PlayerDataManager 5000\n"), 0);
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2021-12-26T12:00:00");
    game.Do("seconds 8");
    EXPECT_EQ(Pref(game, "zvk_KeyIsValid_LuckDrawManager"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyOpenStatus_LuckDrawManager"), "zvk_LuckDrawManager_2021_12_25_to_1_2,");
    // The map's pop-up, after the shop's offers of a day's later start: Continue mode, no drawing.
    test::DismissEntryPopUps(game);
    ASSERT_TRUE(test::WaitForTop(game, kWindow, true, 3));
    EXPECT_TRUE(Active(game, "ButtonContinue"));
    EXPECT_FALSE(Active(game, "ButtonTurn"));
    // Two news lines are due (those of the 25th); they take turns on the ticker.
    const json tree = game.Ask(std::string("tree ") + kWindow);
    const json* line = Find(tree, "Text_1");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->value("text", "").find("Mia"), std::string::npos) << *line;
    game.Do("tap-node ButtonContinue");
    game.Do("seconds 2");
    EXPECT_NE(Top(game), kWindow);
    // Opened by type it draws: a ticket button and, with a video allowed, the video button.
    game.Do("open LuckDrawWindow");
    game.Do("seconds 1");
    EXPECT_TRUE(Active(game, "ButtonTurn"));
    EXPECT_TRUE(Active(game, "ButtonAds"));
    EXPECT_FALSE(Active(game, "ButtonGold"));
    Draws(game);
    game.Do("tap-node ButtonTurn");  // no ticket: a tip, no draw
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "SimpleInfoTipWindow");
    EXPECT_TRUE(Draws(game).empty());
    game.Do("close SimpleInfoTipWindow");
    // A video no draw asked for draws nothing; the one asked for draws once.
    game.Ask("ads next paid");
    game.Ask("video luckDraw_Ads");
    game.Do("seconds 0.5");
    EXPECT_EQ(Pref(game, "zvk_KeyAdsCount_LuckDrawManager"), 0);
    EXPECT_TRUE(Draws(game).empty());
    const json before = Inventory(game);
    game.Ask("ads next paid");
    game.Do("tap-node ButtonAds");
    game.Do("seconds 0.5");
    std::vector<json> draws = Draws(game);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["video_use"], 1);
    EXPECT_EQ(draws[0]["ticket_use"], 0);
    EXPECT_EQ(Pref(game, "zvk_KeyAdsCount_LuckDrawManager"), 1);
    EXPECT_NE(Inventory(game), before) << "paid before the wheel stops";
    EXPECT_FALSE(Active(game, "ButtonAds"));
    game.Do("back");  // the back key does nothing during a draw
    game.Do("seconds 0.5");
    EXPECT_EQ(Top(game), kWindow);
    ClosePrize(game);
    // Coins: 1000 a draw.
    const int gold = Inventory(game)["gold"];
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1");
    game.Do("open LuckDrawWindow");
    game.Do("seconds 1");
    ASSERT_TRUE(Active(game, "ButtonGold")) << "half an hour has not passed since the video";
    game.Do("tap-node ButtonGold");
    game.Do("seconds 0.5");
    draws = Draws(game);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["coin_use"], 1);
    EXPECT_EQ(Inventory(game)["gold"].get<int>(), gold - 1000 + draws[0]["get_bigrewards"].get<int>());
    ClosePrize(game);
    EXPECT_EQ(game.Finish(), 0);
  }
  ASSERT_EQ(test::RunPopfall(Headless(save), "seconds 2\npref set zvk_KeyTicketNum_LuckDrawManager 1\n").status, 0);
  {
    // A ticket draw, and the game ends while the wheel turns.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2021-12-26T13:00:00");
    game.Do("seconds 8");
    test::DismissEntryPopUps(game);
    EXPECT_NE(Top(game), kWindow) << "the map's pop-up shows once per event";
    game.Do("open LuckDrawWindow");
    game.Do("seconds 1");
    Draws(game);
    game.Do("tap-node ButtonTurn");
    game.Do("seconds 1");
    const std::vector<json> draws = Draws(game);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["ticket_use"], 1);
    const int jackpot = draws[0]["bigreward_num"];
    EXPECT_TRUE(jackpot == 20000 || (jackpot == 10000 && draws[0]["get_bigrewards"] == 10000)) << draws[0];
    const json paid = Inventory(game);
    game.Kill();
    game.Finish();
    PopfallSession next(Headless(save));
    next.Ask("clock set 2021-12-26T13:05:00");
    next.Do("seconds 6");
    EXPECT_EQ(Pref(next, "zvk_KeyTicketNum_LuckDrawManager"), 0);
    json after = Inventory(next);
    after["lives"] = paid["lives"];  // lives refill with the clock
    EXPECT_EQ(after, paid);
    EXPECT_EQ(next.Finish(), 0);
  }
}

bool WaitForBoard(PopfallSession& game) {
  for (int i = 0; i < 40; ++i) {
    if (game.Ask("scene")["scene"] == "level_GamePlay" && game.Ask("board").value("result", "") == "playing" &&
        Top(game) == "GameWindow")
      return true;
    game.Do("seconds 0.5");
  }
  return false;
}
// Starts the previewed level, declining the offers a start may bring first.
bool PlayFromPreview(PopfallSession& game) {
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonPlay");
  for (int i = 0; i < 3; ++i) {
    game.Do("seconds 1");
    const std::string top = Top(game);
    if (top == "ShopPackWindow_Item_1" || top == "FreeBoosterBeforeWindow") game.Do("back");
  }
  return WaitForBoard(game);
}
void PlayFromHome(PopfallSession& game) {
  test::DismissEntryPopUps(game);
  if (Top(game) == kWindow) {  // the map's once-per-event pop-up
    game.Do("tap-node ButtonContinue");
    game.Do("seconds 2");
  }
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  ASSERT_TRUE(PlayFromPreview(game));
}
// The fifth win in a row earns a ticket: the victory's panel fills the bar, flies the ticket in
// and then shows the new count; a level the game ends inside throws the count back.
TEST(LuckDrawScenario, TheVictoryPanelCountsWinsIntoTicketsAndAKilledLevelResetsTheCount) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20, "gate open lucky_draw\n"), 0);
  {
    PopfallSession game(Headless(save));  // the draw starts
    game.Ask("clock set 2021-12-26T12:00:00");
    game.Do("seconds 8");
    ASSERT_EQ(Pref(game, "zvk_KeyIsValid_LuckDrawManager"), 1);
    EXPECT_EQ(game.Finish(), 0);
  }
  ASSERT_EQ(test::RunPopfall(Headless(save), "clock set 2021-12-26T12:20:00\nseconds 2\npref set zvk_KeyProgress_LuckDrawManager 4\n").status, 0);
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2021-12-26T12:30:00");
    game.Do("seconds 8");
    PlayFromHome(game);
    ASSERT_EQ(test::PlayOut(game, true)["result"], "win");
    // A gift box the taps opened on the board is declined.
    for (int i = 0; i < 80 && Top(game) != "VictoryWindow"; ++i) {
      if (Top(game) == "GiftBoxInGameToCoinWindow") game.Do("back");
      game.Do("seconds 0.5");
    }
    ASSERT_EQ(Top(game), "VictoryWindow");
    EXPECT_EQ(Pref(game, "zvk_KeyTicketNum_LuckDrawManager"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyProgress_LuckDrawManager"), 0);
    const json tree = game.Ask("tree VictoryWindow");
    const json* gold = Find(tree, "GoldLevelWidget");
    EXPECT_FALSE(gold && gold->value("active", false)) << "one panel stands in that place";
    // The panel starts from the count before the win, fills the bar, then the ticket lands and
    // the new stage's progress and count show.
    const auto panel = [&game](const std::string& name) {
      const json t = game.Ask("tree VictoryWindow");
      const json* p = Find(t, "LuckDrawWidget");
      const json* n = p ? Find(*p, name) : nullptr;
      return std::pair<bool, std::string>{p && p->value("active", false) && n && n->value("active", false),
                                          n ? n->value("text", "") : ""};
    };
    EXPECT_EQ(panel("TextTicketNum"), std::pair(true, std::string("0")));
    EXPECT_EQ(panel("TextProgress").second, "4/5");
    EXPECT_TRUE(panel("TicketObj").first) << "the won ticket waits to fly in";
    game.Do("seconds 1");
    EXPECT_EQ(panel("TextProgress").second, "5/5");
    EXPECT_EQ(panel("TextTicketNum").second, "0");
    game.Do("seconds 2.5");
    EXPECT_EQ(panel("TextTicketNum").second, "1");
    EXPECT_EQ(panel("TextProgress").second, "0/5");
    EXPECT_FALSE(panel("TicketObj").first);
    EXPECT_EQ(game.Finish(), 0);
  }
  // Two wins counted; the game ends inside the next level.
  ASSERT_EQ(test::RunPopfall(Headless(save), "clock set 2021-12-26T12:50:00\nseconds 2\npref set zvk_KeyProgress_LuckDrawManager 2\n").status, 0);
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2021-12-26T13:00:00");
    game.Do("seconds 8");
    PlayFromHome(game);
    game.Kill();
    game.Finish();
  }
  PopfallSession game(Headless(save));
  game.Ask("clock set 2021-12-26T13:10:00");
  game.Do("seconds 8");
  EXPECT_EQ(Pref(game, "zvk_KeyProgress_LuckDrawManager"), 0);
  EXPECT_EQ(Pref(game, "zvk_KeyTicketNum_LuckDrawManager"), 1);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(LuckDrawScenario, AClosedGateOpensNothingOnTheDrawsDates) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20), 0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2021-12-26T12:00:00");
  game.Do("seconds 8");
  EXPECT_EQ(Pref(game, "zvk_KeyIsValid_LuckDrawManager"), nullptr);
  EXPECT_NE(Top(game), kWindow);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
