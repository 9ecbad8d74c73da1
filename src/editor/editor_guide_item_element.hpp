#pragma once
#include "editor/editor_level_info.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;

// The element of one cell in the highlight picture, drawn as the palette draws it.
class EditorGuideItem_Element : public Component {
 public:
  static EditorGuideItem_Element* Make(Node* parent, const EditorCell& cell);

  void Display();

  EditorCell mData;
  Image* mItem = nullptr;
};

}  // namespace pf
