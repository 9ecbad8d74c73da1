/*
 * Keeps a fixed table of entry checks and feeds it, row by row, to the map's entry steps. Register
 * fills in the checks defined here, then adds a first step that zeroes the pop count and runs the
 * arrival, followed by one step for each row. RunStep looks a row up by index, applies the cap,
 * runs the check and counts the pop-up. A check that returns true has taken charge of next, while
 * false leaves going on to the caller.
 */
#include "map/entry_popup_chain.hpp"

#include <memory>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/version_update_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/gift_box_lv_pop_manager.hpp"
#include "map/gift_box_lv_window.hpp"
#include "map/map_arrival.hpp"
#include "map/map_scene_controller.hpp"
#include "map/version_update/version_update_prize_window.hpp"

namespace pf {
namespace {

// Shared by all steps of one entry: RunStep raises it, BeginEntry clears it, and SetPopCount lets
// other code move it past the cap.
int gPopCount = 0;

// Every check in the order it runs; the features the game has put their checks on afterwards.
std::vector<EntryPopupChain::Step> MakeSteps() {
  // clang-format off
  return {
      {"Check_VersionUpdatePrize",           false, false, {}},
      {"Check_DeepSea",                      false, false, {}},
      {"Check_LevelChest",                   false, false, {}},  // always goes on
      {"Check_GoldLevel",                    false, false, {}},
      {"Check_Snowman2021",                  false, true,  {}},
      {"Check_ChristmasTree2021",            false, true,  {}},
      {"Check_Anniversary2022",              false, true,  {}},
      {"Check_Anniversary2022_NewYear_2023", false, true,  {}},
      {"Check_PushLvTip",                    false, true,  {}},
      {"Check_WeekSign",                     false, true,  {}},
      {"Check_PassPrize",                    false, true,  {}},
      {"Check_Pass",                         true,  true,  {}},
      {"Check_SevenDay",                     true,  true,  {}},
      {"Check_MotherDayPushLv",              true,  true,  {}},
      {"Check_MotherDayPushLvNotice",        true,  true,  {}},
      {"Check_GiftBoxLv",                    true,  true,  {}},
      {"Check_GiftPackage",                  true,  true,  {}},
      {"Check_TimeLimitPack",                true,  true,  {}},
      {"Check_ShopPack",                     true,  true,  {}},
      {"Check_AdvancedPack",                 true,  true,  {}},
      {"Check_FaceBookPrize",                true,  true,  {}},
      {"Check_EveryDayActivity",             true,  true,  {}},
      {"Check_KeyActivity",                  true,  true,  {}},
      {"Check_Snowman",                      true,  true,  {}},
      {"Check_SeriesPushLv",                 true,  true,  {}},
      {"Check_SeriesPushLv_NewYear_2023",    true,  true,  {}},
      {"Check_CollectActivityNotice",        true,  true,  {}},
      {"Check_CollectActivity",              true,  true,  {}},
      {"Check_CollectActivity_NewYear2023",  true,  true,  {}},
      {"Check_ChristmasPack",                true,  true,  {}},
      {"Check_FreeReward",                   true,  true,  {}},
      {"Check_HallowPack",                   true,  true,  {}},
      {"Check_HallowCollect",                true,  true,  {}},
      {"Check_PiggyBank",                    true,  true,  {}},
      {"Check_SeriesPushLvNotice",           true,  true,  {}},
      {"Check_StarCollectActivity",          true,  true,  {}},
      {"Check_NoviceStarCompetition",        true,  true,  {}},
      {"Check_MotherDayPack",                true,  true,  {}},
      {"Check_MotherDayGift",                true,  true,  {}},
      {"Check_FatherDayPack",                true,  true,  {}},
      {"Check_FatherDayGift",                true,  true,  {}},
      {"Check_FatherDayCopyNotice",          true,  true,  {}},
      {"Check_FatherDayCopy",                true,  true,  {}},
      {"Check_SummerDayPack",                true,  true,  {}},
      {"Check_SummerDayCopyNotice",          true,  true,  {}},
      {"Check_SummerDayCopy",                true,  true,  {}},
      {"Check_Puzzle",                       true,  true,  {}},
      {"Check_LuckDrawNotice",               true,  true,  {}},
      {"Check_DeepSeaNotice",                true,  true,  {}},
      {"Check_LuckDraw",                     true,  true,  {}},
      {"Check_DeepSeaStart",                 true,  false, {}},
  };
  // clang-format on
}

// Step numbers of the checks this floor fills.
constexpr int kVersionUpdatePrize = 1, kGiftBoxLv = 16, kGiftPackage = 17, kTimeLimitPack = 18, kShopPack = 19,
              kAdvancedPack = 20;

constexpr const char* kVersionUpdatePrizeWindow = "VersionUpdatePrizeWindow";
constexpr const char* kGiftBoxLvWindow = "GiftBox_Lv_Window";

// The lambda keeps only the pointer, so the name must live as long as the step table; the string
// literals passed below do.
EntryPopupChain::Check MapPack(const char* offer) {
  return [offer](EntryPopupChain::Next next) { return OfferMapPack(offer, std::move(next)); };
}

// In these checks next is moved away only after the window has opened, so that each false return
// comes before the chain has been handed over.
void FillChecks() {
  EntryPopupChain::SetCheck(kVersionUpdatePrize, [](EntryPopupChain::Next next) {
    if (!VersionUpdateManager::Instance().HasUpdatePrize() || !TravelgramLoaded::Current()) return false;
    // The prize window goes on once its reward pop-up has gone as well.
    VersionUpdatePrizeWindow* prize = nullptr;
    // The callback writes to a local variable, so it has to run before OpenWindow returns; prize
    // is read right afterwards.
    if (!PanelHelper::Instance().OpenWindow(kVersionUpdatePrizeWindow, [&prize](Node* w) {
          prize = w ? w->GetComponent<VersionUpdatePrizeWindow>() : nullptr;
        }))
      return false;
    // Without the component there is nobody to take the callback, so the chain falls back to
    // watching the window by its type.
    if (prize) prize->SetCloseCallback(std::move(next));
    else EntryPopupChain::WatchUntilClosed(kVersionUpdatePrizeWindow, std::move(next));
    return true;
  });
  EntryPopupChain::SetCheck(kGiftBoxLv, [](EntryPopupChain::Next next) {
    GiftBoxLvPopManager& gate = GiftBoxLvPopManager::Instance();
    // Reset before the question is asked, so ShouldPop answers from the state after any daily
    // reset.
    gate.ResetDaily();
    if (!gate.ShouldPop() || !PanelHelper::HasTemplate(kGiftBoxLvWindow)) return false;
    GiftBox_Lv_Window* window = nullptr;
    if (!PanelHelper::Instance().OpenWindow(kGiftBoxLvWindow, [&window](Node* w) {
          window = w ? w->GetComponent<GiftBox_Lv_Window>() : nullptr;
        }))
      return false;
    // Recorded only once the window has opened, so a failed opening isn't marked as a pop.
    gate.MarkPopped();
    // The window hands the chain on when it closes, or once the coin pop-up after its video has.
    if (window) window->SetCloseCallback(std::move(next));
    else EntryPopupChain::WatchUntilClosed(kGiftBoxLvWindow, std::move(next));
    return true;
  });
  // The shop's offers check their own rules and record their pops.
  EntryPopupChain::SetCheck(kGiftPackage, MapPack("GiftPackage"));
  EntryPopupChain::SetCheck(kTimeLimitPack, MapPack("TimeLimitPack"));
  EntryPopupChain::SetCheck(kShopPack, MapPack("ShopPack"));
  EntryPopupChain::SetCheck(kAdvancedPack, MapPack("AdvancedPack"));
}

}  // namespace

// Built on the first call, so a feature may set its check before Register runs. Register then
// replaces only steps 1 and 16 to 20.
std::vector<EntryPopupChain::Step>& EntryPopupChain::Steps() {
  static std::vector<Step> steps = MakeSteps();
  return steps;
}

// Step numbers start at 1 and the table at 0, so step 16 lands in slot 15. Numbers outside the
// table are ignored, and a second check for a step replaces the first.
void EntryPopupChain::SetCheck(int step, Check check) {
  auto& steps = Steps();
  if (step >= 1 && step <= static_cast<int>(steps.size())) steps[static_cast<std::size_t>(step - 1)].check = std::move(check);
}

void EntryPopupChain::Register() {
  FillChecks();
  MapArrival::Register();
  // Goes in ahead of the checks, so the count is back at 0 before the first of them can raise it.
  TravelgramLoaded::AddEntryStep([](TravelgramLoaded::Next next) {
    BeginEntry();
    return MapArrival::Run(std::move(next));
  });
  // Captures the index and not the check itself, so a check set after Register is still the one
  // that runs.
  for (std::size_t i = 0; i < Steps().size(); ++i)
    TravelgramLoaded::AddEntryStep([i](TravelgramLoaded::Next next) { return RunStep(i, std::move(next)); });
}

// An index past the end, a reached cap, an empty check and a check that declines all return false
// in the same way.
bool EntryPopupChain::RunStep(std::size_t index, Next next) {
  auto& steps = Steps();
  if (index >= steps.size()) return false;
  const Step& step = steps[index];
  // Steps 5 to 11 count without being capped: if two of them open windows, the count is 2 and
  // every step from 12 on is skipped.
  if (step.capped && gPopCount >= kMaxPops) return false;
  if (!step.check || !step.check(std::move(next))) return false;
  // Counted only after the check has opened its window, so declined checks use up none of the cap.
  if (step.counted) ++gPopCount;
  return true;
}

int EntryPopupChain::PopCount() { return gPopCount; }
// Any value of kMaxPops or more, such as kEndCapped, shuts out the capped steps until BeginEntry
// clears it.
void EntryPopupChain::SetPopCount(int count) { gPopCount = count; }
void EntryPopupChain::BeginEntry() { gPopCount = 0; }

// The new table has only empty checks, so those set by features are gone too and have to be set
// again.
void EntryPopupChain::ResetForTest() {
  gPopCount = 0;
  Steps() = MakeSteps();
}

bool EntryPopupChain::OpenUntilClosed(const std::string& type, Next next) {
  TravelgramLoaded* map = TravelgramLoaded::Current();
  // The map is tested before the window opens: without one WatchUntilClosed returns without
  // running next, and the chain would wait for a window nobody watches.
  if (!map || !PanelHelper::Instance().OpenWindow(type)) return false;
  WatchUntilClosed(type, std::move(next));
  return true;
}

// Type and next are passed to the coroutine as parameters by value, so they live in its frame and
// outlast this call. A capture in the lambda would not, as the lambda itself is a temporary.
void EntryPopupChain::WatchUntilClosed(const std::string& type, Next next) {
  TravelgramLoaded* map = TravelgramLoaded::Current();
  if (!map) return;
  // Windows of other features hand back no close callback of their own: the chain watches the
  // window go.
  Tasks().Start(map, [](std::string type, Next next) -> Task {
    // Lets one frame pass before the first look at the window, so next never runs within the call
    // that started the watch.
    co_await NextFrame();
    co_await While([&type] { return PanelHelper::Instance().IsOpen(type); });
    if (next) next();
  }(type, std::move(next)));
}

}  // namespace pf
