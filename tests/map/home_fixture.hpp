#pragma once
#include <string>

#include "board/core/game_play.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/text.hpp"
#include "engine/resources/template_registry.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "map/map_scene_controller.hpp"
#include "platform_standin/overlay_fixture.hpp"
#include "player/progress_manager.hpp"

namespace pf::test {

// The home screen's windows over a desktop player, with the map level the player has reached.
class HomeTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    MainWindow::ResetForTest();
    TravelgramLoaded::ResetForTest();
    Links() = FeatureLinks{};
    EntryLinks() = HomeEntryLinks{};
    ProgressManager::ResetInstanceForTest();
    // Only the windows a test registers stand for the features around the home screen.
    TemplateRegistry::Clear();
    StandInOverlays::RegisterWindows();
    MainWindow::RegisterWindows();
    SetLevelIndex(0);
    device->TakeRecordedCalls();
  }
  void TearDown() override {
    GamePlay::mGameStatus = GameStatus{};
    GamePlay::mLevelInfo.reset();
    // Scenes().Reset drops the windows without running their tasks down.
    Tasks().StopAll();
    Tweens().KillAll();
    Links() = FeatureLinks{};
    EntryLinks() = HomeEntryLinks{};
    MainWindow::ResetForTest();
    TravelgramLoaded::ResetForTest();
    ProgressManager::ResetInstanceForTest();
    OverlayTest::TearDown();
  }

  // The player has won every level before this index.
  void SetLevelIndex(int index) {
    std::string stars;
    for (int i = 0; i < index; ++i) stars += i ? ",3" : "3";
    Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
    ProgressManager::ResetInstanceForTest();
    ProgressManager::Instance().Load();
  }
  // A window of that type that does nothing, standing for a feature's window.
  static void RegisterBlank(const std::string& type) {
    PanelHelper::RegisterWindow(type, [](Node& w) {
      cover_layout::MakeWindowCanvas(w, kBlankSortingOrder);
      w.AddComponent<BlankWindow>();
    });
  }
  MainWindow& OpenHome() {
    PanelHelper::Instance().OpenWindow(MainWindow::kType);
    Frames(2);
    return *MainWindow::Instance;
  }
  bool Shown(const char* type, const char* name) {
    Node* n = Find(type, name);
    return n && n->ActiveInHierarchy();
  }
  static constexpr int kBlankSortingOrder = 100;
  // Calls of that method (of any native class) since the last look.
  int NativeCalls(const std::string& method) {
    int n = 0;
    for (const auto& c : device->TakeRecordedCalls()) n += IsCall(c, method);
    return n;
  }
  static bool IsCall(const nlohmann::json& call, const std::string& method) {
    const std::string name = call.value("call", "");
    return name == method || (name.size() > method.size() &&
                              name.compare(name.size() - method.size() - 1, std::string::npos, "." + method) == 0);
  }
  std::string TextOf(const char* type, const char* name) {
    Node* n = Find(type, name);
    auto* t = n ? n->GetComponent<Text>() : nullptr;
    return t ? t->GetText() : "";
  }

  struct BlankWindow : WindowBase {};
};

}  // namespace pf::test
