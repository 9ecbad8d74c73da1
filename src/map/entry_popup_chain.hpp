#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pf {

// The checks that run one after another once the map's arrival has played: each may open one
// feature window and goes on to the next check when that window closes. From the season-pass
// check on, a check runs only while fewer than two counted pop-ups opened on this return to the
// map. A check whose feature is not in the game finds it closed and goes on at once.
class EntryPopupChain {
 public:
  using Next = std::function<void()>;
  // Tests its feature and opens its window: true when the window opened and will run `next`
  // when it closes; false goes straight on.
  using Check = std::function<bool(Next next)>;

  struct Step {
    const char* name;
    bool capped;
    bool counted;
    Check check;  // empty: the feature is not in the game
  };

  static constexpr int kMaxPops = 2;
  // What the seasonal close handlers set to end the capped part for this entry.
  static constexpr int kEndCapped = 100;
  static constexpr int kStepCount = 51;
  // Steps other floors fill.
  static constexpr int kGoldLevelStep = 4;

  // Adds the arrival and the 51 checks to the map's entry steps, with the checks of the features
  // the game has.
  static void Register();
  // The checks in order, numbered 1..51 by position.
  static std::vector<Step>& Steps();
  // A feature puts its own check on its step (1-based).
  static void SetCheck(int step, Check check);
  // Runs step `index` (0-based) under the cap and the count; false when it went on at once.
  static bool RunStep(std::size_t index, Next next);

  // Counted pop-ups opened since this map start.
  static int PopCount();
  static void SetPopCount(int count);
  // Every map start counts from 0.
  static void BeginEntry();
  static void ResetForTest();

  // Opens a window by type and runs `next` once it has closed; false when it could not open.
  static bool OpenUntilClosed(const std::string& type, Next next);
  // Runs `next` once the open window of that type has closed.
  static void WatchUntilClosed(const std::string& type, Next next);
};

}  // namespace pf
