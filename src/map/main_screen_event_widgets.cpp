/*
 * Builds and drives the home screen's seasonal panels: the staged collect panel in two copies, and
 * the New Year pack entry. A panel is split in two: the visible group sits in the side column,
 * while the component sits on a node under a separate holder and switches that group on and off.
 * The collect panels read their event's status when enabled or when RefreshStatus is called; the
 * pack entry polls its offer once a second while enabled. Taps go out through the feature links,
 * the panel helper and MainWindow.
 */
#include "map/main_screen_event_widgets.hpp"

#include <functional>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "map/main_window.hpp"

namespace pf {

// Each class keeps its own static Instance, set in Awake; the New Year class hides the one it
// inherits, so both collect panels can be reached at once.
MainAnniversary2022Widget* MainAnniversary2022Widget::Instance = nullptr;
MainAnniversary2022Widget_NewYear_2023* MainAnniversary2022Widget_NewYear_2023::Instance = nullptr;
MainNewYear2023* MainNewYear2023::Instance = nullptr;

namespace {

constexpr const char* kArt = "art/app/events/";
constexpr Vec2 kPanelSize{130, 170};
// The collect kinds' target icons, by kind.
constexpr const char* kTargetArt[MainAnniversary2022Widget::kTargetKinds] = {
    "art/cubes/yellow.svg", "art/cubes/red.svg", "art/cubes/blue.svg",
    "art/cubes/green.svg",  "art/cubes/purple.svg", "art/cubes/orange.svg"};

struct PrizeField {
  const char* icon;
  bool minutes;  // shown as value + "m", else "×" + value
};
// Rows follow the order of the stage's prize array, since PrizeDisplay uses one index for both.
// Some icons appear twice, once as an amount and once as minutes.
constexpr PrizeField kPrizeTable[MainAnniversary2022Widget::kPrizeFields] = {
    {"qox_shopItem_Coin", false},      {"qox_shopItem_Rocket", false},      {"qox_shopItem_Bomb", false},
    {"qox_shopItem_ColorBall", false}, {"qox_shopItem_Hammer", false},      {"qox_shopItem_CrossRocket", false},
    {"qox_shopItem_FerrisWheel", false}, {"qox_heart_Infinite", true},      {"qox_shopItem_Rocket", true},
    {"qox_shopItem_Bomb", true},       {"qox_shopItem_ColorBall", true},    {"qmr_shopItem_Double", true},
};

std::string Art(const char* name) { return std::string(kArt) + name; }

// Takes no taps, so a picture lying over the select button does not keep the tap from it.
Image* Picture(Node* parent, const std::string& name, const std::string& art, Vec2 anchor, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, art, anchor, size);
  i->SetRaycastTarget(false);
  return i;
}

}  // namespace

// Makes the hidden group first, then the logic node, and links them by pointer. The child names
// given here are the ones looked up further down, so a rename has to be made in both places.
Node* MainAnniversary2022Widget::Build(Node* holder, Node* column, const std::string& name, bool newYear) {
  Node* group = ui::MakeNode(column, name, {0.5f, 0.5f}, kPanelSize);
  Button* select = ui::MakeButton(group, "ButtonSelect", Art("anniversary_panel.svg"), {120, 120}, {0.5f, 0.4f});
  Node* targets = ui::MakeNode(&select->GetNode(), "TargetList", {0.3f, 0.35f}, {56, 56});
  // All six target icons lie on the same spot and start hidden; RefreshStatus turns on the one for
  // the stage's kind.
  for (int k = 0; k < kTargetKinds; ++k)
    Picture(targets, "Target_" + std::to_string(k), kTargetArt[k], {0.5f, 0.5f}, {56, 56})->GetNode().SetActive(false);
  Picture(&select->GetNode(), "PrizeIcon", "", {0.72f, 0.3f}, {44, 44});
  home_ui::MakeNumber(ui::MakeNode(&select->GetNode(), "PrizeHolder", {0.72f, 0.62f}, {70, 30}), "TextPrize", "", 22);
  Picture(group, "ProgressFrame", "art/ui/progress_frame.svg", {0.5f, 0.9f}, {124, 30});
  Image* fill = Picture(group, "ImageProgress", "art/ui/progress_fill.svg", {0.5f, 0.9f}, {116, 22});
  fill->SetFill(FillMethod::Horizontal);
  home_ui::MakeNumber(&fill->GetNode(), "TextProgress", "", 20);
  group->SetActive(false);
  // The panel's logic stays awake outside the column, so a hidden panel leaves no gap there.
  Node* root = ui::MakeNode(holder, name + "Widget", {0.5f, 0.5f}, {0, 0});
  MainAnniversary2022Widget* widget = nullptr;
  if (newYear) widget = root->AddComponent<MainAnniversary2022Widget_NewYear_2023>();
  else widget = root->AddComponent<MainAnniversary2022Widget>();
  widget->newYear = newYear;
  widget->mGroup = group;
  // The position in mTargetList is the collect kind, so the order of these pushes matters.
  for (int k = 0; k < kTargetKinds; ++k) widget->mTargetList.push_back(group->FindDeep("Target_" + std::to_string(k)));
  if (Node* n = group->FindDeep("PrizeIcon")) widget->mPrizeIcon = n->GetComponent<Image>();
  widget->mTextPrize = home_ui::FindText(*group, "TextPrize");
  widget->mImageProgress = fill;
  widget->mTextProgress = home_ui::FindText(*group, "TextProgress");
  widget->mButtonSelect = select;
  return root;
}

void MainAnniversary2022Widget::Awake() { Instance = this; }

void MainAnniversary2022Widget::OnDestroy() {
  // Clears the pointer only if it is still this panel's: a panel that woke later has taken it over
  // and must keep it.
  if (Instance == this) Instance = nullptr;
}

MainAnniversary2022Widget::~MainAnniversary2022Widget() {
  if (Instance == this) Instance = nullptr;
}

// The New Year panel answers to its own instance, never to the anniversary one.
void MainAnniversary2022Widget_NewYear_2023::Awake() { Instance = this; }

void MainAnniversary2022Widget_NewYear_2023::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

MainAnniversary2022Widget_NewYear_2023::~MainAnniversary2022Widget_NewYear_2023() {
  if (Instance == this) Instance = nullptr;
}

void MainAnniversary2022Widget::Start() {
  if (mButtonSelect) mButtonSelect->OnClick([this] { Select_Click(); });
}

void MainAnniversary2022Widget::OnEnable() { RefreshStatus(); }

// The loop runs on after a hit, so later fields overwrite earlier ones. With 50 in field 0 and 30
// in field 7, the text is first "×50" and ends as "30m" with the heart icon.
void MainAnniversary2022Widget::PrizeDisplay(const std::array<int, kPrizeFields>& prize, std::string& icon,
                                             std::string& text) {
  icon.clear();
  text.clear();
  for (int i = 0; i < kPrizeFields; ++i) {
    if (prize[i] < 1) continue;
    icon = kPrizeTable[i].icon;
    text = kPrizeTable[i].minutes ? std::to_string(prize[i]) + "m" : "\u00d7" + std::to_string(prize[i]);
  }
}

// Copies the event's current status into the panel. Without a status the group is hidden and its
// old contents stay; with one, everything is filled in first and the group is shown last, unless
// all stages are done.
void MainAnniversary2022Widget::RefreshStatus() {
  const auto status = GetStagedCollectStatus(newYear);
  if (!status) {
    if (mGroup) mGroup->SetActive(false);
    return;
  }
  // A kind outside the list matches no index and leaves all the icons hidden.
  for (int k = 0; k < int(mTargetList.size()); ++k)
    if (mTargetList[k]) mTargetList[k]->SetActive(k == status->collectKind);
  std::string icon, text;
  PrizeDisplay(status->prize, icon, text);
  // The sprite changes only when a prize field names an icon and the container has one for it;
  // otherwise the previous sprite stays.
  if (mPrizeIcon && !icon.empty())
    if (std::string sprite = IconContainer::Instance().GetIcon(icon); !sprite.empty()) mPrizeIcon->SetSprite(sprite);
  if (mTextPrize) mTextPrize->SetText(text);
  // A goal of 0 would divide by zero: such a stage reads as full.
  const float fill = status->goal > 0 ? float(status->progress) / float(status->goal) : 1.f;
  if (mImageProgress) mImageProgress->SetFillAmount(fill);
  if (mTextProgress) mTextProgress->SetText(std::to_string(status->progress) + "/" + std::to_string(status->goal));
  if (mGroup) mGroup->SetActive(!status->allStagesDone);
}

void MainAnniversary2022Widget::Select_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // The play callback captures nothing and goes through MainWindow::Instance when it runs, so it
  // does not depend on this panel still being alive.
  OpenStagedCollect(newYear, [] { OnWindowPlay(); });
}

void MainAnniversary2022Widget::OnWindowPlay() {
  // The home window may be gone by the time the event window calls back; then nothing starts.
  if (MainWindow::Instance) MainWindow::Instance->PlayCurrentLv();
}

// Same split as the collect panel. The root under holder stays active while group is hidden, which
// the polling relies on to bring the entry back.
Node* MainNewYear2023::Build(Node* holder, Node* column) {
  Node* group = ui::MakeNode(column, "MainNewYear2023", {0.5f, 0.5f}, kPanelSize);
  Button* b = ui::MakeButton(group, "ButtonFatherDayPack", Art("new_year_pack.svg"), {112, 112}, {0.5f, 0.4f});
  Text* title = home_ui::MakeNumber(ui::MakeNode(&b->GetNode(), "TitleHolder", {0.5f, 0.0f}, {150, 34}), "TextTitle", "", 22);
  Text* pack = home_ui::MakeNumber(ui::MakeNode(&b->GetNode(), "PackHolder", {0.5f, 1.0f}, {150, 34}), "TextPack", "", 22);
  group->SetActive(false);
  Node* root = ui::MakeNode(holder, "MainNewYear2023Widget", {0.5f, 0.5f}, {0, 0});
  auto* widget = root->AddComponent<MainNewYear2023>();
  widget->mGroup = group;
  widget->mButtonFatherDayPack = b;
  widget->mTextTitle = title;
  widget->mTextPack = pack;
  return root;
}

void MainNewYear2023::Awake() { Instance = this; }

void MainNewYear2023::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

MainNewYear2023::~MainNewYear2023() {
  if (Instance == this) Instance = nullptr;
}

// Sets the texts once by hand, because the language signal covers later changes only.
void MainNewYear2023::Start() {
  if (mButtonFatherDayPack) mButtonFatherDayPack->OnClick([this] { FatherDayPack_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void MainNewYear2023::RefreshTexts() {
  if (mTextPack) mTextPack->SetText(kDates);
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "HappyNewYear");
}

namespace {
// Runs step at once and then after each second, without an end of its own; the owner has to stop
// it. The function is taken by value so that it lives in the coroutine's frame across the waits.
Task EverySecond(std::function<void()> step) {
  for (;;) {
    step();
    co_await Seconds(1);
  }
}
}  // namespace

void MainNewYear2023::OnEnable() {
  Tasks().Start(this, EverySecond([this] { RefreshFatherDayPackStatus(); }));
}

// Ends the endless poll; without this a disabled entry would go on switching its group, and
// enabling it again would add a second loop.
void MainNewYear2023::OnDisable() { Tasks().StopOwner(this); }

// Any nonzero state shows the entry, while a tap needs exactly 1 to open the window.
void MainNewYear2023::RefreshFatherDayPackStatus() {
  if (mGroup) mGroup->SetActive(MotherDayPackValid() != 0);
}

void MainNewYear2023::FatherDayPack_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  if (MotherDayPackValid() == 1) PanelHelper::Instance().OpenWindow(kPackWindow);
}

}  // namespace pf
