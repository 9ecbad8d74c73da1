#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/skeleton_data.hpp"
#include "pets/pet_fashion_info.hpp"

namespace pf {

class SkeletonAnimation;

// A pet figure's skeleton from the three assets its skin names (data/bundles/README.md tells
// how they map onto the skeleton stand-in): the skeleton text poses parts named by region, the
// atlas text gives each region its picture, and the texture names the body's picture.
namespace pet_skeleton {
// Loads the three assets (one reference each, names appended to `held`) and gives the skeleton;
// none when a name is empty or a bundle does not read, in which case nothing is held. Each
// unreadable skin is logged once.
std::shared_ptr<const SkeletonData> Build(const PetFashionInfo& fashion, std::vector<std::string>& held);
// Releases what Build took, in the order atlas, skeleton, texture.
void Release(std::vector<std::string>& held);
// The look a figure keeps without its skin: one paw picture with no animations.
std::shared_ptr<const SkeletonData> TemplateLook();
// Sets the figure up from the pet's worn skin (skin "2" when dirty); the template look stays
// when there is no skin or it does not load. Returns whether the skin loaded.
bool Apply(SkeletonAnimation& anim, const PetFashionInfo* fashion, std::vector<std::string>& held);
}  // namespace pet_skeleton

}  // namespace pf
