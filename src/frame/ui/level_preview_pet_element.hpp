#pragma once
#include <functional>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

struct LevelInfo;

// The pet a level starts with on the preview, fail and replay screens, chosen among the
// level's pets that are unlocked with the happiness it costs: the pet just won for this level,
// else the recommended one, else one drawn at random; 0 (none) when none can play. It becomes
// the pets' current pet.
int ChooseLevelPet(const LevelInfo& level);

class Button;
class Image;
class Node;
class Text;

// The level-start slots' parts: an outlined label that shrinks to fit, and a picture that lets
// taps through.
namespace preview_slot {
Text* Label(Node* parent, const char* name, float size);
Image* Picture(Node* parent, const char* name, const char* art, Vec2 anchor, Vec2 size);
}  // namespace preview_slot

// One pet slot of the level-start screens (the preview, the fail and replay windows): the pet's
// icon, locked with its level or tired for this level, chosen and recommended marks; a tap on a
// pet that can play hands its type to the owner, any other tap tells why it cannot.
class LevelPreviewPetElement : public Component {
 public:
  void Setup(int petType, int recommendedPet, int happinessCost);
  void BG_Click();

  int PetType() const { return petType; }
  bool Tired() const;

  Button* mBG = nullptr;
  Image* mIcon = nullptr;
  Node* mLockObj = nullptr;
  Text* mTextLock = nullptr;
  Node* mWorking = nullptr;
  Text* mTextWork = nullptr;
  Node* mSelect = nullptr;
  Node* mRecommendBG = nullptr;
  Text* mTextRecommend = nullptr;
  std::function<void(int petType)> mAc_Click;

  static LevelPreviewPetElement* Make(Node* parent, const char* name, Vec2 anchor);

 protected:
  void Awake() override;

 private:
  void Bind();
  int petType = 0;
  int recommendedPet = 0;
  int happinessCost = 0;
  bool bound_ = false;
};

}  // namespace pf
