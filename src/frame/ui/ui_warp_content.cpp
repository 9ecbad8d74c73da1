/*
 * Lays out a long vertical list with few row objects: the scroll offset gives a range of indices,
 * rows outside it go to a pool, and new indices take rows from there before the maker is asked for
 * more. Init connects scrolling to Layout, while Refresh recycles everything and calls Layout
 * itself. Both share the index-to-row map, where an index that is present counts as bound and is
 * not initialised again. The row maker must be set before Init, and the row initialiser too, since
 * Init already binds rows.
 */
#include "frame/ui/ui_warp_content.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

bool UIWarpContent::Ready() {
  if (!scrollView) scrollView = GetNode().GetComponent<ScrollView>();
  if (scrollView && !content) content = scrollView->Content();
  return scrollView && content && makeItem;
}

void UIWarpContent::Init(int count) {
  if (!Ready()) return;
  if (itemTemplate) itemTemplate->SetActive(false);
  scrollView->ValueChanged().Clear();
  scroll_ = scrollView->ValueChanged().Connect([this](Vec2) { Layout(); });
  if (count > 0) Refresh(count, true);
}

void UIWarpContent::Refresh(int count, bool toTop) {
  if (!Ready()) return;
  count_ = std::max(0, count);
  // Emptying visible_ is what forces a rebind: Layout skips indices still in the map, so changed
  // data would otherwise keep its old rows.
  RecycleAll();
  float stride = itemHeight + spacing;
  // The content runs from the top of the viewport down; its height holds every row.
  content->SetAnchors({0, 0}, {1, 0});
  content->SetPivot({0.5f, 0});
  // The last row has no gap below it: 3 rows of 100 with spacing 10 give 3 * 110 - 10 = 320.
  content->SetSizeDelta({0, count_ * stride - (count_ > 0 ? spacing : 0)});
  if (toTop) {
    scrollView->StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
  }
  Layout();
}

void UIWarpContent::RecycleAll() {
  for (auto& [index, row] : visible_) {
    row->SetActive(false);
    pool_.push_back(row);
  }
  visible_.clear();
}

Node* UIWarpContent::TakeRow() {
  if (!pool_.empty()) {
    Node* row = pool_.back();
    pool_.pop_back();
    return row;
  }
  return makeItem(content->GetNode());
}

void UIWarpContent::Layout() {
  // With no rows the upper bound count_ - 1 would be -1, below the lower bound 0, which std::clamp
  // does not allow.
  if (!content || !scrollView || count_ <= 0) return;
  float stride = itemHeight + spacing;
  float offset = std::max(0.f, -content->AnchoredPosition().y);
  RectTransform* viewport = scrollView->Viewport();
  float view_h = viewport ? viewport->Size().y : itemHeight;
  // With stride 110, offset 250 and a view of 400, first is floor(2.27) = 2 and last is
  // floor(5.91) = 5. Clamping keeps both on existing rows when the offset runs past the end.
  int first = std::clamp(static_cast<int>(std::floor(offset / stride)), 0, count_ - 1);
  int last = std::clamp(static_cast<int>(std::floor((offset + view_h) / stride)), 0, count_ - 1);
  // Rows that left the window go back to the pool first, so they can be reused at once.
  for (auto it = visible_.begin(); it != visible_.end();) {
    if (it->first < first || it->first > last) {
      it->second->SetActive(false);
      pool_.push_back(it->second);
      it = visible_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last; ++i) {
    if (visible_.count(i)) continue;
    Node* row = TakeRow();
    // A maker that returns null ends this pass; the index stays unbound, so the next Layout tries
    // it again.
    if (!row) return;
    auto* r = row->GetOrAddComponent<RectTransform>();
    r->SetAnchors({0, 0}, {1, 0});
    r->SetPivot({0.5f, 0});
    r->SetSizeDelta({0, itemHeight});
    r->SetAnchoredPosition({0, i * stride});
    row->SetActive(true);
    visible_[i] = row;
    if (onInitializeItem) onInitializeItem(row, i);
  }
}

UIWarpContent* UIWarpContent::MakeVerticalList(Node& parent, float width, float top, float bottom, float rowHeight,
                                               float rowStep, std::function<Node*(Node& content)> makeItem) {
  Node* view = ui::MakeNode(&parent, "ScrollRect", {0.5f, 0}, {width, 1280 - top - bottom});
  view->Rect()->SetPivot({0.5f, 0});
  view->Rect()->SetAnchors({0.5f, 0}, {0.5f, 1});
  view->Rect()->SetSizeDelta({width, -(top + bottom)});
  view->Rect()->SetAnchoredPosition({0, top});
  auto* hit = view->AddComponent<Image>();  // catches drags between rows
  hit->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  Node* content = view->AddChild("Content");
  auto* contentRect = content->AddComponent<RectTransform>();
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->SetContent(contentRect);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  auto* list = view->AddComponent<UIWarpContent>();
  list->itemHeight = rowHeight;
  // Chosen so that the stride comes back to rowStep: step 120 and height 100 give spacing 20.
  list->spacing = rowStep - rowHeight;
  list->makeItem = std::move(makeItem);
  return list;
}

}  // namespace pf
