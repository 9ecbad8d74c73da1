/*
 * Builds the scene nodes that a prize wheel is drawn with: slots set around the hub by angle, and
 * two overlaid rings of lights. Nothing is kept between calls; the caller gives the parent node
 * and each slot's angle.
 */
#include "rewards/wheels/wheel_art.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf::wheel_art {

void BuildSlots(Node* wheel, int count, float radius, const std::function<float(int)>& goal) {
  for (int i = 0; i < count; ++i) {
    // Measured clockwise from the top on screen: the slot sits goal(i) back from the pointer.
    const float deg = -goal(i);
    const float rad = deg * std::numbers::pi_v<float> / 180.f;
    Node* slot = ui::MakeNode(wheel, "Slot" + std::to_string(i), {0.5f, 0.5f}, {120, 150});
    // Anchored y grows downward, hence the minus on the cosine. With goal(0) = 67.5, deg is -67.5
    // and the slot lands at about (-0.92, -0.38) times the radius, up and left of the hub.
    if (auto* r = slot->GetComponent<RectTransform>()) r->SetAnchoredPosition({radius * std::sin(rad), -radius * std::cos(rad)});
    slot->SetRotation(deg);
    // The prize's picture above its amount, the two apart.
    ui::MakeImage(slot, "Icon" + std::to_string(i), "art/items/gold.svg", {0.5f, 0.2f}, {76, 76})->SetRaycastTarget(false);
    Text* t = dialog_kit::Label(slot, ("TextNum" + std::to_string(i)).c_str(), {0.5f, 0.95f}, {120, 36}, 28, {1, 1, 1, 1});
    t->SetOutline(true, dialog_kit::kDark, 3);
  }
}

void BuildLights(Node* rim, float size) {
  for (const char* name : {"Light_1", "Light_2"}) {
    // The character at index 6 is the digit after "Light_", so the names above must keep that
    // prefix length.
    const std::string sprite = std::string("art/app/wheels/rim_") + (name[6] == '1' ? "lights_a" : "lights_b") + ".svg";
    ui::MakeImage(rim, name, sprite, {0.5f, 0.5f}, {size, size})->SetRaycastTarget(false);
  }
}

}  // namespace pf::wheel_art
