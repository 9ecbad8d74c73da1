#pragma once
#include <array>
#include <string>
#include <string_view>

#include "board/rules/element_rule.hpp"

namespace pf {

struct LevelCellData;

// Every element kind's behaviour, loaded once from data/board/element_rules.json. A kind
// missing from the file, or a bad field, keeps the safe default (inert, not allowed in levels)
// and logs one line.
class ElementRuleTable {
 public:
  static constexpr std::string_view kFileName = "board/element_rules.json";

  // Parse the table text; false (and the defaults) when the text is not a usable table.
  bool LoadFromText(std::string_view json);
  bool LoadFromFile(const std::string& path);
  // The table shipped in the data folder, loaded on first use.
  static const ElementRuleTable& Default();

  const ElementRule& Get(EItemType kind) const;
  bool Loaded() const { return mLoaded; }

  // Hands every kind's playability, gravity and defaults to the board core's kind rules, so its
  // level loader accepts exactly the kinds this table plays. Call once before levels load.
  void RegisterWithBoard() const;

  // Why a level cell may not be played, empty when it may.
  std::string CheckLevelCell(const LevelCellData& cell) const;

 private:
  std::array<ElementRule, kItemTypeCount> mRules{};
  bool mLoaded = false;
};

}  // namespace pf
