#pragma once
#include <vector>

#include "board/core/grid_pos.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorInputField;
class Node;
struct EditorCell;

// The run of an ice breaker placed in the editor: its length (the cell's layers) and, on
// confirm, the cells of its run cleared.
class EditorIceBreakerWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorIceBreakerWindow";
  static constexpr int kSortingOrder = 450;  // over the editor's main panel
  static constexpr int kMinRun = 1;
  static constexpr int kMaxRun = 99;

  static void Fill(Node& window);

  // The cells an ice breaker of `kind` at `at` runs over, nearest first, cut where the grid
  // ends (none for any other kind).
  static std::vector<GridPos> RunCells(int kind, GridPos at, int length);

  void SetCellData(GridPos cell);
  void SetHP(const std::string& text);
  void Confirm_Click();

  EditorInputField* mInputField_HP = nullptr;
  Button* mButtonConfirm = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  EditorCell* Bound() const;
  void Show();

  GridPos cell_{};
  bool bound_ = false;
};

}  // namespace pf
