/*
 * Checks which scenes are loaded, which one is active and how far an async load has come, as
 * scenes are replaced, added and unloaded. Two small levels are registered by name and index, and
 * each test asks the shared scene tree for them. Loads and unloads are followed by a Step before
 * the tests look at which scenes are left.
 */
#include "engine/scene/scene_tree.hpp"

#include <string>
#include <vector>

#include "engine/scene/scene_registry.hpp"
#include "engine/scene/scene_fixture.hpp"

namespace pf {
namespace {

class SceneTreeTest : public testing::SceneFixture {
 protected:
  SceneTreeTest() {
    SceneRegistry::Register("level_Main", 4, [](Node& root) { root.AddChild("Map"); });
    SceneRegistry::Register("level_GamePlay", 5, [](Node& root) { root.AddChild("Board"); });
  }
};

TEST_F(SceneTreeTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  Node* keeper = Root().AddChild("Audio");
  Scenes().DontDestroyOnLoad(*keeper);
  // The new scene is active as soon as Load returns; that the replaced one is gone is checked only
  // after a frame.
  Scene* map = Scenes().Load("level_Main");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Scenes().CurrentSceneName(), "level_Main");
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 4);
  Step();
  EXPECT_FALSE(Scenes().IsLoaded("test"));
  EXPECT_EQ(keeper->Parent(), &Scenes().Persistent().Root());

  Scenes().Load(5, /*additive=*/true);
  Step();
  EXPECT_TRUE(Scenes().IsLoaded("level_Main"));
  EXPECT_TRUE(Scenes().IsLoaded("level_GamePlay"));
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 4);  // additive leaves the active scene
  EXPECT_TRUE(Scenes().Unload("level_Main"));
  Step();
  // Unloading the active scene hands that role to the level still loaded.
  EXPECT_EQ(Scenes().CurrentSceneName(), "level_GamePlay");
  EXPECT_NE(Scenes().Find("level_GamePlay")->Root().FindChild("Board"), nullptr);
  EXPECT_EQ(Scenes().Load("no_such_scene"), nullptr);
  EXPECT_FALSE(Scenes().Unload("no_such_scene"));
}

// Walks over a held list must not see a scene loaded meanwhile; the next ask does.
TEST_F(SceneTreeTest, HeldLoadedSceneListKeepsWhatItSaw) {
  Scene* map = Scenes().Load("level_Main");
  Step();
  auto names = [](const LoadedSceneList& list) {
    std::vector<std::string> out;
    for (Scene* s : list) out.push_back(s->Name());
    return out;
  };
  const std::vector<std::string> before = names(Scenes().LoadedScenes());
  ASSERT_EQ(before.back(), Scenes().Persistent().Name());
  EXPECT_EQ(before.front(), map->Name());
  LoadedSceneList held = Scenes().LoadedScenes();
  Scenes().Load(5, /*additive=*/true);
  Step();
  EXPECT_EQ(names(held), before);
  std::vector<std::string> after = before;
  // The persistent scene stays last in the list, so the added level goes just before it:
  // level_Main, level_GamePlay, then the persistent scene.
  after.insert(after.end() - 1, "level_GamePlay");
  EXPECT_EQ(names(Scenes().LoadedScenes()), after);
  EXPECT_TRUE(Scenes().Unload("level_GamePlay"));
  Step();
  EXPECT_EQ(names(Scenes().LoadedScenes()), before);
}

TEST_F(SceneTreeTest, AsyncLoadReportsProgressOverFrames) {
  auto op = Scenes().LoadAsync(4);
  // Holds the load short of its end: progress stops at 0.9 and the scene stays unloaded, even five
  // frames past kAsyncLoadFrames.
  op->allow_activation = false;
  float last = 0;
  for (int i = 0; i < SceneTree::kAsyncLoadFrames + 5; ++i) {
    Step();
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  EXPECT_FALSE(op->done);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(Scenes().IsLoaded("level_Main"));
  op->allow_activation = true;
  Step();
  EXPECT_TRUE(op->done);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(Scenes().CurrentSceneIndex(), 4);

  // No scene has index 99, and the operation comes back already done, so a caller waiting on done
  // must also look at failed.
  auto missing = Scenes().LoadAsync(99);
  EXPECT_TRUE(missing->done);
  EXPECT_TRUE(missing->failed);
}

}  // namespace
}  // namespace pf
