#pragma once
#include <functional>
#include <string>

#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;
class Text;

// A one-line field of the stand-in login: a tap focuses it and the first key typed replaces
// its text, further typing appends, the erase key takes the last character, enter ends the edit. Only the characters `allowed` accepts
// are taken, up to `max_length`; a secret field shows a dot per character.
class StandInTextField final : public Component, public PointerTarget {
 public:
  static constexpr const char* kSprite = "art/app/login/input_field.svg";
  static constexpr const char* kFocusSprite = "art/app/login/input_field_focus.svg";

  static StandInTextField* Make(Node* parent, const std::string& name, Vec2 position, Vec2 size, bool secret,
                                std::size_t max_length, std::function<bool(char)> allowed);
  static StandInTextField* Focused() { return sFocused; }

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  void Focus();
  void OnEnter(std::function<void()> fn) { enter_ = std::move(fn); }

  bool HandlesPress() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { Focus(); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Type(const std::string& typed);
  void Show();

  static inline StandInTextField* sFocused = nullptr;
  std::string value_;
  bool secret_ = false;
  bool replace_on_type_ = false;
  std::size_t max_length_ = 0;
  std::function<bool(char)> allowed_;
  std::function<void()> enter_;
  Text* label_ = nullptr;
};

}  // namespace pf
