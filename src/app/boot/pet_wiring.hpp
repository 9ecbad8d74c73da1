#pragma once

namespace pf {

// Joins the pets to the HUD, the board's scene, the cloud record, the map's refresh and the
// scene switch.
void RegisterPets();
// The board of a new level is built: last level's trails and effects go, the charge starts.
void PetLevelStarted();
// The level was won or lost: trails in flight go, the figure idles.
void PetLevelEnded(bool won);
// The pet guides live with the tutorials: the pets, the HUD and the level-start guide check
// reach them through here.
void ConnectPetGuides();
void CheckPetSkillGuide();
void CheckPetPowerGuide();
// The driver's `pet` command.
void RegisterPetCommands();

}  // namespace pf
