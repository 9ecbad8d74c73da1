#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// The victory screen's panel that shows how far the next bonus level is: a bar, "n/span" and a
// box that opens once the next one is reached.
class GoldLevelWidget : public Component {
 public:
  static constexpr float kCollectSeconds = 2;
  static constexpr float kCollectScale = 70;  // of the effect template's own size
  struct Progress {
    int done = 0, span = 0;
  };
  // The way to the first milestone (9, 29, 49, ...) above the prize marker.
  static Progress ProgressTo(int currentLevel, int prizeLevel);
  // Builds the panel (bar, text, both box looks, effect parent) under `parent`.
  static GoldLevelWidget* Make(Node& parent);

  void Refresh();
  // A second after the level's progress was saved: refresh, and when the box opens, its burst.
  void StartDelayToRefresh();

  Node* mEffectContent = nullptr;
  Image* mImageProgress = nullptr;
  Text* mTextProgress = nullptr;
  bool opened = false;
  Node* mBoxClose = nullptr;
  Node* mBoxOpen = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;
};

}  // namespace pf
