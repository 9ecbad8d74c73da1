/*
 * Lays out a booster slot, keeps its badges in step with the player's stock and turns taps into a
 * purchase or a choice. Make creates named nodes and Awake finds them by those names, so a rename
 * has to be made in both. Setup stores what the slot stands for and draws it, and while the slot
 * is enabled a task redraws it every second. A tap is handed to mRoot, set from outside, and is
 * judged by the count the last Refresh left behind.
 */
#include "map/preview_booster_slot.hpp"

#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/return_reward_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "map/level_preview_window.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/booster_catalogue.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr int kStartBoostersAfter = 5;  // current level index above this: from the 7th level on
constexpr int kPetPowerAfter = 18;      // from the 20th level on
constexpr const char* kEnergyEnableName = "ENERGY_ENABLE";
constexpr Vec2 kSlotSize{132, 132};

int OwnedCount(ItemKind kind) { return PlayerDataManager::Instance().Inventory().StartBoosterCount(kind); }

using preview_slot::Label;
using preview_slot::Picture;

// Has no end of its own: OnDisable stops it through its owner, the slot. The first redraw comes a
// second after enabling, so the opening picture depends on Setup.
Task RefreshEverySecond(LevelPreviewElement* slot) {
  while (true) {
    co_await Seconds(1);
    slot->Refresh();
  }
}

}  // namespace

// Compares the current level index, so index 5 is still locked for the start boosters and 6 is
// open. Pet power needs the remote switch at 1, an index of 19 or more and a current pet, all
// together. Other kinds stay locked.
bool LevelPreviewElement::IsPropUnlocked(ItemKind kind) {
  const int level = ProgressManager::Instance().CurrentLevel();
  switch (kind) {
    case ItemKind::prop_RandomPosRocket:
    case ItemKind::prop_RandomPosBomb:
    case ItemKind::prop_RandomPosBall: return level > kStartBoostersAfter;
    case ItemKind::pet_power:
      return Platform().Native().GetRemoteInt(kEnergyEnableName) == 1 && level > kPetPowerAfter &&
             LevelPreviewWindow::CurrentPet() != LevelPreviewWindow::kNoPet;
    default: return false;
  }
}

LevelPreviewElement* LevelPreviewElement::Make(Node* parent, const char* name, Vec2 anchor) {
  Node* slot = ui::MakeNode(parent, name, anchor, kSlotSize);
  Button* bg = ui::MakeButton(slot, "BG", "art/level_ui/booster_slot.svg", kSlotSize);
  // The icon's picture depends on the booster kind, so Setup sets it later.
  Picture(&bg->GetNode(), "Icon", "", {0.5f, 0.5f}, {100, 100});
  Picture(&bg->GetNode(), "Lock", "art/level_ui/booster_lock.svg", {0.5f, 0.5f}, {84, 84});
  Image* yellow = Picture(&bg->GetNode(), "NumBG_Yellow", "art/level_ui/booster_badge_yellow.svg", {0.86f, 0.86f}, {56, 56});
  Label(&yellow->GetNode(), "TextNum", 32);
  Image* red = Picture(&bg->GetNode(), "NumBG_Red", "art/level_ui/booster_badge_red.svg", {0.5f, 1.02f}, {118, 50});
  Image* coin = Picture(&red->GetNode(), "Coin", "art/ui/coin.svg", {0.16f, 0.5f}, {38, 38});
  Node* price = ui::MakeNode(&red->GetNode(), "Price", {0.6f, 0.5f}, {76, 44});
  Label(price, "TextPrice", 30);
  dialog_kit::LabelBeside(price, &coin->GetNode());
  Image* free = Picture(&bg->GetNode(), "NumBG_Infinite", "art/app/preview/badge_free_time.svg", {0.5f, 1.02f}, {124, 50});
  Label(&free->GetNode(), "TextInfiniteTime", 26);
  free->GetNode().SetActive(false);
  Picture(&bg->GetNode(), "Tick", "art/level_ui/hud_tick.svg", {0.84f, 0.84f}, {62, 62});
  free->GetNode().SetAsLastSibling();  // the count-down stays readable over the chosen mark
  // Added after the layout is complete, because Awake searches the children that exist at that
  // point.
  return slot->AddComponent<LevelPreviewElement>();
}

void LevelPreviewElement::Awake() {
  Node& n = GetNode();
  auto text = [&n](const char* name) -> Text* {
    Node* c = n.FindDeep(name);
    return c ? c->GetComponent<Text>() : nullptr;
  };
  if (Node* bg = n.FindDeep("BG")) mBG = bg->GetComponent<Button>();
  if (Node* icon = n.FindDeep("Icon")) mIcon = icon->GetComponent<Image>();
  mLock = n.FindDeep("Lock");
  mNumBG_Yellow = n.FindDeep("NumBG_Yellow");
  mNumBG_Red = n.FindDeep("NumBG_Red");
  mNumBG_Infinite = n.FindDeep("NumBG_Infinite");
  mTextNum = text("TextNum");
  mTextPrice = text("TextPrice");
  mTextInfiniteTime = text("TextInfiniteTime");
  // The entry may be null when the node is not found. Refresh passes it through a helper that
  // skips null nodes.
  mTick = {n.FindDeep("Tick")};
}

void LevelPreviewElement::BindClick() {
  // Repeated calls add a single handler. The flag is set only once the button is known, so a call
  // made too early can be repeated with effect.
  if (bound_ || !mBG) return;
  bound_ = true;
  mBG->OnClick([this] { BG_Click(); });
}

void LevelPreviewElement::OnEnable() { Tasks().Start(this, RefreshEverySecond(this)); }

void LevelPreviewElement::OnDisable() { Tasks().StopOwner(this); }

void LevelPreviewElement::Setup(const PropSelectInfo& info) {
  // The slot keeps its own copy, so a choice changed elsewhere shows only after another Setup. The
  // periodic Refresh does not pick it up.
  propInfo = info;
  Refresh();
  if (mIcon) mIcon->SetSprite(BoosterCatalogue::Instance().IconArt(info.kind));
}

// Works in three passes, each overriding the one before: the badge for the count, then the chosen
// state, then the lock. A kind with 0 owned shows the red price badge, 3 owned shows a yellow 3,
// and 90 seconds of free time shows the count-down whatever is owned.
void LevelPreviewElement::Refresh() {
  auto show = [](Node* n, bool on) {
    if (n) n->SetActive(on);
  };
  auto setNum = [this](const std::string& s) {
    if (mTextNum) mTextNum->SetText(s);
  };
  propCount = OwnedCount(propInfo.kind);
  // Shown again on each pass, because the locked branch below hides it and the booster may have
  // opened since.
  if (mIcon) mIcon->GetNode().SetActive(true);
  if (const BoosterRow* row = BoosterCatalogue::Instance().GetBooster(propInfo.kind))
    if (mTextPrice) mTextPrice->SetText(std::to_string(row->price));
  const int freeSeconds = FreeBoosterSeconds(propInfo.kind);
  if (freeSeconds > 0) {
    // The owned count is replaced by the marker value, so Count() reports free time and a tap
    // toggles the booster instead of buying one, even with none owned.
    propCount = kFreeTimeCount;
    if (mTextInfiniteTime) mTextInfiniteTime->SetText(UIHelper::FormatTime(freeSeconds));
  }
  if (propCount < 1) {
    setNum("");
    show(mNumBG_Yellow, false);
    show(mNumBG_Red, true);
    show(mNumBG_Infinite, false);
  } else if (propCount >= kFreeTimeCount) {
    setNum("");
    show(mNumBG_Yellow, false);
    show(mNumBG_Red, false);
    show(mNumBG_Infinite, true);
  } else {
    setNum(std::to_string(propCount));
    show(mNumBG_Yellow, true);
    show(mNumBG_Red, false);
    show(mNumBG_Infinite, false);
  }
  // A chosen slot shows only its marks, and the count-down of a running free time.
  for (Node* tick : mTick) show(tick, propInfo.chosen);
  if (propInfo.chosen) {
    setNum("");
    show(mNumBG_Yellow, false);
    show(mNumBG_Red, false);
    show(mNumBG_Infinite, propCount >= kFreeTimeCount);
  }
  // Decided last so that a locked slot hides everything the passes above switched on, the chosen
  // marks included. Moved earlier, those passes would show badges over the lock.
  const bool unlocked = IsPropUnlocked(propInfo.kind);
  show(mLock, !unlocked);
  if (mBG) mBG->SetInteractable(unlocked);
  if (!unlocked) {
    if (mIcon) mIcon->GetNode().SetActive(false);
    setNum("");
    show(mNumBG_Yellow, false);
    show(mNumBG_Red, false);
    show(mNumBG_Infinite, false);
    for (Node* tick : mTick) show(tick, false);
  }
}

void LevelPreviewElement::BG_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // The lock is asked for afresh, since the button's state dates from the last Refresh. The click
  // sound has already played, even for a tap that goes no further.
  if (!mRoot || !IsPropUnlocked(propInfo.kind)) return;
  // A count of 0 buys. One or more, or the free-time marker 99999, toggles the choice.
  if (propCount < 1) mRoot->BuyProp(propInfo.kind);
  else mRoot->ToggleProp(propInfo.kind);
}

}  // namespace pf
