#pragma once
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"
#include "rewards/jigsaw/puzzle_state.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// A prize box: closed, or glowing when it can be opened.
class PinTuBoxElement : public Component {
 public:
  Node* mNormal = nullptr;
  Node* mCanGetPrize = nullptr;
  void SetCanGet(bool can);

 protected:
  void Awake() override;
};

// What a box holds, popping in when shown.
class PinTuPrizeElement : public Component {
 public:
  std::vector<Image*> mIconList;
  std::vector<Text*> mTextNumList;
  void SetPrizes(const std::vector<PrizeLabelText>& lines);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle pop_;
};

// The three prize boxes of the puzzle open on the board, above the picture: each box not yet
// taken with its progress bar; an open box pays when tapped, a closed one shows what it holds.
// It lives in the board window and acts whenever that shows a puzzle.
class PinTuExpandWindow : public Component {
 public:
  static constexpr int kNeeds[PuzzleState::kBoxCount] = {8, 20, 36};
  static PinTuExpandWindow* Instance;
  static void Build(Node& parent);
  ~PinTuExpandWindow() override;

  void UpdateBoxStatus();
  void FillPrizeDetails();
  void OnBoxClick(Node& box);
  void OnBlockClick();
  void GetPrize(int box);
  // The bar value of each box for a place progress: min(left, need), the left dropping by each
  // need in turn (below 0 the bar hides).
  static std::vector<int> Segments(int placeProgress);

  std::vector<Node*> mPrizeObj_List;
  std::vector<PinTuPrizeElement*> mPrizeDetail_List;
  Button* mBlock = nullptr;
  std::vector<Text*> mProgress_List;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pf
