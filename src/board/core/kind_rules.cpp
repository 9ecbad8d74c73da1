#include "board/core/kind_rules.hpp"

#include <array>

#include "board/rules/element_rule_table.hpp"

namespace pf {
namespace {

constexpr int kCubeScore = 10;
constexpr int kRocketBombScore = 100;
constexpr int kColorBallScore = 200;

std::array<KindRule, kItemTypeCount>& Table() {
  static std::array<KindRule, kItemTypeCount> table = [] {
    std::array<KindRule, kItemTypeCount> t{};
    t[int(EItemType::none)] = {.playable = true};
    t[int(EItemType::cube)] = {.playable = true, .falls = true, .blocking = true, .score = kCubeScore};
    KindRule booster{.playable = true, .falls = true, .booster = true, .score = kRocketBombScore};
    t[int(EItemType::rocket)] = booster;
    t[int(EItemType::bomb)] = booster;
    booster.score = kColorBallScore;
    t[int(EItemType::colorBall)] = booster;
    // Combinations exist only while they fire; no level places them.
    booster.playable = false;
    for (int k = int(EItemType::rocket_bomb); k <= int(EItemType::colorBall_2); ++k) t[k] = booster;
    // Covers and curtains are cell fields; curtains are built by the board itself.
    t[int(EItemType::curtains)] = {.playable = true};
    return t;
  }();
  return table;
}

// The rule table registers itself once, before the first question about a kind; the flag is set
// before it runs because registering goes through Register.
void EnsureRuleTable() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  ElementRuleTable::Default().RegisterWithBoard();
}

// Rebuilt on the first question after a kind is registered.
std::vector<EItemType>& Walkers() {
  static std::vector<EItemType> walkers;
  return walkers;
}
bool walkersStale = true;

}  // namespace

const std::vector<EItemType>& KindRules::CollectedAtBottom() {
  EnsureRuleTable();
  if (walkersStale) {
    walkersStale = false;
    Walkers().clear();
    for (int k = 0; k < kItemTypeCount; ++k)
      if (Table()[k].collectAtBottom) Walkers().push_back(EItemType(k));
  }
  return Walkers();
}

const KindRule& KindRules::Get(EItemType kind) {
  static const KindRule unknown{};
  EnsureRuleTable();
  int v = static_cast<int>(kind);
  return v >= 0 && v < kItemTypeCount ? Table()[v] : unknown;
}

void KindRules::Register(EItemType kind, const KindRule& rule) {
  EnsureRuleTable();
  int v = static_cast<int>(kind);
  if (v >= 0 && v < kItemTypeCount) Table()[v] = rule;
  walkersStale = true;
}

}  // namespace pf
