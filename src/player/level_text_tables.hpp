#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "player/level_info.hpp"

namespace pf {

// The level text tables: difficulty corrections ("number,variant"), hard levels ("number,mark"),
// pet levels ("number,p,p,") and recommended pets ("number,pet"). Level numbers are 1-based.
// Lines end in "\r\n" or "\n"; a leading byte-order mark, empty lines and lines without a
// readable level number are skipped.
namespace level_tables {

inline constexpr int kPetTypeCount = 9;  // PetType values 0..8

std::vector<std::pair<int, int>> ParsePairs(std::string_view text);
std::vector<std::pair<int, std::vector<int>>> ParsePetLists(std::string_view text);

// What the editor writes back: UTF-8, "\r\n" line ends; the pet tables start with a BOM.
std::string FormatHardTable(const std::vector<LevelInfo>& levels);
std::string FormatPetTable(const std::vector<LevelInfo>& levels);
std::string FormatRecommendTable(const std::vector<LevelInfo>& levels);

}  // namespace level_tables
}  // namespace pf
