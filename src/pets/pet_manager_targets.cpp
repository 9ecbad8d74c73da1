// The skill target picker: random cells of the board that serve the level's goals.
#include <vector>

#include "board/core/game_play.hpp"
#include "frame/app_random.hpp"
#include "pets/pet_manager.hpp"

namespace pf {
namespace {

// Carries both the grid cell and the element's own local position, so an element needs no
// conversion through CellToWorld.
BoardTarget OfElement(const ElementData& e) {
  const auto p = e.GetLocalPosition();
  return BoardTarget(e.gridX, e.gridY, p.x, p.y, p.z);
}

void AddElements(std::vector<BoardTarget>& out, const std::vector<ElementData*>& elements) {
  for (const ElementData* e : elements) out.push_back(OfElement(*e));
}

std::vector<ElementData*> Elements(GamePlay& board, EItemType kind) {
  return board.FindElementsOfKind(kind, false, true, true);
}

// A walker's front cell counts when something there stops it: a cage, a blocking element or a
// booster, and no closed curtain over it.
bool FrontCellBlocks(GamePlay& board, GridPos p) {
  const CellData* c = board.GetCell(p);
  // The curtain is tested before the cage, so a caged cell under a closed curtain does not count.
  if (!c || !c->exists || c->curtainLock > 0) return false;
  if (c->cageLevel > 0) return true;
  const ElementData* e = board.ElementAt(c->elementIndex);
  return e && e->alive &&
         (e->blocking || e->kind == EItemType::rocket || e->kind == EItemType::bomb || e->kind == EItemType::colorBall);
}

// Walkers step along the level's paths; this board keeps none, so a walker has no front cell of
// its path and only the second front cell of a walker two cells wide is looked at.
void AddFrontCells(GamePlay& board, std::vector<BoardTarget>& out, const std::vector<ElementData*>& walkers) {
  for (const ElementData* w : walkers) {
    if (w->size != 2) continue;
    // The second front cell lies one column right and one row less than the anchor: a walker of
    // size 2 at (3, 5) looks at (4, 4).
    const GridPos second{w->gridX + 1, w->gridY - 1};
    if (FrontCellBlocks(board, second)) out.push_back(PetManager::CellToWorld(second.x, second.y, 1));
  }
}

// Translates a goal into the places a skill should hit, which are often not elements of the goal's
// own kind. A kind that no case and no range covers gives an empty list, and PickSkillTargets then
// returns nothing.
std::vector<BoardTarget> Candidates(GamePlay& board, EItemType kind, EColorType colour) {
  std::vector<BoardTarget> out;
  switch (kind) {
    case EItemType::cube:
      // For cubes autoMax stands for every colour, while any other value is passed on as the one
      // colour to find.
      if (colour == EColorType::autoMax) AddElements(out, Elements(board, EItemType::cube));
      else AddElements(out, board.FindCubesOfColor(colour, true, true));
      break;
    case EItemType::balloon:
    case EItemType::box:
      // Here autoMax selects the coloured elements and none the colourless ones. A request for one
      // particular colour finds nothing.
      if (colour != EColorType::autoMax && colour != EColorType::none) break;
      for (const ElementData* e : Elements(board, kind))
        if ((colour == EColorType::none) == (e->colour == EColorType::none)) out.push_back(OfElement(*e));
      break;
    // The goal counts pencils, but the skill has to hit the boxes, so pencil_box elements are the
    // targets. Cakes and ovens below work the same way.
    case EItemType::pencil: AddElements(out, Elements(board, EItemType::pencil_box)); break;
    case EItemType::cake: AddElements(out, Elements(board, EItemType::oven)); break;
    case EItemType::ball: {
      auto balls = Elements(board, EItemType::ball);
      // Baskets are a fallback, used only while no ball is found on the board. One loose ball is
      // enough to leave all baskets out.
      AddElements(out, balls.empty() ? Elements(board, EItemType::ball_basket) : balls);
      break;
    }
    case EItemType::shelf:
      // A shelf counts only with two or more layers, so one with a single layer is not offered.
      for (const ElementData* e : Elements(board, EItemType::shelf))
        if (e->layers >= 2) out.push_back(OfElement(*e));
      break;
    case EItemType::ice_breaker_up:
    case EItemType::ice_breaker_down:
    case EItemType::ice_breaker_left:
    case EItemType::ice_breaker_right:
      // A goal for one direction accepts breakers of all four directions.
      for (EItemType k : {EItemType::ice_breaker_up, EItemType::ice_breaker_down, EItemType::ice_breaker_left,
                          EItemType::ice_breaker_right})
        AddElements(out, Elements(board, k));
      break;
    case EItemType::cage:
    case EItemType::bubble:
    case EItemType::chains:
    case EItemType::grass:
    case EItemType::chainNet:
      // These goals are tracked by cell, not by element, so the board supplies grid positions and
      // CellToWorld turns each into a target one cell wide.
      for (GridPos p : board.GetTargetCells(kind)) out.push_back(PetManager::CellToWorld(p.x, p.y, 1));
      break;
    case EItemType::bear:
    case EItemType::bigDog: AddFrontCells(board, out, Elements(board, EItemType::bear)); break;
    case EItemType::small_panda: {
      auto walkers = Elements(board, EItemType::small_panda);
      auto big = Elements(board, EItemType::big_panda);
      // Small and big pandas are merged into one walker list, since clearing the way of either
      // serves this goal.
      walkers.insert(walkers.end(), big.begin(), big.end());
      AddFrontCells(board, out, walkers);
      break;
    }
    case EItemType::helicopter:
    case EItemType::tortoise: AddFrontCells(board, out, Elements(board, kind)); break;
    case EItemType::bird:
      // A bird with a layer to spare is hit itself; on its last layer its way ahead is.
      for (const ElementData* e : Elements(board, EItemType::bird))
        if (e->layers >= 2) out.push_back(OfElement(*e));
      break;
    default: {
      const int k = int(kind);
      // Both ranges compare the numeric values of EItemType, so adding or reordering kinds between
      // their ends changes which ones are targeted without any edit here.
      const bool plain = (k >= int(EItemType::metalBox) && k <= int(EItemType::movingPig)) ||
                         (k >= int(EItemType::magicPotion) && k <= int(EItemType::dieHanTa));
      switch (kind) {
        case EItemType::duck_cage: case EItemType::paint_box: case EItemType::bread: case EItemType::lockObj:
        case EItemType::coconut: case EItemType::jelly: case EItemType::cakeBox: case EItemType::can_group:
        case EItemType::soda: case EItemType::flower: case EItemType::cementWall: case EItemType::smallTower:
        case EItemType::bubbleBox_2_2: case EItemType::colorChange_3_3: case EItemType::gold_element:
        case EItemType::grass_generator: case EItemType::gold_box: case EItemType::nuclear_device:
          AddElements(out, Elements(board, kind));
          break;
        default:
          if (plain) AddElements(out, Elements(board, kind));
      }
    }
  }
  return out;
}

}  // namespace

// Draws without replacement: each candidate is taken at most once, with one random draw per
// target. Asking for 3 targets with 2 candidates returns 2, and a count of 0 or less returns none.
std::vector<BoardTarget> PetManager::PickSkillTargets(GamePlay& board, EItemType kind, EColorType colour,
                                                      int count) const {
  std::vector<BoardTarget> list = Candidates(board, kind, colour);
  std::vector<BoardTarget> result;
  for (int i = 0; i < count && !list.empty(); ++i) {
    const int at = AppRandomBelow(int(list.size()));
    result.push_back(list[size_t(at)]);
    // Removing the pick shrinks the range of the next draw. The loop's empty test keeps that range
    // at 1 or more.
    list.erase(list.begin() + at);
  }
  return result;
}

}  // namespace pf
