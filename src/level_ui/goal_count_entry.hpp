#pragma once
#include <string>

#include "board/core/target_data.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// One level goal shown as its icon and the count the level asks for.
class GoalCountEntry : public Component {
 public:
  // Builds the entry (icon above its count) as a child of `parent` and returns it.
  static GoalCountEntry* Build(Node& parent, const std::string& name, float size);

  // Kept for the screens that set their entries up once; there is nothing to prepare.
  void Init() {}
  void SetTarget(const TargetData& goal);
  const TargetData& Target() const { return goal_; }

  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;

 protected:
  void Awake() override;

 private:
  void Bind();
  TargetData goal_;
};

}  // namespace pf
