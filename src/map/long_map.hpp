#pragma once
#include "frame/services/thief_links.hpp"
#include <functional>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class BoxDropDown;
class Button;
class GoldLevelMapPoint;
class LevelPoint;
class MapElement;
class Node;
class RectTransform;
class ScrollView;
struct MapBlockData;

// The scrolling level map of the map scene: every level as a point on a winding path, level 1
// at the bottom. Blocks are empty placeholders; a few shared visuals carry the points and move
// to whichever blocks are near the view, so only a handful of point objects ever exist.
//
// Map space: the content's top edge is y = 0 and y grows upward, so everything in it has
// y <= 0; the content position Y is 0 with the top in view and grows as the view moves down.
class LongMap final : public Component {
 public:
  static constexpr int ID_Offset = 44;
  static constexpr int kMaxBlocks = 500;
  static constexpr int kPointsPerVisual = 20;
  static constexpr float kDesignWidth = 720;
  // The lowest stretch of the stack lies below the scroll range; the top ends this far above
  // the last level.
  static constexpr float kBottomCut = 5041, kTopMargin = 500;
  static constexpr float kCentreAt = 0.7f;  // of the view height, from its top
  static constexpr float kLiveAbove = 0.4f, kLiveBelow = 1.4f;
  static constexpr float kTweenSpeed = 400, kWalkSpeed = 300;
  static constexpr int kFirstEntryLevel = 7;
  static constexpr int kFirstEntryPoints = 30, kFirstEntryKeptPoint = 9, kFirstEntryClicks = 15;
  static constexpr int kDecorationPeriod = 124;
  static constexpr const char* kClickSound = "qox_sound_button_clicked";
  static constexpr const char* kComingSoonKey = "ComingSoon";

  static LongMap* Instance;
  // A bonus level won since the map was last on screen: its box still stands on its point until
  // the arrival has it jump away (-1: none).
  static int TreasureToOpen;
  // Whether the player has still to make the first map entry; the entry's tour sets it. Unset:
  // the entry has happened.
  static std::function<bool()> FirstEntryPending;
  // Whether the Christmas tree stands at its spot on the map (unset: it does not).
  static std::function<bool()> ChristmasTreeShown;

  // Builds the map's canvas (under the home screen) into the map scene.
  static LongMap* Build(Node& sceneRoot, const MapBlockData& data);

  LongMap();
  ~LongMap() override;

  float Scale() const { return scale_; }
  bool HomingLocked() const { return homingLocked; }
  void SetHomingLocked(bool locked) { homingLocked = locked; }

  void Refresh();
  void JumpToLevel(int levelIndex);
  void MoveToPoint_Tween(int levelIndex, float delay, std::function<void()> callback);
  void MoveToPoint_Tween(int levelIndex, float seconds);
  // Map-space point of the level's point (see the class comment).
  Vec2 GetLevelPosition(int levelIndex) const;
  // What the thief's steps of the arrival use of the map: its content, scale, level points and
  // the scroll to a level.
  ThiefMapOps ThiefOps();
  // Canvas point of the level's point as its visual stands now; zero when no visual shows it.
  Vec2 GetLevelWorldPosition(int levelIndex) const;
  Vec2 GetLevelScreenPosition(int levelIndex) const;
  Node* GetLevelPointObject(int levelIndex) const;
  // The Christmas tree's spot stands beside this level of the player's stretch of the map.
  static int ChristmasTreeLevel(int currentLevel);
  Vec2 GetChristmasTreeScreenPosition() const;
  // Scrolls the spot into view in 0.5 s; gives the screen point where it will then stand.
  Vec2 MoveToChristmasTree();
  // Stands the tree beside its level, shown while it has been received.
  void PlaceChristmasTree();
  // The treasure box standing on the level's point in view, or none.
  BoxDropDown* GetTreasureBox(int levelIndex) const;
  void ShowLvPoint(std::function<void()> callback);
  void ShowAinIcon();
  void MoveAinIcon(std::function<void()> callback);
  void BindVisibleBlocks();
  void BindBlock(int visual, int startIndex, Vec2 blockPos);
  void UnbindBlock(int visual);
  void PlayCurrentLv();
  void OnScroll();

  // The level the avatar stands on: mapFromLevel while a walk is pending, else the current one.
  static int ShownLevel();
  // The target content position Y that centres the level.
  float CenteredY(int levelIndex) const;
  float ContentY() const;
  void SetContentY(float y);
  float ContentHeight() const;
  float ViewHeight() const;
  int BlockCount() const { return static_cast<int>(blocks.size()); }
  int LiveBlockCount() const;
  // Point objects (level and gold points) that exist, live or not: bounded by the visuals, not
  // by the level count.
  int PointObjectCount() const;

  ScrollView* mScrollRect = nullptr;
  RectTransform* mContent = nullptr;
  Node* mTop = nullptr;
  Node* mBottom = nullptr;
  Button* mButtonHomingUp = nullptr;
  Button* mButtonHomingDown = nullptr;
  Node* mCommingSoon = nullptr;
  Node* mAinIcon = nullptr;
  Node* mChristmasTree_2021 = nullptr;
  // The push-level win-streak crowns on the avatar: one, two, three or more wins.
  std::vector<Node*> mCrownList;
  std::vector<Node*> mEntity_List;
  // The treasure box's effect templates (inactive, under the map).
  Node* mEffect_Collect = nullptr;
  Node* mVfx_box_idle = nullptr;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct BlockRef {
    Node* node;
    MapElement* element;
    float height;  // unscaled
    float y;       // map space, top edge
  };
  void BuildBlocks();
  void RefreshComingSoonText();
  void RefreshComingSoonVisible(float Y, float h);
  void RefreshHomingButtons(float Y, float h);
  void PlaceHomingDownButton();
  void TweenContent(float target, float seconds, float delay, std::function<void()> callback);
  void PlaceAinIcon();
  void RefreshCrowns();
  void StartBob();
  void TintAinIcon(int levelIndex);
  void HideFirstEntryPoints();
  void Homing_Click();
  void AinIcon_Click();
  Task ShowLvPoint_Tween(std::function<void()> callback);
  const BlockRef* BlockHolding(int point, Node** pointNode) const;

  friend class MapElement;
  std::vector<BlockRef> blocks;
  std::vector<MapElement*> elements_;  // every block Build made, in order
  struct VisualPoints {
    std::vector<LevelPoint*> level;
    std::vector<GoldLevelMapPoint*> gold;
  };
  std::vector<VisualPoints> points_;  // each visual's points, in the order of their numbers
  std::vector<Node*> firstEntryPoints;
  std::vector<float> visualHeights_;
  float scale_ = 1;
  float contentHeight_ = 0;
  float comingSoonHeight_ = 0;
  bool homingLocked = false;
  bool upShown_ = false, downShown_ = false;
};

// Watches drags on the map and slides the home screen's button groups away while the map moves.
class LongMapDrag final : public Component {
 public:
  static constexpr float kMovingSpeed = 1, kRestingSpeed = 100, kSettleSeconds = 0.5f, kEndMargin = 0.1f;
  ScrollView* mScrollRect = nullptr;
  RectTransform* mContent = nullptr;
  bool dragging = false;
  double releaseTime = -1e9;

 protected:
  void Update(const FrameClock& clock) override;
};

}  // namespace pf
