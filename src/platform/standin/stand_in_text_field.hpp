#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "frame/ui/text_input_field.hpp"

namespace pf {

class Node;

// A one-line field of the stand-in login (see TextInputField), in the login's look: only the
// characters `allowed` accepts, up to `max_length`; a secret field shows a star per character.
class StandInTextField final : public TextInputField {
 public:
  static constexpr const char* kSprite = "art/app/login/input_field.svg";
  static constexpr const char* kFocusSprite = "art/app/login/input_field_focus.svg";

  static StandInTextField* Make(Node* parent, const std::string& name, Vec2 position, Vec2 size, bool secret,
                                std::size_t max_length, std::function<bool(char)> allowed);
};

}  // namespace pf
