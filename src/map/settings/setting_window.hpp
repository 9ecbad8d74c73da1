#pragma once
#include <functional>
#include <string>

#include "engine/motion/task.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class SettingAinIcon;
class Text;
struct VolumeSettings;

// The settings screen from the home screen's settings button: the sound and music switches,
// the language list, the Facebook connect/log-out entry with the player's picture and name,
// customer contact, order inquiry, the privacy policy, rating, and the version. Save data and
// restore purchases keep their rows hidden. Developer builds have a hidden spot on the version
// line that opens the developer window on the eighth tap within one showing.
class SettingWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SettingWindow";
  static constexpr int kSortingOrder = 450;  // under the windows it opens over itself
  static constexpr int kDebugTaps = 8;
  static constexpr const char* kLanguageWindow = "LanguageSwitchWindow";
  static constexpr const char* kLogInWindow = "LogInWindow";

  static void Fill(Node& window);

  void RefreshTexts();
  void RefreshAudioIcons();
  void RefreshFaceBook();
  void Close_Click();
  void Sound_Click();
  void Music_Click();
  void Language_Click();
  void FaceBook_Click();
  void ContactUs_Click();
  void Order_Click();
  void Privacy_Click();
  void Rate_Click();
  void SaveData_Click();
  void Restore_Click();
  void Debug_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonFaceBook = nullptr;
  Text* mTextFaceBook = nullptr;
  Text* mTextName = nullptr;
  Button* mButtonSaveData = nullptr;
  Text* mTextSaveData = nullptr;
  Button* mButtonContactUs = nullptr;
  Text* mTextContactUs = nullptr;
  Button* mButtonLanguage = nullptr;
  Text* mTextLanguage = nullptr;
  Button* mButtonRestore = nullptr;
  Text* mTextRestore = nullptr;
  Button* mButtonRate = nullptr;
  Text* mTextRate = nullptr;
  Button* mButtonOrder = nullptr;
  Text* mTextOrder = nullptr;
  Button* mButtonPrivacy = nullptr;
  Text* mTextPrivacy = nullptr;
  Button* mButtonDebug = nullptr;  // developer builds only
  Node* mMusicGroup = nullptr;
  Button* mButtonSound = nullptr;
  Button* mButtonMusic = nullptr;
  Text* mTextSound = nullptr;
  Text* mTextBGM = nullptr;
  Text* mTextVersion = nullptr;
  SettingAinIcon* mAinIcon = nullptr;
  int mDebugTapCount = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Closes with the animation, then hides; `then` runs once the window is hidden.
  void CloseThen(std::function<void()> then);
  void FlipMute(bool VolumeSettings::*flag);
  Task UpdateFaceBookStatus();
  bool closing_ = false;
};

}  // namespace pf
