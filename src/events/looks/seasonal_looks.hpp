#pragma once

namespace pf {

class Node;

// Where the holiday looks sit, added onto the built templates:
// - home screen: the Play button wears holly at Christmas and a firework at New Year
//   (SeasonalSkinObject) and hearts on Lover Day (LoverDay2024Switch); the old Christmas look's
//   cap and snow (ChristmasSwitch, ChristmasSnowWidget) stay off;
// - victory screen: its title banner carries holly at Christmas (Chrismas2022Switch) and a
//   firework at New Year (NewYear2023Switch);
// - fail and replay screens: the level badge turns into the festival badge (FestivalSwitch), and
//   into that badge with hearts on Lover Day (LoverDay2024Switch);
// - level preview: the hard tag wears hearts on Lover Day (LoverDay2024Switch);
// - level HUD: the level name, moves and goal captions take the Lover Day outline
//   (LoverDay2024MainTextColorSwitch).
namespace seasonal_looks {
void DecorateHomeScreen(Node& window);
void DecorateVictory(Node& window);
void DecorateRetryScreen(Node& window);
void DecoratePreview(Node& window);
void DecorateHud(Node& window);
}  // namespace seasonal_looks

}  // namespace pf
