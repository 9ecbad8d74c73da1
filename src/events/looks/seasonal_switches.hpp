#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// Shows a festive variant of its object instead of the normal one while its holiday look is on,
// deciding each time the object becomes active (a date passing meanwhile changes nothing).
class FestiveSwitch : public Component {
 public:
  Node* mNormal = nullptr;
  Node* mFestival = nullptr;
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  virtual bool LookOn() const = 0;
};

class Chrismas2022Switch : public FestiveSwitch {
 protected:
  bool LookOn() const override;
};
class NewYear2023Switch : public FestiveSwitch {
 protected:
  bool LookOn() const override;
};
class LoverDay2024Switch : public FestiveSwitch {
 protected:
  bool LookOn() const override;
};
class FestivalSwitch : public FestiveSwitch {
 protected:
  bool LookOn() const override;
};
class ChristmasSwitch : public FestiveSwitch {
 protected:
  bool LookOn() const override;
};

// Three looks of one object: Christmas first, then New Year, else the normal one.
class SeasonalSkinObject : public Component {
 public:
  Node* mNormal = nullptr;
  Node* mChrismas_2022 = nullptr;
  Node* mNewYear_2023 = nullptr;
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
};

// The outline of the text on its object in the Lover Day colours while that theme is on.
class LoverDay2024MainTextColorSwitch : public Component {
 public:
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
};

// The snow over a screen while the old Christmas look is on (never, in this game).
class ChristmasSnowWidget : public Component {
 public:
  Node* mSnowGroup = nullptr;
  void Apply();

 protected:
  void Awake() override;
  void OnEnable() override { Apply(); }
};

}  // namespace pf
