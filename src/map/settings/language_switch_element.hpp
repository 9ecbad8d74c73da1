#pragma once
#include <string>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class LanguageSwitchWindow;
class Node;
class Text;

// One row of the language list: the language's own name, in the normal or the selected look.
class LanguageSwitchElement : public Component {
 public:
  // Builds a row under `parent` (its look and name filled by Setup).
  static LanguageSwitchElement* Build(Node* parent, const std::string& name);

  void Setup(int index, const std::string& name, LanguageSwitchWindow* window);
  void RefreshState();
  void Select_Click();

  Node* mRoot = nullptr;
  Button* mBG = nullptr;
  Node* mNormal = nullptr;
  Node* mSelect = nullptr;
  Text* mText_Normal = nullptr;
  Text* mText_Select = nullptr;
  int languageIndex = 0;

 protected:
  void Awake() override;

 private:
  LanguageSwitchWindow* window_ = nullptr;
  bool bound_ = false;
};

}  // namespace pf
