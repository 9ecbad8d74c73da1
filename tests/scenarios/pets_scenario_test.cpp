// The pets on the board, played through the driver: each skill on its fixture board charges, is
// cast by a tap on the pet and hits its cells; afterwards the board is released (flag clear,
// no effect or lock held), no move was spent and running out of moves still opens the offer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "editor_root.hpp"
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

std::string Fixture(const std::string& name) { return std::string(POPFALL_TEST_DATA_DIR) + "/pets/" + name + ".bytes"; }

// Boxes left in each column of the board, left to right.
std::vector<int> BoxesPerColumn(const json& board) {
  const int minX = board["bounds"]["minX"], maxX = board["bounds"]["maxX"];
  std::vector<int> out(size_t(maxX - minX + 1), 0);
  for (const json& e : board["elements"])
    if (e["kind"] == "box") ++out[size_t(e["x"].get<int>() - minX)];
  return out;
}

int Collected(const json& board, const std::string& kind) {
  for (const json& t : board["targets"])
    if (t["kind"] == kind) return t["collected"];
  return -1;
}

bool WindowOpen(PopfallSession& game, const std::string& name) {
  const json windows = game.Ask("windows");
  for (const json& w : windows["windows"])
    if (w.value("name", "") == name) return true;
  return false;
}

// Starts a fixture with a pet, its bar one short of full as a player who never cast has it.
json Enter(PopfallSession& game, const std::string& pet, const std::string& fixture) {
  game.Do("seconds 2");  // a fresh profile starts in level 1, with the cat
  game.GuidesSeen();
  game.Do("pet set " + pet);
  EXPECT_EQ(game.Ask("level-file " + Fixture(fixture))["started"], true);
  game.Do("seconds 1");
  game.SkipGuides();  // level 1's guide shows on any board while the progress is at level 1
  return game.Ask("board");
}

// After a cast: the board is free again, and the skill cost no move.
void ExpectReleased(PopfallSession& game, const json& before) {
  const json pet = game.Ask("pet");
  EXPECT_EQ(pet["petSkillRunning"], false);
  EXPECT_EQ(pet["effectCount"], 0);
  EXPECT_EQ(pet["inputLock"], 0);
  EXPECT_EQ(pet["skillEffects"], 0);
  EXPECT_EQ(game.Ask("board")["moves_used"], before["moves_used"]);
}

// Taps until the moves run out: the continue offer opens.
void ExpectContinueOfferAtTheEnd(PopfallSession& game) {
  json board = game.Ask("board");
  for (int i = 0; i < 10 && !board.value("level_end_pending", false) && board["result"] == "playing"; ++i) {
    json cube;
    for (const json& e : board["elements"])
      if (e["kind"] == "cube" && e.value("groupSize", 0) >= 2) cube = e;
    ASSERT_TRUE(cube.is_object()) << "no group left to tap";
    game.Ask("tap-cell " + std::to_string(cube["x"].get<int>()) + " " + std::to_string(cube["y"].get<int>()));
    game.Do("seconds 2");
    board = game.Ask("board");
  }
  game.Do("seconds 2");
  EXPECT_TRUE(WindowOpen(game, "MovesUseOutWindow"));
}

struct SkillCase {
  const char* pet;
  const char* fixture;
  std::vector<int> boxesAfter;  // boxes left per column once the skill has hit (the pencil box takes one place)
  int pencils;                  // pencils the pencil box gave
};

TEST(PetsScenario, EachSkillHitsItsCellsThenReleasesTheBoard) {
  const SkillCase cases[] = {
      // The target in the leftmost column: the hitter beside the board hits nothing.
      {"cat", "pet_cat", {0, 0, 5, 5, 5, 5, 5}, 1},
      // A corner target: only the board's part of the 5 x 5 square.
      {"flamingo", "pet_flamingo", {2, 2, 2, 5, 5, 5, 5}, 1},
      // Both diagonals through the target, to the board's edges.
      {"tortoise", "pet_tortoise", {5, 3, 3, 4, 3, 3, 5}, 1},
      // Three rows across the whole width, whatever the target's column.
      {"little_panda", "pet_little_panda", {2, 2, 2, 2, 2, 2, 2}, 1},
      // The panda (no pet record: only the driver sets it) sweeps the same three rows.
      {"panda", "pet_little_panda", {2, 2, 2, 2, 2, 2, 2}, 1},
      // Three shots, each aimed afresh at the open goal.
      {"dog", "pet_dog", {5, 5, 5, 5, 5, 4, 5}, 3},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.pet);
    SaveDir save;
    PopfallSession game(Headless(save));
    const json before = Enter(game, c.pet, c.fixture);
    EXPECT_EQ(game.Ask("pet")["power"], 4);
    game.Do("pet power 5");
    game.Do("seconds 2");  // the little panda takes a cast 1.5 s into its ready pose
    EXPECT_EQ(game.Ask("pet")["actor"], "powerReady");
    game.Do("tap-node PetButton");
    EXPECT_EQ(game.Ask("pet")["petSkillRunning"], true);
    // Taps on the board are refused while the skill runs.
    game.Ask("tap-cell " + std::to_string(before["bounds"]["maxX"].get<int>()) + " " +
             std::to_string(before["bounds"]["maxY"].get<int>()));
    game.Do("seconds 6");
    const json after = game.Ask("board");
    EXPECT_EQ(BoxesPerColumn(after), c.boxesAfter);
    EXPECT_EQ(Collected(after, "pencil"), c.pencils);
    EXPECT_LT(game.Ask("pet")["power"].get<int>(), 5);
    ExpectReleased(game, before);
    EXPECT_EQ(game.Ask("pref get zvkland_KeyHasUsePetSkill_PetManager")["value"], 1);
    ExpectContinueOfferAtTheEnd(game);
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(PetsScenario, TortoiseStrikeGivesBackAtMostThreePowerThroughTrails) {
  SaveDir save;
  PopfallSession game(Headless(save));
  Enter(game, "tortoise", "pet_tortoise");
  game.Do("pet power 5");
  game.Do("seconds 1");
  game.Do("tap-node PetButton");
  game.Do("seconds 0.6");
  // Eight boxes of an open goal were finished off; three charges, three trails in flight.
  json pet = game.Ask("pet");
  EXPECT_EQ(pet["charges"], 0);
  EXPECT_EQ(pet["trails"], 3);
  EXPECT_EQ(pet["power"], 0);
  game.Do("seconds 2");
  pet = game.Ask("pet");
  EXPECT_EQ(pet["power"], 3);
  EXPECT_EQ(pet["trails"], 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PetsScenario, PigNeedsSixAndItsWindmillShufflesWithoutSpendingAMove) {
  SaveDir save;
  PopfallSession game(Headless(save));
  const json before = Enter(game, "pig", "pet_pig");
  EXPECT_EQ(game.Ask("pet")["cap"], 6);
  game.Do("pet power 5");
  game.Do("tap-node PetButton");
  json pet = game.Ask("pet");
  EXPECT_EQ(pet["power"], 5);
  EXPECT_EQ(pet["petSkillRunning"], false);
  game.Do("pet power 6");
  game.Do("seconds 1");
  game.Do("tap-node PetButton");
  game.Do("seconds 4");
  const json after = game.Ask("board");
  int moved = 0;
  for (size_t i = 0; i < before["elements"].size(); ++i) {
    const json& b = before["elements"][i];
    for (const json& a : after["elements"])
      if (a["index"] == b["index"]) moved += a["x"] != b["x"] || a["y"] != b["y"];
  }
  EXPECT_GT(moved, 0);
  ExpectReleased(game, before);
  ExpectContinueOfferAtTheEnd(game);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PetsScenario, LittlePandaTakesTheCastOnlyOnceItsReadyPoseHasSettled) {
  SaveDir save;
  PopfallSession game(Headless(save));
  Enter(game, "little_panda", "pet_little_panda");
  game.Do("pet power 5");
  game.Do("seconds 1");
  game.Do("tap-node PetButton");
  EXPECT_EQ(game.Ask("pet")["power"], 5);
  game.Do("seconds 0.6");
  game.Do("tap-node PetButton");
  EXPECT_EQ(game.Ask("pet")["power"], 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PetsScenario, WoodpeckerTurnsItsFiveCubesIntoRocketsAndHoldsTheBoardUntilTheLastFires) {
  SaveDir save;
  PopfallSession game(Headless(save));
  const json before = Enter(game, "woodpecker", "pet_woodpecker");
  game.Do("pet power 5");
  game.Do("seconds 1");
  game.Do("tap-node PetButton");
  game.Do("seconds 1.8");
  // The five cubes are rockets now, and the board stays locked while they fire.
  json pet = game.Ask("pet");
  EXPECT_EQ(pet["inputLock"], 1);
  int rockets = 0;
  const json board = game.Ask("board");
  for (const json& e : board["elements"]) rockets += e["kind"] == "rocket";
  EXPECT_EQ(rockets, 5);
  game.Do("seconds 4");
  EXPECT_GT(Collected(game.Ask("board"), "box"), 0);
  ExpectReleased(game, before);
  // Each rocket that went off flew its unit of power back.
  EXPECT_EQ(game.Ask("pet")["power"], 5);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PetsScenario, BoostersFlyPowerTrailsOnlyWhileTheRemoteValueIsOne) {
  for (const char* enabled : {"1", "0"}) {
    SCOPED_TRACE(enabled);
    SaveDir save;
    std::filesystem::create_directories(save.Path());
    std::ofstream(save.Path() + "/remote_config.json") << "{\"ENERGY_ENABLE\": " << enabled << "}";
    PopfallSession game(Headless(save));
    Enter(game, "woodpecker", "pet_woodpecker");
    // The woodpecker's own rockets are boosters like any other.
    game.Do("pet power 5");
    game.Do("seconds 1");
    game.Do("tap-node PetButton");
    game.Do("seconds 8");
    EXPECT_EQ(game.Ask("pet")["power"].get<int>() > 0, std::string(enabled) == "1");
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;

json Happy(PopfallSession& game, const std::string& pet) { return game.Ask("pet")["pets"][pet]; }

std::string PowerLabel(PopfallSession& game) {
  const json tree = game.Ask("tree GameWindow");
  const json* label = test::FindNode(tree, "TextPower");
  return label ? label->value("text", "") : "<no label>";
}

TEST(PetsScenario, HappinessIsToppedUpOnceACalendarDayByTheWallClock) {
  SaveDir save;
  ASSERT_EQ(RunPopfall(Headless(save), "seconds 2\npref set zvk_KeyPetHappyNum_dog 30\npref set zvk_KeyPetHappyNum_pig 70\n"
                                       "pref set zvk_KeyLastHappyRestoreTime_PetManager \"\" string\n")
                .status,
            0);
  {
    PopfallSession game(Headless(save));
    game.Do("seconds 2");
    EXPECT_EQ(Happy(game, "dog")["happy"], 50);
    EXPECT_EQ(Happy(game, "pig")["happy"], 70);
    EXPECT_FALSE(game.Ask("pref get zvk_KeyLastHappyRestoreTime_PetManager")["value"].get<std::string>().empty());
    game.Ask("pref set zvk_KeyPetHappyNum_dog 30");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The same day: nothing is restored.
    PopfallSession game(Headless(save));
    game.Do("seconds 2");
    EXPECT_EQ(Happy(game, "dog")["happy"], 30);
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The next day: the first start and the map's refresh top it up again.
    PopfallSession game(Headless(save, "--clock 2026-12-31T09:00:00Z"));
    game.Do("seconds 2");
    EXPECT_EQ(Happy(game, "dog")["happy"], 50);
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(PetsScenario, ALevelCostsItsPetHappinessAndLowHappinessMakesItDirty) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 0, "pref set zvk_KeyPetHappyNum_cat 15\n"
                                        "pref set zvk_KeyLastHappyRestoreTime_PetManager 2026-12-30T12:00:00Z string\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  game.Do("pet set cat");
  ASSERT_EQ(game.Ask("level 2")["started"], true);
  EXPECT_EQ(Happy(game, "cat"), (json{{"dirty", 1}, {"happy", 14}}));
  EXPECT_EQ(game.Ask("pref get zvk_KeyPetDirtyStatus_cat")["value"], 1);
  // From level 31 on a level costs five.
  ASSERT_EQ(game.Ask("level 31")["started"], true);
  EXPECT_EQ(Happy(game, "cat")["happy"], 9);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PetsScenario, APlayerWhoNeverCastStartsOneShortOfFullAndFromZeroAfterTheFirstCast) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.Do("seconds 2");
  game.Do("pet set pig");
  ASSERT_EQ(game.Ask("level 2")["started"], true);
  EXPECT_EQ(PowerLabel(game), "4/6");
  game.Do("pet set cat");
  ASSERT_EQ(game.Ask("level 2")["started"], true);
  EXPECT_EQ(PowerLabel(game), "4/5");
  game.Do("pet power 5");
  game.Do("seconds 1");
  EXPECT_EQ(PowerLabel(game), "Ready");
  game.Do("tap-node PetButton");
  game.Do("seconds 0.5");
  EXPECT_EQ(game.Ask("pref get zvkland_KeyHasUsePetSkill_PetManager")["value"], 1);
  // Leaving mid-attack: the next level's board is free at once.
  ASSERT_EQ(game.Ask("level 3")["started"], true);
  EXPECT_EQ(PowerLabel(game), "0/5");
  const json pet = game.Ask("pet");
  EXPECT_EQ(pet["petSkillRunning"], false);
  EXPECT_EQ(pet["effectCount"], 0);
  EXPECT_EQ(pet["skillEffects"], 0);
  const json board = game.Ask("board");
  json cube;
  for (const json& e : board["elements"])
    if (e["kind"] == "cube" && e.value("groupSize", 0) >= 2) cube = e;
  ASSERT_TRUE(cube.is_object());
  EXPECT_EQ(game.Ask("tap-cell " + std::to_string(cube["x"].get<int>()) + " " + std::to_string(cube["y"].get<int>()))["move"],
            true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// A player who never cast: the bar filling for the first time opens the skill guide, whose own
// pet button casts; the guide is saved as seen only once it opened.
TEST(PetsScenario, TheFirstFullBarOpensTheSkillGuideWhosePetButtonCasts) {
  SaveDir save;
  test::PopfallSession game(test::Headless(save));
  game.Do("seconds 2");
  game.Do("pet set dog");
  ASSERT_EQ(game.Ask("level 2")["started"], true);
  EXPECT_FALSE(WindowOpen(game, "GuideWindow_Pet"));
  EXPECT_EQ(game.Ask("pref get zvkland_KeyHasGuideSkill_PetManager")["value"], nullptr);
  game.Do("tap-node ButtonPowerAds");
  game.Do("seconds 2");
  ASSERT_TRUE(WindowOpen(game, "GuideWindow_Pet"));
  EXPECT_EQ(game.Ask("pref get zvkland_KeyHasGuideSkill_PetManager")["value"], 1);
  game.Do("tap-node ButtonPet");
  game.Do("seconds 6");
  EXPECT_FALSE(WindowOpen(game, "GuideWindow_Pet"));
  EXPECT_EQ(game.Ask("pref get zvkland_KeyHasUsePetSkill_PetManager")["value"], 1);
  EXPECT_LT(game.Ask("pet")["power"].get<int>(), 5);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PetsScenario, ThePowerVideoGivesOneUnitOnceALevel) {
  SaveDir save;
  test::PopfallSession game(test::Headless(save));
  game.Do("seconds 2");
  game.Do("pet set dog");
  ASSERT_EQ(game.Ask("level 2")["started"], true);
  nlohmann::json tree = game.Ask("tree GameWindow");
  ASSERT_TRUE(test::Active(tree, "ButtonPowerAds"));
  game.Do("tap-node ButtonPowerAds");
  game.Do("seconds 2");
  EXPECT_EQ(game.Ask("pet")["power"], 5);
  tree = game.Ask("tree GameWindow");
  EXPECT_FALSE(test::Active(tree, "ButtonPowerAds"));
  // Spent for this level, even once the bar is no longer full.
  game.Do("pet power 2");
  game.Do("frames 2");
  tree = game.Ask("tree GameWindow");
  EXPECT_FALSE(test::Active(tree, "ButtonPowerAds"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(PetsScenario, TrailsStillFlyingWhenTheLevelEndsAddNothingToTheNext) {
  SaveDir save;
  test::PopfallSession game(test::Headless(save));
  game.Do("seconds 2");
  game.GuidesSeen();
  game.Do("pet set tortoise");
  ASSERT_EQ(game.Ask("level-file " + Fixture("pet_tortoise"))["started"], true);
  game.Do("seconds 1");
  game.SkipGuides();
  game.Do("pet power 5");
  game.Do("seconds 1");
  game.Do("tap-node PetButton");
  game.Do("seconds 0.6");
  ASSERT_EQ(game.Ask("pet")["trails"], 3);
  ASSERT_EQ(game.Ask("level 2")["started"], true);
  game.Do("seconds 2");
  const nlohmann::json pet = game.Ask("pet");
  EXPECT_EQ(pet["trails"], 0);
  EXPECT_EQ(pet["power"], 0);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The sprite of each row's icon in the editor's pet panel, in row order.
void IconSprites(const nlohmann::json& node, std::vector<std::string>& out) {
  if (node.value("name", "") == "Icon") out.push_back(node.value("sprite", ""));
  if (node.contains("children"))
    for (const nlohmann::json& c : node["children"]) IconSprites(c, out);
}

TEST(PetsScenario, TheEditorsPetPanelShowsEachPetsIconAndThePawForThePanda) {
  test::EditorRoot editor;
  test::PopfallSession game(editor.Args());
  game.Do("seconds 2");
  game.Do("open EditorPetWindow");
  game.Do("seconds 1");
  std::vector<std::string> icons;
  IconSprites(game.Ask("tree EditorPetWindow"), icons);
  ASSERT_EQ(icons.size(), 8u);
  EXPECT_EQ(icons[0], "art/pets/icons/PetIcon-Dog.svg");
  EXPECT_EQ(icons[1], "art/pets/icons/PetIcon-Cat.svg");
  EXPECT_EQ(icons[2], "art/app/editor_guide/pet.svg");
  EXPECT_EQ(icons[7], "art/pets/icons/PetIcon-Little-Panda.svg");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
