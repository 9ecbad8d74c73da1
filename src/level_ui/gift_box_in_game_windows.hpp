#pragma once
#include <functional>

#include "frame/windows/video_offer_window.hpp"

namespace pf {

class GamePlay;
class Node;

// After a level whose gift box was left unopened: 250 coins for a video, before the victory or
// fail screen. Closing it (or the coin pop-up after the video) goes on to that screen.
class GiftBoxInGameToCoinWindow : public VideoOfferWindow {
 public:
  static constexpr const char* kType = "GiftBoxInGameToCoinWindow";
  static constexpr const char* kVideoUnit = "gameover";
  static constexpr int kSortingOrder = 220;

  GiftBoxInGameToCoinWindow() : VideoOfferWindow({"FreeGifts", "WatchVideoToGetOtherRewards", "Open"}) {}

  static void Fill(Node& window);
  static void RegisterWindow();
  static GiftBoxInGameToCoinWindow* Instance();
  // The level ends with its box unopened: the offer opens when a video is ready for a player
  // who never paid, past level 20, and `next` runs when it is done; else `next` runs at once.
  static void OfferThen(bool boxUnopened, std::function<void()> next);

  void Get_Click() override;
  void Close_Click() override;
  // The video paid (the manager granted the coins): the coin pop-up, then the next screen.
  void WatchAd_CallBack();
  std::function<void()> OnClosed;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RunClosed();
};

}  // namespace pf
