#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

class Image;
class Node;

// The pets' templates: the bullets and marks the skills place on the board (world nodes in
// board units) and the HUD's flying pictures (canvas nodes). Each builder makes a fresh copy.
namespace pet_prefabs {
inline constexpr int kBoardOrder = 500;  // over the board's views
// A world sprite `size` board units across, centred on its node.
Node* BoardSprite(Node* parent, const std::string& name, const std::string& picture, Vec2 size, int order = kBoardOrder);
// A canvas picture `size` units across, centred on its parent's centre.
Image* HudPicture(Node* parent, const std::string& name, const std::string& picture, Vec2 size);

Node* CatBullet(Node* parent);          // child "cat": the falling cat's skeleton
Node* DogBullet(Node* parent);          // children "group" (aim mark) and "effect" (blast)
Node* PandaBullet(Node* parent);
Node* FlamingoDestroyEffect(Node* parent);
Node* TortoiseBullet(Node* parent);     // children "group" and "effect" (inactive)
Node* LittlePandaBullet(Node* parent, float width);
Node* WoodpeckerEffect(Node* parent);   // one peck mark
Node* MusicSign(Node* hud);             // the flamingo's note: children "Image" and "effect"
Node* PowerTrail(Node* hud);            // a power orb with its trail visual
}  // namespace pet_prefabs

}  // namespace pf
