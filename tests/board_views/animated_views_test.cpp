/*
 * Steps element views frame by frame over hand-made element data and checks which clip plays,
 * which sounds go out and which parts show. OneView bundles the data, the services the view calls
 * back into and a throttle that records sounds. A test sets up the element, calls Build, then
 * edits the element and calls Refresh, or runs frames to let time pass. The last test checks the
 * clip library itself.
 */
#include <gtest/gtest.h>

#include "board_views/element_templates.hpp"
#include "board_views/clip_library.hpp"
#include "board_views/sound_throttle.hpp"

namespace pf {
namespace {

// The lambdas capture this, and the view is given pointers to elements and services, so a OneView
// must not be copied or moved.
struct OneView {
  std::vector<ElementData> elements{1};
  ElementViewServices services;
  ElementView view;
  bool covered = false;
  std::vector<std::string> sounds;
  SoundThrottle throttle{[this](const std::string& s) { sounds.push_back(s); }};

  explicit OneView(EItemType kind, int layers = 1) {
    elements[0].alive = true;
    elements[0].index = 0;
    elements[0].kind = kind;
    elements[0].layers = layers;
    services.cellCovered = [this](GridPos) { return covered; };
    services.playThrottled = [this](const std::string& s, float gap) { throttle.PlayThrottled(s, gap); };
  }
  void Build() {
    view.SetServices(&services);
    view.SetData(&elements, 0);
    ASSERT_TRUE(ElementTemplates::Build(view));
  }
  void Run(float seconds) {
    // The throttle advances first, so a sound played during the view's update is judged at the
    // current time. Time goes in whole frames: Run(0.02f) makes two steps.
    for (float t = 0; t < seconds; t += 1.f / 60) {
      throttle.Advance(1.f / 60);
      view.Update(1.f / 60);
    }
  }
};

TEST(AnimalViews, ACagedBearWaitsToIdleUntilTappedAndLandingStartsTheCycle) {
  OneView caged(EItemType::bear);
  caged.covered = true;
  caged.Build();
  caged.Run(3.f);
  EXPECT_EQ(caged.view.Clip().Current(), "");
  caged.view.mAc_Tap();
  EXPECT_EQ(caged.view.Clip().Current(), "click");
  caged.Run(2.f);
  EXPECT_NE(caged.view.Clip().Current(), "click");  // an idle took over 1.7 s after the tap

  OneView free(EItemType::bear);
  free.Build();
  // Three cells up at 0.76 a cell, to match the first point of the fall path.
  free.view.mObject.y = 3 * 0.76f;
  free.view.SetFallPath({{0, 3}, {0, 2}, {0, 1}, {0, 0}}, {});
  free.view.SetFalling();
  free.Run(0.02f);
  EXPECT_EQ(free.view.Clip().Current(), "drop");
  // By now 0.52 s have passed and the bear has landed. One second more outlasts the 0.633 s
  // touchdown, so the idle clip follows.
  free.Run(0.5f);
  EXPECT_EQ(free.view.Clip().Current(), "touchdown");
  free.Run(1.f);
  EXPECT_EQ(free.view.Clip().Current(), "idle");
}

TEST(AnimatedProps, PencilBoxHitsWithinAGapSoundOnceAndBubbleBoxFollowsItsWater) {
  OneView box(EItemType::pencil_box, 3);
  box.Build();
  // The second hit comes about 0.05 s after the first, inside the throttle's gap, so a single
  // sound is recorded.
  for (int i = 0; i < 2; ++i) {
    --box.elements[0].layers;
    box.view.Refresh();
    box.Run(0.05f);
  }
  EXPECT_EQ(box.view.Clip().Current(), "animation");
  EXPECT_EQ(box.sounds.size(), 1u);

  OneView bath(EItemType::bubbleBox_2_2, 5);
  bath.Build();
  EXPECT_EQ(bath.view.Clip().Current(), "idle");
  // Going from 5 to 1 in one go shows that Refresh picks the clip from the layers left, not from
  // the number of hits.
  bath.elements[0].layers = 1;
  bath.view.Refresh();
  EXPECT_EQ(bath.view.Clip().Current(), "struggle2");
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(MultiPartViews, BigRocketGaugeRisesWithPowerAndNoDirectionShowsNoGauge) {
  OneView rocket(EItemType::big_rocket, 4);
  rocket.elements[0].dir = EDir::up;
  rocket.elements[0].colour = EColorType::red;
  rocket.elements[0].power = 2;
  rocket.Build();
  EXPECT_TRUE(rocket.view.mLooks[0].shown);
  // mLooks[1] is the gauge: its height follows the power, and without a direction it is hidden
  // while mLooks[0] stays.
  EXPECT_NEAR(rocket.view.mLooks[1].t.y, 0.02f, 1e-5f);
  rocket.elements[0].dir = EDir::none;
  rocket.view.Refresh();
  EXPECT_TRUE(rocket.view.mLooks[0].shown);
  EXPECT_FALSE(rocket.view.mLooks[1].shown);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(StandInClips, EveryNamedClipLoadsFromTheSkeletonFile) {
  const ClipLibrary& clips = ClipLibrary::Get();
  for (const char* name : {"idle", "idle2", "idle3", "drop", "touchdown", "click", "eye", "rope1_huang", "rope1_idle",
                           "vfx_grass", "vfx_chain_click", "vfx_chain_shake", "An_baoxianx_jintiao", "bathe", "struggle1",
                           "struggle2", "jump", "vfx_inflator", "e_fasheqi_L", "An_suibingji", "vfx_ball_idle",
                           "vfx_ball_click", "An_caocong"})
    EXPECT_NE(clips.Find(name), nullptr) << name;
  // touchdown hands over to the queued idle after 0.633 s.
  EXPECT_NEAR(clips.Find("touchdown")->Length(), 0.633f, 1e-4f);
  // A separate library keeps the bad text out of the one that Get returns.
  ClipLibrary bad;
  EXPECT_FALSE(bad.LoadText("not json"));
  EXPECT_TRUE(bad.LoadText(R"({"animations": {"still": {"duration": 1, "parts": {}}}})"));
  EXPECT_EQ(bad.Find("still"), nullptr);  // nothing to move: skipped with a log line
}

}  // namespace
}  // namespace pf
