#pragma once
#include <string>
#include <vector>

#include "engine/scene/node.hpp"

#include "engine/render/renderer.hpp"

namespace pf {

class Button;
class Component;
class Image;
class Node;
class Text;

// Building blocks shared by the editor's panels: a developer tool, so plain frames, labels and
// buttons in the game's art.
namespace editor_ui {

inline constexpr const char* kClickSound = "qox_sound_button_clicked";
inline constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};

// The window's canvas and a panel frame named "UI" of `size` at `anchor` (no backdrop: the
// editor's grid stays in view and takes the taps outside the panel).
Node* Frame(Node& window, int sortingOrder, Vec2 size, Vec2 anchor = {0.5f, 0.5f});
// A label on a node `name` (text node `name` + "Label").
Text* Label(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize,
            const std::string& text = "", Color colour = kDark);
// A button with a caption on its child "Text".
Button* TextButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, const std::string& caption,
                   const char* sprite = "art/ui/button_blue.svg");
// An icon image that takes no taps.
Image* Icon(Node* parent, const std::string& name, Vec2 anchor, Vec2 size);
// Sets an icon's sprite; hides it when there is none.
void SetIcon(Image* icon, const std::string& sprite);
Button* FindButton(Node& root, const std::string& name);
Text* FindText(Node& root, const std::string& name);
// Sets the caption of a button made by TextButton.
void SetCaption(Button* button, const std::string& text);
// The localised text of a key of the panels' text file into a label (font and weight of the
// language); the key itself when the table has none.
void ApplyKey(Text* label, const char* key);

// The captions of a window that carry a key of the panels' text file (written as the key at
// build time), set in the current language now and again when the language changes.
void LocaliseCaptions(Component& window);

// The list rows "0", "1", ... under `content` that carry a Row, each handed to `init`.
template <class Row, class Init>
std::vector<Row*> CollectRows(Node* content, int count, Init init) {
  std::vector<Row*> rows;
  for (int i = 0; content && i < count; ++i) {
    Node* n = content->FindChild(std::to_string(i));
    Row* row = n ? n->template GetComponent<Row>() : nullptr;
    if (!row) continue;
    init(*row);
    rows.push_back(row);
  }
  return rows;
}
// Row i shows entry i of `list` (`show`) and is hidden past its end.
template <class Row, class List, class Show>
void FillRows(const std::vector<Row*>& rows, const List& list, Show show) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool shown = i < list.size();
    rows[i]->GetNode().SetActive(shown);
    if (shown) show(*rows[i], list[i]);
  }
}

// An editor message: the info tip when the game has one, and a log line.
void Tip(const std::string& text);
// Reads an editor number field: empty counts as `empty`; false when it is not a whole number.
bool ParseField(const std::string& text, int& value, int empty = 0);

}  // namespace editor_ui
}  // namespace pf
