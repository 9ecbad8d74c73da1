/*
 * Checks the pets' saved state and rules without any window: happiness and dirt, unlocking, the
 * daily restore, skins, skill power and the guides. Tests write saves directly or through the
 * managers, call LoadPets to act out a new app start, and then compare memory, saves and recorded
 * uploads. Most of the rules hang on a limit, so values on both sides of it are tried.
 */
#include "pets/pet_fixture.hpp"

#include "engine/preferences.hpp"
#include "frame/services/pet_links.hpp"

namespace pf::test {
namespace {

TEST_F(PetFixture, NewPlayerHasFullCleanPetsDefaultSkinsAndOneOfEachItem) {
  for (const PetInfo& p : Pets().Pets()) {
    EXPECT_EQ(p.mHappyNum, 50) << PetTypeName(p.mType);
    EXPECT_EQ(p.mDirtyStatus, 0);
    EXPECT_EQ(p.IsUnlocked(), p.mType == PetType::cat) << PetTypeName(p.mType);
  }
  // The list ends in a comma and has no 200, since the shipped table has no panda.
  EXPECT_EQ(Pets().GetWornFashionList(), "0,100,300,400,500,600,700,");
  EXPECT_EQ(Pets().GetOwnedFashionList(), "0,100,300,400,500,600,700,");
  EXPECT_EQ(Pets().FindPetByType(PetType::panda), nullptr);
  EXPECT_EQ(Pets().FindPetByType(PetType::none), nullptr);
  EXPECT_EQ(Happy().mPopcornNum + Happy().mMilkNum + Happy().mCakeNum + Happy().mSoapNum, 4);
  EXPECT_NE(Happy().FindCareItem(ItemKind::petHappy_Soap), nullptr);
  EXPECT_TRUE(Happy().FindCareItem(ItemKind::petHappy_Soap)->mIsCleaning);
}

TEST_F(PetFixture, HappinessFloorsAtZeroAndDirtStaysUntilWashed) {
  struct Case {
    int set;
    int stored;
    int dirty;
  };
  // Dirt sets in below 15: 15 stays clean and 14 does not. -5 is stored as 0 and is dirty too,
  // while 120 shows that no upper limit of 50 applies here.
  for (const Case c : {Case{15, 15, 0}, Case{14, 14, 1}, Case{120, 120, 0}, Case{-5, 0, 1}}) {
    LoadPets();
    // Dirt from the case before is saved and would survive the reload, so it is taken off first.
    Pet(PetType::dog).ClearDirty();
    Pet(PetType::dog).SetHappyNum(c.set);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("zvk_KeyPetHappyNum_dog", -1), c.stored) << c.set;
    EXPECT_EQ(Prefs().GetInt("zvk_KeyPetDirtyStatus_dog", 0), c.dirty) << c.set;
  }
  // The last case left the dog dirty at 0; raising it to 60 does not wash it.
  Pet(PetType::dog).SetHappyNum(60);
  EXPECT_EQ(Pet(PetType::dog).mDirtyStatus, 1);
  Pet(PetType::dog).ClearDirty();
  LoadPets();
  EXPECT_EQ(Pet(PetType::dog).mDirtyStatus, 0);
  EXPECT_EQ(Pet(PetType::dog).mHappyNum, 60);
}

TEST_F(PetFixture, NegativeSavedCountsAndHappinessReadAsZero) {
  // Writing the saves directly goes round the setters, so it is the load that has to turn the
  // negative counts into 0.
  Prefs().SetInt("zvk_KeyPetHappyNum_little_panda", -7);
  Prefs().SetInt("zvk_KeySoapNum_PetHappyManager", -2);
  // Today's restore has run, so the 0 stays.
  Prefs().SetString(PetManager::kLastHappyRestoreTimeKey, "2026-01-01T00:00:00Z");
  LoadPets();
  EXPECT_EQ(Pet(PetType::little_panda).mHappyNum, 0);
  EXPECT_EQ(Happy().mSoapNum, 0);
  Happy().SetMilkNum(-3);
  EXPECT_EQ(Prefs().GetInt("zvk_KeyMilkNum_PetHappyManager", -1), 0);
}

TEST_F(PetFixture, UnlockByLevelAndTheFlamingoOnlyByItsOffer) {
  // ReachLevel(28) gives stars to indexes 0 to 27, which puts the player on level 29, one short of
  // the little panda's 30.
  ReachLevel(28);
  LoadPets();
  EXPECT_FALSE(Pet(PetType::little_panda).IsUnlocked());
  EXPECT_EQ(Pets().GetNextLockedPet()->mType, PetType::little_panda);
  ReachLevel(29);
  // There is no reload after the last stars, so the lock follows the player's progress as it
  // stands.
  EXPECT_TRUE(Pet(PetType::little_panda).IsUnlocked());
  EXPECT_EQ(Pets().GetNextLockedPet()->mType, PetType::pig);
  EXPECT_EQ(Pets().GetPetTypeUnlockedAtLevel(30), PetType::little_panda);
  EXPECT_FALSE(Pet(PetType::flamingo).IsUnlocked());
  // The flamingo's lock is read from this key at once, again without a reload. Being unlocked does
  // not change its mNotAvailable mark.
  Prefs().SetInt(PetInfo::kFlamingoUnlockedKey, 1);
  EXPECT_TRUE(Pet(PetType::flamingo).IsUnlocked());
  EXPECT_TRUE(Pet(PetType::flamingo).mNotAvailable);
}

TEST_F(PetFixture, DailyRestoreTopsUpOncePerCalendarDayAndWaitsOutAFutureDate) {
  Prefs().SetInt("zvk_KeyPetHappyNum_dog", 30);
  Prefs().SetInt("zvk_KeyPetHappyNum_pig", 70);
  // An empty date counts as no restore yet, so the load tops up the dog from 30 to 50. The pig's
  // 70 is above that and is left alone.
  Prefs().SetString(PetManager::kLastHappyRestoreTimeKey, "");
  LoadPets();
  EXPECT_EQ(Pet(PetType::dog).mHappyNum, 50);
  EXPECT_EQ(Pet(PetType::pig).mHappyNum, 70);
  EXPECT_FALSE(Prefs().GetString(PetManager::kLastHappyRestoreTimeKey).empty());
  Pet(PetType::dog).SetHappyNum(30);
  // One hour later it is still the same day, so the dog stays at 30; a further 24 hours bring a
  // new day and the next top-up.
  clock->Advance(3600);
  Pets().RestoreDailyHappiness();
  EXPECT_EQ(Pet(PetType::dog).mHappyNum, 30);
  clock->Advance(86400);
  Pets().RestoreDailyHappiness();
  EXPECT_EQ(Pet(PetType::dog).mHappyNum, 50);
  // A clock set back a day: the stored day lies ahead and nothing is restored until it passes.
  Pet(PetType::dog).SetHappyNum(20);
  clock->Advance(-2 * 86400);
  Pets().RestoreDailyHappiness();
  EXPECT_EQ(Pet(PetType::dog).mHappyNum, 20);
  // An unreadable date restores at once.
  Prefs().SetString(PetManager::kLastHappyRestoreTimeKey, "yesterday-ish");
  LoadPets();
  EXPECT_EQ(Pet(PetType::dog).mHappyNum, 50);
}

TEST_F(PetFixture, SavedSkinListsSkipJunkAndWearOnlyOwnedSkinsLastOneWinning) {
  Prefs().SetString(PetManager::kOwnedFashionKey, "1,abc,,999,-,101");
  Prefs().SetString(PetManager::kWornFashionKey, "1,2,101,100,");
  LoadPets();
  // Of the saved ids only 1 and 101 count: the empty and unreadable entries are skipped, and 999
  // names no skin. The default skins are added even though the save lacks them.
  EXPECT_EQ(Pets().GetOwnedFashionList(), "0,1,100,101,300,400,500,600,700,");
  // 2 is not owned; of the cat's two, the last wins.
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::dog)->mId, 1);
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::cat)->mId, 100);
  // Putting on the saved skins during a load is no change to report.
  EXPECT_FALSE(Pets().WornChanged());
}

TEST_F(PetFixture, UnlockingReportsOnceSavesAndUploadsWearingWaitsForTheSceneSwitch) {
  Pets().UnlockFashion(101);
  Pets().UnlockFashion(101);
  EXPECT_EQ(Prefs().GetString(PetManager::kOwnedFashionKey), "0,100,101,300,400,500,600,700,");
  // The second unlock uploads the list again, but the milestone counted below goes out only once.
  EXPECT_EQ(Uploaded("PetFashion_HasGet").size(), 2u);
  const std::string token = Pets().FindFashionById(101)->mTrackToken;
  int sent = 0;
  for (const auto& m : Milestones()) sent += m == token;
  EXPECT_EQ(sent, 1);

  Pets().WearFashion(101);
  // An id that no skin has changes nothing.
  Pets().WearFashion(12345);
  EXPECT_EQ(Prefs().GetString(PetManager::kWornFashionKey), "0,101,300,400,500,600,700,");
  // Wearing saves at once but uploads nothing. UploadWornIfChanged sends the list, and its second
  // call finds no change left to send.
  EXPECT_TRUE(Uploaded("PetFashion_IsUsing").empty());
  Pets().UploadWornIfChanged();
  Pets().UploadWornIfChanged();
  EXPECT_EQ(Uploaded("PetFashion_IsUsing"), std::vector<std::string>{"0,101,300,400,500,600,700,"});
}

TEST_F(PetFixture, CloudOwnedListMergesAndTheLocalListGoesBackWhenItDiffers) {
  // The result is the union of both lists. It holds more than the cloud's text, so it is uploaded.
  Pets().RestoreOwnedFashions("1,101,");
  EXPECT_EQ(Prefs().GetString(PetManager::kOwnedFashionKey), "0,1,100,101,300,400,500,600,700,");
  EXPECT_EQ(Uploaded("PetFashion_HasGet"), std::vector<std::string>{"0,1,100,101,300,400,500,600,700,"});
  // The cloud's worn list cannot put on a skin this device does not own.
  Pets().RestoreWornFashions("2,101,");
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::dog)->mId, 0);
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::cat)->mId, 101);
  // Clearing the record makes the next check see only what an empty cloud list causes, which is no
  // upload.
  uploads.clear();
  Pets().RestoreOwnedFashions("");
  EXPECT_TRUE(uploads.empty());
}

TEST_F(PetFixture, PowerCapIsOneHigherForThePigAndFillingSendsTheTokenOnce) {
  Pets().SetCurPetType(PetType::pig);
  Pets().SetPower(0);
  // Five would fill the cat's bar, but the pig needs 6.
  Pets().PetPowerAdd(5);
  EXPECT_FALSE(Pets().IsPowerFull());
  EXPECT_EQ(Pets().GetPowerCap(), 6);

  Pets().SetCurPetType(PetType::cat);
  Pets().SetPower(4);
  // 4 + 3 stops at the cap of 5. The second add finds the bar already full, so it sends no second
  // token.
  Pets().PetPowerAdd(3);
  Pets().PetPowerAdd(3);
  EXPECT_EQ(Pets().CurPower(), 5);
  int sent = 0;
  for (const auto& m : Milestones()) sent += m == Pets().PowerFullToken(PetType::cat);
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(Pets().PowerFullToken(PetType::little_panda).empty());
}

TEST_F(PetFixture, TheSkillGuideOpensOnceWhenTheBarFillsAndNeverOverTheStartBoosters) {
  int opened = 0;
  bool canOpen = false, boostersShown = true;
  // The comma counts the call first and then returns canOpen as the answer.
  PetLinksOf().openSkillGuide = [&] { return ++opened, canOpen; };
  PetLinksOf().startBoostersShown = [&] { return boostersShown; };
  Pets().SetCurPetType(PetType::cat);
  // Each fill goes from 4 to 5, so the cat's bar becomes full anew every time.
  auto fill = [&] {
    Pets().SetPower(4);
    Pets().PetPowerAdd(1);
  };
  fill();
  EXPECT_EQ(opened, 0) << "the level-start boosters are on screen";
  boostersShown = false;
  fill();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Prefs().GetInt(PetManager::kHasGuideSkillKey, 0), 0) << "it could not open: still due";
  canOpen = true;
  // Of these two fills only the first opens the guide, taking the count from 1 to 2; the saved key
  // holds back the second.
  fill();
  fill();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(Prefs().GetInt(PetManager::kHasGuideSkillKey, 0), 1);
  // The links outlive this test and hold references to its locals, so they must be emptied before
  // it returns.
  PetLinksOf().openSkillGuide = nullptr;
  PetLinksOf().startBoostersShown = nullptr;
}

TEST_F(PetFixture, FoodGuideWaitsForLevel26AndAHungryPetAndShowsOnce) {
  Pet(PetType::tortoise).SetHappyNum(3);
  // Stars on indexes 0 to 23 put the player on level 25; one more level makes the guide due.
  ReachLevel(24);
  EXPECT_FALSE(Happy().ShouldShowFoodGuide());
  ReachLevel(25);
  EXPECT_TRUE(Happy().ShouldShowFoodGuide());
  Happy().SetHasFoodGuide(1);
  EXPECT_FALSE(Happy().ShouldShowFoodGuide());
}

}  // namespace
}  // namespace pf::test
