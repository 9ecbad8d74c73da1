/*
 * Runs the scene switch and the boot sequence on simulated time and checks what is loaded, covered
 * and reported at each moment. SceneFlowTest registers the scenes and windows and steps env;
 * BootFlowTest builds on it and starts from the boot scene. The times add up within a test, so a
 * step that is moved or lengthened shifts every check after it. The managers are reached through
 * static access, and the last test works on the scene registry alone.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_registry.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/scenes/init_loaded.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/windows/loading_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame_env.hpp"

namespace pf {
namespace {

class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAppScenes();
    RegisterAppWindows();
    // The map registers its own scene in the game.
    SceneRegistry::Register("level_Main", 4, [](Node& root) { root.AddChild("Map"); });
  }
  bool Loaded(int index) { return Scenes().IsLoaded(SceneName(index)); }
  // Adds up each picture's own active flag, one for shown and zero for hidden.
  static int ShownPictures(LoadingWindow& w) {
    int n = 0;
    for (Node* p : w.mImageList) n += p->ActiveSelf();
    return n;
  }
  test::FrameEnv env;
};

// The timeline from the call on: the cover is up after one frame, scene 4 is still loaded at about
// 0.95 s and gone at 1.05 s, scene 5 is in by 1.15 s, and the transition scene has left by 1.7 s.
TEST_F(SceneFlowTest, SwitchTimelineCoversTheOldSceneAndClearsPerSceneLists) {
  Scenes().Load(4);
  LevelManager::Instance().SetCurrentScene(4);
  env.Frames(1);
  int language_calls = 0, switch_events = 0;
  LocalizationManager::Instance().LanguageChanged.ConnectForever([&] { ++language_calls; });
  LevelManager::Instance().SwitchStarted.ConnectForever([&](int from, int to) {
    ++switch_events;
    EXPECT_EQ(from, 4);
    EXPECT_EQ(to, 5);
  });
  StartupSteps::Add("counted", [] {});
  StartupSteps::RunOnce();

  LevelManager::Instance().LoadScene(SceneId::Main, SceneId::GamePlay);
  // The listener connected above is dropped inside the call, before any frame runs. Whoever needs
  // the signal in the new scene has to connect again after this point.
  EXPECT_EQ(LocalizationManager::Instance().LanguageChanged.Count(), 0u);
  EXPECT_EQ(switch_events, 1);
  // Changed within the call as well, and back at 0 by the check that finds scene 4 unloaded.
  EXPECT_EQ(env.bridge->banner_gate_count, -10);
  EXPECT_FALSE(LevelManager::Instance().IsGameToMain());
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);  // ignored while switching
  // The target is reported at once, although scene 4 stays loaded for about another second. Code
  // that runs under the cover must not take CurrentScene for the loaded scene.
  EXPECT_EQ(LevelManager::Instance().CurrentScene(), 5);

  env.Frames(1);
  LoadingWindow* cover = LoadingWindow::Instance();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(LoadingWindow::mIsLoading);
  EXPECT_TRUE(cover->mLoading_1->ActiveSelf());
  EXPECT_FALSE(cover->mLoading_2->ActiveSelf());
  EXPECT_EQ(ShownPictures(*cover), 1);

  env.Seconds(0.95);
  EXPECT_TRUE(Loaded(4));  // still covered
  env.Seconds(0.1);
  EXPECT_FALSE(Loaded(4));
  // The old scene goes before the new one comes, so for a moment neither is loaded and nothing may
  // count on finding either.
  EXPECT_FALSE(Loaded(5));
  EXPECT_EQ(env.bridge->banner_gate_count, 0);
  env.Seconds(0.1);
  EXPECT_TRUE(Loaded(5));
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 5);
  env.Seconds(0.55);
  EXPECT_FALSE(Scenes().IsLoaded(kTransitionScene.name));
  EXPECT_EQ(LoadingWindow::Instance(), nullptr);
  EXPECT_FALSE(LoadingWindow::mIsLoading);
  EXPECT_FALSE(LevelManager::Instance().Switching());
  EXPECT_EQ(StartupSteps::RanNames().size(), 1u);  // the start-up did not run again
  EXPECT_EQ(language_calls, 0);
}

TEST_F(SceneFlowTest, BackToTheMapShowsTheSecondGroupWithoutAPicture) {
  Scenes().Load(5);
  env.Frames(1);
  LevelManager::Instance().LoadScene(SceneId::GamePlay, SceneId::Main);
  EXPECT_TRUE(LevelManager::Instance().IsGameToMain());
  env.Frames(1);
  LoadingWindow* cover = LoadingWindow::Instance();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->mLoading_2->ActiveSelf());
  EXPECT_FALSE(cover->mLoading_1->ActiveSelf());
  EXPECT_EQ(ShownPictures(*cover), 0);
  // This group fades in: nearly clear after the first frame, opaque by half a second later.
  auto* fade = cover->mLoading_2->GetComponent<CanvasGroup>();
  EXPECT_LT(fade->Alpha(), 0.1f);
  env.Seconds(0.5);
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.f);
  // The back key is swallowed while the cover is up.
  bool other_called = false;
  PanelHelper::RegisterWindow("Under", [](Node& w) { w.AddComponent<WindowBase>(); });
  Node* under = nullptr;
  PanelHelper::Instance().OpenWindow("Under", [&](Node* w) { under = w; });
  under->GetComponent<WindowBase>()->mAc_ESC = [&](Node*) { other_called = true; };
  // The press returns true while the handler of Under stays silent, so the cover was the one that
  // took it.
  EXPECT_TRUE(PanelHelper::Instance().OnBackKey(100));
  EXPECT_FALSE(other_called);
  // With the 0.5 s above this makes about 1.8 s since the call, enough for the whole switch.
  env.Seconds(1.3);
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 4);
  EXPECT_FALSE(LevelManager::Instance().IsGameToMain());
}

// The expected values equal the smaller of width / 720 and height / 1280. For 1080 x 2400 that is
// min(1.5, 1.875) = 1.5, and for 1536 x 2048 it is min(2.13, 1.6) = 1.6. A screen without a size
// gives 1, which is still usable as a divisor.
TEST(InitLoadedScale, DesignFollowsTheScreenShape) {
  EXPECT_FLOAT_EQ(InitLoaded::ComputeScreenScale({1080, 1920}), 1.5f);   // 16:9 exactly: 720 wide
  EXPECT_FLOAT_EQ(InitLoaded::ComputeScreenScale({1080, 2400}), 1.5f);   // taller: 720 wide
  EXPECT_FLOAT_EQ(InitLoaded::ComputeScreenScale({1536, 2048}), 1.6f);   // squat tablet: 1280 high
  EXPECT_FLOAT_EQ(InitLoaded::ComputeScreenScale({0, 0}), 1.f);
}

class BootFlowTest : public SceneFlowTest {
 protected:
  void Boot() {
    Scenes().Load(kBootScene.name);
    // Longer than the 3 s progress bar, so the target scene is in when Boot returns.
    env.Seconds(5);
  }
};

TEST_F(BootFlowTest, FreshProfileGoesToLevelOneAndAReturningOneToTheMap) {
  std::vector<std::string> order;
  // Steps have to be added before Boot, which runs them in the order they were added.
  StartupSteps::Add("first", [&] { order.push_back("first"); });
  StartupSteps::Add("second", [&] { order.push_back("second"); });
  bool entered_first_level = false;
  LoadScene::SetEnterFirstLevel([&] { entered_first_level = true; });
  Boot();
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 5);
  EXPECT_EQ(LevelManager::Instance().CurrentScene(), 5);
  EXPECT_TRUE(entered_first_level);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(LoadScene::TargetFrameRate(), 60);
  // Splash first, then the SDK; level and banner after the managers.
  auto& calls = env.bridge->calls;
  // An assertion that ends the test here, since calls[0] on an empty list would be out of bounds.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], "HideSplash");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetSdkLevel 1"), calls.end());

  // Next run of the same profile.
  Scenes().Reset();
  // Scenes, steps and the hook below are reset as if the process had ended, while env stays and
  // keeps the profile. That makes this a returning player.
  StartupSteps::ResetForTest();
  // The hook refers to a local variable of this test, so it must not stay set after the test ends.
  LoadScene::SetEnterFirstLevel(nullptr);
  Scenes().Load(kBootScene.name);
  // At 2 s the boot scene is still up; the further 1.5 s below make 3.5 s, past the end of the
  // bar.
  env.Seconds(2);
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 3);  // the progress bar runs 3 s
  env.Seconds(1.5);
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 4);
  EXPECT_EQ(LevelManager::Instance().CurrentScene(), 4);
}

TEST_F(BootFlowTest, ClearedFirstLevelFlagAndFacebookUserState) {
  // With the flag cleared even a fresh profile goes to scene 4, where the test above ended its
  // first run in scene 5.
  LoadScene::mEnterFirstLvWhileZero = false;  // the native side said so
  // State 0 together with a logged-in user makes the boot call AddUser and store 1.
  env.prefs->SetInt(LoadScene::kKeyFirstAddUserState, 0);
  env.bridge->facebook_logged_in = true;
  Boot();
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 4);
  EXPECT_EQ(env.prefs->GetInt(LoadScene::kKeyFirstAddUserState), 1);
  EXPECT_NE(std::find(env.bridge->calls.begin(), env.bridge->calls.end(), "AddUser "), env.bridge->calls.end());
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The frame builds only its own scenes: the map scene is the map's, with no stand-in of the frame
// left to show in its place.
TEST(AppScenes, TheFrameRegistersNoMapSceneOfItsOwn) {
  // The registry outlives a test, and SceneFlowTest puts a level_Main into it. Without this call
  // the null checks would depend on the order of the tests; the call at the end leaves nothing
  // behind for later ones.
  SceneRegistry::Clear();
  RegisterAppScenes();
  EXPECT_EQ(SceneRegistry::Find("level_Main"), nullptr);
  EXPECT_EQ(SceneRegistry::FindByIndex(4), nullptr);
  for (const char* own : {"LoadScene", "level_GamePlay", "level_SmallGame", "level_Editor"})
    EXPECT_NE(SceneRegistry::Find(own), nullptr) << own;
  SceneRegistry::Clear();
}

}  // namespace
}  // namespace pf
