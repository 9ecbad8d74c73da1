#pragma once
#include <functional>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// A text field of the editor's panels. The game has no keyboard, so a tap opens the
// editor keypad over the panels; its OK ends the edit with the typed text, as leaving a field
// does. SetText shows a value without ending an edit.
class EditorInputField : public Component {
 public:
  using EndEditFn = std::function<void(const std::string&)>;

  // A field under `parent` named `name` (the driver taps it by that name), its text on a
  // child "Text".
  static EditorInputField* Make(Node* parent, const std::string& name, Vec2 anchor, Vec2 size = {120, 56});

  const std::string& GetText() const;
  void SetText(std::string text);
  void OnEndEdit(EndEditFn fn) { endEdit_ = std::move(fn); }
  // Ends the edit with `text`: the field shows it, then the handler runs.
  void EndEdit(const std::string& text);
  // The field the keypad types into, or null.
  static EditorInputField* Editing() { return editing_; }

  ~EditorInputField() override;

 protected:
  void Awake() override;

 private:
  Text* text_ = nullptr;
  EndEditFn endEdit_;
  std::string empty_;
  static EditorInputField* editing_;
};

// The keypad of the editor's fields: digits, minus, the variant mark "_", delete, OK.
class EditorKeypadWindow : public WindowBase {
 public:
  static constexpr const char* kType = "EditorKeypadWindow";
  static constexpr int kSortingOrder = 900;
  static constexpr const char* kKeys = "1234567890-_";

  static void Fill(Node& window);
  void Begin(const std::string& text);
  void Type(char key);
  void Delete();
  void Ok_Click();
  void Close_Click();
  const std::string& Typed() const { return typed_; }

 protected:
  void Awake() override;

 private:
  void Show();
  Text* mTextInput = nullptr;
  std::string typed_;
};

}  // namespace pf
