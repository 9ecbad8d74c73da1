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

// The map's way into a level: offers the free start booster when a video is ready and the
// manager allows it, then starts the level (`play`) whatever the player answers; a video that
// pays puts a free start booster (or extra moves) into the level first.
void PlayWithFreeBoosterOffer(std::function<void()> play);
// The payout of the prompt's video, while the prompt is shown.
void PayFreeBoosterBeforeVideo();

}  // namespace pf
