#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "board/core/drop_entry.hpp"
#include "board/core/target_data.hpp"

namespace pf {

// The two texts of a level file: goals as "kind,colour,count,\n" and refills as
// "kind,colour,variant,weight,\n", with value names.
class LevelTexts {
 public:
  struct TargetLine {
    TargetData target;
    bool kindKnown = true;    // the kind and colour names name a value
    bool colourKnown = true;
    bool ok = true;
    std::string problem;
  };
  // Every line, none-slots included; a line with fewer than three fields or a count that is no
  // whole number is marked not ok.
  static std::vector<TargetLine> ParseTargetLines(std::string_view text);
  // What the board plays: none dropped; kept when required > 0, or for gold_element / bubble.
  static std::vector<TargetData> FilterTargets(const std::vector<TargetLine>& lines);

  struct DropLine {
    DropEntry entry;
    bool kindKnown = true;
    bool colourKnown = true;
    bool ok = true;
    std::string problem;
  };
  static std::vector<DropLine> ParseDropLines(std::string_view text);

  static std::string FormatTargets(const std::vector<TargetData>& slots);
  static std::string FormatDrops(const std::vector<DropEntry>& drops);
};

}  // namespace pf
