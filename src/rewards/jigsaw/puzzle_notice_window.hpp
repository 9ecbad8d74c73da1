/*
 * Declares the announcement window, with its node pointers filled in by Awake and a close callback
 * that outside code may set.
 */
#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The pop-up that announces the jigsaw collection.
class PuzzleNoticeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "PuzzleNoticeWindow";
  static constexpr int kSortingOrder = 400;
  static void Fill(Node& window);

  // Replaces any callback still waiting; an empty function means nothing is run after closing.
  void SetCloseCallback(std::function<void()> fn) { close_ = std::move(fn); }
  void Close();
  void RefreshTexts();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::function<void()> close_;
  // Set by Close and cleared by OnEnable, so one showing closes once.
  bool closing_ = false;
};

}  // namespace pf
