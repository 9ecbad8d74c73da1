#pragma once
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class EditorGuideItem_Element;
class EditorGuideWhiteItem_Element;
class Node;

// A picture of the board in which the author taps the cells the guide lights up. Built from
// the editor's grid each time it shows, taken down each time it hides.
class EditorGuideWhiteItem : public Component {
 public:
  static constexpr const char* kName = "WhiteItem";

  static void Build(Node& window);

  void BuildMarkers();
  void BuildPreviews();
  void RefreshMarkers();
  const std::vector<EditorGuideWhiteItem_Element*>& Markers() const { return markers_; }

  Node* mContent_Item = nullptr;
  Node* mContent_Element = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Clear();
  void FitBoard();

  std::vector<EditorGuideWhiteItem_Element*> markers_;
  std::vector<EditorGuideItem_Element*> previews_;
};

}  // namespace pf
