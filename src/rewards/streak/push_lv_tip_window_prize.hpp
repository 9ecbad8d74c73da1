#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// Explains the win streak and shows how far the running one has come on a three-stage bar.
// Opened with Play (the home and side buttons: the current level's preview follows) or with
// Continue (once, from the map's entry chain). Close and the back key are Continue.
class PushLvTipWindow_Prize : public WindowBase {
 public:
  static constexpr const char* kType = "PushLvTipWindow_Prize";
  static constexpr int kSortingOrder = 400;
  static constexpr float kMoveDelay = 0.5f, kMoveSeconds = 0.2f;
  static constexpr int kStages = 3;

  struct StageLook {
    int highlighted;  // -1: none
    int marker;       // index into mPosList
    float fill;
  };
  // The bar for a streak count.
  static StageLook LookFor(int winCount);

  static void Fill(Node& window);
  // Opens the window and sets its callbacks; false when it could not open.
  static bool Open(std::function<void()> onPlay, std::function<void()> onContinue);

  void Setup(std::function<void()> onPlay, std::function<void()> onContinue);
  void ResetWindow();
  void RefreshTexts();
  void OnPlayClick();
  void OnContinueClick();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonPlay = nullptr;
  Button* mButtonContinue = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<Node*> mNormalBgList;
  std::vector<Node*> mBgList;
  Image* mFG = nullptr;
  std::vector<Node*> mPosList;
  Node* mSign = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void ShowStage(int highlighted);
  void Leave(std::function<void()>& callback);
  std::function<void()> play_, continue_;
  bool leaving_ = false;
};

}  // namespace pf
