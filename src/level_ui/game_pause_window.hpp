#pragma once
#include <array>

#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
struct VolumeSettings;

// The in-level settings menu in the bottom-right corner: from the continue button three
// buttons fan out upwards on a growing strip — leave the level, sound on/off, music on/off.
// Leaving goes through the quit confirmation.
class GamePauseWindow : public WindowBase {
 public:
  static constexpr const char* kType = "GamePauseWindow";
  static constexpr int kSortingOrder = 150;
  static constexpr float kBackdropAlpha = 0.8f;
  static constexpr float kFanSeconds = 0.2f;
  static constexpr float kCloseSeconds = 0.3f;     // the window hides this long after a close tap
  static constexpr float kLeaveHideSeconds = 0.1f;  // leaving skips the fold-in
  static constexpr float kGroupFolded = 0.8f;
  static constexpr Vec2 kStripFolded{101, 120};
  static constexpr Vec2 kStripOpen{101, 470};

  static void Fill(Node& window);

  void RePlay_Click();
  void ToggleSound();
  void ToggleMusic();
  void Close();
  bool Closing() const { return closing_; }

  Node* mBG = nullptr;
  Image* mBlackBG = nullptr;
  Node* mButtonRePlay = nullptr;
  Node* mButtonSound = nullptr;
  Node* mButtonMusic = nullptr;
  Node* mButtonContinue = nullptr;
  Node* mImageBG = nullptr;
  Node* mRightBottom = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshSwitches();
  void Toggle(bool VolumeSettings::*muted);
  void PlaceCorner(bool withBanner);
  void StopMotion();

  std::array<Vec2, 4> homes_{};  // leave, sound, music, continue
  Vec2 cornerHome_{};
  bool closing_ = false;
};

}  // namespace pf
