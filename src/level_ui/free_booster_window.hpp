#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The offer between a retry tap and the next try after three failures in a row: a video for
// five extra moves, or close and try plainly. The fail screen says what each end does.
class FreeBoosterWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FreeBoosterWindow";
  static constexpr int kSortingOrder = 250;
  static constexpr const char* kVideoUnit = "tryagain";

  static FreeBoosterWindow* Instance() { return sInstance; }
  static void Fill(Node& window);

  FreeBoosterWindow();
  ~FreeBoosterWindow() override;

  void SetCallbacks(std::function<void()> videoPaid, std::function<void()> closed);
  void Ads_Click();
  void Close_Click();
  // The video paid: once, while the offer is up.
  void OnAdRewarded();
  bool Shown() const;

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshTexts();
  // Hides next frame and runs the action once.
  void Finish(std::function<void()> action);

  std::function<void()> videoPaid_;
  std::function<void()> closed_;
  bool done_ = false;
  int hideInFrames_ = -1;
  static FreeBoosterWindow* sInstance;
};

}  // namespace pf
