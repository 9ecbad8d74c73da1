#pragma once
#include <string>

#include "board/core/target_data.hpp"

namespace pf {

class Image;
class LevelGoals;
class Node;
class Text;

// One entry of the HUD's goal panel: the goal's icon and what is still missing, or a tick once
// the goal is met.
class TargetElement {
 public:
  static constexpr const char* kTickSprite = "art/level_ui/hud_tick.svg";

  struct Shown {
    std::string text;  // empty with the tick
    bool tick = false;
  };
  // What an entry shows for a goal with `progress` delivered to the panel. A met bubble or
  // grass goal waits at "0" while the boxes or generators that feed it are still open; gold is
  // never ticked.
  static Shown Show(const TargetData& target, int progress, const LevelGoals& goals);
  // The goal's picture: the icon table's for cube goals, else the board's own look of that kind.
  static std::string IconFor(const TargetData& target);

  // Builds the entry's nodes under `parent`.
  static TargetElement Build(Node& parent, const std::string& name, float size);

  void SetTarget(const TargetData& target, int progress, const LevelGoals& goals);
  // A flyer landed: a short pop of the entry.
  void Pop();

  Node* node = nullptr;
  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;
  Node* mTick = nullptr;
  TargetData Target;

 private:
  EItemType iconKind_ = EItemType::none;
  EColorType iconColour_ = EColorType::none;
  bool hasIcon_ = false;
};

}  // namespace pf
