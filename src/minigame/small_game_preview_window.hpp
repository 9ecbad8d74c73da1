#pragma once
#include <functional>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "minigame/small_game_info.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The mini-game's stage card from the home screen: the stage waiting longest with its picture,
// prize and Go. A timed stage plays as a level of the board scene, a stick puzzle in the
// mini-game scene; a stick puzzle without a scene yet shows that it is coming.
class SmallGamePreviewWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SmallGamePreviewWindow";
  static constexpr int kSortingOrder = 120;

  static void Fill(Node& window);
  void Show(std::function<void()> closeCallback);
  void Refresh();
  void Play_Click();
  void Close_Click();
  // The stage on the card, or null when no stage waits.
  const SmallGameInfo* Stage() const { return hasStage_ ? &stage_ : nullptr; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextPrize = nullptr;
  Text* mTextPrizeNum = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonPlay = nullptr;
  Node* mDog = nullptr;
  Node* mPiece = nullptr;
  std::vector<Node*> mPicList;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyTexts();

  SmallGameInfo stage_;
  bool hasStage_ = false;
  bool acted_ = false;  // Play or Close taken: the card leaves
  std::function<void()> closeCallback_;
};

}  // namespace pf
