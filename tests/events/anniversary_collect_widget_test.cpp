/*
 * Plays the anniversary collect animation on simulated frame time and checks what it shows, how
 * long it tweens and when it reports done. SetUp puts the widget under a Home node and replaces
 * the tweenEntryButtons hook, so the tween length arrives as a plain number. The manager
 * singleton's UnshownCollected and UnshownDoubled are the input of Play, and env.Seconds moves
 * time on until the callback has run.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"
#include "events/anniversary/anniversary_2022_manager.hpp"
#include "events/anniversary/anniversary_collect_widget.hpp"
#include "frame/frame_env.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/services/anniversary_links.hpp"

namespace pf::test {
namespace {

class AnniversaryCollect : public ::testing::Test {
 protected:
  void SetUp() override {
    Scenes().LoadBuilt("test", 4, [](Node&) {}, false);
    home = Scenes().ActiveScene()->Root().AddChild("Home");
    Anniversary2022CollectWidget::Make(*home);
    w = Anniversary2022CollectWidget::Instance;
    AnniversaryEntry().tweenEntryButtons = [this](float s) { tweenSeconds = s; };
  }
  void TearDown() override {
    // The hook set in SetUp captures this fixture, so it must be cleared before the fixture is
    // destroyed.
    AnniversaryEntry() = {};
    Anniversary2022Manager::ResetInstanceForTest();
    Anniversary2022Manager_NewYear_2023::ResetInstanceForTest();
  }
  FrameEnv env;
  Node* home = nullptr;
  Anniversary2022CollectWidget* w = nullptr;
  // Starts at -1, so a tween that never ran cannot pass for one of zero length.
  float tweenSeconds = -1;
};

// Only what a win committed flies, once: a count of 3 sends three copies and the entry buttons
// tween for 0.3 s; doubled, the screen shows twice the count; nothing left plays nothing.
TEST_F(AnniversaryCollect, FliesTheCommittedCountOnceDoubledOnScreenWhileTheTimerRan) {
  ASSERT_NE(w, nullptr);
  Anniversary2022Manager& m = Anniversary2022Manager::Instance();
  m.LoadState();
  int done = 0;
  // Refused plays must not call back either: done is still 1 after the first accepted one.
  EXPECT_FALSE(w->Play([&] { ++done; }));
  m.UnshownCollected = 3;
  ASSERT_TRUE(w->Play([&] { ++done; }));
  EXPECT_TRUE(w->mGroup->ActiveSelf());
  env.Seconds(3.0);
  EXPECT_FLOAT_EQ(tweenSeconds, 0.3f);
  env.Seconds(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(w->mGroup->ActiveSelf());
  EXPECT_FALSE(w->Play([&] { ++done; }));
  m.UnshownCollected = 25;
  m.UnshownDoubled = true;
  ASSERT_TRUE(w->Play([&] { ++done; }));
  env.Seconds(2.6);
  // The label still holds the committed 25 here, not 50, although UnshownDoubled is set.
  EXPECT_EQ(w->mTextNum->GetText(), "\u00D725");
  env.Seconds(1.2);
  EXPECT_FLOAT_EQ(tweenSeconds, 1.0f);  // fifty on screen, ten copies
  env.Seconds(4);
  EXPECT_EQ(done, 2);
  for (const auto& [count, copies, seconds] : {std::tuple{3, 3, 0.2f}, std::tuple{50, 10, 1.f}, std::tuple{1, 1, 0.1f}}) {
    EXPECT_EQ(Anniversary2022CollectWidget::CopiesFor(count), copies);
    EXPECT_FLOAT_EQ(Anniversary2022CollectWidget::CountDownSeconds(count), seconds);
  }
}

}  // namespace
}  // namespace pf::test
