#pragma once
#include "frame/singleton.hpp"

namespace pf {

// Safe-area insets in canvas units. The backend reports the unsafe fractions of the screen
// (0 on screens without a notch); windows shift top-anchored parts down by the top inset
// and bottom-anchored parts up by the bottom inset.
class SafeAreaManager : public Singleton<SafeAreaManager> {
 public:
  void SetScreen(float canvas_height, float unsafe_top_fraction, float unsafe_bottom_fraction);
  float GetTopInset() const;
  float GetBottomInset() const;

 private:
  friend class Singleton<SafeAreaManager>;
  SafeAreaManager() = default;
  float canvas_height_ = 0, top_ = 0, bottom_ = 0;
};

}  // namespace pf
