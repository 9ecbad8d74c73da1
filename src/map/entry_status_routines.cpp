/*
 * Builds the labels, badges and bars under the home screen's entry buttons and then keeps them
 * current with a set of repeating tasks. BuildParts makes the nodes; the ticks look them up by
 * name on every pass and skip those they do not find. StartRoutines gives its tasks one shared
 * Parts that points at the window. A typical tick asks a feature through the links, shows or hides
 * the entry's frame and writes its texts. Two things live in the window instead: the wheel's tick
 * counter and the left column's list, which the no-ads entry counts.
 */
#include "map/entry_status_routines.hpp"

#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/holiday_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "map/main_window.hpp"
#include "map/win_prize/win_prize_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf::entry_status {
namespace {

constexpr int kDay = 86400, kHour = 3600;
constexpr int kTurnEvery = 10;
// -1440 is four full turns of 360 degrees, so the wheel comes to rest at the angle it started
// from.
constexpr float kTurnDegrees = -1440, kTurnSeconds = 2;
constexpr float kOffScreenY = -1000;
constexpr int kRankShown = 100;
// BuildParts makes this many signs and EveryDayTick uses the task kind as a position among them,
// so kinds run from 0 to 11; a higher one would leave every sign hidden.
constexpr int kTaskKinds = 12;
constexpr int kGiftTags = 6;
constexpr const char* kPushLvTip = "PushLvTipWindow_Prize";

// OwnsEntry compares against these names in full. A routine added to StartRoutines needs its
// button here too, or OwnsEntry will answer that no routine decides that entry.
const char* const kRoutineEntries[] = {
    "ButtonTurnTable",  "ButtonPushLv",          "ButtonGiftPackage",          "ButtonSign",
    "ButtonEveryDay",   "ButtonKey",             "ButtonFreeReward",           "ButtonCollectActivity",
    "ButtonCollect_NewYear_2023", "ButtonPiggyBank", "ButtonStarCollect",      "ButtonSmallGame",
    "ButtonPetWork",    "ButtonPuzzle",          "ButtonFirstChargeGift",      "ButtonChristmas",
    "ButtonNoAds",      "ButtonEndlessTreasurePro", "ButtonHomeLevel"};

int CurrentIndex() { return ProgressManager::Instance().CurrentLevel(); }
HomeEntryLinks& L() { return EntryLinks(); }

// The entries' objects, found once per show.
struct Parts {
  // Not owned. The tasks that use it are started with this same window as their owner.
  MainWindow* w = nullptr;
  // The node to switch on and off for an entry: usually the button's parent, so that whatever else
  // sits in the frame goes with it. Null when the window has no such button, which Show accepts.
  Node* Frame(const char* button) const {
    Node* b = w->GetNode().FindDeep(button);
    if (!b) return nullptr;
    // The jigsaw and pet-work entries are the buttons themselves.
    const std::string name = button;
    if (name == "ButtonPuzzle" || name == "ButtonPetWork") return b;
    return b->Parent();
  }
  // The path starts at the button and may go down several levels, as in "scaleGroup/ImageNormal".
  Node* Child(const char* button, const char* path) const {
    Node* b = w->GetNode().FindDeep(button);
    return b ? b->Find(path) : nullptr;
  }
  Text* TextOf(const char* name) const { return home_ui::FindText(w->GetNode(), name); }
};

void Show(Node* n, bool shown) {
  if (n) n->SetActive(shown);
}

void SetText(Text* t, const std::string& text) {
  if (t) t->SetText(text);
}

// "Finished", "Free", "Spin": the word in the current language; unchanged without one.
void SetWord(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// Shows only the child at `index` of a list.
void ShowOnly(const std::vector<Node*>& list, int index) {
  // The cast keeps the comparison signed, so an index of -1, or one past the end, matches nothing
  // and hides the whole list.
  for (std::size_t i = 0; i < list.size(); ++i) Show(list[i], static_cast<int>(i) == index);
}

// The pointers are borrowed from the parent, so use the list at once and do not keep it across a
// wait. A null parent gives an empty list.
std::vector<Node*> Children(Node* parent) {
  std::vector<Node*> list;
  if (parent)
    for (const auto& c : parent->Children()) list.push_back(c.get());
  return list;
}

// Every routine: a first tick at once, then one a second until the window hides.
template <class Tick>
Task Every(Tick tick) {
  // The tick is taken by value, so the coroutine keeps its own copy across the waits; a reference
  // would outlive the lambda that StartRoutines passes in.
  for (;;) {
    tick();
    co_await Seconds(1);
  }
}

void TurnTableTick(const Parts& p) {
  MainWindow& w = *p.w;
  // Counted before any return, so the count also runs on while the wheel is locked. The wheel
  // turns on multiples of ten, about every ten seconds.
  ++w.turnTableTick;
  Node* frame = p.Frame("ButtonTurnTable");
  // No wheel in the game answers as a wheel still locked.
  if (CurrentIndex() < FeatureUnlockConfig::Instance().FeatureUnlockLevels.TurnTable || !L().turnTableCanSpinFree) {
    Show(frame, false);
    return;
  }
  Show(frame, true);
  SetWord(p.TextOf("TextTurnTableCountDown"), "Spin");
  Node* free = p.Child("ButtonTurnTable", "ImageFree");
  // The link is called directly, which relies on the return above having ruled out an unset one.
  // The badge needs both the free spin and the "spin" availability.
  if (L().turnTableCanSpinFree() && Platform().Availability().IsAvailable("spin")) {
    Show(free, true);
    // A turn takes 2 seconds and the next is due ten ticks later, so one has ended well before
    // another starts from the wheel's current angle.
    if (w.turnTableTick % kTurnEvery == 0)
      if (Node* turn = p.Child("ButtonTurnTable", "ImageTurn"))
        // Whole turns: a plain value tween, as an angle tween would take the shortest way (none).
        To(turn, [turn] { return turn->Rotation(); }, [turn](float r) { turn->SetRotation(r); },
           turn->Rotation() + kTurnDegrees, kTurnSeconds)
            .SetEase(Ease::OutSine)
            .Run();
  } else {
    Show(free, false);
  }
}

void PushLvTick(const Parts& p) {
  // Without an answer the cap reads as -1, which closes the entry just as a cap of 0 does.
  const bool open = entry_links::Value(L().pushLevelStreakCap, -1) >= 1;
  Show(p.Frame("ButtonPushLv"), open);
  // The streak can close while its tip is on screen, so the tip has to go with the entry. The
  // IsOpen test keeps a closed streak from asking for a hide every second.
  if (!open && PanelHelper::Instance().IsOpen(kPushLvTip)) PanelHelper::Instance().HideWindow(kPushLvTip);
}

void GiftPackageTick(const Parts& p) {
  // The shop's link rolls the day over before it answers.
  int gift = -1;
  const int seconds = GiftPackageSecondsLeft(&gift);
  Show(p.Frame("ButtonGiftPackage"), seconds >= 1);
  SetText(p.TextOf("TextGiftPackageCountDown"), UIHelper::FormatTime(seconds));
  // If no gift was reported the index is still -1, and all the tags are hidden.
  ShowOnly(Children(p.Child("ButtonGiftPackage", "GiftTags")), gift);
}

void SignTick(const Parts& p) { Show(p.Frame("ButtonSign"), entry_links::Flag(L().sevenDayShouldPop)); }

void EveryDayTick(const Parts& p) {
  const int seconds = entry_links::Seconds(L().everyDaySecondsLeft);
  Show(p.Frame("ButtonEveryDay"), seconds >= 1);
  SetText(p.TextOf("TextEveryDayCountDown"), UIHelper::FormatTime(seconds));
  const int kind = entry_links::Value(L().everyDayTaskKind, -1);
  // With no kind known the signs stay as they were, unlike the gift tags, which are cleared.
  if (kind >= 0) ShowOnly(Children(p.Child("ButtonEveryDay", "EveryDaySigns")), kind);
}

void KeyTick(const Parts& p) {
  const int seconds = entry_links::Seconds(L().keySecondsLeft);
  Show(p.Frame("ButtonKey"), seconds >= 1);
  SetText(p.TextOf("TextKeyCountDown"), UIHelper::FormatTime(seconds));
}

void FreeRewardTick(const Parts& p) {
  const int seconds = entry_links::Seconds(L().freeRewardSecondsToEnd);
  Show(p.Frame("ButtonFreeReward"), seconds >= 1);
  // Two clocks are at work: the time to the end decides whether the entry stands, the lock only
  // what its label says. A lock of 0 reads "Free", a lock of 90 shows those 90 seconds as a clock.
  const int lock = entry_links::Seconds(L().freeRewardLockSecondsLeft);
  Text* t = p.TextOf("TextFreeReward_CountDown");
  if (lock < 1) SetWord(t, "Free");
  else SetText(t, UIHelper::FormatTime(lock));
}

// Validity and time are judged apart: an activity that is still valid with 0 seconds left keeps
// its entry, now reading "Finished".
void CollectTick(const Parts& p, const char* button, const char* text, bool valid, int seconds) {
  Show(p.Frame(button), valid);
  Text* t = p.TextOf(text);
  if (!t) return;
  if (seconds < 1) SetWord(t, "Finished");
  else t->SetText(ActivityCountDown(seconds));
}

void PiggyBankTick(const Parts& p) {
  const bool valid = entry_links::Flag(L().piggyBankValid);
  const int seconds = entry_links::Seconds(L().piggyBankSecondsLeft);
  Node* frame = p.Frame("ButtonPiggyBank");
  const bool shown = valid && seconds >= 1;
  Show(frame, shown);
  // A valid bank with no time left gets past this point: its frame is hidden and its clock keeps
  // the last text, but the coins and pictures are still brought up to date.
  if (!valid) return;
  if (shown) SetText(p.TextOf("TextPiggyBank_CountDown"), seconds >= kDay ? DaysText(seconds) : UIHelper::FormatTime(seconds));
  SetText(p.TextOf("TextPiggyBank_GoldNum"), std::to_string(entry_links::Value(L().piggyBankCoins, 0)));
  const bool ready = entry_links::Flag(L().piggyBankReady);
  // The two pictures share one place, so exactly one of them is switched on.
  Show(p.Child("ButtonPiggyBank", "scaleGroup/ImageNormal"), ready);
  Show(p.Child("ButtonPiggyBank", "scaleGroup/ImageDark"), !ready);
}

void StarCollectTick(const Parts& p) {
  // The answer is a number here, not a flag, and any value but 0 shows the entry.
  Show(p.Frame("ButtonStarCollect"), entry_links::Value(L().starCollectValid, 0) != 0);
  const int seconds = entry_links::Seconds(L().starCollectSecondsLeft);
  Text* clock = p.TextOf("TextStarCollect_CountDown");
  if (seconds < 1) SetWord(clock, "Finished");
  else SetText(clock, UIHelper::FormatTime(seconds));
  SetText(p.TextOf("TextStarCollect_Ranking"),
          RankText(entry_links::Value(L().starCollectProgress, 0), entry_links::Value(L().starCollectMyRank, -1)));
}

void AdsTick(const Parts& p) {
  const MainWindow& w = *p.w;
  Node* own = p.Frame("ButtonNoAds");
  // Counted afresh on each tick, so the entry returns by itself once another one leaves the
  // column.
  int active = 0;
  // The entry itself is not one of the others it gives way to.
  for (Node* n : w.mLeftObjList)
    if (n && n != own && n->ActiveSelf()) ++active;
  const int from = entry_links::Value(L().interstitialStartLevel, 0);
  // The limit is exclusive: the entry shows only while the number of other active entries is below
  // it. With no start level given, 0 is used and the level does not hold the entry back.
  const bool shown = !PlayerDataManager::Instance().Inventory().GetRemoveAds() && CurrentIndex() >= from &&
                     active < MainWindow::kMaxLeftEntriesWithNoAds;
  Show(own, shown);
}

void EndlessTreasureTick(const Parts& p) {
  // -1 marks a closed entry and sets it apart from an open one with 0 seconds left, which stays on
  // screen because only values below 0 hide it.
  const int seconds =
      entry_links::Flag(L().endlessTreasureEntryOpen) ? entry_links::Seconds(L().endlessTreasureSecondsLeft) : -1;
  Node* frame = p.Frame("ButtonEndlessTreasurePro");
  // A frame placed lower than -1000 is treated like a closed entry. The Rect is tested first
  // because the position is read through it.
  const bool offScreen = frame && frame->Rect() && frame->Rect()->AnchoredPosition().y < kOffScreenY;
  if (offScreen || seconds < 0) {
    Show(frame, false);
    return;
  }
  Show(frame, true);
  // Exactly one day still reads as a clock, since the test is strict; 90000 seconds gives "1d 1h".
  SetText(p.TextOf("TextEndlessTreasurePro"), seconds > kDay ? DaysHoursText(seconds) : UIHelper::FormatTime(seconds));
}

// The win prize's entry: the wins towards the prize, and a red dot once it is due.
void HomeLevelTick(const Parts& p) {
  // The entry depends on the "RootWindow" template being there and not on the prize's progress.
  Show(p.Frame("ButtonHomeLevel"), PanelHelper::HasTemplate("RootWindow"));
  const WinPrizeManager& prize = WinPrizeManager::Instance();
  const int need = prize.GetRequiredWins();
  // The wins are capped at the number needed, so 7 wins towards 5 read "5/5".
  SetText(p.TextOf("TextHomeLevel"), std::to_string(std::min(prize.winCount, need)) + "/" + std::to_string(need));
  Show(p.Child("ButtonHomeLevel", "RedDot"), prize.CanClaim());
}

// The holder's name carries a suffix, so a search for the plain name leads to the label and not to
// the box around it.
Text* CountDown(Node* button, const std::string& name) {
  Node* holder = ui::MakeNode(button, name + "Holder", {0.5f, 1}, {150, 40});
  Text* t = home_ui::MakeNumber(holder, name, "", 24);
  return t;
}

// Made without raycasts so that a tap on the badge reaches the button beneath it, and hidden until
// a tick has an answer. Pictures that should stand from the start are switched on by the caller.
Image* Badge(Node* button, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 size) {
  Image* img = ui::MakeImage(button, name, sprite, anchor, size);
  img->SetRaycastTarget(false);
  home_ui::Centre(&img->GetNode());
  img->GetNode().SetActive(false);
  return img;
}

}  // namespace

// Rounds down to whole days: 200000 / 86400 gives "2 days".
std::string DaysText(int seconds) { return std::to_string(seconds / kDay) + " days"; }

// The remainder of the day is cut to whole hours: 191000 seconds are 2 days and 18200 seconds,
// which gives "2d 5h".
std::string DaysHoursText(int seconds) {
  return std::to_string(seconds / kDay) + "d " + std::to_string(seconds % kDay / kHour) + "h";
}

// The end of an activity is left to the caller: CollectTick writes "Finished" itself and comes
// here only from 1 second up.
std::string ActivityCountDown(int seconds) {
  if (seconds >= kDay) return DaysText(seconds);
  return UIHelper::FormatTime(seconds);
}

std::string RankText(int progress, int rank) {
  // Ranks count from 0, so 0 reads "1" and 99 reads "100". A rank of 100, the -1 of a missing
  // rank, or a player without progress gives an empty text.
  if (progress < 1 || rank < 0 || rank >= kRankShown) return "";
  return std::to_string(rank + 1);
}

bool OwnsEntry(std::string_view button) {
  for (const char* e : kRoutineEntries)
    if (button == e) return true;
  return false;
}

void ResetLockedStreak() {
  // A missing cap reads as -1 and counts as locked. The reset link is tested because it is called
  // directly.
  if (entry_links::Value(L().pushLevelStreakCap, -1) < 1 && L().pushLevelResetWinCount) L().pushLevelResetWinCount();
}

// The node names given here are the ones the ticks search for, so a rename has to be made on both
// sides. An entry the window lacks simply gets no parts.
void BuildParts(Node& window) {
  const std::string art = "art/app/home/";
  auto button = [&](const char* name) { return window.FindDeep(name); };
  if (Node* b = button("ButtonTurnTable")) {
    // The wheel first, so the label below it reads over its rim.
    Badge(b, "ImageTurn", art + "wheel_turn.svg", {0.5f, 0.5f}, {90, 90})->GetNode().SetActive(true);
    CountDown(b, "TextTurnTableCountDown");
    Badge(b, "ImageFree", art + "badge_free.svg", {0.85f, 0.15f}, {48, 48});
  }
  if (Node* b = button("ButtonGiftPackage")) {
    Node* tags = ui::MakeNode(b, "GiftTags", {0.85f, 0.15f}, {44, 44});
    // Position among the children is what ties a tag to a gift: gift 0 shows the first tag, which
    // reads "1". Anything else added under GiftTags would shift that match.
    for (int i = 0; i < kGiftTags; ++i) {
      Image* tag = Badge(tags, "GiftTag" + std::to_string(i), "art/app/shop/badge.svg", {0.5f, 0.5f}, {44, 44});
      home_ui::MakeNumber(&tag->GetNode(), "Text", std::to_string(i + 1), 22);
    }
  }
  if (Node* b = button("ButtonEveryDay")) {
    CountDown(b, "TextEveryDayCountDown");
    Node* signs = ui::MakeNode(b, "EveryDaySigns", {0.5f, 0.45f}, {64, 64});
    for (int i = 0; i < kTaskKinds; ++i) Badge(signs, "EveryDaySign" + std::to_string(i), EveryDayKindIcon(i), {0.5f, 0.5f}, {64, 64});
    Image* bar = ui::MakeImage(b, "EveryDayProgress", "art/ui/progress_fill.svg", {0.5f, 0.92f}, {100, 14});
    bar->SetFill(FillMethod::Horizontal);
  }
  if (Node* b = button("ButtonKey")) {
    CountDown(b, "TextKeyCountDown");
    Image* bar = ui::MakeImage(b, "KeyProgress", "art/ui/progress_fill.svg", {0.5f, 0.92f}, {100, 14});
    bar->SetFill(FillMethod::Horizontal);
  }
  if (Node* b = button("ButtonFreeReward")) CountDown(b, "TextFreeReward_CountDown");
  if (Node* b = button("ButtonCollectActivity")) CountDown(b, "TextCollectActivity_CountDown");
  if (Node* b = button("ButtonCollect_NewYear_2023")) CountDown(b, "TextCollect_NewYear_2023_CountDown");
  if (Node* b = button("ButtonPiggyBank")) {
    Node* group = ui::MakeNode(b, "scaleGroup", {0.5f, 0.5f}, {112, 112});
    Badge(group, "ImageNormal", art + "piggy_normal.svg", {0.5f, 0.5f}, {100, 100});
    // The dark picture stands from the start, which matches a bank that is not ready until the
    // first tick decides.
    Badge(group, "ImageDark", art + "piggy_dark.svg", {0.5f, 0.5f}, {100, 100})->GetNode().SetActive(true);
    CountDown(b, "TextPiggyBank_CountDown");
    Node* coins = ui::MakeNode(b, "GoldNumHolder", {0.5f, 0.7f}, {120, 30});
    home_ui::MakeNumber(coins, "TextPiggyBank_GoldNum", "", 22);
  }
  if (Node* b = button("ButtonStarCollect")) {
    CountDown(b, "TextStarCollect_CountDown");
    Node* rank = ui::MakeNode(b, "RankingHolder", {0.5f, 0.7f}, {120, 30});
    home_ui::MakeNumber(rank, "TextStarCollect_Ranking", "", 22);
  }
  if (Node* b = button("ButtonEndlessTreasurePro")) CountDown(b, "TextEndlessTreasurePro");
  if (Node* b = button("ButtonHomeLevel")) {
    CountDown(b, "TextHomeLevel");
    Badge(b, "RedDot", "art/app/win_prize/red_dot.svg", {0.85f, 0.15f}, {36, 36});
  }
}

bool PuzzleEntryOpen() { return PanelHelper::HasTemplate(kPuzzleWindow) && entry_links::Flag(L().puzzleValid); }

void StartRoutines(MainWindow& window) {
  // Each task's closure holds a share of this, so it outlives the call and goes with the last
  // task.
  auto parts = std::make_shared<Parts>();
  parts->w = &window;
  // The tick is copied into the closure, which lets plain functions and the lambdas below be
  // started alike. The window is passed as the tasks' owner.
  auto start = [&](auto tick) { Tasks().Start(&window, Every([parts, tick] { tick(*parts); })); };
  start(TurnTableTick);
  start(PushLvTick);
  start(GiftPackageTick);
  start(SignTick);
  start(EveryDayTick);
  start(KeyTick);
  // The free reward asks for its video's readiness once, on its first tick.
  Platform().Availability().Refresh("freerewards");
  start(FreeRewardTick);
  start([](const Parts& p) {
    CollectTick(p, "ButtonCollectActivity", "TextCollectActivity_CountDown", entry_links::Flag(L().collectActivityValid),
                entry_links::Seconds(L().collectActivitySecondsLeft));
  });
  start([](const Parts& p) {
    CollectTick(p, "ButtonCollect_NewYear_2023", "TextCollect_NewYear_2023_CountDown",
                entry_links::Flag(L().collectNewYear2023Valid), entry_links::Seconds(L().collectNewYear2023SecondsLeft));
  });
  start(PiggyBankTick);
  start(StarCollectTick);
  // The mini-game steps aside while the summer pack offer runs.
  start([](const Parts& p) {
    Show(p.Frame("ButtonSmallGame"), entry_links::Value(L().smallGameFirstUnDone, -1) >= 0 &&
                                         !holiday_links::Flag(HolidayEntries().summerDayPackValid));
  });
  // Pet work only hides its entry, once.
  Show(parts->Frame("ButtonPetWork"), false);
  start([](const Parts& p) { Show(p.Frame("ButtonPuzzle"), PuzzleEntryOpen()); });
  start([](const Parts& p) { Show(p.Frame("ButtonFirstChargeGift"), entry_links::Flag(L().flamingoShouldShowEntry)); });
  // The holiday entry stands while the Father's Day pack offer runs.
  start([](const Parts& p) { Show(p.Frame("ButtonChristmas"), entry_links::Flag(L().fatherDayPackValid)); });
  // The no-ads entry counts the column after the others have settled: one frame late.
  Tasks().Start(&window, [](std::shared_ptr<Parts> p) -> Task {
    // The parts come in as a parameter and not as a capture: parameters are copied into the
    // coroutine's frame, while this closure is a temporary that is gone by the time the task
    // resumes.
    co_await NextFrame();
    for (;;) {
      AdsTick(*p);
      co_await Seconds(1);
    }
  }(parts));
  start(EndlessTreasureTick);
  start(HomeLevelTick);
}

}  // namespace pf::entry_status
