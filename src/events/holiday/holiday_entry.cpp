#include "events/holiday/holiday_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/holiday/holiday_gift_manager.hpp"
#include "events/holiday/holiday_gift_window.hpp"
#include "events/holiday/holiday_pack_manager.hpp"
#include "events/holiday/holiday_pack_windows.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_services.hpp"
#include "player/user_region.hpp"

namespace pf {
namespace {

template <class W>
bool OpenWithCallback(const char* type, std::function<void()> next) {
  if (!PanelHelper::HasTemplate(type)) return false;
  return PanelHelper::Instance().OpenWindow(type, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<W>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

template <class M>
void RefreshDaily(M& m) {
  m.CheckExpire();
  m.RefreshOpenState();
  m.ResetDailyIfNewDay();
}

template <class W>
void RefreshIfSelling(const HolidayPackManager& m, int commodityId) {
  W* w = W::Instance;
  if (w && w->GetNode().ActiveInHierarchy() && m.FindPack(commodityId)) w->RefreshAfterBuy();
}

}  // namespace

void RegisterHolidayWindows() {
  PanelHelper::RegisterWindow(MotherDayPackWindow::kType, MotherDayPackWindow::Fill);
  PanelHelper::RegisterWindow(FatherDayPackWindow::kType, FatherDayPackWindow::Fill);
  PanelHelper::RegisterWindow(SummerDayPackWindow::kType, SummerDayPackWindow::Fill);
  PanelHelper::RegisterWindow(IndependencePackWindow::kType, IndependencePackWindow::Fill);
  PanelHelper::RegisterWindow(MotherDayGiftWindow::kType, MotherDayGiftWindow::Fill);
  PanelHelper::RegisterWindow(FatherDayGiftWindow::kType, FatherDayGiftWindow::Fill);
}

void ConnectHolidayPacks() {
  PlayerServices& s = Services();
  // One after another, after the shop's own offers: each product has one holiday owner.
  s.packSources.push_back([](int id) { return MotherDayPackManager::Instance().FindPack(id); });
  s.packSources.push_back([](int id) { return FatherDayPackManager::Instance().FindPack(id); });
  s.packSources.push_back([](int id) { return SummerDayPackManager::Instance().FindPack(id); });
  // Once granted, the windows selling it show the pack of the player's new spend tier.
  s.onPackGranted = [shop = std::move(s.onPackGranted)](const PackInfo& pack) {
    if (shop) shop(pack);
    const int id = pack.mCommodityId;
    RefreshIfSelling<MotherDayPackWindow>(MotherDayPackManager::Instance(), id);
    RefreshIfSelling<FatherDayPackWindow>(FatherDayPackManager::Instance(), id);
    RefreshIfSelling<SummerDayPackWindow>(SummerDayPackManager::Instance(), id);
    RefreshIfSelling<IndependencePackWindow>(SummerDayPackManager::Instance(), id);
  };
}

void RefreshMotherDayPackOnMap() { RefreshDaily(MotherDayPackManager::Instance()); }
void RefreshFatherDayPackOnMap() { RefreshDaily(FatherDayPackManager::Instance()); }
void RefreshSummerDayPackOnMap() { RefreshDaily(SummerDayPackManager::Instance()); }

void RefreshMotherDayGiftOnMap() {
  MotherDayGiftManager::Instance().CheckExpire();
  MotherDayGiftManager::Instance().RefreshOpenState();
}

void RefreshFatherDayGiftOnMap() {
  FatherDayGiftManager::Instance().CheckExpire();
  FatherDayGiftManager::Instance().RefreshOpenState();
}

bool CheckMotherDayPack(std::function<void()>) { return false; }
template <class W>
bool CheckGift(HolidayGiftManager& m, std::function<void()> next) {
  if (!m.CanPopToday() || !PanelHelper::HasTemplate(W::kType)) return false;
  m.IncPopCount();
  return OpenWithCallback<W>(W::kType, std::move(next));
}

bool CheckMotherDayGift(std::function<void()> next) {
  return CheckGift<MotherDayGiftWindow>(MotherDayGiftManager::Instance(), std::move(next));
}

bool CheckFatherDayGift(std::function<void()> next) {
  return CheckGift<FatherDayGiftWindow>(FatherDayGiftManager::Instance(), std::move(next));
}

bool CheckFatherDayPack(std::function<void()> next) {
  FatherDayPackManager& m = FatherDayPackManager::Instance();
  if (!m.CanPopToday()) return false;
  m.IncPopCount();
  return OpenWithCallback<FatherDayPackWindow>(FatherDayPackWindow::kType, std::move(next));
}

bool CheckSummerDayPack(std::function<void()> next) {
  SummerDayPackManager& m = SummerDayPackManager::Instance();
  if (!m.CanPopToday() || !m.GetPack()) return false;
  m.IncPopCount();
  if (UserRegion::IsUS()) return OpenWithCallback<IndependencePackWindow>(IndependencePackWindow::kType, std::move(next));
  return OpenWithCallback<SummerDayPackWindow>(SummerDayPackWindow::kType, std::move(next));
}

void AddHomeHolidayEntries(Node& homeScreen) {
  Node* right = homeScreen.FindDeep("RightGroup");
  Node* holder = homeScreen.FindDeep("EventWidgets");
  if (right && holder) FatherDayWidget::Build(holder, right);
}

}  // namespace pf
