/*
 * Picks the pet for a level and runs the slots that show pets on the level-start screens. Make
 * builds a slot's nodes, Bind finds them again by name, and Setup fills them from the pet's
 * record. A tap reads the record afresh and either calls the owner's callback or shows a tip. The
 * slot keeps no copy of the record, and whether its pet is tired is read back from the badge that
 * Setup shows or hides.
 */
#include "frame/ui/level_preview_pet_element.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/windows/cover_layout.hpp"
#include "player/level_info.hpp"
#include "player/progress_manager.hpp"

namespace pf {

namespace preview_slot {
Text* Label(Node* parent, const char* name, float size) {
  Text* t = ui::MakeText(parent, name, "", size);
  t->SetOutline(true, {0.23f, 0.13f, 0.34f, 1}, 3);
  t->SetWrap(false);  // long words shrink to fit rather than break
  t->SetBestFit(true, size / 2);
  t->SetRaycastTarget(false);
  return t;
}

Image* Picture(Node* parent, const char* name, const char* art, Vec2 anchor, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, art, anchor, size);
  i->SetRaycastTarget(false);
  return i;
}

}  // namespace preview_slot

namespace {
constexpr const char* kClickSound = "qox_sound_button_clicked";

using preview_slot::Label;
using preview_slot::Picture;

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so turning "55" into "155" does not match its own
  // result again. `from` must not be empty, or the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

int ChooseLevelPet(const LevelInfo& level) {
  std::vector<int> candidates;
  for (int type : level.petList) {
    const auto pet = pet_links::PetSlot(type);
    // With a cost of 5, pets with happiness 3, 5 and 9 leave the last two. If the first of them is
    // the suggested pet, it is passed over and the choice is drawn from the other two.
    if (pet && pet->unlocked && pet->happy >= level.petHappinessCost) candidates.push_back(type);
  }
  auto candidate = [&](int type) { return std::find(candidates.begin(), candidates.end(), type) != candidates.end(); };
  ProgressManager& progress = ProgressManager::Instance();
  const int won = progress.GetNewLevelPet();
  int chosen = 0;
  // The order of the tests is the order of preference. The won pet counts only on the player's
  // current level, and both it and the suggested pet must be among the candidates, so a locked or
  // tired pet is not forced on the level.
  if (candidates.empty()) chosen = 0;
  else if (level.levelIndex == progress.CurrentLevel() && won != 0 && candidate(won)) chosen = won;
  else if (level.suggestedPet != 0 && candidate(level.suggestedPet)) chosen = level.suggestedPet;
  // One candidate takes no draw: the board's seed comes from the same source.
  else if (candidates.size() == 1) chosen = candidates[0];
  else chosen = candidates[std::size_t(AppRandomBelow(int(candidates.size())))];
  // This runs for 0 as well, so a level that no pet can play also replaces the earlier choice.
  pet_links::SetCurrentPet(chosen);
  return chosen;
}

// The node names given here are the ones Bind searches for, so a rename has to be made in both
// places.
LevelPreviewPetElement* LevelPreviewPetElement::Make(Node* parent, const char* name, Vec2 anchor) {
  Node* slot = ui::MakeNode(parent, name, anchor, {120, 120});
  Button* bg = ui::MakeButton(slot, "BG", "art/app/preview/pet_slot.svg", {120, 120});
  // The pet stands above the line that says why it cannot play.
  Picture(&bg->GetNode(), "Icon", "", {0.5f, 0.2f}, {76, 76})->GetNode().SetActive(false);
  Picture(&bg->GetNode(), "LockObj", "art/level_ui/booster_lock.svg", {0.5f, 0.45f}, {64, 64});
  // The text sits beside LockObj and not under it, so hiding the lock leaves the text standing and
  // Setup has to empty it.
  Label(ui::MakeNode(&bg->GetNode(), "Lock", {0.5f, 0.86f}, {116, 36}), "TextLock", 22);
  Image* tired = Picture(&bg->GetNode(), "Working", "art/app/preview/badge_free_time.svg", {0.5f, 0.5f}, {116, 40});
  tired->SetColor({0.6f, 0.6f, 0.7f, 1});
  Label(&tired->GetNode(), "TextWork", 22);
  // A hidden badge also makes Tired answer false until Setup decides.
  tired->GetNode().SetActive(false);
  Picture(&bg->GetNode(), "Select", "art/level_ui/hud_tick.svg", {0.84f, 0.84f}, {52, 52})->GetNode().SetActive(false);
  Image* recommend = Picture(&bg->GetNode(), "RecommendBG", "art/app/preview/badge_free_time.svg", {0.5f, 0}, {116, 36});
  Label(&recommend->GetNode(), "TextRecommend", 20);
  recommend->GetNode().SetActive(false);
  return slot->AddComponent<LevelPreviewPetElement>();
}

void LevelPreviewPetElement::Awake() { Bind(); }

void LevelPreviewPetElement::Bind() {
  // Both Awake and Setup come here, whichever is first. The guard keeps the click handler from
  // being added twice. It is set before the lookups, so a part that is not found stays null and is
  // not searched for again.
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  if (Node* bg = n.FindDeep("BG")) mBG = bg->GetComponent<Button>();
  if (Node* icon = n.FindDeep("Icon")) mIcon = icon->GetComponent<Image>();
  mLockObj = n.FindDeep("LockObj");
  if (Node* t = n.FindDeep("TextLock")) mTextLock = t->GetComponent<Text>();
  mWorking = n.FindDeep("Working");
  if (Node* t = n.FindDeep("TextWork")) mTextWork = t->GetComponent<Text>();
  mSelect = n.FindDeep("Select");
  mRecommendBG = n.FindDeep("RecommendBG");
  if (Node* t = n.FindDeep("TextRecommend")) mTextRecommend = t->GetComponent<Text>();
  if (mBG) mBG->OnClick([this] { BG_Click(); });
}

bool LevelPreviewPetElement::Tired() const { return mWorking && mWorking->ActiveSelf(); }

void LevelPreviewPetElement::Setup(int p, int r, int c) {
  Bind();
  petType = p;
  recommendedPet = r;
  happinessCost = c;
  const auto pet = pet_links::PetSlot(p);
  // petType already holds the new type here, so while the record is absent a tap ends after its
  // sound.
  if (!pet) return;  // a type without a pet record keeps what the slot showed
  if (mTextWork) cover_layout::ApplyText(*mTextWork, "Tired");
  LocalizationManager& texts = LocalizationManager::Instance();
  if (pet->unlocked) {
    Show(mLockObj, false);
    if (mTextLock) mTextLock->SetText("");
    // Happiness equal to the cost is enough, as in ChooseLevelPet: at a cost of 5, a pet with 4 is
    // tired and one with 5 can play.
    Show(mWorking, pet->happy < c);
  } else {
    Show(mLockObj, true);
    Show(mWorking, false);
    if (mTextLock) {
      std::string text;
      // The label gets two lines, the second with the unlock level. A text that is not found
      // leaves out its part only.
      if (auto reach = texts.GetText("ReachLevel")) text = reach->text + "\n";
      if (auto level = texts.GetTextWith("Level", std::to_string(pet->unlockLevel))) text += level->text;
      // An unavailable pet has no level to wait for, so this text replaces both lines instead of
      // joining them.
      if (pet->notAvailable)
        if (auto na = texts.GetText("NotAvailable")) text = na->text;
      mTextLock->SetText(text);
    }
  }
  if (mIcon) {
    mIcon->SetSprite(IconContainer::Instance().GetIcon(pet->iconKey));
    // Make leaves the icon hidden because it has no picture yet; it appears once a sprite has been
    // set.
    mIcon->GetNode().SetActive(true);
    mIcon->SetColor(pet->unlocked ? Color{1, 1, 1, 1} : Color{0.35f, 0.35f, 0.35f, 1});
  }
  // The mark follows the current pet at this moment. When the choice changes, the owner has to run
  // Setup again on the slots to move it.
  Show(mSelect, pet_links::CurrentPet() == p);
  Show(mRecommendBG, p == r);
  if (p == r && mTextRecommend) cover_layout::ApplyText(*mTextRecommend, "Recommend");
}

void LevelPreviewPetElement::BG_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  const auto pet = pet_links::PetSlot(petType);
  if (!pet) return;
  LocalizationManager& texts = LocalizationManager::Instance();
  std::optional<LocalizedText> tip;
  if (pet->unlocked) {
    if (!Tired()) {
      // The tap itself changes neither the current pet nor the mark; both are left to the owner's
      // callback.
      if (mAc_Click) mAc_Click(petType);
      return;
    }
    tip = texts.GetText("PetTiredForPlay");
  } else if (pet->notAvailable) {
    tip = texts.GetText("NotAvailable");
  } else if ((tip = texts.GetText("UnlockAtLv55"))) {
    // Each 55 in the text gives way to the pet's own level, so a pet that unlocks at 30 gets a tip
    // with 30 in it.
    tip->text = ReplaceAll(tip->text, "55", std::to_string(pet->unlockLevel));
  }
  if (tip) ShowInfoTip(tip->text);
}

}  // namespace pf
