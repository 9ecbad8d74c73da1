// A newly won pet flies to the home screen's pet button as its icon.
#include "engine/ui/button.hpp"
#include "map/home_fixture.hpp"
#include "map/main_scroll_pet_collect_object.hpp"

namespace pf::test {
namespace {

class HomePetCollect : public HomeTest {};

TEST_F(HomePetCollect, AFlamingoFliesToThePetButtonShowingOnlyItsIconAndLandsOnce) {
  MainWindow& home = OpenHome();
  ASSERT_NE(home.mPetCollectObject, nullptr);
  MainScrollPetCollectObject& icon = *home.mPetCollectObject;
  EXPECT_FALSE(icon.GetNode().ActiveSelf());  // hidden at rest
  int arrived = 0;
  FlyPetToHome(4, {360, 400}, [&] { ++arrived; });
  ASSERT_TRUE(icon.GetNode().ActiveSelf());
  for (int i = 0; i < int(icon.mPetIconList.size()); ++i) EXPECT_EQ(icon.mPetIconList[i]->ActiveSelf(), i == 4) << i;
  // A second flight before landing takes the callback over.
  int second = 0;
  Frames(20);
  icon.FlyToMainButton(4, [&] { ++second; });
  Frames(70);
  EXPECT_FALSE(icon.GetNode().ActiveSelf());
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(icon.GetNode().WorldPosition().x, home.GetPetScreenPos().x, 0.5f);
  EXPECT_NEAR(icon.GetNode().WorldPosition().y, home.GetPetScreenPos().y, 0.5f);
  EXPECT_NE(home.mButtonPet->GetNode().FindDeep("Effect_Collect"), nullptr);  // the button's sparkle
  Frames(60);
  EXPECT_EQ(second, 1);
}

TEST_F(HomePetCollect, WithoutTheHomeScreenThePetIsSimplyThere) {
  int arrived = 0;
  FlyPetToHome(2, {0, 0}, [&] { ++arrived; });
  EXPECT_EQ(arrived, 1);
  MainWindow& home = OpenHome();
  PanelHelper::Instance().HideWindow(MainWindow::kType);
  FlyPetToHome(2, {0, 0}, [&] { ++arrived; });
  EXPECT_EQ(arrived, 2);
  EXPECT_FALSE(home.mPetCollectObject->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace pf::test
