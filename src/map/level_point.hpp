#pragma once
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "player/level_info.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// One level's button on the map path: locked, current or passed in its difficulty's look, with
// its number and earned stars, or the treasure box while the level's chest is still to open.
// It holds no state beyond the record it was last bound to: the map rebinds it whenever its
// block comes into view.
class LevelPoint final : public Component {
 public:
  static constexpr Vec2 kSize{108, 108};
  // The face of the point's art (a circle 100/130 of its width) with room for the outline.
  static constexpr Vec2 kLabelBox{72, 44};
  static constexpr int kStars = 3;
  static constexpr const char* kClickSound = "qox_sound_button_clicked";

  // Builds a point named `name` (its looks, number, stars and treasure box) under `parent`.
  // Its pictures wait until the point is shown or looked into.
  static LevelPoint* Build(Node* parent, const std::string& name);
  // The sprite of every picture a point builds.
  static const std::vector<std::string>& PictureSprites();
  // The name a bound point's button takes, so scripts can find a level on the map.
  static std::string ButtonName(int levelIndex);
  static std::string TreasureName(int levelIndex);
  // The bonus level at this index in its own preview: false when none stands there (or it is
  // won) or a preview is already open. The treasure box and the gold point both lead here.
  static bool PlayGoldLevel(int levelIndex);

  // Map point number p; numbers below the offset belong to no level.
  void Bind(int pointNumber);
  // Whether the point has found its pictures (it has shown or been bound).
  bool Wired() const { return wired_; }
  int GetLevelIndex() const { return levelInfo ? levelInfo->levelIndex : -1; }
  // The look now shown (the child's name), for inspection.
  std::string ShownLook() const;
  int LitStars() const;
  int LitStarBackgrounds() const;
  bool TreasureShown() const;
  bool ButtonShown() const;
  bool Tappable() const;

  void BG_Click();
  void TreasureBox_Click();

  Node* mTreasureBox = nullptr;
  Image* mTreasureBox_Image = nullptr;
  Node* mBG = nullptr;
  Image* mBG_Image = nullptr;
  Node* mLockBG = nullptr;
  Node* mNormalBG = nullptr;
  Node* mCurrentBG = nullptr;
  Node* mHard_Normal = nullptr;
  Node* mHard_Current = nullptr;
  Node* mVeryHard_Normal = nullptr;
  Node* mVeryHard_Current = nullptr;
  Text* mTextName = nullptr;
  std::vector<Node*> mStar_BG_List;
  std::vector<Node*> mStarList;
  const LevelInfo* levelInfo = nullptr;

 protected:
  void Awake() override;

 private:
  // Finds the pictures (building them if need be) once, so a point can be bound before it shows.
  void Wire();
  void ShowEmpty();
  void RefreshBackground();
  void RefreshStars();
  void SetLook(Node* look);
  void SetTaps(bool on);

  bool wired_ = false;
};

}  // namespace pf
