/*
 * Joins the holiday packs and gifts to the rest of the program at boot. The link tables receive
 * lambdas that look up a manager's singleton when they are called, so other screens can ask
 * whether an offer is open or have a window opened. The same features are then entered in three
 * shared registries: start-up steps that load saved state, rows of the map refresh, and checks of
 * the entry pop-up chain. The row and step numbers choose the slot in those registries.
 */
#include "app/boot/holiday_wiring.hpp"

#include "competitions/collect_activity/collect_activity_notice_manager.hpp"
#include "events/holiday/holiday_entry.hpp"
#include "events/holiday/holiday_gift_manager.hpp"
#include "engine/scene/node.hpp"
#include "events/holiday/holiday_pack_manager.hpp"
#include "events/push_level/mother_day_push_lv_manager.hpp"
#include "events/push_level/mother_day_push_lv_windows.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/holiday_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {

// Slots in MapRefreshTable. Other wiring files fill the same table by number, such as 9 and 35 for
// the pets, so a new row must not reuse one of theirs.
constexpr int kMotherDayPackRow = 8, kMotherDayGiftRow = 10, kFatherDayPackRow = 19, kFatherDayGiftRow = 20,
              kSummerDayPackRow = 23;
// Slots in EntryPopupChain, a numbering separate from the refresh rows: the summer pack has row 23
// but step 44.
constexpr int kMotherDayPackStep = 38, kMotherDayGiftStep = 39, kFatherDayPackStep = 40, kFatherDayGiftStep = 41,
              kSummerDayPackStep = 44;

// Filling the links reads no state. Each lambda asks its manager at the time of the call, so the
// answer follows loads and purchases that come later.
void FillLinks() {
  Links().motherDayPackValid = [] { return MotherDayPackManager::Instance().IsOpen(); };
  // The New Year zoo window stops offering the Mother's Day pack once it was bought.
  CompetitionEntries().holidayPackBought = [] { return MotherDayPackManager::Instance().HasBuy == 1; };
  EntryLinks().fatherDayPackValid = [] { return FatherDayPackManager::Instance().IsOpen() != 0; };
  HolidayLinks& h = HolidayEntries();
  h.summerDayPackValid = [] { return SummerDayPackManager::Instance().IsOpen() != 0; };
  // Does nothing while there is no home screen, hence the test on each call.
  h.playCurrentLevel = [] {
    if (MainWindow::Instance) MainWindow::Instance->PlayCurrentLv();
  };
  // Here only the value 1 counts as valid, while the IsOpen links next to it accept any non-zero
  // value.
  h.collectActivityNoticeValid = [] { return CollectActivityNoticeManager::Instance().IsValid == 1; };
  h.motherDayPushLvValid = [] { return MotherDayPushLvManager::Instance().IsOpen() != 0; };
  h.motherDayPushLvNoticeValid = [] { return MotherDayPushLvNoticeManager::Instance().IsOpen() != 0; };
  h.openMotherDayPushLv = [](std::function<void()> play) {
    PanelHelper::Instance().OpenWindow(MotherDayPushLvWindow::kType, [&](Node* w) {
      if (auto* win = w ? w->GetComponent<MotherDayPushLvWindow>() : nullptr) win->SetCallbacks(std::move(play), nullptr);
    });
  };
  h.openMotherDayPushLvNotice = [] {
    PanelHelper::Instance().OpenWindow(MotherDayPushLvNoticeWindow::kType, [](Node* w) {
      if (auto* win = w ? w->GetComponent<MotherDayPushLvNoticeWindow>() : nullptr) win->SetCallback(nullptr);
    });
  };
}

}  // namespace

void RegisterHolidayFeatures() {
  RegisterHolidayWindows();
  FillLinks();
  // The five loads are added ahead of HolidayPacks.Connect; keep a new manager's load above that
  // step too.
  StartupSteps::Add("MotherDayGiftManager.LoadState", [] { MotherDayGiftManager::Instance().LoadState(); });
  StartupSteps::Add("MotherDayPackManager.LoadState", [] { MotherDayPackManager::Instance().LoadState(); });
  StartupSteps::Add("FatherDayGiftManager.LoadState", [] { FatherDayGiftManager::Instance().LoadState(); });
  StartupSteps::Add("FatherDayPackManager.LoadState", [] { FatherDayPackManager::Instance().LoadState(); });
  StartupSteps::Add("SummerDayPackManager.LoadState", [] { SummerDayPackManager::Instance().LoadState(); });
  StartupSteps::Add("HolidayPacks.Connect", ConnectHolidayPacks);
  MapRefreshTable::Fill(kMotherDayPackRow, RefreshMotherDayPackOnMap);
  MapRefreshTable::Fill(kMotherDayGiftRow, RefreshMotherDayGiftOnMap);
  MapRefreshTable::Fill(kFatherDayPackRow, RefreshFatherDayPackOnMap);
  MapRefreshTable::Fill(kFatherDayGiftRow, RefreshFatherDayGiftOnMap);
  MapRefreshTable::Fill(kSummerDayPackRow, RefreshSummerDayPackOnMap);
  // A check receives the chain's continuation and returns whether it took it over. The gold-level
  // check in home_wiring.cpp shows the form: false when there is nothing to show, true after
  // passing the continuation on.
  EntryPopupChain::SetCheck(kMotherDayPackStep, CheckMotherDayPack);
  EntryPopupChain::SetCheck(kMotherDayGiftStep, CheckMotherDayGift);
  EntryPopupChain::SetCheck(kFatherDayPackStep, CheckFatherDayPack);
  EntryPopupChain::SetCheck(kFatherDayGiftStep, CheckFatherDayGift);
  EntryPopupChain::SetCheck(kSummerDayPackStep, CheckSummerDayPack);
}

}  // namespace pf
