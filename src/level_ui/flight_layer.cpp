/*
 * Lays out the canvas that flight overlays draw on and turns screen and board positions into
 * points on it. Make builds the layer the other functions work with; a cell goes through the
 * link's cellToScreen and then FromScreen, and a missing step yields no point.
 */
#include "level_ui/flight_layer.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/windows/cover_layout.hpp"

namespace pf::flight_layer {

Node* Make(Node& window, int sortingOrder) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Node* layer = window.AddChild(kLayerName);
  auto* r = layer->AddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetPivot({0, 0});  // flyers are placed from the top-left corner
  r->SetSizeDelta({0, 0});
  return layer;
}

std::optional<FlightPoint> FromScreen(const Node* layer, std::optional<Vec2> screen) {
  if (!screen || !layer || !layer->Rect()) return std::nullopt;
  // The rect's local y grows downward from its top-left pivot while flight points count upward, so
  // local (100, 250) becomes (100, -250).
  const Vec2 local = layer->Rect()->ScreenToLocal(*screen);
  return FlightPoint{local.x, -local.y};
}

std::optional<FlightPoint> CellPoint(const Node* layer, const CollectBoardLink& link, GridPos cell) {
  if (!link.cellToScreen) return std::nullopt;
  return FromScreen(layer, link.cellToScreen(cell));
}

// Measures two neighbouring cells, so the zoom on screen is included: cells 90 apart with a look
// of 120 give 0.75. Coinciding points also give 1.
float BoardZoom(const Node* layer, const CollectBoardLink& link, float lookSize) {
  const auto a = CellPoint(layer, link, GridPos{0, 0});
  const auto b = CellPoint(layer, link, GridPos{1, 0});
  if (!a || !b) return 1;
  const float cell = FlightDistance(*a, *b);
  return cell > 0 ? cell / lookSize : 1;
}

Node* MakeFlyer(Node& layer, const char* name, FlightPoint at, float lookSize) {
  Node* node = layer.AddChild(name);
  auto* rect = node->AddComponent<RectTransform>();
  rect->SetAnchor({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({lookSize, lookSize});
  PlaceOnFlightPoint(*node, at);
  return node;
}

}  // namespace pf::flight_layer
