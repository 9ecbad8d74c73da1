#pragma once
#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/sortable.hpp"

namespace pf {

// The root of a piece of UI. A root canvas sizes itself to the screen by the portrait rule: the
// design is 720 wide when the screen is at least 16:9 tall, else 1280 high, and the node's
// scale turns canvas pixels into screen pixels. A nested canvas draws in its parent canvas's
// sorting slot unless it overrides sorting, when its own sorting layer and order apply.
class Canvas : public Component, public Sortable {
 public:
  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;
  // Canvas size for a screen size (all positive; a zero screen gives the design size).
  static Vec2 ReferenceSize(Vec2 screen);

  bool OverrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool o) { override_sorting_ = o; }
  // The UI camera that draws this canvas (bound by the window manager); null draws on top of all.
  Camera* GetCamera() const;
  void SetCamera(Camera* camera) { camera_ = camera; }
  bool IsRoot() const;
  Canvas* RootCanvas();
  // Sorting of the slot this canvas draws in (its own, or its root's when it does not override).
  const Canvas& SortingCanvas() const;
  float ScaleFactor() const;
  Vec2 CanvasSize() const;

  struct Insets {
    float top = 0, bottom = 0, left = 0, right = 0;
  };
  // The screen's safe-area margins in canvas pixels (zero without notches).
  Insets SafeInsets() const;

  // Root canvases follow the screen; the draw pass calls this every frame.
  void FitToScreen();

 protected:
  void Awake() override;
  void OnEnable() override { FitToScreen(); }

 private:
  Camera* camera_ = nullptr;
  bool override_sorting_ = false;
};

}  // namespace pf
