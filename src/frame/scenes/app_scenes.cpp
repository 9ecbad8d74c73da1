#include "frame/scenes/app_scenes.hpp"

#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/init_loaded.hpp"
#include "frame/scenes/load_scene.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/curtain_cover_window.hpp"
#include "frame/windows/loading_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/windows/saves_notice_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace pf {
namespace {

Node* AddCanvas(Node& root, const char* name) {
  Node* ui = root.AddChild(name);
  ui->AddComponent<Canvas>();
  return ui;
}

// Stands in for a scene whose own subsystem has not registered it yet: a background and a
// label saying so, relabelled when the language changes.
class PlaceholderLabel final : public Component {
 public:
  explicit PlaceholderLabel(const char* key) : key_(key) {}

 protected:
  void Start() override {
    Apply();
    LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { Apply(); });
  }

 private:
  void Apply() {
    if (auto* t = GetNode().GetComponent<Text>()) cover_layout::ApplyText(*t, key_);
  }
  const char* key_;
};

void BuildPlaceholder(Node& root, const char* background, const char* key, const char* english) {
  Node* ui = AddCanvas(root, "PlaceholderUI");
  Node* bg = ui->AddChild("Background");
  auto* r = bg->AddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  bg->AddComponent<Image>()->SetSprite(background);
  if (!key) return;
  Text* label = cover_layout::MakeLabel(*ui, "TextPlaceholder", english);
  label->GetNode().Rect()->SetAnchors({0, 0.5f}, {1, 0.5f});
  label->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  label->GetNode().Rect()->SetAnchoredPosition({0, 0});
  label->GetNode().AddComponent<PlaceholderLabel>(key);
}

void BuildMapPlaceholder(Node& root) {
  BuildPlaceholder(root, "art/app/loading_map_return.svg", "MapPlaceholder", "The level map is on its way!");
}

}  // namespace

void RegisterAppScenes() {
  SceneRegistry::Register(std::string(kBootScene.name), kBootScene.build_index,
                          [](Node& root) { root.AddChild("InitLoaded")->AddComponent<InitLoaded>(); });
  SceneRegistry::Register(std::string(kTransitionScene.name), kTransitionScene.build_index,
                          [](Node& root) { LoadingWindow::Fill(*root.AddChild("LoadingWindow")); });
  SceneRegistry::Register("LoadScene", 3, [](Node& root) { LoadScene::Build(root); });
  SceneRegistry::Register("level_Main", 4, BuildMapPlaceholder);
  SceneRegistry::Register("level_GamePlay", 5,
                          [](Node& root) { BuildPlaceholder(root, "art/app/loading_background.svg", nullptr, ""); });
  SceneRegistry::Register("level_SmallGame", 6, [](Node& root) { AddCanvas(root, "SmallGameUI"); });
  SceneRegistry::Register("level_Editor", 7, [](Node& root) { AddCanvas(root, "EditorUI"); });
}

void RegisterAppWindows() {
  PanelHelper::RegisterWindow("LoadingWindow", LoadingWindow::Fill);
  PanelHelper::RegisterWindow(CurtainCoverWindow::kType, CurtainCoverWindow::Fill);
  PanelHelper::RegisterWindow(SavesNoticeWindow::kType, SavesNoticeWindow::Fill);
}

}  // namespace pf
