/*
 * Shows the progress of the weekend keys and lets the player claim the prize when the count is
 * full. Fill builds the node tree, Awake finds its parts by name, and OnEnable redraws the
 * progress and starts the count-down each time the window appears. Closing and claiming are the
 * two ways out; both set leaving_ so that one of them runs per showing, and both see that the
 * close callback is run or passed on once.
 */
#include "events/key/key_activity_window.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/key/key_activity_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

KeyActivityWindow* KeyActivityWindow::Current = nullptr;

namespace {

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

// Accepts a null text, so a label missing from the window is skipped.
void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

// Covers the same prize kinds as the switch in KeyActivityManager's Claim; the two have to be kept
// in step.
const char* PrizeIcon(ItemKind kind) {
  switch (kind) {
    case ItemKind::gold: return "qox_shopItem_Coin";
    case ItemKind::prop_hammer: return "qox_shopItem_Hammer";
    case ItemKind::prop_RandomPosRocket: return "qox_shopItem_Rocket";
    case ItemKind::prop_RandomPosBomb: return "qox_shopItem_Bomb";
    case ItemKind::prop_RandomPosBall: return "qox_shopItem_ColorBall";
    case ItemKind::prop_rocket_cross: return "qox_shopItem_CrossRocket";
    case ItemKind::prop_ferrisWheel: return "qox_shopItem_FerrisWheel";
    default: return "";
  }
}

}  // namespace

KeyActivityWindow::KeyActivityWindow() { Current = this; }

KeyActivityWindow::~KeyActivityWindow() {
  if (Current == this) Current = nullptr;
}

void KeyActivityWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 820});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.07f}, {370, 70}, 48);
  ui::MakeImage(ui, "Chest", "art/app/every_day/key_chest.svg", {0.5f, 0.25f}, {200, 180})->SetRaycastTarget(false);
  // The prize under the chest, light on a dark rim so it reads over the chest's foot too.
  ui::MakeImage(ui, "Coin", "art/items/gold.svg", {0.4f, 0.435f}, {56, 56})->SetRaycastTarget(false);
  Text* prize = dialog_kit::Label(ui, "TextPrize", {0.56f, 0.435f}, {160, 50}, 36, {1, 1, 1, 1});
  // Taken from the constant that GetPrizeList pays, so the number shown and the coins granted stay
  // equal.
  prize->SetText(std::to_string(KeyActivityManager::kPrizeGold));
  prize->SetOutline(true, dialog_kit::kDark, 3);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.55f}, {560, 110}, 28);
  Node* group = ui::MakeNode(ui, "ProgressGroup", {0.5f, 0.69f}, {520, 60});
  ui::MakeImage(group, "Key", kKeyIcon, {0.02f, 0.5f}, {80, 80})->SetRaycastTarget(false);
  Image* frame = ui::MakeImage(group, "Progress", "art/ui/progress_frame.svg", {0.56f, 0.5f}, {420, 48});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {420, 48});
  // Horizontal fill makes SetFillAmount uncover the bar along its width instead of scaling the
  // picture.
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  dialog_kit::Label(&frame->GetNode(), "TextProgress", {0.5f, 0.5f}, {200, 44}, 30, {1, 1, 1, 1})
      ->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeImage(ui, "Clock", "art/app/every_day/clock.svg", {0.33f, 0.8f}, {48, 48})->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextCountDown", {0.55f, 0.8f}, {260, 48}, 32);
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.91f}, {300, 104});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // Added last, because Awake looks up the nodes made above by name. Renaming one of them here
  // means changing the lookup too.
  window.AddComponent<KeyActivityWindow>();
}

// A part that is not found stays null, and the code using it checks for that.
void KeyActivityWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mProgressGroup = w.FindDeep("ProgressGroup");
  mTextProgress = FindText(w, "TextProgress");
  if (Node* fg = w.FindDeep("ProgressFG")) mProgressFG = fg->GetComponent<Image>();
  mTextCountDown = FindText(w, "TextCountDown");
}

void KeyActivityWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // The back key works only while the close button is visible. With ten keys in that button is
  // hidden, so an unclaimed prize cannot be dismissed this way.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

void KeyActivityWindow::RefreshTexts() {
  Key(mTextTitle, "TreasureHunt");
  Key(mTextDesc, "TreasureHuntDesc");
  if (mButtonClaim) Key(FindText(mButtonClaim->GetNode(), "Text"), "Claim");
  // The prize is a plain number with no key to translate; only its style follows the language.
  dialog_kit::ApplyLanguageStyle(FindText(GetNode(), "TextPrize"));
}

void KeyActivityWindow::OnEnable() {
  WindowBase::OnEnable();
  // The same window can be shown again after a hide, and a flag left set from last time would make
  // both buttons dead.
  leaving_ = false;
  UIHelper::UI_Open(mUI, mBG);
  RefreshProgress();
  // Writes the time at once and then every second, and ends by itself when the window is no longer
  // active. The window is passed as a parameter because a capture would not outlive the temporary
  // lambda.
  Tasks().Start(this, [](KeyActivityWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      if (w->mTextCountDown) {
        w->mTextCountDown->SetText(UIHelper::FormatTime(KeyActivityManager::Instance().GetSecondsLeft()));
        dialog_kit::ApplyLanguageStyle(w->mTextCountDown);
      }
      co_await Seconds(1);
    }
  }(this));
}

// Switches between two faces. With 9 keys the window shows the description, "9/10", a bar filled
// to 0.9 and the close button; with 10 those go and Claim appears. The fill is the plain ratio,
// without the margins BarFill adds for the home button.
void KeyActivityWindow::RefreshProgress() {
  const int keys = KeyActivityManager::Instance().Progress;
  const bool full = keys >= KeyActivityManager::kTarget;
  if (mButtonClaim) Show(&mButtonClaim->GetNode(), full);
  if (mButtonClose) Show(&mButtonClose->GetNode(), !full);
  Show(mProgressGroup, !full);
  if (mTextDesc) Show(&mTextDesc->GetNode(), !full);
  if (mTextProgress) mTextProgress->SetText(std::to_string(keys) + "/" + std::to_string(KeyActivityManager::kTarget));
  if (mProgressFG) mProgressFG->SetFillAmount(float(keys) / float(KeyActivityManager::kTarget));
}

// Empties close_ before the call, so the callback cannot run twice and may set a new one.
void KeyActivityWindow::RunClose() {
  std::function<void()> run = std::exchange(close_, nullptr);
  if (run) run();
}

void KeyActivityWindow::Close_Click() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  // The window is hidden and the callback run only once the closing animation has ended; leaving_
  // ignores further clicks until then.
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    RunClose();
  });
}

void KeyActivityWindow::Claim_Click() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  // Hidden without the closing animation, so the reward pop-up does not have to wait for it.
  PanelHelper::Instance().HideWindow(kType);
  const std::vector<EveryDayPrize> prizes = KeyActivityManager::Instance().Claim();
  // Nothing was due any more, so no pop-up follows, but the map still waits for the callback and
  // would otherwise stop here.
  if (prizes.empty()) {
    RunClose();
    return;
  }
  std::vector<RewardItem> items;
  for (const EveryDayPrize& p : prizes) {
    const char* icon = PrizeIcon(p.Kind);
    if (*icon) items.push_back({0, p.Kind, p.Count, icon, std::to_string(p.Count), {}});
  }
  // The close callback goes along with the rewards instead of running now, so the map's next step
  // is left to the pop-up. Exchanging it for null keeps a later RunClose from running it again.
  ShowRewards(std::move(items), std::exchange(close_, nullptr));
}

}  // namespace pf
