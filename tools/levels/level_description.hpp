#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "board/files/level_file.hpp"
#include "player/level_info.hpp"

namespace pf::authoring {

// A level described as JSON, the way tools/levels/levels.json writes it. A board is a list of
// row strings, top row first: '.' an empty cell the refill fills at the start, ' ' no cell,
// y r b g p o a cube of that colour, R/C (horizontal/vertical rocket), B bomb, digits 1-9 a
// teleport mark on an empty cell, and obstacles: X box, M metal box, L balloon, V virus,
// T time bomb (counting "bomb_moves"), K clock, P penguin, W cement wall, J jelly, N pumpkin,
// E painted eggshell, S snowman (2 x 2, its lowest-left cell; the rest of its footprint '.'),
// O oven, D pencil box, Q prop box, Y hopping pig, Z compass, A bear, G gold piece. Obstacles
// take their kind's default layers. An optional "drops" list ({"kind", "weight"}) adds other
// kinds to the refill. An optional "covers" list of rows of the same shape lays covers:
// c/C cage 1/2, h/H rope 1/2, g grass, n chain net, u bubble, '.' none. Goals name a kind and
// colour with a count; an optional "curtain" holds its own goals.
LevelFile BuildLevel(const nlohmann::json& desc);

// A '.' cell the opening fill cannot reach (below an element that never falls) becomes a cube
// of a random drop colour, so every board starts full.
void FillUnreachedCells(LevelFile& f, const LevelInfo& info);

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace pf::authoring
