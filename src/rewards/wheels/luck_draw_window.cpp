/*
 * Runs the lucky draw window, from payment through the spin to the prize display. A ticket, coins
 * or a rewarded video leads to StartDraw, which picks the slot, grants the prize at once and
 * starts the wheel; Update turns the wheel and hands over to GetPrizeItem when it stops. The spin
 * is therefore a show of a result already settled. While it runs the draw buttons are covered and
 * closing is refused, and a task that ticks once a second frees the buttons afterwards. The
 * jackpot's number is animated apart from the wheel, once the reward display calls back.
 */
#include "rewards/wheels/luck_draw_window.hpp"

#include <cmath>
#include <string>

#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/number_text.hpp"
#include "player/player_data_manager.hpp"
#include "rewards/wheels/luck_draw_side_windows.hpp"
#include "rewards/wheels/luck_draw_widgets.hpp"
#include "rewards/wheels/wheel_art.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kCollectSound = "qox_sound_gold_collect";
constexpr float kJackpotSeconds = 1;

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

Text* ChildText(Button* b) { return b ? FindText(b->GetNode(), "Text") : nullptr; }

// Switches off the image's hit test, so clicks stop while the button stays visible and active.
void SetClickable(Button* b, bool on) {
  if (!b) return;
  if (Image* img = b->GetNode().GetComponent<Image>()) img->SetRaycastTarget(on);
}

std::string CountText(const LuckDrawPrize& p) {
  if (p.kind == ItemKind::gold) return std::to_string(p.count);
  if (p.kind == ItemKind::live_Infinite) {
    // Minutes as hours: 120 reads 2H, 90 reads 1.5H.
    const int tenths = p.count * 10 / 60;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10) text.append(".").append(std::to_string(tenths % 10));
    return text.append("H");
  }
  return "\u00d7" + std::to_string(p.count);
}

void Bounce(Node* button) {
  Node* img = button ? button->FindChild("Image") : nullptr;
  if (!img) return;
  Sequence seq;
  for (float s : {1.1f, 0.9f, 1.05f, 0.98f, 1.f}) seq.Append(ScaleTo(*img, s, 0.1f, Ease::OutSine));
  seq.Run(img);
}

// A draw button of the row at the bottom, with the grey cover it wears during a draw.
Button* DrawButton(Node* ui, const char* name, const char* cover, const char* sprite, float x) {
  // Button and cover sit side by side in one holder, so that ShowButton can switch both and
  // PlaceTurn can move both.
  Node* holder = ui::MakeNode(ui, std::string(name) + "Holder", {0.5f, 0.9f}, {230, 110});
  holder->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
  Button* b = dialog_kit::TextButton(holder, name, {0.5f, 0.5f}, {230, 110}, sprite);
  // The cover takes no clicks and so does not block the button below it; SetClickable does that.
  ui::MakeImage(holder, cover, "art/app/wheels/button_cover.svg", {0.5f, 0.5f}, {230, 110})->SetRaycastTarget(false);
  return b;
}

}  // namespace

LuckDrawWindow* LuckDrawWindow::Instance = nullptr;

LuckDrawWindow::LuckDrawWindow() { Instance = this; }
// Clears the pointer only if it still names this window, so destroying an old window does not
// erase a newer one that has taken its place.
LuckDrawWindow::~LuckDrawWindow() {
  if (Instance == this) Instance = nullptr;
}

void LuckDrawWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {680, 1120});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.032f}, {480, 70}, 54);
  LuckDrawTipWidget::Make(ui, "TipWidget", 600)->GetNode().GetComponent<RectTransform>()->SetAnchor({0.5f, 0.12f});
  // The jackpot's coins, counted up or down after a draw moved them.
  Node* jackpot = ui::MakeNode(ui, "Jackpot", {0.5f, 0.168f}, {360, 60});
  ui::MakeImage(jackpot, "Coin", "art/items/gold.svg", {0.12f, 0.5f}, {56, 56})->SetRaycastTarget(false);
  Text* gold = dialog_kit::Label(jackpot, "TextGoldNum", {0.58f, 0.5f}, {280, 56}, 44, {1, 0.87f, 0.28f, 1});
  gold->SetOutline(true, dialog_kit::kDark, 4);
  // The count-down's panel stays hidden: the event's end shows on its entry instead.
  Node* cd = ui::MakeNode(ui, "CountDown", {0.5f, 0.21f}, {300, 40});
  dialog_kit::Label(cd, "TextCountDown", {0.5f, 0.5f}, {300, 40}, 26);
  Node* rim = ui::MakeNode(ui, "Rim", {0.5f, 0.46f}, {560, 560});
  wheel_art::BuildLights(rim, 560);
  Image* table = ui::MakeImage(ui, "Table", "art/app/wheels/luck_draw_table.svg", {0.5f, 0.46f}, {510, 510});
  table->SetRaycastTarget(false);
  // The slots are laid out with the same GoalDegrees that StartDraw aims at. Using another layout
  // in one of the two places would stop the wheel at a slot other than the one granted.
  wheel_art::BuildSlots(&table->GetNode(), LuckDrawManager::kSlotCount, 185, [](int s) { return GoalDegrees(s); });
  ui::MakeImage(ui, "Hub", "art/app/wheels/wheel_hub.svg", {0.5f, 0.46f}, {110, 110})->SetRaycastTarget(false);
  ui::MakeImage(ui, "Pointer", "art/app/wheels/wheel_pointer.svg", {0.5f, 0.236f}, {72, 90})->SetRaycastTarget(false);
  LuckDrawProgressWidget::Make(ui, "ProgressWidget")->GetNode().GetComponent<RectTransform>()->SetAnchor({0.5f, 0.735f});
  dialog_kit::Label(ui, "TextTicketNum", {0.5f, 0.79f}, {400, 44}, 32);
  // The ticket button stands in the middle alone, or on the left beside the video or coin button.
  ui::MakeNode(ui, "Left", {0.5f, 0.9f}, {1, 1})->GetComponent<RectTransform>()->SetAnchoredPosition({-130, 0});
  ui::MakeNode(ui, "Mid", {0.5f, 0.9f}, {1, 1});
  Button* turn = DrawButton(ui, "ButtonTurn", "Black_Turn", "art/ui/button_green.svg", 0);
  ui::MakeImage(&turn->GetNode(), "Ticket", "art/app/wheels/ticket.svg", {0.3f, 0.5f}, {72, 48})->SetRaycastTarget(false);
  if (Text* t = FindText(turn->GetNode(), "Text")) {
    t->SetText("\u00d71");
    t->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({30, 0});
  }
  Button* ads = DrawButton(ui, "ButtonAds", "Black_Ads", "art/ui/button_blue.svg", 130);
  ui::MakeImage(&ads->GetNode(), "Video", "art/app/rewards/sparkle.svg", {0.9f, 0.15f}, {44, 44})->SetRaycastTarget(false);
  Button* coins = DrawButton(ui, "ButtonGold", "Black_Gold", "art/ui/button_green.svg", 130);
  // Renamed so that Awake can find the price by a name of its own; the label of a draw button is
  // otherwise called Text, as on the ticket button.
  if (Node* t = coins->GetNode().FindChild("Text")) t->SetName("TextGoldPrice");
  Image* coin = ui::MakeImage(&coins->GetNode(), "Coin", "art/items/gold.svg", {0.22f, 0.5f}, {48, 48});
  coin->SetRaycastTarget(false);
  dialog_kit::LabelBeside(coins->GetNode().FindChild("TextGoldPrice"), &coin->GetNode());
  Button* cont = dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.9f}, {300, 110});
  // Hidden from the start, since it shares its place at the bottom with the draw buttons.
  // ApplyMode shows either this button or the draw buttons.
  cont->GetNode().SetActive(false);
  Button* close = ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  // A second picture on top of the button's own, there for Bounce to scale.
  ui::MakeImage(&close->GetNode(), "Image", "art/ui/button_close.svg", {0.5f, 0.5f}, {88, 88})->SetRaycastTarget(false);
  Button* detail = ui::MakeButton(ui, "ButtonDetail", "art/ui/button_blue.svg", {80, 80}, {0.06f, 0.03f});
  ui::MakeImage(&detail->GetNode(), "Image", "art/ui/button_blue.svg", {0.5f, 0.5f}, {80, 80})->SetRaycastTarget(false);
  Text* q = dialog_kit::Label(&detail->GetNode(), "TextDetail", {0.5f, 0.5f}, {70, 70}, 44, {1, 1, 1, 1});
  q->SetText("?");
  q->SetOutline(true, dialog_kit::kDark, 3);
  window.AddComponent<LuckDrawWindow>();
}

void LuckDrawWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  // The rules window lightens this dimming while it shows its own.
  mImageBlack = mBG;
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mTable = w.FindDeep("Table");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonDetail = FindButton(w, "ButtonDetail");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mButtonTurn = FindButton(w, "ButtonTurn");
  mBlack_Turn = w.FindDeep("Black_Turn");
  mBlack_Ads = w.FindDeep("Black_Ads");
  mBlack_Gold = w.FindDeep("Black_Gold");
  mTextTicketNum = FindText(w, "TextTicketNum");
  mButtonAds = FindButton(w, "ButtonAds");
  mButtonGold = FindButton(w, "ButtonGold");
  mTextGoldPrice = FindText(w, "TextGoldPrice");
  mLeft = w.FindDeep("Left");
  mMid = w.FindDeep("Mid");
  mTextGoldNum = FindText(w, "TextGoldNum");
  for (int i = 0; i < LuckDrawManager::kSlotCount; ++i) {
    Node* icon = w.FindDeep("Icon" + std::to_string(i));
    // A missing icon still takes a place as null, so that index i means slot i in both lists.
    mIconList.push_back(icon ? icon->GetComponent<Image>() : nullptr);
    mTextNumList.push_back(FindText(w, "TextNum" + std::to_string(i)));
  }
}

void LuckDrawWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  if (mButtonDetail) mButtonDetail->OnClick([this] { Detail_Click(); });
  if (mButtonTurn) mButtonTurn->OnClick([this] { Turn_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Ads_Click(); });
  if (mButtonGold) mButtonGold->OnClick([this] { Gold_Click(); });
  // The slots have to be filled before the texts, because RefreshTexts replaces the amount in slot
  // 0 with the big winner text. In the other order the amount would cover it again.
  RefreshSlots();
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // The back key follows the close button: StartDraw hides that button, so the key does nothing
  // during a spin.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

// Places without a prize are blanked, which happens to the whole wheel when the manager has not
// loaded its table.
void LuckDrawWindow::RefreshSlots() {
  const auto& prizes = LuckDrawManager::Instance().GetPrizes();
  for (std::size_t i = 0; i < mTextNumList.size(); ++i) {
    Image* icon = i < mIconList.size() ? mIconList[i] : nullptr;
    Text* text = mTextNumList[i];
    if (i >= prizes.size()) {
      if (icon) icon->SetOverrideSprite("");
      if (text) text->SetText("");
      continue;
    }
    if (icon) icon->SetOverrideSprite(IconContainer::Instance().GetIcon(prizes[i].iconName));
    if (text) text->SetText(CountText(prizes[i]));
  }
}

void LuckDrawWindow::RefreshTexts() {
  Key(mTextTitle, "Jackpot");
  Key(ChildText(mButtonContinue), "Continue");
  Key(ChildText(mButtonAds), "Free");
  // The jackpot's slot names the big win in place of its amount.
  if (!mTextNumList.empty() && mTextNumList[0])
    if (auto t = LocalizationManager::Instance().GetText("BigWinner")) mTextNumList[0]->SetText(t->text);
  if (mTextGoldPrice) mTextGoldPrice->SetText(std::to_string(LuckDrawManager::kGoldPrice));
  RefreshTicketText();
}

void LuckDrawWindow::RefreshTicketText() {
  if (!mTextTicketNum) return;
  if (auto t = LocalizationManager::Instance().GetText("Left")) {
    mTextTicketNum->SetText(t->text + ":" + std::to_string(LuckDrawManager::Instance().TicketNum()));
    dialog_kit::ApplyLanguageStyle(mTextTicketNum);
  }
}

// Resets whatever the last showing left behind, as the same window is shown again. The showing
// counts as the event's pop-up whoever opened it, so ShouldPopUp is false from here on.
void LuckDrawWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  // A video asked for in an earlier showing must not pay a draw in this one.
  waitingVideo_ = false;
  LuckDrawManager::Instance().AddPopCount();
  UIHelper::UI_Open(mUI);
  if (mBG) {
    mBG->SetColor({0, 0, 0, 0});
    FadeTo(*mBG, kBgAlpha, 0.3f).Run();
  }
  if (LuckDrawEntry().fadeScreensBehind) LuckDrawEntry().fadeScreensBehind(0);
  RefreshTicketText();
  // An opener that does not set the window up gets draw mode.
  ApplyMode(false);
  // This tick is what frees the draw buttons after a spin, since nothing calls RefreshUI when the
  // wheel stops; they come back up to a second later. The window is passed as a parameter because
  // captures would die with the lambda object while the coroutine still runs.
  Tasks().Start(this, [](LuckDrawWindow* w) -> Task {
    while (true) {
      co_await Seconds(1);
      w->RefreshUI();
    }
  }(this));
  if (mTextCountDown)
    if (Node* p = mTextCountDown->GetNode().Parent()) p->SetActive(false);
  // Shown and target values start out equal, so the number stands still on opening. A negative
  // jackpotTime_ means that no count is running.
  shownJackpot_ = targetJackpot_ = float(LuckDrawManager::Instance().JackpotCoins());
  jackpotTime_ = -1;
  ShowJackpot(shownJackpot_);
  RefreshUI();
}

void LuckDrawWindow::OnDisable() {
  waitingVideo_ = false;
  ShowButton(mButtonContinue, false);
  ShowButton(mButtonTurn, true);
  ShowButton(mButtonAds, false);
  ShowButton(mButtonGold, false);
  PlaceTurn(mMid);
}

// The continue button sits directly in the dialog, so its parent is mUI itself. Without the test
// against mUI, hiding that button would hide the whole dialog.
void LuckDrawWindow::ShowButton(Button* b, bool on) {
  if (!b) return;
  b->GetNode().SetActive(on);
  // Its grey cover goes with it.
  if (Node* holder = b->GetNode().Parent(); holder && holder != mUI) holder->SetActive(on);
}

// Moves the holder, so the cover comes along. The marks have the same anchor as the holder, which
// is why the anchored position can be copied: -130 for the left place, 0 for the middle.
void LuckDrawWindow::PlaceTurn(Node* at) {
  auto* pos = at ? at->GetComponent<RectTransform>() : nullptr;
  Node* holder = mButtonTurn ? mButtonTurn->GetNode().Parent() : nullptr;
  auto* r = holder ? holder->GetComponent<RectTransform>() : nullptr;
  if (pos && r) r->SetAnchoredPosition(pos->AnchoredPosition());
}

// The video and the coin button share the place on the right, so exactly one of them shows in draw
// mode. The choice is made here and not renewed while the window is open, even if a video becomes
// available meanwhile.
void LuckDrawWindow::ApplyMode(bool onlyContinue) {
  if (onlyContinue) {
    ShowButton(mButtonContinue, true);
    ShowButton(mButtonTurn, false);
    ShowButton(mButtonAds, false);
    ShowButton(mButtonGold, false);
    return;
  }
  ShowButton(mButtonContinue, false);
  ShowButton(mButtonTurn, true);
  const bool ads = LuckDrawManager::Instance().CanDrawByAd();
  ShowButton(mButtonAds, ads);
  ShowButton(mButtonGold, !ads);
  PlaceTurn(mLeft);
}

// Has to be called after the window is shown, because OnEnable applies draw mode and would undo an
// earlier choice of the continue button.
void LuckDrawWindow::Setup(bool onlyContinue, std::function<void()> closed) {
  closed_ = std::move(closed);
  ApplyMode(onlyContinue);
}

// Leaves the covers alone during a spin, so the one-second tick cannot free the buttons while the
// wheel turns.
void LuckDrawWindow::RefreshUI() {
  if (spin_.Spinning()) return;
  for (Node* cover : {mBlack_Turn, mBlack_Ads, mBlack_Gold})
    if (cover) cover->SetActive(false);
  for (Button* b : {mButtonTurn, mButtonAds, mButtonGold}) SetClickable(b, true);
}

// The ticket is taken and saved before the draw starts. The test for a running spin or a closing
// window comes first, so a late click costs nothing.
void LuckDrawWindow::Turn_Click() {
  Click();
  if (spin_.Spinning() || closing_) return;
  LuckDrawManager& m = LuckDrawManager::Instance();
  if (m.TicketNum() >= 1) {
    m.SetTicketNum(m.TicketNum() - 1);
    RefreshTicketText();
    StartDraw(LuckDrawKind::ticket);
    return;
  }
  if (auto t = LocalizationManager::Instance().GetText("JackpotNoTicketTip")) ShowInfoTip(t->text);
}

void LuckDrawWindow::Gold_Click() {
  Click();
  if (spin_.Spinning() || closing_) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Works on a copy that is written back before StartDraw. Written later, the stale copy would
  // overwrite a prize that GrantPrize has just added. Exactly 1000 coins are enough and leave 0
  // before the prize.
  PlayerInventory inv = player.Inventory();
  if (inv.gold < LuckDrawManager::kGoldPrice) {
    OpenShop("");
    return;
  }
  inv.SetGold(inv.gold - LuckDrawManager::kGoldPrice);
  player.SetInventory(inv);
  PlayerInventory::ReportGoldCost(CoinCostType::activity, LuckDrawManager::kGoldPrice);
  StartDraw(LuckDrawKind::gold);
}

void LuckDrawWindow::Ads_Click() {
  Click();
  if (spin_.Spinning() || closing_) return;
  // Notes that this window asked for the video. Nothing is counted yet: the daily count and the 30
  // minute gap begin in OnAdDrawRewarded, so a video without a reward uses up no draw.
  waitingVideo_ = true;
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.SetCurrentPlacement(RewardedVideoPlacement::luckDraw_Ads);
  receiver.PlayVideoAds(LuckDrawManager::kVideoKey);
}

void LuckDrawWindow::OnAdDrawRewarded() {
  // One draw per video this window asked for, never one on top of a draw under way.
  if (!waitingVideo_ || spin_.Spinning() || closing_) return;
  waitingVideo_ = false;
  // The video draw is taken for this opening; the coin button does not come in its place.
  ShowButton(mButtonAds, false);
  PlaceTurn(mMid);
  // Counts the video draw and starts the gap before the wheel turns, so the use is saved even if
  // the game ends during the spin.
  LuckDrawManager::Instance().RecordAdDraw();
  StartDraw(LuckDrawKind::ads);
}

void LuckDrawWindow::Detail_Click() {
  Click();
  PanelHelper::Instance().OpenWindow(LuckDrawDetailWindow::kType);
}

// Expects the price to be paid and no spin to be running, which the callers check. The close
// button is hidden for the length of the spin, and GetPrizeItem brings it back.
void LuckDrawWindow::StartDraw(LuckDrawKind kind) {
  for (Button* b : {mButtonClose, mButtonDetail})
    if (b) b->GetNode().SetActive(false);
  for (Node* cover : {mBlack_Turn, mBlack_Ads, mBlack_Gold})
    if (cover) cover->SetActive(true);
  for (Button* b : {mButtonTurn, mButtonAds, mButtonGold}) SetClickable(b, false);
  LuckDrawManager& m = LuckDrawManager::Instance();
  // Drawn with the weights of the level shown now; the step up for a ticket comes in GrantPrize
  // and affects the next draw.
  const int target = m.DrawSlot();
  // Copied before GrantPrize, which can rebuild the table. After a jackpot hit at level 4 the copy
  // still says 50000 while the table is back at 10000.
  if (const LuckDrawPrize* p = m.GetPrize(target)) prize_ = *p;
  // Paid and granted now: the wheel shows a prize already in the inventory.
  m.GrantPrize(target, kind);
  // The top speed varies only how the spin looks, as the target slot is already fixed.
  const float top = float(AppRandomBetween(WheelSpinner::kMinTopSpeed, WheelSpinner::kMaxTopSpeed));
  spin_.Start(target, GoalDegrees(target), top);
}

void LuckDrawWindow::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  // Stands before the early return below because the count runs after the wheel has stopped. The
  // value moves evenly over one second: from 30000 to 10000 it shows 20000 halfway.
  if (jackpotTime_ >= 0) {
    jackpotTime_ = std::min(jackpotTime_ + dt, kJackpotSeconds);
    ShowJackpot(jackpotFrom_ + (targetJackpot_ - jackpotFrom_) * (jackpotTime_ / kJackpotSeconds));
    if (jackpotTime_ >= kJackpotSeconds) jackpotTime_ = -1;
  }
  // Tested before the step and not after it, so the frame in which the wheel comes to rest still
  // gets as far as JustStopped.
  if (!spin_.Spinning()) return;
  spin_.Step(dt);
  // Keeps the rotation within one turn, while the spinner's total angle goes on adding up.
  if (mTable) mTable->SetRotation(std::fmod(spin_.TotalAngle(), 360.f));
  if (spin_.JustStopped()) GetPrizeItem();
}

// Shows the prize without granting it, as that was done in StartDraw. If the stored prize does not
// belong to the slot the wheel stopped at, the display is left out but the close button still
// returns, so the player is not shut in.
void LuckDrawWindow::GetPrizeItem() {
  if (prize_.id == spin_.TargetSlot()) {
    RewardItem item{prize_.id, prize_.kind, prize_.count, prize_.iconName, std::to_string(prize_.count), {}};
    if (prize_.kind == ItemKind::live_Infinite) item.Text = CountText(prize_);
    // The callback looks the window up again instead of capturing it, because the window may be
    // gone by the time the rewards are dismissed.
    ShowRewards({item}, [] {
      if (LuckDrawWindow::Instance) LuckDrawWindow::Instance->AnimateJackpot();
    });
  }
  ShowCloseButtons();
}

void LuckDrawWindow::ShowCloseButtons() {
  if (spin_.Spinning()) return;
  for (Button* b : {mButtonClose, mButtonDetail}) {
    if (!b) continue;
    b->GetNode().SetActive(true);
    Bounce(&b->GetNode());
  }
}

// Rounds before formatting, since the value in the middle of a count has a fraction: 19999.6 reads
// as 20,000.
void LuckDrawWindow::ShowJackpot(float value) {
  shownJackpot_ = value;
  if (mTextGoldNum) mTextGoldNum->SetText(GroupThousands(std::llround(value)));
}

// Starts from the number on show, so a count cut short by a new one goes on without a jump. The
// coin sound stays silent when the jackpot did not move, as after a coin draw that missed it or a
// ticket draw at the cap.
void LuckDrawWindow::AnimateJackpot() {
  targetJackpot_ = float(LuckDrawManager::Instance().JackpotCoins());
  jackpotFrom_ = shownJackpot_;
  jackpotTime_ = 0;
  if (std::abs(targetJackpot_ - shownJackpot_) > 1) AudioManager::Instance().PlaySound(kCollectSound);
}

// Called by the rules window, with 0 when it opens and with the usual strength when it closes.
void LuckDrawWindow::FadeDim(float alpha) {
  if (mImageBlack) FadeTo(*mImageBlack, alpha, 0.3f).Run();
}

// Refused during a spin, so the prize display is not skipped. The flag also stops the draw buttons
// while the closing animation runs.
void LuckDrawWindow::Close_Click() {
  if (closing_ || spin_.Spinning()) return;
  closing_ = true;
  Click();
  UIHelper::UI_Close(mUI, mBG ? &mBG->GetNode() : nullptr, [this] {
    PanelHelper::Instance().HideWindow(kType);
    // Moved out and cleared first, so the callback runs once and can open this window again with a
    // new callback of its own.
    std::function<void()> run = std::move(closed_);
    closed_ = nullptr;
    if (run) run();
  });
  if (LuckDrawEntry().fadeScreensBehind) LuckDrawEntry().fadeScreensBehind(0.8f);
}

}  // namespace pf
