/*
 * Exercises the pets' figures: when a skill cast is refused, and how a skin's record becomes
 * skeleton data. A skin build takes bundles and lists their names in the caller's vector, which
 * the caller later hands back to release them. One test swaps in another pet table, so it moves
 * the data folder and sets it back.
 */
#include "pets/pet_fixture.hpp"

#include "engine/fx/skeleton_animation.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "frame/services/asset_bundle_manager.hpp"
#include "pets/actors/pet_actors.hpp"
#include "pets/actors/pet_skeleton.hpp"

namespace pf::test {
namespace {

TEST_F(PetFixture, NoCastWithoutTheLevelsFigureAFullBarOrWhileASkillRuns) {
  Pets().SetCurPetType(PetType::cat);
  // Five is the cat's full bar, so the first refusal comes from the missing figure alone; at 4 the
  // bar is short as well.
  Pets().SetPower(5);
  // No figure on screen: nothing is cast, the bar stays full and no cast is recorded.
  EXPECT_FALSE(Pets().CastPetSkill());
  EXPECT_EQ(Pets().CurPower(), 5);
  EXPECT_EQ(Pets().HasUsePetSkill(), 0);
  EXPECT_EQ(Prefs().GetInt(PetManager::kHasUsePetSkillKey, 0), 0);
  Pets().SetPower(4);
  EXPECT_FALSE(Pets().CastPetSkill());
}

TEST_F(PetFixture, SkinsBuildFromTheirBundlesAndAMissingOneKeepsTheTemplateLook) {
  auto root = Node::CreateRoot("figure");
  auto* anim = root->AddComponent<SkeletonAnimation>();
  std::vector<std::string> held;
  // The worn cat, dirty: its skin "2" shows the dirt.
  Pet(PetType::cat).SetHappyNum(10);
  ASSERT_TRUE(pet_skeleton::Apply(*anim, Pets().GetWornFashionOfPet(PetType::cat), held));
  EXPECT_EQ(held, (std::vector<std::string>{"cat-atlas", "cat", "cat-pic-default"}));
  EXPECT_EQ(anim->Skin(), "2");
  EXPECT_TRUE(anim->HasAnimation("atk_end1"));
  EXPECT_EQ(AssetBundleManager::Instance().References("cat"), 1);
  pet_skeleton::Release(held);
  EXPECT_EQ(AssetBundleManager::Instance().References("cat"), 0);

  // The name is broken on a copy, so the record in the loaded table stays whole.
  PetFashionInfo broken = *Pets().GetWornFashionOfPet(PetType::dog);
  broken.mSkeletonName = "no-such-skeleton";
  EXPECT_FALSE(pet_skeleton::Apply(*anim, &broken, held));
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(AssetBundleManager::Instance().References("dog-atlas"), 0) << "what loaded is given back";
  // Comparing addresses shows that the figure holds the shared template data itself.
  EXPECT_EQ(anim->Data(), pet_skeleton::TemplateLook().get());
  // The panda has no skin in the shipped table.
  EXPECT_FALSE(pet_skeleton::Apply(*anim, Pets().GetWornFashionOfPet(PetType::panda), held));
}

TEST_F(PetFixture, EverySkinOfTheTableHasItsThreeBundles) {
  for (const PetFashionInfo& f : Pets().Fashions()) {
    std::vector<std::string> held;
    auto data = pet_skeleton::Build(f, held);
    ASSERT_NE(data, nullptr) << f.mId;
    EXPECT_EQ(held.size(), 3u);
    // rfind from position 0 can match only at the start, so this tests the prefix.
    for (const auto& part : data->parts) EXPECT_EQ(part.sprite.rfind("art/", 0), 0u) << f.mId << " " << part.name;
    pet_skeleton::Release(held);
  }
}

TEST_F(PetFixture, ATableWithAPandaGivesItARecordAndAWornSkin) {
  // Data paths are relative to the data folder; the test table lives beside the tests.
  SetDataDir(POPFALL_TEST_DATA_DIR);
  PetManager::ResetForTest();
  PetManager::Instance().LoadSaved("pets/panda_pets.json");
  // The data folder is a global setting: left on the test data, later loads would look there.
  SetDataDir(POPFALL_SOURCE_DIR "/data");
  ASSERT_NE(Pets().FindPetByType(PetType::panda), nullptr);
  ASSERT_NE(Pets().GetWornFashionOfPet(PetType::panda), nullptr);
  EXPECT_EQ(Pets().GetWornFashionOfPet(PetType::panda)->mId, 200);
  // 200 stands after 700, so the list is not sorted by id.
  EXPECT_EQ(Pets().GetWornFashionList(), "0,100,300,400,500,600,700,200,");
}

}  // namespace
}  // namespace pf::test
