#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "frame/localization/language_type.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class LanguageSwitchElement;
class Node;
class Text;

// The game language, one row per language under its own name; a tap switches at once (every
// open window relabels itself) and the list stays open until its close button or the back key.
class LanguageSwitchWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LanguageSwitchWindow";
  static constexpr int kSortingOrder = 500;
  // The row names in list order (the LanguageType values), the same in every language.
  static constexpr std::array<std::string_view, kLanguageCount> kRowNames{
      "English", "中文简体", "中文繁体", "Français", "Deutsch", "pусский",
      "Italiano", "Español", "日本語", "한국어", "Português", "Türk"};

  static void Fill(Node& window);

  void SetCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }
  static void SwitchLanguage(int index);
  void RefreshTexts();
  void RefreshElements();
  void Close_Click();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Button* mButtonClose = nullptr;
  std::vector<LanguageSwitchElement*> mElementList;
  std::function<void()> closeCallback;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void OnClosed();
  bool closing_ = false;
};

}  // namespace pf
