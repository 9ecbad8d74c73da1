#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class GamePlay;
class Node;
class Text;

// After a level whose gift box was left unopened: 250 coins for a video, before the victory or
// fail screen. Closing it (or the coin pop-up after the video) goes on to that screen.
class GiftBoxInGameToCoinWindow : public WindowBase {
 public:
  static constexpr const char* kType = "GiftBoxInGameToCoinWindow";
  static constexpr const char* kVideoUnit = "gameover";
  static constexpr int kSortingOrder = 220;

  static void Fill(Node& window);
  static void RegisterWindow();
  static GiftBoxInGameToCoinWindow* Instance();
  // The level ends with its box unopened: the offer opens when a video is ready for a player
  // who never paid, past level 20, and `next` runs when it is done; else `next` runs at once.
  static void OfferThen(bool boxUnopened, std::function<void()> next);

  void Get_Click();
  void Close_Click();
  // The video paid (the manager granted the coins): the coin pop-up, then the next screen.
  void WatchAd_CallBack();
  // A video of this offer is awaited and not yet paid.
  bool AwaitingVideo() const { return shown_ && !paid_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonGet = nullptr;
  Text* mTextGet = nullptr;
  std::function<void()> OnClosed;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyTexts();
  void RunClosed();

  bool shown_ = false, paid_ = false, closing_ = false;
};

}  // namespace pf
