#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "level_ui/collect_kind.hpp"
#include "level_ui/curve_flight.hpp"
#include "level_ui/flight_layer.hpp"

namespace pf {

class GamePlay;
class Node;

// One goal flight, queued or in the air.
struct CollectFlightData {
  CollectKind kind = CollectKind::none;
  int slot = -1;  // level target and goal entry, -1 for a curtain-only piece
  int regionIndex = -1;
  int regionTargetIndex = -1;
  GridPos cell;
  EItemType item = EItemType::none;
  EColorType colour = EColorType::none;
  FlightPoint uiPosition;  // the cell in the overlay's space
  int level = 0;           // the level load it belongs to: an earlier level's flight credits nothing
};

// The overlay that flies each counted goal piece from its cell to its goal entry on the HUD
// (or to its curtain), where the goal's landed count rises only when the piece arrives. The
// board queues flights during its frame; at the end of the frame they are launched per slot,
// lowest first, each fanning out a little deeper than the one before. While anything is
// queued or in the air the board waits before it decides the move.
class ItemCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "ItemCollectWindow";
  static constexpr int kSortingOrder = 12;  // above the HUD, under its dialogs
  static constexpr int kSlots = 4;
  static constexpr float kLookSize = 100;   // canvas pixels of a flyer's look at scale 1
  static constexpr float kGoalSizeBase = 1.167f;
  static constexpr float kRegionSizeBase = 1.f;
  static constexpr const char* kLandSound = "qox_sound_button_clicked";
  static constexpr const char* kBirdSound = "qox_sound_bird_collect";

  static void Fill(Node& window);
  ~ItemCollectWindow() override {
    if (sInstance == this) sInstance = nullptr;
  }
  static ItemCollectWindow* Instance() { return sInstance; }

  void SetBoard(CollectBoardLink link);
  const CollectBoardLink& Board() const { return link_; }

  void AddCollectFlight(CollectFlightData flight);
  bool HasPending() const;
  int PendingCount() const { return pendingCount_; }
  // Level load: the count, the queues and every flyer of the earlier level go.
  void ResetPending();
  void OnFlightArrived(const CollectFlightData& flight);
  // Null for a kind without a template.
  const FlyerTemplate* GetTemplate(int kind) const;
  // The scene's templates (tests take one away).
  FlyerTemplates& Templates() { return templates_; }
  int Level() const { return level_; }
  size_t FlyersInAir() const;

  // The flyer's set-up, split out so the paths can be checked without a scene.
  static FlightPoint CommonControl(FlightPoint p0, FlightPoint end, int k, float lowest, float fan);
  static FlightPoint SpringControl(FlightPoint p0, FlightPoint end, int k);
  static FlightPoint HopControl(FlightPoint p0, FlightPoint end);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate(const FrameClock& clock) override;

 private:
  void TakeBoardFlights();
  void LaunchBatch(std::vector<CollectFlightData>& queue);
  void Launch(CollectFlightData flight, int k, float lowest);
  FlightPoint TargetPoint(const CollectFlightData& flight) const;

  static inline ItemCollectWindow* sInstance = nullptr;
  CollectBoardLink link_;
  FlyerTemplates templates_{};
  std::array<std::vector<CollectFlightData>, kSlots> queues_;
  int pendingCount_ = 0;
  int level_ = 0;
  Node* layer_ = nullptr;
};

}  // namespace pf
