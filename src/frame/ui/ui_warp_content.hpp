#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

class Node;
class RectTransform;
class ScrollView;

// A vertical scroll list that keeps only the visible rows (plus one) as objects and rebinds
// them as the list scrolls. Rows are built by `makeItem` under `content` and handed to
// `onInitializeItem` with their index (0 = top) whenever they are bound to one.
class UIWarpContent : public Component {
 public:
  ScrollView* scrollView = nullptr;      // default: the one on this object
  RectTransform* content = nullptr;      // default: the scroll view's content
  Node* itemTemplate = nullptr;          // the row shown in the layout; hidden by Init
  std::function<Node*(Node& content)> makeItem;  // builds one row object under the content
  std::function<void(Node* row, int index)> onInitializeItem;
  float itemHeight = 100;
  float spacing = 0;

  // Hooks the scroll view (its other value-changed listeners are dropped) and, for a count
  // above 0, lays out the visible rows. Nothing without scroll view, content or row maker.
  void Init(int count);
  // New count; every visible row goes back to the pool; back to the top when asked (else
  // the position stays); the visible rows are bound again.
  void Refresh(int count, bool toTop);
  int Count() const { return count_; }
  // A "ScrollRect" under `parent` that fills its height but `top` and `bottom`, masked, with its
  // "Content" and a recycling list of rows `rowHeight` high, `rowStep` apart.
  static UIWarpContent* MakeVerticalList(Node& parent, float width, float top, float bottom, float rowHeight,
                                         float rowStep, std::function<Node*(Node& content)> makeItem);
  // Row objects made so far (visible and pooled).
  int RowObjects() const { return static_cast<int>(visible_.size() + pool_.size()); }
  const std::map<int, Node*>& VisibleRows() const { return visible_; }

 private:
  bool Ready();
  void Layout();
  void RecycleAll();
  Node* TakeRow();

  int count_ = 0;
  std::map<int, Node*> visible_;
  std::vector<Node*> pool_;
  Subscription scroll_;
};

}  // namespace pf
