/*
 * Connects the pets to the level screens, the home screen, the tutorials, the reward grants and
 * the driver. RegisterPets fills the tables of links, whose lambdas reach the managers and the
 * current scene or HUD only when called, so most of the helpers must cope with a level that is not
 * on screen. PetLevelStarted and PetLevelEnded bracket a level and clear what its effects leave
 * behind. The guide checks join pet state to tutorial functions that may be unset, and the `pet`
 * command reads or changes the same managers.
 */
#include "app/boot/pet_wiring.hpp"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/boot/gameplay_scene.hpp"
#include "app/driver/command_table.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/json_text.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/services/reward_grant_links.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/moves_add_window.hpp"
#include "level_ui/start_prop_window.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "frame/services/home_entry_links.hpp"
#include "pets/actors/pet_actors.hpp"
#include "pets/actors/pet_prefabs.hpp"
#include "pets/actors/pet_skill_effects.hpp"
#include "pets/flamingo/flamingo_manager.hpp"
#include "pets/flamingo/flamingo_unlock_window.hpp"
#include "pets/hud/pet_widget.hpp"
#include "pets/actors/pet_skeleton.hpp"
#include "pets/pet_fashion.hpp"
#include "pets/pet_level_hooks.hpp"
#include "pets/pet_happy_manager.hpp"
#include "pets/pet_manager.hpp"
#include "pets/screens/pet_screens.hpp"
#include "pets/screens/pet_unlock_widget.hpp"
#include "pets/work/pet_work_window.hpp"

namespace pf {
namespace {
constexpr Color kSkillDim{0.2f, 0.2f, 0.2f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr const char* kBoardContent = "PetContent";

// Null when no gameplay scene is current or the scene has no node of this name; callers must test
// for it.
Node* BoardContentNode() {
  GameplayScene* scene = GameplayScene::Current();
  return scene ? scene->GetNode().Root().FindChild(kBoardContent) : nullptr;
}

// Tints the HUD and the board's background dark, or back to white. White is set outright, so a
// different tint from before the dimming does not come back.
void Dim(bool dark) {
  const Color c = dark ? kSkillDim : kWhite;
  if (GameWindow* hud = GameWindow::Instance()) UIHelper::SetUIColor(&hud->GetNode(), c);
  if (GameplayScene* scene = GameplayScene::Current())
    if (scene->mBGCanvas) UIHelper::SetUIColor(&scene->mBGCanvas->GetNode(), c);
  // Over the moves-add offer the booster slots are what the player chooses from: they stay light.
  MovesAddWindow* offer = MovesAddWindow::Instance();
  GameWindow* hud = GameWindow::Instance();
  Node* bar = hud ? hud->BoosterBar() : nullptr;
  // This must follow the tint of the whole HUD, which would darken the slots again. Only the first
  // three children of the bar are treated as booster slots, and a shorter bar is allowed.
  if (dark && offer && offer->Shown() && bar)
    for (std::size_t i = 0; i < bar->ChildCount() && i < 3; ++i) UIHelper::SetUIColor(bar->Child(i), kWhite);
}

void SetBoosterSlotsVisible(bool shown) {
  GameWindow* hud = GameWindow::Instance();
  Node* bar = hud ? hud->BoosterBar() : nullptr;
  if (!bar) return;
  for (std::size_t i = 0; i < bar->ChildCount() && i < 3; ++i) bar->Child(i)->SetActive(shown);
}

// Goes from board to screen through the game camera, then divides by the canvas scale to get HUD
// units: a screen point of (600, 300) at scale 1.5 becomes (400, 200). Empty when the scene, its
// camera or the HUD is absent.
std::optional<Vec2> BoardToHud(Vec2 board) {
  GameplayScene* scene = GameplayScene::Current();
  GameWindow* hud = GameWindow::Instance();
  if (!scene || !scene->mGameCamera || !hud) return std::nullopt;
  const Vec2 screen = scene->mGameCamera->WorldToScreen(board);
  const float k = hud->CanvasScale();
  return Vec2{screen.x / k, screen.y / k};
}

// The flash is hung on the power bar's foreground and its removal is arranged at once, so callers
// have no handle to keep or free.
void ShowPowerArrival() {
  GameWindow* hud = GameWindow::Instance();
  if (!hud || !hud->mPowerFG) return;
  Image* flash = pet_prefabs::HudPicture(&hud->mPowerFG->GetNode(), "Effect_PetPower", "art/pets/fx/power_arrival.svg", {90, 90});
  UIHelper::SetSortingOrder(&flash->GetNode(), 21);
  flash->GetNode().Destroy(2);
}

// Clears what the last level's pet left: trails in flight and skill effects on the board.
void ClearLevelLeftovers() {
  PetPowerTrail::DestroyAll();
  // The children go but the content node stays, ready to hold the effects of the next level.
  if (Node* content = BoardContentNode())
    for (const auto& child : content->Children()) child->Destroy();
}

nlohmann::json PetState() {
  PetManager& pets = PetManager::Instance();
  nlohmann::json j;
  j["pet"] = PetTypeName(pets.CurPetType());
  j["power"] = pets.CurPower();
  j["cap"] = pets.GetPowerCap();
  j["full"] = pets.IsPowerFull();
  j["skillReady"] = pets.SkillReady();
  j["hasUsedSkill"] = pets.HasUsePetSkill();
  j["dogShots"] = pets.DogAtkTimes();
  const PetActor* actor = PetActor::Of(pets.CurPetType());
  // Indexed by the number of the actor's state, so the names must stay in the order of that enum,
  // and a new state needs a name here.
  static const char* kStates[] = {"idle", "clickAnimation", "nervous", "powerReady"};
  j["actor"] = actor ? nlohmann::json(kStates[int(actor->State())]) : nlohmann::json(nullptr);
  // "skin" and "charges" appear only when there is something to report, while "actor" is always
  // present and is null without a figure.
  if (actor && actor->wornFashion) j["skin"] = actor->wornFashion->mId;
  if (const auto* tortoise = PetTortoise::Instance) j["charges"] = tortoise->chargesLeft;
  GamePlay* board = GamePlay::Instance();
  // Without a board the running flag reads false and the two counts read 0, so the command also
  // works outside a level.
  j["petSkillRunning"] = board && board->Status().petSkillRunning;
  j["effectCount"] = board ? board->Status().effectCount : 0;
  j["inputLock"] = board ? board->Status().inputLock : 0;
  j["skillEffects"] = PetBoardHold::LiveCount();
  j["trails"] = PetPowerTrail::InFlight();
  nlohmann::json happy = nlohmann::json::object();
  for (const PetInfo& p : pets.Pets()) happy[PetTypeName(p.mType)] = {{"happy", p.mHappyNum}, {"dirty", p.mDirtyStatus}};
  j["pets"] = happy;
  return j;
}
}  // namespace

void RegisterPets() {
  RegisterPetScreens();
  RegisterPetWork();
  RegisterFlamingoOffer();
  EntryLinks().flamingoShouldShowEntry = [] { return FlamingoManager::Instance().IsEntryVisible(); };
  MapRefreshTable::Fill(9, [] { FlamingoManager::Instance().ResetDailyPops(); });
  // The home screen's pet button opens the pet list (it shows from level index 19).
  MainWindow::SetEntryState("ButtonPet", [] { return true; });
  // The links carry pet types as plain ints; the conversions to and from PetType are made in these
  // lambdas.
  PetLinks& links = PetLinksOf();
  links.currentPet = [] { return int(PetManager::Instance().CurPetType()); };
  links.power = [] { return PetManager::Instance().CurPower(); };
  links.powerCap = [] { return PetManager::Instance().GetPowerCap(); };
  links.powerFull = [] { return PetManager::Instance().IsPowerFull(); };
  links.skillReady = [] { return PetManager::Instance().SkillReady(); };
  links.addPower = [](int amount) { PetManager::Instance().PetPowerAdd(amount); };
  links.castSkill = [] { return PetManager::Instance().CastPetSkill(); };
  links.startBoostersShown = [] {
    const StartPropWindow* w = StartPropWindow::Instance();
    return w && w->GetNode().ActiveInHierarchy();
  };
  links.refreshPowerBar = [](int charge, int cap) {
    if (GameWindow* hud = GameWindow::Instance()) hud->RefreshPower(charge, cap);
  };
  links.maxPower = [] { return PetManager::Instance().MaxPower(); };
  links.dogShots = [] { return PetManager::Instance().DogAtkTimes(); };
  links.setMaxPower = [](int n) { PetManager::Instance().SetMaxPower(n); };
  links.setDogShots = [](int n) { PetManager::Instance().SetDogAtkTimes(n); };
  // An unknown type gives an empty key.
  links.petIconKey = [](int type) {
    const PetInfo* pet = PetManager::Instance().FindPetByType(PetType(type));
    return pet ? pet->mIconKey : std::string();
  };
  links.ownedFashionList = [] { return PetManager::Instance().GetOwnedFashionList(); };
  links.wornFashionList = [] { return PetManager::Instance().GetWornFashionList(); };
  // Null when the dog wears no fashion; otherwise the caller's list is handed on to the skeleton's
  // builder.
  links.wornDogSkeleton = [](std::vector<std::string>& held) -> std::shared_ptr<const SkeletonData> {
    const PetFashionInfo* worn = PetManager::Instance().GetWornFashionOfPet(PetType::dog);
    return worn ? pet_skeleton::Build(*worn, held) : nullptr;
  };
  // The owned fashions are restored first, so the worn ones are applied to a wardrobe that is
  // already filled.
  links.restoreFashions = [](const std::string& owned, const std::string& worn) {
    PetManager::Instance().RestoreOwnedFashions(owned);
    PetManager::Instance().RestoreWornFashions(worn);
  };
  links.dimForSkill = Dim;
  links.setBoosterSlotsVisible = SetBoosterSlotsVisible;
  links.setGrassVisible = [](bool shown) {
    if (GameWindow* hud = GameWindow::Instance())
      if (hud->mImageGrass) hud->mImageGrass->SetActive(shown);
  };
  links.canUseHud = [] {
    GameWindow* hud = GameWindow::Instance();
    return hud && hud->CanUseControls();
  };
  links.hudRoot = []() -> Node* {
    GameWindow* hud = GameWindow::Instance();
    return hud ? &hud->GetNode() : nullptr;
  };
  links.boardToHud = BoardToHud;
  links.powerBarHudPoint = [] {
    GameWindow* hud = GameWindow::Instance();
    return hud ? hud->PowerBarPoint() : std::nullopt;
  };
  links.showPowerArrival = ShowPowerArrival;
  links.boardContent = BoardContentNode;
  // Refreshing the same slot again reuses its widget instead of adding a second one.
  links.refreshPetSlot = [](Node& petGroup) { petGroup.GetOrAddComponent<PetWidget>()->RefreshPet(); };
  links.flyPowerTrail = FlyPetPowerTrail;
  links.petObject = []() -> Node* { return PetWidget::Instance ? PetWidget::Instance->TakePetObject() : nullptr; };
  links.notifyVictory = [] { PetManager::Instance().NotifyPetActorVictory(); };
  links.notifyContinue = [] { PetManager::Instance().NotifyPetActorOnContinue(); };
  // An unknown type gives an empty optional, which differs from a known pet that is still locked.
  links.petSlot = [](int type) -> std::optional<PetSlotLook> {
    const PetInfo* pet = PetManager::Instance().FindPetByType(PetType(type));
    if (!pet) return std::nullopt;
    return PetSlotLook{pet->IsUnlocked(), pet->mHappyNum, pet->mUnlockLevel, pet->mNotAvailable, pet->mIconKey,
                       pet->mNameKey};
  };
  links.petUnlockedAtLevel = [](int level) { return int(PetManager::Instance().GetPetTypeUnlockedAtLevel(level)); };
  // Zero is let through on its own, apart from the test for playable types. Any other number that
  // fails the test is ignored and the current pet stays.
  links.setCurrentPet = [](int type) {
    if (type == 0 || IsPlayablePetType(type)) PetManager::Instance().SetCurPetType(PetType(type));
  };
  // The worn fashion is looked up before the figure is made, so a type without one returns null
  // and leaves no empty node under the parent. The caller's scale multiplies the pet's own: 0.5
  // for the pet and 2 from the caller give 1.
  links.makePetFigure = [](Node& parent, int type, float scale, int order) -> Node* {
    const PetFashionInfo* worn = PetManager::Instance().GetWornFashionOfPet(PetType(type));
    if (!worn) return nullptr;
    PetFashion* figure = PetFashion::Make(parent);
    if (figure->mAnim) {
      figure->mAnim->SetScale(PetWidget::GetPetScale(PetType(type)) * scale);
      figure->mAnim->SetSortingOrder(order);
    }
    figure->SetFashion(worn);
    return &figure->GetNode();
  };
  links.buildUnlockPanel = [](Node& parent) { return PetUnlockWidget::Build(parent); };
  // False when the panel has no unlock widget, as well as when the widget itself declines.
  links.bindUnlockPanel = [](Node& panel, int before) {
    auto* w = panel.GetComponent<PetUnlockWidget>();
    return w && w->BindForWin(before);
  };
  links.playUnlockPanel = [](Node& panel) {
    if (auto* w = panel.GetComponent<PetUnlockWidget>()) w->PlayDelayedRefresh();
  };
  // The flamingo's offer comes before the feeding guide.
  links.offerAtMapChainEnd = [](std::function<void()> then) {
    return OfferFlamingo(then) || OfferFoodGuide(std::move(then));
  };
  // Prizes of the reward features go through the managers, so their loaded lists and counts
  // stay the ones saved.
  RewardGrantLinks& grants = GrantLinks();
  grants.findFashion = [](int id) -> std::optional<FashionPrizeLook> {
    const PetFashionInfo* f = PetManager::Instance().FindFashionById(id);
    if (!f) return std::nullopt;
    return FashionPrizeLook{f->mHasGet, f->mIconKey, f->mNameKey};
  };
  // Ids that match no fashion are ignored.
  grants.unlockFashion = [](int id) {
    if (PetManager::Instance().FindFashionById(id)) PetManager::Instance().UnlockFashion(id);
  };
  // Adds to the loaded count and stores it through the setter, never below zero: 3 milk with a
  // count of 2 gives 5, and with a count of -5 gives 0. Kinds other than these four change
  // nothing.
  grants.addPetFood = [](int kind, int count) {
    PetHappyManager& care = PetHappyManager::Instance();
    switch (static_cast<ItemKind>(kind)) {
      case ItemKind::petHappy_Popcorn: care.SetPopcornNum(std::max(0, care.mPopcornNum + count)); break;
      case ItemKind::petHappy_Milk: care.SetMilkNum(std::max(0, care.mMilkNum + count)); break;
      case ItemKind::petHappy_Cake: care.SetCakeNum(std::max(0, care.mCakeNum + count)); break;
      case ItemKind::petHappy_Soap: care.SetSoapNum(std::max(0, care.mSoapNum + count)); break;
      default: break;
    }
  };
  MapRefreshTable::Fill(35, [] { PetManager::Instance().RestoreDailyHappiness(); });
}

// Each guide function is looked up when the link is called, so the tutorial side may fill it after
// this runs. Until then openSkillGuide answers false.
void ConnectPetGuides() {
  PetLinksOf().openSkillGuide = [] { return Tutorial().openPetSkillGuide && Tutorial().openPetSkillGuide(); };
  Tutorial().petChosen = [] { return pet_links::HasPet(); };
  Tutorial().castPetSkill = [] { pet_links::CastSkill(); };
}

namespace {
bool SimpleGuideShowing() { return Tutorial().simpleGuideShowing && Tutorial().simpleGuideShowing(); }
}  // namespace

// Leaves the screen to a simple guide that is already showing, and offers the skill guide only
// once the power is full.
void CheckPetSkillGuide() {
  PetManager& pets = PetManager::Instance();
  if (!SimpleGuideShowing() && pets.IsPowerFull()) pets.OfferSkillGuide();
}

// Opens the guide once, and only if the start window exists with pet power chosen. The guide
// function is tested before the flag is set, so a missing function does not use up the one
// showing; the flag is set before the guide opens.
void CheckPetPowerGuide() {
  PetManager& pets = PetManager::Instance();
  if (SimpleGuideShowing() || pets.HasGuidePower() != 0) return;
  const StartPropWindow* start = StartPropWindow::Instance();
  if (!start || !start->PetPowerChosen() || !Tutorial().openPetPowerGuide) return;
  pets.SetHasGuidePower(1);
  Tutorial().openPetPowerGuide();
}

// The clearing comes first, so it cannot remove anything that the level-start hook puts on the
// board.
void PetLevelStarted() {
  ClearLevelLeftovers();
  pet_level::OnLevelStart();
}

// Only trails in flight are removed here; effects on the board stay until the next level starts.
void PetLevelEnded(bool won) {
  PetPowerTrail::DestroyAll();
  if (won) PetManager::Instance().NotifyPetActorHookB();
  else PetManager::Instance().NotifyPetActorHookA();
}

void RegisterPetCommands() {
  auto& t = DriverCommands();
  t.Register({"pet", "pet [set TYPE|power N|cap N|dog-shots N|tap]",
              "prints the level's pet: its type, power and cap, its figure's state, whether a skill holds the board and what "
              "its effects hold; with a word it prints nothing: `set` chooses the pet of the next level (none, dog, cat, panda, flamingo, tortoise, "
              "pig, woodpecker, little_panda), `power` sets the charge, `cap` and `dog-shots` the developer values, "
              "`tap` taps the pet in the HUD",
              [](const ScriptArgs& a, std::ostream& out) {
                PetManager& pets = PetManager::Instance();
                // A first word selects a change and returns without output. The counts given to
                // ExpectArgs include that word, so `set TYPE` needs exactly 2 and `tap` exactly 1.
                if (!a.empty()) {
                  const std::string& what = a[0];
                  if (what == "set") {
                    ExpectArgs(a, 2, 2, "pet set TYPE");
                    auto type = PetTypeFromName(a[1]);
                    // The error lists the accepted names, which the help text above repeats; a new
                    // pet type has to be added to both.
                    if (!type) throw UnknownName("pet", a[1], {"none", "dog", "cat", "panda", "flamingo", "tortoise", "pig", "woodpecker", "little_panda"});
                    pets.SetCurPetType(*type);
                  } else if (what == "power") {
                    ExpectArgs(a, 2, 2, "pet power N");
                    pets.SetPower(ArgInt(a, 1, "power"));
                  } else if (what == "cap") {
                    ExpectArgs(a, 2, 2, "pet cap N");
                    pets.SetMaxPower(ArgInt(a, 1, "cap"));
                  } else if (what == "dog-shots") {
                    ExpectArgs(a, 2, 2, "pet dog-shots N");
                    pets.SetDogAtkTimes(ArgInt(a, 1, "shots"));
                  } else if (what == "tap") {
                    ExpectArgs(a, 1, 1, "pet tap");
                    // A tap without a pet slot on screen fails with an error, so a script does not
                    // go on as if the pet had been tapped.
                    if (!PetWidget::Instance) throw ScriptError("no pet slot on screen");
                    PetWidget::Instance->OnPetClicked();
                  } else {
                    throw UnknownName("pet command", what, {"set", "power", "cap", "dog-shots", "tap"});
                  }
                  return;
                }
                out << DumpJson(PetState()) << "\n";
              }});
}

}  // namespace pf
