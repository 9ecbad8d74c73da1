#include "app/boot/wheels_wiring.hpp"

#include "map/map_refresh_table.hpp"
#include "rewards/wheels/wheel_entry.hpp"

namespace pf {
namespace {
constexpr int kTurnTableRefreshRow = 52;
}  // namespace

void RegisterWheelsFeature() {
  RegisterTurnTable();
  MapRefreshTable::Fill(kTurnTableRefreshRow, [] { RefreshTurnTableOnMap(); });
}

}  // namespace pf
