/*
 * Keeps the screen size and an optional safe area in file-level state; without a safe area, the
 * full current size is returned.
 */
#include "engine/ui/screen.hpp"

#include <optional>

namespace pf {
namespace {
Vec2 gSize{720, 1280};
std::optional<RectF> gSafe;
}  // namespace

Vec2 Screen::Size() { return gSize; }
void Screen::SetSize(Vec2 size) { gSize = size; }
RectF Screen::SafeArea() { return gSafe ? *gSafe : RectF{0, 0, gSize.x, gSize.y}; }
void Screen::SetSafeArea(RectF area) { gSafe = area; }
void Screen::ResetSafeArea() { gSafe.reset(); }

}  // namespace pf
