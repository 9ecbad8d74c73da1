/*
 * Drives one pet figure through its skins, idles and tap reaction. A test first sets the pet's
 * happiness, then builds the figure with Show, and reads back the skin or the animation on track
 * 0. After a later change to the pet it calls RefreshSkin, and Run moves time on.
 */
#include "pets/pet_fixture.hpp"

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "pets/pet_fashion.hpp"

namespace pf::test {
namespace {

class PetFashionTest : public PetFixture {
 protected:
  void TearDown() override {
    // Tasks stop before the node tree goes, so none can run on a destroyed figure.
    Tasks().StopAll();
    root.reset();
    PetFixture::TearDown();
  }
  PetFashion& Show(PetType type) {
    root = Node::CreateRoot("window");
    // The figure lives in the tree under root; this bare pointer is good only while root is.
    figure = PetFashion::Make(*root);
    figure->SetFashion(Pets().GetWornFashionOfPet(type));
    return *figure;
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clockFrames.BeginFrame(1.0 / 60);
      Tasks().Tick(clockFrames);
    }
  }
  std::string Playing() { return figure->mAnim->Current(0); }
  std::unique_ptr<Node> root;
  PetFashion* figure = nullptr;
  FrameClock clockFrames;
};

TEST_F(PetFashionTest, ADirtyPetShowsItsDirtySkinUntilWashed) {
  Pet(PetType::cat).SetHappyNum(12);
  Show(PetType::cat);
  EXPECT_EQ(figure->mAnim->Skin(), "2");
  Pet(PetType::cat).ClearDirty();
  figure->RefreshSkin();
  EXPECT_EQ(figure->mAnim->Skin(), "1");
}

TEST_F(PetFashionTest, APetWithoutHappinessIsDispiritedAndIgnoresTapsUntilFed) {
  Pet(PetType::little_panda).SetHappyNum(0);
  Show(PetType::little_panda);
  EXPECT_EQ(Playing(), "idle_dispirited");
  figure->OnTap();
  EXPECT_EQ(Playing(), "idle_dispirited");
  Pet(PetType::little_panda).SetHappyNum(15);
  figure->RefreshSkin();
  EXPECT_TRUE(Playing() == "idle_1" || Playing() == "idle_2") << Playing();
}

TEST_F(PetFashionTest, ASecondTapDuringTheReactionIsIgnored) {
  Show(PetType::pig);
  figure->OnTap();
  EXPECT_EQ(Playing(), "atk_end");
  EXPECT_EQ(figure->state, PetActorState::clickAnimation);
  Run(0.5);
  figure->OnTap();
  EXPECT_EQ(Playing(), "atk_end");
  // This is 1.6 s after the first tap, but only 1.1 s after the ignored one.
  Run(1.1);
  EXPECT_EQ(figure->state, PetActorState::idle);
  EXPECT_NE(Playing(), "atk_end");
}

}  // namespace
}  // namespace pf::test
