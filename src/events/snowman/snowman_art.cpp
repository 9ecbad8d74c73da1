/*
 * Lays out one icon-and-count cell per reward, evenly spread across the parent node.
 */
#include "events/snowman/snowman_art.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf::snowman_art {

void PrizeCells(Node& parent, const std::vector<RewardItem>& rewards) {
  const float n = float(rewards.size());
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // Each cell is centred in its share of the width: two rewards sit at 0.25 and 0.75. An empty
    // list never reaches this division.
    Node* cell = ui::MakeNode(&parent, "Prize_" + std::to_string(i), {(float(i) + 0.5f) / n, 0.45f}, {70, 90});
    ui::MakeImage(cell, "Icon", IconContainer::Instance().GetIcon(rewards[i].IconName), {0.5f, 0.4f}, {56, 56})
        ->SetRaycastTarget(false);
    dialog_kit::Label(cell, "TextNum", {0.5f, 0.9f}, {80, 30}, 22)->SetText(rewards[i].Text);
  }
}

}  // namespace pf::snowman_art
