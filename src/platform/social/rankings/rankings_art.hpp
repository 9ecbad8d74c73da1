#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {
class Node;
class Text;
}  // namespace pf

namespace pf::rankings_art {

inline constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};

inline constexpr const char* kFolder = "art/app/rankings/";
inline constexpr const char* kRow = "row.svg";
inline constexpr const char* kRowSelf = "row_self.svg";
inline constexpr const char* kAvatarSelf = "avatar_self.svg";
inline constexpr const char* kAvatarFriend = "avatar_friend.svg";
inline constexpr const char* kAvatarFrame = "avatar_frame.svg";
inline constexpr const char* kLevelBadge = "level_badge.svg";
inline constexpr const char* kRibbon = "ribbon.svg";
inline constexpr const char* kFriends = "friends.svg";
inline constexpr const char* kLoading = "loading.svg";

inline std::string Path(const char* name) { return std::string(kFolder) + name; }
inline constexpr int kMedals = 3;
// Gold, silver and bronze for places 0 to 2.
inline std::string Medal(int rankIndex) { return Path("medal_") + std::to_string(rankIndex + 1) + ".svg"; }
// Places 0 to 2 show a medal; the rest, and a row without a place (-1), a number.
inline bool HasMedal(int rankIndex) { return rankIndex >= 0 && rankIndex < kMedals; }
// The place as players count it, from 1.
inline std::string PlaceText(int rankIndex) { return std::to_string(rankIndex + 1); }

// A label that fits its text to its node and lets taps through.
Text* MakeLabel(Node* parent, const char* name, float size, Color colour, TextAlign align = TextAlign::Center);

}  // namespace pf::rankings_art
