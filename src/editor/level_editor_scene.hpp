#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/files/level_file.hpp"
#include "board/item_types.hpp"
#include "editor/cell_edit_mode.hpp"
#include "editor/editor_card.hpp"
#include "editor/editor_level_info.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

class Node;

// The level being edited: the 100 x 300 grid (only the editor area x 40..60, y 10..290 holds
// cells), its header, the palette's selected card, painting, the grid camera and the reading
// and saving of level files through the board's own reader and writer. One lives while the
// editor scene is open; panels reach it through Instance(). It has no nodes of its own: the
// scene's view (LevelEditorSceneView) draws it and feeds it the pointer.
class LevelEditorScene {
 public:
  static constexpr int kGridWidth = 100;
  static constexpr int kGridHeight = 300;
  static constexpr BoardBounds kEditorArea{40, 60, 10, 290};
  static constexpr float kCellSize = 0.76f;

  // The live editor, or null when the editor scene is not open.
  static LevelEditorScene* Instance() { return sInstance; }
  // The variant of the edited file (0: the base file); survives scene switches so a test play
  // comes back to the same file.
  static int32_t FailNum() { return sFailNum; }
  static void SetFailNum(int32_t variant) { sFailNum = variant; }
  // A press over any raycast UI graphic: painting, board input and the stick input skip it.
  static bool IsPointerOverUI();

  LevelEditorScene();
  ~LevelEditorScene();
  LevelEditorScene(const LevelEditorScene&) = delete;
  LevelEditorScene& operator=(const LevelEditorScene&) = delete;

  // Scene start: the level id from the board's level info, default drops, a fresh grid, then
  // ReadFile of the current name.
  void Start();

  EditorLevelInfo& Info() { return info_; }
  const EditorLevelInfo& Info() const { return info_; }
  // A cell of the editor area, or null outside it.
  EditorCell* Cell(int x, int y);
  const EditorCell* Cell(int x, int y) const;
  EditorCell* Cell(GridPos p) { return Cell(p.x, p.y); }
  static bool InEditorArea(GridPos p) { return kEditorArea.Contains(p); }

  // "zvkland_level_" + id in four digits (+ "_" + variant when not 0).
  std::string CurrentLevelName() const { return EditorLevelInfo::LevelName(info_.levelId, sFailNum); }

  // Reads a level file of the level-file folder into the grid, else the shipped file of that
  // name (read only: the first save writes it into the folder); with neither, a 9 x 9 board. The file is checked as the board reads it; records outside the editor area are
  // skipped with a tip, big footprints clipped to it, regions past four entries consumed.
  bool ReadFile(const std::string& name);
  // Checks the level, writes it through the board's writer and tips the outcome; false (and
  // the failure tip) when anything refused it, the write included.
  bool SaveFile(const std::string& name);
  // Loads bytes as ReadFile does with a file (used by ReadFile and tests).
  void LoadLevelBytes(std::string_view bytes, const std::string& name);
  // The file SaveFile writes; null with the tip when the level cannot be saved.
  std::optional<LevelFile> BuildLevelFile();
  void ResetLevel();

  void CheckTargets(std::vector<LevelItemCount>& list) const;
  int CountOnBoard(EItemType kind, EColorType colour) const;
  void EraseElement(int x, int y);
  void EraseElements(const std::vector<GridPos>& cells);
  void DeleteCell(EditorCell& cell, int x, int y);

  // Painting: the card the palette selected (none: the pointer paints nothing).
  void SetSelectedCard(std::optional<EditorCard> card) { selected_ = std::move(card); }
  const EditorCard* SelectedCard() const { return selected_ ? &*selected_ : nullptr; }
  CellEditMode EditMode() const { return editMode_; }
  // Pointer press, hold and release on a grid cell (already converted from the hit point).
  void Press(GridPos cell);
  void Hold(GridPos cell);
  void Release();
  void ApplyCard(const EditorCard& card, GridPos cell);
  bool CanPlaceAt(GridPos cell) const;
  // Cell of a point on the grid plane (content-local units).
  static GridPos CellAt(float planeX, float planeY);

  // The per-frame upkeep: used bounds, clearing outside the allowed area.
  void UpdateUsedBounds();
  void ClearOutsideAllowedArea();
  // After a panel changed cells or groups: the upkeep, then the cell views redraw at once.
  void RefreshCells();

  // Camera of the grid, in content units.
  void CenterCamera();
  void ScrollCamera(float a);
  float GetCameraScroll();
  void ZoomCamera(float a);
  float CameraY() const { return cameraY_; }
  float CameraSize() const { return cameraSize_; }
  void SetCameraY(float y) { cameraY_ = y; }
  void SetCameraSize(float size) { cameraSize_ = size; }

  // Test play of the edited level (the main panel's play button): false with a tip when the
  // level has no progress record to play it with.
  bool StartTestPlay();

  // The curtains and ice-breaker panels register how their window takes the pressed cell; a
  // press with the panel tool opens them by name and hands the cell over.
  using CellPanelSetter = std::function<void(Node& window, GridPos cell)>;
  static void SetCellPanel(std::string type, CellPanelSetter set);

  // Editor tips go to the tip window; the last one is kept for the scene's own label.
  void ShowTip(const std::string& text);
  const std::string& LastTip() const { return lastTip_; }

  Signal<> CellsChanged;   // the cell views redraw
  Signal<> LevelChanged;   // the main panel shows the header again
  Signal<std::string> TipShown;

 private:
  static inline LevelEditorScene* sInstance = nullptr;
  static inline int32_t sFailNum = 0;

  static std::map<std::string, CellPanelSetter>& CellPanels();
  void OpenCellPanels(GridPos cell);
  void ResetGrid();
  void MakeDefaultBoard();
  // The cells `keep` takes, those of `readOrder` first, then the rest in the shipped order.
  std::vector<const EditorCell*> SaveOrder(const std::vector<GridPos>& readOrder, bool (*keep)(const EditorCell&)) const;
  float CenteredY() const;

  std::vector<EditorCell> grid_;  // editor area only, x outer
  // Cells and curtains in the order the loaded file listed them: the board fills in record
  // order, so a save keeps it and a load + save changes nothing.
  std::vector<GridPos> cellOrder_;
  std::vector<GridPos> curtainOrder_;
  EditorLevelInfo info_;
  std::optional<EditorCard> selected_;
  CellEditMode editMode_ = CellEditMode::none;
  GridPos lastPainted_{};
  float cameraY_ = 0;
  float cameraSize_ = 7.5f;
  std::string lastTip_;
};

}  // namespace pf
