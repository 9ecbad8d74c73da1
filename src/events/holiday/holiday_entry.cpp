/*
 * Connects the holiday packs and gifts to the window registry, the purchase flow, the map and the
 * home screen. In a purchase, the pack source that knows the product notes its id in gGranting,
 * the window takers use that id to route the items, and the grant hook clears it and refreshes the
 * windows selling the product. On the map, the refresh functions bring each offer's state up to
 * date, and the check functions then decide whether a window pops up.
 */
#include "events/holiday/holiday_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/holiday/holiday_gift_manager.hpp"
#include "events/holiday/holiday_gift_window.hpp"
#include "events/holiday/holiday_pack_manager.hpp"
#include "events/holiday/holiday_pack_windows.hpp"
#include "events/holiday/pick_one_windows.hpp"
#include "events/holiday/summer_day_entry_widget.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_services.hpp"
#include "player/user_region.hpp"

namespace pf {
namespace {

// The holiday product being granted now (0 outside a grant of one).
int gGranting = 0;

bool Shown(const Component* c) { return c && c->GetNode().ActiveInHierarchy(); }

// W must be the component that the window of this type carries: with another one GetComponent
// finds nothing and `next` is dropped without being run. The inner lambda holds its captures by
// reference, so it is valid only during this call.
template <class W>
bool OpenWithCallback(const char* type, std::function<void()> next) {
  if (!PanelHelper::HasTemplate(type)) return false;
  return PanelHelper::Instance().OpenWindow(type, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<W>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

// Expiry goes first so that the opening step works on the state it leaves, and the daily reset
// comes last so that it sees the result of both.
template <class M>
void RefreshDaily(M& m) {
  m.CheckExpire();
  m.RefreshOpenState();
  m.ResetDailyIfNewDay();
}

// Refreshes a window only if it exists, is active in the scene and its manager knows the product,
// so buying another offer's pack leaves it alone.
template <class W>
void RefreshIfSelling(const HolidayPackManager& m, int commodityId) {
  auto* w = W::Instance;
  if (w && w->GetNode().ActiveInHierarchy() && m.FindPack(commodityId)) w->RefreshAfterBuy();
}

}  // namespace

void RegisterHolidayWindows() {
  PanelHelper::RegisterWindow(MotherDayPackWindow::kType, MotherDayPackWindow::Fill);
  PanelHelper::RegisterWindow(FatherDayPackWindow::kType, FatherDayPackWindow::Fill);
  PanelHelper::RegisterWindow(SummerDayPackWindow::kType, SummerDayPackWindow::Fill);
  PanelHelper::RegisterWindow(IndependencePackWindow::kType, IndependencePackWindow::Fill);
  PanelHelper::RegisterWindow(PickOne_1_Window::kType, PickOne_1_Window::Fill);
  PanelHelper::RegisterWindow(PickOne_2_Window::kType, PickOne_2_Window::Fill);
  PanelHelper::RegisterWindow(MotherDayGiftWindow::kType, MotherDayGiftWindow::Fill);
  PanelHelper::RegisterWindow(FatherDayGiftWindow::kType, FatherDayGiftWindow::Fill);
}

// Meant to be called once: a second call would add every source and taker again and wrap the grant
// hook around itself.
void ConnectHolidayPacks() {
  PlayerServices& s = Services();
  // One after another, after the shop's own offers: each product has one holiday owner.
  for (HolidayPackManager* m : {static_cast<HolidayPackManager*>(&MotherDayPackManager::Instance()),
                                static_cast<HolidayPackManager*>(&FatherDayPackManager::Instance()),
                                static_cast<HolidayPackManager*>(&SummerDayPackManager::Instance())})
    s.packSources.push_back([m](int id) {
      // The lookup has a side effect: a hit records the id for the takers below, while a miss
      // leaves gGranting as it was, so managers that do not own the product cannot disturb it.
      std::optional<PackInfo> pack = m->FindPack(id);
      if (pack) gGranting = id;
      return pack;
    });
  // The items of a holiday pack go to an open pick-one window of that pack's offer.
  s.packWindowTakers.push_back([](const std::vector<RewardItem>& items) {
    // The order of the tests matters: Shown also rejects a null Instance, which the last term
    // dereferences. ShowItemGet has the final say on whether this window takes the items.
    return gGranting != 0 && Shown(PickOne_1_Window::Instance) && PickOne_1_Window::Instance->ShowItemGet(gGranting, items);
  });
  s.packWindowTakers.push_back([](const std::vector<RewardItem>& items) {
    return gGranting != 0 && Shown(PickOne_2_Window::Instance) && PickOne_2_Window::Instance->ShowItemGet(gGranting, items);
  });
  // Once granted, the windows selling it show the pack of the player's new spend tier.
  s.onPackGranted = [shop = std::move(s.onPackGranted)](const PackInfo& pack) {
    // The shop's hook runs before the refreshes, so the windows are redrawn after its work is
    // done. gGranting is cleared in between, and the refreshes use the id from the pack instead.
    if (shop) shop(pack);
    const int id = pack.mCommodityId;
    gGranting = 0;
    RefreshIfSelling<MotherDayPackWindow>(MotherDayPackManager::Instance(), id);
    RefreshIfSelling<FatherDayPackWindow>(FatherDayPackManager::Instance(), id);
    RefreshIfSelling<SummerDayPackWindow>(SummerDayPackManager::Instance(), id);
    // The independence window asks the summer manager because both windows sell that manager's
    // pack; CheckSummerDayPack picks one of them by region.
    RefreshIfSelling<IndependencePackWindow>(SummerDayPackManager::Instance(), id);
  };
}

bool CheckMotherDayPack(std::function<void()> next) {
  MotherDayPackManager& m = MotherDayPackManager::Instance();
  if (!m.CanPopToday()) return false;
  m.IncPopCount();
  // The map pops the pick-one window for this offer, not MotherDayPackWindow.
  return OpenWithCallback<PickOne_2_Window>(PickOne_2_Window::kType, std::move(next));
}

void RefreshMotherDayPackOnMap() { RefreshDaily(MotherDayPackManager::Instance()); }
void RefreshFatherDayPackOnMap() { RefreshDaily(FatherDayPackManager::Instance()); }
void RefreshSummerDayPackOnMap() { RefreshDaily(SummerDayPackManager::Instance()); }

// Gifts need no daily reset here: each gift day is a date window of its own, and OnOpen clears the
// draws when one opens.
void RefreshMotherDayGiftOnMap() {
  MotherDayGiftManager::Instance().CheckExpire();
  MotherDayGiftManager::Instance().RefreshOpenState();
}

void RefreshFatherDayGiftOnMap() {
  FatherDayGiftManager::Instance().CheckExpire();
  FatherDayGiftManager::Instance().RefreshOpenState();
}

// The template is tested ahead of IncPopCount, so a gift whose window cannot be built keeps its
// pop for later.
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
  // An offer can be due for a pop-up and still have no pack to sell; then nothing opens and no pop
  // is counted.
  if (!m.CanPopToday() || !m.GetPack()) return false;
  m.IncPopCount();
  if (UserRegion::IsUS()) return OpenWithCallback<IndependencePackWindow>(IndependencePackWindow::kType, std::move(next));
  return OpenWithCallback<SummerDayPackWindow>(SummerDayPackWindow::kType, std::move(next));
}

void AddHomeHolidayEntries(Node& homeScreen) {
  Node* right = homeScreen.FindDeep("RightGroup");
  Node* holder = homeScreen.FindDeep("EventWidgets");
  // The Father's Day widget needs both nodes, the summer entry only the holder; a screen without
  // them simply gets fewer entries.
  if (right && holder) FatherDayWidget::Build(holder, right);
  if (holder) SummerDayEntryWidget::Build(homeScreen, holder);
}

}  // namespace pf
