#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/boot/board_wiring.hpp"
#include "app/boot/gameplay_flights.hpp"
#include "app/boot/gameplay_screens.hpp"
#include "board/core/game_play.hpp"
#include "board_views/board_element_views.hpp"
#include "board_views/device_overlay_screens.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Camera;
class Canvas;
class Node;

// The gameplay scene's controller: the board of the level in GamePlay::mLevelInfo (the player's
// current level when nobody set one) with its views, the board camera fitted to the level, taps
// on the board handed to it on release, the HUD, and the stand-in end screens.
class GameplayScene final : public Component {
 public:
  static constexpr const char* kSceneName = "level_GamePlay";
  static constexpr int kBuildIndex = 5;
  // The HUD's top and bottom groups stay clear of the board; so does this share at the sides.
  static constexpr float kSideMargin = 0.04f;
  static constexpr Color kBackground{0.16f, 0.27f, 0.45f, 1};
  static constexpr const char* kBackgroundPicture = "art/app/gameplay/background.svg";

  // Registers the scene (replacing the app frame's placeholder) and the first-level entry.
  static void Register();
  // The scene while it is loaded, else null.
  static GameplayScene* Current() { return sCurrent; }
  // Index of the level being played while one is loaded, else -1 (the map, a rejected file).
  static int LevelInPlayIndex();
  // The next load of the scene plays this file instead of a map level; with a seed (a replayed
  // game) its board draws from that seed, not at random.
  static void PlayFileNext(std::string path, std::optional<std::uint64_t> seed = std::nullopt) {
    sPendingFile = std::move(path);
    sPendingSeed = seed;
  }
  // Kept for the scene's callers; the record itself is built below the features (MapLevelInfo).
  static LevelInfo MapLevelInfo(int index);

  GameplayScene();
  ~GameplayScene() override;

  GamePlay& Board() { return board_; }
  const GamePlay& Board() const { return board_; }
  GameplayScreens& Screens() { return screens_; }
  bool LevelStarted() const { return started_; }
  // Starts the level on this board without leaving the scene (behind a curtain); false when the
  // level did not start.
  bool StartInPlace(const LevelInfo& info);
  // Nothing moves, falls, shuffles or fires and no end is on its way: the next tap would be decided.
  bool Settled() const;
  // The screen point a player taps for a cell.
  Vec2 CellToScreen(GridPos cell) const;
  std::optional<GridPos> ScreenToCell(Vec2 screen) const;

  Camera* mGameCamera = nullptr;
  Canvas* mBGCanvas = nullptr;

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;

 private:
  static void Build(Node& root);
  bool StartPendingFile(const std::string& path);
  // Opens the device windows by name and hands each the board's host.
  void OpenDeviceWindows();
  template <class W>
  void OpenDeviceWindow();
  void FitCamera();
  // Flights in the air, or a landing that leaves the board a decision to take.
  bool FlightsDecidePending() const;
  bool FlightsInTheAir() const;
  void OnRelease(Vec2 screen);

  static GameplayScene* sCurrent;
  static std::optional<std::string> sPendingFile;
  static std::optional<std::uint64_t> sPendingSeed;

  GamePlay board_;
  BoardElementViews views_;
  GameplayScreens screens_;
  GameplayFlightScreens deviceScreens_;
  GameplayBoardEvents boardEvents_;
  BoardWiring wiring_;
  bool started_ = false;
  double playTime_ = 0;
};

}  // namespace pf
