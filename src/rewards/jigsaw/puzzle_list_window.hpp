#pragma once
#include <vector>

#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class PuzzleListWindow;
class PuzzleState;
class Text;

// One puzzle's tile: title, board snapshot or picture, and its place progress out of 64.
class PuzzleListElement : public Component {
 public:
  PuzzleListWindow* mRoot = nullptr;
  Button* mBG = nullptr;
  Image* mIcon = nullptr;
  Text* mTextName = nullptr;
  Node* mUnknow = nullptr;
  Text* mTextProgress = nullptr;
  Text* mTextPresent = nullptr;

  void SetPuzzle(PuzzleState* puzzle);
  void Refresh();
  void BG_Click();
  PuzzleState* Puzzle() const { return puzzle_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FindParts();
  PuzzleState* puzzle_ = nullptr;
};

// The jigsaw collection's entry screen: the eleven puzzles four to a page, and the stars left.
class PuzzleListWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PuzzleListWindow";
  static constexpr int kSortingOrder = 250;
  static constexpr float kColumn = 230, kRow = 310, kPage = 460;
  static PuzzleListWindow* Instance;
  static void Fill(Node& window);

  PuzzleListWindow();
  ~PuzzleListWindow() override;

  void RefreshTexts();
  void Refresh();
  void RefreshElements();
  void OnCloseClick();
  void OnLastClick();
  void OnNextClick();
  void OpenPuzzle(PuzzleState* puzzle);
  void Reactivate();
  // The content's x a page step goes to from `x`, kept between the last page and the first.
  static float PageTarget(float x, float step, float lowest);
  float LowestX() const { return lowest_; }
  const std::vector<PuzzleListElement*>& Tiles() const { return tiles_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  Node* mPrefab = nullptr;
  Node* mContent = nullptr;
  Button* mButtonLast = nullptr;
  Button* mButtonNext = nullptr;
  Text* mTextStarNum = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void BuildElements();
  void MoveBy(float step);
  std::vector<PuzzleListElement*> tiles_;
  float lowest_ = 0;
  bool closing_ = false;
};

}  // namespace pf
