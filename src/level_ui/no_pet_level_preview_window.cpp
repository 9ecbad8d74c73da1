/*
 * Lets the player choose start boosters before a bonus level, and holds the slots, choice and
 * layout that the replay windows reuse. NoPetBoosterChoice owns the selections and pushes them
 * into the slots; a tap on a slot comes back through its callbacks to Toggle or to a purchase, and
 * a changed choice fills all slots again. The window resets the choice in SetLevel, and Play
 * writes the boosters and the level into GamePlay before it loads the scene.
 */
#include "level_ui/no_pet_level_preview_window.hpp"

#include <string>

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/return_reward_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/booster_catalogue.hpp"
#include "level_ui/buy_prop_window.hpp"
#include "level_ui/dialog_layout.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

NoPetLevelPreviewWindow* gInstance = nullptr;
constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr Color kDark = dialog_layout::kDark;
// The order here is the order of the slots: MakeSlot and Reset both follow it.
constexpr ItemKind kKinds[] = {ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb, ItemKind::prop_RandomPosBall};

// The count shown for a running free time.
constexpr int kFreeTimeCount = 99999;

int Stock(ItemKind kind) { return PlayerDataManager::Instance().Inventory().StartBoosterCount(kind); }

// Index i must be 0 to 2, as it picks from kKinds. The slots are centred in thirds of the parent:
// i = 0 gives x = 1/6, which is 90 in the 540 wide list. The pictures and texts on top ignore
// raycasts so that a tap reaches the button itself.
void MakeSlot(Node* parent, int i) {
  Button* bg = ui::MakeButton(parent, "Prop" + std::to_string(i), "art/app/special/slot.svg", {150, 150},
                              {(float(i) + 0.5f) / 3, 0.5f});
  Node* slot = &bg->GetNode();
  slot->Rect()->SetPivot({0.5f, 0.5f});  // spaced by their centres
  Image* icon = ui::MakeImage(slot, "Icon", BoosterCatalogue::Instance().IconArt(kKinds[i]), {0.5f, 0.5f}, {110, 110});
  icon->SetRaycastTarget(false);
  Image* lock = ui::MakeImage(slot, "Lock", "art/app/special/lock.svg", {0.5f, 0.5f}, {80, 80});
  lock->SetRaycastTarget(false);
  Image* yellow = ui::MakeImage(slot, "NumBG_Yellow", "art/app/special/badge_yellow.svg", {0.85f, 0.85f}, {64, 48});
  yellow->SetRaycastTarget(false);
  Text* num = ui::MakeText(yellow, "TextNum", "", 30, kDark);
  num->SetRaycastTarget(false);
  Image* red = ui::MakeImage(slot, "NumBG_Red", "art/app/special/badge_red.svg", {0.5f, 1.05f}, {120, 48});
  red->SetRaycastTarget(false);
  Image* coin = ui::MakeImage(red, "Coin", "art/ui/coin.svg", {0.18f, 0.5f}, {36, 36});
  coin->SetRaycastTarget(false);
  Text* price = ui::MakeText(red, "TextPrice", "", 28);
  price->SetRaycastTarget(false);
  price->GetNode().Rect()->SetAnchoredPosition({14, 0});
  // A running free time: the unlimited badge with its count-down under the slot.
  Image* free = ui::MakeImage(slot, "NumBG_Infinite", "art/app/preview/badge_free_time.svg", {0.5f, 1.05f}, {130, 48});
  free->SetRaycastTarget(false);
  Text* time = ui::MakeText(free, "TextInfiniteTime", "", 26);
  time->SetOutline(true, kDark, 3);
  time->SetRaycastTarget(false);
  free->GetNode().SetActive(false);
  Image* tick = ui::MakeImage(slot, "Tick", "art/app/special/tick.svg", {0.85f, 0.85f}, {56, 56});
  tick->SetRaycastTarget(false);
  free->GetNode().SetAsLastSibling();  // the count-down stays readable over the chosen mark
  slot->AddComponent<NoPetPropElement>();
}

}  // namespace

// Kinds other than the three random boosters count as locked at every level. For those three a
// CurrentLevel() of 4 is still locked and 5 is open.
bool NoPetPropElement::IsPropUnlocked(ItemKind kind) {
  if (kind == ItemKind::prop_RandomPosRocket || kind == ItemKind::prop_RandomPosBomb ||
      kind == ItemKind::prop_RandomPosBall)
    return ProgressManager::Instance().CurrentLevel() >= kUnlockLevelIndex;
  return false;
}

void NoPetPropElement::Awake() {
  Node& n = GetNode();
  mBG = n.GetComponent<Button>();
  if (Node* c = n.FindChild("Icon")) mIcon = c->GetComponent<Image>();
  mLock = n.FindChild("Lock");
  mNumBG_Yellow = n.FindChild("NumBG_Yellow");
  mNumBG_Red = n.FindChild("NumBG_Red");
  mTick = n.FindChild("Tick");
  if (Node* c = n.FindDeep("TextNum")) mTextNum = c->GetComponent<Text>();
  if (Node* c = n.FindDeep("TextPrice")) mTextPrice = c->GetComponent<Text>();
  mNumBG_Infinite = n.FindChild("NumBG_Infinite");
  if (Node* c = n.FindDeep("TextInfiniteTime")) mTextInfiniteTime = c->GetComponent<Text>();
  if (mBG) mBG->OnClick([this] { OnTap(); });
}

void NoPetPropElement::Show(const PropSelectInfo& selection) {
  selection_ = selection;
  Refresh();
}

void NoPetPropElement::SetCallbacks(KindFn buy, KindFn toggle) {
  buy_ = std::move(buy);
  toggle_ = std::move(toggle);
}

bool NoPetPropElement::Locked() const { return !IsPropUnlocked(selection_.kind); }

// Stock 3 shows the yellow badge with 3, or the tick in its place once chosen; stock 0 shows the
// red badge with the price; 90 free seconds show the count-down badge whatever the stock. The lock
// comes last because it overrides the badges set before it.
void NoPetPropElement::Refresh() {
  count_ = Stock(selection_.kind);
  if (mTextPrice)
    if (const BoosterRow* row = BoosterCatalogue::Instance().GetBooster(selection_.kind))
      mTextPrice->SetText(std::to_string(row->price));
  const int freeSeconds = FreeBoosterSeconds(selection_.kind);
  const bool free = freeSeconds > 0;
  if (free) {
    // The large count keeps none false, so the price badge stays away even when the stock is
    // empty. The slot does not draw the number, as its text is blank during free time; CountShown
    // returns it.
    count_ = kFreeTimeCount;
    if (mTextInfiniteTime) mTextInfiniteTime->SetText(UIHelper::FormatTime(freeSeconds));
  }
  const bool none = count_ < 1;
  if (mTextNum) mTextNum->SetText(none || free ? "" : std::to_string(count_));
  if (mNumBG_Red) mNumBG_Red->SetActive(none);
  if (mNumBG_Yellow) mNumBG_Yellow->SetActive(!none && !free && !selection_.chosen);
  if (mNumBG_Infinite) mNumBG_Infinite->SetActive(free);
  if (mTick) mTick->SetActive(selection_.chosen);
  const bool locked = Locked();
  if (mLock) mLock->SetActive(locked);
  if (mBG) mBG->SetInteractable(!locked);
  if (mIcon) {
    mIcon->GetNode().SetActive(!locked);
    mIcon->SetSprite(BoosterCatalogue::Instance().IconArt(selection_.kind));
  }
  if (locked) {
    if (mNumBG_Yellow) mNumBG_Yellow->SetActive(false);
    if (mNumBG_Red) mNumBG_Red->SetActive(false);
    if (mNumBG_Infinite) mNumBG_Infinite->SetActive(false);
  }
}

// refreshIn_ starts at 0, so the first update redraws at once and later ones about once a second.
// This moves the count-down on and brings back the stock or price when the free time ends.
void NoPetPropElement::Update(const FrameClock& clock) {
  refreshIn_ -= float(clock.Delta());
  if (refreshIn_ > 0) return;
  refreshIn_ = NoPetLevelPreviewWindow::kRefreshSeconds;
  Refresh();
}

void NoPetPropElement::OnTap() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (Locked()) return;
  // Asks for stock and free time anew instead of using count_, which may date from the last
  // refresh. The purchase is offered only when both are missing.
  if (Stock(selection_.kind) < 1 && !IsBoosterFreeNow(selection_.kind)) {
    if (buy_) buy_(selection_.kind);
  } else if (toggle_) {
    toggle_(selection_.kind);
  }
}

void NoPetLevelPreviewWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

NoPetLevelPreviewWindow* NoPetLevelPreviewWindow::Instance() { return gInstance; }

// Drops any earlier choice and makes one entry per kind, so Empty() is false from here on.
void NoPetBoosterChoice::Reset() {
  selections_.clear();
  // A kind with free time running starts chosen.
  for (ItemKind k : kKinds) selections_.push_back({k, FreeBoosterSeconds(k) > 0});
  FillSlots();
}

// Selections and slots are matched by index, and slots without a selection are hidden. The
// callbacks carry the kind, so they do not depend on the index. A purchase that reports none
// leaves the choice as it is.
void NoPetBoosterChoice::FillSlots() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    NoPetPropElement* slot = slots_[i];
    if (i >= selections_.size()) {
      slot->GetNode().SetActive(false);
      continue;
    }
    slot->GetNode().SetActive(true);
    slot->SetCallbacks(
        [this](ItemKind kind) {
          BuyPropWindow::BuyProp(kind, [this](ItemKind bought) {
            if (bought != ItemKind::none) Toggle(bought);
          });
        },
        [this](ItemKind kind) { Toggle(kind); });
    slot->Show(selections_[i]);
  }
}

// A kind that is not in the list changes nothing, though the slots are still redrawn.
void NoPetBoosterChoice::Toggle(ItemKind kind) {
  for (PropSelectInfo& s : selections_)
    if (s.kind == kind) s.chosen = !s.chosen;
  FillSlots();
}

// Replaces whatever an earlier start left in the status. Stock and free time are checked again
// because either may have run out since the tick was set: a kind chosen on free time that has
// ended, with stock 0, is left out. The stock is not reduced here.
void NoPetBoosterChoice::StartWith(GameStatus& status) const {
  status.chosenBoosters.clear();
  status.startExtraMoves = 0;
  for (const PropSelectInfo& s : selections_)
    if (s.chosen && (Stock(s.kind) > 0 || IsBoosterFreeNow(s.kind)))
      status.chosenBoosters.push_back({int(s.kind), false, false});
}

namespace no_pet_layout {

// The names passed as button and label must be the ones the window's Awake looks up. The caller
// adds its window component afterwards, when these nodes exist.
void Fill(Node& window, int sortingOrder, const char* button, const char* label) {
  using namespace dialog_layout;
  Node* ui = MakeDialog(window, sortingOrder, {620, 720});
  MakeLabel(ui, "TextTitle", {0.5f, 0.09f}, {370, 80}, 52);
  Image* coins = ui::MakeImage(ui, "Coins", "art/items/gold.svg", {0.5f, 0.26f}, {150, 150});
  coins->SetRaycastTarget(false);
  MakeLabel(ui, "TextDesc", {0.5f, 0.41f}, {520, 56}, 34);
  Node* props = ui::MakeNode(ui, "PropList", {0.5f, 0.6f}, {540, 170});
  for (int i = 0; i < 3; ++i) MakeSlot(props, i);
  MakeTextButton(ui, button, "art/ui/button_green.svg", {300, 110}, {0.5f, 0.89f}, label, 48);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
}

// The list is empty when PropList is missing, and children without the slot component are skipped.
std::vector<NoPetPropElement*> Slots(Node& window) {
  std::vector<NoPetPropElement*> slots;
  if (Node* list = window.FindDeep("PropList"))
    for (const auto& slot : list->Children())
      if (auto* e = slot->GetComponent<NoPetPropElement>()) slots.push_back(e);
  return slots;
}

}  // namespace no_pet_layout

void NoPetLevelPreviewWindow::Fill(Node& window) {
  no_pet_layout::Fill(window, kSortingOrder, "ButtonPlay", "TextPlay");
  window.AddComponent<NoPetLevelPreviewWindow>();
}

void NoPetLevelPreviewWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  using namespace dialog_layout;
  mTextTitle = FindLabel(w, "TextTitle");
  mTextDesc = FindLabel(w, "TextDesc");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonClose = FindButton(w, "ButtonClose");
  mTextPlay = FindText(w, "TextPlay");
  choice_.Bind(no_pet_layout::Slots(w));
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void NoPetLevelPreviewWindow::Start() {
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
  // A change in the player's data redraws the slots and leaves the choice untouched.
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { choice_.FillSlots(); });
}

void NoPetLevelPreviewWindow::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void NoPetLevelPreviewWindow::OnEnable() {
  WindowBase::OnEnable();
  // Without this reset a window shown a second time would ignore both Play and close.
  leaving_ = false;
  // The home screen's groups, its top bar too, make way for the window.
  if (Links().slideHomeGroups) Links().slideHomeGroups(true, true);
  UIHelper::UI_Open(mUI, mBG);
  // Opened by name (the driver): the bonus level that stands at the player's level, if any.
  if (choice_.Empty()) SetLevel(GamePlay::mLevelInfo.value_or(LevelInfo{}));
}

void NoPetLevelPreviewWindow::OnDisable() {
  if (Links().slideHomeGroups) Links().slideHomeGroups(false, true);
}

void NoPetLevelPreviewWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "BonusLevel");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "SelectBoosters");
  if (mTextPlay) cover_layout::ApplyText(*mTextPlay, "Play");
}

// The choice starts over with each call, so ticks are not carried from one level to the next.
void NoPetLevelPreviewWindow::SetLevel(const LevelInfo& level) {
  level_ = level;
  choice_.Reset();
}

void NoPetLevelPreviewWindow::Toggle(ItemKind kind) { choice_.Toggle(kind); }

void NoPetLevelPreviewWindow::Play_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_ || LevelManager::Instance().Switching()) return;
  // Set only after both checks, so a tap refused during a scene switch does not block a later one.
  // The boosters and the level must be in GamePlay before the scene loads.
  leaving_ = true;
  choice_.StartWith(GamePlay::mGameStatus);
  GamePlay::mLevelInfo = level_;
  PanelHelper::Instance().HideWindow(kType);
  PanelHelper::Instance().HideWindow("FreeBoosterBeforeWindow");
  LevelManager::Instance().LoadScene(SceneId::Main, SceneId::GamePlay);
}

void NoPetLevelPreviewWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  // Hiding is left to the callback given to UI_Close. Until the next OnEnable leaving_ stays set,
  // so neither Play nor a second close gets through.
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

}  // namespace pf
