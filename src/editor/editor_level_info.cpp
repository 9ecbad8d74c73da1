/*
 * Holds the reset values of the editor's grid cells and level header, and converts targets and
 * drops between their text form and the lists the panels edit. The drop list is a fixed catalogue
 * in which a weight of 0 means off: parsing changes weights but never adds entries. Saving builds
 * its texts from the lists, not from the stored strings.
 */
#include "editor/editor_level_info.hpp"

#include <cstdio>

#include "board/files/level_texts.hpp"
#include "board/item_types.hpp"

namespace pf {

// Leaves a cell for which Used() and Saved() are both false. Layers and size go back to 1, not 0.
void EditorCell::Clear() {
  exists = 0;
  kind = 0;
  colour = 0;
  layers = 1;
  size = 1;
  bubble = 0;
  cage = 0;
  chain = 0;
  curtain = false;
  ResetContents();
  teleport = 0;
  grass = 0;
  chainNet = 0;
  anchor = {};
}

void EditorLevelInfo::ResetLevel() {
  targetText.clear();
  targets.assign(kTargetSlots, LevelItemCount{});
  totalScore = 100;
  moves = 10;
  dropText.clear();
  drops = DefaultDrops();
  dropNumber = 0;
  direction = 3;
  dropGroups = 0;
  scrollGroups = 0;
}

// A drop missing from this list cannot be switched on by a level's text, because SetDropWeight
// only changes entries already present.
std::vector<DropEntry> EditorLevelInfo::DefaultDrops() {
  using K = EItemType;
  using C = EColorType;
  // Colours and names are paired by index, and the first four are the cubes that start with weight
  // 100, so reordering one array alone mismatches the sprites.
  static const C kColours[] = {C::yellow, C::red, C::blue, C::green, C::purple, C::orange};
  static const char* kNames[] = {"yellow", "red", "blue", "green", "purple", "orange"};
  std::vector<DropEntry> d;
  auto add = [&](K kind, C colour, uint8_t variant, int32_t weight, std::string sprite, std::string label = "") {
    d.push_back(DropEntry{kind, colour, variant, weight, std::move(sprite), std::move(label)});
  };
  // Yellow, red, blue and green cubes with equal chance; everything else off.
  for (int i = 0; i < 6; ++i) add(K::cube, kColours[i], 1, i < 4 ? 100 : 0, std::string("qox_cube_") + kNames[i]);
  add(K::rocket, C::none, 1, 0, "qox_RocketRandomDir");
  add(K::bomb, C::none, 1, 0, "qox_bomb");
  for (int i = 0; i < 6; ++i) add(K::colorBall, kColours[i], 1, 0, std::string("qox_color_") + kNames[i]);
  add(K::balloon, C::none, 1, 0, "qox_Balloon", "普通");
  for (int i = 0; i < 6; ++i) add(K::balloon, kColours[i], 1, 0, std::string("qox_balloon_") + kNames[i]);
  add(K::bear, C::none, 1, 0, "qox_bear01", "小熊");
  for (uint8_t v = 1; v <= 3; ++v) add(K::nanGua, C::none, v, 0, "qox_Watermelon_" + std::to_string(v));
  add(K::paintedEggshell, C::none, 2, 0, "qox_egg_normal");
  add(K::smallPig, C::none, 1, 0, "qox_xiaozhu_1");
  add(K::smallPig, C::none, 2, 0, "qox_xiaozhu_2");
  add(K::horse, C::none, 1, 0, "qox_horse");
  add(K::candy, C::none, 2, 0, "qox_tangguo_2");
  add(K::ufo, C::none, 2, 0, "qox_taideng_1");
  add(K::magicPotion, C::autoMax, 1, 0, "qox_potion_yellow");
  add(K::compass, C::none, 1, 0, "qox_compass_default");
  add(K::penguin, C::none, 1, 0, "qox_penguin_close");
  add(K::rocketBox, C::none, 2, 0, "rocket-box");
  add(K::gold_element, C::none, 1, 0, "gold_element", "金币");
  return d;
}

// The skipped count restarts at zero on each call and may be left null.
std::vector<LevelItemCount> EditorLevelInfo::ParseTargetText(std::string_view text, int* skipped) {
  std::vector<LevelItemCount> out;
  if (skipped) *skipped = 0;
  // The board's own parser, so the editor reads a target text exactly as a level plays it.
  for (const auto& line : LevelTexts::ParseTargetLines(text)) {
    if (!line.ok) {
      if (skipped) ++*skipped;
      continue;
    }
    out.push_back(LevelItemCount{int32_t(line.target.kind), uint8_t(line.target.colour), line.target.required});
  }
  return out;
}

// A drop the text does not mention ends up off, and if two lines share a key the later weight
// wins.
void EditorLevelInfo::ParseDropText(std::string_view text) {
  for (auto& d : drops) d.weight = 0;
  for (const auto& line : LevelTexts::ParseDropLines(text))
    if (line.ok) SetDropWeight(line.entry, line.entry.weight);
}

// Kind, colour and variant must all match; an unknown key changes nothing.
void EditorLevelInfo::SetDropWeight(const DropEntry& key, int32_t weight) {
  for (auto& d : drops)
    if (d.kind == key.kind && d.colour == key.colour && d.variant == key.variant) d.weight = weight;
}

std::vector<DropEntry> EditorLevelInfo::GetActiveDrops() const {
  std::vector<DropEntry> out;
  for (const auto& d : drops)
    if (d.weight > 0) out.push_back(d);
  return out;
}

// Writes one slot per entry of targets, in order, so an empty slot keeps its place.
std::string EditorLevelInfo::BuildTargetText() const {
  std::vector<TargetData> slots;
  for (const auto& t : targets) {
    TargetData d;
    d.kind = EItemType(t.kind);
    d.colour = EColorType(t.colour);
    d.required = t.count;
    slots.push_back(d);
  }
  return LevelTexts::FormatTargets(slots);
}

std::string EditorLevelInfo::BuildDropText() const { return LevelTexts::FormatDrops(drops); }

// Level 12 gives "zvkland_level_0012", and its variant 3 gives "zvkland_level_0012_3". Four digits
// is a minimum, so 12345 keeps all five; even the longest 32-bit values fit in the buffer.
std::string EditorLevelInfo::LevelName(int32_t levelId, int32_t variant) {
  char name[48];
  if (variant != 0) std::snprintf(name, sizeof name, "zvkland_level_%04d_%d", levelId, variant);
  else std::snprintf(name, sizeof name, "zvkland_level_%04d", levelId);
  return name;
}

}  // namespace pf
