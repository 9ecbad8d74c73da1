#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"
#include "level_ui/curve_flight.hpp"

namespace pf {

class Node;

// The overlay that makes granted coins visible: 10 to 20 coins leave a screen point, swing out
// to the right and fly to the coin counter (the shop's while the shop is open), each landing
// counting the counters one step up. Input below is blocked while coins fly. It is made with the
// map and the gameplay scenes and stays for the scene, shown only while coins are in the air.
class PropCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PropCollectWindow";
  static constexpr const char* kShopWindow = "ShopWindow";
  static constexpr int kSortingOrder = 900;  // over every pop-up the coins come from
  static constexpr int kMinIcons = 10, kMaxIcons = 20;
  static constexpr float kFlightSeconds = 0.75f;
  static constexpr float kIconInterval = 0.1f;  // between launches
  static constexpr float kSwing = 200;          // the curve's control point, right of the start
  static constexpr float kIconSize = 64;
  static constexpr const char* kLandSound = "qox_getCoin";

  static void Fill(Node& window);
  static void RegisterWindow();
  // Opens the overlay for the scene being entered.
  static void OpenForScene();
  static PropCollectWindow* Instance();
  static int ClampIcons(int requested);

  // Launches the coins from `screenPoint`; `done` runs once, when the last coin in the air
  // (of this or an earlier request) has landed. A request while coins fly adds its coins and
  // keeps the earlier continuations: each runs once.
  void ShowCollect(Vec2 screenPoint, int icons, std::function<void()> done);
  void OnIconArrived();
  int PendingCount() const { return pending_; }
  bool Blocking() const;

  Node* mBlock = nullptr;
  Node* mContent = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Launch(FlightPoint start, FlightPoint target, int index);

  int pending_ = 0;
  std::vector<std::function<void()>> done_;
};

}  // namespace pf
