#pragma once
#include <cstdint>
#include <string_view>

namespace pf {

// Board element kinds. Level files store these values, level texts store the names: the
// numbering is a file format and must never be reordered. Values that the game's tables fix
// (boosters, cube, the devices) sit where those tables put them; the rest follow the order in
// which the kinds are listed everywhere else.
enum class EItemType : int32_t {
  none = 0,
  rocket = 1,
  bomb = 2,
  colorBall = 3,
  rocket_bomb = 4,
  colorBall_rocket = 5,
  rocket_rocket = 6,
  bomb_bomb = 7,
  colorBall_bomb = 8,
  colorBall_2 = 9,
  cube = 10,
  balloon = 11,
  pencil_box = 12,
  pencil = 13,
  cage = 14,
  bubble = 15,
  metalBox = 16,
  nanGua = 17,
  paintedEggshell = 18,
  smallPig = 19,
  horse = 20,
  candy = 21,
  moneyBag = 22,
  smallChicken = 23,
  ufo = 24,
  movingPig = 25,
  helicopter = 26,
  magicPotion = 27,
  virus = 28,
  compass = 29,
  windmill = 30,
  clock = 31,
  penguin = 32,
  bowling = 33,
  snowman = 34,
  huoJian = 35,
  dieHanTa = 36,
  timeBomb = 37,
  chains = 38,
  grass = 39,
  bear = 40,
  box = 41,
  bigDog = 42,
  breadMachine = 43,
  bread = 44,
  oven = 45,
  cake = 46,
  bird = 47,
  bubbleCannon_left = 48,
  bubbleCannon_right = 49,
  lockObj = 50,
  coconut = 51,
  flyBird = 52,
  bubbleContainer = 53,
  jelly = 54,
  propBox = 55,
  shelf = 56,
  birdHouse = 57,
  cakeBox = 58,
  mouse = 59,
  soda = 60,
  flower = 61,
  smallTower = 62,
  tortoise = 63,
  chainNet = 64,
  duck_cage = 65,
  paint_box = 66,
  balloonLauncher_left = 67,
  balloonLauncher_right = 68,
  big_rocket = 69,
  can_group = 70,
  rocketBox = 71,
  curtains = 72,
  bubbleBox_2_2 = 73,
  colorChange_3_3 = 74,
  ball = 75,
  ball_basket = 76,
  gold_element = 77,
  small_panda = 78,
  big_panda = 79,
  cementWall = 80,
  snail = 81,
  small_bear_2022 = 82,
  big_bear_2022 = 83,
  small_panda_2022_5_17 = 84,
  big_panda_2022_5_17 = 85,
  ice_breaker_up = 86,
  ice_breaker_down = 87,
  ice_breaker_left = 88,
  ice_breaker_right = 89,
  grass_generator = 90,
  gold_box = 91,
  nuclear_device = 92,
  autoMax = 93,
};
inline constexpr int kItemTypeCount = 94;

enum class EColorType : uint8_t { none = 0, yellow, red, blue, green, purple, orange, autoMax };
inline constexpr int kColorTypeCount = 8;

enum class EDir : uint8_t { none = 0, up, right, down, left };
enum class ERocketType : uint8_t { horizontal = 0, vertical, randomDir };
enum class EOpenStatus : uint8_t { none = 0, open, close };

// Value names as level texts and reports write them.
std::string_view ItemTypeName(EItemType kind);
std::string_view ColorTypeName(EColorType colour);
// Exact name; "duck" -> bear, "mianBao" -> pencil, "smallChicken" -> cakeBox; unknown -> autoMax.
EItemType ParseItemType(std::string_view text);
// Exact name; unknown -> autoMax.
EColorType ParseColorType(std::string_view text);

inline bool IsBoosterKind(EItemType k) {
  return static_cast<int>(k) >= 1 && static_cast<int>(k) <= 9;
}
inline bool IsCubeColour(EColorType c) {
  return c >= EColorType::yellow && c <= EColorType::orange;
}

}  // namespace pf
