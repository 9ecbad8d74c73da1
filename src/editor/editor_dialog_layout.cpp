/*
 * Supplies the editor dialogs with their frame, captions, buttons and delayed close. A caption's
 * text key is stored on the text node itself, so ApplyCaptions can translate a whole tree without
 * any list kept by the window. Until it runs, captions show the English passed in.
 */
#include "editor/editor_dialog_layout.hpp"

#include <string_view>

#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf::editor_layout {
namespace {

// The key a caption shows, kept on its node so a refresh finds it.
class CaptionKey final : public Component {
 public:
  // Stores the pointer, not the characters, so the key must outlive the node; a string literal
  // does.
  explicit CaptionKey(const char* key) : key(key) {}
  const char* key;
};

// The type is taken by value so the suspended coroutine owns its copy; a reference could dangle by
// the time the wait ends.
Task CloseLater(std::string type, double seconds) {
  co_await RealSeconds(seconds);
  PanelHelper::Instance().HideWindow(type);
}

}  // namespace

Node* MakeDialog(Node& window, int sortingOrder, Vec2 size) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0.6f});
  backdrop->SetRaycastTarget(true);  // taps beside the panel reach neither the grid nor the board
  Image* panel = ui::MakeImage(&window, "UI", "art/app/editor/panel.svg", {0.5f, 0.5f}, size);
  panel->SetSlice({48, 48, 48, 48});
  panel->SetRaycastTarget(true);
  return &panel->GetNode();
}

Text* MakeCaption(Node* parent, const std::string& name, const char* key, const std::string& english, Vec2 anchor,
                  Vec2 size, float fontSize) {
  // The outer node carries the name and the place, while the Text sits on a child. A search by
  // name thus yields the holder, not the Text.
  Node* n = ui::MakeNode(parent, name, anchor, size);
  Text* t = ui::MakeText(n, "Text", english, fontSize, kDark);
  t->SetRaycastTarget(false);
  t->SetBestFit(true, 14);
  // A null key leaves the English text fixed, since ApplyCaptions passes over texts without a key.
  if (key) t->GetNode().AddComponent<CaptionKey>(key);
  return t;
}

Button* MakeTextButton(Node* parent, const std::string& name, const char* sprite, const char* key,
                       const std::string& english, Vec2 anchor, Vec2 size) {
  Button* b = ui::MakeButton(parent, name, sprite, size, anchor);
  b->GetNode().GetComponent<Image>()->SetSlice({40, 36, 40, 44});
  Text* t = ui::MakeText(&b->GetNode(), "Text", english, 34);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kDark, 3);
  t->SetBestFit(true, 14);
  if (key) t->GetNode().AddComponent<CaptionKey>(key);
  return b;
}

// Texts with no CaptionKey are skipped, so fixed captions and other plain texts keep what they
// show.
void ApplyCaptions(Node& root) {
  std::vector<Text*> texts;
  root.GetComponentsInChildren(texts, true);
  for (Text* t : texts)
    if (auto* k = t->GetNode().GetComponent<CaptionKey>()) cover_layout::ApplyText(*t, k->key);
}

// Null means either no such node or a node without a Button; callers test before wiring a click.
Button* FindButton(Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Button>() : nullptr;
}

void DelayToClose(const void* owner, const char* type, double seconds) {
  Tasks().Start(owner, CloseLater(type, seconds));
}

}  // namespace pf::editor_layout
