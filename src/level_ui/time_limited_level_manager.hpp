#pragma once
#include <string>
#include <vector>

#include "frame/singleton.hpp"
#include "player/level_info.hpp"

namespace pf {

// The four levels played against a clock (files 21001-21004) and the switch that keeps the
// clock in force (on unless the remote value turns it off).
class TimeLimitedLevelManager : public Singleton<TimeLimitedLevelManager> {
 public:
  static constexpr const char* kProgressKey = "zvk_KeyProgress_TimeLimitedLevelManager";
  static constexpr const char* kEnableName = "minigame_enableTimeLimit";
  static constexpr int kLevels = 4;
  static constexpr int kFirstFile = 21001;
  static constexpr int kSeconds[kLevels] = {60, 90, 45, 70};
  // True: the clock shows and can run out. False: hidden, and it never goes below 5 seconds.
  static inline bool timeLimitOn = true;

  void Load();
  // Reads the remote switch (on every map entry).
  void IsEnabled();
  const LevelInfo* GetLevel(int index) const;
  const std::vector<LevelInfo>& GetLevels() const { return levels_; }
  int Progress() const { return progress_; }
  void SetProgress(int n);
  static bool LevelFileExists(const std::string& name);

 private:
  friend class Singleton<TimeLimitedLevelManager>;
  TimeLimitedLevelManager() = default;
  std::vector<LevelInfo> levels_;
  int progress_ = 0;
};

}  // namespace pf
