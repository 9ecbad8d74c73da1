/*
 * Registers the level preview's set-up: the window is filled first, and the seasonal decoration
 * then works on the filled window.
 */
#include "app/boot/seasonal_wiring.hpp"
#include "events/looks/seasonal_looks.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/level_preview_window.hpp"

namespace pf {

void RegisterPreviewLooks() {
  PanelHelper::RegisterWindow(LevelPreviewWindow::kType, [](Node& w) {
    LevelPreviewWindow::Fill(w);
    seasonal_looks::DecoratePreview(w);
  });
}

}  // namespace pf
