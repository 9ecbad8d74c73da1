#pragma once
#include <vector>

#include "engine/motion/tween.hpp"

namespace pf {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class RectTransform;

// Tweens of scene nodes, as values to run alone or in a Sequence:
//   Sequence{}.Append(ScaleTo(panel, {1.05f, 1.05f}, 0.2f, Ease::OutSine)).Run(&panel);
// Each is owned by the node (Tweens().KillOwner(&node) stops it); tweens of a component are
// also guarded by that component, so removing the component alone stops them too. A disabled or
// destroyed node ends its tweens without completing them.

// Position in root space (canvas pixels for UI nodes).
Tween MoveTo(Node& node, Vec2 target, float duration, Ease ease = kDefaultEase);
// Position in the parent's space; MoveX/MoveY change one coordinate and leave the other free.
Tween LocalMoveTo(Node& node, Vec2 target, float duration, Ease ease = kDefaultEase);
Tween MoveX(Node& node, float x, float duration, Ease ease = kDefaultEase);
Tween MoveY(Node& node, float y, float duration, Ease ease = kDefaultEase);
Tween ScaleTo(Node& node, Vec2 scale, float duration, Ease ease = kDefaultEase);
Tween ScaleTo(Node& node, float scale, float duration, Ease ease = kDefaultEase);
// Rotation in degrees, turning the shortest way.
Tween RotateTo(Node& node, float degrees, float duration, Ease ease = kDefaultEase);
Tween AnchoredMoveTo(RectTransform& rect, Vec2 target, float duration, Ease ease = kDefaultEase);

// Image and Text are both graphics.
Tween FadeTo(Graphic& graphic, float alpha, float duration, Ease ease = kDefaultEase);
Tween FadeTo(CanvasGroup& group, float alpha, float duration, Ease ease = kDefaultEase);
Tween ColorTo(Graphic& graphic, Color color, float duration, Ease ease = kDefaultEase);
Tween FillTo(Image& image, float amount, float duration, Ease ease = kDefaultEase);

// Shakes around the local value found at start (see Shake in tween.hpp).
Tween ShakePosition(Node& node, Vec2 strength, ShakeParams params = {});
Tween ShakeScale(Node& node, Vec2 strength, ShakeParams params = {});
Tween ShakeScale(Node& node, float strength, ShakeParams params = {});
Tween ShakeRotation(Node& node, float degrees, ShakeParams params = {});

// Hops to a local position; `power` is the height of each hop, upwards on screen for UI nodes
// (y down) and along +y for world nodes.
Tween JumpTo(Node& node, Vec2 target, float power, int jumps, float duration);
// A Catmull-Rom curve in local space from the current position through `points`.
Tween PathTo(Node& node, std::vector<Vec2> points, float duration, Ease ease = kDefaultEase);

}  // namespace pf
