/*
 * Builds one row of the pet panel and forwards its taps to the owning EditorPetWindow. The row
 * keeps no selection state of its own: a tap calls the window, the window changes its data, and
 * its refresh comes back through Refresh to update the visible parts.
 */
#include "editor/editor_pet_element.hpp"

#include <array>

#include "editor/editor_guide_ui.hpp"
#include "editor/editor_panels_ui.hpp"
#include "editor/editor_pet_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/pet_links.hpp"

namespace pf {
namespace {

// The index is the pet type, so the order must match the type values: 1 gives "dog" and 8
// "little_panda". Entry 0 stands for no pet.
constexpr std::array<const char*, 9> kPetNames = {"",    "dog", "cat",        "panda",       "flamingo",
                                                  "tortoise", "pig", "woodpecker", "little_panda"};

}  // namespace

// The bounds check comes before the array access: types 1 to 8 give a name, while 0, negative
// values and 9 or more give an empty string.
const char* EditorPetElement::PetName(int petType) {
  return petType > 0 && petType < int(kPetNames.size()) ? kPetNames[size_t(petType)] : "";
}

EditorPetElement* EditorPetElement::Make(Node* parent, int petType, EditorPetWindow* root) {
  // Type 1 makes the node "Pet_dog".
  const std::string name = std::string("Pet_") + PetName(petType);
  Image* bg = ui::MakeImage(parent, name, "art/app/editor_guide/row.svg", {0.5f, 0}, {600, 96});
  bg->SetRaycastTarget(false);
  Node* row = &bg->GetNode();
  Button* toggle = ui::MakeButton(row, "Button", "art/app/editor_guide/marker_bg.svg", {80, 80}, {0.08f, 0.5f});
  Image* select = ui::MakeImage(&toggle->GetNode(), "Select", "art/app/editor_guide/pet_select.svg", {0.5f, 0.5f}, {60, 60});
  select->SetRaycastTarget(false);
  Image* icon = ui::MakeImage(row, "Icon", "art/app/editor_guide/pet.svg", {0.2f, 0.5f}, {80, 80});
  icon->SetRaycastTarget(false);
  Text* label = guide_ui::Label(row, "TextName", {0.52f, 0.5f}, {190, 60}, 30);  // right of the icon
  label->SetText(PetName(petType));
  // Both recommend buttons take the same place on the row, and Refresh shows one of them at a
  // time.
  guide_ui::TextButton(row, "ButtonRecommend", {0.8f, 0.5f}, {200, 76}, "art/ui/button_blue.svg", "EdGuide_Recommend");
  guide_ui::TextButton(row, "ButtonRecommendCancel", {0.8f, 0.5f}, {200, 76}, "art/ui/button_grey.svg",
                        "EdGuide_RecommendCancel");
  auto* e = row->AddComponent<EditorPetElement>();
  e->mType = petType;
  e->mRoot = root;
  e->mSelect = &select->GetNode();
  // Must come before the icon step below, because Bind is what fills mIcon.
  e->Bind();
  // A pet with a record shows its own icon; the others keep the paw.
  const std::string own = IconContainer::Instance().GetIcon(pet_links::PetIconKey(petType));
  if (e->mIcon && !own.empty()) editor_ui::SetIcon(e->mIcon, own);
  return e;
}

void EditorPetElement::Bind() {
  Node& n = GetNode();
  mButton = guide_ui::FindButton(n, "Button");
  mIcon = n.FindChild("Icon") ? n.FindChild("Icon")->GetComponent<Image>() : nullptr;
  mTextName = guide_ui::FindLabel(n, "TextName");
  mButtonRecommend = guide_ui::FindButton(n, "ButtonRecommend");
  mButtonRecommendCancel = guide_ui::FindButton(n, "ButtonRecommendCancel");
  // The handlers read mRoot and mType when tapped, not when connected, and a row without a root
  // only plays the click.
  if (mButton) mButton->OnClick([this] {
      guide_ui::PlayClick();
      if (mRoot) mRoot->TogglePet(mType);
    });
  // Both buttons call the same toggle; which one is visible tells whether the tap sets or clears
  // the recommendation.
  for (Button* b : {mButtonRecommend, mButtonRecommendCancel})
    if (b) b->OnClick([this] {
        guide_ui::PlayClick();
        if (mRoot) mRoot->ToggleRecommend(mType);
      });
}

void EditorPetElement::Refresh(bool selected, bool recommended) {
  if (mSelect) mSelect->SetActive(selected);
  if (mButtonRecommend) mButtonRecommend->GetNode().SetActive(!recommended);
  if (mButtonRecommendCancel) mButtonRecommendCancel->GetNode().SetActive(recommended);
}

}  // namespace pf
