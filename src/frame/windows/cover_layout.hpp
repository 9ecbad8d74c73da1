#pragma once
#include <string>
#include <vector>

namespace pf {

class CanvasGroup;
class Image;
class Node;
class Text;

// The shared look of the full-screen covers: a group that fills the screen with pictures
// (one shown at a time) and a loading label.
struct CoverGroup {
  Node* group = nullptr;
  CanvasGroup* fade = nullptr;
  std::vector<Node*> pictures;
  Text* label = nullptr;
};

namespace cover_layout {
// Gives the window its own canvas at `sorting_order`, filling the screen.
void MakeWindowCanvas(Node& window, int sorting_order);
// A full-screen group with a background and the pictures (centred, all hidden).
CoverGroup MakeGroup(Node& parent, const std::string& name, const std::string& background,
                     const std::vector<std::string>& pictures);
// The loading label near the bottom with the template text.
Text* MakeLabel(Node& parent, const std::string& name, const std::string& template_text);
// Scale so the 720×1280 design covers the window rectangle: max(w / 720, h / 1280).
float CoverScale(const Node& window);
// Shows picture r (0 <= r < count) and hides the others; nothing for an empty list.
void ShowRandomPicture(std::vector<Node*>& pictures);
// Label := text of the key in the current language, its font and font style; unchanged when
// the key has no text.
void ApplyText(Text& label, const char* key);
}  // namespace cover_layout

}  // namespace pf
