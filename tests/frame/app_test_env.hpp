#pragma once
#include <memory>

#include "frame/recording_app_bridge.hpp"
#include "engine/preferences.hpp"

namespace pf::test {

// A fresh preferences store and a recording bridge for each test.
struct AppTestEnv {
  std::shared_ptr<PreferencesStore> prefs = MakeMemoryPreferences();
  std::shared_ptr<RecordingAppBridge> bridge = std::make_shared<RecordingAppBridge>();
  AppTestEnv() {
    SetPrefs(prefs);
    SetBridge(bridge);
  }
  ~AppTestEnv() {
    SetPrefs(nullptr);
    SetBridge(nullptr);
  }
};

}  // namespace pf::test
