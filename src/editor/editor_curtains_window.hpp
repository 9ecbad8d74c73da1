#pragma once
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/files/level_file.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorCurtainsWindow;
class EditorInputField;
class Image;
class Node;
struct EditorCell;

// A goal slot of the curtain being edited: icon, count field and selection mark.
class EditorCurtainsTargetElement : public Component {
 public:
  void Init(EditorCurtainsWindow* root, int index);
  void Show(const LevelItemCount& entry, bool selected);
  int Index() const { return index_; }
  bool Selected() const;

  EditorCurtainsWindow* mRoot = nullptr;
  Image* mIcon = nullptr;
  EditorInputField* mInputField_Num = nullptr;
  Button* mBG = nullptr;
  Node* mSelect = nullptr;

 private:
  int index_ = 0;
  LevelItemCount entry_;
};

// A goal of the catalogue in the curtains panel's picker.
class EditorCurtainsTargetElement2 : public Component {
 public:
  void Init(EditorCurtainsWindow* root);
  void Show(const LevelItemCount& entry);
  const LevelItemCount& Entry() const { return entry_; }

  EditorCurtainsWindow* mRoot = nullptr;
  Image* mIcon = nullptr;
  Button* mBG = nullptr;

 private:
  LevelItemCount entry_;
};

// The curtains panel: width, height and held goals of one curtain cell of the edited grid.
// Edits go straight into the cell.
class EditorCurtainsWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorCurtainsWindow";
  static constexpr int kSortingOrder = 520;
  static constexpr int kPickerRows = 101;
  static constexpr int kSlots = 4;
  static constexpr int kMaxSide = 9;

  static void Fill(Node& window);

  void SetCellData(GridPos cell);
  void SelectSlot(int slot);
  void SetTarget(int slot, const LevelItemCount& entry);
  void EntryTargetNum(int slot, int count);
  void Width_EndEdit(const std::string& text);
  void Height_EndEdit(const std::string& text);
  void TargetCheck_Click();
  void Confirm_Click();
  int SelectedSlot() const { return mSelectIndex; }
  // The bound cell of the live editor, or null.
  EditorCell* Cell() const;
  const std::vector<EditorCurtainsTargetElement*>& Slots() const { return mTargetElementList; }
  const std::vector<EditorCurtainsTargetElement2*>& PickerRows() const { return mRows; }

  EditorInputField* mInputField_Width = nullptr;
  EditorInputField* mInputField_Height = nullptr;
  Button* mButtonConfirm = nullptr;
  Button* mButtonTargetCheck = nullptr;
  std::vector<EditorCurtainsTargetElement*> mTargetElementList;
  int mSelectIndex = 0;
  Node* mContent = nullptr;
  std::vector<EditorCurtainsTargetElement2*> mRows;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Refresh();
  void SideEndEdit(const std::string& text, bool width);
  GridPos cell_{};
  bool bound_ = false;
};

}  // namespace pf
