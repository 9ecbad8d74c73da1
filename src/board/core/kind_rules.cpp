#include "board/core/kind_rules.hpp"

#include <array>
#include <atomic>
#include <mutex>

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

// Rebuilt whenever a kind is registered, so a question from any thread only reads it.
std::vector<EItemType>& Walkers() {
  static std::vector<EItemType> walkers;
  return walkers;
}

void RebuildWalkers() {
  Walkers().clear();
  for (int k = 0; k < kItemTypeCount; ++k)
    if (Table()[k].collectAtBottom) Walkers().push_back(EItemType(k));
}

// The rule table registers itself once, before the first question about a kind, while the
// boards of a level sim's threads may ask first at the same moment: the others wait for it.
// Registering goes through Register, which asks again on the registering thread.
// The first question after that hands the table to Get's inline read.
std::once_flag registerOnce;
std::atomic<bool> registered{false};
thread_local bool registering = false;

void EnsureRuleTable() {
  if (registered.load(std::memory_order_acquire) || registering) return;
  std::call_once(registerOnce, [] {
    registering = true;
    ElementRuleTable::Default().RegisterWithBoard();
    registering = false;
    RebuildWalkers();
    registered.store(true, std::memory_order_release);
  });
}

}  // namespace

const std::vector<EItemType>& KindRules::CollectedAtBottom() {
  EnsureRuleTable();
  return Walkers();
}

const KindRule& KindRules::GetSlow(EItemType kind) {
  static const KindRule unknown{};
  EnsureRuleTable();
  if (registered.load(std::memory_order_acquire)) sReady.store(Table().data(), std::memory_order_release);
  int v = static_cast<int>(kind);
  return v >= 0 && v < kItemTypeCount ? Table()[v] : unknown;
}

void KindRules::Register(EItemType kind, const KindRule& rule) {
  EnsureRuleTable();
  int v = static_cast<int>(kind);
  if (v >= 0 && v < kItemTypeCount) Table()[v] = rule;
  RebuildWalkers();
}

}  // namespace pf
