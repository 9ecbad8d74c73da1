/*
 * Opens the two Halloween windows in a small test scene and compares what they show with the
 * managers' state. The pack window picks its product from the player's spending, and the pumpkin
 * overlay animates the wins not yet shown. Windows must be registered before PanelHelper can open
 * them, which SetUp does, and time passes only when a test advances the frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "events/halloween/hallow_collect_manager.hpp"
#include "events/halloween/hallow_pack_window.hpp"
#include "events/halloween/halloween_pack_manager.hpp"
#include "events/halloween/pumpkin_collect_window.hpp"
#include "frame/frame_env.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_data_manager.hpp"

namespace pf::test {
namespace {

class HalloweenWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    PanelHelper::RegisterWindow(HallowPackWindow::kType, HallowPackWindow::Fill);
    PanelHelper::RegisterWindow(PumpkinCollectWindow::kType, PumpkinCollectWindow::Fill);
    Scenes().LoadBuilt("test", 4, [](Node&) {}, false);
  }
  void TearDown() override {
    PlayerDataManager::ResetInstanceForTest();
    HalloweenPackManager::ResetInstanceForTest();
    HallowCollectManager::ResetInstanceForTest();
  }
  template <class W>
  W* Open() {
    // Stays null if the window does not open or lacks the component, so callers check it before
    // use.
    W* window = nullptr;
    PanelHelper::Instance().OpenWindow(W::kType, [&](Node* w) { window = w->GetComponent<W>(); });
    env.Frames(1);
    return window;
  }
  FrameEnv env;
};

TEST_F(HalloweenWindows, ThePackFollowsWhatThePlayerHasSpent) {
  struct Case {
    double spent;
    int pack;
    const char* regular;
    const char* price;
  };
  for (const Case c : {Case{0, 26, "$19.99", "$1.99"}, Case{0.1, 26, "$19.99", "$1.99"}, Case{0.2, 27, "$49.99", "$9.99"}}) {
    PlayerDataManager::Instance().Inventory().UserTotalCash = c.spent;
    // Hiding the window first makes the next Open fill it again with the new spending. A total of
    // 0.1 still counts as a free user; 0.2 gets the pack for paying users.
    PanelHelper::Instance().HideWindow(HallowPackWindow::kType);
    HallowPackWindow* w = Open<HallowPackWindow>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ShownPack().has_value());
    EXPECT_EQ(w->ShownPack()->mCommodityId, c.pack) << c.spent;
    EXPECT_EQ(w->mPackFor_Free_User->ActiveSelf(), c.pack == 26) << c.spent;
    EXPECT_EQ(w->mPackFor_Cash_User->ActiveSelf(), c.pack == 27) << c.spent;
    EXPECT_EQ(w->mTextPrice_Original->GetText(), c.regular);
    EXPECT_EQ(w->mTextPrice_Now->GetText(), c.price);
  }
}

TEST_F(HalloweenWindows, PumpkinsFlyTheUnshownWinsAndTheOverlayEndsOnceAfterTheLast) {
  HallowCollectManager& m = HallowCollectManager::Instance();
  struct Case {
    int progress, shown, pumpkins;
  };
  // The number of pumpkins is progress minus shown progress, held between 1 and 5: 3 - 0 gives 3,
  // 40 - 0 is cut to 5, and 2 - 2 is raised to 1.
  for (const Case c : {Case{3, 0, 3}, Case{40, 0, 5}, Case{2, 2, 1}}) {
    m.Progress = c.progress;
    m.ShownProgress = c.shown;
    EXPECT_EQ(PumpkinCollectWindow::PumpkinsToFly(), c.pumpkins) << c.progress << " " << c.shown;
  }
  m.Progress = 3;
  m.ShownProgress = 1;
  PumpkinCollectWindow* w = Open<PumpkinCollectWindow>();
  ASSERT_NE(w, nullptr);
  // A counter instead of a flag, so that a callback fired twice would be noticed.
  int done = 0;
  w->Show([&done] { ++done; });
  EXPECT_EQ(w->Flying(), 2);
  EXPECT_TRUE(w->mBlock->GetNode().ActiveSelf());
  env.Seconds(3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(w->Flying(), 0);
  // Shown progress catches up with progress when the flight ends, so the same wins are not left
  // over as unshown.
  EXPECT_EQ(m.ShownProgress, 3);
  EXPECT_FALSE(w->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace pf::test
