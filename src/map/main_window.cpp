/*
 * Builds the home screen, finds its parts again by name and runs its entries, play button, pass
 * row and arrival effects. Fill makes the node tree from one table of entries and adds the
 * MainWindow component last; Awake collects the pointers, Start wires clicks and signals and
 * applies the layout, and OnEnable refreshes what is shown. Entry visibility comes from three
 * sources: rules in EntryShown, functions registered by features, and the status routines, which
 * own some entries outright. Other code reaches the live window through the static Instance, which
 * is null when there is none.
 */
#include "map/main_window.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "board/files/map_level_info.hpp"
#include "engine/log.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/init_loaded.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/free_reward_links.hpp"
#include "frame/services/pass_links.hpp"
#include "frame/services/sign_in_links.hpp"
#include "frame/services/streak_links.hpp"
#include "board/core/game_play.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/services/editor_mode.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/entry_status_routines.hpp"
#include "map/exit_confirm_window.hpp"
#include "map/gift_box_lv_window.hpp"
#include "map/home_ui.hpp"
#include "map/info_tip_window.hpp"
#include "map/level_preview_window.hpp"
#include "map/main_screen_event_widgets.hpp"
#include "map/main_scroll_pet_collect_object.hpp"
#include "map/privacy_window.hpp"
#include "map/rating_window.hpp"
#include "map/simple_info_tip_window.hpp"
#include "map/star_collect_window.hpp"
#include "map/top_bar_widget.hpp"
#include "map/treasure_box_blur_manager.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/standin/stand_in_banner_window.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

MainWindow* MainWindow::Instance = nullptr;
// Starting value until ApplyLayout works out the real one; ComputeBannerHeight also falls back on
// the current value when it has no screen height.
float MainWindow::BannerHeight = 150;

// Picks the parent in Fill: the row under the top bar, one of the two side columns, or the bottom
// group.
enum class Side { Top, Left, Right, Bottom };

// One row of the entry table. The rows are constant for the whole run, so click handlers can hold
// pointers to them. The strings in button and frame become node names, and the lookups in Awake,
// RefreshEntries and Entry_Click depend on them.
struct MainWindow::Entry {
  const char* button;
  const char* frame;   // the parent that frames it; null where the button itself shows and hides
  Side side;
  const char* art;
  const char* textKey;  // the label under the icon, or null
  const char* window;   // the window a tap opens, or null
};

namespace {

constexpr const char* kHomeArt = "art/app/home/";
constexpr float kEntrySize = 112;
constexpr Vec2 kPlaySize{400, 150};
constexpr float kCollectEffectSeconds = 2;
constexpr int kCollectEffectOrder = 7;
constexpr float kEffectUnits = 100;  // an effect scale of 100 is the icon's own size

// Every entry, group by group, top to bottom.
const MainWindow::Entry* Entries(std::size_t& count);

// Lives outside any window, so a feature can register before the home screen exists and its
// function still applies to a window built later. Being local to the function, the map is created
// at its first use.
std::map<std::string, std::function<bool()>>& EntryStates() {
  static std::map<std::string, std::function<bool()>> states;
  return states;
}

int CurrentIndex() { return ProgressManager::Instance().CurrentLevel(); }

std::string Art(const char* name) { return std::string(kHomeArt) + name; }

}  // namespace

namespace {
// clang-format off
const MainWindow::Entry kEntries[] = {
    {"ButtonConfig",               "Config",               Side::Top,    "icon_settings.svg", nullptr,          "SettingWindow"},
    {"ButtonAssist",               "Assist",               Side::Top,    "icon_event.svg",    nullptr,          "EditorAssistWindow"},
    {"ButtonSign",                 "Sign",                 Side::Left,   "icon_gift.svg",     "DailyBonus",     "SevenDayPrizeWindow"},
    {"ButtonEveryDay",             "EveryDay",             Side::Left,   "icon_event.svg",    nullptr,          "EveryDayActivityWindow"},
    {"ButtonKey",                  "Key",                  Side::Left,   "icon_event.svg",    nullptr,          "KeyActivityWindow"},
    {"ButtonFreeReward",           "FreeReward",           Side::Left,   "icon_gift.svg",     nullptr,          "FreeRewardWindow"},
    {"ButtonPiggyBank",            "PiggyBank",            Side::Left,   "icon_event.svg",    nullptr,          "PiggyBankWindow"},
    {"ButtonGiftPackage",          "GiftPackage",          Side::Left,   "icon_gift.svg",     nullptr,          "GiftPackageWindow"},
    {"ButtonTurnTable",            "TurnTable",            Side::Left,   "icon_event.svg",    nullptr,          "TurnTableWindow"},
    {"ButtonEndlessTreasurePro",   "EndlessTreasurePro",   Side::Left,   "icon_endless_treasure.svg", nullptr,  "EndlessTreasureProWindow"},
    {"ButtonFirstChargeGift",      "FirstChargeGift",      Side::Left,   "icon_gift.svg",     nullptr,          "FlamingoUnlockWindow"},
    {"ButtonNoAds",                "NoAds",                Side::Left,   "icon_no_ads.svg",   "NoAds",          nullptr},
    {"ButtonStarPrize",            "StarPrize",            Side::Right,  "icon_pass.svg",     nullptr,          "PassWindow"},
    {"ButtonRanking",              "Ranking",              Side::Right,  "icon_ranking.svg",  "PlayerRankings", "RankingWindow"},
    {"ButtonPushLv",               "PushLv",               Side::Right,  "icon_gift.svg",     "Treasure",       "PushLvTipWindow_Prize"},
    {"ButtonCollectActivity",      "CollectActivity",      Side::Right,  "icon_event.svg",    nullptr,          "CollectActivityNoticeWindow"},
    {"ButtonCollect_NewYear_2023", "Collect_NewYear_2023", Side::Right,  "icon_event.svg",    nullptr,          "CollectActivityNotice_NewYear_2023"},
    {"ButtonStarCollect",          "StarCollect",          Side::Right,  "icon_ranking.svg",  nullptr,          "StarCollectNoticeWindow"},
    {"ButtonChristmas",            "Christmas",            Side::Right,  "icon_event.svg",    nullptr,          nullptr},
    {"ButtonSmallGame",            "SmallGame",            Side::Right,  "icon_event.svg",    "MiniGame",       "SmallGamePreviewWindow"},
    {"ButtonHomeLevel",            "HomeLevel",            Side::Right,  "icon_win_prize.svg", nullptr,         "RootWindow"},
    {"ButtonFlowerFarm",           "FlowerFarm",           Side::Right,  "icon_flower_farm.svg", nullptr,       "FlowerFarmWindow"},
    {"ButtonWeekSign",             "WeekSign",             Side::Right,  "icon_week_sign.svg", nullptr,         "MonthSignWindow"},
    {"ButtonPet",                  nullptr,                Side::Bottom, "icon_pet.svg",      "Pet",            "PetListWindow"},
    {"ButtonPetWork",              nullptr,                Side::Bottom, "icon_event.svg",    nullptr,          nullptr},
    {"ButtonPuzzle",               nullptr,                Side::Bottom, "icon_event.svg",    "Jigsaw",         entry_status::kPuzzleWindow},
};
// clang-format on

const MainWindow::Entry* Entries(std::size_t& count) {
  // Hands out the table with its length, so a new row is built by Fill and gets its click from
  // Start without a second list to extend.
  count = std::size(kEntries);
  return kEntries;
}

// The pivot fixes the edge the group hangs from: the top and bottom groups use their screen edge,
// the side columns the left or right edge at half height.
Node* MakeGroup(Node* window, const char* name, Vec2 anchor, Vec2 size, Vec2 pivot) {
  Node* g = ui::MakeNode(window, name, anchor, size);
  g->Rect()->SetPivot(pivot);
  return g;
}

// The pass button's parts: its star, the open mark and the row's bar with its count.
void BuildStarPrize(Node& window) {
  Node* b = window.FindDeep("ButtonStarPrize");
  if (!b) return;
  if (Image* icon = b->GetComponent<Image>()) icon->SetRaycastTarget(true);
  // Two stretched layers for the two states of the pass: normal carries the progress bar, active
  // the glow. RefreshStarPrize shows exactly one of them.
  Node* normal = ui::MakeStretched(b, "normal");
  Node* active = ui::MakeStretched(b, "active");
  Image* glow = ui::MakeImage(active, "Glow", Art("pass_glow.svg"), {0.5f, 0.5f}, {kEntrySize, kEntrySize});
  glow->SetRaycastTarget(false);
  active->SetActive(false);
  // A child of the button itself and not of a layer, so the star stays on view in both states and
  // remains the landing point for flying stars.
  Image* star = ui::MakeImage(b, "ImageStar", "art/ui/star.svg", {0.78f, 0.2f}, {48, 48});
  star->SetRaycastTarget(false);
  Image* frame = ui::MakeImage(normal, "StarBar", "art/ui/progress_frame.svg", {0.5f, 1}, {108, 30});
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ImageStarPercent", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {108, 30});
  // The fill has the frame's size and is cut horizontally by the amount ShowStarRow sets.
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  home_ui::MakeNumber(&frame->GetNode(), "TextStarPrize", "", 22);
  Image* full = ui::MakeImage(b, "StarIsFull", Art("tip_plate.svg"), {0.5f, 1}, {112, 36});
  full->SetRaycastTarget(false);
  Text* open = home_ui::MakeNumber(&full->GetNode(), "TextOpen", "", 24);
  // The font is set here; the word itself comes from RefreshTexts.
  open->SetLanguage(LocalizationManager::Instance().GetFont());
  full->GetNode().SetActive(false);
}

// Makes one entry, hidden. With a frame, the button stays active inside a frame that is switched;
// without one, the button itself is switched. RefreshEntries makes the same choice, so the two
// must agree, or an entry would never come on view.
Button* MakeEntry(Node* parent, const MainWindow::Entry& e) {
  Node* holder = parent;
  // The frame is 20 taller than the icon, which leaves the column some room for the label hanging
  // at its lower edge.
  if (e.frame) holder = ui::MakeNode(parent, e.frame, {0.5f, 0.5f}, {kEntrySize, kEntrySize + 20});
  Button* b = ui::MakeButton(holder, e.button, Art(e.art), {kEntrySize, kEntrySize});
  if (e.textKey) {
    Node* label = ui::MakeNode(&b->GetNode(), "TextHolder", {0.5f, 1}, {150, 40});
    Text* t = home_ui::MakeNumber(label, "Text", "", 24);
    t->SetLanguage(LocalizationManager::Instance().GetFont());
  }
  if (!e.frame) b->GetNode().SetActive(false);
  else holder->SetActive(false);
  return b;
}

}  // namespace

// Registers the home screen's windows and fills in the links through which features reach it. The
// link functions look up Instance when they are called, so they can be installed before any home
// window exists and they outlive each one.
void MainWindow::RegisterWindows() {
  PanelHelper::RegisterWindow(kType, Fill);
  PanelHelper::RegisterWindow(ExitConfirmWindow::kType, ExitConfirmWindow::Fill);
  GiftBox_Lv_Window::RegisterWindow();
  PanelHelper::RegisterWindow(RatingWindow::kType, RatingWindow::Fill);
  PanelHelper::RegisterWindow(PrivacyWindow::kType, PrivacyWindow::Fill);
  PanelHelper::RegisterWindow(SimpleInfoTipWindow::kType, SimpleInfoTipWindow::Fill);
  PanelHelper::RegisterWindow(InfoTipWindow::kType, InfoTipWindow::Fill);
  PanelHelper::RegisterWindow(StarCollectWindow::kType, StarCollectWindow::Fill);
  Links().showInfoTip = [](const std::string& text) { SimpleInfoTipWindow::Show(text); };
  // Does nothing without a home window, since there is nothing to slide.
  Links().slideHomeGroups = [](bool hide, bool withTop) {
    if (Instance) Instance->SwitchShowState(hide ? MainShowState::hide : MainShowState::show, withTop);
  };
  Links().blurBehindPresentation = [](bool on) {
    if (TreasureBoxBlurManager* blur = TreasureBoxBlurManager::Instance) on ? blur->StartBlur() : blur->EndBlur();
  };
  // Places the icon at the window that gave the pet and starts the flight. Its order matters:
  // FlyToMainButton tweens from where the icon stands, so position and scale are reset beforehand,
  // the scale because the last flight left it at kLandScale.
  Links().flyPetToHome = [](int petType, Vec2 from, FeatureLinks::Done arrived) {
    MainWindow* home = Instance;
    MainScrollPetCollectObject* icon = home ? home->mPetCollectObject : nullptr;
    // Without the home screen on view (or under the shop) the pet simply arrives.
    if (!icon || !home->GetNode().ActiveInHierarchy() || PanelHelper::Instance().IsOpen("ShopWindow")) {
      // The callback still runs when no flight is possible, so a caller waiting for the landing
      // goes on.
      if (arrived) arrived();
      return;
    }
    icon->GetNode().SetWorldPosition(from);
    icon->GetNode().SetLocalScale(1);
    icon->GetNode().SetActive(true);
    icon->FlyToMainButton(petType, std::move(arrived));
  };
}

// Builds the whole tree. Names given here are the contract with Awake, which finds the parts by
// them. Children made later lie later in their parent, which sets the order in the side columns
// and keeps the blocker at the end.
void MainWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  // Top: the bar and the settings button; the frame moves with the safe area.
  Node* top = ui::MakeNode(&window, "Top", {0.5f, 0}, {720, 300});
  top->Rect()->SetPivot({0.5f, 0});
  // An empty twin of TopGroup. The Pos nodes never slide, so they keep the resting place to which
  // SwitchShowState brings the groups back; the left, right and bottom groups have one too.
  MakeGroup(top, "PosTop", {0.5f, 0}, {720, 260}, {0.5f, 0});
  Node* topGroup = MakeGroup(top, "TopGroup", {0.5f, 0}, {720, 260}, {0.5f, 0});
  Node* bar = ui::MakeNode(topGroup, "Bar", {0.5f, 0}, {720, 130});
  bar->Rect()->SetPivot({0.5f, 0});
  // A band behind the pills, reaching up past a notch: the map's points pass under it instead
  // of showing between and around the pills, and a tap there does not reach a hidden point.
  Image* band = ui::MakeImage(bar, "TopBand", "art/app/home/top_bar_band.svg", {0.5f, 0}, {1440, 330});
  band->GetNode().Rect()->SetAnchoredPosition({0, -200});
  TopBarWidget::Build(bar);
  Node* topRow = ui::MakeNode(topGroup, "TopRow", {0.5f, 0}, {680, 130});
  topRow->Rect()->SetPivot({0.5f, 0});
  // Starts 130 down, directly below the bar, which is 130 high.
  topRow->Rect()->SetAnchoredPosition({0, 130});
  auto* topLayout = topRow->AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  topLayout->SetAlignment(TextAlign::TopRight);
  topLayout->SetSpacing(12);
  // The side columns.
  MakeGroup(&window, "PosLeft", {0, 0.5f}, {140, 760}, {0, 0.5f});
  Node* left = MakeGroup(&window, "LeftGroup", {0, 0.5f}, {140, 760}, {0, 0.5f});
  auto* leftLayout = left->AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  leftLayout->SetAlignment(TextAlign::Top);
  leftLayout->SetSpacing(8);
  MakeGroup(&window, "PosRight", {1, 0.5f}, {140, 760}, {1, 0.5f});
  Node* right = MakeGroup(&window, "RightGroup", {1, 0.5f}, {140, 760}, {1, 0.5f});
  auto* rightLayout = right->AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  rightLayout->SetAlignment(TextAlign::Top);
  rightLayout->SetSpacing(8);
  // Bottom: Play, the pet on its left, pet work and the jigsaw on its right.
  Node* bottom = ui::MakeNode(&window, "Bottom", {0.5f, 1}, {720, 260});
  bottom->Rect()->SetPivot({0.5f, 1});
  MakeGroup(bottom, "PosBottom", {0.5f, 1}, {720, 240}, {0.5f, 1});
  Node* bottomGroup = MakeGroup(bottom, "BottomGroup", {0.5f, 1}, {720, 240}, {0.5f, 1});
  // Empty markers for the pet button and for the shared place of pet work and the jigsaw;
  // PlaceAtAnchors moves the buttons onto them.
  ui::MakeNode(bottomGroup, "PetPos", {0.13f, 0.5f}, {10, 10});
  ui::MakeNode(bottomGroup, "WorkPos", {0.87f, 0.5f}, {10, 10});
  Button* play = ui::MakeButton(bottomGroup, "ButtonPlay", "art/ui/button_green.svg", kPlaySize, {0.5f, 0.5f});
  play->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  home_ui::Centre(&play->GetNode());
  Text* word = home_ui::MakeNumber(&play->GetNode(), "TextPlay", "Play", 56);
  // Raised by 18, with the level line lowered by 38, so that both lines fit in the one button.
  word->GetNode().Rect()->SetAnchoredPosition({0, -18});
  Text* level = home_ui::MakeNumber(&play->GetNode(), "TextLevel", "Level 1", 34);
  level->GetNode().Rect()->SetAnchoredPosition({0, 38});
  std::size_t count = 0;
  const Entry* entries = Entries(count);
  for (std::size_t i = 0; i < count; ++i) {
    // A bottom entry gets no layout group, unlike the top row and the side columns, so its place
    // has to be set by hand later.
    const Entry& e = entries[i];
    Node* parent = e.side == Side::Top ? topRow : e.side == Side::Left ? left : e.side == Side::Right ? right
                                                                                                       : bottomGroup;
    MakeEntry(parent, e);
  }
  // These labels hang on buttons the loop has just made, so this step cannot move above it.
  if (Node* gift = window.FindDeep("ButtonGiftPackage")) {
    Node* label = ui::MakeNode(gift, "CountDownHolder", {0.5f, 1}, {150, 40});
    home_ui::MakeNumber(label, "TextGiftPackageCountDown", "", 24);
  }
  entry_status::BuildParts(window);
  BuildStarPrize(window);
  if (Node* christmas = window.FindDeep("ButtonChristmas")) {
    Node* label = ui::MakeNode(christmas, "TextHolder", {0.5f, 1}, {150, 40});
    home_ui::MakeNumber(label, "TextChristmas", "", 24);
  }
  // Seasonal panels at the foot of the right column; each shows while its event or offer runs.
  Node* events = ui::MakeNode(&window, "EventWidgets", {0.5f, 0.5f}, {0, 0});
  // Built after the table's entries, which puts the panels below them in the right column. Their
  // logic nodes go under events, so hidden panels go on working.
  MainAnniversary2022Widget::Build(events, right, "MainAnniversary2022", false);
  MainAnniversary2022Widget::Build(events, right, "MainAnniversary2022_NewYear_2023", true);
  MainNewYear2023::Build(events, right);
  // A newly won pet flies in as this icon, to the pet button.
  MainScrollPetCollectObject::Build(window, nullptr);
  // Over everything: the blocker the map raises during its arrival.
  Node* block = ui::MakeStretched(&window, "Block");
  // Fully transparent but a raycast target: while active it takes the taps meant for the screen
  // below. Esc_Click reads the same node's state to hold back the back key.
  auto* catcher = block->AddComponent<Image>();
  catcher->SetColor({0, 0, 0, 0});
  catcher->SetRaycastTarget(true);
  block->SetActive(false);
  // Added last, so the complete tree is there whenever Awake looks for its parts.
  window.AddComponent<MainWindow>();
}

// Publishes the window and gathers its parts by name. The methods test these pointers before using
// them, so a part that is not in the tree switches off its own feature and leaves the others
// working.
void MainWindow::Awake() {
  Instance = this;
  Node& w = GetNode();
  mTop = w.FindChild("Top");
  mBottom = w.FindChild("Bottom");
  mTopGroup = w.FindDeep("TopGroup");
  mBottomGroup = w.FindDeep("BottomGroup");
  mLeftGroup = w.FindDeep("LeftGroup");
  mRightGroup = w.FindDeep("RightGroup");
  mPosTop = w.FindDeep("PosTop");
  mPosBottom = w.FindDeep("PosBottom");
  mPosLeft = w.FindDeep("PosLeft");
  mPosRight = w.FindDeep("PosRight");
  mPetPos = w.FindDeep("PetPos");
  if (Node* n = w.FindDeep("PetCollectObject")) {
    mPetCollectObject = n->GetComponent<MainScrollPetCollectObject>();
    // Fill makes the icon before there is a MainWindow component and passes null; the link back is
    // completed here.
    if (mPetCollectObject) mPetCollectObject->mRoot = this;
  }
  mWorkPos = w.FindDeep("WorkPos");
  if (Node* bar = w.FindDeep("TopBarWidget")) mTopBarWidget = bar->GetComponent<TopBarWidget>();
  mBlock = w.FindDeep("Block");
  if (mLeftGroup)
    for (const auto& child : mLeftGroup->Children()) mLeftObjList.push_back(child.get());
  mButtonPlay = home_ui::FindButton(w, "ButtonPlay");
  mTextPlay = home_ui::FindText(w, "TextPlay");
  mTextLevel = home_ui::FindText(w, "TextLevel");
  mButtonConfig = home_ui::FindButton(w, "ButtonConfig");
  mButtonAssist = home_ui::FindButton(w, "ButtonAssist");
  mButtonRanking = home_ui::FindButton(w, "ButtonRanking");
  mButtonPet = home_ui::FindButton(w, "ButtonPet");
  mButtonStarPrize = home_ui::FindButton(w, "ButtonStarPrize");
  mTextStarPrize = home_ui::FindText(w, "TextStarPrize");
  if (Node* fill = w.FindDeep("ImageStarPercent")) mImageStarPercent = fill->GetComponent<Image>();
  mStarIsFull = w.FindDeep("StarIsFull");
  mButtonPushLv = home_ui::FindButton(w, "ButtonPushLv");
  mButtonSign = home_ui::FindButton(w, "ButtonSign");
  mButtonPetWork = home_ui::FindButton(w, "ButtonPetWork");
  mButtonPuzzle = home_ui::FindButton(w, "ButtonPuzzle");
  mButtonSmallGame = home_ui::FindButton(w, "ButtonSmallGame");
  mButtonChristmas = home_ui::FindButton(w, "ButtonChristmas");
  mButtonNoAds = home_ui::FindButton(w, "ButtonNoAds");
  // Looks for the label inside the given button only, since many entries carry a node with the
  // same name "Text".
  auto label = [](Button* b) { return b ? home_ui::FindText(b->GetNode(), "Text") : nullptr; };
  mTextPet = label(mButtonPet);
  mTextPuzzle = label(mButtonPuzzle);
  mTextSmallGame = label(mButtonSmallGame);
  mTextNoAds = label(mButtonNoAds);
  mTextChristmas = home_ui::FindText(w, "TextChristmas");
}

// Wires the window: clicks first, then texts and layout, then the signals that repeat the refresh
// when the language or the player data changes.
void MainWindow::Start() {
  std::size_t count = 0;
  const Entry* entries = Entries(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Entry* e = &entries[i];
    // The handler keeps a pointer to the table row, not to the loop's variable; the row is static
    // and outlives the window.
    if (Button* b = home_ui::FindButton(GetNode(), e->button)) b->OnClick([this, e] { Entry_Click(*e); });
  }
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Meant to run once per window: it adds the top inset to the top's present position and takes
  // the bottom's present position as its rest, so a second run would build on already shifted
  // values.
  ApplyLayout();
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { RefreshAll(); });
  PlayerDataManager::Instance().mAc_Banner.Connect(*this, [this] { OnBannerRemoved(); });
  mAc_ESC = [this](Node*) { Esc_Click(); };
}

// Runs whenever the window comes on, so data changed while it was off is read again. The status
// routines start after the refresh and look after the entries that RefreshEntries leaves out.
void MainWindow::OnEnable() {
  WindowBase::OnEnable();
  Platform().Availability().Refresh("spin");
  RefreshAll();
  entry_status::StartRoutines(*this);
}

void MainWindow::OnDestroy() {
  // Clears the pointer only while it is this window's own; a newer home window that has already
  // woken keeps its entry.
  if (Instance == this) Instance = nullptr;
}

MainWindow::~MainWindow() {
  // Repeats the check for a window destroyed without OnDestroy, so that no dangling pointer is
  // left to the link functions.
  if (Instance == this) Instance = nullptr;
}

// Stores the feature's answer under the button's name, replacing an earlier one. Nothing is
// redrawn here: the function is asked at the next refresh. An empty function hides the entry.
void MainWindow::SetEntryState(const std::string& button, std::function<bool()> shown) {
  EntryStates()[button] = std::move(shown);
}

// Both values are static and survive the window, so they are put back by hand between tests.
void MainWindow::ResetForTest() {
  EntryStates().clear();
  BannerHeight = 150;
}

// Converts a banner height in dp to canvas units: dp times density gives pixels, and the
// window-to-screen ratio turns those into units. For a window of 1280 on a screen of 2560 pixels,
// 50 dp at density 2 and scale 1 gives floor(100.5) = 100 pixels, hence 50 units.
float MainWindow::ComputeBannerHeight(float windowHeight, float screenHeightPx, float bannerDp, float density,
                                      float screenScale) {
  // Guards the division below; without a screen height the previous value stands.
  if (screenHeightPx <= 0) return BannerHeight;
  return windowHeight / screenHeightPx * std::floor((bannerDp * density + 0.5f) * screenScale);
}

// Fits the frames to the device: the top moves down by the safe area's inset, the bottom moves up
// clear of its inset and of the banner where one is allowed.
void MainWindow::ApplyLayout() {
  const float windowHeight = GetNode().Rect() ? GetNode().Rect()->Size().y : 0;
  BannerHeight = ComputeBannerHeight(windowHeight, Screen::Size().y, StandInBannerWindow::kBannerHeight,
                                     kOffDeviceDensity, InitLoaded::ScreenScale);
  SafeAreaManager& safe = SafeAreaManager::Instance();
  // Remembered before the lift, so that OnBannerRemoved can set the position afresh from it and
  // need not know how much was added for the banner.
  if (mBottom) bottomStartPos = mBottom->Rect()->AnchoredPosition();
  // Canvas y grows downwards: lowering adds, raising subtracts.
  if (mTop) mTop->Rect()->SetAnchoredPosition(mTop->Rect()->AnchoredPosition() + Vec2{0, safe.GetTopInset()});
  if (mBottom) {
    float lift = safe.GetBottomInset();
    if (Platform().Native().BannerAllowed()) lift += safe.GetBottomInset() + BannerHeight;
    mBottom->Rect()->SetAnchoredPosition(bottomStartPos - Vec2{0, lift});
  }
  PlaceAtAnchors();
}

// Lowers the bottom frame to the height it has without a banner, keeping the safe area's inset.
void MainWindow::OnBannerRemoved() {
  if (mBottom) mBottom->Rect()->SetAnchoredPosition(bottomStartPos - Vec2{0, SafeAreaManager::Instance().GetBottomInset()});
  PlaceAtAnchors();
}

// Gives a button its marker's anchor and centres it there. Both are children of the bottom group,
// so equal anchors mean the same place, and the buttons move along when the group does.
void MainWindow::PlaceAtAnchors() {
  auto place = [](Button* b, Node* at) {
    if (!b || !at) return;
    b->GetNode().Rect()->SetAnchor(at->Rect()->AnchorMin());
    home_ui::Centre(&b->GetNode());
  };
  place(mButtonPet, mPetPos);
  place(mButtonPetWork, mWorkPos);
  // Pet work and the jigsaw share one place on the right of Play.
  place(mButtonPuzzle, mWorkPos);
}

// Sets the words again in the current language; it runs at start, on a language change and in each
// full refresh. The level number is part of it, so a won level shows up through the same path.
void MainWindow::RefreshTexts() {
  auto set = [](Button* b, const char* key) {
    if (!b) return;
    if (Text* t = home_ui::FindText(b->GetNode(), "Text")) cover_layout::ApplyText(*t, key);
  };
  set(mButtonRanking, "PlayerRankings");
  set(mButtonPushLv, "Treasure");
  set(mButtonSign, "DailyBonus");
  if (mTextSmallGame) cover_layout::ApplyText(*mTextSmallGame, "MiniGame");
  if (mTextPuzzle) cover_layout::ApplyText(*mTextPuzzle, "Jigsaw");
  if (mTextPet) cover_layout::ApplyText(*mTextPet, "Pet");
  if (mTextNoAds) cover_layout::ApplyText(*mTextNoAds, "NoAds");
  if (mTextChristmas) mTextChristmas->SetText("2.5~2.25");
  if (mTextPlay) cover_layout::ApplyText(*mTextPlay, "Play");
  if (mStarIsFull)
    if (Text* open = home_ui::FindText(*mStarIsFull, "TextOpen")) cover_layout::ApplyText(*open, "Open");
  if (mTextLevel) {
    auto& loc = LocalizationManager::Instance();
    // If there is no text for the key, the label keeps what it had.
    if (auto t = loc.GetTextWith("Level", std::to_string(ProgressManager::Instance().CurrentLevelNumber()))) {
      mTextLevel->SetText(t->text);
      mTextLevel->SetLanguage(t->font);
      mTextLevel->SetBold(true);
    }
  }
}

// The full refresh, run when the window is enabled and when the player data changes. It covers the
// entries, the pass row, the texts and the play button, which disappears once no level is left.
void MainWindow::RefreshAll() {
  entry_status::ResetLockedStreak();
  RefreshEntries();
  RefreshStarPrize();
  RefreshTexts();
  if (mButtonPlay) mButtonPlay->GetNode().SetActive(ProgressManager::Instance().HasMoreLevels());
}

// Decides from the strongest rule to the weakest. A missing window template hides the entry
// whatever else holds; then come the fixed rules by button, then the feature's registered
// function. The ranking and the pass return their answer at once, so a function registered for
// either is not asked.
bool MainWindow::EntryShown(const Entry& e, int leftShown) const {
  const std::string button = e.button;
  if (e.window && !PanelHelper::HasTemplate(e.window)) return false;
  // The developer shortcuts are there in editor mode only.
  if (button == "ButtonAssist" && !EditorMode::On()) return false;
  const int index = CurrentIndex();
  if (button == "ButtonRanking") return index >= kRankingFromIndex;  // its window is there (above)
  // This rule can only refuse. Past the threshold the pet still needs a yes from its registered
  // function.
  if (button == "ButtonPet" && index <= kPetAfterIndex) return false;
  // Needs the level threshold, a linked pass feature and at least one prize left to claim; without
  // the link the entry stays hidden.
  if (button == "ButtonStarPrize") return index >= kPassFromIndex && PassEntry().allClaimed && !PassEntry().allClaimed();
  auto it = EntryStates().find(button);
  // Tests the function before calling it, since calling an empty std::function throws.
  if (it != EntryStates().end()) return it->second && it->second();
  // Without a word from its feature an entry shows only where nothing more is needed.
  return button == "ButtonConfig";
}

// The entries the whole refresh sets; the others follow their status routines.
void MainWindow::RefreshEntries() {
  std::size_t count = 0;
  const Entry* entries = Entries(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& e = entries[i];
    // Left to their routines; setting them here as well would override the state the routine has
    // given them.
    if (entry_status::OwnsEntry(e.button)) continue;
    // Switches the frame where there is one. The button inside is already active, and hiding it
    // alone would leave the empty frame holding a gap in the column.
    if (Node* node = GetNode().FindDeep(e.frame ? e.frame : e.button)) node->SetActive(EntryShown(e, 0));
  }
}

// Handles a tap on any entry. Buttons with a flow of their own branch off first and return; the
// rest open the window named in their row. The links are optional, so an entry whose feature is
// not connected just plays the click.
void MainWindow::Entry_Click(const Entry& e) {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  const std::string button = e.button;
  if (button == "ButtonNoAds") return NoAds_Click();
  if (button == "ButtonStarPrize") return StarPrize_Click();
  if (button == "ButtonChristmas") return PlayCurrentLv();
  if (button == "ButtonSign") {
    if (SignInEntry().homeButton) SignInEntry().homeButton();
    return;
  }
  if (button == "ButtonFreeReward") {
    if (FreeRewardEntry().homeButton) FreeRewardEntry().homeButton();
    return;
  }
  if (button == "ButtonEveryDay" || button == "ButtonKey") {
    const auto& tap = button == "ButtonEveryDay" ? DailyEvents().everyDayButton : DailyEvents().keyButton;
    if (tap) tap();
    return;
  }
  if (button == "ButtonPushLv") {
    // The play callback looks up Instance when it runs, because the home window may have been
    // replaced or closed while the tip was open.
    if (StreakEntry().openPrizeTip) StreakEntry().openPrizeTip([] { if (Instance) Instance->PlayCurrentLv(); }, nullptr);
    return;
  }
  if (button == "ButtonGiftPackage") {
    int gift = -1;
    // Called for its out value, not for the seconds: gift stays at -1 unless a package is
    // reported, and then nothing opens.
    GiftPackageSecondsLeft(&gift);
    if (gift >= 0 && Links().openGiftPackage) Links().openGiftPackage(nullptr, nullptr);
    return;
  }
  if (button == "ButtonCollectActivity" || button == "ButtonCollect_NewYear_2023") {
    if (EntryLinks().openCollectActivity) EntryLinks().openCollectActivity(button == "ButtonCollect_NewYear_2023");
    return;
  }
  if (button == "ButtonStarCollect") {
    if (EntryLinks().openStarCollect) EntryLinks().openStarCollect();
    return;
  }
  // Below the threshold index a tap gives the click sound but opens nothing.
  if (button == "ButtonPuzzle" && CurrentIndex() < entry_status::kPuzzleFromIndex) return;
  // Rows without a window end here.
  if (e.window) PanelHelper::Instance().OpenWindow(e.window);
}

void MainWindow::StarPrize_Click() {
  if (!PassEntry().openWindow) return;
  // The first callback rereads the pass row, since claiming in the window can change it; the
  // second starts the current level. Both go through Instance and do nothing once the home window
  // is gone.
  PassEntry().openWindow([] { if (Instance) Instance->RefreshStarPrize(); }, [] { if (Instance) Instance->PlayCurrentLv(); });
}

// Shows the pass button in one of two states: a prize to claim, or progress in the current row.
// All of the links read here must be set, otherwise the button keeps its look.
void MainWindow::RefreshStarPrize() {
  const PassLinks& pass = PassEntry();
  if (!mButtonStarPrize || !pass.stars || !pass.hasClaimableAt || !pass.rowProgress) return;
  // Stars still to fly in are counted as they land.
  starNum = pass.stars();
  const int flying = GamePlay::mGameStatus.passStarsGained;
  // With 30 stars owned and 4 still flying, the row starts from 26; OnStarArrived then adds one
  // per landing, so the stars are not counted twice.
  if (flying > 0) starNum -= flying;
  hasStarPrize = pass.hasClaimableAt(starNum);
  Node& b = mButtonStarPrize->GetNode();
  auto show = [&b](const char* child, bool on) {
    if (Node* n = b.FindChild(child)) n->SetActive(on);
  };
  if (mStarIsFull) mStarIsFull->SetActive(hasStarPrize);
  show("active", hasStarPrize);
  show("normal", !hasStarPrize);
  // With a prize waiting the progress layer is hidden, so its numbers are not worked out; starNum
  // then stays the total.
  if (hasStarPrize) return;
  int completed = 0;
  // From here on starNum is the count within the current row instead of the total, and starNeed is
  // what that row asks for.
  pass.rowProgress(starNum, completed, starNum, starNeed);
  ShowStarRow();
}

void MainWindow::ShowStarRow() {
  if (mTextStarPrize) mTextStarPrize->SetText(std::to_string(starNum) + "/" + std::to_string(starNeed));
  // With 3 of 12 stars the bar is a quarter full. The lower bound of 1 keeps a row that needs
  // nothing from dividing by zero.
  if (mImageStarPercent) mImageStarPercent->SetFillAmount(static_cast<float>(starNum) / static_cast<float>(std::max(1, starNeed)));
}

// Counts one landed star on the display alone. At 9 of 10 the next star makes 10/10 and brings up
// the full mark; hasStarPrize and the two layers wait for the next RefreshStarPrize. While a prize
// is already waiting, the star just sparkles.
void MainWindow::OnStarArrived() {
  if (!mButtonStarPrize) return;
  if (!hasStarPrize) {
    ++starNum;
    ShowStarRow();
    if (mStarIsFull) mStarIsFull->SetActive(starNum >= starNeed);
  }
  PlayCollectEffect(mButtonStarPrize->GetNode().FindChild("ImageStar"), 50);
}

Vec2 MainWindow::GetStarPrizeScreenPoint() const {
  if (!mButtonStarPrize) return {};
  Node* star = mButtonStarPrize->GetNode().FindChild("ImageStar");
  // Falls back to the button's own centre when it has no star child.
  return (star ? star : &mButtonStarPrize->GetNode())->WorldPosition();
}

// Gives the path for something flying to an entry, or an empty list when the button is missing or
// hidden, so callers must expect no points. With Play at (360, 1150) and the button at (650, 500),
// the middle point is (650, 1150): first sideways, then straight up.
std::vector<Vec2> MainWindow::GetFlyPoints(const std::string& button) const {
  Node* b = GetNode().FindDeep(button);
  if (!b || !b->ActiveInHierarchy()) return {};
  const Vec2 end = b->WorldPosition();
  // From Play, which the level was started from, swinging out level with it under the button.
  const Vec2 start = mButtonPlay ? mButtonPlay->GetNode().WorldPosition() : end;
  return {start, {end.x, start.y}, end};
}

// Sets a named progress bar at once or by animation; an unknown name, or a node without an image,
// is ignored.
void MainWindow::RefreshBar(const char* bar, float fill, bool animate) {
  Node* node = GetNode().FindDeep(bar);
  Image* image = node ? node->GetComponent<Image>() : nullptr;
  if (!image) return;
  // Ends a fill still running on this bar, which would otherwise go on writing over the new value.
  Tweens().KillOwner(node);
  if (animate) FillTo(*image, fill, kBarSeconds).Run();
  else image->SetFillAmount(fill);
}

void MainWindow::NoAds_Click() {
  GameInterfaceManager& receiver = Platform().Receiver();
  // The ad removal is bought once: a second tap while its purchase is open starts nothing.
  if (receiver.IsPurchasePending(PlayerDataManager::kRemoveAdsCommodityA)) return;
  receiver.BuyProductByIndex(PlayerDataManager::kRemoveAdsCommodityA);
}

// The sound belongs to the tap and not to PlayCurrentLv, which is also called by entries that have
// already clicked and by windows.
void MainWindow::Play_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  PlayCurrentLv();
}

// The common way into the current level, for the Play button, the entries and the play callbacks
// of other windows. It opens a preview rather than the level itself.
void MainWindow::PlayCurrentLv() {
  // One start per tap: nothing while a start is already on its way.
  if (LevelManager::Instance().Switching() || LevelPreviewWindow::Showing()) return;
  auto& progress = ProgressManager::Instance();
  // No level at the current position means there is nothing to start; this is logged and the home
  // screen stays.
  const LevelInfo* level = progress.GetLevel(progress.CurrentLevel());
  if (!level) {
    Log::Debug(kNoLevelLog);
    return;
  }
  const int index = level->levelIndex;
  // A bonus level still to win stands before the level there; its own preview opens.
  if (PlaySpecialLevel(index)) return;
  LevelPreviewWindow::Open(thief_links::PlayLevelInfo(index));
}

Vec2 MainWindow::GetTopBarTargetPosition() const { return mTopBarWidget ? mTopBarWidget->GetTargetPosition() : Vec2{}; }

void MainWindow::RefreshTopBar() {
  if (mTopBarWidget) mTopBarWidget->StepGoldDisplay();
}

// Reads the marker and not the button, so the flight has a target even while the pet button is
// hidden.
Vec2 MainWindow::GetPetScreenPos() const { return mPetPos ? mPetPos->WorldPosition() : Vec2{}; }

void MainWindow::PlayPetArrive() {
  if (!mButtonPet) return;
  Node* image = mButtonPet->GetNode().FindChild("Image");
  // Without a child named Image the whole button shakes instead.
  if (!image) image = &mButtonPet->GetNode();
  ShakeScale(*image, 0.3f, {0.3f, 10, 90, true}).Run();
  PlayCollectEffect(image, 70);
}

// Reacts on both copies of the collect event; a button not on view is passed over, so neither
// shake nor sparkle is started on it.
void MainWindow::PlayCollectReaction() {
  for (const char* name : {"ButtonCollectActivity", "ButtonCollect_NewYear_2023"}) {
    Node* button = GetNode().FindDeep(name);
    if (!button || !button->ActiveInHierarchy()) continue;
    ShakeScale(*button, 0.3f, {0.3f, 10, 90, true}).Run();
    PlayCollectEffect(button, 70);
  }
}

void MainWindow::PlayPiggyArrival() {
  Node* button = GetNode().FindDeep("ButtonPiggyBank");
  if (!button) return;
  ShakeScale(*button, 0.3f, {0.3f, 10, 90, true}).Run();
  PlayCollectEffect(button, 70);
}

// Lays a sparkle over the target. A scale of 50 becomes 0.5, so the 112 unit picture covers 56.
// Each call makes its own node, so quick repeats overlap without disturbing one another.
void MainWindow::PlayCollectEffect(Node* target, float scale) {
  if (!target) return;
  Image* fx = ui::MakeImage(target, "Effect_Collect", Art("collect_sparkle.svg"), {0.5f, 0.5f}, {kEntrySize, kEntrySize});
  fx->SetRaycastTarget(false);
  fx->GetNode().SetLocalScale(scale / kEffectUnits);
  UIHelper::SetSortingOrder(&fx->GetNode(), kCollectEffectOrder);
  // The node removes itself after the delay, so no caller has to keep track of it.
  fx->GetNode().Destroy(kCollectEffectSeconds);
}

// Slides the groups off the screen or back. Targets are computed from the Pos nodes and not from
// where a group happens to be, so a slide broken off halfway still ends in the right place.
void MainWindow::SwitchShowState(MainShowState state, bool withTop) {
  // A repeated request is dropped, including one that differs in withTop alone.
  if (state == showState) return;
  showState = state;
  auto slide = [](Node* group, Node* rest, Vec2 offset) {
    if (!group || !rest) return;
    // Stops the group's running slide first, or the two would pull it in opposite directions.
    Tweens().KillOwner(group);
    AnchoredMoveTo(*group->Rect(), rest->Rect()->AnchoredPosition() + offset, kSlideSeconds, Ease::OutSine).Run();
  };
  if (state == MainShowState::hide) {
    // Each group leaves by its nearest edge: left is negative x, right positive x, down positive y
    // and up negative y.
    slide(mLeftGroup, mPosLeft, {-kSlideDistance, 0});
    slide(mRightGroup, mPosRight, {kSlideDistance, 0});
    slide(mBottomGroup, mPosBottom, {0, kSlideDistance});
    if (withTop) slide(mTopGroup, mPosTop, {0, -kSlideDistance});
    return;
  }
  // The top group always comes back, whatever withTop says.
  slide(mLeftGroup, mPosLeft, {});
  slide(mRightGroup, mPosRight, {});
  slide(mBottomGroup, mPosBottom, {});
  slide(mTopGroup, mPosTop, {});
}

void MainWindow::Esc_Click() {
  // While the blocker is up the back key is ignored like the taps, so the exit question cannot
  // open in the middle of the map's arrival.
  if (mBlock && mBlock->ActiveSelf()) return;
  PanelHelper::Instance().OpenWindow(kExitWindow);
}

}  // namespace pf
