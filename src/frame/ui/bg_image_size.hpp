#pragma once
#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;

// Scales the 720 x 1280 background so it covers its parent, checked once a second (the window
// may be resized). Timed levels play over a black background instead of the picture.
class BGImageSize final : public Component {
 public:
  static constexpr float kDesignWidth = 720, kDesignHeight = 1280;
  static constexpr const char* kBlackPicture = "art/ui/background_black.svg";
  static BGImageSize* Instance;

  Image* mImage = nullptr;                // the background image
  std::string mSp_Black = kBlackPicture;  // the black picture

  // A centred 720 x 1280 picture named `name` under `parent`, fitted by its own BGImageSize.
  static BGImageSize* Build(Node* parent, const std::string& name, const std::string& sprite);
  static float CoverScale(float width, float height);
  void UpdateSize();
  // Black for the level being played when it is a timed level, the picture otherwise.
  void RefreshBackgroundSprite();

  BGImageSize() { Instance = this; }
  ~BGImageSize() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task UpdateSize_Loop();
};

}  // namespace pf
