/*
 * Runs a scene switch as a timed sequence. LoadScene records the two indices and puts up the
 * overlay; a runner component in the persistent scene then calls Tick each frame, which works
 * through the steps by elapsed real time. Only one switch runs at a time, guarded by switching_.
 */
#include "frame/scenes/level_manager.hpp"

#include <string>

#include "frame/app_bridge.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/loading_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"

namespace pf {
namespace {

constexpr int kBannerGateWhileSwitching = -10;

// Lives in the persistent scene and drives the running switch.
class SceneSwitchRunner final : public Component {
 public:
  // The manager must not keep a pointer to a destroyed node. The Exists check covers shutdown,
  // when the manager may already be gone.
  ~SceneSwitchRunner() override {
    if (LevelManager::Exists()) LevelManager::Instance().ForgetRunner();
  }

 protected:
  void Update(const FrameClock& clock) override { LevelManager::Instance().Tick(clock.UnscaledDelta()); }
};

}  // namespace

LevelManager::~LevelManager() {
  if (runner_) runner_->Destroy();
}

void LevelManager::EnsureRunner() {
  // The runner is kept between switches; while none is running, its Tick calls return at once.
  if (runner_) return;
  runner_ = Scenes().Persistent().Root().AddChild("LevelManager");
  runner_->AddComponent<SceneSwitchRunner>();
}

void LevelManager::CloseAllWindows(int) { PanelHelper::Instance().CloseAllWindows(); }

void LevelManager::LoadScene(int from, int to) {
  if (switching_) {
    Log::Warning("scene switch to " + std::to_string(to) + " ignored: a switch is running");
    return;
  }
  // The target is checked before any state changes, so a bad index leaves the current scene and
  // the banner untouched.
  if (SceneName(to).empty()) {
    Log::Error("no scene with build index " + std::to_string(to));
    return;
  }
  previous_ = from;
  current_ = to;
  switching_ = true;
  elapsed_ = 0;
  step_ = 0;
  // Listeners of the outgoing scene are dropped here, before the target scene is built and can
  // connect its own.
  LocalizationManager::Instance().LanguageChanged.Clear();
  SwitchStarted.Emit(from, to);
  Bridge().SetBannerGateCount(kBannerGateWhileSwitching);
  Bridge().HideBanner();
  Bridge().UpdateBannerFlag();
  Scenes().Load(kTransitionScene.name, true);
  EnsureRunner();
}

// Each step tests step_ as well as the time, so it runs once and in order. The tests are separate
// ifs and not an else chain: after a long frame of 2.0 s, all four steps run in this one call.
void LevelManager::Tick(double real_delta) {
  if (!switching_) return;
  elapsed_ += real_delta;
  const double unload_at = kCoverSeconds;
  const double load_at = unload_at + kSettleSeconds;
  const double release_at = load_at + kSettleSeconds;
  const double done_at = release_at + kFadeOutSeconds;
  if (step_ == 0 && elapsed_ >= unload_at) {
    step_ = 1;
    std::string_view old_name = SceneName(previous_);
    // The old scene goes before the new one is loaded, which also lets a switch reload the scene
    // it comes from. With no previous scene (-1) the name is empty and nothing is unloaded.
    if (!old_name.empty() && Scenes().IsLoaded(old_name)) Scenes().Unload(old_name);
    Bridge().SetBannerGateCount(0);
  }
  if (step_ == 1 && elapsed_ >= load_at) {
    step_ = 2;
    std::string_view name = SceneName(current_);
    // A failed load is only logged; the later steps still run, so the overlay comes off and
    // switching_ is cleared.
    if (Scenes().Load(name, true)) Scenes().SetActiveScene(name);
    else Log::Error("scene " + std::string(name) + " could not be built");
  }
  if (step_ == 2 && elapsed_ >= release_at) {
    step_ = 3;
    ReleaseUnusedAssets.Emit();
    if (LoadingWindow* w = LoadingWindow::Instance()) w->FadeOutAndClose();
  }
  if (step_ == 3 && elapsed_ >= done_at) {
    step_ = 4;
    Scenes().Unload(kTransitionScene.name);
    switching_ = false;
  }
}

}  // namespace pf
