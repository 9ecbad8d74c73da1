#include "app/boot/board_wiring.hpp"

#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/collect_activity/collect_activity_setup.hpp"

#include <algorithm>
#include <string>

#include "editor/editor_level_info.hpp"
#include "editor/level_file_paths.hpp"
#include "frame/scenes/load_scene.hpp"
#include "frame/services/deep_sea_links.hpp"
#include "frame/services/push_level_links.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "frame/ui/bg_image_size.hpp"
#include "frame/ui/ui_helper.hpp"
#include "engine/preferences.hpp"
#include "app/boot/staged_events_wiring.hpp"
#include "events/daily/every_day_entry.hpp"
#include "level_ui/gift_box_in_game_manager.hpp"
#include "level_ui/gold_get_widget.hpp"
#include "app/boot/pet_wiring.hpp"
#include "pets/pet_level_hooks.hpp"
#include "pets/pet_manager.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/push_level_manager.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "player/reward_item.hpp"
#include "rewards/thief/thief_entry.hpp"
#include "tutorial/test_b_guide_manager.hpp"

namespace pf {
namespace {

// The map levels carry the progress; event, copy and thief levels keep their own books.
bool IsMapLevel(const LevelInfo& info) { return info.kind == LevelKind::normal; }

std::string LevelId(const LevelInfo& info) { return std::to_string(info.levelIndex + 1); }

// Sends a level milestone once per profile: a replayed level does not report its first start again.
void SendLevelMilestoneOnce(const char* keyPrefix, const LevelInfo& info, const char* suffix) {
  const int n = info.levelIndex + 1;
  if (!IsMapLevel(info) || n < 1 || n > BoardWiring::kMilestoneLevels) return;
  Platform().Native().TrackMilestoneOnce(keyPrefix + std::to_string(n),
                                         Platform().Analytics().TokenFor("1_lv" + std::to_string(n) + suffix));
}

NativeBridge::BoosterUses BoosterUses(const GameStatus& s) {
  NativeBridge::BoosterUses uses{};
  for (const SelectedBooster& b : s.chosenBoosters) {
    if (b.kind == int(ItemKind::prop_RandomPosRocket)) ++uses[0];
    else if (b.kind == int(ItemKind::prop_RandomPosBomb)) ++uses[1];
    else if (b.kind == int(ItemKind::prop_RandomPosBall)) ++uses[2];
  }
  uses[3] = s.hammerUsed;
  uses[4] = s.crossRocketUsed;
  uses[5] = s.windmillUsed;
  uses[6] = s.videoPropUsed;
  return uses;
}

// Each offer raises continueCount; a lost level's last offer was declined.
int ExtraMovesFlag(const GameStatus& s, bool lost) { return s.continueCount > (lost ? 1 : 0) ? 1 : 0; }

}  // namespace

BoardWiring::BoardWiring(std::function<double()> now) : now_(std::move(now)) {}

BoardHooks BoardWiring::Hooks() {
  BoardHooks h;
  h.currentLevelIndex = [] { return ProgressManager::Instance().CurrentLevel(); };
  h.levelSetGroup = [] { return FeatureUnlockConfig::Instance().group; };
  if (LevelFilePaths::IsEditorMode())
    h.editorLevelFile = [](const LevelInfo& info) {
      // The edited file of a map level, variant included; other kinds play from the data.
      if (info.kind != LevelKind::normal) return std::string();
      return LevelFilePaths::LevelFilePath(EditorLevelInfo::LevelName(info.levelIndex + 1, info.variant));
    };
  h.onLevelStart = [this](const LevelInfo& info) {
    OnLevelStart(info);
    thief_board::OnLevelStart(info);
  };
  h.collectMarkSprite = [](const LevelInfo& info) {
    if (!CollectBellsOn(info, ProgressManager::Instance().CurrentLevel())) return std::string();
    return std::string(CollectActivity_NewYear2023::Instance().IsValid == 1 ? "art/app/competitions/fireworks.svg"
                                                                           : "art/app/competitions/bell_badge.svg");
  };
  h.onMoveMade = [] { thief_board::OnMoveMade(); };
  h.onGoalDialogClosed = [](const LevelInfo& info) { pet_level::OnGoalDialogClosed(info); };
  h.onMoveSettled = [] {
    PetManager::Instance().UpdatePetActorPower();
    thief_board::OnMoveSettled();
  };
  h.onGoalsMet = [](const LevelInfo& info, GameStatus& s) {
    OnGoalsMet(info, s);
    thief_board::OnGoalsMet(info);
  };
  h.onLevelWon = [this](const LevelInfo& info, const GameStatus& s) { OnLevelWon(info, s); };
  h.onLevelLost = [this](const LevelInfo& info, const GameStatus& s) {
    OnLevelLost(info, s);
    thief_board::OnLevelLost(info);
  };
  h.onEndBonusStart = [](int movesLeft) { OnEveryDayBonusStart(movesLeft); };
  h.useLife = [] { PlayerDataManager::Instance().UseLife(); };
  h.giftBoxEnabled = [] { return GiftBoxInGameManager::Instance().IsEnabled(); };
  h.onGiftBoxShown = [] { GiftBoxInGameManager::Instance().SaveLastPopTime(); };
  // The second tutorial variant: each guide once, its flag saved before it opens.
  h.propGuidePending = [] { return TestBGuideManager::Instance().GetFrontProp() == 0; };
  h.onPropGuideShown = [] { TestBGuideManager::Instance().SetFrontProp(1); };
  h.combineGuidePending = [] { return TestBGuideManager::Instance().GetCombinationProp() == 0; };
  h.onCombineGuideShown = [] { TestBGuideManager::Instance().SetCombinationProp(1); };
  h.checkPetSkillGuide = CheckPetSkillGuide;
  h.checkPetPowerGuide = CheckPetPowerGuide;
  return h;
}

int BoardWiring::StarsForWin(int score, int scoreTarget) {
  // A zero target gives an infinite fraction, which counts as full marks.
  const float fraction = float(score) / float(scoreTarget);
  return std::max(1, UIHelper::GetStarCount(fraction));
}

int BoardWiring::PlaySeconds() const { return now_ ? std::max(0, int(now_() - startedAt_)) : 0; }

void BoardWiring::OnLevelStart(const LevelInfo& info) {
  startedAt_ = now_ ? now_() : 0;
  GiftBoxInGameManager::Instance().ResetDaily();
  // Set first: a process killed from here on loses this level's life at the next start. Bonus
  // and timed levels cost no life (they cannot be lost to the moves), so leaving them costs none.
  const bool costsLife = info.kind != LevelKind::gold_level && info.kind != LevelKind::time_limited_level;
  if (costsLife) PlayerDataManager::Instance().SetPlayerInGame(true);
  LoadScene::MarkLevelEntered();
  AnalyticsEvents& a = Platform().Analytics();
  a.GameplayStarted();
  a.LevelStarted(LevelId(info));
  a.TrackProgressionEvent(ProgressionStatus::Start, LevelId(info), 0);
  Platform().Native().RunGameStart(info.levelIndex + 1, 0);
  SendLevelMilestoneOnce(kFirstStartKeyPrefix, info, "_start_lv");
  PetLevelStarted();
  OnEveryDayLevelStart();
  OnCollectLevelStart();
  OnStagedEventsLevelStart();
  if (BGImageSize* background = BGImageSize::Instance) background->RefreshBackgroundSprite();
}

void BoardWiring::OnGoalsMet(const LevelInfo& info, GameStatus& s) {
  auto& progress = ProgressManager::Instance();
  s.progressBefore = progress.CurrentLevel();
  // Before the progress moves on: only a first win of the frontier level counts.
  if (IsMapLevel(info) && info.levelIndex == s.progressBefore) PushLevelManager::Instance().AddWin();
  s.winCoins = GoldGetWidget::ComputeGoldGain(info, s, progress.CurrentLevel());
  if (IsMapLevel(info)) {
    // The stars the score has earned so far; the bonus may raise them when it ends.
    progress.SetStars(info.levelIndex, StarsForWin(s.score, s.scoreTarget));
    progress.RaiseBestScore(info.levelIndex, s.score);
  }
  s.progressAfter = progress.CurrentLevel();
  auto& player = PlayerDataManager::Instance();
  if (s.winCoins > 0) {
    PlayerInventory inventory = player.Inventory();
    inventory.SetGold(inventory.gold + s.winCoins);
    PlayerInventory::ReportGoldGain(CoinGainSource::other, s.winCoins);
    player.SetInventory(inventory);
  }
  // Won: a process ended from here on costs no life at the next start.
  player.SetPlayerInGame(false);
}

void BoardWiring::OnLevelWon(const LevelInfo& info, const GameStatus& s) {
  PetLevelEnded(true);
  auto& progress = ProgressManager::Instance();
  // The pass milestone is for the first win of the player's current level, as it was when the
  // goals were met.
  const bool firstPass = s.progressBefore == info.levelIndex;
  if (IsMapLevel(info)) {
    progress.SetStars(info.levelIndex, StarsForWin(s.score, s.scoreTarget));
    progress.RaiseBestScore(info.levelIndex, s.score);
    progress.ReportLevelResult(info.levelIndex);
    Platform().Native().SetSdkLevel(progress.CurrentLevel() + 1);
  }
  FeatureAndStrategyManager::Instance().CountLevelPassed();
  AnalyticsEvents& a = Platform().Analytics();
  a.LevelCompleted();
  a.TrackProgressionEvent(ProgressionStatus::Complete, LevelId(info), s.score);
  Platform().Native().TrackEventWin(info.levelIndex + 1, s.score, s.movesAllowed - s.movesUsed, s.movesUsed,
                                    ExtraMovesFlag(s, false), BoosterUses(s), PlaySeconds());
  if (firstPass) SendLevelMilestoneOnce(kFirstPassKeyPrefix, info, "_pass_lv");
}

void BoardWiring::OnLevelLost(const LevelInfo& info, const GameStatus& s) {
  // The board's order: failed events, in-game flag, streaks, fail count, native report.
  AnalyticsEvents& a = Platform().Analytics();
  a.LevelFailed();
  a.TrackProgressionEvent(ProgressionStatus::Fail, LevelId(info), s.score);
  PlayerDataManager::Instance().SetPlayerInGame(false);
  PushLevelManager::Instance().ResetWinCount();
  luck_draw_links::ResetProgress();
  deep_sea_links::CloseRun();
  auto& progress = ProgressManager::Instance();
  if (IsMapLevel(info) && progress.CurrentLevel() == info.levelIndex) {
    FeatureAndStrategyManager::Instance().ResetWinStreak();
    FeatureAndStrategyManager::Instance().AddFailStreak();
  }
  push_level_links::ResetUnfinishedSeries();
  if (IsMapLevel(info)) progress.AddFailCount(info.levelIndex);
  PetLevelEnded(false);
  Platform().Native().TrackEventFail(info.levelIndex + 1, s.score, s.movesAllowed - s.movesUsed, s.movesUsed,
                                     ExtraMovesFlag(s, true), BoosterUses(s), PlaySeconds());
}

}  // namespace pf
