#pragma once
#include <functional>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The level gift box on the map: 250 coins for a video, offered by the map's entry chain.
// Closing it, or the coin pop-up after the video, goes on with the chain.
class GiftBox_Lv_Window : public WindowBase {
 public:
  static constexpr const char* kType = "GiftBox_Lv_Window";
  static constexpr const char* kVideoUnit = "returnmain";
  static constexpr int kSortingOrder = 430;

  static void Fill(Node& window);
  static void RegisterWindow();
  static GiftBox_Lv_Window* Instance();

  void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  void Get_Click();
  void Close_Click();
  // The video paid: the coins are granted and shown, then the chain goes on.
  void Ads_CallBack();
  // A video of this offer is awaited and not yet paid.
  bool AwaitingVideo() const { return shown_ && !paid_; }

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mText_1 = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonGet = nullptr;
  Text* mTextGet = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyTexts();
  std::function<void()> TakeCloseCallback();

  std::function<void()> closeCallback_;
  bool shown_ = false, paid_ = false, closing_ = false;
};

}  // namespace pf
