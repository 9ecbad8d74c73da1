#pragma once
// The booster table moved down to the player state, where the map's preview reads it too.
#include "player/commodities/booster_catalogue.hpp"
