/*
 * Builds the main map scene from a placeholder layout, a Play button, the banner and the daily
 * resets. The scene registry is given Build, which attaches small components that do the later
 * work. The button and the automatic next-level preview both go through OpenCurrentLevelPreview,
 * which does nothing during a scene switch or when no levels remain. The playNextOnMap flag asks
 * Build for that automatic preview, and the preview component clears it.
 */
#include "app/boot/map_stand_in.hpp"

#include "board/core/game_play.hpp"

#include <string>

#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/scene_list.hpp"
#include "frame/windows/panel_helper.hpp"
#include "board/core/game_play.hpp"
#include "board/files/map_level_info.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "map/level_preview_window.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "level_ui/free_booster_before_manager.hpp"
#include "level_ui/replay_ads_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr Vec2 kButtonSize{420, 150};

// "Play" over "Level N", relabelled when the language changes.
class PlayButtonLabels final : public Component {
 public:
  // Keeps plain pointers: both labels are made under the button whose node carries this component.
  PlayButtonLabels(Text* play, Text* level) : play_(play), level_(level) {}

 protected:
  void Start() override {
    Apply();
    LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { Apply(); });
  }

 private:
  // When the key has no text, the label keeps what it shows, at first the English words given in
  // Build. Text and font are set together, so the font follows the language of the new words.
  static void Set(Text* label, const char* key, int number) {
    auto text = LocalizationManager::Instance().GetTextWith(key, std::to_string(number));
    if (!text) return;
    label->SetText(text->text);
    label->SetLanguage(text->font);
  }
  void Apply() {
    Set(play_, "Play", 0);
    Set(level_, "Level", ProgressManager::Instance().CurrentLevelNumber());
  }
  Text* play_;
  Text* level_;
};

// The banner comes up once the loading window is gone, as on every entry to the map.
class MapBanner final : public Component {
 protected:
  void Start() override { Tasks().Start(this, TryToShowBanner()); }

 private:
  // The permission is asked after all the waits, so the answer is the one that holds when the
  // banner would appear. The delay of 0.1 seconds starts only once the switch has ended.
  static Task TryToShowBanner() {
    co_await NextFrame();
    co_await While([] { return LevelManager::Instance().Switching(); });
    co_await Seconds(kBannerDelay);
    NativeBridge& native = Platform().Native();
    if (native.BannerAllowed()) native.ShowBanner();
  }
  static constexpr double kBannerDelay = 0.1;
};

// The level is copied into the callback, so the preview shows the level that was current at the
// time of the call.
void OpenCurrentLevelPreview() {
  auto& progress = ProgressManager::Instance();
  if (!progress.HasMoreLevels() || LevelManager::Instance().Switching()) return;
  const int level = progress.CurrentLevel();
  PanelHelper::Instance().OpenWindow(LevelPreviewWindow::kType, [level](Node* w) {
    if (auto* preview = w->GetComponent<LevelPreviewWindow>()) preview->SetLevel(MapLevelInfo(level));
  });
}

// Play opens the level preview of the player's current level, as the home screen's Play does.
void PlayCurrentLevel() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  OpenCurrentLevelPreview();
}

// A won level whose next level follows on the map: its preview opens once the map is in.
class NextLevelPreview final : public Component {
 protected:
  // Waits frame by frame for the switch to end, because OpenCurrentLevelPreview would otherwise
  // return without opening anything. The flag is cleared first so that the next build of the map
  // does not repeat the preview. The node is removed even if no level remains, so this runs to its
  // end once.
  void Update(const FrameClock&) override {
    if (LevelManager::Instance().Switching()) return;
    GamePlay::mGameStatus.playNextOnMap = false;
    OpenCurrentLevelPreview();
    GetNode().Destroy();
  }
};

void Build(Node& root) {
  BuildMapPlaceholder(root);
  root.AddChild("MapBanner")->AddComponent<MapBanner>();
  FreeBoosterBeforeManager::Instance().ResetDaily();
  ReplayAdsManager::Instance().ResetDaily();
  BuyLiveAdsManager::Instance().CheckDailyReset();
  // The banner and the daily resets come before this test, so they happen even when the
  // placeholder has no UI node to hold a button.
  Node* ui = root.FindChild("PlaceholderUI");
  if (!ui) return;
  Button* play = ui::MakeButton(ui, "ButtonPlay", "art/ui/button_green.svg", kButtonSize, {0.5f, 0.72f});
  Text* word = ui::MakeText(play, "TextPlay", "Play", 56);
  // Offsets grow downwards: the word at -18 stands 56 units above the level line at 38.
  word->GetNode().Rect()->SetAnchoredPosition({0, -18});
  Text* level = ui::MakeText(play, "TextLevel", "Level 1", 34);
  level->GetNode().Rect()->SetAnchoredPosition({0, 38});
  play->GetNode().AddComponent<PlayButtonLabels>(word, level);
  play->OnClick(PlayCurrentLevel);
  // With every level done there is nothing to preview, so the button is hidden.
  play->GetNode().SetActive(ProgressManager::Instance().HasMoreLevels());
  if (GamePlay::mGameStatus.playNextOnMap) root.AddChild("NextLevelPreview")->AddComponent<NextLevelPreview>();
}

}  // namespace

void RegisterMapStandIn() { SceneRegistry::Register("level_Main", static_cast<int>(SceneId::Main), Build); }

}  // namespace pf
