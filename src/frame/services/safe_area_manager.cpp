#include "frame/services/safe_area_manager.hpp"

#include <algorithm>

namespace pf {
namespace {
// Only part of the unsafe band is taken: the windows' own margins cover the rest.
constexpr float kTopShare = 0.64f;
constexpr float kBottomShare = 0.49f;
float Fraction(float f) { return f == f ? std::clamp(f, 0.f, 0.5f) : 0.f; }
}  // namespace

void SafeAreaManager::SetScreen(float canvas_height, float top, float bottom) {
  canvas_height_ = std::max(0.f, canvas_height);
  top_ = Fraction(top);
  bottom_ = Fraction(bottom);
}

float SafeAreaManager::GetTopInset() const { return top_ * canvas_height_ * kTopShare; }
float SafeAreaManager::GetBottomInset() const { return bottom_ * canvas_height_ * kBottomShare; }

}  // namespace pf
