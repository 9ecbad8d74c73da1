#pragma once
#include <vector>

#include "frame/windows/window_base.hpp"
#include "board/core/target_data.hpp"
#include "map/preview_booster_slot.hpp"
#include "player/level_info.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The level's title and difficulty tag, its stars and goals, the win-streak crown, the start boosters,
// the pets allowed on it, Play and close: the step between a tap on a level and the level.
// Openers open it by name and call SetLevel in the open callback; opened without one it shows
// the player's current level.
class LevelPreviewWindow : public WindowBase {
 public:
  static constexpr const char* kType = "LevelPreviewWindow";
  static constexpr int kSortingOrder = 200;
  static constexpr float kBackdropAlpha = 0.8f;
  static constexpr double kCloseSeconds = 0.5;
  static constexpr double kCarSoundDelay = 0.3;
  static constexpr const char* kCarSound = "sound_car_whistle";
  static constexpr const char* kPropUnlockGuide = "GuideWindow_PropUnlock";
  // The level on which pet power opens; its first preview gives one.
  static constexpr int kPetPowerLevelIndex = 19;
  static constexpr int kNoPet = 0;
  static constexpr int kPropSlots = 4;
  static constexpr int kPetSlots = 3;
  static constexpr float kPetFigureScale = 0.55f;
  static constexpr int kDifficulties = 3;
  static constexpr int kTargetSlots = 4;

  static LevelPreviewWindow* Instance() { return sInstance; }
  // The live window and its object is active.
  static bool Showing();
  // Opens the preview and hands it the level to show.
  static void Open(LevelInfo level);
  static void Fill(Node& window);
  // The pet chosen for the next level (the pets keep it).
  static int CurrentPet();
  // Dims (0) or undims (0.8) the veil for an event window opened over the preview.
  static void FadeBlack(float alpha);

  LevelPreviewWindow();
  ~LevelPreviewWindow() override;

  void SetLevel(const LevelInfo& record);
  const LevelInfo& GetLevel() const { return levelInfo; }
  const std::vector<PropSelectInfo>& GetPropList() const { return propList; }
  // The level's goals as its file sets them (empty when the file cannot be read).
  const std::vector<TargetData>& GetTargetList() const { return targetList; }
  void ToggleProp(ItemKind kind);
  void BuyProp(ItemKind kind);
  void Play_Click();
  void Close_Click();
  void RefreshAll();
  // The Play path has started the level: further taps do nothing until the next opening.
  bool Starting() const { return starting_; }
  void MarkStarting() { starting_ = true; }

  Node* mUI = nullptr;
  Image* mBG = nullptr;
  Image* mImageBlack = nullptr;
  Node* mPetGroup = nullptr;
  Button* mButtonClose = nullptr;
  Button* mButtonPlay = nullptr;
  Text* mTextPlay_Free = nullptr;
  Node* mPos_Mid = nullptr;
  std::vector<Node*> mCrownList;
  std::vector<LevelPreviewElement*> mPropList;
  std::vector<LevelPreviewPetElement*> mPetElementList;
  std::vector<Node*> mPetObjList;
  // The chosen pet's figure beside the girl, and the pet type it shows.
  Node* mPetFigure = nullptr;
  int mPetFigureType = -1;
  std::vector<Node*> mStarList;
  std::vector<Node*> mHardList;
  std::vector<Node*> mTargetList;
  Node* mGirl_Normal = nullptr;
  Node* mGirl_BeAmazed = nullptr;
  Node* mThief = nullptr;
  // The event entry columns (the base one and its New Year copy).
  std::vector<Node*> mEventEntries;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GrantPetPowerGift();
  void BuildPropList();
  void CheckGuide();
  void RefreshPlayText();
  void RefreshGirl();
  void PlacePlayButton();
  void RefreshDifficultyTags();
  void RefreshStars();
  void RefreshPropElements();
  void RefreshCrowns();
  void RefreshPetElements();
  void RefreshPetFigures();
  void ChooseDefaultPet();
  void SelectPet(int petType);
  void ReadTargets();
  void RefreshTargets();
  void OnCloseFinished();

  LevelInfo levelInfo;
  std::vector<PropSelectInfo> propList;
  std::vector<TargetData> targetList;
  bool hasLevel_ = false;
  bool starting_ = false;
  bool closing_ = false;
  static LevelPreviewWindow* sInstance;
};

}  // namespace pf
