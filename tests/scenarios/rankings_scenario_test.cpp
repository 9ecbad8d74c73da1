// The friends rankings as a player reaches them: the home screen's rankings entry from the
// eleventh level on, the connect view while not logged in, and back to the home screen.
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
  ASSERT_TRUE(test::WaitForTop(game, "PlayerRankingsPanel"));
  game.Do("seconds 0.5");
  json panel = game.Ask("tree PlayerRankingsPanel");
  EXPECT_TRUE(Active(panel, "UnLogInWidget"));
  EXPECT_FALSE(Active(panel, "ScrollView"));
  EXPECT_EQ(TextOf(panel, "SelfElement", "NameText"), "Me");
  EXPECT_EQ(TextOf(panel, "SelfElement", "LevelText"), "11");
  game.Ask("language fr");
  panel = game.Ask("tree PlayerRankingsPanel");
  EXPECT_EQ(TextOf(panel, "SelfElement", "NameText"), "Moi");
  EXPECT_EQ(TextOf(panel, "ButtonLogIn", "Text"), "Connexion");

  game.Do("back");
  ASSERT_TRUE(test::WaitForTop(game, "MainWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
