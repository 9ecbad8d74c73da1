/*
 * Starts the game, runs it from a script or in a window, and takes it down again. Run calls SetUp,
 * which prepares folders, saves, clock, platform, services, content and engine in that order,
 * since later parts use earlier ones, and ends by loading the boot scene. From then on each frame,
 * scripted or not, goes through StepFrame: queued input, the engine, then the services around it.
 * Much of the state lives in process-wide objects, so SetUp changes them as it goes and the
 * destructor releases the scenes, engine, audio and platform in a fixed order.
 */
#include "app/boot/game_app.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/file_write.hpp"
#include "engine/browser.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "app/boot/driver_commands.hpp"
#include "board/core/game_play.hpp"
#include "app/boot/gameplay_scene.hpp"
#include "app/boot/piggy_wiring.hpp"
#include "app/boot/thief_wiring.hpp"
#include "app/boot/pass_wiring.hpp"
#include "app/boot/periphery_wiring.hpp"
#include "app/boot/star_competition_wiring.hpp"
#include "app/boot/collect_activity_wiring.hpp"
#include "competitions/collect_activity/collect_activity_setup.hpp"
#include "app/boot/streak_wiring.hpp"
#include "app/boot/daily_event_wiring.hpp"
#include "app/boot/holiday_wiring.hpp"
#include "app/boot/seasonal_wiring.hpp"
#include "app/boot/free_reward_wiring.hpp"
#include "app/boot/jigsaw_wiring.hpp"
#include "app/boot/sign_in_wiring.hpp"
#include "app/boot/return_reward_wiring.hpp"
#include "app/boot/wheels_wiring.hpp"
#include "app/boot/minigame_wiring.hpp"
#include "app/boot/home_wiring.hpp"
#include "app/boot/login_wiring.hpp"
#include "app/boot/platform_app_bridge.hpp"
#include "app/boot/startup_registry.hpp"
#include "level_ui/flight_windows.hpp"
#include "level_ui/game_window.hpp"
#include "app/driver/script_runner.hpp"
#include "level_ui/buy_prop_window.hpp"
#include "level_ui/fail_window.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/moves_use_out_window.hpp"
#include "frame/localization/localization_manager.hpp"
#include "level_ui/special_windows.hpp"
#include "level_ui/start_windows.hpp"
#include "map/preview_windows.hpp"
#include "level_ui/victory_windows.hpp"
#include "frame/windows/saves_notice_window.hpp"
#include "competitions/leaderboards/leaderboards_setup.hpp"
#include "editor/level_editor_scene_view.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/scene/scene_registry.hpp"
#include "app/boot/pet_wiring.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/scenes/load_scene.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/services/sdk_time_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/audio_device.hpp"
#include "engine/clock.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "frame/services/feature_links.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/tween.hpp"
#include "engine/prefs/sqlite_preferences.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/sdl/sdl_audio_device.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/player_wiring.hpp"
#include "platform/social/rankings/player_rankings_panel.hpp"
#include "platform/social/social_windows.hpp"
#include "platform/standin/stand_in_overlays.hpp"
#include "shop/shop_windows.hpp"
#include "editor/editor_panels_windows.hpp"
#include "editor/editor_guide_windows.hpp"
#include "app/boot/tutorial_wiring.hpp"
#include "editor/developer/developer_windows.hpp"
#include "editor/tools/editor_convert_window.hpp"
#include "app/tools/level_file_checks.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/screen.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// Creating a folder that already exists is no error, even if it is read-only, so a probe follows
// to show that something can really be created in it. `why` is filled in only when the result is
// false.
bool WritableDir(const std::string& dir, std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    why = "cannot create save dir " + dir + ": " + ec.message();
    return false;
  }
  if (!ProbeFolder(dir).created) {
    why = "save dir " + dir + " is not writable";
    return false;
  }
  return true;
}

// What the platform bridge needs from the rest of the game.
PlatformHost MakeHost() {
  // The hooks look up their managers when they are called, not here, so the host can be built
  // before the scenes and windows are registered.
  PlatformHost host;
  // The index counts from zero and the platform's number from one: index 11 is level 12.
  host.levelInPlayNumber = [] { return GameplayScene::LevelInPlayIndex() + 1; };
  host.openWindow = [](const std::string& type, const nlohmann::json&) { PanelHelper::Instance().OpenWindow(type); };
  host.hideWindow = [](const std::string& type) { PanelHelper::Instance().HideWindow(type); };
  host.isWindowShown = [](const std::string& type) { return PanelHelper::Instance().IsOpen(type); };
  host.text = [](const std::string& key) {
    auto t = LocalizationManager::Instance().GetText(key);
    // A key without a text gives an empty string, so callers on the platform side get no error.
    return t ? t->text : std::string();
  };
  host.onServerTime = [](UnixSeconds server_local) {
    SDKTimeManager::Instance().OnServerTime(FormatIso8601(server_local));
  };
  host.setStoreProducts = [](const std::vector<CommodityInfo>& products) {
    CommodityCatalog::Instance().SetStoreProducts(products);
  };
  host.catalogueSize = [] { return CommodityCatalog::kCommodityCount; };
  host.interstitialAllowed = [] { return InsertScreenAdsManager::Instance().ShouldShow(); };
  host.interstitialShown = [] { InsertScreenAdsManager::Instance().RecordShow(); };
  // Start and end are set to the same level, which leaves no distance between them.
  host.showLevelOnMap = [](int level) { GamePlay::mGameStatus.mapFromLevel = GamePlay::mGameStatus.mapToLevel = level; };
  // Texts that are not UTF-8 are replaced rather than thrown across the frame.
  host.uploadUserField = [](const nlohmann::json& body) {
    CloudData::Instance()->UpdateUser(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  };
  FillPlayerHooks(host);
  return host;
}

}  // namespace

void RegisterGameContent() {
  // The flag is set before the work, so a second call returns at once, even one made from inside a
  // registration.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterAppScenes();
  RegisterAppWindows();
  RegisterStandInWindows();
  RegisterStartup();
  // Subsystems register their scenes and windows below, in subsystem order.
  GameplayScene::Register();
  DeviceOverlays::RegisterWindows();
  RegisterFlightWindows();
  GameWindow::RegisterWindow();
  BuyPropWindow::RegisterWindows();
  RegisterLevelStartWindows();
  RegisterFailWindows();
  MovesUseOutWindow::RegisterWindows();
  RegisterPreviewWindows();
  RegisterVictoryWindows();
  RegisterSpecialWindows();
  RegisterHomeScreen();
  RegisterShopWindows();
  RegisterSeasonPass();
  RegisterPets();
  RegisterWinStreak();
  RegisterFreeRewardFeature();
  RegisterJigsawFeature();
  RegisterSignInFeature();
  RegisterReturnReward();
  RegisterPiggyBankFeature();
  RegisterThiefFeature();
  RegisterWheelsFeature();
  RegisterPeripheryFeatures();
  RegisterDailyEvents();
  RegisterSeasonalFeatures();
  RegisterHolidayFeatures();
  RegisterMiniGameFeature();
  PlayerRankingsPanel::RegisterWindows();
  RegisterLeaderboards();
  RegisterStarCompetitionFeature();
  RegisterCollectActivityFeature();
  RegisterSocialWindows();
  SceneRegistry::Register(LevelEditorSceneView::kSceneName, LevelEditorSceneView::kBuildIndex,
                          LevelEditorSceneView::Build);
  LevelEditorSceneView::RegisterWindows();
  RegisterEditorPanelWindows();
  RegisterEditorGuideWindows();
  RegisterTutorials();
  ConnectPetGuides();
  RegisterDeveloperWindows();
  RegisterEditorToolWindows();
  RegisterLevelFileChecks();
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

// Scenes go first, while the engine and platform still exist. The engine holds a plain pointer to
// the platform's renderer, so it must be gone before the platform is. After a failed SetUp some of
// these are still null, and resetting them does nothing.
GameApp::~GameApp() {
  Scenes().Reset();
  engine_.reset();
  SetAudio(nullptr);
  platform_.reset();
}

// On failure a message goes to `err` and the result is false; settings made before that point stay
// in place. The early returns come before the engine exists, so nothing may step the game after
// one.
bool GameApp::SetUp(std::ostream& err) {
  std::string data = options_.data_dir.empty() ? DataDir() : options_.data_dir;
  // The `texts` folder stands for the whole data set: a directory without it is refused before any
  // save folder is created.
  if (!std::filesystem::is_directory(std::filesystem::path(data) / "texts")) {
    err << "popfall: no game data at " << data << " (expected " << data << "/texts)\n";
    return false;
  }
  SetDataDir(data);
  std::string save = options_.save_dir.empty() ? DefaultSaveDir() : options_.save_dir;
  std::string why;
  if (!WritableDir(save, why)) {
    err << "popfall: " << why << "\n";
    return false;
  }
  SetSaveDir(save);
  LocalizationManager::Instance().SetCacheFile((std::filesystem::path(save) / "texts.cache").string());
  std::string prefs_error;
  auto prefs = OpenSqlitePreferences((std::filesystem::path(save) / SqlitePreferences::kFileName).string(), &prefs_error);
  if (!prefs) {
    err << "popfall: cannot open the saves in " << save << ": " << prefs_error << "\n";
    return false;
  }
  // From here on the saves can be read, which ConnectCloud below relies on for the server address.
  SetPrefs(prefs);

  // The wall clock: headless runs start at --clock (or now) and advance with the steps.
  if (options_.headless) {
    // Without --clock the run starts at the system's time, but from then on only steps move it: 60
    // frames add one second however long they took to compute.
    double start = options_.clock_utc ? static_cast<double>(*options_.clock_utc)
                                      : static_cast<double>(SystemWallClock().NowUtc());
    SetWall(std::make_shared<ManualWallClock>(start));
  } else if (options_.clock_utc) {
    // A window given --clock also moves by its frames. Without it, the wall clock already in place
    // is kept.
    SetWall(std::make_shared<ManualWallClock>(static_cast<double>(*options_.clock_utc)));
  }
  UseDriverServerClock();
  // The game's random numbers and the tweens have separate generators, so both need the seed for a
  // run to repeat.
  if (options_.seed) {
    SeedAppRandom(*options_.seed);
    Tweens().SetSeed(*options_.seed);
  }

  SdlPlatformOptions sdl;
  sdl.headless = options_.headless;
  sdl.window_w = options_.window_w;
  sdl.window_h = options_.window_h;
  try {
    // The platform reports failure by throwing; it is turned into the same message and false
    // result as the other failures.
    platform_ = std::make_unique<SdlPlatform>(sdl);
  } catch (const std::exception& e) {
    err << "popfall: " << e.what() << "\n";
    return false;
  }
  std::string sounds = (std::filesystem::path(data) / "sounds").string();
  if (options_.headless) SetAudio(std::make_shared<NullAudioDevice>(sounds));
  else SetAudio(std::make_shared<SdlAudioDevice>(sounds));

  StandInSettings device_settings;
  device_settings.catalog = LoadStandInCatalog();
  std::shared_ptr<PlatformDevice> device;
  if (options_.headless) device = std::make_shared<HeadlessDevice>(std::move(device_settings));
  else device = std::make_shared<DesktopDevice>(std::move(device_settings));
  // This has to come before the calls below, which fetch the bridge through Platform().
  SetPlatform(std::make_shared<PlatformBridge>(device, MakeHost()));
  ConnectPlayerServices(Platform());
  ChainCollectPurchases();
  Services().levelInPlay = [] { return GameplayScene::LevelInPlayIndex(); };
  PlatformStartOptions start;
  start.remoteConfigFile = options_.remote_config;
  SetBridge(std::make_shared<PlatformAppBridge>(start));
  ConnectCloud();
  ConnectLogin();

  if (options_.editor) {
    // Editor mode: the tables and edited levels live in the level-file folder, and start-up
    // goes straight to the editor.
    LevelFilePaths::SetEditorMode(true);
    Services().editorLevelFolder = [] { return LevelFilePaths::GetLevelFileFolder(); };
    // The choice must be made before the boot scene is loaded at the end of SetUp.
    LoadScene::SetFirstScene(static_cast<int>(SceneId::Editor));
  }
  RegisterGameContent();
  // A headless run opens no browser; it says which page a player would have seen.
  if (options_.headless) Links().openWebPage = [](const std::string& url) { Log::Info("web page: " + url); };
  else Links().openWebPage = [](const std::string& url) { OpenInBrowser(url); };
  engine_ = std::make_unique<Engine>(&platform_->Renderer());
  engine_->SetRasterOnlyForScreenshots(options_.headless);
  // This handler and the two below capture `this` and read `engine_` when called, so they follow
  // the app's own engine and its clock.
  engine_->SetBackHandler([this] { PanelHelper::Instance().OnBackKey(engine_->Clock().RealTime()); });
  // A game that ends runs no more script lines, as a closed window takes no more input.
  Links().quitGame = [this] {
    // The event waits in the queue for the next StepFrame. `runner_` is null outside a script, and
    // then the event alone ends the game.
    Queue({InputEvent::Kind::Quit});
    if (runner_) runner_->RequestQuit();
  };
  PanelHelper::Instance().SetClockForOpenTimes([this] { return engine_->Clock().RealTime(); });
  Vec2 screen = Screen::Size();
  RectF safe = Screen::SafeArea();
  float canvas_h = Canvas::ReferenceSize(screen).y;
  // The insets are fractions of the screen height. With a height of 1000 and a safe area at y 80
  // that is 900 high, they are 0.08 and (1000 - 80 - 900) / 1000 = 0.02. A height of zero gives 0
  // instead of a division by zero.
  SafeAreaManager::Instance().SetScreen(canvas_h, screen.y > 0 ? safe.y / screen.y : 0,
                                        screen.y > 0 ? (screen.y - safe.y - safe.h) / screen.y : 0);
  // Loading comes last, once the scenes are registered and the engine and its handlers are in
  // place.
  Scenes().Load(kBootScene.name);
  return true;
}

// The ranking and user server: --server, else the saved setting; the player as the receiver
// knows them (the login wiring may hand over its own identity later).
void GameApp::ConnectCloud() {
  CloudData* cloud = CloudData::Instance();
  // An address from --server is used for this run and is not written to the saves here.
  cloud->SetBaseAddress(options_.server.empty() ? Prefs().GetString(CloudData::kServerAddressKey) : options_.server);
  CloudData::Identity who;
  // The identity is passed as functions, so a login that happens later is seen without connecting
  // again.
  who.facebookId = [] { return Platform().Receiver().GetFacebookId(); };
  who.facebookName = [] { return Platform().Receiver().GetFacebookName(); };
  who.deviceId = [] { return Platform().Native().GetUniqueId(); };
  cloud->SetIdentity(std::move(who));
}

void GameApp::Step(int frames) {
  // A script in a window is watched: its frames are shown and take their real time.
  const bool window = !options_.headless;
  // A quit ends the loop early, so a script asking for 600 frames may get fewer.
  for (int i = 0; i < frames && !engine_->QuitRequested(); ++i) {
    // Taken before the frame, so the sleep covers only what is left of the step: 5 ms of work
    // leaves about 11.7 ms. A frame that overruns does not sleep, and the next one is timed afresh
    // rather than hurried.
    auto started = std::chrono::steady_clock::now();
    StepFrame(kStepSeconds, window);
    if (options_.realtime || window)
      std::this_thread::sleep_until(started + std::chrono::duration<double>(kStepSeconds));
  }
}

// One frame of the game, the same for a headless run, a watched script and the window.
void GameApp::StepFrame(double seconds, bool window) {
  InputQueue input;
  // Swapping empties the queue before the frame runs, so an event queued during this frame waits
  // for the next one instead of joining the list being handled.
  input.swap(input_);
  if (window) {
    platform_->PollEvents(input);
    // Events queued by a script count as touches too, as they are already in `input`. At 60 frames
    // a second, about 300 frames without input bring the slow rate, and the first event restores
    // full drawing. The engine is still stepped on every frame.
    untouchedSeconds_ = input.empty() ? untouchedSeconds_ + seconds : 0;
    engine_->SetDrawEvery(untouchedSeconds_ >= kSlowDrawAfterSeconds ? kSlowDrawEvery : 1);
  }
  engine_->Step(seconds, input);
  CountPlayTime(seconds);
  Platform().Pump();
  CloudData::Instance()->Update();
  UpdateStandInOverlays();
  UpdateSavesNotice();
  // Only a manual clock needs pushing; any other kind fails the cast and is left alone. It moves
  // after the work above, so the engine and services see the same wall time within a frame.
  if (auto* clock = dynamic_cast<ManualWallClock*>(&Wall())) clock->Advance(seconds);
  if (window) platform_->Present();
}

void GameApp::CountPlayTime(double seconds) {
  // Saved once a second rather than every frame; what a killed process had not saved is lost.
  constexpr double kSaveEverySeconds = 1;
  // Time before the start-up steps have run is dropped, not kept for later.
  if (!StartupSteps::HasRun()) return;
  uncountedPlaySeconds_ += seconds;
  if (uncountedPlaySeconds_ < kSaveEverySeconds) return;
  // The whole sum is handed over, including what exceeds one second, so setting it to zero loses
  // nothing. At 1/60 s a frame, this happens about every 60 frames.
  FeatureAndStrategyManager::Instance().AddPlayTime(uncountedPlaySeconds_);
  uncountedPlaySeconds_ = 0;
}

// There are three ways through: a window without a script goes straight to its loop, a script runs
// under the runner, and a headless run without a script only sets up and returns 0.
int GameApp::Run(std::istream* script, std::ostream& out, std::ostream& err) {
  if (!SetUp(err)) return 1;
  if (!options_.headless && !script) return RunWindow();
  ScriptRunner runner(DriverCommands(), out, err);
  runner_ = &runner;
  RegisterDriverCommands();
  SetDriverApp(this);
  int status = 0;
  if (script) status = runner.Run(*script);
  // A watched script that succeeded without asking to quit leaves its window open for play. After
  // a script error or a quit, the script's status is returned at once.
  const bool keepWindow = !options_.headless && status == 0 && !runner.QuitRequested();
  // The runner is local to this function, so the pointer to it is cleared before the window loop,
  // where `quitGame` would otherwise still use it. The driver commands let go of the app here as
  // well.
  SetDriverApp(nullptr);
  runner_ = nullptr;
  return keepWindow ? RunWindow() : status;
}

int EndGameProcess(int status) {
#if defined(__SANITIZE_ADDRESS__)
  return status;
#else
  // If the saves could not be closed, the status is returned to the caller, so the process can end
  // in the ordinary way.
  if (!ClosePrefs()) return status;
  std::cout.flush();
  std::cerr.flush();
  // _Exit runs no destructors or exit handlers and need not flush open streams, so whatever is
  // still buffered must be written out before it.
  std::fflush(nullptr);
  std::_Exit(status);
#endif
}

// A quit requested before the loop starts means no frame is run. Leaving by quit is the normal
// end, so the status is 0.
int GameApp::RunWindow() {
  while (!engine_->QuitRequested()) StepFrame(SdlPlatform::kFrameSeconds, true);
  return 0;
}

}  // namespace pf
