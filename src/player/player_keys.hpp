/*
 * Fixes the preference strings under which the player's wallet, boosters, purchase data and life
 * timers are stored. Only constants live here; reading, defaults and writing belong to the code
 * that uses them. Each string is the sole link to a value already saved on a device, so editing
 * one makes that value unreachable and the player falls back to the default. A constant can be
 * renamed freely, its text cannot.
 */
#pragma once

// Save keys of the player data. Keys other features read are quoted as they are; the rest follow
// the "zvk_Key<Field>_PlayerDataManager" family.
namespace pf::player_keys {

inline constexpr const char* kGold = "zvk_KeyGold_PlayerDataManager";
inline constexpr const char* kLives = "zvk_KeyLiveNum_PlayerDataManager";
inline constexpr const char* kHammer = "zvk_KeyHammerNum_PlayerDataManager";
inline constexpr const char* kCrossRocket = "zvk_KeyCrossRocketNum_PlayerDataManager";
inline constexpr const char* kFerrisWheel = "zvk_KeyFerrisWheelNum_PlayerDataManager";
inline constexpr const char* kRandomPosRocket = "zvk_KeyRandomPosRocketNum_PlayerDataManager";
inline constexpr const char* kRandomPosBomb = "zvk_KeyRandomPosBombNum_PlayerDataManager";
inline constexpr const char* kRandomPosBall = "zvk_KeyRandomPosBallNum_PlayerDataManager";
// The prefix differs from the neighbouring keys and has to stay so; aligning it with them would
// drop saved pet power.
inline constexpr const char* kPetPower = "zvkland_KeyPetPower_PlayerDataManager";
inline constexpr const char* kRocketV = "zvk_KeyRocketVNum_PlayerDataManager";
inline constexpr const char* kRocketH = "zvk_KeyRocketHNum_PlayerDataManager";
inline constexpr const char* kBomb = "zvk_KeyBombNum_PlayerDataManager";
inline constexpr const char* kFreeCoupon = "zvk_KeyFreeCoupon_PlayerDataManager";
inline constexpr const char* kRemoveAds = "zvk_KeyRemoveAds_PlayerDataManager";
inline constexpr const char* kNoviceBought = "zvk_KeyNovicePackBought_PlayerDataManager";
inline constexpr const char* kHasRate = "zvk_KeyHasRate_PlayerDataManager";
inline constexpr const char* kRateTipLevel = "zvk_KeyRateTipLevel_PlayerDataManager";
inline constexpr const char* kCollectStarNum = "zvk_KeyCollectStarNum_PlayerDataManager";
inline constexpr const char* kHasGetProgressPrize = "zvk_KeyHasGetProgressPrize_PlayerDataManager";
inline constexpr const char* kPayCount = "zvk_KeyPayCount_PlayerDataManager";
// Belongs to a double, unlike the integer fields of the inventory.
inline constexpr const char* kUserTotalCash = "zvk_KeyUserTotalCash_PlayerDataManager";

// These four have no field in PlayerInventory, so saving an inventory does not carry them.
inline constexpr const char* kLiveRestoreTime = "zvk_KeyLiveRestoreTime_PlayerDataManager";
inline constexpr const char* kInfiniteLifeEnd = "zvk_KeyInfiniteLifeEnd_PlayerDataManager";
inline constexpr const char* kInfiniteLifeStart = "zvk_KeyInfiniteLifeStart_PlayerDataManager";
inline constexpr const char* kPlayerInGame = "zvk_KeyPlayerInGame_PlayerDataManager";

}  // namespace pf::player_keys
