#include "board/effects/turn_obstacles.hpp"

#include <algorithm>
#include <array>
#include "board/core/game_play.hpp"
#include "board/rules/element_rule_table.hpp"

namespace pf::damage {

TurnObstacles::TurnObstacles(GamePlay& board) : mBoard(board), mDamage(board.Damage()) {}

namespace {

constexpr std::array<GridPos, 4> kSides{GridPos{0, 1}, GridPos{1, 0}, GridPos{0, -1}, GridPos{-1, 0}};

EDir NextClockwise(EDir d) {
  switch (d) {
    case EDir::up: return EDir::right;
    case EDir::right: return EDir::down;
    case EDir::down: return EDir::left;
    default: return EDir::up;
  }
}

// A cube cell free of covers that a virus or hopper may take.
bool TakeableCube(const GamePlay& board, GridPos p) {
  const CellData* c = board.GetCell(p);
  const ElementData* e = board.ElementOnCell(p);
  return c && e && e->kind == EItemType::cube && !e->busy && !c->HasHitCover() && c->curtainLock == 0 &&
         c->bubble == 0;
}

}  // namespace

void TurnObstacles::Step() {
  GamePlay& board = mBoard;
  GameStatus& status = board.Status();
  // Snapshot: an element moved or made this step does not act twice.
  // Kept between steps (a step object lives for one step): no allocation after every move.
  thread_local std::vector<int> ids;
  ids.clear();
  // Forget this move's hits on the elements that do nothing in the turn; no step hits anything,
  // so doing it here, before the others act, is the same as doing it in its turn. Clearing in
  // two passes keeps an element listed twice cleared once.
  const ElementRuleTable& rules = mDamage.Rules();
  std::vector<int>& marked = mDamage.HitMarked();
  for (int id : marked)
    if (ElementData* e = board.ElementAt(id); e && rules.Get(e->kind).turn == TurnAction::none && !e->hit)
      e->hitCount = 0;
  for (int id : marked)
    if (ElementData* e = board.ElementAt(id); e && rules.Get(e->kind).turn == TurnAction::none) e->hit = false;
  // Only a kind on the board that acts in the turn needs the walk over every slot (slot 0 also
  // holds kinds past the table).
  const std::vector<EItemType>& kinds = mDamage.TurnKinds();
  if (board.AliveOfKind(EItemType(0)) > 0 ||
      std::any_of(kinds.begin(), kinds.end(), [&](EItemType k) { return board.AliveOfKind(k) > 0; }))
    for (const ElementData& e : board.Elements())
      if (e.alive && rules.Get(e.kind).turn != TurnAction::none) ids.push_back(e.index);
  for (int id : ids) {
    ElementData* e = board.ElementAt(id);
    if (!e) continue;
    const TurnAction turn = mDamage.Rules().Get(e->kind).turn;
    switch (turn) {
      case TurnAction::compass:
        e->dir = NextClockwise(e->dir);
        break;
      case TurnAction::countdown:
        if (e->countdown > 0 && --e->countdown == 0 && !status.lostByTimeBomb) {
          status.lostByTimeBomb = true;
          mDamage.Events().OnTimeBombExploded(e->Pos());
        }
        break;
      case TurnAction::toggle:
        if (e->kind == EItemType::clock) {
          e->layers = e->layers >= 2 ? 1 : 2;
        } else {
          e->openStatus = e->openStatus == EOpenStatus::close ? EOpenStatus::open : EOpenStatus::close;
        }
        break;
      case TurnAction::hop: {
        std::vector<GridPos> options;
        for (GridPos d : kSides) {
          const GridPos p{e->gridX + d.x, e->gridY + d.y};
          if (TakeableCube(board, p)) options.push_back(p);
        }
        if (options.empty()) break;
        const GridPos to = options[size_t(board.Random().NextInt(int(options.size())))];
        // The hopper and the cube swap places.
        board.SwapElements(e->Pos(), to);
        break;
      }
      default:
        break;
    }
    if (ElementData* still = board.ElementAt(id)) {
      if (!still->hit) still->hitCount = 0;
      still->hit = false;
      if (turn != TurnAction::none) board.RefreshElementView(id);
    }
  }
  // Marks left are hit counts kept for the next turn.
  std::erase_if(marked, [&board](int id) {
    const ElementData* e = board.ElementAt(id);
    return !e || (!e->hit && e->hitCount == 0);
  });
  if (!mDamage.VirusHitThisMove()) Spread();
  mDamage.StartMove();
}

void TurnObstacles::Spread() {
  GamePlay& board = mBoard;
  if (board.AliveOfKind(EItemType::virus) == 0) return;
  thread_local std::vector<GridPos> options;
  options.clear();
  for (const ElementData& e : board.Elements()) {
    if (!e.alive || e.kind != EItemType::virus) continue;
    for (GridPos d : kSides) {
      const GridPos p{e.gridX + d.x, e.gridY + d.y};
      if (TakeableCube(board, p) && std::find(options.begin(), options.end(), p) == options.end()) {
        options.push_back(p);
      }
    }
  }
  if (options.empty()) return;
  // One new virus per quiet move, as players expect, not one per virus.
  const GridPos p = options[size_t(board.Random().NextInt(int(options.size())))];
  board.RemoveElement(board.ElementOnCell(p)->index, false);
  board.PlaceElement(EItemType::virus, EColorType::none, p);
}

}  // namespace pf::damage
