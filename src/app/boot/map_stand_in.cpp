#include "app/boot/map_stand_in.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/audio/audio_manager.hpp"
#include "app/boot/gameplay_scene.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/app_scenes.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/scene_list.hpp"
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
#include "level_ui/free_booster_before_window.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "player/reward_item.hpp"

namespace pf {
namespace {

constexpr Vec2 kButtonSize{420, 150};

// "Play" over "Level N", relabelled when the language changes.
class PlayButtonLabels final : public Component {
 public:
  PlayButtonLabels(Text* play, Text* level) : play_(play), level_(level) {}

 protected:
  void Start() override {
    Apply();
    LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { Apply(); });
  }

 private:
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
  static Task TryToShowBanner() {
    co_await NextFrame();
    co_await While([] { return LevelManager::Instance().Switching(); });
    co_await Seconds(kBannerDelay);
    NativeBridge& native = Platform().Native();
    if (native.BannerAllowed()) native.ShowBanner();
  }
  static constexpr double kBannerDelay = 0.1;
};

// The start boosters the player picks from stock for the next level, as the level preview's
// rows do: a tap on an owned one chooses it or takes it back.
struct StartChoice {
  ItemKind kind;
  const char* node;
  const char* art;
};
constexpr StartChoice kStartChoices[] = {
    {ItemKind::prop_RandomPosRocket, "ButtonStartRocket", "art/boosters/rocket_v.svg"},
    {ItemKind::prop_RandomPosBomb, "ButtonStartBomb", "art/boosters/bomb.svg"},
    {ItemKind::prop_RandomPosBall, "ButtonStartBall", "art/boosters/color_ball.svg"},
};
constexpr Vec2 kChoiceSize{110, 110};
constexpr Color kChosen{1, 1, 1, 1}, kNotChosen{0.45f, 0.45f, 0.45f, 1};
bool gChosen[3] = {};

int Owned(ItemKind kind) {
  const PlayerInventory& inv = PlayerDataManager::Instance().Inventory();
  return kind == ItemKind::prop_RandomPosRocket ? inv.randomPosRocket
         : kind == ItemKind::prop_RandomPosBomb ? inv.randomPosBomb
                                                : inv.randomPosBall;
}

void RefreshChoice(Button* b, int i) {
  const int owned = Owned(kStartChoices[i].kind);
  if (owned < 1) gChosen[i] = false;
  b->GetNode().SetActive(owned > 0);
  b->GetNode().GetComponent<Image>()->SetColor(gChosen[i] ? kChosen : kNotChosen);
  if (Node* n = b->GetNode().FindChild("TextCount"))
    if (auto* t = n->GetComponent<Text>()) t->SetText(std::to_string(owned));
}

void AddChosenBoosters() {
  for (int i = 0; i < 3; ++i)
    if (gChosen[i] && Owned(kStartChoices[i].kind) > 0)
      GamePlay::mGameStatus.chosenBoosters.push_back({int(kStartChoices[i].kind), false, false});
}

// Win-streak bombs come out of the streak box at the start of the player's current level.
void AddStreakBombs(int level) {
  if (level != ProgressManager::Instance().CurrentLevel()) return;
  const int bombs = std::min(FeatureAndStrategyManager::Instance().WinStreak(), 3);
  for (int i = 0; i < bombs; ++i)
    GamePlay::mGameStatus.chosenBoosters.push_back({int(ItemKind::prop_RandomPosBomb), true, true});
}

void PlayCurrentLevel() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  auto& progress = ProgressManager::Instance();
  if (!progress.HasMoreLevels() || LevelManager::Instance().Switching()) return;
  GamePlay::mLevelInfo = GameplayScene::MapLevelInfo(progress.CurrentLevel());
  GamePlay::mGameStatus.chosenBoosters.clear();
  GamePlay::mGameStatus.startExtraMoves = 0;
  AddChosenBoosters();
  AddStreakBombs(progress.CurrentLevel());
  PlayWithFreeBoosterOffer([] {
    LevelManager::Instance().LoadScene(static_cast<int>(SceneId::Main), static_cast<int>(SceneId::GamePlay));
  });
}

void Build(Node& root) {
  BuildMapPlaceholder(root);
  root.AddChild("MapBanner")->AddComponent<MapBanner>();
  FreeBoosterBeforeManager::Instance().ResetDaily();
  ReplayAdsManager::Instance().ResetDaily();
  Node* ui = root.FindChild("PlaceholderUI");
  if (!ui) return;
  Button* play = ui::MakeButton(ui, "ButtonPlay", "art/ui/button_green.svg", kButtonSize, {0.5f, 0.72f});
  Text* word = ui::MakeText(play, "TextPlay", "Play", 56);
  word->GetNode().Rect()->SetAnchoredPosition({0, -18});
  Text* level = ui::MakeText(play, "TextLevel", "Level 1", 34);
  level->GetNode().Rect()->SetAnchoredPosition({0, 38});
  play->GetNode().AddComponent<PlayButtonLabels>(word, level);
  play->OnClick(PlayCurrentLevel);
  play->GetNode().SetActive(ProgressManager::Instance().HasMoreLevels());
  for (int i = 0; i < 3; ++i) {
    gChosen[i] = false;
    Button* b = ui::MakeButton(ui, kStartChoices[i].node, kStartChoices[i].art, kChoiceSize,
                               {0.5f + 0.2f * float(i - 1), 0.86f});
    Text* count = ui::MakeText(b, "TextCount", "0", 34);
    count->GetNode().Rect()->SetAnchoredPosition({36, 36});
    b->OnClick([b, i] {
      AudioManager::Instance().PlaySound("qox_sound_button_clicked");
      gChosen[i] = !gChosen[i];
      RefreshChoice(b, i);
    });
    RefreshChoice(b, i);
  }
}

}  // namespace

void RegisterMapStandIn() { SceneRegistry::Register("level_Main", static_cast<int>(SceneId::Main), Build); }

}  // namespace pf
