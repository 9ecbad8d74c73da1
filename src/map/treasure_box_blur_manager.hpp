#pragma once
#include <array>

#include "engine/scene/component.hpp"

namespace pf {

class Node;
class ScreenBlur;

// Blurs the screen behind a treasure-box presentation on the home screen: one of three blurs
// fades in or out over 0.3 s while the home screen's side groups slide out of the way. A
// component of the map scene; the presentation that shows it starts and ends it.
class TreasureBoxBlurManager : public Component {
 public:
  static TreasureBoxBlurManager* Instance;
  // Which blur is used: 0 `mBlur`, 1 `mGaussianBlur`, 2 `mSuperBlur`.
  static int mType;
  static constexpr float blurStrength = 4;
  static constexpr float gaussianStrength = 2;
  static constexpr float superInterpolation = 1;
  static constexpr float kFadeSeconds = 0.3f;
  // Over the home screen and the map, under the pop-ups a presentation opens in.
  static constexpr int kSortingOrder = 150;

  // The blur layer and its three effects, off, on the scene root.
  static void Build(Node& root);

  void StartBlur();
  void EndBlur();
  static void DisableBlur();
  static void DisableGaussianBlur();
  static void DisableSuperBlur();

  // An effect: switched on or off, and its one value (strength, or interpolation for the fast blur).
  bool EffectOn(int type) const;
  float EffectValue(int type) const;

  ScreenBlur* mBlur = nullptr;
  ScreenBlur* mGaussianBlur = nullptr;
  ScreenBlur* mSuperBlur = nullptr;

  TreasureBoxBlurManager();
  ~TreasureBoxBlurManager() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ScreenBlur* Effect(int type) const;
  void SetEffectValue(int type, float value);
  void Fade(int type, float from, float to, bool switchOffAtEnd);
  static void Disable(int type);

  std::array<float, 3> values_{};
};

}  // namespace pf
