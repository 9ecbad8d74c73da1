/*
 * Builds the preview's node tree in code, then finds the nodes again by name and paints them from
 * one LevelInfo. Fill creates the nodes and adds the component last; Awake collects them by the
 * same names, so a renamed node must change in both places. SetLevel stores the level, derives its
 * goals, pet and boosters, and hands over to the Refresh methods, which only paint from that
 * state. Taps change the booster list or the chosen pet and repaint, while Play passes the window
 * to LevelStart. OnEnable and OnDisable pair up around each showing: what one takes from the
 * banner and the home screen, the other gives back.
 */
#include "map/level_preview_window.hpp"

#include <algorithm>
#include <string>

#include "board/files/level_file.hpp"
#include "board/files/level_paths.hpp"
#include "board/files/level_texts.hpp"
#include "board/files/map_level_info.hpp"
#include "board_views/goal_icon.hpp"
#include "engine/data_dir.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/seasonal_flags.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/services/return_reward_links.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/activity_entry_widget.hpp"
#include "map/level_start.hpp"
#include "map/main_window.hpp"
#include "map/preview_prop_drop.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/progress_manager.hpp"

namespace pf {

// Set by the constructor and cleared by the destructor. Static entry points and late callbacks
// reach the window through it instead of holding a pointer of their own.
LevelPreviewWindow* LevelPreviewWindow::sInstance = nullptr;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kFreeBoosterWindow = "FreeBoosterBeforeWindow";
constexpr Color kOutline{0.23f, 0.13f, 0.34f, 1};
constexpr Vec2 kPanelSize{660, 940};
constexpr float kFadeBlackSeconds = 0.3f;
constexpr float kCloseFadeSeconds = 0.5f;
// Distance between the centres of neighbouring goals. Entries are 90 wide, so four of them span 3
// * 92 + 90 = 366 and fit the 390 wide board.
constexpr float kTargetStep = 92;
// The booster slots drop in one after another once the panel has popped in.
constexpr float kPropDropDelay = 0.2f, kPropDropStep = 0.08f;
// The pre-level boosters, in the order the level start lists them.
constexpr ItemKind kPropKinds[] = {ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                                   ItemKind::prop_RandomPosBall, ItemKind::pet_power};
// Title banners by difficulty, and the tag the harder two carry.
constexpr const char* kTitleArt[] = {"art/app/preview/title_normal.svg", "art/app/preview/title_hard.svg",
                                     "art/app/preview/title_very_hard.svg"};
// Localization keys indexed by difficulty like kTitleArt, so both arrays need kDifficulties
// entries.
constexpr const char* kHardKeys[] = {"", "Hard", "VeryHard"};
constexpr const char* kCrownArt[] = {"art/app/preview/crown_1.svg", "art/app/preview/crown_2.svg",
                                     "art/app/preview/crown_3.svg"};

// The text starts empty and is filled by a Refresh method. Half the size is the best-fit limit, so
// a 50 label gets 25. Raycasts are off so that a label on a button leaves the tap to the button.
Text* Label(Node* parent, const std::string& name, float size) {
  Text* t = ui::MakeText(parent, name, "", size);
  t->SetOutline(true, kOutline, 3);
  t->SetWrap(false);  // long words shrink to fit rather than break
  t->SetBestFit(true, size / 2);
  t->SetRaycastTarget(false);
  return t;
}

Image* Picture(Node* parent, const std::string& name, const std::string& art, Vec2 anchor, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, art, anchor, size);
  i->SetRaycastTarget(false);
  return i;
}

// Accepts null because Awake stores null for a node it cannot find.
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

// OnEnable starts this with the window as owner, so hiding the preview within the delay also stops
// the whistle.
Task PlayCarSound() {
  co_await Seconds(LevelPreviewWindow::kCarSoundDelay);
  AudioManager::Instance().PlaySound(LevelPreviewWindow::kCarSound);
}

}  // namespace

// An instance can exist while its node is inactive, so code that runs after a delay must ask this
// and not just test the pointer.
bool LevelPreviewWindow::Showing() { return sInstance && sInstance->GetNode().ActiveInHierarchy(); }

void LevelPreviewWindow::Open(LevelInfo level) {
  // The level is moved into the callback and lives as long as the callback does, so the caller's
  // copy need not outlast this call. Without a window or its component nothing is set.
  PanelHelper::Instance().OpenWindow(kType, [level = std::move(level)](Node* w) {
    if (auto* preview = w ? w->GetComponent<LevelPreviewWindow>() : nullptr) preview->SetLevel(level);
  });
}

void LevelPreviewWindow::FadeBlack(float alpha) {
  if (!Showing() || !sInstance->mImageBlack) return;
  FadeTo(*sInstance->mImageBlack, alpha, kFadeBlackSeconds).Run();
}

void LevelPreviewWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, kBackdropAlpha});
  backdrop->SetRaycastTarget(true);  // the map beneath takes no taps
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.52f}, kPanelSize);
  panel->SetSlice({56, 56, 56, 56});
  // Taps on the panel's bare areas stop here. Neither the panel nor the backdrop has a click
  // handler, so tapping beside a button does not close the preview.
  panel->SetRaycastTarget(true);
  Node* ui = &panel->GetNode();

  // Title banners, one per difficulty; the harder ones carry their tag.
  Node* hardList = ui::MakeNode(ui, "HardList", {0.5f, 0.02f}, {600, 130});
  // All the banners sit at the same spot and start inactive; RefreshDifficultyTags turns on the
  // one whose index equals the level's difficulty.
  for (int d = 0; d < kDifficulties; ++d) {
    Image* banner = Picture(hardList, "Hard_" + std::to_string(d), kTitleArt[d], {0.5f, 0.5f}, {600, 130});
    Label(ui::MakeNode(&banner->GetNode(), "Title", {0.5f, 0.42f}, {460, 70}), "TextGuanKa", 50);
    if (d > 0) {
      Image* tag = Picture(&banner->GetNode(), "Tag", "art/app/preview/tag_hard.svg", {0.5f, 1.0f}, {220, 56});
      tag->GetNode().Rect()->SetAnchoredPosition({0, 40});  // hangs below the banner
      Label(&tag->GetNode(), "TextHard", 32);
    }
    banner->GetNode().SetActive(false);
  }
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.97f, 0.02f});

  // Stars earned, over their empty marks, and the streak crowns.
  Node* stars = ui::MakeNode(ui, "StarList", {0.5f, 0.24f}, {330, 100});
  // The x anchors come to 0.17, 0.50 and 0.83.
  for (int i = 0; i < 3; ++i) {
    Image* empty = Picture(stars, "StarEmpty_" + std::to_string(i), "art/app/preview/star_empty.svg",
                           {0.17f + 0.33f * float(i), 0.5f}, {96, 96});
    // The earned star is a child of its empty mark, so hiding the star uncovers the mark and the
    // mark itself never needs switching.
    Picture(&empty->GetNode(), "Star", "art/ui/star.svg", {0.5f, 0.5f}, {96, 96})->GetNode().SetActive(false);
  }
  Node* crowns = ui::MakeNode(ui, "CrownList", {0.86f, 0.25f}, {110, 100});
  // The crowns share one position, and RefreshCrowns shows at most one of them.
  for (int i = 0; i < 3; ++i)
    Picture(crowns, "Crown_" + std::to_string(i), kCrownArt[i], {0.5f, 0.5f}, {110, 100})->GetNode().SetActive(false);

  // The girl who drives the car, amazed beside the thief on a thief copy level.
  Node* girls = ui::MakeNode(ui, "Girls", {0.08f, 0.41f}, {180, 170});  // pivots sit at their anchors
  Picture(girls, "Girl_Normal", "art/app/preview/girl_normal.svg", {0.5f, 0.5f}, {140, 154});
  Picture(girls, "Girl_BeAmazed", "art/app/preview/girl_amazed.svg", {0.35f, 0.5f}, {140, 154})
      ->GetNode()
      .SetActive(false);
  Picture(girls, "Thief", "art/app/preview/thief.svg", {0.85f, 0.6f}, {90, 106})->GetNode().SetActive(false);

  // The level's goals, each its picture over the count to collect.
  Image* goals = Picture(ui, "TargetGroup", "art/app/preview/goal_board.svg", {0.88f, 0.41f}, {390, 140});
  goals->SetSlice({40, 40, 40, 40});
  // Every entry is built at the board's centre and hidden. RefreshTargets spreads them out once it
  // knows how many goals there are.
  for (int i = 0; i < kTargetSlots; ++i) {
    Node* entry = ui::MakeNode(&goals->GetNode(), "Target_" + std::to_string(i), {0.5f, 0.5f}, {90, 124});
    Picture(entry, "Icon", "", {0.5f, 0.2f}, {70, 70});
    Label(ui::MakeNode(entry, "Num", {0.5f, 0.98f}, {90, 36}), "TextNum", 32);
    entry->SetActive(false);
  }

  Node* props = ui::MakeNode(ui, "PropGroup", {0.5f, 0.61f}, {600, 150});
  // Four slots at x anchors 0.125, 0.375, 0.625 and 0.875, each centred in its quarter of the row.
  for (int i = 0; i < kPropSlots; ++i) {
    LevelPreviewElement* slot =
        LevelPreviewElement::Make(props, ("Prop_" + std::to_string(i)).c_str(), {0.125f + 0.25f * float(i), 0.5f});
    // The delays run 0.20, 0.28, 0.36 and 0.44 seconds from left to right.
    slot->GetNode().AddComponent<LevelPreviewPropDrop>(kPropDropDelay + kPropDropStep * float(i));
  }

  Node* pets = ui::MakeNode(ui, "PetGroup", {0.5f, 0.77f}, {420, 130});
  for (int i = 0; i < kPetSlots; ++i)
    LevelPreviewPetElement::Make(pets, ("Pet_" + std::to_string(i)).c_str(), {0.17f + 0.33f * float(i), 0.5f});
  // Pet figures by pet type; entry 0 stands for no pet.
  ui::MakeNode(girls, "PetObj_0", {0.85f, 0.8f}, {10, 10});

  // An empty marker for where Play belongs. PlacePlayButton copies its offset to PlayGroup, which
  // works only while both have the same parent and the same anchor.
  Node* mid = ui::MakeNode(ui, "Pos_Mid", {0.5f, 1.0f}, {10, 10});
  mid->Rect()->SetAnchoredPosition({0, -28});
  Node* playGroup = ui::MakeNode(ui, "PlayGroup", {0.5f, 1.0f}, {330, 116});
  Button* play = ui::MakeButton(playGroup, "ButtonPlay", "art/ui/button_green.svg", {330, 116});
  play->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  Label(&play->GetNode(), "TextPlay_Free", 54);

  // The event entries over the panel's top edge; each shows only while its gate is open.
  ActivityEntryWidget::Build(&window);
  ActivityEntryWidget_NewYear_2023::Build(&window);
  // The novice competition's entry stands beside the event column.
  if (const auto& build = CompetitionEntries().buildPreviewEntry) build(window);

  Node* black = ui::MakeStretched(&window, "ImageBlack");
  auto* veil = black->AddComponent<Image>();
  veil->SetColor({0, 0, 0, 0});
  // The veil covers the whole window, so it must let taps through or the buttons under it would
  // stop answering.
  veil->SetRaycastTarget(false);
  // Added after every node exists, because Awake looks them up by name and stores null or skips a
  // slot for what it does not find.
  window.AddComponent<LevelPreviewWindow>();
}

LevelPreviewWindow::LevelPreviewWindow() { sInstance = this; }

LevelPreviewWindow::~LevelPreviewWindow() {
  // A newer window may have taken over the pointer before this one is destroyed. If B is built
  // while A still exists, A's destructor must leave B registered.
  if (sInstance == this) sInstance = nullptr;
}

void LevelPreviewWindow::Awake() {
  Node& w = GetNode();
  if (Node* n = w.FindChild("BG")) mBG = n->GetComponent<Image>();
  if (Node* n = w.FindChild("ImageBlack")) mImageBlack = n->GetComponent<Image>();
  mUI = w.FindChild("UI");
  mPetGroup = w.FindDeep("PetGroup");
  mPos_Mid = w.FindDeep("Pos_Mid");
  if (Node* n = w.FindDeep("ButtonClose")) mButtonClose = n->GetComponent<Button>();
  if (Node* n = w.FindDeep("ButtonPlay")) mButtonPlay = n->GetComponent<Button>();
  if (Node* n = w.FindDeep("TextPlay_Free")) mTextPlay_Free = n->GetComponent<Text>();
  mGirl_Normal = w.FindDeep("Girl_Normal");
  mGirl_BeAmazed = w.FindDeep("Girl_BeAmazed");
  mThief = w.FindDeep("Thief");
  // Missing crowns, stars, banners and goals are stored as null so that a list index keeps meaning
  // the same star, crown or difficulty. Users of these lists must check for null.
  for (int i = 0; i < 3; ++i) {
    mCrownList.push_back(w.FindDeep("Crown_" + std::to_string(i)));
    Node* empty = w.FindDeep("StarEmpty_" + std::to_string(i));
    mStarList.push_back(empty ? empty->FindChild("Star") : nullptr);
  }
  for (int d = 0; d < kDifficulties; ++d) mHardList.push_back(w.FindDeep("Hard_" + std::to_string(d)));
  for (int i = 0; i < kTargetSlots; ++i) mTargetList.push_back(w.FindDeep("Target_" + std::to_string(i)));
  // Unlike the lists above, a missing booster or pet slot is skipped. These two lists hold no null
  // and are used without a check, but a gap would shift the later slots down by one.
  for (int i = 0; i < kPropSlots; ++i)
    if (Node* n = w.FindDeep("Prop_" + std::to_string(i)))
      if (auto* slot = n->GetComponent<LevelPreviewElement>()) {
        slot->mRoot = this;
        mPropList.push_back(slot);
      }
  for (int i = 0; i < kPetSlots; ++i)
    if (Node* n = w.FindDeep("Pet_" + std::to_string(i)))
      if (auto* slot = n->GetComponent<LevelPreviewPetElement>()) {
        // The slot only reports the pet type; SelectPet decides whether that tap chooses the pet
        // or puts it away.
        slot->mAc_Click = [this](int type) { SelectPet(type); };
        mPetElementList.push_back(slot);
      }
  mPetObjList.push_back(w.FindDeep("PetObj_0"));
  for (const char* name : {"ActivityEntryWidget", "ActivityEntryWidget_NewYear_2023"})
    if (Node* n = w.FindChild(name)) {
      mEventEntries.push_back(n);
      // Positive y points down here, so a top inset of 60 lowers the entries by 60. This is done
      // once in Awake; in OnEnable the inset would add up with each showing.
      n->Rect()->SetAnchoredPosition(n->Rect()->AnchoredPosition() + Vec2{0, SafeAreaManager::Instance().GetTopInset()});
    }
}

void LevelPreviewWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  for (LevelPreviewElement* slot : mPropList) slot->BindClick();
  RefreshPlayText();
  // The Play text and the difficulty banner are the texts this window sets from the localization
  // tables, so a language change repaints just these two.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    RefreshPlayText();
    RefreshDifficultyTags();
  });
  // Player data can change while the preview is up, for example after a purchase. RefreshAll keeps
  // the chosen boosters, so repainting costs the player no choice.
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { RefreshAll(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  // Opened by name without a level (the driver): the player's current level.
  if (!hasLevel_) SetLevel(MapLevelInfo(ProgressManager::Instance().CurrentLevel()));
}

void LevelPreviewWindow::OnEnable() {
  WindowBase::OnEnable();
  // The same window can be shown again, so flags left by the last close or start are cleared here;
  // otherwise Play and Close would stay dead.
  starting_ = closing_ = false;
  NativeBridge& native = Platform().Native();
  // Takes one hold on the banner, which OnDisable gives back with +1. The two calls must stay
  // balanced or the gate count drifts with each showing.
  native.AddBannerGate(-1);
  native.HideBanner();
  // The home screen's side columns make way for the preview; its top bar stays.
  if (MainWindow::Instance) MainWindow::Instance->SwitchShowState(MainShowState::hide, false);
  // Close_Click shrinks the panel to 0.2, so its scale is put back before the opening animation.
  if (mUI) mUI->SetLocalScale(1);
  UIHelper::UI_Open(mUI, &mBG->GetNode());
  Tasks().Start(this, PlayCarSound());
  // Each showing asks the entries' gates again (a closed gate put its widget away last time).
  for (Node* n : mEventEntries) n->SetActive(true);
  if (ActivityEntryWidget::Instance) ActivityEntryWidget::Instance->RefreshAnniversaryStatus();
  if (ActivityEntryWidget_NewYear_2023::Instance) ActivityEntryWidget_NewYear_2023::Instance->RefreshAnniversaryStatus();
}

void LevelPreviewWindow::OnDisable() {
  // Ends the tasks this window owns, including a whistle that has not sounded yet.
  Tasks().StopOwner(this);
  if (MainWindow::Instance) MainWindow::Instance->SwitchShowState(MainShowState::show, true);
  NativeBridge& native = Platform().Native();
  native.AddBannerGate(1);
  // Asked after this window's own hold is released. The banner still stays hidden if the gate is
  // closed for another reason.
  if (native.BannerAllowed()) native.ShowBanner();
}

// The order matters: pet, goals, gift and booster list are settled before RefreshAll paints them,
// and the guide is opened last, over a finished preview. It may be called again on a live window;
// starting_ is cleared so that the new level can be played.
void LevelPreviewWindow::SetLevel(const LevelInfo& record) {
  levelInfo = record;
  hasLevel_ = true;
  starting_ = false;
  ChooseDefaultPet();
  ReadTargets();
  GrantPetPowerGift();
  BuildPropList();
  RefreshAll();
  CheckGuide();
}

void LevelPreviewWindow::GrantPetPowerGift() {
  // Both the player's progress and the previewed level must be at this index, so replaying the
  // level later gives nothing.
  if (ProgressManager::Instance().CurrentLevel() != kPetPowerLevelIndex || levelInfo.levelIndex != kPetPowerLevelIndex)
    return;
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  // Tops up to one instead of adding one: 0 becomes 1, while 1 or 3 stay as they are. Opening the
  // preview repeatedly therefore does not pile up gifts.
  if (inv.petPower < 1) inv.SetPetPower(1);
  // The inventory was edited as a local copy, so the gift takes effect only through this write.
  data.SetInventory(inv);
}

void LevelPreviewWindow::CheckGuide() {
  // The same two conditions as the gift, so the guide appears only on the level where the player
  // has just been given pet power.
  if (ProgressManager::Instance().CurrentLevel() != kPetPowerLevelIndex || levelInfo.levelIndex != kPetPowerLevelIndex)
    return;
  // A build without the tutorials has no guide to open.
  if (PanelHelper::HasTemplate(kPropUnlockGuide)) PanelHelper::Instance().OpenWindow(kPropUnlockGuide, [](Node*) {});
}

void LevelPreviewWindow::BuildPropList() {
  // A booster with free time running starts chosen.
  propList.clear();
  // Rebuilding drops the player's earlier choices, which is why only SetLevel does it. Entry i
  // belongs to slot i, so kPropKinds should not outgrow kPropSlots. With 600 free seconds left on
  // the rocket its entry starts as chosen; with 0 it starts unchosen.
  for (ItemKind kind : kPropKinds) propList.push_back({kind, FreeBoosterSeconds(kind) > 0});
}

void LevelPreviewWindow::RefreshPlayText() {
  if (mTextPlay_Free) cover_layout::ApplyText(*mTextPlay_Free, "Play");
}

// Paints from stored state and neither reads the level file nor rebuilds the booster list, so it
// can be called at any time. The pet figure is left out: it is replaced only when the pet changes,
// through ChooseDefaultPet and SelectPet.
void LevelPreviewWindow::RefreshAll() {
  RefreshGirl();
  PlacePlayButton();
  RefreshDifficultyTags();
  RefreshStars();
  RefreshTargets();
  RefreshPropElements();
  RefreshCrowns();
  RefreshPetElements();
}

void LevelPreviewWindow::RefreshGirl() {
  const bool thief = levelInfo.kind == LevelKind::thief_copy_level;
  Show(mGirl_Normal, !thief);
  Show(mGirl_BeAmazed, thief);
  Show(mThief, thief);
}

void LevelPreviewWindow::PlacePlayButton() {
  if (!mButtonPlay || !mPos_Mid) return;
  // Moves the button's parent group, not the button, so the button keeps its own place inside the
  // group.
  if (Node* group = mButtonPlay->GetNode().Parent(); group && group->Rect() && mPos_Mid->Rect())
    group->Rect()->SetAnchoredPosition(mPos_Mid->Rect()->AnchoredPosition());
}

void LevelPreviewWindow::RefreshDifficultyTags() {
  auto& loc = LocalizationManager::Instance();
  for (int d = 0; d < int(mHardList.size()); ++d) {
    Node* entry = mHardList[size_t(d)];
    if (!entry) continue;
    // Exactly one banner matches a difficulty of 0 to 2; with any other value all of them stay
    // hidden.
    entry->SetActive(d == levelInfo.difficulty);
    if (d != levelInfo.difficulty) continue;
    if (Node* n = entry->FindDeep("TextGuanKa"))
      if (auto* title = n->GetComponent<Text>()) {
        // "Level" holds the place of the level's name.
        if (auto text = loc.GetTextWith("Level", levelInfo.levelText)) {
          title->SetText(text->text);
          title->SetLanguage(text->font);
          title->SetBold(loc.IsNotEnglish() == 1);
        }
        // These run after the numbered title on purpose, so that a thief copy or bonus level
        // replaces it with its own name.
        if (levelInfo.kind == LevelKind::thief_copy_level) cover_layout::ApplyText(*title, "ThiefCopy");
        if (levelInfo.kind == LevelKind::gold_level) cover_layout::ApplyText(*title, "BonusLevel");
      }
    // The keys are tried in order and the later one wins: with the theme on, the ValentineDay text
    // overwrites the difficulty word. An empty key or one without a text is skipped and leaves the
    // earlier text. The plain banner has no TextHard node, so it never gets here.
    if (Node* n = entry->FindDeep("TextHard"))
      if (auto* hard = n->GetComponent<Text>())
        for (const char* key : {kHardKeys[d], LoverDay2024Theme::Instance().IsThemeOn() ? "ValentineDay" : ""})
          if (auto text = *key ? loc.GetText(key) : std::nullopt) {
            hard->SetText(text->text);
            hard->SetLanguage(loc.GetFont());
            hard->SetBold(loc.IsNotEnglish() == 1);
          }
  }
}

void LevelPreviewWindow::RefreshStars() {
  // With 2 stars, indices 0 and 1 are shown and index 2 leaves its empty mark visible.
  for (int i = 0; i < int(mStarList.size()); ++i) Show(mStarList[size_t(i)], i < levelInfo.stars);
}

void LevelPreviewWindow::ReadTargets() {
  // Cleared first, so a file that is missing or cannot be parsed leaves no goals and not those of
  // the previous level.
  targetList.clear();
  // The player's group takes part in finding the file, so the goals come from the level variant of
  // that group.
  LevelPaths paths(FeatureUnlockConfig::Instance().group);
  const auto bytes = ReadDataFile(paths.ResolveLevelFile(levelInfo));
  if (!bytes) return;  // the board says why when the level is played
  const LevelReadResult read = LevelFile::Read(*bytes);
  if (read.file) targetList = LevelTexts::FilterTargets(LevelTexts::ParseTargetLines(read.file->targetText));
}

void LevelPreviewWindow::RefreshTargets() {
  for (int i = 0; i < int(mTargetList.size()); ++i) {
    Node* entry = mTargetList[size_t(i)];
    if (!entry) continue;
    const bool shown = i < int(targetList.size());
    entry->SetActive(shown);
    if (!shown) continue;
    const TargetData& t = targetList[size_t(i)];
    // The goals stand side by side, centred on the board.
    const float n = float(std::min<size_t>(targetList.size(), mTargetList.size()));
    // Offsets are symmetric around zero: two goals stand at -46 and 46, three at -92, 0 and 92.
    entry->Rect()->SetAnchoredPosition({(float(i) - (n - 1) / 2) * kTargetStep, 0});
    if (Node* icon = entry->FindChild("Icon")) icon->GetComponent<Image>()->SetSprite(GoalIcon(t));
    if (Node* num = entry->FindDeep("TextNum")) num->GetComponent<Text>()->SetText(std::to_string(t.required));
  }
  // The entries' parent is the goal board itself, so a level without goals hides the empty board
  // too.
  if (!mTargetList.empty() && mTargetList[0]) Show(mTargetList[0]->Parent(), !targetList.empty());
}

void LevelPreviewWindow::RefreshPropElements() {
  for (int i = 0; i < int(mPropList.size()); ++i) {
    LevelPreviewElement* slot = mPropList[size_t(i)];
    const bool shown = i < int(propList.size());
    slot->GetNode().SetActive(shown);
    if (shown) slot->Setup(propList[size_t(i)]);
  }
}

void LevelPreviewWindow::RefreshCrowns() {
  // Only normal levels show a crown. Other kinds pass 0 wins and get -1, which matches no index
  // and hides all three; 2 wins give index 1, the second crown.
  const int shown = LevelStart::StreakCrown(levelInfo.kind == LevelKind::normal ? LevelStart::StreakWins() : 0);
  for (int i = 0; i < int(mCrownList.size()); ++i) Show(mCrownList[size_t(i)], i == shown);
}

void LevelPreviewWindow::RefreshPetElements() {
  const auto& pets = levelInfo.petList;
  for (int i = 0; i < int(mPetElementList.size()); ++i) {
    LevelPreviewPetElement* slot = mPetElementList[size_t(i)];
    const bool shown = i < int(pets.size());
    slot->GetNode().SetActive(shown);
    // Setup runs again after every pet tap, so that each slot can show whether its pet is now the
    // chosen one.
    if (shown) slot->Setup(pets[size_t(i)], levelInfo.suggestedPet, levelInfo.petHappinessCost);
  }
  Show(mPetGroup, !pets.empty());
}

// The choice is kept outside the window, so it outlives the preview and every reader sees the same
// pet.
int LevelPreviewWindow::CurrentPet() { return pet_links::CurrentPet(); }

void LevelPreviewWindow::ChooseDefaultPet() {
  ChooseLevelPet(levelInfo);
  RefreshPetFigures();
}

// Tapping the chosen pet puts it away, tapping another switches to it. The choice is stored before
// the refreshes because they read it back through CurrentPet.
void LevelPreviewWindow::SelectPet(int petType) {
  if (petType == CurrentPet()) {
    pet_links::SetCurrentPet(kNoPet);
    // Pet power makes no sense without a pet, so it is dropped along with it. Switching from one
    // pet to another keeps it chosen.
    for (PropSelectInfo& p : propList)
      if (p.kind == ItemKind::pet_power) p.chosen = false;
  } else {
    pet_links::SetCurrentPet(petType);
  }
  RefreshPetElements();
  RefreshPetFigures();
  RefreshPropElements();
}

void LevelPreviewWindow::RefreshPetFigures() {
  const int pet = CurrentPet();
  Node* anchor = mPetObjList.empty() ? nullptr : mPetObjList[0];
  // The figure is rebuilt only when the type changes. mPetFigureType starts at -1, which differs
  // from kNoPet, so the first call always goes through.
  if (!anchor || pet == mPetFigureType) return;
  if (mPetFigure) mPetFigure->Destroy();
  // Cleared at once because no new figure follows when the pet is kNoPet, and the destroyed one
  // must not be touched again.
  mPetFigure = nullptr;
  mPetFigureType = pet;
  // The figure stands by the girl, drawn over the preview's own canvas.
  if (pet != kNoPet) mPetFigure = pet_links::MakePetFigure(*anchor, pet, kPetFigureScale, kSortingOrder + 5);
}

void LevelPreviewWindow::ToggleProp(ItemKind kind) {
  for (PropSelectInfo& p : propList)
    if (p.kind == kind) p.chosen = !p.chosen;
  RefreshAll();
}

void LevelPreviewWindow::BuyProp(ItemKind kind) {
  // Bought packs come chosen; short of coins the shop opens and nothing is chosen.
  BuyBooster(kind, [](ItemKind bought) {
    // The purchase may finish after the preview has gone, so the callback captures no window and
    // asks Showing first. ItemKind::none means nothing was bought.
    if (Showing() && bought != ItemKind::none) sInstance->ToggleProp(bought);
  });
}

void LevelPreviewWindow::Play_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Ignores Play while the closing animation runs. Repeated Play taps are stopped in
  // LevelStart::Play by the starting flag.
  if (closing_) return;
  LevelStart::Play(*this);
}

void LevelPreviewWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Once the scene switch runs the level is on its way; before that the player may still leave.
  if (closing_ || LevelManager::Instance().Switching()) return;
  // Blocks a second close, which would start another task, and keeps Play from starting a level
  // behind a closing window.
  closing_ = true;
  if (ActivityEntryWidget::Instance) ActivityEntryWidget::Instance->HideEntries();
  if (ActivityEntryWidget_NewYear_2023::Instance) ActivityEntryWidget_NewYear_2023::Instance->HideEntries();
  if (const auto& lift = CompetitionEntries().liftPreviewEntry) lift();
  // Shrinking takes 0.5 * 0.6 = 0.3 seconds and the backdrop fade 0.5, so both are done by the
  // time the window is hidden.
  if (mUI) ScaleTo(*mUI, 0.2f, float(kCloseSeconds) * 0.6f).Run();
  if (mBG) FadeTo(*mBG, 0, kCloseFadeSeconds).Run();
  // The window is passed as an argument and not captured: a coroutine copies its parameters into
  // its own frame, while captures stay in the lambda object, which is gone before the wait ends.
  // The window owns the task, so disabling it first cancels the delayed hide.
  Tasks().Start(this, [](LevelPreviewWindow* self) -> Task {
    co_await Seconds(kCloseSeconds);
    self->OnCloseFinished();
  }(this));
}

void LevelPreviewWindow::OnCloseFinished() {
  PanelHelper::Instance().HideWindow(kType);
  // The free booster window can lie over the preview, so it is hidden too and does not stay behind
  // alone.
  PanelHelper::Instance().HideWindow(kFreeBoosterWindow);
}

}  // namespace pf
