#pragma once
#include "board/core/drop_entry.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Text;

// An active drop of the main panel: its icon and weight.
class LevelEditorDropElement : public Component {
 public:
  static constexpr float kIcon = 110;

  void Show(const DropEntry& entry);
  const DropEntry& Entry() const { return entry_; }

  Image* mIcon = nullptr;
  Text* mTextNum = nullptr;

 protected:
  void Awake() override;

 private:
  DropEntry entry_;
};

}  // namespace pf
