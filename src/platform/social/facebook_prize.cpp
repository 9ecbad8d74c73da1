/*
 * Remembers in the preferences whether the follow prize was given, and runs the window that offers
 * it. A press on OK asks the receiver to start the follow and leaves the window up; the handler
 * set in OnEnable later hides it, grants the prize and shows the rewards. Load has to run before a
 * pop is counted or the prize granted, since both work from the members it fills. The window's
 * close action runs after an ordinary close, or is passed on with the rewards.
 */
#include "platform/social/facebook_prize.hpp"

#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/social_ui.hpp"
#include "platform/standin/stand_in_layout.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {
constexpr Vec2 kPanelSize{620, 760};
}  // namespace

// ---- manager ----

void FaceBookPrizeManager::Load() {
  mPopCount = Prefs().GetInt(kKeyPopCount, 0);
  // Any stored value other than 1 reads as not granted, so the member holds just 0 or 1.
  mHasGotPrize = Prefs().GetInt(kKeyHasGotPrize, 0) == 1 ? 1 : 0;
}

void FaceBookPrizeManager::AddPopCount() {
  ++mPopCount;
  Prefs().SetInt(kKeyPopCount, mPopCount);
  Prefs().Save();
}

void FaceBookPrizeManager::GrantPrize() {
  if (mHasGotPrize == 1) return;
  // Set and saved before the items are added, so a repeated confirmation stops at the check above
  // and adds nothing.
  mHasGotPrize = 1;
  Prefs().SetInt(kKeyHasGotPrize, 1);
  Prefs().Save();
  auto& data = PlayerDataManager::Instance();
  // The counts are changed on a copy, which reaches the player only through SetInventory below.
  // With 3 rockets in hand, 3 + 2 = 5 is passed on.
  PlayerInventory inv = data.Inventory();
  inv.SetRandomPosRocket(inv.randomPosRocket + kBoosterCount);
  inv.SetRandomPosBomb(inv.randomPosBomb + kBoosterCount);
  inv.SetRandomPosBall(inv.randomPosBall + kBoosterCount);
  data.SetInventory(inv);
  data.AddInfiniteLife(kInfiniteLifeHours);
}

// Uses the same constants as GrantPrize, so the amounts shown match those given. The hours are cut
// to a whole number: 2 becomes "2H", and a fraction would be lost here.
std::vector<RewardItem> FaceBookPrizeManager::PrizeList() {
  const std::string n = std::to_string(kBoosterCount);
  return {
      {0, ItemKind::prop_RandomPosRocket, kBoosterCount, "qox_shopItem_Rocket", n, {}},
      {0, ItemKind::prop_RandomPosBomb, kBoosterCount, "qox_shopItem_Bomb", n, {}},
      {0, ItemKind::prop_RandomPosBall, kBoosterCount, "qox_shopItem_ColorBall", n, {}},
      {0, ItemKind::live, static_cast<int>(kInfiniteLifeHours), "qox_heart_Infinite",
       std::to_string(static_cast<int>(kInfiniteLifeHours)) + "H", {}},
  };
}

// ---- window ----

void FaceBookPrizeWindow::Fill(Node& window) {
  using stand_in_layout::MakeLabel;
  Node* ui = social_ui::MakeDialog(window, kSortingOrder, kPanelSize);
  // The title's y is -760 / 2 + 80 = -300, which is 80 units inside the panel's edge at -380.
  MakeLabel(ui, "TextTitle", "", 50, {0, -kPanelSize.y / 2 + 80}, {380, 72}, false);
  social_ui::MakePicture(ui, "ImagePrize", "follow_prize.svg", {0, -150}, {260, 220});
  Text* text = MakeLabel(ui, "Text_1", "", 32, {0, 60}, {540, 150}, false);
  text->SetWrap(true);
  social_ui::MakeSignButton(ui, "ButtonOK", "art/ui/button_blue.svg", "fb_sign.svg", {0, 240}, {400, 112});
  social_ui::MakeCloseButton(ui, kPanelSize);
  window.AddComponent<FaceBookPrizeWindow>();
}

void FaceBookPrizeWindow::Awake() {
  sInstance = this;
  Node& n = GetNode();
  mUI = n.FindChild("UI");
  mBG = n.FindChild("BG");
  mTextTitle = FindText(n, "TextTitle");
  mText_1 = FindText(n, "Text_1");
  mButtonClose = FindButton(n, "ButtonClose");
  mButtonOK = FindButton(n, "ButtonOK");
  if (mButtonOK) mButtonOK->OnClick([this] { OK_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void FaceBookPrizeWindow::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

void FaceBookPrizeWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void FaceBookPrizeWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  if (mUI) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
  Platform().Receiver().SetFaceBookPrizeHandler([this] { FaceBookPrize_CallBack(); });
}

void FaceBookPrizeWindow::OnDisable() { Platform().Receiver().SetFaceBookPrizeHandler({}); }

void FaceBookPrizeWindow::RefreshTexts() {
  social_ui::Apply(mTextTitle, "FreeBooster");
  social_ui::Apply(mText_1, "facebookPrizeText");
  social_ui::Apply(social_ui::Label(mButtonOK), "Follow");
}

void FaceBookPrizeWindow::OK_Click() {
  social_ui::PlayClick();
  Platform().Receiver().FollowUsOnFacebook();
}

void FaceBookPrizeWindow::RunCloseAction() {
  // Moved out and cleared before the call, so the action runs once and may set a new one while it
  // runs.
  auto action = std::move(mCloseAction);
  mCloseAction = nullptr;
  if (action) action();
}

void FaceBookPrizeWindow::Close_Click() {
  social_ui::PlayClick();
  if (closing_) return;
  // Stays set until the next OnEnable, so a second press or ESC during the closing cannot run the
  // close action again.
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    RunCloseAction();
  });
}

void FaceBookPrizeWindow::FaceBookPrize_CallBack() {
  PanelHelper::Instance().HideWindow(kType);
  FaceBookPrizeManager::Instance().GrantPrize();
  auto closed = std::move(mCloseAction);
  // A moved-from std::function has unspecified content; clearing it makes sure a later close finds
  // no action to run.
  mCloseAction = nullptr;
  ShowRewards(FaceBookPrizeManager::PrizeList(), std::move(closed));
}

}  // namespace pf
