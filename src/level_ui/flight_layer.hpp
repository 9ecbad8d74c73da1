#pragma once
#include <functional>
#include <optional>

#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "level_ui/curve_flight.hpp"

namespace pf {

class GamePlay;
class Node;

// Where a flight goes and where the board stands on the screen: the level scene hands the
// overlays its board and the board camera's cell points.
struct CollectBoardLink {
  GamePlay* board = nullptr;
  std::function<std::optional<Vec2>(GridPos)> cellToScreen;  // the cell's centre, screen pixels
};

// What both flight overlays share: a full-screen canvas at `sortingOrder` with the layer the
// flyers are made under, points on that layer, and the size a copy starts at.
namespace flight_layer {
inline constexpr const char* kLayerName = "Content";
// The window's canvas and layer; returns the layer.
Node* Make(Node& window, int sortingOrder);
// A screen point on the layer (y up), or none.
std::optional<FlightPoint> FromScreen(const Node* layer, std::optional<Vec2> screen);
// The cell's centre on the layer, or none without a board.
std::optional<FlightPoint> CellPoint(const Node* layer, const CollectBoardLink& link, GridPos cell);
// The scale at which a look of `lookSize` pixels matches a cell on the screen (1 without a board).
float BoardZoom(const Node* layer, const CollectBoardLink& link, float lookSize);
// A flyer node on the layer at `at`, its look `lookSize` pixels square.
Node* MakeFlyer(Node& layer, const char* name, FlightPoint at, float lookSize);
}  // namespace flight_layer

}  // namespace pf
