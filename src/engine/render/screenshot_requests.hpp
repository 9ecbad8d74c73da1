#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace pf {

// A picture of the frame that game code asks for (a tool photographing levels): the frame loop
// takes it after the frame's draw, so it shows that frame, and then calls `done` with whether
// the file was written.
struct ScreenshotRequest {
  std::string path;
  std::optional<RectF> region;  // logical pixels; none: the whole frame
  std::function<void(bool written)> done;
};

void RequestScreenshot(ScreenshotRequest request);
// The requests made since the last call (the frame loop's side).
std::vector<ScreenshotRequest> TakeScreenshotRequests();

}  // namespace pf
