// The friends rankings as a player reaches them: the home screen's rankings entry from the
// eleventh level on, the log-in invitation while not logged in, and back to the home screen.
#include <gtest/gtest.h>

#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Active;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

std::string TextOf(const json& tree, const char* row, const char* name) {
  const json* r = FindNode(tree, row);
  const json* n = r ? FindNode(*r, name) : nullptr;
  return n ? n->value("text", "") : "<missing>";
}

// Waits for the home screen and its entries' first refresh.
void ToHome(PopfallSession& game) {
  game.Do("seconds 5");
  ASSERT_EQ(test::TopWindow(game.Ask("windows")["windows"]), "MainWindow");
  game.Do("seconds 1.1");
}

TEST(RankingsScenario, TheRankingsEntryOpensTheConnectViewFromTheEleventhLevelOn) {
  {
    SaveDir save;
    ASSERT_EQ(test::SetUpProfile(save, 9), 0);
    PopfallSession game(Headless(save));
    ToHome(game);
    EXPECT_FALSE(Active(game.Ask("tree MainWindow"), "Ranking")) << "level 10: no rankings yet";
    EXPECT_EQ(game.Finish(), 0);
  }
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10), 0);
  PopfallSession game(Headless(save));
  ToHome(game);
  ASSERT_TRUE(Active(game.Ask("tree MainWindow"), "Ranking"));
  game.Do("tap-node ButtonRanking");
  ASSERT_TRUE(test::WaitForTop(game, "RankingWindow"));
  game.Do("seconds 0.5");
  json window = game.Ask("tree RankingWindow");
  EXPECT_TRUE(Active(window, "UnLogInWidget"));
  EXPECT_FALSE(Active(window, "RankingLevelWidget"));
  EXPECT_FALSE(Active(window, "Loading"));
  EXPECT_FALSE(Active(window, "ButtonIOSLogIn"));
  EXPECT_EQ(TextOf(window, "SelfCard", "TextMe"), "Me");
  EXPECT_EQ(TextOf(window, "SelfCard", "TextLevelNum"), "11");
  EXPECT_EQ(TextOf(window, "Title", "TextTitle"), "Rankings");
  // Logged out nothing is asked of the server.
  EXPECT_TRUE(game.Ask("rankings level")["lastRequest"].is_null());
  game.Ask("language fr");
  window = game.Ask("tree RankingWindow");
  EXPECT_EQ(TextOf(window, "SelfCard", "TextMe"), "Moi");
  EXPECT_EQ(TextOf(window, "ButtonFacebookLogIn", "TextFacebookLogIn"), "Connexion");

  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, "MainWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
