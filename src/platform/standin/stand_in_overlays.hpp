#pragma once
#include "frame/singleton.hpp"

namespace pf {

// Opens the stand-in overlay of whatever the desktop device has pending: the video panel for
// a rewarded video, the advert card for an interstitial, the store sheet for a purchase, and
// keeps the banner strip up while the device shows a banner. With any other device (headless
// driver, tests) only the account window of a login opens by itself; the others still open by
// name.
class StandInOverlays : public Singleton<StandInOverlays> {
 public:
  // Registers the overlay windows with the window manager.
  static void RegisterWindows();
  // Once a frame, after the platform bridge has delivered its messages.
  void Update();

 private:
  friend class Singleton<StandInOverlays>;
  StandInOverlays() = default;
  bool banner_was_shown_ = false;
};

// The main loop's two calls.
void RegisterStandInWindows();
void UpdateStandInOverlays();

}  // namespace pf
