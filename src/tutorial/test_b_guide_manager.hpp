#pragma once

namespace pf {

// Whether the prop guide and the combination guide have been shown, once per player. A player
// who is not new at start-up never sees either.
class TestBGuideManager {
 public:
  static constexpr const char* kFrontPropKey = "zvk_KeyFrontProp_TestBGuideManager";
  static constexpr const char* kCombinationPropKey = "zvk_KeyCombinationProp_TestBGuideManager";

  static TestBGuideManager& Instance();

  void Load();
  // Marks both shown for a player who is not new.
  void InitForVariant(bool newPlayer);
  void SetFrontProp(int shown);
  void SetCombinationProp(int shown);
  // The saved flags: a value written to the store since the start-up counts.
  int GetFrontProp() const;
  int GetCombinationProp() const;
};

}  // namespace pf
