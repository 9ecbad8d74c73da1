#pragma once
#include <functional>
#include <vector>

#include "board/files/level_file.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class EditorTargetWindow;

// One row of the goal picker: the goal's icon over its click area.
class EditorTargetElement : public Component {
 public:
  void Init(EditorTargetWindow* root);
  void Show(const LevelItemCount& entry);
  const LevelItemCount& Entry() const { return entry_; }

  EditorTargetWindow* mRoot = nullptr;
  Image* mIcon = nullptr;
  Button* mBG = nullptr;

 private:
  LevelItemCount entry_;
};

// The goal picker: every goal kind a level may ask for, in one fixed catalogue. A row tap hands
// the goal to the opener's callback with the slot being edited, and the picker closes.
class EditorTargetWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorTargetWindow";
  static constexpr int kSortingOrder = 520;
  static constexpr int kRows = 101;
  static constexpr int kCatalogueSize = 66;
  static constexpr float kRowIcon = 80;
  using SelectFn = std::function<void(int slot, const LevelItemCount& entry)>;

  static void Fill(Node& window);
  // Clears the catalogue and fills it again (new records).
  static void BuildTargetList();
  // The catalogue; built first when empty.
  static const std::vector<LevelItemCount>& GetTargetList();
  // Puts the picked goal's kind and colour into `slot` (its count stays). A goal another slot,
  // or this one, already holds is refused (false) unless it is the empty choice.
  static bool AssignTarget(LevelItemCount* slots, size_t count, size_t slot, const LevelItemCount& picked);
  static constexpr const char* kRepeatedTip = "The game target is repeated. This operation is invalid";
  static constexpr const char* kCountTip = "Target number of levels:";
  // The picture of a goal wherever the editor lists one.
  static std::string IconOf(const LevelItemCount& entry);

  void SetSelectCallback(int slot, SelectFn callback);
  void OnRowClick(const EditorTargetElement& row);
  void Close_Click();
  const std::vector<EditorTargetElement*>& Rows() const { return mRows; }

  Button* mButtonClose = nullptr;
  Node* mContent = nullptr;
  std::vector<EditorTargetElement*> mRows;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;

 private:
  void DelayToClose(float seconds);
  int slot_ = 0;
  SelectFn callback_;
  float closeIn_ = -1;
  static std::vector<LevelItemCount> catalogue_;
};

}  // namespace pf
