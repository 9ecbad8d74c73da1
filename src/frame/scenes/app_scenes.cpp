/*
 * Tells the scene registry and the window registry how to build the app frame's content. Each
 * scene is stored as a name, a build index and a builder that fills an empty root node; windows
 * are stored as a type name and a fill function. Registration builds nothing itself, but it has to
 * happen before a scene or window is requested by its name.
 */
#include "frame/scenes/app_scenes.hpp"

#include "frame/scenes/init_loaded.hpp"
#include "frame/scenes/load_scene.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/windows/curtain_cover_window.hpp"
#include "frame/windows/loading_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "frame/windows/saves_notice_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {
namespace {

Node* AddCanvas(Node& root, const char* name) {
  Node* ui = root.AddChild(name);
  ui->AddComponent<Canvas>();
  return ui;
}

// The gameplay scene's backdrop until its own builder replaces it.
void BuildBackdrop(Node& root, const char* background) {
  Node* ui = AddCanvas(root, "PlaceholderUI");
  Node* bg = ui->AddChild("Background");
  auto* r = bg->AddComponent<RectTransform>();
  // Anchors at opposite corners stretch the image over the whole canvas whatever the screen size.
  r->SetAnchors({0, 0}, {1, 1});
  bg->AddComponent<Image>()->SetSprite(background);
}

}  // namespace

void RegisterAppScenes() {
  // Boot and the transition overlay both carry index -1, so they are told apart by name and not by
  // index.
  SceneRegistry::Register(std::string(kBootScene.name), kBootScene.build_index,
                          [](Node& root) { root.AddChild("InitLoaded")->AddComponent<InitLoaded>(); });
  SceneRegistry::Register(std::string(kTransitionScene.name), kTransitionScene.build_index,
                          [](Node& root) { LoadingWindow::Fill(*root.AddChild("LoadingWindow")); });
  // The literal names and indices from here on must agree with kIndexedScenes, because
  // LevelManager turns an index into a name through that table before loading.
  SceneRegistry::Register("LoadScene", 3, [](Node& root) { LoadScene::Build(root); });
  SceneRegistry::Register("level_GamePlay", 5,
                          [](Node& root) { BuildBackdrop(root, "art/app/loading_background.svg"); });
  SceneRegistry::Register("level_SmallGame", 6, [](Node& root) { AddCanvas(root, "SmallGameUI"); });
  SceneRegistry::Register("level_Editor", 7, [](Node& root) { AddCanvas(root, "EditorUI"); });
}

void RegisterAppWindows() {
  // The same Fill also builds the node inside the transition scene, so the window looks alike
  // whether opened through PanelHelper or by a scene switch.
  PanelHelper::RegisterWindow("LoadingWindow", LoadingWindow::Fill);
  PanelHelper::RegisterWindow(CurtainCoverWindow::kType, CurtainCoverWindow::Fill);
  PanelHelper::RegisterWindow(SavesNoticeWindow::kType, SavesNoticeWindow::Fill);
}

}  // namespace pf
