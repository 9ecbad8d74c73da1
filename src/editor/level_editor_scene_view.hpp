#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "board/core/cell_data.hpp"
#include "editor/card_edit_element.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Camera;
class Node;
class Text;

// The editor scene (build index 7): the grid camera, one cell view per editor-area cell drawn
// with the board's looks, the pointer over the grid (press paints, a held drag paints on, with
// no card selected a drag scrolls), the wheel scrolling the tall grid, the group lines, and a
// tip line for editor messages when no tip window is there.
class LevelEditorSceneView final : public Component {
 public:
  static constexpr const char* kSceneName = "level_Editor";
  static constexpr int kBuildIndex = 7;
  static constexpr const char* kMainPanel = "LevelEditorWindow";
  static constexpr const char* kPalette = "CardSelectWindow";
  static constexpr float kWheelRows = 3;  // rows per wheel notch
  static constexpr double kTipSeconds = 2.5;

  static void Build(Node& root);
  // The editor's windows: the test play's pause window and the dialogs.
  static void RegisterWindows();
  static LevelEditorSceneView* Current() { return sCurrent; }

  LevelEditorSceneView();
  ~LevelEditorSceneView() override;

  LevelEditorScene& Scene() { return *scene_; }
  Camera* mGameCamera = nullptr;
  const CardEditElement* View(int x, int y) const;
  Vec2 CellToScreen(GridPos cell) const;
  std::optional<GridPos> ScreenToCell(Vec2 screen) const;

  // The pointer over the grid, in screen points.
  void Press(Vec2 screen);
  void Drag(Vec2 screen, Vec2 delta);
  void Release();
  void Wheel(float notches);

  // The frame's upkeep after painting: bounds, clearing, cell views, camera.
  void FrameStep();
  void AppendDraw(DrawList& list, const BoardFrame& frame) const;

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshViews();
  void ApplyCamera();
  void ShowTipLine(const std::string& text);
  // Scrolls freely over the grid's rows (the wheel, a drag without a card).
  void ScrollBy(float units);

  static inline LevelEditorSceneView* sCurrent = nullptr;
  std::unique_ptr<LevelEditorScene> scene_;
  std::vector<CardEditElement> views_;
  std::vector<CellData> boardCells_;
  Text* tipLine_ = nullptr;
  double tipLeft_ = 0;
  bool pressed_ = false;
};

}  // namespace pf
