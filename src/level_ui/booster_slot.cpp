/*
 * Turns an item kind and the player's state into what a booster slot displays, and builds the
 * nodes that display it. SlotLook::For decides the whole look from plain values, and
 * PropElement::Refresh copies the result onto the nodes that Make created, so display rules belong
 * in For and layout in Make. A slot holds no kind until its first Refresh, and a tap passes the
 * kind of the latest one to the bar.
 */
#include "level_ui/booster_slot.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "player/commodities/booster_catalogue.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

// Only the hammer depends on goldLevel: at level index 9 its slot is open on a normal level and
// still locked on a gold one, where it opens at 10.
int BoosterUnlock::GetUnlockLevel(ItemKind kind, bool goldLevel) {
  switch (kind) {
    case ItemKind::prop_hammer: return goldLevel ? kHammerGoldLevel : kHammer;
    case ItemKind::prop_rocket_cross: return kCrossRocket;
    case ItemKind::prop_ferrisWheel: return kFerrisWheel;
    default: return neverLevel;
  }
}

AimedBooster AimedFor(ItemKind kind) {
  switch (kind) {
    case ItemKind::prop_hammer: return AimedBooster::hammer;
    case ItemKind::prop_rocket_cross: return AimedBooster::crossRocket;
    case ItemKind::prop_ferrisWheel: return AimedBooster::ferrisWheel;
    default: return AimedBooster::none;
  }
}

// Reads the inventory afresh on each call, so a slot shows a changed count only after its next
// Refresh.
int OwnedCount(ItemKind kind) {
  const PlayerInventory& inv = PlayerDataManager::Instance().Inventory();
  switch (kind) {
    case ItemKind::prop_hammer: return inv.hammer;
    case ItemKind::prop_rocket_V: return inv.rocketV;
    case ItemKind::prop_rocket_H: return inv.rocketH;
    case ItemKind::prop_bomb: return inv.bomb;
    case ItemKind::prop_RandomPosRocket: return inv.randomPosRocket;
    case ItemKind::prop_RandomPosBomb: return inv.randomPosBomb;
    case ItemKind::prop_RandomPosBall: return inv.randomPosBall;
    case ItemKind::prop_rocket_cross: return inv.crossRocket;
    case ItemKind::prop_ferrisWheel: return inv.ferrisWheel;
    case ItemKind::pet_power: return inv.petPower;
    default: return 0;
  }
}

// Touches no nodes and no inventory. The steps run in order, and the later ones take away what
// ownership granted: first the aim, then the lock, then the guide. For example, a cross rocket at
// level 12 with 2 owned, nothing aimed and autoMax shows a yellow badge with 2 and can be tapped;
// once the hammer is aimed, the same slot loses its badge and its tap.
SlotLook SlotLook::For(ItemKind kind, int currentLevel, bool goldLevel, int owned, AimedBooster aimed,
                       ItemKind guideRestriction) {
  SlotLook l;
  const bool unlocked = currentLevel >= BoosterUnlock::GetUnlockLevel(kind, goldLevel);
  if (unlocked) {
    l.countShown = owned >= 1;
    l.count = owned;
    l.yellowBadge = owned >= 1;
    l.redBadge = owned < 1;
  }
  const AimedBooster mine = AimedFor(kind);
  // While a booster is aimed every slot drops its count and badge, the aimed one included.
  if (aimed != AimedBooster::none) {
    l.countShown = false;
    l.yellowBadge = l.redBadge = false;
  }
  // Kinds that cannot be aimed map to none, so without the first test their ring would light
  // whenever nothing is aimed.
  l.ring = aimed != AimedBooster::none && aimed == mine;
  l.locked = !unlocked;
  l.icon = unlocked;
  l.tappable = unlocked;
  if (!unlocked) l.countShown = l.yellowBadge = l.redBadge = false;
  // The aimed slot itself stays tappable, so that a second tap can disarm it.
  if (aimed != AimedBooster::none && aimed != mine) l.tappable = false;
  const bool slotKindGuide = guideRestriction == ItemKind::prop_hammer ||
                             guideRestriction == ItemKind::prop_rocket_cross ||
                             guideRestriction == ItemKind::prop_ferrisWheel;
  // The guide can only take the tap away, never open a locked slot. A restriction to a kind
  // outside the three slots, such as prop_bomb, blocks nothing.
  if (guideRestriction == ItemKind::none || (slotKindGuide && guideRestriction != kind)) l.tappable = false;
  return l;
}

namespace {
constexpr float kBadge = 56;
constexpr Color kText{1, 1, 1, 1};

Text* Label(Node* parent, const char* name, float size) {
  Text* t = ui::MakeText(parent, name, "", size, kText);
  t->SetWrap(false);
  t->SetOutline(true, {0.23f, 0.13f, 0.34f, 1}, 3);
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return t;
}

// Raycasts are off because these pictures cover the button, and the tap has to reach it.
Image* Picture(Node* parent, const char* name, const std::string& art, Vec2 anchor, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, art, anchor, size);
  i->SetRaycastTarget(false);
  return i;
}

}  // namespace

PropElement* PropElement::Make(Node& parent, const char* name, BoosterBarWidget& bar) {
  Node* root = ui::MakeNode(&parent, name, {0.5f, 0.5f}, {kSize, kSize});
  auto* slot = root->AddComponent<PropElement>();
  slot->mRoot = &bar;
  // The button itself is clear: the active and locked backgrounds sit on it.
  slot->mBG = ui::MakeButton(root, "BG", "", {kSize, kSize});
  Node* bg = &slot->mBG->GetNode();
  slot->mBGImage = bg->GetComponent<Image>();
  // Alpha zero only hides the image: it remains the tap target, which Refresh switches on and off.
  slot->mBGImage->SetColor({1, 1, 1, 0});
  slot->mActiveBG = &Picture(bg, "ActiveBG", "art/level_ui/booster_slot.svg", {0.5f, 0.5f}, {kSize, kSize})->GetNode();
  slot->mLockBG = &Picture(bg, "LockBG", "art/level_ui/booster_slot_locked.svg", {0.5f, 0.5f}, {kSize, kSize})->GetNode();
  slot->mIcon = &Picture(bg, "Icon", "", {0.5f, 0.5f}, {kSize * 0.78f, kSize * 0.78f})->GetNode();
  slot->mIsLock = &Picture(bg, "Lock", "art/level_ui/booster_lock.svg", {0.5f, 0.5f}, {kSize * 0.5f, kSize * 0.5f})->GetNode();
  slot->mSelectPosScale = ui::MakeNode(bg, "SelectPos", {0.5f, 0.5f}, {kSize, kSize});
  slot->mNumBG_Yellow = &Picture(bg, "NumBG_Yellow", "art/level_ui/booster_badge_yellow.svg", {0.85f, 0.85f}, {kBadge, kBadge})->GetNode();
  // Made after the yellow badge so that it draws over it.
  slot->mTextNum = Label(bg, "TextNum", 32);
  slot->mTextNum->GetNode().Rect()->SetAnchor({0.85f, 0.85f});
  slot->mTextNum->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  slot->mTextNum->GetNode().Rect()->SetSizeDelta({kBadge, kBadge});
  slot->mNumBG_Red = &Picture(bg, "NumBG_Red", "art/level_ui/booster_badge_red.svg", {0.85f, 0.85f}, {kBadge, kBadge})->GetNode();
  // Badges centre on their anchor, like the count on them.
  slot->mNumBG_Yellow->Rect()->SetPivot({0.5f, 0.5f});
  slot->mNumBG_Red->Rect()->SetPivot({0.5f, 0.5f});
  slot->mTextPrice = Label(root, "TextPrice", 26);
  auto* pr = slot->mTextPrice->GetNode().Rect();
  // The anchors span the slot's bottom edge and the pivot is the label's top, so the price hangs
  // below the slot at its full width.
  pr->SetAnchors({0, 1}, {1, 1});
  pr->SetPivot({0.5f, 0});
  pr->SetSizeDelta({0, 34});
  slot->mBG->OnClick([slot] { slot->OnClick(); });
  return slot;
}

// Builds the ring once, hidden, on the first Refresh; later calls return at the guard. Position
// and scale come from the SelectPos node, so moving that node in Make moves the ring.
void PropElement::CreateSelectEffect() {
  if (mSelectEffect || !mBG) return;
  Image* ring = Picture(&mBG->GetNode(), "SelectEffect", "art/level_ui/booster_ring.svg", {0.5f, 0.5f},
                        {kSize * 1.2f, kSize * 1.2f});
  mSelectEffect = &ring->GetNode();
  if (mSelectPosScale) {
    mSelectEffect->Rect()->SetAnchoredPosition(mSelectPosScale->Rect()->AnchoredPosition());
    mSelectEffect->SetLocalScale(mSelectPosScale->LocalScale());
  }
  mSelectEffect->SetAsLastSibling();
  mSelectEffect->SetActive(false);
}

// Nothing here watches the player's state: call this after a change of level, inventory, aim or
// guide restriction.
void PropElement::Refresh(ItemKind k, int currentLevel, bool goldLevel, AimedBooster aimed) {
  const bool kindChanged = kind != k;
  kind = k;
  CreateSelectEffect();
  if (kindChanged && mIcon)
    if (auto* icon = mIcon->GetComponent<Image>()) icon->SetSprite(BoosterCatalogue::Instance().IconArt(k));
  // A kind without a row keeps the price it had.
  if (const BoosterRow* row = BoosterCatalogue::Instance().GetBooster(k); row && mTextPrice)
    mTextPrice->SetText(std::to_string(row->price));
  // mCurCanUseProp is shared by all slots, so after it changes each slot needs its own Refresh.
  look_ = SlotLook::For(k, currentLevel, goldLevel, OwnedCount(k), aimed, mCurCanUseProp);
  if (mTextNum) mTextNum->SetText(look_.countShown ? std::to_string(look_.count) : std::string());
  if (mNumBG_Yellow) mNumBG_Yellow->SetActive(look_.yellowBadge);
  if (mNumBG_Red) mNumBG_Red->SetActive(look_.redBadge);
  // The price goes with the red badge, so it shows only where a tap would buy.
  if (mTextPrice) mTextPrice->GetNode().SetActive(look_.redBadge);
  if (mSelectEffect) mSelectEffect->SetActive(look_.ring);
  if (mIsLock) mIsLock->SetActive(look_.locked);
  if (mLockBG) mLockBG->SetActive(look_.locked);
  if (mActiveBG) mActiveBG->SetActive(!look_.locked);
  if (mIcon) mIcon->SetActive(look_.icon);
  if (mBG) mBG->SetInteractable(look_.tappable);
  // The raycast goes off as well, so a slot that cannot be used does not catch the tap.
  if (mBGImage) mBGImage->SetRaycastTarget(look_.tappable);
}

void PropElement::OnClick() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (mRoot) mRoot->SelectBooster(kind);
}

}  // namespace pf
