#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorPetWindow;
class Image;
class Node;
class Text;

// One pet of the pet panel: select toggle, recommend and cancel-recommend.
class EditorPetElement : public Component {
 public:
  static EditorPetElement* Make(Node* parent, int petType, EditorPetWindow* root);
  // The value name of a pet type ("dog" … "little_panda"); "" for none or an unknown value.
  static const char* PetName(int petType);

  void Refresh(bool selected, bool recommended);
  int Type() const { return mType; }

  EditorPetWindow* mRoot = nullptr;
  Button* mButton = nullptr;
  Node* mSelect = nullptr;
  Image* mIcon = nullptr;
  Text* mTextName = nullptr;
  int mType = 0;
  Button* mButtonRecommend = nullptr;
  Button* mButtonRecommendCancel = nullptr;

 private:
  // Rows are made in code and used at once: their parts are found when made.
  void Bind();
};

}  // namespace pf
