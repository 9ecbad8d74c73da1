/*
 * Shows how near the next pet is to being unlocked, as a pet icon above a level bar. Build makes
 * the nodes inactive, BindForWin picks the pet from the level before the win, and
 * PlayDelayedRefresh later redraws with the current level and plays an effect if the pet is
 * unlocked by then. Build and Bind agree on child names, so a rename has to be made in both.
 */
#include "pets/screens/pet_unlock_widget.hpp"

#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "pets/pet_manager.hpp"
#include "pets/screens/pet_screen_kit.hpp"
#include "player/progress_manager.hpp"

namespace pf {

Node* PetUnlockWidget::Build(Node& parent) {
  Image* plate = ui::MakeImage(&parent, "PetUnlockWidget", "art/pets/screens/unlock_plate.svg", {0.5f, 0.5f}, {230, 150});
  plate->SetRaycastTarget(false);
  Node* n = &plate->GetNode();
  // Types count from 1, and a type without a pet still gets its node, so the numbering has no
  // gaps. All icons start hidden; Refresh shows one.
  for (int type = 1; type <= kPetTypeMax; ++type) {
    const PetInfo* pet = PetManager::Instance().FindPetByType(PetType(type));
    Image* icon = ui::MakeImage(n, "PetIcon_" + std::to_string(type),
                                pet ? IconContainer::Instance().GetIcon(pet->mIconKey) : "", {0.5f, 0.3f}, {86, 86});
    icon->SetRaycastTarget(false);
    icon->GetNode().SetActive(false);
  }
  Image* frame = ui::MakeImage(n, "ProgressBG", "art/ui/progress_frame.svg", {0.5f, 0.8f}, {200, 40});
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ImageProgress", "art/pets/screens/happy_fill.svg", {0.5f, 0.5f}, {200, 40});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Text* t = dialog_kit::Label(&frame->GetNode(), "TextProgress", {0.5f, 0.5f}, {190, 38}, 26, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeNode(n, "EffectContent", {0.5f, 0.3f}, {10, 10});
  // Added after the children, so Bind finds them whenever it first runs.
  n->AddComponent<PetUnlockWidget>();
  n->SetActive(false);
  return n;
}

void PetUnlockWidget::Awake() { Bind(); }

// Refresh calls this too, since the widget is built inactive and may be filled before Awake. The
// guard keeps the icons from being listed twice.
void PetUnlockWidget::Bind() {
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mEffectContent = n.FindChild("EffectContent");
  if (Node* fill = n.FindDeep("ImageProgress")) mImageProgress = fill->GetComponent<Image>();
  mTextProgress = FindText(n, "TextProgress");
  for (int type = 1; type <= kPetTypeMax; ++type) mPetIconList.push_back(n.FindChild("PetIcon_" + std::to_string(type)));
}

// Stops a waiting refresh, so no sound or effect comes from a hidden widget. mIsUnlocked is
// cleared here because Refresh only ever sets it to true.
void PetUnlockWidget::OnDisable() {
  delay_.Stop();
  mIsUnlocked = false;
}

// The index counts from 0, hence the + 1. For a pet unlocking at level 10, index 8 gives 9 and the
// pet is shown; index 9 gives 10 and it is passed over. The first match in list order wins, the
// flamingo is left out, and false means no pet remains.
bool PetUnlockWidget::BindForWin(int levelIndexBefore) {
  for (const PetInfo& p : PetManager::Instance().Pets()) {
    if (p.mType == PetType::flamingo || levelIndexBefore + 1 >= p.mUnlockLevel) continue;
    SetPet(PetManager::Instance().FindPetByType(p.mType));
    return true;
  }
  return false;
}

void PetUnlockWidget::SetPet(PetInfo* pet) {
  mPet = pet;
  Refresh();
}

void PetUnlockWidget::Refresh() {
  Bind();
  if (!mPet) return;
  if (mPet->IsUnlocked()) {
    mIsUnlocked = true;
    pet_screen::Key(mTextProgress, "Unlocked");
    if (mImageProgress) mImageProgress->SetFillAmount(1);
  } else {
    // With CurrentLevel() at 6 and an unlock level of 10, the label reads "7/10" and the bar is
    // filled to 0.7.
    const int level = ProgressManager::Instance().CurrentLevel() + 1;
    if (mTextProgress) {
      mTextProgress->SetText(std::to_string(level) + "/" + std::to_string(mPet->mUnlockLevel));
      dialog_kit::ApplyLanguageStyle(mTextProgress);
    }
    if (mImageProgress) mImageProgress->SetFillAmount(float(level) / float(mPet->mUnlockLevel));
  }
  // List index 0 holds type 1, hence the + 1.
  for (std::size_t i = 0; i < mPetIconList.size(); ++i)
    pet_screen::Show(mPetIconList[i], int(mPet->mType) == int(i) + 1);
}

// Stopping the earlier wait leaves one refresh pending at most. The widget is passed as a
// parameter, not captured: a coroutine's parameters are kept in its frame, while captures would
// die with the temporary lambda before the wait ends.
void PetUnlockWidget::PlayDelayedRefresh() {
  delay_.Stop();
  delay_ = Tasks().Start(this, [](PetUnlockWidget* w) -> Task {
    co_await Seconds(kRefreshDelay);
    w->Refresh();
    if (w->mIsUnlocked) {
      w->PlayCollectEffect(w->mEffectContent);
      AudioManager::Instance().PlaySound("qox_sound_StarArrival");
    }
  }(this));
}

void PetUnlockWidget::PlayCollectEffect(Node* parent) {
  if (!parent) return;
  Image* fx = ui::MakeImage(parent, "Effect_Collect", "art/pets/fx/click_stars.svg", {0.5f, 0.5f}, {3, 3});
  fx->SetRaycastTarget(false);
  fx->GetNode().SetLocalScale(kEffectScale);
  UIHelper::SetSortingOrder(&fx->GetNode(), kEffectOrder);
  fx->GetNode().Destroy(2);
}

}  // namespace pf
