#pragma once

#include "frame/windows/window_base.hpp"
#include "platform/native/game_interface_manager.hpp"

namespace pf {

class Button;
class Node;
class Text;

// "Save your data": connects the game to the player's account (or disconnects it), so the
// progress comes back on another device. Its buttons follow the login state within a second.
// Opened from the settings window's save-data entry.
class LogInWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LogInWindow";
  static constexpr int kSortingOrder = 520;

  static void Fill(Node& window);
  static LogInWindow* Instance() { return sInstance; }

  void FacebookLogIn_Click();
  void IOSLogIn_Click();
  void Close_Click();
  // Writes the buttons' texts for the current login state.
  void RefreshUI();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonFacebookLogIn = nullptr;
  Text* mTextFacebookLogIn = nullptr;
  Button* mButtonIOSLogIn = nullptr;
  Text* mTextIOSLogIn = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;

 private:
  static constexpr double kRefreshSeconds = 1;
  void RefreshTexts();
  static inline LogInWindow* sInstance = nullptr;
  bool closing_ = false;
  double refresh_wait_ = kRefreshSeconds;
};

// Shown when a login attempt failed: try again by the route that failed, or close.
class LogInFailWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LogInFailWindow";
  static constexpr int kSortingOrder = 530;

  static void Fill(Node& window);
  static LogInFailWindow* Instance() { return sInstance; }

  // Shows the route's button and sign; any other value changes nothing.
  void SetLogInType(int type);
  LogInType GetLogInType() const { return mLogInType; }
  void FacebookLogIn_Click();
  void IOSLogIn_Click();
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Button* mButtonClose = nullptr;
  Node* mFb_Sign = nullptr;
  Node* mIOS_Sign = nullptr;
  Button* mButtonFacebookLogIn = nullptr;
  Text* mTextFacebookLogIn = nullptr;
  Button* mButtonIOSLogIn = nullptr;
  Text* mTextIOSLogIn = nullptr;
  LogInType mLogInType = LogInType::facebook;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RefreshTexts();
  void CloseThen(std::function<void()> then);
  static inline LogInFailWindow* sInstance = nullptr;
  bool closing_ = false;
};

}  // namespace pf
