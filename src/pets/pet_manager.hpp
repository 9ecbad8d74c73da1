#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board_views/board_target.hpp"
#include "board/item_types.hpp"
#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "pets/pet_fashion_info.hpp"
#include "pets/pet_info.hpp"

namespace pf {

class GamePlay;

// The one owner of pet state: the pet and skin tables, the pet of the level in play with its
// power, the guide and skill flags, the daily happiness restore and the owned and worn skins.
class PetManager : public Singleton<PetManager> {
 public:
  static constexpr const char* kTablePath = "pets/pets.json";
  static constexpr const char* kHasUsePetSkillKey = "zvkland_KeyHasUsePetSkill_PetManager";
  static constexpr const char* kHasGuidePowerKey = "zvk_KeyHasGuidePower_PetManager";
  static constexpr const char* kHasGuideSkillKey = "zvkland_KeyHasGuideSkill_PetManager";
  static constexpr const char* kLastHappyRestoreTimeKey = "zvk_KeyLastHappyRestoreTime_PetManager";
  static constexpr const char* kOwnedFashionKey = "zvkland_KeyHasGetPetFashion_PetManager";
  static constexpr const char* kWornFashionKey = "zvkland_KeyIsUsingPetFashion_PetManager";
  static constexpr int kBasePowerCap = 5;
  static constexpr int kDogShots = 3;
  // A player who has never cast a skill starts a pet level one short of a full bar.
  static constexpr int kFirstSkillStartPower = 4;
  static constexpr float kCell = 0.76f;

  // Reads the flags, the restore date, both tables and the skin lists; restores today's
  // happiness. `tablePath` is a data file (tests give their own table).
  void LoadSaved(const std::string& tablePath = kTablePath);

  PetInfo* FindPetByType(PetType type);
  PetFashionInfo* FindFashionById(int id);
  std::vector<PetFashionInfo*> GetFashionsOfPet(PetType type);
  PetFashionInfo* GetWornFashionOfPet(PetType type);
  PetInfo* GetNextLockedPet();
  PetType GetPetTypeUnlockedAtLevel(int levelNumber) const;
  const std::vector<PetInfo>& Pets() const { return mPetList; }
  const std::vector<PetFashionInfo>& Fashions() const { return mFashionList; }

  // Skins.
  void SetFashionOwned(int id, bool report);
  void UnlockFashion(int id);
  void SetFashionWorn(int id);
  void WearFashion(int id);
  std::string GetOwnedFashionList() const;
  std::string GetWornFashionList() const;
  void RestoreOwnedFashions(std::string_view text);
  void RestoreWornFashions(std::string_view text);
  void UploadWornIfChanged();
  bool WornChanged() const { return mWornChanged; }
  // The ids of an id list, in order; entries that are not whole decimal numbers are skipped.
  static std::vector<int> ParseIdList(std::string_view text);

  // Happiness: once per calendar day every pet below 50 is topped up to 50.
  void RestoreDailyHappiness();
  UnixSeconds LastHappyRestoreTime() const { return mLastHappyRestoreTime; }

  // Power of the level in play.
  int GetPowerCap() const;
  bool IsPowerFull() const { return mCurPower >= GetPowerCap(); }
  int CurPower() const { return mCurPower; }
  void SetPower(int value);
  void PetPowerAdd(int amount);
  // The pet-skill guide, once per installation to a player who never cast; its key is saved
  // only when the guide really opened. True when it opened.
  bool OfferSkillGuide();
  void SetHasUsePetSkill(int value);
  void SetHasGuidePower(int value);
  int HasUsePetSkill() const { return mHasUsePetSkill; }
  int HasGuidePower() const { return mHasGuidePower; }
  PetType CurPetType() const { return mCurPetType; }
  void SetCurPetType(PetType type) { mCurPetType = type; }
  // The developer window's values; a dog shot count below 2 becomes 1.
  void SetMaxPower(int value) { mMaxPower = value < 2 ? 1 : value; }
  void SetDogAtkTimes(int value) { mDogAtkTimes = value < 2 ? 1 : value; }
  int MaxPower() const { return mMaxPower; }
  int DogAtkTimes() const { return mDogAtkTimes; }

  // The actor of the level's pet (none without its figure): every call below does nothing then.
  void UpdatePetActorPower();
  void NotifyPetActorOnContinue();
  void NotifyPetActorHookA();  // the level is lost
  void NotifyPetActorHookB();  // the level is won
  void NotifyPetActorVictory();
  void NotifyPetActorTap();
  // Casts only with the level's actor on screen, a full bar and no skill running (the little
  // panda also waits for its ready pose); the bar then empties. False when nothing was cast.
  bool CastPetSkill();
  // The actor is showing its ready pose and would take a cast now.
  bool SkillReady() const;

  // Board utilities the skills share.
  std::vector<BoardTarget> PickSkillTargets(GamePlay& board, EItemType kind, EColorType colour, int count) const;
  // The board position of a cell (size 1) or of an element `size` cells wide anchored there.
  static BoardTarget CellToWorld(int column, int row, int size);

  // The attribution token of a pet type's full bar or cast; empty for the little panda.
  std::string PowerFullToken(PetType type) const;
  std::string SkillCastToken(PetType type) const;
  // The attribution token of a pet-work event ("speedUpShow", "speedUpClick"); empty when unlisted.
  std::string WorkToken(const std::string& event) const;

 private:
  friend class Singleton<PetManager>;
  PetManager() = default;
  bool LoadTables(const std::string& tablePath);
  void SaveOwned();
  void SaveWorn();

  UnixSeconds mLastHappyRestoreTime = 0;
  bool mWornChanged = false;
  int mHasUsePetSkill = 0;
  int mHasGuidePower = 0;
  std::vector<PetInfo> mPetList;
  std::vector<PetFashionInfo> mFashionList;
  int mMaxPower = kBasePowerCap;
  int mDogAtkTimes = kDogShots;
  int mCurPower = 0;
  PetType mCurPetType = PetType::none;
  std::map<PetType, std::string> powerFullTokens_, skillCastTokens_;
  std::map<std::string, std::string> workTokens_;
};

}  // namespace pf
