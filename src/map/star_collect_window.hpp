#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Node;
class StarCollectWindow;

// One flying star: up from the level, a dip, then on to the pass button.
class StarCollectElement : public Component {
 public:
  void Fly();
  StarCollectWindow* mRoot = nullptr;
  Vec2 spread{0, 0};
  Vec2 end{0, 0};
};

// Back on the map after a won level, the pass stars it earned rise from the level's point and
// fly to the home screen's pass button, which counts each one as it lands; the window closes
// half a second after the last and runs its close callback.
class StarCollectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StarCollectWindow";
  static constexpr int kSortingOrder = 250;
  static constexpr int kMaxStars = 3;
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~StarCollectWindow() override;
  static StarCollectWindow* Instance;
  static void Fill(Node& window);

  void SetUp(int stars, std::function<void()> closed);
  void OnStarArrived();
  void OnNothingToFly();
  int Stars() const { return stars_; }

  std::vector<Node*> mStarList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Launch(int n, Vec2 start, Vec2 end);
  int stars_ = 0;
  int arrived_ = 0;
  std::function<void()> closed_;
};

}  // namespace pf
