/*
 * Runs the screen shown after a lost level, where the player picks a pet and start boosters, then
 * retries, watches a video for a prize, or leaves. Layout functions build a node tree by name and
 * the Awake and Bind methods find the nodes again by those names, so the two sides must change
 * together. RetryScreen owns the list of booster choices and its FailElement cells point into it:
 * a tap goes from cell to screen, changes the list and redraws the cells. On a retry the ticked
 * choices go into the static GamePlay::mGameStatus, and then the scene is loaded again. FailWindow
 * adds what belongs to losing, and the functions at the end register windows and video rewards.
 */
#include "level_ui/fail_window.hpp"

#include <cmath>

#include "board/core/game_play.hpp"
#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/ui/seasonal_flags.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/return_reward_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/commodities/booster_catalogue.hpp"
#include "level_ui/buy_prop_window.hpp"
#include "level_ui/free_booster_window.hpp"
#include "level_ui/game_pause_window.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "level_ui/mission_target_window.hpp"
#include "level_ui/quit_confirm_window.hpp"
#include "level_ui/replay_ads_manager.hpp"
#include "level_ui/replay_window.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

// Set by the constructor and cleared by the destructor. Callbacks that may fire late go through it
// instead of holding a window pointer.
FailWindow* FailWindow::sInstance = nullptr;

namespace {

constexpr Color kInk{0.23f, 0.13f, 0.34f, 1};
constexpr Vec2 kPanelSize{640, 860};
constexpr float kCellSize = 124;
constexpr int kPetSlots = 3;
constexpr float kPetFigureScale = 0.5f;
constexpr const char* kEnergyEnable = "ENERGY_ENABLE";
constexpr int kPetPowerFromLevel = 19;  // from the 20th level on, as on the level preview

// Play-time source handed in through SetPlayTime. While it is empty, reports take the current time
// as 0.
std::function<double()> gPlayTime;

int Stock(ItemKind kind) { return PlayerDataManager::Instance().Inventory().StartBoosterCount(kind); }

// Gives the level kind's name for the level_sort field of the reports. The return after the switch
// covers a value outside the named cases.
const char* LevelSortName(LevelKind kind) {
  switch (kind) {
    case LevelKind::normal: return "main";
    case LevelKind::gold_level: return "coin";
    case LevelKind::thief_copy_level: return "theif";
    case LevelKind::mother_day_level: return "mother_day_level";
    case LevelKind::father_day_level: return "father_day_level";
    case LevelKind::summer_day_level: return "summer_day_level";
    case LevelKind::time_limited_level: return "time_limited_level";
  }
  return "main";
}

// The feature number is the index into the table, so the order of the names is the mapping: 6
// gives "Reduce_Difficulty_1". Negative numbers and those past the end, such as 13, give "none".
const char* FeatureName(int feature) {
  static constexpr const char* kNames[] = {"none",
                                           "auto_next_level",
                                           "no_ads_double",
                                           "no_ads_reward",
                                           "showGiftPackWhileFail",
                                           "add_5_moves_ads",
                                           "Reduce_Difficulty_1",
                                           "Reduce_Difficulty_2",
                                           "Reduce_Difficulty_3",
                                           "Increase_Difficulty_0",
                                           "Increase_Difficulty_1",
                                           "Increase_Difficulty_2",
                                           "Increase_Difficulty_3"};
  return feature >= 0 && feature < int(std::size(kNames)) ? kNames[feature] : "none";
}

// Halves go to the even neighbour, as the report's money figures do.
double RoundMoney(double v) { return std::nearbyint(v * 100) / 100; }

// Prefers the level of the live board, then the level info GamePlay keeps statically, then an
// empty default. The default is static because a reference is returned; callers therefore need no
// null check.
const LevelInfo& LevelInPlay() {
  static const LevelInfo kNone;
  if (const GamePlay* board = GamePlay::Instance()) return board->Level();
  return GamePlay::mLevelInfo ? *GamePlay::mLevelInfo : kNone;
}

}  // namespace

// The text sits in a node of its own called name + "Box". Callers that place a label beside an
// icon search for that box, for example "TextPriceBox" for "TextPrice". Without an outline the
// text itself takes the ink colour.
Text* FailLabel(Node* parent, const std::string& name, const std::string& text, float size, Vec2 anchor, Vec2 box,
                bool outline) {
  Node* n = ui::MakeNode(parent, name + "Box", anchor, box);
  Text* t = ui::MakeText(n, name, text, size);
  t->SetBestFit(true, size / 2);
  t->SetRaycastTarget(false);
  if (outline) t->SetOutline(true, kInk, 3);
  else t->SetColor(kInk);
  return t;
}

// Returns the panel node "UI", not the window, so callers add their content to the panel.
// RetryScreen::Awake expects "BG" and "UI" as direct children of the window.
Node& FailPanel(Node& window, int sortingOrder, Vec2 size) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, RetryScreen::kBackdropAlpha});
  backdrop->SetRaycastTarget(true);  // the board below takes no taps
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, size);
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  return panel->GetNode();
}

// Gives null when either the node or its Text component is missing, so callers test the result
// before use.
Text* FailText(Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Text>() : nullptr;
}

Button* FailButton(Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Button>() : nullptr;
}

// ---- FailElement ----

FailElement* FailElement::Build(Node& parent, const std::string& name, float size) {
  // Bind looks these children up by name. Whatever lies over the "BG" button has its raycast
  // target switched off, so a tap anywhere on the cell reaches the button.
  Node* cell = ui::MakeNode(&parent, name, {0.5f, 0.5f}, {size, size});
  Button* bg = ui::MakeButton(cell, "BG", "art/app/fail/cell_bg.svg", {size, size});
  Image* icon = ui::MakeImage(&bg->GetNode(), "Icon", "", {0.5f, 0.5f}, {size * 0.72f, size * 0.72f});
  icon->SetRaycastTarget(false);
  ui::MakeImage(cell, "Lock", "art/level_ui/booster_lock.svg", {0.5f, 0.5f}, {size * 0.5f, size * 0.5f})
      ->SetRaycastTarget(false);
  Image* yellow = ui::MakeImage(cell, "NumBG_Yellow", "art/level_ui/booster_badge_yellow.svg", {0.85f, 0.85f}, {48, 48});
  yellow->SetRaycastTarget(false);
  Text* num = ui::MakeText(yellow, "TextNum", "", 28);
  num->SetOutline(true, kInk, 3);
  num->SetRaycastTarget(false);
  Image* red = ui::MakeImage(cell, "NumBG_Red", "art/level_ui/booster_badge_red.svg", {0.85f, 0.85f}, {48, 48});
  red->SetRaycastTarget(false);
  Text* plus = ui::MakeText(red, "TextPlus", "+", 34);
  plus->SetOutline(true, kInk, 3);
  plus->SetRaycastTarget(false);
  // The price hangs under the red badge and so appears and disappears with it; Refresh needs no
  // separate switch for it.
  Node* price = ui::MakeNode(&red->GetNode(), "Price", {0.5f, 0.5f}, {size, 40});
  price->Rect()->SetAnchoredPosition({-size * 0.35f, 44});
  Image* coin = ui::MakeImage(price, "Coin", "art/ui/coin.svg", {0.2f, 0.5f}, {34, 34});
  coin->SetRaycastTarget(false);
  FailLabel(price, "TextPrice", "", 26, {0.62f, 0.5f}, {size * 0.6f, 36}, false);
  dialog_kit::LabelBeside(price->FindChild("TextPriceBox"), &coin->GetNode());
  // A running free time: the unlimited badge with its count-down under the cell.
  Image* free = ui::MakeImage(cell, "NumBG_Infinite", "art/app/preview/badge_free_time.svg", {0.5f, 1.16f}, {size * 0.9f, 42});
  free->SetRaycastTarget(false);
  Text* time = ui::MakeText(free, "TextInfiniteTime", "", 24);
  time->SetOutline(true, kInk, 3);
  time->SetRaycastTarget(false);
  // Hidden until Refresh finds free time running for the cell's booster.
  free->GetNode().SetActive(false);
  ui::MakeImage(cell, "Tick", "art/level_ui/hud_tick.svg", {0.85f, 0.85f}, {52, 52})->SetRaycastTarget(false);
  free->GetNode().SetAsLastSibling();  // the count-down stays readable over the chosen mark
  // Added after the children exist, because the component's Awake finds them by name.
  return cell->AddComponent<FailElement>();
}

void FailElement::Awake() { Bind(); }

// Awake, Init and SetChoice all call this, since any of them may come first. A found mBG marks the
// work as done; without that test a second call would push the tick into mTick again. Children
// that are missing stay null, which Refresh allows for.
void FailElement::Bind() {
  if (mBG) return;
  Node& n = GetNode();
  mBG = n.FindChild("BG");
  if (Node* i = n.FindDeep("Icon")) mIcon = i->GetComponent<Image>();
  mLock = n.FindChild("Lock");
  mTextNum = FailText(n, "TextNum");
  mNumBG_Yellow = n.FindChild("NumBG_Yellow");
  mNumBG_Red = n.FindChild("NumBG_Red");
  mTextPrice = FailText(n, "TextPrice");
  mNumBG_Infinite = n.FindChild("NumBG_Infinite");
  mTextInfiniteTime = FailText(n, "TextInfiniteTime");
  if (Node* t = n.FindChild("Tick")) mTick.push_back(t);
}

// Called from RetryScreen::Start. Until then mRoot is not set and the button has no handler, so
// the cell can already be drawn but does not react.
void FailElement::Init(RetryScreen* root) {
  Bind();
  mRoot = root;
  if (mBG)
    if (auto* b = mBG->GetComponent<Button>()) b->OnClick([this] { OnTap(); });
}

// The cell keeps a pointer into the screen's choices_ and does not own it. After that list is
// rebuilt the cells must be bound again through RefreshBoosterCells before they are next updated.
void FailElement::SetChoice(PropSelectInfo* choice) {
  // The screen binds its cells when it is enabled, which may come before their own start.
  Bind();
  choice_ = choice;
  Refresh();
  if (mIcon && choice_) mIcon->SetSprite(BoosterCatalogue::Instance().IconArt(choice_->kind));
}

void FailElement::OnEnable() { refreshIn_ = kRefreshSeconds; }

// Redraws at a fixed interval, so the free-time count-down and the stock stay current while the
// screen is open. The timer restarts from the full interval and does not carry over the overshoot
// of a long frame.
void FailElement::Update(const FrameClock& clock) {
  refreshIn_ -= float(clock.Delta());
  if (refreshIn_ > 0) return;
  refreshIn_ = kRefreshSeconds;
  if (choice_) Refresh();
}

// Works in layers, where later steps override earlier ones: first stock or free time picks a
// badge, then a chosen mark hides the number and price badges, then a lock hides all badges. With
// 3 in stock the yellow badge reads "3"; with none the red badge shows the price; once ticked,
// both are gone. Keep this order when adding a state.
void FailElement::Refresh() {
  if (!choice_) return;
  const ItemKind kind = choice_->kind;
  count_ = Stock(kind);
  // Brings back an icon that the locked branch below may have hidden on an earlier pass.
  if (mIcon) mIcon->GetNode().SetActive(true);
  if (mTextPrice)
    if (const BoosterRow* row = BoosterCatalogue::Instance().GetBooster(kind)) mTextPrice->SetText(std::to_string(row->price));
  auto show = [](Node* n, bool on) {
    if (n) n->SetActive(on);
  };
  const int freeSeconds = FreeBoosterSeconds(kind);
  const bool free = freeSeconds > 0;
  if (free) {
    // Replaces the real stock while free time runs. The value has to be at least 1, or the test
    // below would take the red buy badge before it gets to the free branch.
    count_ = kFreeTimeCount;
    if (mTextInfiniteTime) mTextInfiniteTime->SetText(UIHelper::FormatTime(freeSeconds));
  }
  // Stays empty for zero stock and for free time; just the yellow badge carries a number.
  std::string number;
  if (count_ < 1) {
    show(mNumBG_Red, true);
    show(mNumBG_Yellow, false);
  } else if (free) {
    show(mNumBG_Red, false);
    show(mNumBG_Yellow, false);
  } else {
    number = std::to_string(count_);
    show(mNumBG_Yellow, true);
    show(mNumBG_Red, false);
  }
  show(mNumBG_Infinite, free);
  for (Node* t : mTick) show(t, choice_->chosen);
  // The tick takes the same corner as the number and price badges, so those give way. The
  // free-time badge stays, as it sits elsewhere on the cell.
  if (choice_->chosen) {
    number.clear();
    show(mNumBG_Yellow, false);
    show(mNumBG_Red, false);
  }
  const bool unlocked = RetryScreen::IsChoiceUnlocked(kind);
  show(mLock, !unlocked);
  if (mBG)
    if (auto* b = mBG->GetComponent<Button>()) b->SetInteractable(unlocked);
  // Comes last so that neither stock nor free time can show through on a locked cell.
  if (!unlocked) {
    if (mIcon) mIcon->GetNode().SetActive(false);
    number.clear();
    show(mNumBG_Yellow, false);
    show(mNumBG_Red, false);
    show(mNumBG_Infinite, false);
  }
  if (mTextNum) mTextNum->SetText(number);
}

// Passes the tap on to the screen, which owns the choice; the cell changes nothing itself.
void FailElement::OnTap() {
  AudioManager::Instance().PlaySound(RetryScreen::kClickSound);
  // The choice and the screen are set at different moments, so both are tested. Shown() also turns
  // taps away in the last frames after the screen has been left.
  if (!choice_ || !mRoot || !mRoot->Shown() || !RetryScreen::IsChoiceUnlocked(choice_->kind)) return;
  // A running free time toggles without buying.
  if (Stock(choice_->kind) < 1 && !choice_->chosen && !IsBoosterFreeNow(choice_->kind)) mRoot->BuyBooster(choice_->kind);
  else mRoot->ToggleBooster(choice_->kind);
}

// ---- FailHardWidget ----

void FailHardWidget::Refresh(const LevelInfo& level, Screen screen) {
  auto& loc = LocalizationManager::Instance();
  // Which special level gets a name of its own depends on the screen: the thief copy on the fail
  // screen, the gold level on the replay screen. Otherwise the level's own text is used, or its
  // index plus one, so index 19 reads as level 20.
  if (mTextGuanKa) {
    std::optional<LocalizedText> t;
    if (screen == Screen::fail && level.kind == LevelKind::thief_copy_level) t = loc.GetText("ThiefCopy");
    else if (screen == Screen::replay && level.kind == LevelKind::gold_level) t = loc.GetText("BonusLevel");
    else t = loc.GetTextWith("Level", level.levelText.empty() ? std::to_string(level.levelIndex + 1) : level.levelText);
    // Without a translation the label keeps the text it had.
    if (t) {
      mTextGuanKa->SetText(t->text);
      mTextGuanKa->SetLanguage(t->font);
      mTextGuanKa->SetBold(loc.IsNotEnglish() == 1);
    }
  }
  // On Lover Day the hard levels are labelled with the day's word.
  const char* hard = LoverDay2024Theme::Instance().IsThemeOn() ? "ValentineDay" : level.difficulty >= 2 ? "VeryHard" : "Hard";
  // Difficulty 0 has no such word, and its badge is built without this label.
  if (mTextHard && level.difficulty > 0) cover_layout::ApplyText(*mTextHard, hard);
}

// ---- RetryScreen ----

RetryScreen::RetryScreen(const char* type, RewardedVideoPlacement placement, FailHardWidget::Screen screen)
    : type_(type), placement_(placement), screen_(screen) {}

// The source must run on the same clock as GameStatus::startTime, because TrackLevelReport
// subtracts one from the other.
void RetryScreen::SetPlayTime(std::function<double()> now) { gPlayTime = std::move(now); }

// Pet power needs a chosen pet, the remote switch at 1 and the level reached: with the first two
// met, level 18 is still locked and 19 is open. Since the pet counts, dropping it on this screen
// locks the cell again. Other boosters depend on the level alone.
bool RetryScreen::IsChoiceUnlocked(ItemKind kind) {
  const int level = ProgressManager::Instance().CurrentLevel();
  if (kind == ItemKind::pet_power) {
    // Pet power fills the skill of the pet chosen for the next try.
    return pet_links::CurrentPet() != 0 && Platform().Native().GetRemoteInt(kEnergyEnable) == 1 &&
           level >= kPetPowerFromLevel;
  }
  return level >= kStartBoostersFromLevel;
}

// Refreshes the lives before reading them, so the answer does not rest on an old count. Running
// infinite life passes even with 0 lives.
bool RetryScreen::HasLives() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  data.RefreshLives();
  return data.IsInfiniteLifeRunning() || data.Inventory().lives >= 1;
}

// Builds what the retry screens share and returns the panel, so that a concrete screen can add its
// own parts, as FailWindow::Fill does.
Node& RetryScreen::FillLayout(Node& window) {
  Node* ui = &FailPanel(window, kSortingOrder, kPanelSize);

  // One badge per difficulty; only the level's own shows.
  static constexpr const char* kBadgeArt[] = {"art/app/fail/badge_normal.svg", "art/app/fail/badge_hard.svg",
                                              "art/app/fail/badge_very_hard.svg"};
  // The position in this list is the difficulty: Awake collects the badges in child order and
  // RefreshHardBadges picks one by index.
  Node* badges = ui::MakeNode(ui, "HardList", {0.5f, 0.2f}, {320, 120});
  for (int i = 0; i < 3; ++i) {
    Image* badge = ui::MakeImage(badges, "Hard" + std::to_string(i), kBadgeArt[i], {0.5f, 0.5f}, {320, 84});
    badge->SetRaycastTarget(false);
    // The three badges use the same label names, so Awake searches inside one badge at a time
    // rather than from the window.
    FailLabel(&badge->GetNode(), "TextGuanKa", "Level 1", 36, {0.5f, 0.46f}, {250, 56});
    if (i > 0) FailLabel(&badge->GetNode(), "TextHard", i == 1 ? "Hard" : "Very Hard", 26, {0.5f, 1.18f}, {250, 40});
  }

  Node* props = ui::MakeNode(ui, "PropList", {0.5f, 0.62f}, {kPanelSize.x - 60, kCellSize + 40});
  for (int i = 0; i < int(kChoiceKinds.size()); ++i) {
    FailElement* cell = FailElement::Build(*props, "Prop" + std::to_string(i), kCellSize);
    // The step is 124 + 18 = 142, and 1.5 is the middle of a row of four: x becomes -213, -71, 71
    // and 213. A different number of kinds needs a different middle.
    cell->GetNode().Rect()->SetAnchoredPosition({(float(i) - 1.5f) * (kCellSize + 18), 0});
  }

  Node* pets = ui::MakeNode(ui, "PetGroup", {0.5f, 0.4f}, {420, 130});
  for (int i = 0; i < kPetSlots; ++i)
    LevelPreviewPetElement::Make(pets, ("Pet_" + std::to_string(i)).c_str(), {0.17f + 0.33f * float(i), 0.5f});
  // An empty anchor point; RefreshPetPictures hangs the chosen pet's figure on it.
  ui::MakeNode(ui, "PetObj", {0.85f, 0.24f}, {10, 10});

  Node* row = ui::MakeNode(ui, "ButtonRow", {0.5f, 0.86f}, {kPanelSize.x - 40, 110});
  Button* replay = ui::MakeButton(row, "ButtonReplay", "art/ui/button_green.svg", {260, 104}, {0.5f, 0.5f});
  // PlaceButtonRow puts the button back to this same -140 when the video button is shown, so
  // change both together.
  replay->GetNode().Rect()->SetAnchoredPosition({-140, 0});
  replay->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  FailLabel(&replay->GetNode(), "TextPlay_Free", "Retry", 40, {0.5f, 0.46f}, {220, 70});
  Button* ads = ui::MakeButton(row, "ButtonAds", "art/ui/button_blue.svg", {260, 104}, {0.5f, 0.5f});
  ads->GetNode().Rect()->SetAnchoredPosition({140, 0});
  ads->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  Image* film = ui::MakeImage(ads, "IconVideo", "art/level_ui/start_video_icon.svg", {0.16f, 0.46f}, {54, 44});
  film->SetRaycastTarget(false);
  FailLabel(&ads->GetNode(), "TextAds", "Free Boosters", 32, {0.6f, 0.46f}, {170, 64});
  dialog_kit::LabelBeside(ads->GetNode().FindChild("TextAdsBox"), &film->GetNode());
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  return *ui;
}

// Collects the nodes made by FillLayout. A part that is not found stays null or is left out of its
// list, and the methods that use it check for that. Nothing here depends on the level; that waits
// for Refresh.
void RetryScreen::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mButtonClose = FailButton(w, "ButtonClose");
  mButtonReplay = FailButton(w, "ButtonReplay");
  mButtonAds = FailButton(w, "ButtonAds");
  mTextPlay_Free = FailText(w, "TextPlay_Free");
  mTextAds = FailText(w, "TextAds");
  mButtonRow = w.FindDeep("ButtonRow");
  if (mButtonRow && mButtonAds) rowPos_ = mButtonRow->Rect()->AnchoredPosition();
  if (Node* props = w.FindDeep("PropList"))
    for (std::size_t i = 0; i < props->ChildCount(); ++i)
      if (auto* cell = props->Child(i)->GetComponent<FailElement>()) mPropList.push_back(cell);
  for (int i = 0; i < kPetSlots; ++i)
    if (Node* n = w.FindDeep("Pet_" + std::to_string(i)))
      if (auto* slot = n->GetComponent<LevelPreviewPetElement>()) {
        slot->mAc_Click = [this](int type) { OnPetSlotTapped(type); };
        mPetElementList.push_back(slot);
      }
  mPetObj = w.FindDeep("PetObj");
  if (Node* badges = w.FindDeep("HardList"))
    for (std::size_t i = 0; i < badges->ChildCount(); ++i) {
      Node* b = badges->Child(i);
      mHardList.push_back({b, FailText(*b, "TextGuanKa"), FailText(*b, "TextHard")});
    }
}

// Wires up what the retry screens share. The retry button is left to the concrete screen, which
// FailWindow does in its Awake.
void RetryScreen::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Ads_Click(); });
  for (FailElement* cell : mPropList) cell->Init(this);
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    RefreshTexts();
    RefreshHardBadges();
  });
  // Lives or boosters bought over the screen show at once.
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] {
    if (Shown()) RefreshButtons(false);
  });
  // The ESC action takes the same path as the close button, with the same checks and report.
  mAc_ESC = [this](Node*) { Close_Click(); };
  // The first showing ran before the cells knew their screen.
  if (GetNode().ActiveInHierarchy()) RefreshBoosterCells();
}

// Clears what the last showing left behind. With left_ still true a reopened window would count as
// gone and ignore its buttons.
void RetryScreen::OnEnable() {
  WindowBase::OnEnable();
  left_ = false;
  hideInFrames_ = -1;
  NativeBridge& native = Platform().Native();
  // Takes one step off the banner gate, which OnDisable gives back. The two must stay paired, or
  // the banner's count drifts with each showing.
  native.AddBannerGate(-1);
  native.HideBanner();
}

void RetryScreen::OnDisable() {
  hideInFrames_ = -1;
  // Puts the buttons back to full size, so a scale they had when the window went away does not
  // carry into the next showing.
  for (Button* b : {mButtonReplay, mButtonAds})
    if (b) b->GetNode().SetLocalScale(1.f);
  NativeBridge& native = Platform().Native();
  native.AddBannerGate(1);
  // Others may hold the gate too. From 0 this screen takes it to -1 and back to 0, and the banner
  // may return; if someone else still holds a step, the count is below 0 and it stays hidden.
  if (native.BannerAllowed() && native.BannerGateCount() >= 0) native.ShowBanner();
}

void RetryScreen::Update(const FrameClock&) {
  // -1 means no hide is pending, and the first test keeps it from counting further down.
  // HideNextFrame sets 1: the next Update lowers it to 0, and the one after finds 0 and hides the
  // window.
  if (hideInFrames_ >= 0 && hideInFrames_-- == 0) {
    hideInFrames_ = -1;
    PanelHelper::Instance().HideWindow(type_);
  }
}

// Turns false as soon as the player has left, although the node stays active for the last frames.
// Taps, purchases and rewards check this rather than the node.
bool RetryScreen::Shown() const { return GetNode().ActiveInHierarchy() && !left_; }

bool RetryScreen::VideoButtonShown() const { return mButtonAds && mButtonAds->GetNode().ActiveSelf(); }

bool RetryScreen::IsThiefCopy() const { return LevelInPlay().kind == LevelKind::thief_copy_level; }

// A name without a token is skipped, so an event that is not configured sends nothing.
void RetryScreen::SendToken(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// Prepares one showing of the screen and is meant to run once for it, because RefreshButtons(true)
// decides and counts the video offer.
void RetryScreen::Refresh() {
  if (mBG) {
    mBG->SetColor({0, 0, 0, 0});
    FadeTo(*mBG, kBackdropAlpha, kBackdropFade).Run();
  }
  // The pet comes first because the pet-power cell, drawn by RefreshButtons, is locked without
  // one. The choices come before the buttons because the cells are bound to them there.
  PickPet();
  BuildBoosterChoices();
  RefreshButtons(true);
  RefreshPetSlots();
}

void RetryScreen::PickPet() {
  ChooseLevelPet(LevelInPlay());
  RefreshPetPictures();
}

// Slots past the level's pet list are hidden, and pets past the last slot are not shown. With two
// pets and three slots, the third slot goes dark.
void RetryScreen::RefreshPetSlots() {
  const LevelInfo& level = LevelInPlay();
  for (int i = 0; i < int(mPetElementList.size()); ++i) {
    LevelPreviewPetElement* slot = mPetElementList[std::size_t(i)];
    const bool shown = i < int(level.petList.size());
    slot->GetNode().SetActive(shown);
    if (shown) slot->Setup(level.petList[std::size_t(i)], level.suggestedPet, level.petHappinessCost);
  }
}

void RetryScreen::RefreshPetPictures() {
  const int pet = pet_links::CurrentPet();
  // mPetFigureType remembers what is on show, so refreshing with the same pet keeps the figure
  // instead of building it again. Type 0 stands for no pet and leaves the anchor empty.
  if (!mPetObj || pet == mPetFigureType) return;
  if (mPetFigure) mPetFigure->Destroy();
  mPetFigure = nullptr;
  mPetFigureType = pet;
  if (pet != 0) mPetFigure = pet_links::MakePetFigure(*mPetObj, pet, kPetFigureScale, kSortingOrder + 5);
}

// A tap on the current pet drops it and a tap on another switches to it. The cells are redrawn
// either way, since the pet decides whether pet power is locked.
void RetryScreen::OnPetSlotTapped(int petType) {
  if (petType == pet_links::CurrentPet()) {
    pet_links::SetCurrentPet(0);
    // Without a pet the pet-power cell is locked and can no longer be unticked by hand, so its
    // tick is removed here; otherwise FillChosenBoosters would still take it along.
    for (PropSelectInfo& c : choices_)
      if (c.kind == ItemKind::pet_power) c.chosen = false;
  } else {
    pet_links::SetCurrentPet(petType);
  }
  RefreshPetSlots();
  RefreshPetPictures();
  RefreshBoosterCells();
}

// Starts a fresh list and so drops the ticks the player set. The cells point into the old entries
// until RefreshBoosterCells binds them again, which Refresh does right after through
// RefreshButtons.
void RetryScreen::BuildBoosterChoices() {
  // A kind with free time running starts ticked.
  choices_.clear();
  for (ItemKind kind : kChoiceKinds) choices_.push_back({kind, FreeBoosterSeconds(kind) > 0});
}

// Pairs cell i with choice i and hides cells that have no choice. Besides redrawing, it renews the
// cells' pointers into choices_.
void RetryScreen::RefreshBoosterCells() {
  for (std::size_t i = 0; i < mPropList.size(); ++i) {
    FailElement* cell = mPropList[i];
    const bool used = i < choices_.size();
    cell->GetNode().SetActive(used);
    if (used) cell->SetChoice(&choices_[i]);
  }
}

void RetryScreen::ToggleBooster(ItemKind kind) {
  for (PropSelectInfo& c : choices_)
    if (c.kind == kind) c.chosen = !c.chosen;
  RefreshBoosterCells();
}

// OnTap comes here from an unticked cell, so the toggle after a purchase ticks the booster just
// bought. ItemKind::none reports that nothing was bought, and a screen that has been left in the
// meantime is not touched.
void RetryScreen::BuyBooster(ItemKind kind) {
  BuyPropWindow::BuyProp(kind, [this, kind](ItemKind bought) {
    if (bought != ItemKind::none && Shown()) ToggleBooster(kind);
  });
}

void RetryScreen::RefreshHardBadges() {
  const LevelInfo& level = LevelInPlay();
  // Limits the difficulty to the badges at hand: with three of them, 5 shows the last one and a
  // negative value the first.
  const int difficulty = std::clamp(level.difficulty, 0, int(mHardList.size()) - 1);
  for (int i = 0; i < int(mHardList.size()); ++i) {
    FailHardWidget& badge = mHardList[std::size_t(i)];
    if (badge.mRoot) badge.mRoot->SetActive(i == difficulty);
    if (i == difficulty) badge.Refresh(level, screen_);
  }
}

void RetryScreen::RefreshTexts() {
  if (mTextAds) cover_layout::ApplyText(*mTextAds, "FreeProps");
  if (mTextPlay_Free) cover_layout::ApplyText(*mTextPlay_Free, RetryKey());
}

// Moves the retry button within the row; the row itself returns to the position Awake stored.
void RetryScreen::PlaceButtonRow(bool centred) {
  if (!mButtonRow || !mButtonReplay) return;
  // With the video button gone the retry button stands alone in the middle.
  mButtonRow->Rect()->SetAnchoredPosition(rowPos_);
  mButtonReplay->GetNode().Rect()->SetAnchoredPosition({centred ? 0.f : -140.f, 0});
}

// With countShow true it decides whether a video is offered and stores that in videoOffered_; with
// false it uses the stored answer. The button therefore neither appears nor vanishes in the middle
// of a showing, even if a video becomes ready later.
void RetryScreen::RefreshButtons(bool countShow) {
  RefreshHardBadges();
  RefreshTexts();
  if (countShow) {
    videoOffered_ = VideoAllowed() && ReplayAdsManager::Instance().CanShow() &&
                    Platform().Native().IsRewardedVideoReady(kVideoUnit);
    // Counted once per showing: a purchase on the screen refreshes it without using the cap.
    if (videoOffered_) {
      SendToken("2_playagain_video_button_imp");
      Platform().AdFunnel().TrackAdShowButton(placement_);
      ReplayAdsManager::Instance().CountButtonShown();
    }
  }
  if (mButtonAds) mButtonAds->GetNode().SetActive(videoOffered_);
  PlaceButtonRow(!videoOffered_);
  RefreshBoosterCells();
}

// Replaces the list left from the last try and sets the extra moves to 0. Anything that grants
// extra moves has to run after this, as RetryWithVideoPrize does. The status is static, so it
// outlives the scene change.
void RetryScreen::FillChosenBoosters() {
  GameStatus& s = GamePlay::mGameStatus;
  s.chosenBoosters.clear();
  s.startExtraMoves = 0;
  for (const PropSelectInfo& c : choices_)
    if (c.chosen) s.chosenBoosters.push_back({int(c.kind), false, false});
}

// Lets one caller through per showing: the first gets true, later ones false until OnEnable resets
// the mark. Two quick taps thus cannot start two scene changes.
bool RetryScreen::Leave() {
  if (left_) return false;
  left_ = true;
  return true;
}

void RetryScreen::HideNextFrame() {
  // A window that is already hidden has nothing to schedule, as when the extra-moves offer calls
  // RetryNow after this screen has gone.
  if (GetNode().ActiveInHierarchy()) hideInFrames_ = 1;
}

void RetryScreen::StartAgain() {
  // Set before the scene is loaded, so the new scene finds it.
  MissionTargetWindow::mFadeIn = true;
  // The same level again in a fresh scene: nothing of this try stays on the board.
  LevelManager& scenes = LevelManager::Instance();
  scenes.LoadScene(scenes.CurrentScene(), int(SceneId::GamePlay));
}

// Sets left_ directly instead of calling Leave(), which would return false here because
// Replay_Click has already used it.
void RetryScreen::RetryNow() {
  // Also the closed end of the extra-moves offer, when this screen has already gone.
  left_ = true;
  HideNextFrame();
  FillChosenBoosters();
  StartAgain();
}

void RetryScreen::RetryWithVideoPrize(bool extraMoves) {
  left_ = true;
  HideNextFrame();
  FillChosenBoosters();
  const int prize = RollAdsPrizeType();  // rolled either way: the first roll of a life is fixed
  // Must follow FillChosenBoosters, which resets startExtraMoves to 0. The player gets either the
  // extra moves or the rolled prize, not both.
  if (extraMoves) GamePlay::mGameStatus.startExtraMoves = kVideoPrizeExtraMoves;
  else GrantAdsPrize(prize);
  StartAgain();
}

// RetryWithVideoPrize sets left_, so a second reward for the same showing fails the Shown() test
// and pays nothing.
void RetryScreen::PayVideoPrize() {
  if (!Shown() || !VideoButtonShown()) return;
  SendToken("2_playagain_video_ad_imp");
  RetryWithVideoPrize(false);
  ReplayAdsManager& ads = ReplayAdsManager::Instance();
  ads.SetTotalCount(ads.GetTotalCount() + 1);
}

void RetryScreen::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Leave() stands last because it uses up the one exit; tested earlier, a close refused during a
  // scene switch would leave the screen dead.
  if (!Shown() || LevelManager::Instance().Switching() || !Leave()) return;
  // Reported before the scene change is requested, while the board can still be asked for its
  // remaining goals.
  TrackLevelReport("level_exit");
  HideNextFrame();
  LevelManager& scenes = LevelManager::Instance();
  scenes.LoadScene(scenes.CurrentScene(), int(SceneId::Main));
}

void RetryScreen::Ads_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!Shown() || !videoOffered_) return;
  // The prize leads straight into another try, so a life is needed before the video starts. The
  // screen stays open behind the purchase.
  if (!HasLives()) {
    OpenBuyLives();
    return;
  }
  GameInterfaceManager& receiver = Platform().Receiver();
  if (receiver.PendingVideo()) return;  // one video at a time
  SendToken("2_playagain_video_ad_click");
  // Set before the video starts, since the reward handlers in RegisterFailVideos are filed by
  // placement.
  receiver.SetCurrentPlacement(placement_);
  receiver.PlayVideoAds(kVideoUnit);
}

// Serves both the "level_fail" and the "level_exit" event, so the two carry the same fields. It
// reads the board and the static status and changes neither.
void RetryScreen::TrackLevelReport(const std::string& event) {
  const LevelInfo& level = LevelInPlay();
  const GameStatus& s = GamePlay::mGameStatus;
  std::string remain;
  int missing = 0;
  if (const GamePlay* board = GamePlay::Instance())
    for (const TargetData& t : board->Goals().mTargetList()) {
      if (t.Done() || t.kind == EItemType::gold_element) continue;
      const int left = t.required - t.collected;
      // Adds one "name,count;" entry per open goal. A goal of 12 with 10 collected adds a count of
      // 2, and with no other goal open the sum of 2 is below 3 and marks a small fail.
      remain += std::string(ItemTypeName(t.kind)) + "," + std::to_string(left) + ";";
      missing += left;
    }
  const double now = gPlayTime ? gPlayTime() : 0;
  TrackingProperties p = TrackingProperties::object();
  // Levels are counted from 0 inside the game and from 1 in the reports.
  p["level_id"] = level.levelIndex + 1;
  p["level_sort"] = LevelSortName(level.kind);
  p["level_type"] = FeatureUnlockConfig::Instance().group == 2 ? "B" : "A";
  p["is_seed"] = s.seedLevel ? 1 : 0;
  p["is_AIdifficult"] = FeatureName(s.difficultyFeature);
  p["is_video_reward_props"] = s.videoPropUsed;
  p["use_hammer"] = s.hammerUsed;
  p["use_crossRocket"] = s.crossRocketUsed;
  p["user_windmill"] = s.windmillUsed;
  p["relive_num"] = s.continueCount;
  p["remain_step"] = s.movesAllowed - s.movesUsed;
  p["use_step"] = s.movesUsed;
  p["remain_goal"] = remain;
  p["is_small_fail"] = missing < 3 ? 1 : 0;
  p["order_num"] = s.purchaseCount;
  p["order_amount"] = RoundMoney(s.purchaseAmount);
  // Held at 0 or above, so a missing time source, which reads as 0, does not report a negative
  // duration.
  p["levelUsedTime"] = int(std::max(0.0, now - double(s.startTime)));
  p["ues_partner"] = 0;  // no pet joins a level yet
  Platform().Tracking().TrackEvent(event, p);
}

// ---- FailWindow ----

void FailWindow::Fill(Node& window) {
  // The shared layout comes first and the component last, so that Awake finds the whole tree,
  // including the title added here.
  Node& ui = FillLayout(window);
  Image* ribbon = ui::MakeImage(&ui, "Title", "art/app/fail/title_ribbon.svg", {0.5f, 0}, {440, 94});
  ribbon->SetRaycastTarget(false);
  ribbon->GetNode().Rect()->SetAnchoredPosition({0, -20});
  FailLabel(&ribbon->GetNode(), "TextTitle", "Level failed", 42, {0.5f, 0.45f}, {330, 64});
  Image* heart = ui::MakeImage(&ui, "LiveLose", "art/app/fail/heart_broken.svg", {0.5f, 0.4f}, {150, 150});
  heart->SetRaycastTarget(false);
  window.AddComponent<FailWindow>();
}

void FailWindow::Open() { PanelHelper::Instance().OpenWindow(kType); }

FailWindow::FailWindow() : RetryScreen(kType, kPlacement, FailHardWidget::Screen::fail) { sInstance = this; }

FailWindow::~FailWindow() {
  // Clears the pointer only if it is still this window's; a newer window that has already
  // registered itself stays reachable.
  if (sInstance == this) sInstance = nullptr;
}

void FailWindow::Awake() {
  // The base finds mButtonReplay, so it has to run before the click is attached.
  RetryScreen::Awake();
  mTextTitle = FailText(GetNode(), "TextTitle");
  if (mButtonReplay) mButtonReplay->OnClick([this] { Replay_Click(); });
}

void FailWindow::OnEnable() {
  // The base goes first because it clears left_, on which Shown() depends. The rest runs once per
  // showing: it sends the fail report, draws the screen and swaps the music for the losing sound.
  RetryScreen::OnEnable();
  const LevelInfo& level = LevelInPlay();
  Platform().Native().SetUmengWin(level.levelIndex + 1, 0);
  TrackLevelFail();
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "LevelFailed");
  Refresh();
  AudioManager::Instance().StopMusic();
  AudioManager::Instance().PlaySound(kLoseSound);
}

void FailWindow::OnDisable() {
  PlayerDataManager::Instance().blShowGifDlgInGame = false;
  RetryScreen::OnDisable();
}

void FailWindow::TrackLevelFail() { TrackLevelReport("level_fail"); }

void FailWindow::Replay_Click() {
  // A thief copy cannot be retried, so the button acts as close. The test stands before the click
  // sound because Close_Click plays that sound itself.
  if (IsThiefCopy()) {
    Close_Click();
    return;
  }
  AudioManager::Instance().PlaySound(kClickSound);
  // Leave() is not called yet: without lives the screen must stay usable after the purchase window
  // closes.
  if (!Shown() || LevelManager::Instance().Switching()) return;
  if (!HasLives()) {
    OpenBuyLives();  // the screen stays for when lives are back
    return;
  }
  GameStatus& s = GamePlay::mGameStatus;
  if (ProgressManager::Instance().CurrentLevel() >= kExtraMovesFromLevel &&
      Platform().Native().IsRewardedVideoReady(kVideoUnit) && s.failsInRow >= kExtraMovesFailsInRow) {
    // Starts the count again, so the next extra-moves offer takes a new run of losses.
    s.failsInRow = 0;
    if (!Leave()) return;
    HideNextFrame();
    const bool opened = PanelHelper::Instance().OpenWindow(FreeBoosterWindow::kType, [](Node* w) {
      if (auto* offer = w->GetComponent<FreeBoosterWindow>()) {
        // Both callbacks look the window up when they fire instead of capturing this, so they do
        // nothing if it has been destroyed. The first retries with the extra moves, the second
        // retries without them.
        offer->SetCallbacks([] { if (FailWindow* f = Instance()) f->OnExtraMovesRewarded(); },
                            [] { if (FailWindow* f = Instance()) f->RetryNow(); });
      }
    });
    // By now the screen has been left and is about to hide, so if the offer does not open the
    // retry has to start here; otherwise the player would have nothing left to tap.
    if (!opened) RetryNow();
    return;
  }
  if (!Leave()) return;
  RetryNow();
}

void FailWindow::OnReplayAdRewarded() { PayVideoPrize(); }

// Skips the Shown() test of PayVideoPrize on purpose: Replay_Click has already left the screen
// before the offer opened, so that test would refuse the reward.
void FailWindow::OnExtraMovesRewarded() { RetryWithVideoPrize(true); }

}  // namespace pf

namespace pf {

// Ties window names to the functions that build them; this has to run before one of these windows
// is opened by name.
void RegisterFailWindows() {
  PanelHelper::RegisterWindow(FailWindow::kType, FailWindow::Fill);
  PanelHelper::RegisterWindow(ReplayWindow::kType, ReplayWindow::Fill);
  PanelHelper::RegisterWindow(FreeBoosterWindow::kType, FreeBoosterWindow::Fill);
  PanelHelper::RegisterWindow(GamePauseWindow::kType, GamePauseWindow::Fill);
  PanelHelper::RegisterWindow(QuitConfirmWindow::kType, QuitConfirmWindow::Fill);
  // Leaving a level from elsewhere (the editor's pause) still asks and pays like the HUD's quit.
  Links().confirmQuitLevel = [](FeatureLinks::Done quit) {
    // The inner function takes quit by reference, so it relies on being run before OpenWindow
    // returns.
    PanelHelper::Instance().OpenWindow(QuitConfirmWindow::kType, [&](Node* w) {
      if (auto* confirm = w->GetComponent<QuitConfirmWindow>()) confirm->SetQuitCallback(std::move(quit));
    });
  };
}

// Connects a finished video to the window that offered it. The window is looked up when the reward
// arrives, and if it no longer exists the handler does nothing.
void RegisterFailVideos(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::failFreeProp, [] {
    if (FailWindow* w = FailWindow::Instance()) w->OnReplayAdRewarded();
  });
  dispatch.Register(RewardedVideoPlacement::replayWatchAd, [] {
    if (ReplayWindow* w = ReplayWindow::Instance()) w->OnAdRewarded();
  });
  dispatch.Register(RewardedVideoPlacement::fail_3_ads, [] {
    if (FreeBoosterWindow* w = FreeBoosterWindow::Instance()) w->OnAdRewarded();
  });
}

}  // namespace pf
