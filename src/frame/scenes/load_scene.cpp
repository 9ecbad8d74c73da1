/*
 * Takes the app from its first native calls to its first playable scene. Start makes the platform
 * calls and loads the texts and version data, then Update walks step_ through the version gate,
 * the managers and the calls that depend on them. GoToFirstScene finally picks a preset scene, the
 * first level or the map. Only the map uses the progress bar and a background load that waits for
 * permission to activate.
 */
#include "frame/scenes/load_scene.hpp"

#include <algorithm>

#include "frame/app_bridge.hpp"
#include "frame/app_version.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/version_update_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/motion/tween.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "player/progress_manager.hpp"

namespace pf {

bool LoadScene::mEnterFirstLvWhileZero = true;
int LoadScene::target_frame_rate_ = 0;
std::function<void()> LoadScene::enter_first_level_;

namespace {
constexpr Vec2 kBarSize{520, 44};
constexpr float kBarFromBottom = 240;

Node* AddFilled(Node& parent, const char* name, const char* sprite) {
  Node* n = parent.AddChild(name);
  auto* r = n->AddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  n->AddComponent<Image>()->SetSprite(sprite);
  return n;
}
}  // namespace

void LoadScene::MarkLevelEntered() { Prefs().SetInt(kKeyEnteredLevel, 1); }
// A profile without the key reads 0 and so counts as never having entered a level.
bool LoadScene::HasEnteredLevel() { return Prefs().GetInt(kKeyEnteredLevel, 0) == 1; }

void LoadScene::ResetForTest() {
  mEnterFirstLvWhileZero = true;
  target_frame_rate_ = 0;
}

void LoadScene::Build(Node& root) {
  Node* ui = root.AddChild("LoadingUI");
  ui->AddComponent<Canvas>();
  AddFilled(*ui, "Background", "art/app/loading_background.svg");
  Node* picture = ui->AddChild("Picture");
  auto* pr = picture->AddComponent<RectTransform>();
  // The anchor is a single point, so the picture keeps its 480 by 480 size and only its position
  // follows the screen.
  pr->SetAnchor({0.5f, 0.42f});
  pr->SetPivot({0.5f, 0.5f});
  pr->SetSizeDelta({480, 480});
  picture->AddComponent<Image>()->SetSprite("art/app/loading_picture_1.svg");

  Node* bar = ui->AddChild("ProgressBar");
  auto* br = bar->AddComponent<RectTransform>();
  br->SetAnchor({0.5f, 1});
  br->SetPivot({0.5f, 1});
  br->SetSizeDelta(kBarSize);
  // Anchor and pivot both sit on the bottom edge (y = 1, with y growing downwards), so the
  // negative offset lifts the bar 240 units above it.
  br->SetAnchoredPosition({0, -kBarFromBottom});
  bar->AddComponent<Image>()->SetSprite("art/ui/progress_frame.svg");
  Node* fill = AddFilled(*bar, "Fill", "art/ui/progress_fill.svg");
  auto* fill_image = fill->GetComponent<Image>();
  fill_image->SetFill(FillMethod::Horizontal);
  // The fill image covers the whole frame from the start; progress only changes how much of it is
  // drawn, from 0 to 1.
  fill_image->SetFillAmount(0);
  root.AddChild("LoadScene")->AddComponent<LoadScene>();
}

void LoadScene::Start() {
  // The path must match the node names given in Build. If the node is not found, bar_ stays null
  // and start-up goes on without drawing progress.
  if (Node* fill = GetNode().Root().Find("LoadingUI/ProgressBar/Fill")) bar_ = fill->GetComponent<Image>();
  RunFirstCalls();
}

void LoadScene::RunFirstCalls() {
  // The splash goes first: it is the only native call allowed before the SDK starts.
  Bridge().HideSplash();
  Bridge().InitAnalytics();
  Bridge().InitSDK();
  Bridge().LoadAds("");
  // The pools are sized before the managers run, as their steps may already start tweens.
  Tweens().SetCapacity(kTweenCapacity, kSequenceCapacity);
  LocalizationManager::Instance().Load();
  VersionUpdateManager::Instance().Load(kAppVersionCode);
  step_ = Step::VersionGate;
  // The version data has to be loaded first, as the answer depends on it. Opening the window is
  // what holds Update at the version gate.
  if (VersionUpdateManager::Instance().ShouldShowUpdate()) PanelHelper::Instance().OpenWindow(kVersionWindow);
}

void LoadScene::Update(const FrameClock& clock) {
  switch (step_) {
    // Nothing advances until Start has run RunFirstCalls, which moves step_ on.
    case Step::FirstCalls:
      return;
    case Step::VersionGate:
      // Waits frame by frame while the update prompt is shown (a forced update never closes).
      if (PanelHelper::Instance().IsOpen(kVersionWindow)) return;
      // Each stage returns after setting the next one, so the gate, the managers and the calls
      // after them fall in separate frames.
      step_ = Step::Managers;
      return;
    case Step::Managers:
      // On a later visit to this scene RunOnce returns false and runs nothing, but the stages
      // after it still follow.
      StartupSteps::RunOnce();
      step_ = Step::AfterManagers;
      return;
    case Step::AfterManagers:
      RunAfterManagers();
      GoToFirstScene();
      return;
    case Step::Loading: {
      progress_time_ += clock.UnscaledDelta();
      float shown = static_cast<float>(std::min(1.0, progress_time_ / kProgressSeconds));
      // The bar shows the slower of time and loading. Dividing by 0.9 makes a load progress of 0.9
      // count as full. At 2.4 s the time share is 0.8; with a load progress of 0.45 the load share
      // is 0.5, so the bar shows 0.5.
      if (map_load_) shown = std::min(shown, std::max(map_load_->progress / 0.9f, 0.f));
      if (bar_) bar_->SetFillAmount(shown);
      // Even a map that loads at once waits here for the full three seconds.
      if (map_load_ && progress_time_ >= kProgressSeconds) map_load_->allow_activation = true;
      return;
    }
    case Step::Done:
      return;
  }
}

void LoadScene::RunAfterManagers() {
  Bridge().LoadBanner();
  Bridge().ShowFullScreenAd();
  // CurrentLevel is sent one higher, so 0 goes out as 1. It is read from ProgressManager, so this
  // must stay after the managers stage.
  Bridge().SetSdkLevel(ProgressManager::Instance().CurrentLevel() + 1);
  if (Bridge().AdsRemoved()) Bridge().HideHomeShowInterstitial();
  target_frame_rate_ = kTargetFrameRate;
  Bridge().UpdateBannerFlag();
  // Only a stored 0 qualifies: a missing key reads -1 and is skipped. Writing 1 before the call
  // keeps it from being repeated at the next start.
  if (Prefs().GetInt(kKeyFirstAddUserState, -1) == 0 && Bridge().HasLoginFacebook()) {
    Prefs().SetInt(kKeyFirstAddUserState, 1);
    Bridge().AddUser("");
  }
}

// The order of the checks sets the priority: a scene given through SetFirstScene beats the first
// level, which beats the map.
void LoadScene::GoToFirstScene() {
  if (first_scene_ >= 0) {
    // Without Done, the next Update would still be in AfterManagers and repeat the native calls
    // and the load.
    step_ = Step::Done;
    // This load does not pass through LevelManager::LoadScene, so the manager has to be told the
    // current scene by hand.
    LevelManager::Instance().SetCurrentScene(first_scene_);
    Scenes().Load(first_scene_);
    return;
  }
  if (mEnterFirstLvWhileZero && !HasEnteredLevel()) {
    step_ = Step::Done;
    // Marked before the level is loaded, so the next start goes to the map even if the player
    // quits during this first level.
    MarkLevelEntered();
    if (enter_first_level_) enter_first_level_();
    LevelManager::Instance().SetCurrentScene(static_cast<int>(SceneId::GamePlay));
    Scenes().Load(static_cast<int>(SceneId::GamePlay));
    return;
  }
  step_ = Step::Loading;
  map_load_ = Scenes().LoadAsync(static_cast<int>(SceneId::Main));
  if (!map_load_ || map_load_->failed) {
    step_ = Step::Done;
    return;
  }
  // Holds the loaded map back until Update allows it; otherwise it could appear before the bar is
  // full.
  map_load_->allow_activation = false;
  // The callback captures nothing, so it does not rely on this component still existing when the
  // map arrives.
  map_load_->on_loaded = [](Scene&) {
    LevelManager::Instance().SetCurrentScene(static_cast<int>(SceneId::Main));
    // The banner the start-up asked for has had its answer by now.
    Bridge().UpdateBannerFlag();
  };
}

}  // namespace pf
