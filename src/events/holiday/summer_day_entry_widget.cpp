/*
 * Runs the summer event's strip on the home screen: a title, three entry buttons and the badge for
 * the current discount. Build makes the strip as a hidden group and puts the widget itself on a
 * separate runner node, which holds pointers to the group's buttons and texts. While the widget is
 * enabled, two repeating tasks poll the pack offer and the collect activity; the first decides
 * whether the strip shows. Clicks read the same managers and link tables afresh, so they act on
 * the state at that moment and not on what was last drawn.
 */
#include "events/holiday/summer_day_entry_widget.hpp"

#include <climits>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/holiday/holiday_pack_manager.hpp"
#include "events/holiday/holiday_pack_windows.hpp"
#include "events/holiday/holiday_ui.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/holiday_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/progress_manager.hpp"
#include "player/user_region.hpp"

namespace pf {

using namespace holiday_ui;

namespace {

// The push-level event opens at a level no player reaches.
constexpr int kPushLvGate = INT_MAX;
// The level compared in Collect_Click, and the number put into its unlock tip.
constexpr int kCollectGate = 50;
// Node names of the badges under the pack button. Build creates them and RefreshPackStatus finds
// them by these names, and their order is the index that method picks, deepest cut first.
constexpr const char* kBadges[] = {"90_off", "80_off", "70_off"};

// Shows a localized tip, or nothing when the key has no text. With from given, its occurrences are
// replaced by to: a text containing "55" shows 50 for Collect_Click. The search goes on after the
// inserted text, so a replacement that itself contains from is not replaced again.
void Tip(const char* key, const char* from = nullptr, const std::string& to = {}) {
  auto text = LocalizationManager::Instance().GetText(key);
  if (!text) return;
  std::string s = text->text;
  if (from)
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, std::string(from).size(), to);
  ShowInfoTip(s);
}

// The entries share one height and differ in x. A null label leaves the caption out, as for the
// collect button, whose caption needs a node name of its own.
Button* Entry(Node* group, const char* name, const char* art, float x, const char* label) {
  Button* b = ui::MakeButton(group, name, Art(art), {96, 96}, {x, 0.55f});
  if (label) dialog_kit::Label(&b->GetNode(), "Text", {0.5f, 1.1f}, {140, 30}, 20);
  return b;
}

}  // namespace

SummerDayEntryWidget* SummerDayEntryWidget::Instance = nullptr;

// Clears Instance only while it still points here, so destroying an old widget after a new one was
// made leaves the new one reachable.
SummerDayEntryWidget::~SummerDayEntryWidget() {
  if (Instance == this) Instance = nullptr;
}

void SummerDayEntryWidget::Build(Node& homeScreen, Node* holder) {
  // A strip under the top bar: the side columns are full, and it shows for a few days only.
  Node* group = ui::MakeNode(&homeScreen, "SummerDayEntryWidget", {0.5f, 0}, {420, 190});
  // Pivot and anchor both sit on the top edge, so 150 is the distance from the screen's top to the
  // strip's top. With a centred pivot, half of the 190 height would move up and the strip would
  // start at 55.
  group->Rect()->SetPivot({0.5f, 0});
  group->Rect()->SetAnchoredPosition({0, 150});
  ui::MakeImage(group, "Plate", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {420, 190})->SetRaycastTarget(false);
  ui::MakeImage(group, "Sun", Art("summer_sun.svg"), {0.2f, 0.1f}, {52, 52})->SetRaycastTarget(false);
  Text* title = dialog_kit::Label(group, "TextTitle", {0.5f, 0.1f}, {220, 34}, 24);
  Button* pack = Entry(group, "ButtonPack", "summer_pack.svg", 0.2f, "Text");
  // The index gives both name and art: 0 is "90_off" with discount_90.svg, 2 is "70_off" with
  // discount_70.svg.
  for (int i = 0; i < 3; ++i) {
    Image* badge = ui::MakeImage(&pack->GetNode(), kBadges[i], Art(("discount_" + std::to_string(9 - i) + "0.svg").c_str()),
                                 {0.95f, 0.1f}, {44, 44});
    badge->SetRaycastTarget(false);
  }
  Button* push = Entry(group, "ButtonMotherDayPushLv", "summer_push.svg", 0.5f, "Text");
  Button* collect = Entry(group, "ButtonCollect", "sakura.svg", 0.8f, nullptr);
  Text* left = dialog_kit::Label(&collect->GetNode(), "TextCollectActivity_CountDown", {0.5f, 1.1f}, {140, 30}, 20);
  // Hidden until RefreshPackStatus finds the offer running.
  group->SetActive(false);
  // The widget lives outside the group it hides. On the group itself, hiding the strip would also
  // disable the component, and OnDisable would stop the polling that has to show it again.
  Node* root = ui::MakeNode(holder, "SummerDayEntryWidgetRunner", {0.5f, 0.5f}, {0, 0});
  auto* w = root->AddComponent<SummerDayEntryWidget>();
  w->mGroup = group;
  w->mButtonPack = pack;
  w->mButtonMotherDayPushLv = push;
  w->mButtonCollect = collect;
  w->mTextCollectActivity_CountDown = left;
  w->mTextTitle = title;
}

void SummerDayEntryWidget::Start() {
  if (mButtonPack) mButtonPack->OnClick([this] { Pack_Click(); });
  if (mButtonMotherDayPushLv) mButtonMotherDayPushLv->OnClick([this] { MotherDayPushLv_Click(); });
  if (mButtonCollect) mButtonCollect->OnClick([this] { Collect_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

// Both tasks are owned by this widget, which is how OnDisable stops them together. They capture
// this, so they must not outlive it.
void SummerDayEntryWidget::OnEnable() {
  Tasks().Start(this, EverySecond([this] { RefreshPackStatus(); }));
  Tasks().Start(this, EverySecond([this] { RefreshCollectActivityStatus(); }));
}

void SummerDayEntryWidget::OnDisable() { Tasks().StopOwner(this); }

// The two date ranges are fixed text; only the title goes through a localization key. The collect
// caption is left to its own polling.
void SummerDayEntryWidget::RefreshTexts() {
  if (mButtonPack)
    if (Text* t = FindText(mButtonPack->GetNode(), "Text")) t->SetText("7.30~8.16");
  if (mButtonMotherDayPushLv)
    if (Text* t = FindText(mButtonMotherDayPushLv->GetNode(), "Text")) t->SetText("8.1~8.16");
  Key(mTextTitle, "SummerDay");
}

// Shows or hides the whole strip, then picks the badge. The strip is shown before the badge
// lookups, so a missing button or badge node costs only the badge.
void SummerDayEntryWidget::RefreshPackStatus() {
  SummerDayPackManager& m = SummerDayPackManager::Instance();
  if (m.IsOpen() == 0) {
    Show(mGroup, false);
    return;
  }
  Show(mGroup, true);
  if (!mButtonPack) return;
  Node& b = mButtonPack->GetNode();
  Node* badges[3] = {b.FindChild(kBadges[0]), b.FindChild(kBadges[1]), b.FindChild(kBadges[2])};
  if (!badges[0] || !badges[1] || !badges[2]) return;
  const auto pack = m.GetPack();
  // The summer tiers' products, deepest cut first.
  const int shown = !pack ? -1 : pack->mCommodityId == 32 ? 0 : pack->mCommodityId == 33 ? 1 : pack->mCommodityId == 39 ? 2 : -1;
  // No pack, or a product outside the three tiers, leaves the badges as they were. Otherwise one
  // stays on: product 33 gives index 1, so "80_off" shows and the other two go off.
  if (shown < 0) return;
  for (int i = 0; i < 3; ++i) badges[i]->SetActive(i == shown);
}

// While the activity is valid the caption counts down, and from zero seconds on it reads as
// finished. Otherwise it shows the fixed dates. It refreshes whether or not the strip is visible.
void SummerDayEntryWidget::RefreshCollectActivityStatus() {
  if (!mTextCollectActivity_CountDown) return;
  HomeEntryLinks& l = EntryLinks();
  if (entry_links::Flag(l.collectActivityValid)) {
    const int s = entry_links::Seconds(l.collectActivitySecondsLeft);
    if (s < 1) Key(mTextCollectActivity_CountDown, "Finished");
    else mTextCollectActivity_CountDown->SetText(UIHelper::FormatTime(s));
  } else {
    mTextCollectActivity_CountDown->SetText("12.22~1.2");
  }
}

void SummerDayEntryWidget::Pack_Click() {
  Click();
  // The strip may still be up from the last poll when the offer has ended, so the state is asked
  // again before a window opens.
  if (SummerDayPackManager::Instance().IsOpen() != 1) return;
  // Players in the US region get the Independence window for the same summer offer.
  PanelHelper::Instance().OpenWindow(UserRegion::IsUS() ? IndependencePackWindow::kType : SummerDayPackWindow::kType);
}

// Tries the event, then its notice, then falls back to a tip. Each opener is checked along with
// its flag, so a link that was not registered falls through to the next case instead of calling an
// empty function.
void SummerDayEntryWidget::MotherDayPushLv_Click() {
  Click();
  HolidayLinks& h = HolidayEntries();
  if (holiday_links::Flag(h.motherDayPushLvValid) && h.openMotherDayPushLv) h.openMotherDayPushLv(PlayCurrentLv);
  else if (holiday_links::Flag(h.motherDayPushLvNoticeValid) && h.openMotherDayPushLvNotice) h.openMotherDayPushLvNotice();
  else if (ProgressManager::Instance().CurrentLevel() == kPushLvGate) Tip("TheEventIsOver");
  else Tip("UnlockAtLv55", "55", std::to_string(kPushLvGate));
}

void SummerDayEntryWidget::Collect_Click() {
  Click();
  HomeEntryLinks& l = EntryLinks();
  // The bell activity's own entry: its notice until a bell is counted, then its board.
  const bool valid = entry_links::Flag(l.collectActivityValid);
  // A valid activity with progress 0 opens its own window, and from progress 1 the board. A
  // running notice also leads to that window when the activity is not valid. With neither, level
  // 49 gets the unlock tip and level 50 the not-started tip.
  if (valid && entry_links::Value(l.collectActivityProgress, 0) >= 1 && l.openCollectActivityBoard)
    l.openCollectActivityBoard(PlayCurrentLv);
  else if ((valid || holiday_links::Flag(HolidayEntries().collectActivityNoticeValid)) && l.openCollectActivity)
    l.openCollectActivity(false);
  else if (ProgressManager::Instance().CurrentLevel() <= kCollectGate - 1) Tip("UnlockAtLv55", "55", std::to_string(kCollectGate));
  else Tip("TheEventIsNotStarted");
}

// Static, so it can be handed to the event windows as a plain callback that does not depend on
// this widget's lifetime. Does nothing while the play link is unset.
void SummerDayEntryWidget::PlayCurrentLv() {
  if (auto& play = HolidayEntries().playCurrentLevel) play();
}

}  // namespace pf
