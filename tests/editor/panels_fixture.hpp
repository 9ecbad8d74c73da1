/*
 * Gives editor panel tests an engine that draws nothing and moves only when a test steps it, at 60
 * frames a second. SetUp clears the scenes and windows left from before, registers the panels,
 * loads an empty scene and only then makes the live editor. A test then opens a panel, types or
 * taps on it, and checks the editor's data and the list of tips.
 */
#pragma once
#include <string>
#include <vector>

#include "core_fixture.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/editor_panels_windows.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/loop/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {

// The editor's panels over a live editor in a private level-file folder, with the tips caught.
class PanelsFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    folder = std::make_unique<EditorFolder>();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    RegisterEditorPanelWindows();
    Scenes().LoadBuilt("editor", 7, [](Node&) {}, false);
    scene = std::make_unique<LevelEditorScene>();
    tips.clear();
    Links().showInfoTip = [this](const std::string& t) { tips.push_back(t); };
  }
  void TearDown() override {
    // The callback holds a pointer to this fixture, so it is removed before the fixture goes away.
    Links().showInfoTip = nullptr;
    Scenes().Reset();
    PanelHelper::ResetForTest();
    scene.reset();
    folder.reset();
    PlayerFixture::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  template <class W>
  W* Open() {
    PanelHelper::Instance().OpenWindow(W::kType);
    Frames(1);
    Node* w = PanelHelper::Instance().GetWindow(W::kType);
    // A window that is found but hidden counts as not open and gives null.
    return w && w->ActiveInHierarchy() ? w->GetComponent<W>() : nullptr;
  }
  // Focus, type and press enter, as a player would.
  static void Type(EditorInputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    field->Focus();
    Pointer().Typed.Emit("\b");  // the focused text is replaced by what is typed
    Pointer().Typed.Emit(text + "\n");
  }
  static void Tap(Button* b) {
    ASSERT_NE(b, nullptr);
    b->Click();
  }
  // Gives an empty string when no tip was shown, so a test can compare against "" to require
  // silence.
  std::string LastTip() const { return tips.empty() ? "" : tips.back(); }

  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  std::unique_ptr<EditorFolder> folder;
  std::unique_ptr<LevelEditorScene> scene;
  std::vector<std::string> tips;
};

}  // namespace pf::test
