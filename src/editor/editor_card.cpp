/*
 * Builds the fixed list of cards the level editor offers and works out the pictures each card
 * shows. Build adds the cards in order and numbers them at the end, so a card's id is its
 * position; EditorCards does this once and then hands out the same list. CardLook picks fixed art
 * for tools, teleports and covers, and asks ElementLook for the other kinds, which takes the parts
 * from the board's own element view. ElementIcon goes through CardLook too and keeps a single
 * picture.
 */
#include "editor/editor_card_list.hpp"

#include <algorithm>
#include <array>

namespace pf {
namespace {
using K = EItemType;
using C = EColorType;

// This array and the two name arrays below are read with the same index, so they must keep one
// order: index 2 is blue, "blue" and "Blue".
constexpr std::array<C, 6> kColours{C::yellow, C::red, C::blue, C::green, C::purple, C::orange};
constexpr std::array<const char*, 6> kColourNames{"yellow", "red", "blue", "green", "purple", "orange"};
constexpr std::array<const char*, 6> kCapitalNames{"Yellow", "Red", "Blue", "Green", "Purple", "Orange"};

struct Builder {
  std::vector<EditorCard> cards;

  // The returned reference points into the vector, and the next Add may move the cards. Set the
  // fields before adding another card and do not keep the reference. Fields left alone keep the
  // defaults of EditorCard.
  EditorCard& Add(K kind, std::string sprite, std::string label = "") {
    EditorCard& c = cards.emplace_back();
    c.kind = kind;
    c.sprite = std::move(sprite);
    c.label = std::move(label);
    return c;
  }
  // The same kind in the six colours; `sprite` builds each name from the colour's name.
  template <class Sprite>
  void Colours(K kind, Sprite sprite, uint8_t layers = 1, uint8_t size = 1) {
    for (size_t i = 0; i < kColours.size(); ++i) {
      // The callback gets the index and not the name, so that a caller can use a name table of its
      // own, as the time bombs do.
      EditorCard& c = Add(kind, sprite(i));
      c.colour = kColours[i];
      c.layers = layers;
      c.size = size;
    }
  }
};

std::vector<EditorCard> Build() {
  Builder b;
  b.Add(K::none, "qox_map", "board").cellTool = true;
  // The line above used up the returned reference on cellTool, so the second field is set through
  // the last card.
  b.cards.back().layers = 0;
  // Kind none with no teleport mark and no cellTool is what CardLook recognises as the eraser.
  b.Add(K::none, "qox_target_X", "delete").layers = 0;
  // autoMax marks a random colour. ElementLook draws it without a colour, and CardLook lays the
  // die over it.
  b.Add(K::cube, "qox_cube_caise").colour = C::autoMax;
  b.Colours(K::cube, [](size_t i) { return std::string("qox_cube_") + kColourNames[i]; });
  const char* rockets[] = {"qox_RocketH", "qox_RocketV", "qox_RocketRandomDir"};
  // The loop index is stored as the rocket type and later cast to ERocketType, so the order of the
  // names must match that enum. The "random" label also makes CardLook add the die.
  for (int i = 0; i < 3; ++i) b.Add(K::rocket, rockets[i], i == 2 ? "random" : "").rocketType = i;
  b.Add(K::bomb, "qox_bomb");
  b.Colours(K::colorBall, [](size_t i) { return std::string("qox_color_") + kColourNames[i]; });
  b.Add(K::colorBall, "qox_ball_caise").colour = C::autoMax;
  b.Add(K::propBox, "propBox_3").layers = 3;
  b.Add(K::balloon, "qox_Balloon");
  b.Colours(K::balloon, [](size_t i) { return std::string("qox_balloon_") + kColourNames[i]; });
  b.Add(K::balloon, "qox_qiqiu_caise", "random").colour = C::autoMax;
  b.Add(K::ball, "volleyball");
  b.Add(K::ball_basket, "volleyball_basket");
  for (uint8_t n = 1; n <= 3; ++n) b.Add(K::box, "qox_box_" + std::to_string(n)).layers = n;
  // Gives 18 cards, three layer counts for each colour: i = 1 and n = 2 make "qox_box_red_2", a
  // red box with 2 layers.
  for (size_t i = 0; i < kColours.size(); ++i)
    for (uint8_t n = 1; n <= 3; ++n) {
      EditorCard& c = b.Add(K::box, std::string("qox_box_") + kColourNames[i] + "_" + std::to_string(n));
      c.colour = kColours[i];
      c.layers = n;
    }
  // The three cards share one sprite name and differ in label and layers. Their die comes from the
  // autoMax colour, since the label is not exactly "random".
  for (uint8_t n = 1; n <= 3; ++n) {
    EditorCard& c = b.Add(K::box, "qox_muxiang_caise", "Color " + std::to_string(n));
    c.colour = C::autoMax;
    c.layers = n;
  }
  {
    EditorCard& big = b.Add(K::bear, "qox_gameTarget_bigDog", "big");
    big.layers = 0;
    big.size = 2;
  }
  b.Add(K::bear, "qox_bear01").layers = 0;
  b.Add(K::tortoise, "tortoise").layers = 0;
  b.Add(K::chains, "chains_1").layers = 1;
  b.Add(K::chains, "chains").layers = 2;
  b.Add(K::cage, "qox_tielongzi").layers = 1;
  b.Add(K::cage, "qox_tielongzi_02").layers = 2;
  b.Add(K::grass, "grass", "grass");
  b.Add(K::grass_generator, "grass_generator", "草坪");
  b.Add(K::chainNet, "gameTarget_chainNet");
  b.Add(K::bubble, "qox_bubble").layers = 0;
  b.Add(K::bubbleContainer, "qox_bubbleContainer");
  b.Add(K::metalBox, "qox_metalBox_1");
  b.Add(K::lockObj, "HeartShapeCake_2").layers = 2;
  b.Add(K::nanGua, "qox_Watermelon_3").layers = 3;
  b.Add(K::jelly, "jelly_4").layers = 4;
  b.Add(K::smallTower, "small_tower").layers = 4;
  b.Add(K::paintedEggshell, "qox_egg_normal").layers = 2;
  b.Add(K::smallPig, "qox_xiaozhu_1").layers = 1;
  b.Add(K::smallPig, "qox_xiaozhu_2").layers = 2;
  b.Add(K::horse, "qox_horse");
  b.Add(K::candy, "qox_tangguo_2").layers = 2;
  b.Add(K::moneyBag, "qox_qiandai_2").layers = 2;
  b.Add(K::cakeBox, "qox_cakeBox_4").layers = 4;
  b.Add(K::duck_cage, "qox_editor_duck_cage").layers = 2;
  b.Add(K::coconut, "coconut_2").layers = 2;
  b.Add(K::ufo, "qox_taideng_1").layers = 2;
  b.Add(K::movingPig, "qox_movingPig", "movable");
  b.Add(K::helicopter, "qox_zhishengji");
  b.Colours(K::magicPotion, [](size_t i) { return std::string("qox_potion_") + kColourNames[i]; });
  b.Add(K::virus, "qox_bingdu");
  const char* compasses[] = {"qox_compass_default", "qox_compassUp", "qox_compassRight", "qox_compassDown",
                             "qox_compassLeft"};
  // d is stored as the raw direction and later cast to EDir, so the names must stay in the order
  // of that enum's numbers, with the random one at 0.
  for (int d = 0; d < 5; ++d) b.Add(K::compass, compasses[d], d == 0 ? "random" : "").direction = d;
  {
    EditorCard& w = b.Add(K::windmill, "qox_target_fengche");
    w.layers = 4;
    w.direction = static_cast<int32_t>(EDir::up);
  }
  b.Add(K::clock, "qox_xiaoniaobaoshi_2").layers = 2;
  b.Add(K::penguin, "qox_penguin_open").openStatus = static_cast<int32_t>(EOpenStatus::open);
  b.Add(K::penguin, "qox_penguin_close").openStatus = static_cast<int32_t>(EOpenStatus::close);
  {
    EditorCard& c = b.Add(K::can_group, "qox_canGroup_1");
    c.layers = 9;
    c.size = 2;
  }
  // Big rockets: up, down, left, right, each in the six colours.
  const std::pair<EDir, const char*> rocketDirs[] = {
      {EDir::up, "Up"}, {EDir::down, "Down"}, {EDir::left, "Left"}, {EDir::right, "Right"}};
  // Gives 24 cards, with names such as "rocket_Up_Yellow". These sprites need the capitalised
  // colour names.
  for (const auto& [dir, name] : rocketDirs)
    for (size_t i = 0; i < kColours.size(); ++i) {
      EditorCard& c = b.Add(K::big_rocket, std::string("rocket_") + name + "_" + kCapitalNames[i]);
      c.colour = kColours[i];
      c.layers = 10;
      c.direction = static_cast<int32_t>(dir);
    }
  // For cards that need both layers and size; chaining on Add can set only one field per line.
  auto big = [&](K kind, const char* sprite, uint8_t layers, uint8_t size, const char* label = "") {
    EditorCard& c = b.Add(kind, sprite, label);
    c.layers = layers;
    c.size = size;
  };
  big(K::snowman, "qox_target_snowman", 3, 2);
  big(K::gold_box, "gold_box", 7, 2, "黄金箱");
  big(K::bubbleBox_2_2, "gameTarget_bubbleBox_2_2", 5, 2);
  b.Colours(K::colorChange_3_3, [](size_t i) { return std::string("editor-colorChange_") + kColourNames[i]; }, 8, 3);
  big(K::nuclear_device, "nuclear_device", 8, 3, "核弹");
  big(K::soda, "soda_base", 4, 2);
  b.Add(K::flower, "qox_flower");
  big(K::huoJian, "qox_huojianGroup", 4, 2);
  big(K::dieHanTa, "qox_dieluohan_4", 4, 2);
  big(K::paint_box, "qox_editor_paint_box", 5, 2);
  b.Add(K::pencil_box, "qox_pencil_box");
  b.Add(K::breadMachine, "qox_breadMachine");
  b.Add(K::bread, "qox_bread");
  b.Add(K::oven, "owl-house");
  b.Add(K::bird, "qox_editor_bird").layers = 3;
  b.Add(K::bubbleCannon_left, "qox_bubbleCannon_L", "left");
  b.Add(K::bubbleCannon_right, "qox_bubbleCannon_L", "right");
  b.Add(K::balloonLauncher_left, "balloonLauncher_left");
  b.Add(K::balloonLauncher_right, "balloonLauncher_right");
  b.Add(K::rocketBox, "rocket-box").layers = 2;
  // Must follow the order of kColours, because the callback below picks the sprite by colour
  // index.
  const char* bombs[] = {"qox_bombYellow", "qox_bombRed", "qox_bombBlue", "qox_bombGreen", "qox_bombPurple", "qox_bombOrange"};
  b.Colours(K::timeBomb, [&](size_t i) { return std::string(bombs[i]); });
  b.Add(K::timeBomb, "qox_bombYellow", "random").colour = C::autoMax;
  b.Add(K::shelf, "shelf_1").layers = 2;
  b.Add(K::cementWall, "cement_wall").layers = 5;
  b.Add(K::gold_element, "gold_element", "coin");
  // Both curtain cards have the same kind and sprite. panelTool tells them apart and gives this
  // one the edit badge in CardLook.
  b.Add(K::curtains, "icon_curtains", "edit").panelTool = true;
  b.Add(K::curtains, "icon_curtains", "put");
  b.Add(K::small_panda, "gameTarget_panda", "small").layers = 0;
  big(K::big_panda, "gameTarget_panda", 0, 2, "big");
  b.Add(K::ice_breaker_up, "gameTarget_ice", "编辑冰块").panelTool = true;
  for (K k : {K::ice_breaker_up, K::ice_breaker_down, K::ice_breaker_left, K::ice_breaker_right})
    b.Add(k, std::string(ItemTypeName(k))).layers = 0;
  // Odd marks are entrances and even marks exits, two to a pair: mark 5 is the entrance of pair 3
  // and mark 6 its exit. Counting starts at 1 because 0 means that a card is no teleport.
  for (int mark = 1; mark <= 18; ++mark) {
    const int pair = (mark + 1) / 2;
    const bool entrance = mark % 2 == 1;
    EditorCard& c = b.Add(K::none, (entrance ? "tpIn_" : "tpOut_") + std::to_string(pair), entrance ? "in" : "out");
    c.teleport = mark;
  }
  // Numbered last, so ids have no gaps and match the index in the list. A card inserted in the
  // middle shifts the ids of the cards after it.
  for (size_t i = 0; i < b.cards.size(); ++i) b.cards[i].id = static_cast<int32_t>(i);
  // A member of a local is not moved by a plain return, so without std::move the whole list would
  // be copied.
  return std::move(b.cards);
}

}  // namespace

const std::vector<EditorCard>& EditorCards() {
  // Built at the first call and kept until the program ends, so references to the list and its
  // cards stay valid.
  static const std::vector<EditorCard> cards = Build();
  return cards;
}

}  // namespace pf

// ---- looks ----

#include "board/core/element_data.hpp"
#include "board_views/board_frame.hpp"
#include "board_views/element_templates.hpp"
#include "board_views/element_view.hpp"
#include "editor/card_edit_element.hpp"

namespace pf {
namespace {
constexpr const char* kArt = "art/app/editor_panels/";

// What the board's element view shows for the card's element, parts in draw order.
std::vector<CardLookPart> ElementLook(const EditorCard& card) {
  // The view takes a list and an index, so the single element sits in a list of one. It must
  // outlive the view's use, which ends when this function has copied the parts out.
  std::vector<ElementData> elements(1);
  ElementData& e = elements[0];
  e.alive = true;
  e.index = 0;
  e.kind = card.kind;
  e.colour = card.colour == EColorType::autoMax ? EColorType::none : card.colour;
  e.size = card.size;
  e.dir = static_cast<EDir>(card.direction);
  e.rocketDir = static_cast<ERocketType>(card.rocketType);
  // Cards with 0 layers, such as the bears, are drawn as if they had 1; the card itself keeps its
  // 0.
  e.layers = std::max<int>(1, card.layers);
  e.openStatus = static_cast<EOpenStatus>(card.openStatus);
  ElementView view;
  view.SetData(&elements, 0);
  std::vector<CardLookPart> parts;
  if (!CardEditElement::BuildLook(view)) return parts;
  const float cell = BoardFrame::kCell;
  for (const ViewLook& look : view.mLooks) {
    // Keeps only visible pictures: hidden looks, looks without a sprite and looks that carry text
    // are left out.
    if (!look.shown || look.sprite.empty() || !look.text.empty()) continue;
    // Converts board units to cells, so a part half a cell to the right gets x 0.5. The size is
    // scaled by the horizontal factor alone.
    parts.push_back({look.sprite, look.t.x / cell, look.t.y / cell, look.size / cell * look.t.sx});
  }
  return parts;
}

}  // namespace

std::vector<CardLookPart> CardLook(const EditorCard& card) {
  using K = EItemType;
  const std::string art = kArt;
  // Has to come before the kind check: the board tool is also of kind none without a teleport mark
  // and would otherwise get the eraser picture.
  if (card.cellTool) return {{"art/board/cells/back.svg"}};
  if (card.kind == K::none) {
    if (card.teleport == 0) return {{art + "eraser.svg"}};
    // The same numbering as in Build: mark 7 gives "tp_in_4.svg" and mark 8 "tp_out_4.svg".
    const int pair = (card.teleport + 1) / 2;
    return {{std::string("art/board/teleport/") + (card.teleport % 2 ? "tp_in_" : "tp_out_") +
             std::to_string(pair) + ".svg"}};
  }
  std::vector<CardLookPart> parts;
  // The kinds listed here use fixed art and skip the element view. For cages and chains the layer
  // count is part of the file name, so each count in use needs its own picture.
  switch (card.kind) {
    case K::cage: parts = {{"art/board/covers/cage_" + std::to_string(card.layers) + ".svg"}}; break;
    case K::chains: parts = {{"art/board/covers/rope_" + std::to_string(card.layers) + ".svg"}}; break;
    case K::grass: parts = {{"art/board/covers/grass.svg"}}; break;
    case K::chainNet: parts = {{"art/board/covers/chain_net.svg"}}; break;
    case K::bubble: parts = {{"art/board/covers/bubble.svg"}}; break;
    case K::curtains: parts = {{"art/board/curtains/cloth.svg"}}; break;
    default: parts = ElementLook(card); break;
  }
  // A random colour is painted as whatever the level draws: the plain look under a die.
  if (card.colour == EColorType::autoMax || card.label == "random") parts.push_back({art + "random.svg", 0.3f, -0.3f, 0.5f});
  // Sits at the same spot as the die and comes after it in the list, so on a card with both it
  // would be the later part.
  if (card.panelTool) parts.push_back({art + "edit.svg", 0.3f, -0.3f, 0.5f});
  return parts;
}

}  // namespace pf

namespace pf {

std::string ElementIcon(EItemType kind, EColorType colour, int layers) {
  EditorCard card;
  card.kind = kind;
  card.colour = colour;
  // Clamped before the narrowing cast: 300 becomes 255 instead of wrapping round to 44, and -1
  // becomes 0.
  card.layers = static_cast<uint8_t>(std::clamp(layers, 0, 255));
  // Returns the first part that is not editor art, which passes over the die, the edit badge and
  // the eraser. The prefix in the test has to stay equal to kArt.
  for (const CardLookPart& part : CardLook(card))
    if (part.sprite.rfind("art/app/editor_panels/", 0) != 0) return part.sprite;
  // Reached when no part is left, for example for kind none, whose only part is the eraser.
  // Callers then get an empty name.
  return {};
}

}  // namespace pf
