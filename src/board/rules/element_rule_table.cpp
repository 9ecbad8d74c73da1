/*
 * Turns the JSON rule text into one ElementRule per element kind and passes a reduced form of
 * those rules to the board core. Loading first fills the table with inert defaults, then
 * overwrites the rows that the text supplies, so a lookup has a row to return even after a failed
 * load. Registration does nothing until a load has succeeded, and the level cell check reads the
 * same rows. Problems with single rows are logged and skipped; only text that is not a rule table
 * makes the load fail.
 */
#include "board/rules/element_rule_table.hpp"
#include "engine/json_text.hpp"

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "board/core/kind_rules.hpp"
#include "board/files/level_cell_data.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// Looks the string up in a name list whose positions are the enum's values, so each list must keep
// the order of its enum. A missing key gives the fallback without a log line; a value that is not
// a string, or is not in the list, gives the fallback with a warning.
template <typename E, size_t N>
E ParseEnum(const nlohmann::json& row, const char* key, const std::array<std::string_view, N>& names,
            E fallback, std::string_view kind) {
  if (!row.contains(key)) return fallback;
  if (row[key].is_string()) {
    const std::string text = row[key].get<std::string>();
    for (size_t i = 0; i < N; ++i) {
      if (names[i] == text) return static_cast<E>(i);
    }
  }
  Log::Warning(std::string("element rules: bad ") + key + " on " + std::string(kind));
  return fallback;
}

constexpr std::array<std::string_view, 4> kHitNames{"none", "neighbour", "booster", "both"};
// The first entry is the empty string, so a row may write "" for no action; the word "none" is not
// in this list and would be warned about. The turn and part lists work the same way, while the hit
// and class lists spell out "none".
constexpr std::array<std::string_view, 16> kActionNames{
    "", "fire", "givePencil", "giveCake", "breadMachine", "bubbleCannon", "balloonLauncher",
    "iceBreaker", "bigRocket", "rocketBox", "ballBasket", "bubbleContainer", "bubbleBox",
    "grassGenerator", "propBox", "nuclear"};
constexpr std::array<std::string_view, 6> kTurnNames{"", "compass", "countdown", "toggle", "spread", "hop"};
constexpr std::array<std::string_view, 3> kPartNames{"", "colour", "index"};
constexpr std::array<std::string_view, 9> kClassNames{
    "none", "booster", "combo", "cube", "obstacle", "collectible", "device", "product", "overlay"};

int IntField(const nlohmann::json& row, const char* key, int fallback) {
  return row.contains(key) && row[key].is_number_integer() ? row[key].get<int>() : fallback;
}
bool BoolField(const nlohmann::json& row, const char* key, bool fallback) {
  return row.contains(key) && row[key].is_boolean() ? row[key].get<bool>() : fallback;
}

// Beyond being barred from levels, such a rule has no target, so CountedKind returns none for it
// and no goal counts it.
ElementRule SafeDefault(EItemType kind) {
  ElementRule rule;
  rule.kind = kind;
  rule.allowedInLevel = false;
  return rule;
}

}  // namespace

bool ElementRuleTable::LoadFromText(std::string_view text) {
  // The reset comes before parsing, so a failed load leaves defaults and never a mix with rows of
  // an earlier load.
  for (int i = 0; i < kItemTypeCount; ++i) mRules[i] = SafeDefault(static_cast<EItemType>(i));
  mLoaded = false;
  const nlohmann::json doc = ParseJson(text);
  if (doc.is_discarded() || !doc.contains("kinds") || !doc["kinds"].is_array()) {
    Log::Error("element rules: not a rule table");
    return false;
  }
  std::array<bool, kItemTypeCount> seen{};
  for (const auto& row : doc["kinds"]) {
    if (!row.is_object() || !row.contains("kind") || !row["kind"].is_string()) continue;
    const std::string name = row["kind"].get<std::string>();
    // A row belongs to the kind whose value name it gives; aliases (smallChicken is read as
    // cakeBox in level texts) do not redirect it.
    EItemType kind = ParseItemType(name);
    // Undoes the alias step for real kind names: "smallChicken" parses to cakeBox, then this
    // search sets it back to smallChicken. A pure alias such as "duck" is not in the name table,
    // so it stays bear and fails the name comparison that follows, as does an unknown word that
    // parsed to autoMax.
    for (int i = 0; i < kItemTypeCount; ++i)
      if (ItemTypeName(static_cast<EItemType>(i)) == name) kind = static_cast<EItemType>(i);
    if (ItemTypeName(kind) != name) {
      Log::Warning("element rules: unknown kind " + name);
      continue;
    }
    ElementRule rule;
    rule.kind = kind;
    rule.cls = ParseEnum(row, "cls", kClassNames, KindClass::none, name);
    rule.layers = IntField(row, "layers", 1);
    rule.size = IntField(row, "size", 1);
    rule.hitBy = ParseEnum(row, "hit", kHitNames, HitBy::none, name);
    rule.colourKey = BoolField(row, "colourKey", false);
    rule.falls = BoolField(row, "falls", false);
    rule.blocks = BoolField(row, "blocks", false);
    rule.collectAtBottom = row.value("collect", std::string()) == "bottom";
    rule.allowedInLevel = BoolField(row, "level", true);
    // Without a "target" key a kind counts for goals of its own kind. An empty string turns
    // counting off, and another name redirects it, with the level text aliases applied.
    rule.target = kind;
    if (row.contains("target") && row["target"].is_string()) {
      const std::string t = row["target"].get<std::string>();
      rule.target = t.empty() ? EItemType::none : ParseItemType(t);
    }
    if (row.contains("targetBig") && row["targetBig"].is_string()) {
      rule.targetBig = ParseItemType(row["targetBig"].get<std::string>());
    }
    rule.parts = IntField(row, "parts", 0);
    rule.partKey = ParseEnum(row, "partKey", kPartNames, PartKey::none, name);
    rule.onHit = ParseEnum(row, "onHit", kActionNames, HitAction::none, name);
    rule.turn = ParseEnum(row, "turn", kTurnNames, TurnAction::none, name);
    rule.score = IntField(row, "score", 0);
    rule.why = row.value("why", std::string());
    // Zero layers and zero parts are valid; a size must be 1 to 3. One bad number discards the
    // whole row, yet the kind is still marked as seen, so it gets this warning and not the one for
    // a missing row.
    if (rule.size < 1 || rule.size > 3 || rule.layers < 0 || rule.parts < 0) {
      Log::Warning("element rules: bad size, layers or parts on " + name);
      rule = SafeDefault(kind);
    }
    // When two rows name the same kind, the later one replaces the earlier.
    mRules[static_cast<int>(kind)] = rule;
    seen[static_cast<int>(kind)] = true;
  }
  for (int i = 0; i < kItemTypeCount; ++i) {
    if (!seen[i]) {
      Log::Warning("element rules: no row for " + std::string(ItemTypeName(static_cast<EItemType>(i))));
    }
  }
  mLoaded = true;
  return true;
}

bool ElementRuleTable::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("element rules: cannot open " + path);
    // Run for its reset: rows from an earlier load must not stay in force when the new file cannot
    // be opened.
    LoadFromText("");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadFromText(text.str());
}

const ElementRuleTable& ElementRuleTable::Default() {
  // A function-local static is built once, on the first call, even when several threads arrive
  // together. The load result is dropped here, so callers learn of a failure through Loaded().
  static const ElementRuleTable table = [] {
    ElementRuleTable t;
    const auto text = ReadDataFile(std::string(kFileName));
    t.LoadFromText(text ? *text : std::string_view());
    return t;
  }();
  return table;
}

const ElementRule& ElementRuleTable::Get(EItemType kind) const {
  const int i = static_cast<int>(kind);
  // An out-of-range value, which a cast from file data can produce, gets the row of none. The
  // reference points into this table, so a later load changes what it shows.
  return mRules[i >= 0 && i < kItemTypeCount ? i : static_cast<int>(EItemType::none)];
}

void ElementRuleTable::RegisterWithBoard() const {
  if (!mLoaded) return;
  for (const ElementRule& rule : mRules) {
    KindRule k;
    // Overlay kinds take this short path and keep the KindRule defaults for all but two fields.
    if (rule.cls == KindClass::overlay) {
      // Covers are cell fields: playable on a cell, never as an element. Curtains are built by
      // the board from the curtain records; bigDog is only a goal name.
      k.cover = rule.kind == EItemType::cage || rule.kind == EItemType::bubble || rule.kind == EItemType::chains ||
                rule.kind == EItemType::grass || rule.kind == EItemType::chainNet;
      k.playable = rule.kind == EItemType::curtains;
      KindRules::Register(rule.kind, k);
      continue;
    }
    k.playable = rule.allowedInLevel;
    k.falls = rule.falls;
    k.booster = rule.cls == KindClass::booster || rule.cls == KindClass::combo;
    // Derived from the class alone; the row's own "blocks" field is not passed on here.
    k.blocking = rule.cls == KindClass::cube || rule.cls == KindClass::obstacle;
    k.collectAtBottom = rule.collectAtBottom;
    k.tapFeedback = rule.kind == EItemType::ball_basket || rule.kind == EItemType::ball ||
                    rule.kind == EItemType::grass_generator || rule.kind == EItemType::gold_box ||
                    (rule.kind >= EItemType::ice_breaker_up && rule.kind <= EItemType::ice_breaker_right);
    k.defaultLayers = rule.layers;
    k.score = rule.score;
    k.defaultSize = rule.size;
    k.parts = rule.parts;
    k.colourParts = rule.partKey == PartKey::colour;
    k.startsOpen = rule.turn == TurnAction::toggle && rule.kind == EItemType::penguin;
    KindRules::Register(rule.kind, k);
  }
}

std::string ElementRuleTable::CheckLevelCell(const LevelCellData& cell) const {
  // Must come before the cast and the lookup, since Get would quietly answer an outside value with
  // the row of none. Valid kinds are 0 to 93, so 94 is refused. The tests return at the first
  // failure, so a cell with several faults reports one.
  if (cell.kind < 0 || cell.kind >= kItemTypeCount) return "kind out of range";
  const EItemType kind = static_cast<EItemType>(cell.kind);
  const ElementRule& rule = Get(kind);
  if (kind == EItemType::smallChicken) return "";  // read as cakeBox
  if (!rule.allowedInLevel) return "kind " + std::string(ItemTypeName(kind)) + " may not stand in a level";
  if (cell.size < 1 || cell.size > 3) return "size out of range";
  if (cell.cage > 2 || cell.chain > 2) return "cover level out of range";
  if (cell.colour > static_cast<int>(EColorType::autoMax)) return "colour out of range";
  if (cell.teleport > 30) return "teleport mark out of range";
  return "";
}

}  // namespace pf
