#pragma once

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class LevelFileConverter;
class Node;

// The editor's convert panel: rewrites the editor's level files into another game variant's
// layout. Convert turns the game's files into qox files; the other three buttons turn qox files
// into the game's own layout, vkt and wrn. Each run shows its count in an editor tip; the panel
// stays open.
class EditorConvertWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorConvertWindow";
  static constexpr int kSortingOrder = 450;  // over the editor's main panel

  static void Fill(Node& window);

  void Convert_Click();  // qox
  void ConvertZvkland_Click();
  void ConvertVkt_Click();
  void ConvertWrn_Click();
  void Close_Click();

  Button* mButtonConvert = nullptr;
  Button* mButtonZvkland = nullptr;
  Button* mButtonVkt = nullptr;
  Button* mButtonWrn = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void Run(const LevelFileConverter& converter);
};

// Registers the convert panel with the window manager.
void RegisterEditorToolWindows();

}  // namespace pf
