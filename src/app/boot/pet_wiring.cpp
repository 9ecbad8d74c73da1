#include "app/boot/pet_wiring.hpp"

#include "frame/services/pet_links.hpp"
#include "level_ui/game_window.hpp"
#include "map/map_refresh_table.hpp"
#include "pets/pet_manager.hpp"

namespace pf {

void RegisterPets() {
  PetLinks& links = PetLinksOf();
  links.currentPet = [] { return int(PetManager::Instance().CurPetType()); };
  links.power = [] { return PetManager::Instance().CurPower(); };
  links.powerCap = [] { return PetManager::Instance().GetPowerCap(); };
  links.refreshPowerBar = [](int charge, int cap) {
    if (GameWindow* hud = GameWindow::Instance()) hud->RefreshPower(charge, cap);
  };
  links.ownedFashionList = [] { return PetManager::Instance().GetOwnedFashionList(); };
  links.wornFashionList = [] { return PetManager::Instance().GetWornFashionList(); };
  links.restoreFashions = [](const std::string& owned, const std::string& worn) {
    PetManager::Instance().RestoreOwnedFashions(owned);
    PetManager::Instance().RestoreWornFashions(worn);
  };
  MapRefreshTable::Fill(35, [] { PetManager::Instance().RestoreDailyHappiness(); });
}

}  // namespace pf
