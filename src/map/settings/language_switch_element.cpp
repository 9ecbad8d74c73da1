/*
 * Builds and runs one tappable row of the language list. Build lays the two looks over each other,
 * Awake finds their nodes and texts, Setup gives the row its index and name, and RefreshState
 * shows the look that fits the current language. Setup relies on the texts found by Awake, and
 * RefreshState on the index stored by Setup. A tap changes the game language and leaves the redraw
 * to the window.
 */
#include "map/settings/language_switch_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "map/home_ui.hpp"
#include "map/settings/language_switch_window.hpp"

namespace pf {
namespace {

constexpr Vec2 kRowSize{264, 96};

Text* MakeName(Node* look, const std::string& name, Color colour) {
  Text* t = ui::MakeText(look, "Text", name, 34, colour);
  t->SetRaycastTarget(false);
  t->SetBestFit(true, 18);
  return t;
}

}  // namespace

LanguageSwitchElement* LanguageSwitchElement::Build(Node* parent, const std::string& name) {
  Node* root = ui::MakeNode(parent, name, {0.5f, 0.5f}, kRowSize);
  Button* tap = ui::MakeButton(root, "BG", "art/app/home/clear.svg", kRowSize);
  Image* normal = ui::MakeImage(&tap->GetNode(), "Normal", "art/app/settings/language_row.svg", {0.5f, 0.5f}, kRowSize);
  normal->SetRaycastTarget(false);
  MakeName(&normal->GetNode(), "", home_ui::kDark);
  Image* select = ui::MakeImage(&tap->GetNode(), "Select", "art/app/settings/language_row_selected.svg", {0.5f, 0.5f},
                                kRowSize);
  select->SetRaycastTarget(false);
  MakeName(&select->GetNode(), "", home_ui::kWhite)->SetOutline(true, home_ui::kDark, 3);
  // Added last, so the nodes that Awake looks up by name exist whenever it runs.
  return root->AddComponent<LanguageSwitchElement>();
}

void LanguageSwitchElement::Awake() {
  mRoot = &GetNode();
  mBG = home_ui::FindButton(GetNode(), "BG");
  mNormal = GetNode().FindDeep("Normal");
  mSelect = GetNode().FindDeep("Select");
  // Both looks hold a node named "Text", so each search starts from its own look.
  if (mNormal) mText_Normal = home_ui::FindText(*mNormal, "Text");
  if (mSelect) mText_Select = home_ui::FindText(*mSelect, "Text");
}

void LanguageSwitchElement::Setup(int index, const std::string& name, LanguageSwitchWindow* window) {
  languageIndex = index;
  window_ = window;
  // The names are fixed texts, each in its own script: the font follows the row, not the game.
  const std::string font(Language(LanguageFromIndex(index)).code);
  for (Text* t : {mText_Normal, mText_Select})
    if (t) {
      t->SetText(name);
      t->SetLanguage(font);
    }
  // Setup may run again with another name; the click handler is bound the first time and not added
  // twice.
  if (mBG && !bound_) {
    bound_ = true;
    mBG->OnClick([this] { Select_Click(); });
  }
}

void LanguageSwitchElement::RefreshState() {
  // The index is compared with the current language's enum value, and the two looks get opposite
  // states, so they never show together.
  const bool current = languageIndex == static_cast<int>(LocalizationManager::Instance().CurrentLanguage());
  if (mNormal) mNormal->SetActive(!current);
  if (mSelect) mSelect->SetActive(current);
}

void LanguageSwitchElement::Select_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // The list redraws through its own language handler.
  LanguageSwitchWindow::SwitchLanguage(languageIndex);
}

}  // namespace pf
