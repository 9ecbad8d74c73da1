#pragma once
#include <functional>
#include <vector>

#include "engine/input/pointer_target.hpp"
#include "engine/motion/task_handle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class PinTuWindow;
class PuzzleBoardLayout;
class PuzzleState;
class RectTransform;
class ScrollView;
class Text;

enum class DragAxis { none, horizontal, vertical };

// One piece of the open puzzle: in the tray it can be bought and lifted up; on the board it is
// dragged, alone or with its group, and snaps to the nearest cell when let go.
class PieceElement : public Component, public PointerTarget {
 public:
  static constexpr float kTrayScale = 0.8f;

  PinTuWindow* mRoot = nullptr;
  Node* mImage = nullptr;
  Image* mPicture = nullptr;
  Image* mOutline = nullptr;
  Image* mBG = nullptr;
  Button* mButtonUnlock = nullptr;
  Text* mTextStarCost = nullptr;
  Node* mImageGroup = nullptr;

  static void Build(Node& piece);
  void SetPiece(PuzzleBoardLayout* layout);
  PuzzleBoardLayout* Layout() const { return layout_; }
  void Refresh();
  void RefreshMaterial();
  void RefreshLock();
  void MoveToCell();
  void Unlock_Click();
  void PlayJoinEffect();
  // The board units of the piece's local position (y up), under the board.
  Vec2 BoardPosition() const;

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

  // Where a board drop at (x, y) board units lands: the nearest cell, kept inside the picture.
  static int DropColumn(float x);
  static int DropRow(float y);
  // The cell a group member dropped on `target` may take so the whole group stays inside.
  static void ClampGroupMove(int cx, int cy, int cMin, int cMax, int rMin, int rMax, int& column, int& row);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FindParts();
  void EndBoardDrag();
  PuzzleBoardLayout* layout_ = nullptr;
  DragAxis axis_ = DragAxis::none;
  Vec2 accumulated_;
  Vec2 last_;
  bool dragging_ = false;
};

// The board of one puzzle: the picture area above, the tray of pieces not on it below.
class PinTuWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PinTuWindow";
  static constexpr int kSortingOrder = 300;
  static constexpr float kTraySlot = 125;
  static constexpr float kTrayY = 84;
  static PinTuWindow* Instance;
  static void Fill(Node& window);

  PinTuWindow();
  ~PinTuWindow() override;

  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void RefreshStarNum();
  void ResetPinTuWindow();
  void OnSwitchDown();
  void OnSwitchUp();
  void CheckComplete();
  void OnCloseClick();
  void PlayClose();
  void RecyclePieces();
  Node* TakePooledPiece();
  void LayoutPieces();
  void LayoutTray(PieceElement* leave);
  void GrowTray(int n);
  void BringGroupToFront(int group);
  void SendGroupToBack(int group);
  void MoveGroupBy(PieceElement* moved, Vec2 delta);
  void ShiftGroupCells(PieceElement* moved, int dc, int dr);
  void PlayGroupTips(int group);
  // The screen rectangle of the board between the corner markers, clamped to the frame; empty
  // when none of it lies on the frame.
  RectF GetRect() const;
  static RectF ClampToScreen(RectF r, Vec2 screen);
  PieceElement* ElementOf(int index) const;
  const std::vector<PieceElement*>& ActivePieces() const { return active_; }
  bool Closing() const { return closing_; }
  bool InTrayArea(Vec2 screen) const;
  PuzzleState* Puzzle() const;

  CanvasGroup* mCanvasGroup = nullptr;
  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Node* mBottomGroup = nullptr;
  Text* mTextStarNum = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonSwitch = nullptr;
  Image* mImageDecolor = nullptr;
  Image* mImageNormal = nullptr;
  Text* mTextName = nullptr;
  Node* mContent = nullptr;
  Node* mPrefab = nullptr;
  ScrollView* mScrollRect = nullptr;
  RectTransform* mTrayContent = nullptr;
  Node* mLeftBottom = nullptr;
  Node* mLeftTop = nullptr;
  Node* mRightBottom = nullptr;
  Node* mRightTop = nullptr;
  Text* mTextComplete = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Screenshots();
  void RunClose();
  std::function<void()> close_;
  std::vector<PieceElement*> active_;
  std::vector<Node*> pool_;
  Vec2 bottomRest_;
  bool closing_ = false;
  bool started_ = false;
  TaskHandle snapshot_;
};

}  // namespace pf
