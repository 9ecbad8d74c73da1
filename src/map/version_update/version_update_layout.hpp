#pragma once

#include "frame/windows/window_base.hpp"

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

// The prize line of a record: its icon and count text (empty for no prize).
void ShowPrize(const VersionUpdateInfo& info, Image* icon, Text* count);
// Text, the language's font and its font style; a key without text leaves the label.
void ApplyText(Text* label, const char* key, const char* suffix = "");

}  // namespace version_update_layout

// The update prompt and the update prize: the panel's widgets, bound once.
class VersionUpdatePanel : public WindowBase {
 public:
  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextDesc = nullptr;
  Text* mTextRewards = nullptr;
  Image* mPrizeIcon = nullptr;
  Text* mTextPrizeNum = nullptr;

 protected:
  // Binds the panel; the action button and its label come back.
  Button* BindPanel(const char* button, Text** label);
};

}  // namespace pf
