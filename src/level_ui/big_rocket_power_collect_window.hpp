#pragma once
#include <array>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "frame/windows/window_base.hpp"
#include "level_ui/curve_flight.hpp"
#include "level_ui/item_collect_window.hpp"

namespace pf {

// One unit of power on its way from a cleared cube to its big rocket.
struct RocketPowerFlightData {
  int rocketIndex = -1;  // element index of the rocket
  int colour = 0;        // EColorType value; selects the queue and the look
  GridPos from, to;      // the cleared cell and the rocket's cell
  FlightPoint uiStart, uiEnd;
  float delay = -1;      // seconds before launch; 0 or less: at the end of this frame
  int level = 0;
};

// The overlay that shows big-rocket power flying from each cleared cube of the rocket's
// colour to the rocket: queued per colour, launched at the end of the frame lowest first,
// each later one a little slower. The board waits for it before a charged rocket fires.
class BigRocketPowerCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "BigRocketPowerCollectWindow";
  static constexpr int kSortingOrder = 11;  // above the HUD, under the goal flights
  static constexpr int kColours = 7;
  static constexpr float kSpeed = 1500;     // canvas pixels per second of the control polygon
  static constexpr float kDip = 300;        // the power dips this far below both ends
  static constexpr float kRankTime = 0.1f;  // extra seconds per rank in a batch
  static constexpr float kEndScale = 0.5f;  // of the start size
  static constexpr float kGroupDelay = 0.5f, kGroupRankDelay = 0.1f;  // a tapped group's launch delays
  static constexpr float kLookSize = ItemCollectWindow::kLookSize;
  static constexpr const char* kLandSound = "qox_sound_button_clicked";

  static void Fill(Node& window);
  ~BigRocketPowerCollectWindow() override {
    if (sInstance == this) sInstance = nullptr;
  }
  static BigRocketPowerCollectWindow* Instance() { return sInstance; }

  void SetBoard(CollectBoardLink link) { link_ = std::move(link); }
  void AddFlight(RocketPowerFlightData flight);
  bool HasPending() const;
  int PendingCount() const { return pendingCount_; }
  // Level load: the count, the waiting and queued units and the flyers of the earlier level go.
  void ResetPending();
  void OnFlightArrived(const RocketPowerFlightData& flight);
  size_t FlyersInAir() const;

  static FlightPoint PowerControl(FlightPoint p0, FlightPoint end);
  static float PowerDuration(FlightPoint p0, FlightPoint end, int k);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate(const FrameClock& clock) override;

 private:
  void Queue(RocketPowerFlightData flight);
  void LaunchBatch(std::vector<RocketPowerFlightData>& queue);
  void Launch(const RocketPowerFlightData& flight, int k);

  static inline BigRocketPowerCollectWindow* sInstance = nullptr;
  CollectBoardLink link_;
  std::array<std::vector<RocketPowerFlightData>, kColours> queues_;
  std::vector<RocketPowerFlightData> delayed_;
  int pendingCount_ = 0;
  int level_ = 0;
  Node* layer_ = nullptr;
};

}  // namespace pf
