#pragma once
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Image;
class Node;
class PetListWindow;
class Text;
struct PetFashionInfo;

// One skin tile of the outfit tab: a tap shows the skin on the pet, and puts it on when owned.
class PetFashionElement : public Component {
 public:
  void SetData(PetFashionInfo* fashion);
  void Refresh();
  void BG_Click();
  void Buy_Click();
  void PutOn_Click();

  PetListWindow* mRoot = nullptr;
  Button* mBG = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice_Gold = nullptr;
  Button* mButtonPutOn = nullptr;
  Text* mTextPutOn = nullptr;
  Image* mIcon = nullptr;
  Text* mTextName = nullptr;
  Node* mBG_Normal = nullptr;
  Node* mBG_Select = nullptr;
  Node* mIsUsing = nullptr;
  PetFashionInfo* mFashion = nullptr;

 protected:
  void Awake() override;

 private:
  void BindParts();
  bool bound_ = false;
};

// The outfit tab: the chosen pet's skins and a Buy button for the one being previewed.
class PetFashionWidget : public Component {
 public:
  static constexpr float kTileWidth = 150, kStripHeight = 130;
  void Refresh();
  void Buy_Click();

  PetListWindow* mRoot = nullptr;
  Node* mContent = nullptr;
  std::vector<PetFashionElement*> mElementList;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice_Gold = nullptr;
  PetFashionInfo* mSelectedFashion = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace pf
