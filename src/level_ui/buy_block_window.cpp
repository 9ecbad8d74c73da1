#include "level_ui/buy_block_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/cover_layout.hpp"

namespace pf {

void BuyBlockWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* block = ui::MakeStretched(&window, "Block");
  auto* image = block->AddComponent<Image>();
  image->SetColor({0, 0, 0, 0.35f});
  image->SetRaycastTarget(true);
  Image* wait = ui::MakeImage(&window, "Waiting", "art/level_ui/booster_waiting.svg", {0.5f, 0.5f}, {120, 120});
  wait->SetRaycastTarget(false);
  window.AddComponent<BuyBlockWindow>();
}

void BuyBlockWindow::Awake() {
  // The purchase decides when this goes: the back key must not reach the window below.
  mAc_ESC = [](Node*) {};
}

}  // namespace pf
