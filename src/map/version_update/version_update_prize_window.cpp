/*
 * Shows the pending update prize and pays it out when Claim is pressed. Fill builds the shared
 * panel and attaches the component, Awake binds the widgets, Start connects the click, and
 * OnEnable makes the window ready for another showing. The line on the panel comes from Pending,
 * while the pop-up lists what GrantPendingPrize returns. A close callback has to be set before the
 * claim, because Claim_Click takes it out of the window.
 */
#include "map/version_update/version_update_prize_window.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/version_update_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "map/home_ui.hpp"
#include "map/version_update/version_update_layout.hpp"

namespace pf {

void VersionUpdatePrizeWindow::Fill(Node& window) {
  version_update_layout::MakePanel(window, kSortingOrder, "ButtonClaim", "art/ui/button_green.svg");
  // Added after the panel is made, so the widgets exist when Awake binds them by name.
  window.AddComponent<VersionUpdatePrizeWindow>();
}

std::vector<RewardItem> VersionUpdatePrizeWindow::PrizeRewards(const VersionUpdateInfo& g) {
  std::vector<RewardItem> out;
  auto add = [&out](int amount, ItemKind kind, const char* icon) {
    // Three rockets become a record with count 3 and the text "3"; zero or a negative amount adds
    // nothing.
    if (amount >= 1) out.push_back(RewardItem{0, kind, amount, icon, std::to_string(amount), {}});
  };
  add(g.goldNum, ItemKind::gold, "qox_shopItem_Coin");
  add(g.rocketNum, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket");
  add(g.bombNum, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb");
  add(g.colorBallNum, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall");
  add(g.hammerNum, ItemKind::prop_hammer, "qox_shopItem_Hammer");
  add(g.crossRocketNum, ItemKind::prop_rocket_cross, "qox_shopItem_CrossRocket");
  add(g.ferrisWheelNum, ItemKind::prop_ferrisWheel, "qox_shopItem_FerrisWheel");
  if (g.live_Infinite_Time >= 1)
    out.push_back(RewardItem{0, ItemKind::live, g.live_Infinite_Time, "qox_heart_Infinite",
                             VersionUpdateInfo::LifeTimeText(g.live_Infinite_Time), {}});
  return out;
}

void VersionUpdatePrizeWindow::Awake() {
  mButtonClaim = BindPanel("ButtonClaim", &mTextClaim);
}

void VersionUpdatePrizeWindow::Start() {
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  RefreshTexts();
  mAc_ESC = [](Node*) {};  // the prize is only left through Claim
}

void VersionUpdatePrizeWindow::OnEnable() {
  WindowBase::OnEnable();
  // Cleared on every showing, otherwise a window that is shown again would ignore Claim.
  claimed_ = false;
  UIHelper::UI_Open(mUI, mBG);
  version_update_layout::ShowPrize(VersionUpdateManager::Instance().Pending(), mPrizeIcon, mTextPrizeNum);
}

void VersionUpdatePrizeWindow::RefreshTexts() {
  version_update_layout::ApplyText(mTextTitle, "VersionUpdateTitle");
  version_update_layout::ApplyText(mTextDesc, "VersionIsLatest");
  version_update_layout::ApplyText(mTextClaim, "Claim");
  version_update_layout::ApplyText(mTextRewards, "Rewards", ":");
}

void VersionUpdatePrizeWindow::Claim_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // A second click still makes its sound but must not reach GrantPendingPrize again.
  if (claimed_) return;
  claimed_ = true;
  GetNode().SetActive(false);
  std::vector<RewardItem> rewards = PrizeRewards(VersionUpdateManager::Instance().GrantPendingPrize());
  std::function<void()> closed = std::move(closeCallback_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; the callback
  // then runs at most once.
  closeCallback_ = nullptr;
  if (!rewards.empty()) ShowRewards(std::move(rewards), std::move(closed));
  else if (closed) closed();
}

}  // namespace pf
