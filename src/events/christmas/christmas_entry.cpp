#include "events/christmas/christmas_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/christmas/christmas_tree_2021_manager.hpp"
#include "events/christmas/christmas_tree_2021_window.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void RegisterChristmasTree() {
  PanelHelper::RegisterWindow(ChristmasTree2021Window::kType, ChristmasTree2021Window::Fill);
}

void AddHomeChristmasTree(Node& homeScreen) { ChristmasTree2021::Make(homeScreen); }

bool CheckChristmasTree2021(std::function<void()> next) {
  if (!ChristmasTree2021Manager::Instance().ShouldShowWindow()) return false;
  return PanelHelper::Instance().OpenWindow(ChristmasTree2021Window::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<ChristmasTree2021Window>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

void OnChristmasTreeOrdered() {
  ChristmasTree2021Manager::Instance().SetHasReceived(1);
  if (ChristmasTree2021::Current) ChristmasTree2021::Current->Refresh();
}

}  // namespace pf
