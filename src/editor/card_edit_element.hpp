#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/core/cell_data.hpp"
#include "board/core/element_data.hpp"
#include "board_views/board_frame.hpp"
#include "board_views/cell_element.hpp"
#include "board_views/element_view.hpp"
#include "editor/editor_level_info.hpp"

namespace pf {

class LevelEditorScene;

// How an element kind is drawn in the editor: the board's own look for it (its first sprite),
// with its scale and offset inside the cell.
struct CellIconInfo {
  std::string sprite;
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;
};

// The view of one cell of the editor grid, redrawn from its cell every frame: the checkerboard
// back over the board and the drop and scroll rows, the board's own frame and covers
// (CellElement) and element look (ElementView), the curtain, the number and coordinate labels.
class CardEditElement {
 public:
  static constexpr const char* kBackSprite = "art/app/editor/cell_back.svg";
  static constexpr const char* kBackAltSprite = "art/app/editor/cell_back_alt.svg";
  static constexpr const char* kCurtainSprite = "art/board/curtains/cloth.svg";

  // cellAt gives the board-cell form of any grid cell (null outside), for the frame.
  void Init(LevelEditorScene& scene, std::function<const CellData*(GridPos)> cellAt);
  void SetData(const EditorCell* cell);
  // The board-cell form of the bound cell, taken before the views refresh.
  void Sync();
  const CellData& BoardCell() const { return boardCell_; }
  void Refresh();
  // The look of the cell's element, or an empty sprite when the board has none for it.
  static CellIconInfo GetCellIcon(const EditorCell& cell);
  // The board's look of the view's element, settled as a still picture: a colour or rocket
  // direction the file leaves open (which the board resolves at level start) shows the look that
  // stands for it, and fades the editor never steps are finished. False when nothing is drawn.
  static bool BuildLook(ElementView& view);
  // The cell's back under, then the element, then covers, curtain and labels.
  void AppendBack(DrawList& list, const BoardFrame& frame) const;
  void AppendFront(DrawList& list, const BoardFrame& frame) const;

  const EditorCell* Data() const { return mData; }
  // What the last Refresh decided.
  bool mBG = false, mBG_1 = false;
  bool mItem = false;
  bool mCurtains = false;
  bool mTextPosShown = false;
  std::string mTextPos;
  std::string mTextNum;  // empty: hidden
  Color mTextNumColour;
  const CellElement& Cell() const { return cell_; }
  const ElementView* Element() const { return mItem ? view_.get() : nullptr; }

 private:
  struct Key {
    int32_t kind = -1;
    uint8_t colour = 0, layers = 0, size = 0, dir = 0, openStatus = 0, counter = 0, rocketType = 0;
    bool operator==(const Key&) const = default;
  };
  static ElementData ToElement(const EditorCell& cell);
  static CellData ToCell(const EditorCell& cell);

  LevelEditorScene* scene_ = nullptr;
  const EditorCell* mData = nullptr;
  std::function<const CellData*(GridPos)> cellAt_;
  CellData boardCell_;
  CellElement cell_;
  std::vector<ElementData> element_ = std::vector<ElementData>(1);
  std::unique_ptr<ElementView> view_;
  Key key_;
};

}  // namespace pf
