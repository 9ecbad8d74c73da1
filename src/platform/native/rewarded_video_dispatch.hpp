#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/native/rewarded_video_placement.hpp"

namespace pf {

// Who pays a completed rewarded video, by placement. Each feature registers its own handler
// where it is built; a handler checks that its window is still open before it pays.
class RewardedVideoDispatch {
 public:
  using Handler = std::function<void()>;
  struct Pending {
    RewardedVideoPlacement placement;
    const char* feature;  // the feature that will register it
  };

  // Replaces an earlier handler of the placement. autoMax takes none.
  void Register(RewardedVideoPlacement p, Handler handler);
  void Unregister(RewardedVideoPlacement p);
  bool HasHandler(RewardedVideoPlacement p) const;
  // False when there is no handler (the video then pays nothing).
  bool Dispatch(RewardedVideoPlacement p) const;

  // Placements whose features are not built yet; a feature removes its row when it registers.
  static const std::vector<Pending>& NotYetBuilt();
  // Placements whose handlers the game's features register at start-up, above this floor.
  static const std::vector<Pending>& RegisteredByFeatures();

 private:
  std::array<Handler, kPlacementCount> handlers_;
};

}  // namespace pf
