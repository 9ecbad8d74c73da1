#pragma once
#include <vector>

#include "board/core/drop_entry.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class EditorDropWindow;
class EditorInputField;
class Image;
class Node;

// One entry of the drop table: its icon and its weight field.
class EditorDropElement : public Component {
 public:
  void Init(EditorDropWindow* root);
  void Show(const DropEntry& entry);
  const DropEntry& Entry() const { return entry_; }

  EditorDropWindow* mRoot = nullptr;
  Image* mIcon = nullptr;
  EditorInputField* mInputField_Num = nullptr;

 private:
  DropEntry entry_;
};

// The drop panel: the weight of every drop-table entry of the edited level and the drop
// number. Edits go straight into the edited level; closing refreshes the main panel.
class EditorDropWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorDropWindow";
  static constexpr int kSortingOrder = 520;
  static constexpr int kRows = 101;
  static constexpr float kIcon = 80;

  static void Fill(Node& window);
  // A drop entry's picture: its icon name, else the board's look of the element.
  static std::string IconOf(const DropEntry& entry);

  // Every entry with the key (kind, colour, variant) of `entry` gets the weight; rows refill.
  void SetDropWeight(const DropEntry& entry, int weight);
  void Num_EndEdit(const std::string& text);
  void Close_Click();
  const std::vector<EditorDropElement*>& Rows() const { return mRows; }

  Button* mButtonClose = nullptr;
  EditorInputField* mInputField_Num = nullptr;
  Node* mContent = nullptr;
  std::vector<EditorDropElement*> mRows;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;

 private:
  void Refresh();
  float closeIn_ = -1;
};

}  // namespace pf
