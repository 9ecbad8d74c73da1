/*
 * Builds a grid of event buttons from one table, drops them in one after another, keeps their
 * labels current and turns taps into windows. BuildWith makes the nodes and fills the component's
 * fields; on enable, ShowEntries checks the gate offer and staggers the drops, then once-a-second
 * tasks read feature state through StateOf until OnDisable stops them. The ordinary widget and its
 * New Year copy share this code and differ by a Variant value and a few overrides. The anniversary
 * bar is refreshed apart from those tasks, with shownProgress linking its plain and its animated
 * refresh. The drop component sits on the inner "T" node, which leaves the outer cell to the grid.
 */
#include "map/activity_entry_widget.hpp"

#include <cmath>
#include <functional>

#include "engine/motion/ease.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/deep_sea_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "map/simple_info_tip_window.hpp"
#include "player/number_text.hpp"
#include "player/progress_manager.hpp"

namespace pf {

ActivityEntryWidget* ActivityEntryWidget::Instance = nullptr;
ActivityEntryWidget_NewYear_2023* ActivityEntryWidget_NewYear_2023::Instance = nullptr;

namespace {

constexpr const char* kArt = "art/app/event_entries/";
constexpr Vec2 kEntrySize{96, 124};
constexpr float kIcon = 84;
// Indexed by the collectKind of the staged collect status, so the order here decides which cube
// appears for a goal.
constexpr const char* kTargetArt[ActivityEntryWidget::kTargetKinds] = {
    "art/cubes/yellow.svg", "art/cubes/red.svg", "art/cubes/blue.svg",
    "art/cubes/green.svg",  "art/cubes/purple.svg", "art/cubes/orange.svg"};

struct EntryLook {
  const char* object;
  const char* button;
  const char* icon;
};
// Indexed by Entry, so rows must keep the enum's order. A missing row would still compile and
// leave null names. BuildWith names the nodes from this table and then finds them again by the
// same strings.
constexpr EntryLook kLooks[ActivityEntryWidget::kEntryCount] = {
    {"Anniversary2022", "ButtonAnniversary2022", "art/app/events/anniversary_panel.svg"},
    {"Puzzle", "ButtonPuzzle", "art/app/event_entries/jigsaw.svg"},
    {"LuckDraw", "ButtonLuckDraw", "art/app/event_entries/lucky_draw.svg"},
    {"Collect", "ButtonCollect", "art/app/events/bell.svg"},
    {"NoviceStar", "ButtonNoviceStar", "art/app/event_entries/novice_star.svg"},
    {"SnowMan2021", "ButtonSnowMan2021", "art/app/event_entries/snowman.svg"},
    {"ChristmasTree", "ButtonChristmasTree", "art/app/event_entries/christmas_tree.svg"},
    {"SeriesPushLv", "ButtonSeriesPushLv", "art/app/event_entries/series_push.svg"},
    {"HolidayPack", "ButtonHolidayPack", "art/app/event_entries/holiday_pack.svg"},
    {"DeepSea", "ButtonDeepSea", "art/app/event_entries/deep_sea.svg"},
};

// Windows of the entries' features, opened by type.
constexpr const char* kPinTuWindow = "PinTuWindow";
constexpr const char* kLuckDrawWindow = "LuckDrawWindow";
constexpr const char* kLuckDrawNoticeWindow = "LuckDrawNoticeWindow";
// In the paired arrays, index 0 is the ordinary widget's window and index 1 the New Year copy's;
// the click handlers pick by variant_.newYear.
constexpr const char* kCollectNotice[] = {"CollectActivityNoticeWindow", "CollectActivityNotice_NewYear_2023"};
constexpr const char* kZooWindow[] = {"ChrismasZooWindow", "NewYear2023ZooWindow"};
constexpr const char* kNoviceStarWindow = "NoviceStarCompetitionWindow";
constexpr const char* kStarCollectNoticeWindow = "StarCollectNoticeWindow";
constexpr const char* kSnowman2021Window = "Snowman2021Window";
constexpr const char* kSeriesWindow[] = {"SeriesPushLvWindow", "SeriesPushLv_NewYear_2023_Window"};
constexpr const char* kSeriesNoticeWindow = "SeriesPushLvNoticeWindow";
constexpr const char* kFatherDayPackWindow = "FatherDayPackWindow";

// A timed feature as the entries show it, from what the feature answers through the home
// entry links (a feature not in the game answers closed).
struct FeatureState {
  bool valid = false;
  // Stays -1 for features that report no time. The series label reads a negative value as closed,
  // while the collect and novice star labels read anything below 1 as finished.
  int secondsLeft = -1;
  int progress = 0;
  int myRank = -1;  // 0-based place; -1: none
};

// Takes a fresh snapshot on each call and caches nothing, so a tap and a running count-down both
// see the feature as it is at that moment. Features that fill fewer fields leave the rest at the
// defaults above.
FeatureState StateOf(ActivityEntryWidget::Feature f) {
  using namespace entry_links;
  using F = ActivityEntryWidget::Feature;
  const HomeEntryLinks& l = EntryLinks();
  switch (f) {
    case F::FatherDayPack: return {Flag(l.fatherDayPackValid)};
    case F::LuckDraw: return {Flag(l.luckDrawValid)};
    case F::Collect:
      return {Flag(l.collectActivityValid), Seconds(l.collectActivitySecondsLeft), Value(l.collectActivityProgress, 0),
              Value(l.collectActivityMyRank, -1)};
    case F::CollectNewYear:
      return {Flag(l.collectNewYear2023Valid), Seconds(l.collectNewYear2023SecondsLeft),
              Value(l.collectNewYear2023Progress, 0)};
    case F::NoviceStar:
      return {NoviceStarCompetitionValid(), Seconds(l.noviceStarSecondsLeft), Value(l.noviceStarProgress, 0),
              Value(l.noviceStarMyRank, -1)};
    case F::SeriesPushLv: return {Flag(l.seriesPushLvValid), Seconds(l.seriesPushLvSecondsLeft)};
    case F::SeriesPushLvNewYear: return {Flag(l.seriesPushLvNewYearValid), Seconds(l.seriesPushLvNewYearSecondsLeft)};
  }
  // Reached only by a value outside the enumerators; the defaults read as closed, with no time and
  // no rank.
  return {};
}

// Places count from 0, so 99 still counts and is shown as "100", while 100 and the -1 for no place
// do not.
bool Ranked(int place) { return place >= 0 && place < ActivityEntryWidget::kRankShown; }

// Wraps the text in a holder of fixed size, and best fit shrinks a long translation instead of
// wrapping it. RefreshCollectActivityStatus climbs from text to holder to plate, so adding or
// removing a level here would make it hide the wrong node.
Text* Caption(Node* parent, const std::string& name, float y) {
  Node* holder = ui::MakeNode(parent, name + "Holder", {0.5f, y}, {112, 30});
  Text* t = home_ui::MakeNumber(holder, name, "", 20);
  t->SetWrap(false);
  t->SetBestFit(true, 12);
  return t;
}

Image* Picture(Node* parent, const std::string& name, const std::string& art, Vec2 anchor, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, art, anchor, size);
  // Pictures lie over or inside the buttons, so they must not catch the tap meant for the button.
  i->SetRaycastTarget(false);
  return i;
}

// Runs the step at once and then after each second, so a label is filled without a first second of
// delay. The step is taken by value because the coroutine outlives the caller's lambda. The loop
// has no end of its own: the widget starts it with itself as owner, and OnDisable stops it.
Task EverySecond(std::function<void()> step) {
  for (;;) {
    step();
    co_await Seconds(1);
  }
}

// The localised "Finished", or the label as it was when the key has no text.
void SetFinished(Text* label) {
  if (!label) return;
  if (auto entry = LocalizationManager::Instance().GetText("Finished")) label->SetText(entry->text);
}

// Skips a null label: the label fields start null and stay so until BuildWith has filled them.
void SetText(Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// ---- ActivityEntryDrop ----

// The column may ask for a drop before this component's own wake-up (it wakes first).
void ActivityEntryDrop::Init() {
  // The resting place must be read once, before anything has moved the node. Reading it again
  // during a drop would take a point in mid-air as the new rest.
  if (ready_) return;
  if (!mT) mT = GetNode().Rect();
  if (!mCanvasGroup) mCanvasGroup = GetNode().GetOrAddComponent<CanvasGroup>();
  if (mT) rest_ = mT->AnchoredPosition();
  ready_ = true;
}

void ActivityEntryDrop::Awake() { Init(); }

void ActivityEntryDrop::OnEnable() {
  Init();
  // Invisible until its drop fades it in (the drop waits at least its first delay).
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0);
}

void ActivityEntryDrop::OnDisable() {
  KillTweens();
  // A drop or hide cut short leaves the node off its place, so it is put back here; the next
  // showing then starts from rest and invisible.
  if (mT) mT->SetAnchoredPosition(rest_);
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0);
}

// Both handles matter: the drop's sequence is in move_ and starts fade_ from inside. Killing the
// sequence during its delay also keeps that later fade from starting.
void ActivityEntryDrop::KillTweens() {
  Tweens().Kill(fade_);
  Tweens().Kill(move_);
}

// Waits out the delay, then jumps above the rest and starts the fade, and bounces down. With a
// rest y of 0 the node goes from -195 to 23, -15, 5 and 0 in 0.581 seconds, while the 0.5 second
// fade runs beside it. A new call cancels a drop or hide still under way.
void ActivityEntryDrop::StartDrop(float delay) {
  Init();
  if (!mT || !mCanvasGroup) return;
  lastDelay_ = delay;
  KillTweens();
  Sequence drop;
  drop.AppendInterval(delay);
  drop.Call([this] {
    fade_ = FadeTo(*mCanvasGroup, 1, kFadeInSeconds, Ease::OutSine).Run();
    // The jump waits for the delay to pass, and the alpha of 0 set in OnEnable hides it on a first
    // drop.
    mT->SetAnchoredPosition({rest_.x, rest_.y + kStartAbove});
  });
  for (int i = 0; i < 4; ++i) drop.Append(AnchoredMoveTo(*mT, {rest_.x, rest_.y + kBounce[i]}, kBounceSeconds[i], Ease::OutSine));
  move_ = std::move(drop).Run(this);
}

// Cancels a running drop first, since two tweens would fight over the same position and alpha.
// InBack dips slightly the other way before rising. The node stays above its rest afterwards,
// until OnDisable or the next drop moves it.
void ActivityEntryDrop::ToHide() {
  Init();
  if (!mT || !mCanvasGroup) return;
  KillTweens();
  fade_ = FadeTo(*mCanvasGroup, 0, kHideSeconds, Ease::OutSine).Run();
  move_ = AnchoredMoveTo(*mT, {rest_.x, rest_.y + kStartAbove}, kHideSeconds, Ease::InBack).Run();
}

// ---- ActivityEntryWidget ----

ActivityEntryWidget::ActivityEntryWidget()
    : ActivityEntryWidget(Variant{false, Feature::Collect, Feature::SeriesPushLv, "2.5~2.25", "12.11~12.26",
                                  {SnowMan2021, Puzzle, LuckDraw, ChristmasTree, Collect, SeriesPushLv, NoviceStar,
                                   HolidayPack, DeepSea},
                                  {Anniversary, Puzzle, LuckDraw, Collect, NoviceStar, SnowMan2021, ChristmasTree,
                                   SeriesPushLv, HolidayPack, DeepSea}}) {}

// The default constructor and the New Year copy both come through here with their own Variant, so
// the shared refresh and click code branches on values and needs no override for each difference.
ActivityEntryWidget::ActivityEntryWidget(Variant v) : variant_(std::move(v)) {}

// Builds a cell for every Entry, listed or not, and only switches the unlisted ones off, so the
// button and label fields are filled the same way for both widgets. The attach function adds the
// right component type, and its fields are filled straight after.
Node* ActivityEntryWidget::BuildWith(Node* parent, const std::string& name, const std::vector<Entry>& entries,
                                     ActivityEntryWidget* (*attach)(Node&)) {
  // A row above the preview's panel, under the screen's top inset (the preview moves it down).
  Node* root = ui::MakeNode(parent, name, {0.5f, 0.0f}, {720, kEntrySize.y});
  root->Rect()->SetPivot({0.5f, 0.0f});
  root->Rect()->SetAnchoredPosition({0, 40});
  Node* group = ui::MakeNode(root, "Group", {0.5f, 0.5f}, {720, kEntrySize.y});
  auto* layout = group->AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid);
  layout->SetCellSize(kEntrySize);
  // Seven cells and their six gaps take 7 * 96 + 6 * 6 = 708 of the 720 units of width; an eighth
  // in the same row would need 810.
  layout->SetSpacing(Vec2{6, 6});
  layout->SetAlignment(TextAlign::Top);
  for (int e = 0; e < kEntryCount; ++e) {
    // Each entry is a cell of the row; its content ("T") is what drops and fades.
    Node* cell = ui::MakeNode(group, kLooks[e].object, {0.5f, 0.5f}, kEntrySize);
    Node* content = ui::MakeNode(cell, "T", {0.5f, 0.5f}, kEntrySize);
    Button* b = ui::MakeButton(content, kLooks[e].button, std::string(kArt) + "entry_plate.svg", {kIcon, kIcon}, {0.5f, 0.36f});
    Picture(&b->GetNode(), "Icon", kLooks[e].icon, {0.5f, 0.5f}, {kIcon - 18, kIcon - 18});
    // The drop goes on the content and not on the cell, because the grid sets the cells' positions
    // and would compete with the tweens.
    content->AddComponent<ActivityEntryDrop>();
    bool present = false;
    for (Entry x : entries) present = present || x == e;
    cell->SetActive(present);
  }
  ActivityEntryWidget* w = attach(*root);
  w->mGroup = group;
  for (int e = 0; e < kEntryCount; ++e) {
    w->mEntries[e] = group->FindChild(kLooks[e].object);
    w->mButtons[e] = FindButton(*w->mEntries[e], kLooks[e].button);
  }
  Node* ann = &w->mButtons[Anniversary]->GetNode();
  // The target pictures lie on one spot, all hidden; RefreshAnniversaryStatus shows the one whose
  // index matches the current goal's kind.
  Node* targets = ui::MakeNode(ann, "TargetList", {0.5f, 0.5f}, {46, 46});
  for (int k = 0; k < kTargetKinds; ++k) {
    Image* icon = Picture(targets, "Target_" + std::to_string(k), kTargetArt[k], {0.5f, 0.5f}, {46, 46});
    icon->GetNode().SetActive(false);
    w->mTargetList.push_back(&icon->GetNode());
  }
  Node* annCell = w->mEntries[Anniversary]->FindChild("T");
  Picture(annCell, "ProgressFrame", "art/ui/progress_frame.svg", {0.5f, 0.9f}, {92, 24});
  w->mAnniversary2022Progress = Picture(annCell, "Anniversary2022Progress", "art/ui/progress_fill.svg", {0.5f, 0.9f}, {86, 18});
  w->mAnniversary2022Progress->SetFill(FillMethod::Horizontal);
  w->mTextAnniversary2022 = Caption(annCell, "TextAnniversary2022", 0.9f);
  auto content = [w](Entry e) { return w->mEntries[e]->FindChild("T"); };
  w->mTextPuzzle = Caption(content(Puzzle), "TextPuzzle", 0.9f);
  w->mTextLuckDraw = Caption(content(LuckDraw), "TextLuckDraw", 0.9f);
  w->mTextBigWinner = Caption(content(LuckDraw), "TextBigWinner", 0.05f);
  w->mTextCollect = Caption(content(Collect), "TextCollect", 0.9f);
  Image* collectBar = Picture(content(Collect), "ImageCollect_Progress", "art/ui/progress_fill.svg", {0.5f, 0.72f}, {80, 12});
  collectBar->SetFill(FillMethod::Horizontal);
  w->mImageCollect_Progress = collectBar;
  Image* collectRank = Picture(content(Collect), "CollectRanking", std::string(kArt) + "entry_plate.svg", {0.85f, 0.1f}, {36, 36});
  w->mTextCollect_Ranking = Caption(&collectRank->GetNode(), "TextCollect_Ranking", 0.5f);
  w->mTextNoviceStar = Caption(content(NoviceStar), "TextNoviceStar", 0.9f);
  Image* starRank = Picture(content(NoviceStar), "StarRanking", std::string(kArt) + "entry_plate.svg", {0.85f, 0.1f}, {36, 36});
  w->mTextStarCollect_Ranking = Caption(&starRank->GetNode(), "TextStarCollect_Ranking", 0.5f);
  w->mTextSnowMan2021 = Caption(content(SnowMan2021), "TextSnowMan2021", 0.9f);
  w->mTextChristmasTree = Caption(content(ChristmasTree), "TextChristmasTree", 0.9f);
  w->mTextSeriesPushLvCountDown = Caption(content(SeriesPushLv), "TextSeriesPushLvCountDown", 0.9f);
  w->mTextHolidayPack = Caption(content(HolidayPack), "TextHolidayPack", 0.9f);
  w->mTextDeepSea = Caption(content(DeepSea), "TextDeepSea", 0.9f);
  return root;
}

Node* ActivityEntryWidget::Build(Node* parent) {
  // The template: this season's entries; the past winter's snowman and tree stand unused.
  Node* root = BuildWith(parent, "ActivityEntryWidget",
                         {Anniversary, Puzzle, LuckDraw, Collect, NoviceStar, SeriesPushLv, HolidayPack, DeepSea},
                         [](Node& n) -> ActivityEntryWidget* { return n.AddComponent<ActivityEntryWidget>(); });
  // The template binds the entries the widget leaves to it.
  auto* w = root->GetComponent<ActivityEntryWidget>();
  // Collect and HolidayPack are not in this list because BindButtons connects them in Start.
  auto bind = [w](Entry e, void (ActivityEntryWidget::*handler)()) {
    if (w->mButtons[e]) w->mButtons[e]->OnClick([w, handler] { (w->*handler)(); });
  };
  bind(Anniversary, &ActivityEntryWidget::Anniversary2022_Click);
  bind(Puzzle, &ActivityEntryWidget::Puzzle_Click);
  bind(LuckDraw, &ActivityEntryWidget::LuckDraw_Click);
  bind(NoviceStar, &ActivityEntryWidget::NoviceStar_Click);
  bind(SnowMan2021, &ActivityEntryWidget::SnowMan2021_Click);
  bind(SeriesPushLv, &ActivityEntryWidget::SeriesPushLv_Click);
  bind(DeepSea, &ActivityEntryWidget::DeepSea_Click);
  return root;
}

void ActivityEntryWidget::Awake() { Instance = this; }

void ActivityEntryWidget::OnDestroy() {
  // Clears the pointer only when it is this widget's own, so that destroying an old widget after a
  // new one has woken does not wipe the new one's entry.
  if (Instance == this) Instance = nullptr;
}

ActivityEntryWidget::~ActivityEntryWidget() {
  if (Instance == this) Instance = nullptr;
}

void ActivityEntryWidget::Start() {
  BindButtons();
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void ActivityEntryWidget::BindButtons() {
  if (mButtons[Collect]) mButtons[Collect]->OnClick([this] { CollectActivity_Click(); });
  if (mButtons[HolidayPack]) mButtons[HolidayPack]->OnClick([this] { HolidayPack_Click(); });
}

void ActivityEntryWidget::RefreshTexts() {
  // The labels below belong to entries that the New Year template leaves switched off.
  if (variant_.newYear) return;
  SetText(mTextLuckDraw, "12.25~1.2");
  SetText(mTextSnowMan2021, "12.10~1.2");
  SetText(mTextHolidayPack, "2.5~2.25");
  SetText(mTextDeepSea, "11.1~11.14");
  // Only the words change here; the labels keep their font.
  auto& loc = LocalizationManager::Instance();
  // A key without text leaves the label as it was, which is empty after building.
  if (auto t = loc.GetText("BigWinner")) SetText(mTextBigWinner, t->text);
  if (auto t = loc.GetText("Jigsaw")) SetText(mTextPuzzle, t->text);
}

void ActivityEntryWidget::OnEnable() {
  ShowEntries();
  // ShowEntries may just have switched this node off because the gate is closed; going on would
  // start the tasks on a hidden widget.
  if (!GetNode().ActiveInHierarchy()) return;
  // The preview's own refresh comes before this widget wakes on its first showing.
  RefreshAnniversaryStatus();
  StartRoutines();
}

void ActivityEntryWidget::OnDisable() {
  Tasks().StopOwner(this);
  // The count may stop halfway; OnEnable's plain refresh then sets bar, label and shownProgress to
  // the true value.
  Tweens().Kill(progressTween_);
}

// The same offer stands behind the HolidayPack entry, so that one offer decides both its own
// window and whether the widget shows at all.
bool ActivityEntryWidget::GateOpen() const { return StateOf(Feature::FatherDayPack).valid; }

void ActivityEntryWidget::StartRoutines() {
  Tasks().Start(this, EverySecond([this] { RefreshCollectActivityStatus(); }));
  Tasks().Start(this, EverySecond([this] { UpdateNoviceStarCountDown(); }));
  Tasks().Start(this, EverySecond([this] { RefreshSeriesPushLvStatus(); }));
}

void ActivityEntryWidget::ShowEntries() {
  // The widget hides its own node here and has no code to show it again; that is left to whoever
  // owns it.
  if (!GateOpen()) {
    GetNode().SetActive(false);
    return;
  }
  auto active = [this](Entry e) { return mEntries[e] && mEntries[e]->ActiveSelf(); };
  auto drop = [this](Entry e, float delay) {
    if (Node* t = mEntries[e]->FindChild("T"))
      if (auto* d = t->GetComponent<ActivityEntryDrop>()) d->StartDrop(delay);
  };
  // Only active entries use up a delay step, so hidden ones leave no gap. In the ordinary template
  // Anniversary drops at 0.1 seconds, Puzzle at 0.2, LuckDraw at 0.3, and so on to DeepSea at 0.8.
  float delay = kFirstDelay;
  if (active(Anniversary)) {
    drop(Anniversary, kFirstDelay);
    delay = kFirstDelay + kDelayStep;
  }
  for (Entry e : variant_.dropOrder)
    if (active(e)) {
      drop(e, delay);
      delay += kDelayStep;
    }
  // The star rank is not part of the once-a-second tasks, so the place stays as it was at this
  // showing until RefreshStarRanking is called again.
  if (!variant_.newYear) RefreshStarRanking();
}

// ToHide takes no delay, so the entries leave together. The cells stay active; only their content
// fades and rises.
void ActivityEntryWidget::HideEntries() {
  if (!GetNode().ActiveInHierarchy()) return;
  for (Entry e : variant_.hideOrder)
    if (mEntries[e] && mEntries[e]->ActiveSelf())
      if (Node* t = mEntries[e]->FindChild("T"))
        if (auto* d = t->GetComponent<ActivityEntryDrop>()) d->ToHide();
}

void ActivityEntryWidget::RefreshAnniversaryStatus() {
  const auto status = GetStagedCollectStatus(variant_.newYear);
  if (!status) return;
  // A kind outside the list hides all the pictures.
  for (int k = 0; k < int(mTargetList.size()); ++k) Show(mTargetList[k], k == status->collectKind);
  // A goal of 0 would divide by zero: such a stage reads as full.
  if (mAnniversary2022Progress)
    mAnniversary2022Progress->SetFillAmount(status->goal > 0 ? float(status->progress) / float(status->goal) : 1.f);
  SetText(mTextAnniversary2022, std::to_string(status->progress) + "/" + std::to_string(status->goal));
  // Remembers what is on screen, because the animated refresh starts from this value. Calling this
  // method right before the animated one therefore leaves it no distance to count.
  shownProgress = float(status->progress);
  // Must follow the number text above, which it replaces once no stage is left.
  if (status->allStagesDone && mTextAnniversary2022) cover_layout::ApplyText(*mTextAnniversary2022, "Finished");
}

// Counts from the value last shown to the current one. With 40 shown and a status of 100 out of
// 200, the fill runs from 0.2 to 0.5. The goal is read once at the start and held for the whole
// run.
void ActivityEntryWidget::RefreshAnniversaryStatus_Tween(float seconds) {
  const auto status = GetStagedCollectStatus(variant_.newYear);
  if (!status) return;
  const int max = status->goal;
  const int target = status->progress;
  auto show = [this, max](float value, bool final) {
    const float fill = max > 0 ? value / float(max) : 1.f;
    if (mAnniversary2022Progress) mAnniversary2022Progress->SetFillAmount(fill);
    // Cuts off the fraction, so 99.9 still reads 99 and the target number does not appear early.
    const int whole = int(value);
    // Thousands are grouped only while counting; the final text has plain digits, as
    // RefreshAnniversaryStatus writes it.
    SetText(mTextAnniversary2022, (final ? std::to_string(whole) : GroupThousands(whole)) + "/" + std::to_string(max));
  };
  // The old tween also writes shownProgress, so it must go first; the new one then carries on from
  // the value it had reached.
  Tweens().Kill(progressTween_);
  if (seconds <= 0) {
    shownProgress = float(target);
    show(shownProgress, true);
    return;
  }
  progressTween_ = To(this, [this] { return shownProgress; }, [this, show](float v) {
                     shownProgress = v;
                     show(v, false);
                   }, float(target), seconds)
                       .OnComplete([this, show, target] {
                         // Writes the exact target, so that float steps cannot leave the label one
                         // short, and switches to the final format.
                         shownProgress = float(target);
                         show(float(target), true);
                       })
                       .Run();
}

void ActivityEntryWidget::RefreshStarRanking() {
  const int place = StateOf(Feature::NoviceStar).myRank;
  SetText(mTextStarCollect_Ranking, Ranked(place) ? std::to_string(place + 1) : std::string());
}

std::string ActivityEntryWidget::CountDownText(int seconds) {
  // Whole days, rounded down: 200000 seconds read "2 days", while 86399 still go through the time
  // format.
  if (seconds > 86399) return std::to_string(seconds / 86400) + " days";
  return UIHelper::FormatTime(seconds);
}

float ActivityEntryWidget::CollectFill(int progress) {
  if (progress < 1) return 0;
  // Maps the progress onto 0.08 to 0.92: 300 of 600 gives 0.5 * 0.84 + 0.08 = 0.5. Beyond 600 the
  // result keeps growing and passes 1 from 658 on, so the caller caps it.
  return float(progress) / kCollectPrizeTop * 0.84f + 0.08f;
}

// While the activity is open the label shows the time left, or "Finished" at zero; when closed it
// shows the variant's fixed dates, with no rank and an empty bar.
void ActivityEntryWidget::RefreshCollectActivityStatus() {
  const FeatureState s = StateOf(variant_.collectFeature);
  Node* rankHolder = mTextCollect_Ranking ? mTextCollect_Ranking->GetNode().Parent() : nullptr;
  if (s.valid) {
    if (s.secondsLeft < 1) SetFinished(mTextCollect);
    else SetText(mTextCollect, CountDownText(s.secondsLeft));
    if (variant_.newYear) return;  // the New Year entry has no ranking and no bar
    // A place counts only after some progress, so a player who has collected nothing sees no rank
    // plate.
    const bool ranked = s.progress >= 1 && Ranked(s.myRank);
    SetText(mTextCollect_Ranking, ranked ? std::to_string(s.myRank + 1) : std::string());
    // The parent of the holder is the plate picture, so plate and number appear and vanish
    // together.
    Show(rankHolder ? rankHolder->Parent() : nullptr, ranked);
    if (mImageCollect_Progress) mImageCollect_Progress->SetFillAmount(std::fmin(1.f, CollectFill(s.progress)));
    return;
  }
  SetText(mTextCollect, variant_.collectClosedText);
  SetText(mTextCollect_Ranking, "");
  Show(rankHolder ? rankHolder->Parent() : nullptr, false);
  if (mImageCollect_Progress) mImageCollect_Progress->SetFillAmount(0);
}

// Goes by the seconds alone, so a closed feature that reports -1 also reads "Finished". Long times
// stay in the time format and are not turned into days.
void ActivityEntryWidget::UpdateNoviceStarCountDown() {
  const int s = StateOf(Feature::NoviceStar).secondsLeft;
  if (s < 1) SetFinished(mTextNoviceStar);
  else SetText(mTextNoviceStar, UIHelper::FormatTime(s));
}

void ActivityEntryWidget::RefreshSeriesPushLvStatus() {
  const int s = StateOf(variant_.seriesFeature).secondsLeft;
  // Only a negative time gives the fixed dates; exactly 0 is still formatted as a time.
  SetText(mTextSeriesPushLvCountDown, s < 0 ? std::string(variant_.seriesClosedText) : CountDownText(s));
}

void ActivityEntryWidget::Open(const char* window) { PanelHelper::Instance().OpenWindow(window); }

void ActivityEntryWidget::Anniversary2022_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  OpenStagedCollect(variant_.newYear, {});
}

void ActivityEntryWidget::Puzzle_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Below level 30 the tap clicks but opens nothing; level 30 itself is enough.
  if (ProgressManager::Instance().CurrentLevel() < kPuzzleLevel) return;
  OpenJigsawPuzzle(kPuzzleNumber);
}

void ActivityEntryWidget::LuckDraw_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  Open(StateOf(Feature::LuckDraw).valid ? kLuckDrawWindow : kLuckDrawNoticeWindow);
}

// An open activity leads to its notice until the first progress and to the zoo window after that.
// When it is closed, players below level 50 get a tip about the level and the others get the
// notice.
void ActivityEntryWidget::CollectActivity_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  const FeatureState s = StateOf(variant_.collectFeature);
  const int v = variant_.newYear ? 1 : 0;
  if (s.valid) {
    Open(s.progress < 1 ? kCollectNotice[v] : kZooWindow[v]);
    return;
  }
  if (ProgressManager::Instance().CurrentLevel() < kCollectTipLevel) {
    auto tip = LocalizationManager::Instance().GetText("UnlockAtLv55");
    // Without a text for the key the tap ends here, and the notice does not open in its place.
    if (!tip) return;
    std::string text = tip->text;
    // The text names level 55 while the limit here is 50, so each "55" becomes "50": "Lv55" reads
    // "Lv50". The search goes on behind the replaced pair and so moves forward to the end.
    for (std::size_t at = text.find("55"); at != std::string::npos; at = text.find("55", at + 2)) text.replace(at, 2, "50");
    SimpleInfoTipWindow::Show(text);
    return;
  }
  Open(kCollectNotice[v]);
}

void ActivityEntryWidget::NoviceStar_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  const FeatureState s = StateOf(Feature::NoviceStar);
  // When the competition is closed the tap only makes its sound.
  if (!s.valid) return;
  Open(s.progress > 0 ? kNoviceStarWindow : kStarCollectNoticeWindow);
}

void ActivityEntryWidget::SnowMan2021_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  Open(kSnowman2021Window);
}

void ActivityEntryWidget::SeriesPushLv_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  const bool valid = StateOf(variant_.seriesFeature).valid;
  const int v = variant_.newYear ? 1 : 0;
  if (valid) Open(kSeriesWindow[v]);
  else if (!variant_.newYear) Open(kSeriesNoticeWindow);
}

void ActivityEntryWidget::HolidayPack_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Asks again at the tap, since the offer may have run out after the widget was shown.
  if (StateOf(Feature::FatherDayPack).valid) Open(kFatherDayPackWindow);
}

void ActivityEntryWidget::DeepSea_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  deep_sea_links::OpenFromEntry();
}

// ---- the New Year copy ----

ActivityEntryWidget_NewYear_2023::ActivityEntryWidget_NewYear_2023()
    : ActivityEntryWidget(Variant{true, Feature::CollectNewYear, Feature::SeriesPushLvNewYear, "12.27~1.2",
                                  "12.27~1.2", {Collect, SeriesPushLv}, {Anniversary, Collect, SeriesPushLv}}) {}

// Uses the shared builder with three entries switched on and binds no button here; BindButtons
// connects all three in Start.
Node* ActivityEntryWidget_NewYear_2023::Build(Node* parent) {
  return BuildWith(parent, "ActivityEntryWidget_NewYear_2023", {Anniversary, Collect, SeriesPushLv},
                   [](Node& n) -> ActivityEntryWidget* { return n.AddComponent<ActivityEntryWidget_NewYear_2023>(); });
}

// Does not call the base version, which would make this copy the ordinary widget's Instance. The
// two pointers stay separate, so both widgets can exist at once.
void ActivityEntryWidget_NewYear_2023::Awake() { Instance = this; }

void ActivityEntryWidget_NewYear_2023::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The base destructor runs after this one and compares its own Instance, which this copy's Awake
// has not set.
ActivityEntryWidget_NewYear_2023::~ActivityEntryWidget_NewYear_2023() {
  if (Instance == this) Instance = nullptr;
}

// Replaces the base gate, so the two widgets appear and vanish by different offers.
bool ActivityEntryWidget_NewYear_2023::GateOpen() const { return MotherDayPackValid() != 0; }

void ActivityEntryWidget_NewYear_2023::BindButtons() {
  if (mButtons[Anniversary]) mButtons[Anniversary]->OnClick([this] { Anniversary2022_Click(); });
  if (mButtons[Collect]) mButtons[Collect]->OnClick([this] { CollectActivity_Click(); });
  if (mButtons[SeriesPushLv]) mButtons[SeriesPushLv]->OnClick([this] { SeriesPushLv_Click(); });
}

// Starts no novice star count-down, because that entry is switched off in this template.
void ActivityEntryWidget_NewYear_2023::StartRoutines() {
  Tasks().Start(this, EverySecond([this] { RefreshCollectActivityStatus(); }));
  Tasks().Start(this, EverySecond([this] { RefreshSeriesPushLvStatus(); }));
}

}  // namespace pf
