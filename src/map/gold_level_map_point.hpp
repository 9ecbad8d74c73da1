#pragma once
#include <optional>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "player/level_info.hpp"

namespace pf {

class Image;
class Node;

// The entry badge of a bonus level, beside the map point of the level it stands on. Like the
// level points it lives in a shared block visual and holds nothing beyond the record it was
// last bound to: every visual carries one per level point, and only those whose point number
// is a bonus level's show.
class GoldLevelMapPoint final : public Component {
 public:
  static constexpr Vec2 kSize{84, 84};
  static constexpr const char* kClickSound = "qox_sound_button_clicked";
  static constexpr const char* kArt = "art/app/map/gold_point.svg";
  // A badge not yet reached is dimmed as well as deaf to taps.
  static constexpr Color kReachedTint{1, 1, 1, 1}, kAheadTint{0.72f, 0.72f, 0.78f, 1};

  // Builds a point named `name` (its badge button) under `parent`.
  static GoldLevelMapPoint* Build(Node* parent, const std::string& name);
  // The name a bound badge takes, so scripts can find a bonus level on the map.
  static std::string ButtonName(int levelIndex);

  // Map point number p; numbers below the offset belong to no level.
  void Bind(int pointNumber);
  void Refresh();
  int GetLevelIndex() const { return levelInfo ? levelInfo->levelIndex : -1; }
  bool PointShown() const;
  bool ButtonShown() const;
  bool Tappable() const;

  void BG_Click();

  Node* mBG = nullptr;
  Image* mBG_Image = nullptr;
  std::optional<LevelInfo> levelInfo;

 protected:
  void Awake() override;

 private:
  // Finds the badge (building it if need be) once, so a point can be bound before it shows.
  void Wire();

  bool wired_ = false;
};

}  // namespace pf
