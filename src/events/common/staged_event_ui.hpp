#pragma once
#include <functional>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The small routines the staged events' windows share.
namespace staged_ui {
void Click();
// The key's text in the current language; a missing key leaves the label.
void Key(Text* label, const char* key);
void SetShown(Node* node, bool on);
void SetShown(Button* button, bool on);
// The "Claim", "Play" and "Continue" labels of a window's three action buttons.
void ActionTexts(Button* claim, Button* play, Button* cont);
// The three back at their own size (a window leaving mid-pop).
void ResetActionScales(Button* claim, Button* play, Button* cont);
// A prize box's bubble: unless already shown, `before` runs (the window's catcher shows and every
// bubble hides), then it pops in from nothing; hiding drops its pop.
void PopDetail(Node* detail, const std::function<void()>& before);
void HideDetail(Node* detail);
// The catcher behind an open bubble: a tap hides it and runs `hideDetails`; it starts hidden.
void BindCatcher(Button* catcher, std::function<void()> hideDetails);
// A finished snowman figure of the skeleton looping `animation`, standing at `anchor` of the home
// screen in a spot named `name`; returns the figure (its spot is its parent).
Node* HomeFigure(Node& homeScreen, const std::string& name, Vec2 anchor, const char* skeleton, const std::string& animation);
// The same with the component `T` (which has `mSnowMan`) on its spot, bound to the figure.
template <class T>
T* AttachHomeFigure(Node& homeScreen, const std::string& name, Vec2 anchor, const char* skeleton,
                    const std::string& animation) {
  Node* figure = HomeFigure(homeScreen, name, anchor, skeleton, animation);
  T* component = figure->Parent()->template AddComponent<T>();
  component->mSnowMan = figure;
  return component;
}
}  // namespace staged_ui

}  // namespace pf
