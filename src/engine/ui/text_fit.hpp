#pragma once
#include <vector>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;

// A shown text whose lines, as the renderer lays them out, run outside its own box or over a
// picture beside it (a sibling node's image that is not the plate the text sits on).
struct TextFitProblem {
  const Node* text = nullptr;
  const Node* image = nullptr;  // null: the text runs outside its box
  RectF box;                    // the text's box on the canvas
  RectF ink;                    // where its lines are drawn
};

// The problems of every shown text under `root` that lies at least partly on `screen`.
std::vector<TextFitProblem> FindTextFitProblems(const Node& root, const RectF& screen);

}  // namespace pf
