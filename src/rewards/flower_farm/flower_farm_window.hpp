#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"
#include "rewards/flower_farm/flower_farm_manager.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One flower row: ready with its Receive button, growing with its count-down, or locked (by
// level, or the cash flower).
class FlowerFarmElement : public Component {
 public:
  Node* mHasReady = nullptr;
  Node* mNotReady = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonReceive = nullptr;
  Text* mTextReceive = nullptr;
  Button* mButtonCash = nullptr;
  Text* mTextCash = nullptr;
  Node* mCountDownObj = nullptr;
  Text* mTextCountDown = nullptr;
  Text* mTextLock = nullptr;

  void Init(FlowerFarmFlower* flower);
  void RefreshTexts();
  void RefreshStatus();
  FlowerFarmFlower* Flower() const { return flower_; }
  // Finds its parts; the window hands a row its flower before the row's own Awake has run.
  void Bind();

 protected:
  void Awake() override { Bind(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnReceive();
  FlowerFarmFlower* flower_ = nullptr;
  bool bound_ = false;
};

// The six flowers of the farm, opened from the home screen.
class FlowerFarmWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FlowerFarmWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr int kRows = 6;
  static FlowerFarmWindow* Instance;
  static void Fill(Node& window);

  FlowerFarmWindow();
  ~FlowerFarmWindow() override;

  void RefreshTexts();
  void Close();
  std::vector<FlowerFarmElement*> mElementList;
  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool closing_ = false;
};

}  // namespace pf
