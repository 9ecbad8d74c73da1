#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class Text;

// The prompt before a level: a free start booster for watching a video, or no thanks. The
// opener says what each button does.
class FreeBoosterBeforeWindow : public WindowBase {
 public:
  static constexpr const char* kType = "FreeBoosterBeforeWindow";
  static constexpr int kSortingOrder = 400;
  static constexpr float kBackdropAlpha = 0.86f;

  static FreeBoosterBeforeWindow* Instance() { return sInstance; }
  static void Fill(Node& window);

  FreeBoosterBeforeWindow();
  ~FreeBoosterBeforeWindow() override;

  void Setup(std::function<void()> onWatch, std::function<void()> onNoThanks);
  void Ads_Click();
  void NoThanks_Click();

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonNoThanks = nullptr;
  Text* mTextNoThanks = nullptr;
  Button* mButtonAds = nullptr;
  Text* mTextAds = nullptr;
  std::function<void()> OnWatch;
  std::function<void()> OnNoThanks;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void ApplyTexts();
  static FreeBoosterBeforeWindow* sInstance;
};

// The offer before a level, for the map (through the feature links): shows the prompt when a
// video is ready and the manager allows it; false otherwise. "No thanks" runs `start`, a video
// that paid runs `paid` (which gives the prize and starts the level).
bool ShowFreeBoosterBeforeOffer(std::function<void()> start, std::function<void()> paid);
// The payout of the prompt's video, while the prompt is shown.
void PayFreeBoosterBeforeVideo();

}  // namespace pf
