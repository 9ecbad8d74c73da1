/*
 * Maps an element record to the name of the template for its view. A switch answers first, for
 * kinds whose name depends on direction, colour or size and for a number of fixed names; what it
 * leaves goes to a table scan. TemplateName reads only the record and constant tables, so it needs
 * no instance. The constructor and destructor just maintain the pointer that Instance returns.
 */
#include "board_views/game_play_item_manager.hpp"

#include <array>
#include <string>
#include <utility>

namespace pf {

GamePlayItemManager* GamePlayItemManager::sInstance = nullptr;

// The manager built last becomes the instance.
GamePlayItemManager::GamePlayItemManager() { sInstance = this; }
GamePlayItemManager::~GamePlayItemManager() {
  // Destroying an older manager must not clear the pointer to a newer one.
  if (sInstance == this) sInstance = nullptr;
}

namespace {
// Kinds whose template name is "m" + the kind with its first letter raised + "Element".
using K = EItemType;
// The size is spelled out, so a new entry needs it raised: too many entries do not compile, and
// too few leave blank pairs at the end. The names have to be kept letter for letter, as kinds
// ending in digits take an extra underscore before Element and can_group loses its own.
constexpr std::array<std::pair<K, std::string_view>, 47> kByName{{
    {K::cube, "mCubeElement"}, {K::balloon, "mBalloonElement"}, {K::pencil_box, "mPencilBoxElement"},
    {K::cage, "mCageElement"}, {K::metalBox, "mMetalBoxElement"}, {K::nanGua, "mNanGuaElement"},
    {K::paintedEggshell, "mPaintedEggshellElement"}, {K::smallPig, "mSmallPigElement"}, {K::horse, "mHorseElement"},
    {K::candy, "mCandyElement"}, {K::moneyBag, "mMoneyBagElement"}, {K::smallChicken, "mSmallChickenElement"},
    {K::ufo, "mUfoElement"}, {K::movingPig, "mMovingPigElement"}, {K::helicopter, "mHelicopterElement"},
    {K::magicPotion, "mMagicPotionElement"}, {K::virus, "mVirusElement"}, {K::compass, "mCompassElement"},
    {K::windmill, "mWindmillElement"}, {K::clock, "mClockElement"}, {K::penguin, "mPenguinElement"},
    {K::bowling, "mBowlingElement"}, {K::snowman, "mSnowmanElement"}, {K::huoJian, "mHuoJianElement"},
    {K::dieHanTa, "mDieHanTaElement"}, {K::timeBomb, "mTimeBombElement"}, {K::breadMachine, "mBreadMachineElement"},
    {K::bread, "mBreadElement"}, {K::oven, "mOvenElement"}, {K::bird, "mBirdElement"}, {K::lockObj, "mLockObjElement"},
    {K::coconut, "mCoconutElement"}, {K::bubbleContainer, "mBubbleContainerElement"}, {K::jelly, "mJellyElement"},
    {K::propBox, "mPropBoxElement"}, {K::shelf, "mShelfElement"}, {K::birdHouse, "mBirdHouseElement"},
    {K::cakeBox, "mCakeBoxElement"}, {K::mouse, "mMouseElement"}, {K::soda, "mSodaElement"},
    {K::flower, "mFlowerElement"}, {K::smallTower, "mSmallTowerElement"}, {K::tortoise, "mTortoiseElement"},
    {K::rocketBox, "mRocketBoxElement"}, {K::bubbleBox_2_2, "mBubbleBox_2_2_Element"},
    {K::colorChange_3_3, "mColorChange_3_3_Element"}, {K::can_group, "mCanGroupElement"},
}};

// Indexed by the numeric colour, so the order must follow EColorType: 2 gives the red ball. Slot 0
// holds the place of no colour.
constexpr std::array<std::string_view, 7> kColourBalls{"",
                                                       "mColorBallElement_Yellow",
                                                       "mColorBallElement_Red",
                                                       "mColorBallElement_Blue",
                                                       "mColorBallElement_Green",
                                                       "mColorBallElement_Purple",
                                                       "mColorBallElement_Orange"};
}  // namespace

// The views returned point at string literals, so they stay valid for the whole run and callers
// may keep them.
std::string_view GamePlayItemManager::TemplateName(const ElementData& e) {
  switch (e.kind) {
    case K::rocket:
      if (e.rocketDir == ERocketType::horizontal) return "mRocketElementH";
      if (e.rocketDir == ERocketType::vertical) return "mRocketElementV";
      // Returns at once instead of breaking, since a rocket has no entry in the table either.
      return {};
    case K::bomb: return "mBombElement";
    // The colour test comes before the lookup because the array has just seven entries and is not
    // bounds-checked.
    case K::colorBall: return IsCubeColour(e.colour) ? kColourBalls[size_t(e.colour)] : std::string_view{};
    case K::bear: return e.size == 1 ? "mSmallBearElement" : e.size == 2 ? "mBigBearElement" : std::string_view{};
    // The four directions share one template; IceBreakerElement reads the direction back from the
    // record's kind.
    case K::ice_breaker_up:
    case K::ice_breaker_down:
    case K::ice_breaker_left:
    case K::ice_breaker_right: return "mIceBreakerElement";
    case K::bubbleCannon_left: return "mBubbleCannon_L_Element";
    case K::bubbleCannon_right: return "mBubbleCannon_R_Element";
    case K::balloonLauncher_left: return "mBalloonLauncherElement_Left";
    case K::balloonLauncher_right: return "mBalloonLauncherElement_Right";
    case K::box: return "mWoodBoxElement";
    case K::ball: return "BallElement";
    case K::ball_basket: return "BallBasketElement";
    case K::gold_element: return "mGoldElement";
    case K::gold_box: return "mGoldBoxElement";
    case K::small_panda: return "mSmallPandaElement";
    case K::big_panda: return "mBigPandaElement";
    case K::cementWall: return "mCementWall";
    case K::duck_cage: return "mDuckCageElement";
    case K::paint_box: return "mPaintBoxElement";
    case K::big_rocket: return "mBigRocketElement";
    case K::grass_generator: return "mGrassGeneratorElement";
    case K::nuclear_device: return "mNuclearDeviceElement";
    default: break;
  }
  // A kind found in neither the switch nor the table ends as an empty name.
  for (const auto& [kind, name] : kByName)
    if (kind == e.kind) return name;
  return {};
}

}  // namespace pf
