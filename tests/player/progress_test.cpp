/*
 * Drives the level progress records through the shared fixture: values are set, the process
 * restarts on the same in-memory store, and the records are read back. Further tests merge records
 * from text, spread a star total, and read level tables from the shipped, B or editor folder.
 * Records are indexed from 0 while table rows and level file names count from 1, so the row for
 * level 90 lands in record 89.
 */
#include "player_fixture.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "player/level_text_tables.hpp"

namespace pf {
namespace {

using Progress_ = PlayerFixture;

// Binary mode keeps \r\n and the byte order mark as written, which the exact prefix checks depend
// on. A file that cannot be opened gives an empty string, so a table that was not written fails
// the check instead of throwing.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The current level is one past the highest starred index, so stars on index 8 move it from 4 to 9
// and stars on index 5 then leave it there. The achievement name carries the new index plus one: 9
// gives Level_achieved_10. Indexes outside the records change nothing.
TEST_F(Progress_, StarsMoveTheCurrentLevelAndReportOnlyForward) {
  struct Step {
    int index, stars, current;
    bool dungeon;
    const char* achieved;
  };
  const Step steps[] = {
      {0, 2, 1, true, nullptr},  {0, 1, 1, false, nullptr},  // lower stars change nothing
      {3, 3, 4, true, "Level_achieved_5"},                   // a gap: one past the highest
      {8, 1, 9, true, "Level_achieved_10"},  {5, 3, 9, false, nullptr},
      {-1, 3, 9, false, nullptr},  {ProgressManager::kLevelCount, 3, 9, false, nullptr},
  };
  for (const auto& s : steps) {
    services.Clear();
    Progress().SetStars(s.index, s.stars);
    EXPECT_EQ(Progress().CurrentLevel(), s.current) << s.index;
    EXPECT_EQ(services.Count("userSet", "current_dungeon"), s.dungeon ? 1 : 0) << s.index;
    EXPECT_EQ(services.Count("designEvent"), s.achieved ? 1 : 0) << s.index;
    if (s.achieved) {
      EXPECT_EQ(services.Named("designEvent")[0].name, s.achieved);
    }
  }
  EXPECT_TRUE(Progress().GetLevel(9)->isUnlocked);
  EXPECT_FALSE(Progress().GetLevel(10)->isUnlocked);
  EXPECT_EQ(Progress().GetTotalStars(), 2 + 3 + 1 + 3);
  Restart();
  EXPECT_EQ(Progress().CurrentLevel(), 9);
  EXPECT_EQ(Progress().GetLevel(3)->stars, 3);
}

TEST_F(Progress_, AfterTheLastLevelThereAreNoMoreLevels) {
  Progress().SetStars(ProgressManager::kLevelCount - 1, 1);
  // The current level may equal kLevelCount, one past the last record. GetLevel answers null
  // there, so code that fetches the current record has to test it before use.
  EXPECT_EQ(Progress().CurrentLevel(), ProgressManager::kLevelCount);
  EXPECT_EQ(Progress().GetLevel(Progress().CurrentLevel()), nullptr);
  EXPECT_FALSE(Progress().HasMoreLevels());
  EXPECT_EQ(Progress().CurrentLevelNumber(), 3650);
  EXPECT_EQ(PlayerStateJson()["hasMoreLevels"], false);
}

TEST_F(Progress_, CorruptSavedListsAreCleaned) {
  std::string stars = "3,x,9,-2, 2,,1";
  for (int i = 0; i < ProgressManager::kLevelCount; ++i) stars += ",0";
  stars += ",3,3";  // past the last record
  store->SetString("zvkland_KeyGameProgress_ProgressManager", stars);
  store->SetString("zvkland_KeyGameScore_ProgressManager", "100,-5,abc");
  store->SetInt("zvk_KeyNewLevelPet_ProgressManager", 12);
  Restart();
  // An unreadable, empty or out-of-range entry becomes 0 in its own place rather than shifting the
  // later ones down, and the padded 2 is still read. The highest starred index, 6, then makes the
  // current level 7.
  const int expected[] = {3, 0, 0, 0, 2, 0, 1, 0};  // a 9 is as damaged as an "x"
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Progress().GetLevel(i)->stars, expected[i]) << i;
  EXPECT_EQ(Progress().CurrentLevel(), 7);
  EXPECT_EQ(Progress().GetLevel(0)->bestScore, 100);
  EXPECT_EQ(Progress().GetLevel(1)->bestScore, 0);
  EXPECT_EQ(Progress().GetNewLevelPet(), 0);
  // Saved back cleaned: one entry per level, the junk gone.
  std::string saved = store->GetString("zvkland_KeyGameProgress_ProgressManager");
  EXPECT_EQ(saved.rfind("3,0,0,0,2,0,1,0,", 0), 0u) << saved.substr(0, 40);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), ','), ProgressManager::kLevelCount - 1);
  EXPECT_EQ(store->GetString("zvkland_KeyGameScore_ProgressManager"), "100,0,0");

  store->SetString("zvkland_KeyGameProgress_ProgressManager", "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9");
  Restart();
  // An entry above 3 counts as no stars, so a list of them leaves the player at the first level,
  // not past its end.
  EXPECT_EQ(Progress().CurrentLevel(), 0);
  EXPECT_EQ(Progress().GetTotalStars(), 0);
  // A list that reads whole is left as it was.
  store->SetString("zvkland_KeyGameProgress_ProgressManager", "3,2");
  Restart();
  EXPECT_EQ(store->GetString("zvkland_KeyGameProgress_ProgressManager"), "3,2");
}

TEST_F(Progress_, RecordsScoresFailsAndVariantsSurviveRestart) {
  Progress().RaiseBestScore(4, 1200);
  // A lower score after a higher one is dropped, while each AddFailCount adds one.
  Progress().RaiseBestScore(4, 800);
  Progress().AddFailCount(4);
  Progress().AddFailCount(4);
  Progress().SetLevelVariant(4, 2);
  Restart();
  const auto* l = Progress().GetLevel(4);
  EXPECT_EQ(l->bestScore, 1200);
  EXPECT_EQ(l->failCount, 2);
  EXPECT_EQ(l->variant, 2);
  EXPECT_EQ(l->fileName, "zvkland_level_0005");
  EXPECT_EQ(l->petHappinessCost, 1);
  EXPECT_EQ(Progress().GetLevel(30)->petHappinessCost, 5);
  EXPECT_TRUE(Progress().GetLevel(29)->hasChest);
  EXPECT_FALSE(Progress().GetLevel(30)->hasChest);
}

TEST_F(Progress_, LoadDropsChangesMadeToTheRecordsBeforeIt) {
  // Load skips rebuilding records that nothing touched since construction; touched ones it rebuilds.
  for (bool again : {false, true}) {
    // The first pass marks a new instance that has not loaded yet, the second one that has; in
    // both, Load must notice the mark and rebuild. Record 29 shows that the rebuild puts back the
    // chests that belong there.
    if (!again) ProgressManager::ResetInstanceForTest();
    Progress().MarkChestLevels({10});
    ASSERT_TRUE(Progress().GetLevel(10)->hasChest);
    Progress().Load();
    EXPECT_FALSE(Progress().GetLevel(10)->hasChest) << again;
    EXPECT_TRUE(Progress().GetLevel(29)->hasChest) << again;
  }
}

TEST_F(Progress_, CloudMergeRaisesAndUploadsBetterLocalRecords) {
  Progress().SetStars(0, 3);
  Progress().RaiseBestScore(0, 5000);
  Progress().SetStars(1, 1);
  services.Clear();
  // Entries are index, stars, score. Stars and score merge apart, each keeping the higher: record
  // 0 ends with its own 3 stars and the incoming 9000. It alone had something better locally, so
  // it alone is uploaded.
  Progress().FromString("0,2,9000;1,3,100;2,1,50;junk;9999,3,3");
  EXPECT_EQ(Progress().GetLevel(0)->stars, 3);
  EXPECT_EQ(Progress().GetLevel(0)->bestScore, 9000);
  EXPECT_EQ(Progress().GetLevel(1)->stars, 3);
  EXPECT_EQ(Progress().CurrentLevel(), 3);
  auto ups = services.Named("uploadLevel");
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].name, "0");
  EXPECT_EQ(nlohmann::json::parse(Progress().ToJson()),
            (nlohmann::json{{"Level_0000", "0,3,9000"}, {"Level_0001", "1,3,100"}, {"Level_0002", "2,1,50"}}));
}

TEST_F(Progress_, RestoreStarsSpreadsTheTotal) {
  struct Case {
    int last, total;
    std::vector<int> stars;
  };
  const Case cases[] = {
      {3, 4, {1, 1, 1, 1}}, {3, 6, {2, 2, 1, 1}}, {2, 8, {3, 3, 2}}, {2, 99, {3, 3, 3}}, {1, 0, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    store->DeleteAll();
    Restart();
    // The total is dealt out evenly and the remainder goes to the earliest levels: 8 over three
    // levels is 2 each, and the 2 left make 3, 3, 2. Each level is held between 1 and 3, so a
    // total of 0 still gives 1, 1.
    Progress().RestoreStars(c.last, c.total);
    for (int i = 0; i <= c.last; ++i) EXPECT_EQ(Progress().GetLevel(i)->stars, c.stars[i]) << i;
    EXPECT_EQ(Progress().CurrentLevel(), c.last + 1);
  }
}

TEST(LevelTables, ParseSkipsJunkAndKeepsPetRange) {
  // The literal is split after \xBF because a hex escape takes all hex digits that follow, and the
  // 12 would join it. A row needs two whole numbers, so x,4 and 7 are dropped.
  auto pairs = level_tables::ParsePairs("\xEF\xBB\xBF" "12,3\r\n\r\nx,4\n40,8\r\n7\n");
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{12, 3}, {40, 8}}));
  auto pets = level_tables::ParsePetLists("\xEF\xBB\xBF" "1,\r\n4,1,2,\r\n5,9,3,-1,a,\r\nq,1\r\n");
  // A row with a readable level stays even without pets, as level 1 does. Unusable pets, here 9,
  // -1 and a, are dropped one by one, but an unreadable level costs the whole row.
  ASSERT_EQ(pets.size(), 3u);
  EXPECT_TRUE(pets[0].second.empty());
  EXPECT_EQ(pets[1].second, (std::vector<int>{1, 2}));
  EXPECT_EQ(pets[2].second, (std::vector<int>{3}));
}

TEST_F(Progress_, TablesLoadFromTheLevelFolderAndGroupBFallsBack) {
  // Level 90 is very hard, with easier files after 2 and 4 fails, and recommends the pig.
  EXPECT_EQ(Progress().GetLevel(89)->variantFailCounts, (std::vector<int>{2, 4}));
  EXPECT_EQ(Progress().GetLevel(89)->difficulty, 2);
  EXPECT_EQ(Progress().GetLevel(89)->petList, (std::vector<int>{6, 2, 8}));
  EXPECT_EQ(Progress().GetLevel(89)->suggestedPet, 6);
  EXPECT_EQ(Progress().GetLevel(3)->petList, (std::vector<int>{2}));
  EXPECT_EQ(Progress().GetLevel(3)->suggestedPet, 0);

  FeatureUnlockConfig::Instance().SetGroup(2);
  EXPECT_EQ(FeatureUnlockConfig::Instance().LevelFolder(), "LevelData_B/");
  EXPECT_EQ(FeatureUnlockConfig::Instance().LevelFolderFor(449), "LevelData_B/");
  EXPECT_EQ(FeatureUnlockConfig::Instance().LevelFolderFor(450), "LevelData/");
  EXPECT_EQ(services.Named("native", "SetAbTestConfigType").back().params, 2);
  EXPECT_EQ(Progress().GetLevel(89)->difficulty, 2) << "no B table: the A table applies";
}

TEST_F(Progress_, AGroupSetReadsTheTablesAgainOnlyFromAnotherFolder) {
  auto dir = std::string(::testing::TempDir()) + "player_group_" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/level_hard_txt.txt", std::ios::binary) << "3,1\r\n";
  // A mark set by hand acts as a probe: reading the tables again would wipe it.
  Progress().GetLevel(5)->difficulty = 1;
  FeatureUnlockConfig::Instance().SetGroup(1);
  EXPECT_EQ(Progress().GetLevel(5)->difficulty, 1) << "the same folder: nothing read again";
  Services().editorLevelFolder = [dir] { return dir; };
  // The group is the same, but the hook now names another folder, so the tables are read. Old
  // marks are cleared first, which is why records 5 and 89 fall to 0.
  FeatureUnlockConfig::Instance().SetGroup(1);
  EXPECT_EQ(Progress().GetLevel(2)->difficulty, 1);
  EXPECT_EQ(Progress().GetLevel(5)->difficulty, 0);
  EXPECT_EQ(Progress().GetLevel(89)->difficulty, 0) << "the shipped table no longer applies";
  std::filesystem::remove_all(dir);
}

TEST_F(Progress_, LateTablesComeFromTheFolderOfTheLastReloadWhenFirstAskedLater) {
  auto dir = std::string(::testing::TempDir()) + "player_pets_" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/level_pet_txt.txt", std::ios::binary) << "1,3,5,\r\n";
  std::ofstream(dir + "/PetRecommendTxt.txt", std::ios::binary) << "1,5\r\n";
  std::ofstream(dir + "/difficulty_revise_txt.txt", std::ios::binary) << "1,7\r\n";
  Services().editorLevelFolder = [dir] { return dir; };
  Progress().ReloadLevelTables();
  // Removing the hook before the first GetLevel shows that the reload remembered the folder. The
  // GetLevelWithoutPets check has to come first, since GetLevel itself triggers the late read.
  Services().editorLevelFolder = nullptr;
  EXPECT_TRUE(Progress().GetLevelWithoutPets(0)->petList.empty()) << "not read before a whole record is asked for";
  EXPECT_EQ(Progress().GetLevel(0)->petList, (std::vector<int>{3, 5}));
  EXPECT_EQ(Progress().GetLevel(0)->suggestedPet, 5);
  EXPECT_EQ(Progress().GetLevel(0)->variantFailCounts, (std::vector<int>{7}));
  EXPECT_TRUE(Progress().GetLevel(89)->petList.empty()) << "the shipped table is not the one last named";

  // A read asked for outright wins over the one still waiting from a reload.
  Services().editorLevelFolder = [dir] { return dir; };
  Progress().ReloadLevelTables();
  Services().editorLevelFolder = nullptr;
  // With the hook gone, this reads the shipped file at once and cancels the pending read. If that
  // still ran, record 0 would show 7 and record 89 nothing.
  Progress().ReadDifficultyRevise();
  EXPECT_EQ(Progress().GetLevel(89)->variantFailCounts, (std::vector<int>{2, 4}));
  EXPECT_TRUE(Progress().GetLevel(0)->variantFailCounts.empty());
  std::filesystem::remove_all(dir);
}

TEST_F(Progress_, EditorWritesTablesInItsFolder) {
  // Per process: other test runs on the machine may use the same temporary folder.
  auto dir = std::string(::testing::TempDir()) + "player_editor_" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  Services().editorLevelFolder = [dir] { return dir; };
  Progress().CycleDifficultyMark(2);
  Progress().CycleDifficultyMark(2);
  Progress().SetLevelPets(0, {1, 4});
  Progress().SetRecommendPet(0, 4);
  auto hard = ReadWhole(dir + "/level_hard_txt.txt");
  // The whole table is written, not just the edit: 3,2 is record 2 after two steps from 0, and
  // 51,1 comes from the marks already loaded.
  EXPECT_EQ(hard.rfind("3,2\r\n51,1\r\n", 0), 0u) << hard;
  auto pets = ReadWhole(dir + "/level_pet_txt.txt");
  EXPECT_EQ(pets.rfind("\xEF\xBB\xBF" "1,1,4,\r\n2,2,\r\n", 0), 0u);
  Progress().ReloadLevelTables();
  EXPECT_EQ(Progress().GetLevel(0)->petList, (std::vector<int>{1, 4}));
  EXPECT_EQ(Progress().GetLevel(0)->suggestedPet, 4);
  EXPECT_EQ(Progress().GetLevel(89)->variantFailCounts.size(), 0u) << "no correction file in the editor folder";
}

}  // namespace
}  // namespace pf
