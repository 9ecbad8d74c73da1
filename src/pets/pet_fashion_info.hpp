#pragma once
#include <string>

#include "pets/pet_type.hpp"

namespace pf {

// One skin of one pet: its price, whether the player owns and wears it, and the three assets
// its figure is built from.
struct PetFashionInfo {
  int mId = 0;
  PetType mPetType = PetType::none;
  bool mHasGet = false;
  int mPrice = 0;
  bool mIsUsing = false;
  std::string mIconKey;
  std::string mNameKey;
  std::string mAtlasName, mSkeletonName, mTextureName;
  // The attribution token's name among the unlisted tokens, sent when the skin is first owned.
  std::string mTrackToken;
};

}  // namespace pf
