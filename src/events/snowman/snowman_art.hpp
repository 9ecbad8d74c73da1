#pragma once
#include <vector>

#include "player/reward_item.hpp"

namespace pf {

class Node;

// The snowman events' figures, pictures and sounds.
namespace snowman_art {
inline constexpr const char* kSkeleton2021 = "art/app/snowman/snowman_2021.json";
inline constexpr const char* kSkeleton2019 = "art/app/snowman/snowman_2019.json";
inline constexpr const char* kPrizeBox = "art/app/snowman/prize_box.svg";
inline constexpr const char* kSnowball = "art/app/snowman/snowball.svg";
inline constexpr const char* kFlake = "art/app/looks/snow.svg";
inline constexpr const char* kStarBurst = "art/app/anniversary/collect_burst.svg";
inline constexpr const char* kVideo = "art/app/every_day/video.svg";
inline constexpr const char* kGrowSound = "snowman_grow";
// A row of icon-and-count cells of the rewards across `parent` (a prize box's bubble).
void PrizeCells(Node& parent, const std::vector<RewardItem>& rewards);
}  // namespace snowman_art

}  // namespace pf
