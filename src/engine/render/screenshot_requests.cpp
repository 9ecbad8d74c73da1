/*
 * Queues screenshot requests in one process-wide list. Taking them swaps the list out, so a
 * request made while a batch is handled waits for the next take.
 */
#include "engine/render/screenshot_requests.hpp"

namespace pf {

namespace {
std::vector<ScreenshotRequest>& Pending() {
  static std::vector<ScreenshotRequest> pending;
  return pending;
}
}  // namespace

void RequestScreenshot(ScreenshotRequest request) { Pending().push_back(std::move(request)); }

std::vector<ScreenshotRequest> TakeScreenshotRequests() {
  std::vector<ScreenshotRequest> taken;
  taken.swap(Pending());
  return taken;
}

}  // namespace pf
