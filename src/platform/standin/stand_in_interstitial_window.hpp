#pragma once
#include "frame/windows/window_base.hpp"
#include "platform/standin/stand_in_countdown.hpp"

namespace pf {

class Image;
class Node;
class Text;

// The desktop stand-in of an interstitial advert: a full-screen card that closes itself after
// its count-down and then tells the desktop device it is gone. It has no close button and
// swallows the back key, as a phone's interstitial does while it counts down.
class StandInInterstitialWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StandInInterstitialWindow";
  static constexpr int kSortingOrder = 900;

  static void Fill(Node& window);

  double Remaining() const { return countdown_.Remaining(); }

  Text* mTextTitle = nullptr;
  Text* mTextCountdown = nullptr;
  Image* mImageProgress = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshTexts();

  StandInCountdown countdown_;
  bool closed_ = true;
};

}  // namespace pf
