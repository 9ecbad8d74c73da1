#pragma once
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class Text;

// The desktop stand-in of the bottom banner: a strip along the bottom edge (above the safe
// area) while the device shows a banner. It takes the taps on its own strip only and passes
// the back key by.
class StandInBannerWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StandInBannerWindow";
  static constexpr int kSortingOrder = 850;  // under the full-screen overlays
  // A standard 320×50 banner scaled to the 720-pixel-wide design.
  static constexpr float kBannerHeight = 112;

  static void Fill(Node& window);

  Node* mStrip = nullptr;
  Text* mTextAdvert = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshTexts();
};

}  // namespace pf
