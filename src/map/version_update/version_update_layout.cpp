/*
 * Holds what version-update windows have in common: building the panel, binding its nodes, and
 * filling in the prize and the texts. MakePanel creates the nodes under fixed names and
 * VersionUpdatePanel::BindPanel looks them up later, so a renamed node has to change in both.
 * ShowPrize and ApplyText then fill the nodes, which start with no prize and an empty button
 * caption.
 */
#include "map/version_update/version_update_layout.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/version_update_info.hpp"
#include "frame/windows/cover_layout.hpp"
#include "map/home_ui.hpp"

namespace pf::version_update_layout {
namespace {
constexpr Vec2 kPanelSize{620, 860};
constexpr const char* kIconTable = "art/app/icons.json";
}  // namespace

// The caller picks the name and sprite of the single button; the same name must be given to
// BindPanel for the button to be found.
Node* MakePanel(Node& window, int sortingOrder, const char* button, const char* buttonSprite) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, kPanelSize);
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.08f}, {520, 70}, 46, home_ui::kDark);
  ui::MakeImage(ui, "Picture", "art/app/version_update/new_version.svg", {0.5f, 0.29f}, {260, 260})
      ->SetRaycastTarget(false);
  Text* desc = home_ui::MakeLabel(ui, "TextDesc", {0.5f, 0.53f}, {520, 110}, 30, home_ui::kDark);
  desc->SetWrap(true);
  Image* plate = ui::MakeImage(ui, "PrizePlate", "art/app/version_update/prize_plate.svg", {0.5f, 0.7f}, {480, 120});
  plate->SetRaycastTarget(false);
  Node* p = &plate->GetNode();
  home_ui::MakeLabel(p, "TextRewards", {0.3f, 0.5f}, {220, 60}, 32, home_ui::kDark);
  ui::MakeImage(p, "PrizeIcon", "", {0.62f, 0.5f}, {90, 90})->SetRaycastTarget(false);
  Node* num = ui::MakeNode(p, "PrizeNum", {0.84f, 0.5f}, {130, 60});
  home_ui::MakeNumber(num, "TextPrizeNum", "", 34);
  home_ui::MakeTextButton(ui, button, buttonSprite, {300, 108}, {0.5f, 0.88f}, "");
  return ui;
}

void ShowPrize(const VersionUpdateInfo& info, Image* icon, Text* count) {
  const VersionUpdatePrizeEntry entry = info.GetPrizeInfo();
  // The start-up gate shows the prompt before the start-up steps load the icon table.
  IconContainer& icons = IconContainer::Instance();
  // The table is loaded only if no icons are present, so a later call does not load it again.
  if (icons.IconCount() == 0) icons.LoadTable(kIconTable);
  if (icon) {
    icon->SetOverrideSprite(entry.IconName.empty() ? "" : icons.GetIcon(entry.IconName));
    // A prize without an icon name hides the icon, while the count below is still written.
    icon->GetNode().SetActive(!entry.IconName.empty());
  }
  if (count) count->SetText(entry.CountText);
}

void ApplyText(Text* label, const char* key, const char* suffix) {
  if (!label) return;
  auto& loc = LocalizationManager::Instance();
  auto entry = loc.GetText(key);
  // An unknown key leaves the label's text, font and weight as they were.
  if (!entry) return;
  // The suffix follows the translated text, so punctuation or the like need not be part of the
  // entry.
  label->SetText(entry->text + suffix);
  label->SetLanguage(loc.GetFont());
  // Set on each call, so switching language also turns bold off again when IsNotEnglish does not
  // give 1.
  label->SetBold(loc.IsNotEnglish() == 1);
}

}  // namespace pf::version_update_layout

namespace pf {

// Fills the shared members and returns the named button, or null if it is not there. A caller that
// passes label gets the button's caption, or null without a button; passing null skips that
// lookup.
Button* VersionUpdatePanel::BindPanel(const char* button, Text** label) {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mTextDesc = home_ui::FindText(w, "TextDescLabel");
  mTextRewards = home_ui::FindText(w, "TextRewardsLabel");
  if (Node* icon = w.FindDeep("PrizeIcon")) mPrizeIcon = icon->GetComponent<Image>();
  mTextPrizeNum = home_ui::FindText(w, "TextPrizeNum");
  Button* b = home_ui::FindButton(w, button);
  if (label) *label = b ? home_ui::FindText(b->GetNode(), "Text") : nullptr;
  return b;
}

}  // namespace pf
