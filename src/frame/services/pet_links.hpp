#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;
struct SkeletonData;

// A pet as the level-start slots show it.
struct PetSlotLook {
  bool unlocked = false;
  int happy = 0;
  int unlockLevel = 0;
  bool notAvailable = false;
  std::string iconKey;
  std::string nameKey;
};

// What the HUD, the board's scene and the victory screen ask of the pets, and what the pets ask
// of the HUD and the guides, reached without including each other. The pets fill their half
// when they register, src/app the HUD's; an empty part answers as a game without pets does.
struct PetLinks {
  // Pets: the pet type of the level in play (0: none), its charge and the charge's cap.
  std::function<int()> currentPet;
  std::function<int()> power;
  std::function<int()> powerCap;
  // Guides: the bar is full; the figure takes a cast now; cast it (false when nothing was cast).
  std::function<bool()> powerFull;
  std::function<bool()> skillReady;
  std::function<bool()> castSkill;
  // HUD: a unit of power earned outside the board (the power video).
  std::function<void(int amount)> addPower;
  // HUD: the charge changed; the bar and its label redraw.
  std::function<void(int charge, int cap)> refreshPowerBar;
  // Guides: open the pet-skill guide; false when it cannot open (it is then due again).
  std::function<bool()> openSkillGuide;
  // The level-start booster window is on screen (the pet-skill guide waits for it).
  std::function<bool()> startBoostersShown;
  // Cloud record: the owned and worn skin id lists, and a record's lists applied (owned first).
  // Editor: a pet type's icon name ("" for a type without a pet record).
  std::function<std::string(int type)> petIconKey;
  // Developer window: the base power cap and the dog's shots, for this run.
  std::function<int()> maxPower, dogShots;
  std::function<void(int)> setMaxPower, setDogShots;
  std::function<std::string()> ownedFashionList;
  std::function<std::string()> wornFashionList;
  std::function<void(const std::string& owned, const std::string& worn)> restoreFashions;
  // Mini-game: the skeleton of the dog in its worn outfit, built from the outfit's bundles
  // (their names added to `held`, for the caller to release); null without a worn outfit or
  // when one of its assets is missing.
  std::function<std::shared_ptr<const SkeletonData>(std::vector<std::string>& held)> wornDogSkeleton;

  // HUD, filled by src/app over the in-level HUD and the gameplay scene.
  std::function<void(bool dark)> dimForSkill;  // the HUD and the board's background darken
  std::function<void(bool shown)> setBoosterSlotsVisible;
  std::function<void(bool shown)> setGrassVisible;
  std::function<bool()> canUseHud;  // the board is idle: the pet may be tapped
  std::function<Node*()> hudRoot;   // the HUD window (canvas points: 720-wide, y down)
  std::function<std::optional<Vec2>(Vec2 board)> boardToHud;
  std::function<std::optional<Vec2>()> powerBarHudPoint;
  std::function<void()> showPowerArrival;
  std::function<Node*()> boardContent;  // world node in board units, over the board's views
  // Pets: the HUD was bound to a level (its pet group recreates the figure); board play earned
  // a unit of power at a board position; the figure the victory screen takes over.
  std::function<void(Node& petGroup)> refreshPetSlot;
  std::function<void(Vec2 board)> flyPowerTrail;
  std::function<Node*()> petObject;
  std::function<void()> notifyVictory;
  std::function<void()> notifyContinue;  // extra moves were granted on the out-of-moves offer
  // Map: the last step of the entry pop-ups. True when a pet window opened; `then` runs once
  // it has gone (the map's pending play of the next level waits for it).
  std::function<bool(std::function<void()> then)> offerAtMapChainEnd;
  // Level-start screens: a pet type's record (none without one), choosing the next level's pet
  // (0: none), and its figure in its worn skin under `parent`, drawn at `sortingOrder`.
  std::function<std::optional<PetSlotLook>(int type)> petSlot;
  std::function<void(int type)> setCurrentPet;
  // The pet type that joins at this level number (0: none).
  std::function<int(int levelNumber)> petUnlockedAtLevel;
  std::function<Node*(Node& parent, int type, float scale, int sortingOrder)> makePetFigure;
  // Victory screen: the panel of the way to the next pet (built hidden under `parent`); bound
  // for a win from `levelIndexBefore` (false: no pet left to unlock); its delayed refresh.
  std::function<Node*(Node& parent)> buildUnlockPanel;
  std::function<bool(Node& panel, int levelIndexBefore)> bindUnlockPanel;
  std::function<void(Node& panel)> playUnlockPanel;
};

PetLinks& PetLinksOf();

namespace pet_links {
inline int CurrentPet() { return PetLinksOf().currentPet ? PetLinksOf().currentPet() : 0; }
inline bool HasPet() { return CurrentPet() != 0; }
void RefreshPowerBar();
inline bool StartBoostersShown() { return PetLinksOf().startBoostersShown && PetLinksOf().startBoostersShown(); }
inline bool OpenSkillGuide() { return PetLinksOf().openSkillGuide && PetLinksOf().openSkillGuide(); }
inline void DimForSkill(bool dark) {
  if (PetLinksOf().dimForSkill) PetLinksOf().dimForSkill(dark);
}
inline void SetBoosterSlotsVisible(bool shown) {
  if (PetLinksOf().setBoosterSlotsVisible) PetLinksOf().setBoosterSlotsVisible(shown);
}
inline void SetGrassVisible(bool shown) {
  if (PetLinksOf().setGrassVisible) PetLinksOf().setGrassVisible(shown);
}
inline bool CanUseHud() { return PetLinksOf().canUseHud && PetLinksOf().canUseHud(); }
inline Node* HudRoot() { return PetLinksOf().hudRoot ? PetLinksOf().hudRoot() : nullptr; }
inline Node* BoardContent() { return PetLinksOf().boardContent ? PetLinksOf().boardContent() : nullptr; }
inline void RefreshPetSlot(Node& petGroup) {
  if (PetLinksOf().refreshPetSlot) PetLinksOf().refreshPetSlot(petGroup);
}
inline void FlyPowerTrail(Vec2 board) {
  if (PetLinksOf().flyPowerTrail) PetLinksOf().flyPowerTrail(board);
}
inline bool PowerFull() { return PetLinksOf().powerFull && PetLinksOf().powerFull(); }
inline bool SkillReady() { return PetLinksOf().skillReady && PetLinksOf().skillReady(); }
inline bool CastSkill() { return PetLinksOf().castSkill && PetLinksOf().castSkill(); }
inline void AddPower(int amount) {
  if (PetLinksOf().addPower) PetLinksOf().addPower(amount);
}
inline void ShowPowerArrival() {
  if (PetLinksOf().showPowerArrival) PetLinksOf().showPowerArrival();
}
inline Node* TakePetObject() { return PetLinksOf().petObject ? PetLinksOf().petObject() : nullptr; }
inline void NotifyVictory() {
  if (PetLinksOf().notifyVictory) PetLinksOf().notifyVictory();
}
inline void NotifyContinue() {
  if (PetLinksOf().notifyContinue) PetLinksOf().notifyContinue();
}
inline bool OfferAtMapChainEnd(std::function<void()> then) {
  return PetLinksOf().offerAtMapChainEnd && PetLinksOf().offerAtMapChainEnd(std::move(then));
}
inline std::optional<PetSlotLook> PetSlot(int type) {
  return PetLinksOf().petSlot ? PetLinksOf().petSlot(type) : std::nullopt;
}
inline int PetUnlockedAtLevel(int levelNumber) {
  return PetLinksOf().petUnlockedAtLevel ? PetLinksOf().petUnlockedAtLevel(levelNumber) : 0;
}
inline void SetCurrentPet(int type) {
  if (PetLinksOf().setCurrentPet) PetLinksOf().setCurrentPet(type);
}
inline Node* MakePetFigure(Node& parent, int type, float scale, int sortingOrder) {
  return PetLinksOf().makePetFigure ? PetLinksOf().makePetFigure(parent, type, scale, sortingOrder) : nullptr;
}
inline Node* BuildUnlockPanel(Node& parent) {
  return PetLinksOf().buildUnlockPanel ? PetLinksOf().buildUnlockPanel(parent) : nullptr;
}
inline bool BindUnlockPanel(Node& panel, int levelIndexBefore) {
  return PetLinksOf().bindUnlockPanel && PetLinksOf().bindUnlockPanel(panel, levelIndexBefore);
}
inline void PlayUnlockPanel(Node& panel) {
  if (PetLinksOf().playUnlockPanel) PetLinksOf().playUnlockPanel(panel);
}
inline int MaxPower() { return PetLinksOf().maxPower ? PetLinksOf().maxPower() : 0; }
inline int DogShots() { return PetLinksOf().dogShots ? PetLinksOf().dogShots() : 0; }
inline void SetMaxPower(int n) {
  if (PetLinksOf().setMaxPower) PetLinksOf().setMaxPower(n);
}
inline void SetDogShots(int n) {
  if (PetLinksOf().setDogShots) PetLinksOf().setDogShots(n);
}
inline std::string PetIconKey(int type) { return PetLinksOf().petIconKey ? PetLinksOf().petIconKey(type) : ""; }
inline std::string OwnedFashionList() { return PetLinksOf().ownedFashionList ? PetLinksOf().ownedFashionList() : ""; }
inline std::string WornFashionList() { return PetLinksOf().wornFashionList ? PetLinksOf().wornFashionList() : ""; }
inline void RestoreFashions(const std::string& owned, const std::string& worn) {
  if (PetLinksOf().restoreFashions) PetLinksOf().restoreFashions(owned, worn);
}
}  // namespace pet_links

}  // namespace pf
