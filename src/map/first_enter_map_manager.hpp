#pragma once
#include "frame/singleton.hpp"

namespace pf {

// Whether the player has entered the map before: only a brand-new player sees the map's
// introduction tour.
class FirstEnterMapManager : public Singleton<FirstEnterMapManager> {
 public:
  static constexpr const char* kKey = "zvk_KeyHasEnter_FirstEnterMapManager";

  void Load();
  // Players who already passed a level (a save from before the flag existed) count as entered.
  void CheckEnter();
  void MarkEntered();
  bool GetHasEnter() const { return hasEnter_ != 0; }

 private:
  friend class Singleton<FirstEnterMapManager>;
  FirstEnterMapManager() = default;
  int hasEnter_ = 0;
};

}  // namespace pf
