/*
 * Connects the chase, whose state ThiefActivityManager holds, to the map, the HUD, the piggy bank
 * and the board. RegisterThief fills the callback tables and registers the two windows, so it has
 * to run before either is used. The copy status links the two sides: the board's hooks set it to
 * playing, success or fail, and the next RunThief on the map reads it to decide whether the thief
 * moves on. The arrival functions hand their continuation, done, along until a run has ended or a
 * window has closed.
 */
#include "rewards/thief/thief_entry.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/files/level_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/services/piggy_links.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "rewards/thief/catch_thief_windows.hpp"
#include "rewards/thief/thief_activity_manager.hpp"
#include "rewards/thief/thief_object.hpp"
#include "rewards/thief/thief_widget.hpp"

namespace pf {
namespace {

using Done = ThiefLinks::Done;

ThiefActivityManager& Thief() { return ThiefActivityManager::Instance(); }

bool IsCopy(const LevelInfo& info) { return info.kind == LevelKind::thief_copy_level; }

// Instance stays set while the figure is merely hidden, since refreshHudSlot hides it without
// destroying it. The active check keeps moves in other levels from charging that hidden thief.
ThiefObject* LiveThief() {
  ThiefObject* t = ThiefObject::Instance;
  return t && t->GetNode().ActiveInHierarchy() ? t : nullptr;
}

// The thief's resting place on the map: halfway between its level and the next.
Vec2 RestPoint(const ThiefMapOps& ops, int level) {
  // Needs ops.levelPoint to be set, which RunThief checks first. Level points (100, 200) and (140,
  // 300) give (120, 250).
  const Vec2 a = ops.levelPoint(level), b = ops.levelPoint(level + 1);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Reuses the figure already under this content, found by the name Build gives it, so repeated
// arrivals don't stack up figures. A new one starts hidden until RunThief has placed it.
ThiefWidget* Figure(const ThiefMapOps& ops) {
  if (!ops.content) return nullptr;
  if (Node* n = ops.content->FindChild("ThiefObject")) return n->GetComponent<ThiefWidget>();
  return ThiefWidget::Build(*ops.content);
}

// The thief takes its place and, after a new start or a lost copy level, runs 4 levels on.
void RunThief(const ThiefMapOps& ops, Done done) {
  ThiefActivityManager& t = Thief();
  ThiefWidget* figure = ops.levelPoint ? Figure(ops) : nullptr;
  // Position 0 counts as no thief on the map, even while the activity is valid.
  const bool shown = t.IsValid() && t.ThiefPos() != 0;
  if (figure) {
    Node& n = figure->GetNode();
    n.SetActive(shown);
    // Placed by the old position, before SetThiefPos below, so that a run sets out from where the
    // thief last stood.
    if (shown && n.Rect()) n.Rect()->SetAnchoredPosition(RestPoint(ops, t.ThiefPos()));
    n.SetLocalScale(ops.scale);
    figure->SetMapScale(ops.scale);
  }
  std::vector<Vec2> path;
  const ThiefCopyStatus status = t.GetCopyStatus();
  if (status == ThiefCopyStatus::new_activity || status == ThiefCopyStatus::fail) {
    // Cleared before the move, so one lost level can't push the thief on again at the next
    // arrival.
    t.SetCopyStatus(ThiefCopyStatus::none);
    const int from = t.ThiefPos();
    t.SetThiefPos(from + ThiefActivityManager::kRunAhead);
    // The position is read back after setting it; if it did not change there is no path and no
    // run.
    if (ops.levelPoint && t.ThiefPos() != from) {
      // Moving from 10 to 14 gives the points of levels 11, 12, 13 and 14, then the rest point
      // between 14 and 15.
      for (int l = from + 1; l <= t.ThiefPos(); ++l) path.push_back(ops.levelPoint(l));
      path.push_back(RestPoint(ops, t.ThiefPos()));
    }
  }
  // Either the figure takes over done and calls it when the run ends, or it is called below.
  // Without that second way the waiting map would never go on.
  if (figure && shown && !path.empty()) return figure->Run(std::move(path), std::move(done));
  if (done) done();
}

void ArrivalRun(const ThiefMapOps& ops, Done done) {
  ThiefActivityManager& t = Thief();
  if (!t.CanStart()) return RunThief(ops, std::move(done));
  // Holds copies of ops and done, because the scroll and the start window can finish after
  // ArrivalRun has returned.
  auto next = [ops, done] { RunThief(ops, done); };
  auto start = [next] {
    Thief().Start();
    const bool opened = PanelHelper::Instance().OpenWindow(CatchThiefStartWindow::kType, [&](Node* w) {
      if (auto* s = w ? w->GetComponent<CatchThiefStartWindow>() : nullptr) s->SetCloseCallback(next);
    });
    // With no window there is no close callback to wait for, so the run follows at once.
    if (!opened) next();
  };
  if (ops.scrollToLevel) ops.scrollToLevel(ProgressManager::Instance().CurrentLevel(), 0.5f, start);
  else start();
}

void ArrivalCatch(const ThiefMapOps& ops, Done done) {
  // The map waits on done here too, so it is called even when there is nothing to show.
  if (!Thief().IsCaught()) {
    if (done) done();
    return;
  }
  auto closed = [ops, done] {
    // Validity is read when the window closes, not when it opens, so the figure is hidden only if
    // the activity is over by then.
    if (!Thief().IsValid() && ops.content)
      if (Node* n = ops.content->FindChild("ThiefObject")) n->SetActive(false);
    if (done) done();
  };
  const bool opened = PanelHelper::Instance().OpenWindow(CatchThiefEndWindow::kType, [&](Node* w) {
    if (auto* e = w ? w->GetComponent<CatchThiefEndWindow>() : nullptr) e->SetCloseCallback(closed);
  });
  if (!opened) closed();
}

// The copy level in place of the map level the thief stands on; a copy whose file is missing
// leaves the map level to play.
std::optional<LevelInfo> CopyLevelAt(int levelIndex) {
  ThiefActivityManager& t = Thief();
  // The position is checked first: a level the thief does not stand on gets no copy, whatever the
  // current copy level is.
  const LevelInfo* copy = t.IsThiefAtLevel(levelIndex) ? t.GetCurrentCopyLevel() : nullptr;
  if (!copy) return std::nullopt;
  if (!DataFileExists(std::string(LevelPaths::kMainFolder) + copy->fileName + LevelPaths::kExtension))
    return std::nullopt;
  return *copy;
}

// The developer panel's text: each line in Chinese, then in English.
std::string DevInfoText() {
  const ThiefActivityManager& t = Thief();
  std::string s;
  s += "窃贼需求步数：Steps required by thieves:" + std::to_string(ThiefObject::MaxPowerNum) + "\r\n";
  s += "窃贼绳索数量：Number of thief ropes:" + std::to_string(ThiefObject::ChainNum) + "\r\n";
  s += "关卡进度：Level progress:" + std::to_string(t.CopyIndex()) + "\r\n";
  s += "启动窃贼活动需要的时间：Time required to initiate burglary activities:" +
       std::to_string(ThiefActivityManager::StartPlayMinutes) + "分钟minute\r\n";
  s += "两次抓窃贼的间隔时间：The interval between two arrests of Thieves:" +
       std::to_string(ThiefActivityManager::CatchIntervalMinutes) + "分钟minute\r\n";
  for (const LevelInfo& l : t.GetCopyLevels()) {
    s += "关卡：Checkpoints:" + std::to_string(l.levelIndex) + " 难度： difficulty:";
    // A comma follows each count, the last one included: counts 1 and 2 read "1,2,".
    for (int k : l.variantFailCounts) s += std::to_string(k) + ",";
    s += " 失败： fail:" + std::to_string(l.failCount) + "\r\n";
  }
  return s;
}

// The panel's numbers: an empty field reads 0 and values below 2 become 1.
int AtLeastOne(int v) { return v < 2 ? 1 : v; }

// Shared by a level lost and a level left early, so both count alike. The fail status makes the
// thief run on at the next arrival, and the count is kept under the copy's level index.
void MarkCopyLost(const LevelInfo& info) {
  if (!IsCopy(info)) return;
  Thief().SetCopyStatus(ThiefCopyStatus::fail);
  Thief().AddCopyFailCount(info.levelIndex);
}

}  // namespace

void RegisterThief() {
  PanelHelper::RegisterWindow(CatchThiefStartWindow::kType, CatchThiefStartWindow::Fill);
  PanelHelper::RegisterWindow(CatchThiefEndWindow::kType, CatchThiefEndWindow::Fill);

  PiggyLinks& piggy = PiggyEntry();
  piggy.piecesFull = [] { return Thief().HasFullPiggyPieces(); };
  piggy.resetPieces = [] { Thief().ResetPiggyPieces(); };

  ThiefLinks& links = ThiefEntry();
  links.arrivalRun = ArrivalRun;
  links.arrivalCatch = ArrivalCatch;
  links.copyLevelAt = CopyLevelAt;
  // Gives -1 without a running chase, a value no level index from 0 upwards can match.
  links.thiefLevel = [] { return Thief().IsValid() ? Thief().ThiefPos() : -1; };
  // The figure is built at the first thief level and only shown again later; for other levels an
  // existing one is hidden and none is made.
  links.refreshHudSlot = [](Node& slot, bool thiefLevel) {
    if (thiefLevel) ThiefObject::Build(slot)->GetNode().SetActive(true);
    else if (Node* n = slot.FindChild("ThiefObject")) n->SetActive(false);
  };
  links.onCopyLevelLeft = MarkCopyLost;
  links.devInfoText = DevInfoText;
  // Returns the value now in force, so the caller sees the correction: 0 comes back as 1.
  links.devSetMaxPower = [](int v) { return ThiefObject::MaxPowerNum = AtLeastOne(v); };
  links.devSetChainNum = [](int v) { return ThiefObject::ChainNum = AtLeastOne(v); };
  links.devSetMinutes = [](int v) {
    // One input sets both times, the wait before a chase starts and the gap between two catches.
    return ThiefActivityManager::StartPlayMinutes = ThiefActivityManager::CatchIntervalMinutes = AtLeastOne(v);
  };
  links.devSetCopyIndex = [](int v) {
    // Both ends are allowed, so the index can equal kCopyLevels, one past the last when counting
    // from 0.
    Thief().SetCopyIndex(std::clamp(v, 0, ThiefActivityManager::kCopyLevels));
    return Thief().CopyIndex();
  };
  links.devSetFailCount = [](int index, int count) { Thief().SetCopyFailCount(index, count); };
}

namespace thief_board {

void OnLevelStart(const LevelInfo& info) {
  if (!IsCopy(info)) return;
  // RunThief does not act on playing: the thief moves on only once a loss or an early exit turns
  // it into fail.
  Thief().SetCopyStatus(ThiefCopyStatus::playing);
  // A copy level never costs a life, so leaving it by closing the game takes none either.
  PlayerDataManager::Instance().SetPlayerInGame(false);
}

// Only charges the thief. The shot waits for OnMoveSettled, so it is aimed at the board as the
// move has left it.
void OnMoveMade() {
  if (ThiefObject* t = LiveThief()) t->AddPower(1);
}

void OnMoveSettled() {
  if (ThiefObject* t = LiveThief()) t->TriggerWhenFull();
}

// Set when the goals are met, as the win is saved then: a game ended during the bonus keeps it.
void OnGoalsMet(const LevelInfo& info) {
  if (!IsCopy(info)) return;
  Thief().SetCopyStatus(ThiefCopyStatus::success);
  // The thief's fail animation marks the player's win. A hidden or absent figure skips it, but the
  // success status is already set.
  if (ThiefObject* t = LiveThief()) t->PlayFail();
}

void OnLevelLost(const LevelInfo& info) { MarkCopyLost(info); }

}  // namespace thief_board
}  // namespace pf
