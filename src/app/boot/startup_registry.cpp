/*
 * Builds the ordered list of named steps that brings the app's managers up. RegisterStartup only
 * queues lambdas; each one fetches its singleton when the loading scene reaches that step, so the
 * order of the Add calls is the order of loading. The steps load saved state, register video
 * handlers with the platform's dispatcher, connect the shop and lastly subscribe the clean-up that
 * runs at scene switches. GrantUpdatePrize is not a step itself: it is handed to
 * VersionUpdateManager, which pays its prize through it.
 */
#include "app/boot/startup_registry.hpp"

#include "competitions/collect_activity/collect_activity_setup.hpp"
#include "competitions/stars/stars_setup.hpp"
#include "competitions/leaderboards/leaderboards_setup.hpp"
#include "competitions/names/random_name_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/fps_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/privacy_manager.hpp"
#include "frame/services/sdk_time_manager.hpp"
#include "frame/services/version_update_manager.hpp"
#include "level_ui/fail_window.hpp"
#include "level_ui/free_booster_after_manager.hpp"
#include "player/commodities/booster_catalogue.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "map/first_enter_map_manager.hpp"
#include "map/gift_box_lv_pop_manager.hpp"
#include "map/win_prize/win_prize_manager.hpp"
#include "map/event_window_state_managers.hpp"
#include "map/preview_windows.hpp"
#include "map/shop_item_1_pop_manager.hpp"
#include "level_ui/free_booster_before_manager.hpp"
#include "level_ui/gift_box_in_game_manager.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "level_ui/replay_ads_manager.hpp"
#include "level_ui/add_moves_counter.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/moves_use_out_window.hpp"
#include "level_ui/gold_level_manager.hpp"
#include "level_ui/level_chest_milestones.hpp"
#include "level_ui/start_windows.hpp"
#include "level_ui/time_limited_level_manager.hpp"
#include "minigame/small_game_entry.hpp"
#include "minigame/small_game_manager.hpp"
#include "level_ui/victory_windows.hpp"
#include "pets/pet_happy_manager.hpp"
#include "pets/pet_manager.hpp"
#include "pets/flamingo/flamingo_manager.hpp"
#include "pets/work/pet_work_manager.hpp"
#include "pets/work/pet_work_window.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "player/push_level_manager.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/commodities/shop_wiring.hpp"
#include "platform/social/facebook_prize.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"
#include "rewards/flower_farm/flower_farm_manager.hpp"
#include "rewards/free_reward/free_reward_entry.hpp"
#include "rewards/free_reward/free_reward_manager.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/signin/seven_day_entry.hpp"
#include "rewards/signin/seven_day_manager.hpp"
#include "rewards/pass/travel_pass_pop_manager.hpp"
#include "rewards/chest/chest_entry.hpp"
#include "rewards/wheels/luck_draw_entry.hpp"
#include "rewards/wheels/luck_draw_manager.hpp"
#include "rewards/wheels/turn_table_manager.hpp"
#include "rewards/wheels/wheel_entry.hpp"
#include "rewards/week_sign/week_sign_manager.hpp"
#include "shop/shop_windows.hpp"
#include "tutorial/test_b_guide_manager.hpp"

namespace pf {
namespace {

// The update prize goes into the wallet as one stored inventory change.
void GrantUpdatePrize(const VersionUpdateInfo& prize) {
  auto& player = PlayerDataManager::Instance();
  // A copy of the inventory: the setters below change only this copy, and nothing reaches the
  // player until SetInventory.
  PlayerInventory inv = player.Inventory();
  // The setters take the new total, not the difference: with 120 gold and a prize of 50 the call
  // is SetGold(170). An amount of zero or less is skipped, here and for each item below.
  if (prize.goldNum > 0) inv.SetGold(inv.gold + prize.goldNum);
  // Rockets, bombs and colour balls go to the randomPos counters, whereas the hammer, cross rocket
  // and Ferris wheel below have counters of their own.
  if (prize.rocketNum > 0) inv.SetRandomPosRocket(inv.randomPosRocket + prize.rocketNum);
  if (prize.bombNum > 0) inv.SetRandomPosBomb(inv.randomPosBomb + prize.bombNum);
  if (prize.colorBallNum > 0) inv.SetRandomPosBall(inv.randomPosBall + prize.colorBallNum);
  if (prize.hammerNum > 0) inv.SetHammer(inv.hammer + prize.hammerNum);
  if (prize.crossRocketNum > 0) inv.SetCrossRocket(inv.crossRocket + prize.crossRocketNum);
  if (prize.ferrisWheelNum > 0) inv.SetFerrisWheel(inv.ferrisWheel + prize.ferrisWheelNum);
  // Called even when no amount was positive; the inventory is then stored with its old values.
  player.SetInventory(inv);
  // Dividing by 60.f keeps the fraction: 90 becomes 1.5, where whole-number division would give 1.
  // It comes after SetInventory so that storing the copy taken earlier cannot overwrite anything
  // this call changes.
  if (prize.live_Infinite_Time > 0) player.AddInfiniteLife(prize.live_Infinite_Time / 60.f);
}

}  // namespace

// The loading scene runs these once, top to bottom. Localisation and the version gate run
// before this list (the gate must show before anything loads). Rules of the order:
//   settings managers first; ProgressManager before FeatureUnlockConfig (its A/B group reads
//   the progress) and before every feature manager; the feature managers keep their partial
//   orders (catalogue before packs, app-open count before the guide variant, pet happiness
//   before pets before pet work); PlayerDataManager last, since a level left by killing the
//   app resets other managers when it loads.
void RegisterStartup() {
  StartupSteps::Add("AudioManager.Load", [] { AudioManager::Instance().Load(); });
  StartupSteps::Add("PrivacyManager.Load", [] { PrivacyManager::Instance().Load(); });
  // The instance is fetched and then dropped, so the whole effect of this step is that the manager
  // exists from here on.
  StartupSteps::Add("FPSManager", [] { FPSManager::Instance(); });
  StartupSteps::Add("SDKTimeManager.RequestServerTime", [] { SDKTimeManager::Instance().RequestServerTime(); });
  // Hands over the function without paying anything. GrantUpdatePrize adds to the current
  // inventory, so a prize has to be paid after PlayerDataManager.Load, near the end of this list,
  // has read the saved one.
  StartupSteps::Add("VersionUpdateManager.SetPrizeSink",
                    [] { VersionUpdateManager::Instance().SetPrizeSink(GrantUpdatePrize); });
  // The same container gets a second table, the pets' icons, in a later step; an icon from that
  // table cannot be relied on before then.
  StartupSteps::Add("IconContainer.LoadTable", [] { IconContainer::Instance().LoadTable("art/app/icons.json"); });
  StartupSteps::Add("ProgressManager.Load", [] { ProgressManager::Instance().Load(); });
  StartupSteps::Add("FeatureUnlockConfig.Load", [] { FeatureUnlockConfig::Instance().Load(); });
  StartupSteps::Add("FeatureAndStrategyManager.Load", [] { FeatureAndStrategyManager::Instance().Load(); });
  // The resets after a killed level include this manager's ResetWinCount, so its saved count has
  // to be loaded before PlayerDataManager.Load. Loaded later, the old count could replace the
  // reset one.
  StartupSteps::Add("PushLevelManager.Load", [] { PushLevelManager::Instance().Load(); });
  StartupSteps::Add("CommodityCatalog.Init", [] { CommodityCatalog::Instance().Init(); });
  StartupSteps::Add("PackTable.Init", [] { PackTable::Instance().Init(); });
  // Packs and prices become the player's purchase grants from here on.
  StartupSteps::Add("ConnectShopToPlayer", [] { ConnectShopToPlayer(); });
  // Runs once the catalogue and the packs are ready and purchases are connected to the player, so
  // the shop managers can rely on all three.
  StartupSteps::Add("ShopManagers.Load", [] { LoadShopManagers(); });
  StartupSteps::Add("ConnectShopWindows", [] { ConnectShopWindows(); });
  // Tutorials: after the app-open count, which the platform's start-up loaded.
  StartupSteps::Add("TestBGuideManager.Load", [] { TestBGuideManager::Instance().Load(); });
  // A second step for the same manager: its saved state is loaded first, then the variant is
  // chosen by whether the platform counts this player as new. Swapping the two would let the load
  // run over the chosen variant.
  StartupSteps::Add("TestBGuideManager.InitForVariant",
                    [] { TestBGuideManager::Instance().InitForVariant(Platform().AppOpen().IsNewPlayer()); });
  StartupSteps::Add("GoalTipsManager.Load", [] { GoalTipsManager::Instance().Load(); });
  StartupSteps::Add("FreeBoosterBeforeManager.Load", [] { FreeBoosterBeforeManager::Instance().Load(); });
  // The pattern here returns below, for example with the free reward and the turntable: a
  // feature's managers load first, then its video handlers are registered, so a finished video
  // meets loaded state.
  StartupSteps::Add("LevelStartVideos", [] { RegisterLevelStartVideos(Platform().Dispatch()); });
  StartupSteps::Add("ReplayAdsManager.Load", [] { ReplayAdsManager::Instance().Load(); });
  StartupSteps::Add("FreeBoosterAfterManager.Load", [] { FreeBoosterAfterManager::Instance().Load(); });
  // Placed after both ReplayAdsManager and FreeBoosterAfterManager, the two loads that go with the
  // fail screen.
  StartupSteps::Add("FailVideos", [] { RegisterFailVideos(Platform().Dispatch()); });
  // As with FPSManager, fetching the instance is the whole step, although its label says Load.
  StartupSteps::Add("BoosterCatalogue.Load", [] { BoosterCatalogue::Instance(); });
  StartupSteps::Add("LevelChestMilestones.Load", [] { LevelChestMilestones::Instance().Load(); });
  StartupSteps::Add("VictoryVideos", [] { RegisterVictoryVideos(Platform().Dispatch()); });
  StartupSteps::Add("AddMovesCounter.Load", [] { AddMovesCounter::Instance().Load(); });
  // RegisterVideo is static, so the handler is in place before any such window has been opened.
  StartupSteps::Add("ContinueVideo", [] { MovesUseOutWindow::RegisterVideo(Platform().Dispatch()); });
  StartupSteps::Add("InsertScreenAdsManager.Load", [] { InsertScreenAdsManager::Instance().Load(); });
  StartupSteps::Add("GoldLevelManager.Load", [] { GoldLevelManager::Instance().Load(); });
  StartupSteps::Add("GiftBoxInGameManager.Load", [] { GiftBoxInGameManager::Instance().Load(); });
  StartupSteps::Add("TimeLimitedLevelManager.Load", [] { TimeLimitedLevelManager::Instance().Load(); });
  // After the level progress, which decides the stages that are open.
  StartupSteps::Add("SmallGameManager.Load", [] { SmallGameManager::Instance().Load(); });
  // The dispatcher is fetched inside the step here as well, so the platform has to be up before
  // the list runs, not before RegisterStartup is called.
  StartupSteps::Add("SmallGameVideo", [] { RegisterSmallGameVideo(Platform().Dispatch()); });
  StartupSteps::Add("BuyLiveAdsManager.Load", [] { BuyLiveAdsManager::Instance().Load(); });
  StartupSteps::Add("PreviewVideos", [] { RegisterPreviewVideos(Platform().Dispatch()); });
  StartupSteps::Add("ShopItem_1_PopManager.Load", [] { ShopItem_1_PopManager::Instance().Load(); });
  StartupSteps::Add("FirstEnterMapManager.Load", [] { FirstEnterMapManager::Instance().Load(); });
  // Must follow the Load above: the check works on the state which that step restores, and running
  // it first would judge the entry by unloaded values.
  StartupSteps::Add("FirstEnterMapManager.CheckEnter", [] { FirstEnterMapManager::Instance().CheckEnter(); });
  StartupSteps::Add("GiftBoxLvPopManager.Load", [] { GiftBoxLvPopManager::Instance().Load(); });
  StartupSteps::Add("FaceBookPrizeManager.Load", [] { FaceBookPrizeManager::Instance().Load(); });
  // Map: WinPrizeManager.
  StartupSteps::Add("WinPrizeManager.Load", [] { WinPrizeManager::Instance().Load(); });
  // Pets: PetHappyManager.LoadSaved, PetManager.LoadSaved, PetWorkManager.RefreshWork.
  StartupSteps::Add("PetHappyManager.LoadSaved", [] { PetHappyManager::Instance().LoadSaved(); });
  StartupSteps::Add("PetManager.LoadSaved", [] { PetManager::Instance().LoadSaved(); });
  // Pet work has no load step of its own in this list. RefreshWork is its start-up call, and it
  // comes after happiness and pets because it builds on both.
  StartupSteps::Add("PetWorkManager.RefreshWork", [] { PetWorkManager::Instance().RefreshWork(); });
  StartupSteps::Add("PetWorkVideos", [] { RegisterPetWorkVideos(Platform().Dispatch()); });
  StartupSteps::Add("IconContainer.LoadTable pets", [] { IconContainer::Instance().LoadTable("art/pets/icons.json"); });
  StartupSteps::Add("Christmas2023WindowManager.Load", [] { Christmas2023WindowManager::Instance().Load(); });
  StartupSteps::Add("NewYear2024WindowManager.Load", [] { NewYear2024WindowManager::Instance().Load(); });
  // Competitions: the opponent names, then the leaderboards' saved rows (the star, bell and cup
  //   boards are loaded by the competitions that use them, which load here).
  StartupSteps::Add("RandomNameManager.Init", [] { RandomNameManager::Instance().Init(); });
  // One free function loads the competitions of this kind together, as do the next two steps, so a
  // new competition belongs in that function and not in this list. The opponent names have to be
  // ready before it.
  StartupSteps::Add("StarCompetitions.LoadSaved", [] { LoadStarCompetitions(); });
  StartupSteps::Add("CollectActivities.LoadSaved", [] { LoadCollectActivities(); });
  StartupSteps::Add("Leaderboards.LoadSaved", [] { LoadLeaderboards(); });
  // Features and events: their managers' Load / LoadState; FlamingoManager.LoadSaved late.
  StartupSteps::Add("TravelPassPopManager.LoadAndCountAppOpen", [] { TravelPassPopManager::Instance().LoadAndCountAppOpen(); });
  StartupSteps::Add("PassManager.Load", [] { PassManager::Instance().Load(); });
  StartupSteps::Add("FreeRewardManager.Load", [] { FreeRewardManager::Instance().Load(); });
  StartupSteps::Add("FreeRewardVideo", [] { RegisterFreeRewardVideo(Platform().Dispatch()); });
  StartupSteps::Add("SevenDayManager.Load", [] { SevenDayManager::Instance().Load(); });
  StartupSteps::Add("SevenDayVideo", [] { RegisterSevenDayVideo(Platform().Dispatch()); });
  StartupSteps::Add("TurnTableManager.Load", [] { TurnTableManager::Instance().Load(); });
  StartupSteps::Add("TurnTableVideo", [] { RegisterTurnTableVideo(Platform().Dispatch()); });
  StartupSteps::Add("LuckDrawManager.Load", [] { LuckDrawManager::Instance().Load(); });
  // The draw and its notice are separate managers with separate state, and both are loaded before
  // the video handler is registered.
  StartupSteps::Add("LuckDrawNoticeManager.Load", [] { LuckDrawNoticeManager::Instance().Load(); });
  StartupSteps::Add("LuckDrawVideo", [] { RegisterLuckDrawVideo(Platform().Dispatch()); });
  // Only the video handler is registered for the chest; no manager load goes with it in this list.
  StartupSteps::Add("TreasureChestVideo", [] { RegisterChestVideo(Platform().Dispatch()); });
  StartupSteps::Add("FlowerFarmManager.Load", [] { FlowerFarmManager::Instance().Load(); });
  StartupSteps::Add("WeekSignManager.Load", [] { WeekSignManager::Instance().Load(); });
  StartupSteps::Add("EndlessTreasureProManager.Load", [] { EndlessTreasureProManager::Instance().Load(); });
  // Loading can run the hooks in Services().resetsAfterKilledLevel, so a manager that such a hook
  // touches has to be loaded in an earlier step. Feature wirings add steps to the same list from
  // their own functions, for example DeepSeaManager.LoadState, and where those land depends on
  // which function is called first.
  StartupSteps::Add("PlayerDataManager.Load", [] { PlayerDataManager::Instance().Load(); });
  // Comes after the player's data, so a reset that runs during that load must not count on
  // flamingo state.
  StartupSteps::Add("FlamingoManager.LoadSaved", [] { FlamingoManager::Instance().LoadSaved(); });
  // Lists that windows of one scene fill are emptied on every switch, and the scene's video
  // offer ends with it: a video finished afterwards pays nothing.
  StartupSteps::Add("LevelManager.SwitchStarted", [] {
    // The connection is never released. The lambda captures nothing and fetches each singleton
    // when it runs, so it holds no pointer to a window or scene that could go stale.
    LevelManager::Instance().SwitchStarted.ConnectForever([](int, int) {
      // Clear removes every subscriber of these two lists, so a window in the next scene has to
      // subscribe again when it opens.
      PlayerDataManager::Instance().mAc_Refresh.Clear();
      PlayerDataManager::Instance().mAc_Banner.Clear();
      Platform().Receiver().CancelPendingVideo();
      // A skin put on reaches the cloud record at the next scene switch.
      PetManager::Instance().UploadWornIfChanged();
    });
  });
}

}  // namespace pf
