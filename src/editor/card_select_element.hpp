#pragma once
#include "editor/editor_card_list.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class CardSelectWindow;
class Image;
class Node;
class Text;

// One card of the palette: its picture (the board's look of what it paints), caption and tick.
class CardSelectElement : public Component {
 public:
  static constexpr float kPicture = 70;  // a card's picture fits this box

  void Init(CardSelectWindow* root);
  void SetCard(const EditorCard& card);
  void RefreshSelectStatus(int selectedId);
  const EditorCard& Card() const { return card_; }
  bool Ticked() const;

  CardSelectWindow* mRoot = nullptr;
  Button* mBG = nullptr;
  Node* mCard = nullptr;  // holds the picture's parts
  Text* mText = nullptr;
  Node* mTick = nullptr;

 private:
  EditorCard card_;
};

}  // namespace pf
