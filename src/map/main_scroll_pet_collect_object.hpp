#pragma once
#include <functional>
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class MainWindow;
class Node;

// The pet icon a newly won pet flies in as, from the window that gave it to the home screen's
// pet button. Hidden at rest; shown by its caller for one flight; it hides itself on landing.
class MainScrollPetCollectObject : public Component {
 public:
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kLandScale = 0.7f;
  static constexpr const char* kArriveSound = "qox_sound_StarArrival";
  // One icon per pet type (0 stands for no pet).
  static constexpr const char* kIconArt[] = {
      "",
      "art/app/pet_icons/dog.svg",
      "art/app/pet_icons/cat.svg",
      "art/app/pet_icons/panda.svg",
      "art/app/pet_icons/flamingo.svg",
      "art/app/pet_icons/tortoise.svg",
      "art/app/pet_icons/pig.svg",
      "art/app/pet_icons/woodpecker.svg",
      "art/app/pet_icons/little_panda.svg",
  };

  // The hidden icon under the home screen's window.
  static MainScrollPetCollectObject* Build(Node& window, MainWindow* root);

  // Flies the icon of `petType` to the pet button; `arrived` runs once on landing. A second
  // flight before the first lands takes over from where the icon is.
  void FlyToMainButton(int petType, std::function<void()> arrived);

  MainWindow* mRoot = nullptr;
  std::vector<Node*> mPetIconList;
  std::function<void()> onArrive;

 private:
  void OnArrive();
  TweenHandle scale_, move_;
};

}  // namespace pf
