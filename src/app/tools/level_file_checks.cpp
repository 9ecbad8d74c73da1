/*
 * Adds a map entry step that runs the level file checker in editor mode and puts its findings in
 * an info tip. The step returns false when it has nothing to show; otherwise it hands the chain's
 * continuation to the tip.
 */
#include "app/tools/level_file_checks.hpp"

#include "editor/level_file_paths.hpp"
#include "editor/tools/level_file_tool_objects.hpp"
#include "engine/scene/node.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/info_tip_window.hpp"
#include "map/map_scene_controller.hpp"

namespace pf {

void RegisterLevelFileChecks() {
  TravelgramLoaded::AddEntryStep([](TravelgramLoaded::Next next) {
    TravelgramLoaded* map = TravelgramLoaded::Current();
    if (!LevelFilePaths::IsEditorMode() || !map) return false;
    // One checker per map scene, on its controller's object: it goes with the scene.
    Node& host = map->GetNode();
    // Looked up by name first, so a checker already on this host is reused.
    Node* existing = host.FindChild("CheckLevelFile");
    LevelFileCheckObject* check = existing ? existing->GetComponent<LevelFileCheckObject>() : nullptr;
    if (!check) check = LevelFileCheckObject::Create(host);
    check->Run();
    const CheckLevelFile* levels = CheckLevelFile::Instance();
    const std::string text = levels ? levels->GetWrongItemsText() : std::string();
    if (text.empty()) return false;
    return PanelHelper::Instance().OpenWindow(InfoTipWindow::kType, [text, next](Node* w) {
      auto* tip = w ? w->GetComponent<InfoTipWindow>() : nullptr;
      // Without the tip component no button could continue the chain, so it continues here.
      if (!tip) return next();
      tip->Setup(InfoTipButtonMode::one_button, next, next, "", text, "Confirm", "Cancel");
    });
  });
}

}  // namespace pf
