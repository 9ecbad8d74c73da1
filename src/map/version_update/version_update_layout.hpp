#pragma once

namespace pf {

class Button;
class Image;
class Node;
class Text;
struct VersionUpdateInfo;

// The layout the update prompt and the update prize share: a picture, the title, the text,
// "Rewards:" with the one prize line, and the action button `button` (label in "Text").
namespace version_update_layout {

Node* MakePanel(Node& window, int sortingOrder, const char* button, const char* buttonSprite);
// The panel's widgets, found once when a window binds its fields.
struct Fields {
  Node* ui = nullptr;
  Node* bg = nullptr;
  Text* title = nullptr;
  Text* desc = nullptr;
  Text* rewards = nullptr;
  Image* prizeIcon = nullptr;
  Text* prizeNum = nullptr;
  Button* button = nullptr;
  Text* buttonText = nullptr;
};
Fields Bind(Node& window, const char* button);
// The prize line of a record: its icon and count text (empty for no prize).
void ShowPrize(const VersionUpdateInfo& info, Image* icon, Text* count);
// Text, the language's font and its font style; a key without text leaves the label.
void ApplyText(Text* label, const char* key, const char* suffix = "");

}  // namespace version_update_layout
}  // namespace pf
