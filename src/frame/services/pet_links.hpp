#pragma once
#include <functional>
#include <string>

namespace pf {

// What the HUD, the board's scene and the victory screen ask of the pets, and what the pets ask
// of the HUD and the guides, reached without including each other. The pets fill their half
// when they register, src/app the HUD's; an empty part answers as a game without pets does.
struct PetLinks {
  // Pets: the pet type of the level in play (0: none), its charge and the charge's cap.
  std::function<int()> currentPet;
  std::function<int()> power;
  std::function<int()> powerCap;
  // HUD: the charge changed; the bar and its label redraw.
  std::function<void(int charge, int cap)> refreshPowerBar;
  // Guides: open the pet-skill guide; false when it cannot open (it is then due again).
  std::function<bool()> openSkillGuide;
  // Cloud record: the owned and worn skin id lists, and a record's lists applied (owned first).
  std::function<std::string()> ownedFashionList;
  std::function<std::string()> wornFashionList;
  std::function<void(const std::string& owned, const std::string& worn)> restoreFashions;
};

PetLinks& PetLinksOf();

namespace pet_links {
inline int CurrentPet() { return PetLinksOf().currentPet ? PetLinksOf().currentPet() : 0; }
inline bool HasPet() { return CurrentPet() != 0; }
void RefreshPowerBar();
inline bool OpenSkillGuide() { return PetLinksOf().openSkillGuide && PetLinksOf().openSkillGuide(); }
inline std::string OwnedFashionList() { return PetLinksOf().ownedFashionList ? PetLinksOf().ownedFashionList() : ""; }
inline std::string WornFashionList() { return PetLinksOf().wornFashionList ? PetLinksOf().wornFashionList() : ""; }
inline void RestoreFashions(const std::string& owned, const std::string& worn) {
  if (PetLinksOf().restoreFashions) PetLinksOf().restoreFashions(owned, worn);
}
}  // namespace pet_links

}  // namespace pf
