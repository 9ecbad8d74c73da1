#pragma once
#include <functional>

namespace pf {

// What the jigsaw collection offers the developer window, reached without including it: the
// jigsaw fills it when it registers. Empty: a game without the jigsaw.
struct JigsawLinks {
  // The star totals counted again from the level progress and the bought pieces.
  std::function<void()> recountStars;
};

JigsawLinks& JigsawEntry();

}  // namespace pf
