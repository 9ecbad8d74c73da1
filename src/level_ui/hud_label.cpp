#include "level_ui/hud_label.hpp"

#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

Text* HudLabel(Node* parent, const std::string& name, const std::string& text, float size) {
  constexpr Color kOutline{0.23f, 0.13f, 0.34f, 1};
  Text* t = ui::MakeText(parent, name, text, size);
  t->SetWrap(false);
  t->SetBestFit(true, size / 2);
  t->SetOutline(true, kOutline, 3);
  t->SetLanguage("en");  // until a localised text sets its own font
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace pf
