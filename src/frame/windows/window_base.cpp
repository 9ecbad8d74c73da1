/*
 * Keeps a registry of the live windows, which their constructor and destructor maintain, and sorts
 * the open ones for display order. Each showing takes the next value of one shared counter, and
 * that stamp decides between windows of equal sorting order.
 */
#include "frame/windows/window_base.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace pf {
namespace {
std::vector<WindowBase*>& Registry() {
  // Built on first use, so it exists before the first window registers.
  static std::vector<WindowBase*> windows;
  return windows;
}
long long gShownCounter = 0;
}  // namespace

WindowBase::WindowBase() { Registry().push_back(this); }
WindowBase::~WindowBase() { std::erase(Registry(), this); }

const std::vector<WindowBase*>& WindowBase::All() { return Registry(); }

int WindowBase::SortingOrder() const {
  if (auto* canvas = GetNode().GetComponent<Canvas>()) return canvas->SortingOrder();
  return sorting_order_;
}

void WindowBase::SetSortingOrder(int order) {
  sorting_order_ = order;
  if (auto* canvas = GetNode().GetComponent<Canvas>()) canvas->SetSortingOrder(order);
}

void WindowBase::OnEnable() { MarkShown(); }
void WindowBase::MarkShown() { shown_stamp_ = ++gShownCounter; }

std::vector<WindowBase*> WindowBase::OpenWindowsTopFirst() {
  std::vector<WindowBase*> open;
  for (WindowBase* w : Registry())
    if (w->IsActiveAndEnabled() && !w->GetNode().IsDestroyed()) open.push_back(w);
  std::stable_sort(open.begin(), open.end(), [](const WindowBase* a, const WindowBase* b) {
    int oa = a->SortingOrder(), ob = b->SortingOrder();
    // Order 950 comes before 11; at equal order, stamp 8 comes before stamp 5.
    if (oa != ob) return oa > ob;
    return a->shown_stamp_ > b->shown_stamp_;
  });
  return open;
}

}  // namespace pf
