/*
 * Builds the ranking windows' text labels, which start out empty, so the caller or a later text
 * refresh has to fill them.
 */
#include "platform/social/rankings/rankings_art.hpp"

#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf::rankings_art {

Text* MakeLabel(Node* parent, const char* name, float size, Color colour, TextAlign align) {
  Text* t = ui::MakeText(parent, name, "", size, colour);
  t->SetRaycastTarget(false);
  t->SetAlign(align);
  t->SetWrap(true);
  t->SetBestFit(true, 18);
  t->SetLanguage("en");
  return t;
}

}  // namespace pf::rankings_art
