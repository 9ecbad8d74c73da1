#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The base of every window. The window manager runs `mAc_ESC` on the back key for the open
// window with the highest sorting order among those that set one; a window without a handler
// is passed by, and one that must swallow the key sets a handler that does nothing.
class WindowBase : public Component {
 public:
  WindowBase();
  ~WindowBase() override;

  std::function<void(Node*)> mAc_ESC;

  // The sorting order of the window's canvas (its own field when it has none).
  int SortingOrder() const;
  void SetSortingOrder(int order);
  // Rises each time a window is shown; breaks ties of equal sorting order (latest on top).
  long long ShownStamp() const { return shown_stamp_; }
  // Counts as shown now (the window manager calls it when it opens an already open window).
  void MarkShown();

  // Every live window, in creation order.
  static const std::vector<WindowBase*>& All();
  // Open (active in hierarchy) windows, top first: sorting order, then the latest shown.
  static std::vector<WindowBase*> OpenWindowsTopFirst();

 protected:
  // Windows that override it call WindowBase::OnEnable() first.
  void OnEnable() override;

 private:
  int sorting_order_ = 0;
  long long shown_stamp_ = 0;
};

}  // namespace pf
