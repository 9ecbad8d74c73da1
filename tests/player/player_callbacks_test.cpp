// Wallet and banner callbacks of windows die with the window that registered them.
#include "engine/loop/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "player_fixture.hpp"

namespace pf {
namespace {

// Adds a scene with real nodes to the player fixture, since callbacks are tied to a node's
// lifetime. The scene is dropped before the base fixture is torn down.
class PlayerCallbacks : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Scenes().Reset();
    scene = Scenes().LoadBuilt("test", 0, nullptr, false);
  }
  void TearDown() override {
    Scenes().Reset();
    PlayerFixture::TearDown();
  }
  void Frame() { engine.Step(1.0 / 60, {}); }

  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  Scene* scene = nullptr;
};

TEST_F(PlayerCallbacks, AWindowsCallbacksAreNotRunAfterTheWindowIsDestroyed) {
  Services().packSources.push_back([](int id) -> std::optional<PackInfo> {
    PackInfo p;
    p.mCommodityId = id;
    p.mRemoveAds = true;
    p.mGold = 100;
    return p;
  });
  Node* window = scene->Root().AddChild("ShopWindow");
  Node* topBar = scene->Root().AddChild("TopBar");
  int windowRefresh = 0, windowBanner = 0, barRefresh = 0;
  // The node passed first owns the connection; the callback lasts no longer than that node does.
  Data().mAc_Refresh.Connect(*window, [&] { ++windowRefresh; });
  Data().mAc_Banner.Connect(*window, [&] { ++windowBanner; });
  Data().mAc_Refresh.Connect(*topBar, [&] { ++barRefresh; });

  Data().BuyShopItem(5);
  EXPECT_EQ(windowRefresh, 1);
  EXPECT_EQ(barRefresh, 1);

  window->Destroy();
  // The frame lets the engine finish the destruction before the next purchase runs the callbacks.
  Frame();
  Data().BuyShopItem(13);  // removes the adverts: the banner list runs too
  Data().RunRefresh();
  EXPECT_EQ(windowRefresh, 1);
  EXPECT_EQ(windowBanner, 0);
  // Two purchases and the direct RunRefresh make three.
  EXPECT_EQ(barRefresh, 3) << "the window still alive keeps hearing";
  // The dead window's connection is gone from the list, not merely skipped, so only the bar's is
  // counted.
  EXPECT_EQ(Data().mAc_Refresh.Count(), 1u);
}

}  // namespace
}  // namespace pf
