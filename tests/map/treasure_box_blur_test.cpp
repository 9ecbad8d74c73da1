// The blur behind a treasure-box presentation fades in and out with the home screen's side groups.
#include "engine/ui/screen_blur.hpp"
#include "map/home_fixture.hpp"
#include "map/treasure_box_blur_manager.hpp"

namespace pf::test {
namespace {

// Adds the blur manager to the home fixture's scene. The home screen itself is not open until a
// test calls OpenHome().
class TreasureBoxBlur : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    TreasureBoxBlurManager::Build(Scenes().DefaultParent());
    Frames(1);
    ASSERT_NE(TreasureBoxBlurManager::Instance, nullptr);
  }
  TreasureBoxBlurManager& Blur() { return *TreasureBoxBlurManager::Instance; }
  static constexpr int kSuper = 2;
};

TEST_F(TreasureBoxBlur, StartFadesTheChosenBlurInAndEndSwitchesItOff) {
  MainWindow& home = OpenHome();
  // The type is static and the test relies on its starting value, which is why the test that
  // changes it puts it back.
  ASSERT_EQ(TreasureBoxBlurManager::mType, kSuper);
  EXPECT_FALSE(Blur().EffectOn(kSuper));
  Blur().StartBlur();
  EXPECT_TRUE(Blur().EffectOn(kSuper));
  EXPECT_FALSE(Blur().EffectOn(0));
  EXPECT_FALSE(Blur().EffectOn(1));
  // Samples the fade halfway: after 0.15 s the value must lie between 0.2 and 0.8, and 0.3 s more
  // must bring it to its full value.
  Seconds(0.15);
  EXPECT_GT(Blur().EffectValue(kSuper), 0.2f);
  EXPECT_LT(Blur().EffectValue(kSuper), 0.8f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Blur().EffectValue(kSuper), TreasureBoxBlurManager::superInterpolation);
  EXPECT_TRUE(Blur().mSuperBlur->Visible());
  EXPECT_EQ(home.ShowState(), MainShowState::hide);

  Blur().EndBlur();
  EXPECT_EQ(home.ShowState(), MainShowState::show);
  Seconds(0.4);
  EXPECT_FALSE(Blur().EffectOn(kSuper));
  EXPECT_FLOAT_EQ(Blur().EffectValue(kSuper), 0);
}

// An end right after a start fades from the full value and still leaves the effect off.
TEST_F(TreasureBoxBlur, EndRightAfterStartRunsFromFullAndEndsOff) {
  // No home screen is open here, so start and end must also work without side groups to hide.
  Blur().StartBlur();
  Frames(1);
  Blur().EndBlur();
  EXPECT_FLOAT_EQ(Blur().EffectValue(kSuper), TreasureBoxBlurManager::superInterpolation);
  Seconds(0.5);
  EXPECT_FALSE(Blur().EffectOn(kSuper));
}

TEST_F(TreasureBoxBlur, EachTypeBlursItsOwnWay) {
  for (int type : {0, 1, 2}) {
    TreasureBoxBlurManager::mType = type;
    Blur().StartBlur();
    Seconds(0.4);
    // Picks the effect that belongs to the type: 0 is mBlur, 1 is mGaussianBlur and 2 is
    // mSuperBlur.
    ScreenBlur* e = type == 0 ? Blur().mBlur : type == 1 ? Blur().mGaussianBlur : Blur().mSuperBlur;
    EXPECT_TRUE(e->GetNode().ActiveSelf()) << type;
    EXPECT_TRUE(e->Visible()) << type;
    Blur().EndBlur();
    Seconds(0.4);
    EXPECT_FALSE(e->GetNode().ActiveSelf()) << type;
  }
  // Static state outlives the fixture, so the last loop value is replaced by the type the other
  // tests expect.
  TreasureBoxBlurManager::mType = kSuper;
}

}  // namespace
}  // namespace pf::test
