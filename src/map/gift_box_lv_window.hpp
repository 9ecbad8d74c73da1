#pragma once
#include <functional>

#include "frame/windows/video_offer_window.hpp"

namespace pf {

class Node;

// The level gift box on the map: 250 coins for a video, offered by the map's entry chain.
// Closing it, or the coin pop-up after the video, goes on with the chain.
class GiftBox_Lv_Window : public VideoOfferWindow {
 public:
  static constexpr const char* kType = "GiftBox_Lv_Window";
  static constexpr const char* kVideoUnit = "returnmain";
  static constexpr int kSortingOrder = 430;

  GiftBox_Lv_Window() : VideoOfferWindow({"FreeCoins", "WatchTheVideo", "Open"}) {}

  static void Fill(Node& window);
  static void RegisterWindow();
  static GiftBox_Lv_Window* Instance();

  void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  void Get_Click() override;
  void Close_Click() override;
  // The video paid: the coins are granted and shown, then the chain goes on.
  void Ads_CallBack();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::function<void()> TakeCloseCallback();

  std::function<void()> closeCallback_;
};

}  // namespace pf
