#pragma once
#include <vector>

#include "editor/editor_card_list.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CardSelectElement;
class Node;
class ScrollView;

enum class EUIStatus { down = 0, up = 1 };

// The editor's element palette: every card in rows of eight. A tap picks the card the grid
// is painted with; tapping the picked card again puts it down. Up and down move the palette
// between its two resting places.
class CardSelectWindow : public WindowBase {
 public:
  static constexpr const char* kType = "CardSelectWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kRows = 201;
  static constexpr int kPerRow = 8;
  static constexpr float kRowHeight = 96;
  static constexpr float kWidth = 720;
  static constexpr float kViewHeightUp = 925.4f;
  static constexpr float kPos1 = 1000;  // top of the palette above the screen's bottom when up
  static constexpr float kPos2 = 380;   // and when down
  static constexpr float kMoveSeconds = 0.2f;

  static void Fill(Node& window);
  static CardSelectWindow* Instance() { return instance_; }

  void SelectCard(const EditorCard& card);
  void Up_Click();
  void Down_Click();
  int SelectedId() const { return mSelectId; }
  EUIStatus Status() const { return mStatus; }
  const std::vector<CardSelectElement*>& Rows() const { return mRows; }
  // Where placing the palette scrolls its rows to: the selected card's row at the top,
  // within the scrollable range (0 when the rows fit the view).
  static float ScrollOffsetFor(int selectedId, float contentHeight, float viewHeight);

  Node* mUI = nullptr;
  ScrollView* mScrollView = nullptr;
  EUIStatus mStatus = EUIStatus::down;
  Button* mButtonUp = nullptr;
  Button* mButtonDown = nullptr;
  Node* mContent = nullptr;
  std::vector<CardSelectElement*> mRows;
  int mSelectId = -1;

  ~CardSelectWindow() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PlaceUI();
  void Broadcast();
  static CardSelectWindow* instance_;
};

}  // namespace pf
