/*
 * Builds the prize wheel's window and runs its spins. Fill creates the nodes, Awake finds them
 * again by name and Start wires the clicks. Coins and a watched video both lead into StartSpin,
 * which draws and grants the prize before the wheel moves; Update then turns the table until the
 * spinner stops, shows the prize and brings back the close button. The spinner's state, closing_
 * and waitingVideo_ decide which clicks and rewards count, and a refresh every second makes the
 * spin buttons usable again after a spin.
 */
#include "rewards/wheels/turn_table_window.hpp"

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
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "rewards/wheels/turn_table_light.hpp"
#include "rewards/wheels/wheel_art.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr float kBgAlpha = 0.8f;
constexpr float kCloseSeconds = 0.5f;

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// Sends nothing when the analytics have no token for the name.
void Milestone(const std::string& name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// Clicks are switched through the image's raycast flag, so the button stays visible while it is
// off. Clickable reads the same flag back and answers false for a missing button or image.
void SetClickable(Button* b, bool on) {
  if (!b) return;
  if (Image* img = b->GetNode().GetComponent<Image>()) img->SetRaycastTarget(on);
}

bool Clickable(Button* b) {
  Image* img = b ? b->GetNode().GetComponent<Image>() : nullptr;
  return img && img->RaycastTarget();
}

RectTransform* Rect(Node* n) { return n ? n->GetComponent<RectTransform>() : nullptr; }

}  // namespace

TurnTableWindow* TurnTableWindow::Instance = nullptr;

TurnTableWindow::TurnTableWindow() { Instance = this; }
TurnTableWindow::~TurnTableWindow() {
  // Clears the pointer only if it is still this window's, so destroying an old window does not
  // wipe out a newer one that has already registered.
  if (Instance == this) Instance = nullptr;
}

// The node names given here are what Awake searches for; renaming one on one side leaves the
// matching member null, and the code then skips that part.
void TurnTableWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {680, 1000});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.06f}, {420, 70}, 54);
  // The wheel turns under a fixed pointer; its rim lights blink around it.
  Node* rim = ui::MakeNode(ui, "Rim", {0.5f, 0.45f}, {600, 600});
  wheel_art::BuildLights(rim, 600);
  rim->AddComponent<TurnTableLight>();
  Image* table = ui::MakeImage(ui, "Table", "art/app/wheels/turn_table.svg", {0.5f, 0.45f}, {540, 540});
  table->SetRaycastTarget(false);
  // Prizes are placed with the same GoalDegrees that StartSpin passes as the stopping angle. Both
  // must keep using it, or the wheel would halt on a different prize than the one granted.
  wheel_art::BuildSlots(&table->GetNode(), TurnTableManager::kSlotCount, 185, [](int s) { return GoalDegrees(s); });
  ui::MakeImage(ui, "Hub", "art/app/wheels/wheel_hub.svg", {0.5f, 0.45f}, {120, 120})->SetRaycastTarget(false);
  ui::MakeImage(ui, "Pointer", "art/app/wheels/wheel_pointer.svg", {0.5f, 0.155f}, {80, 100})->SetRaycastTarget(false);
  // The anchor of the spin buttons, and each button under its own parent.
  ui::MakeNode(ui, "ButtonPos", {0.5f, 0.88f}, {10, 10});
  Node* goldParent = ui::MakeNode(ui, "GoldParent", {0.5f, 0.88f}, {260, 110});
  Button* gold = dialog_kit::TextButton(goldParent, "ButtonTurn_Gold", {0.5f, 0.5f}, {260, 110});
  Node* gb = &gold->GetNode();
  // Both spin buttons come with a label called "Text"; distinct names let Awake look them up from
  // the window's root.
  gb->FindChild("Text")->SetName("TextTurn_Gold");
  if (Node* t = gb->FindChild("TextTurn_Gold")) Rect(t)->SetAnchoredPosition({0, -18});
  ui::MakeImage(gb, "Coin", "art/items/gold.svg", {0.32f, 0.72f}, {36, 36})->SetRaycastTarget(false);
  dialog_kit::Label(gb, "TextPrice", {0.6f, 0.72f}, {120, 36}, 28, {1, 1, 1, 1});
  // The cover takes no clicks itself; StartSpin blocks the button separately.
  Image* bg = ui::MakeImage(goldParent, "Black_Gold", "art/app/wheels/button_cover.svg", {0.5f, 0.5f}, {260, 110});
  bg->SetRaycastTarget(false);
  Node* adsParent = ui::MakeNode(ui, "AdsParent", {0.5f, 0.88f}, {260, 110});
  Button* ads = dialog_kit::TextButton(adsParent, "ButtonTurn_Ads", {0.5f, 0.5f}, {260, 110}, "art/ui/button_blue.svg");
  ads->GetNode().FindChild("Text")->SetName("TextFreeSpin");
  Image* sparkle = ui::MakeImage(&ads->GetNode(), "Video", "art/app/rewards/sparkle.svg", {0.9f, 0.15f}, {44, 44});
  sparkle->SetRaycastTarget(false);
  dialog_kit::LabelBeside(ads->GetNode().FindChild("TextFreeSpin"), &sparkle->GetNode());
  Image* ab = ui::MakeImage(adsParent, "Black_Ads", "art/app/wheels/button_cover.svg", {0.5f, 0.5f}, {260, 110});
  ab->SetRaycastTarget(false);
  Button* close = ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  ui::MakeImage(&close->GetNode(), "Image", "art/ui/button_close.svg", {0.5f, 0.5f}, {88, 88})->SetRaycastTarget(false);
  // Added after the nodes are built, so they exist by the time Awake looks for them.
  window.AddComponent<TurnTableWindow>();
}

void TurnTableWindow::Awake() {
  Node& w = GetNode();
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mTextTitle = FindText(w, "TextTitle");
  mTable = w.FindDeep("Table");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonTurn_Ads = FindButton(w, "ButtonTurn_Ads");
  mButtonTurn_Gold = FindButton(w, "ButtonTurn_Gold");
  mTextTurn_Gold = FindText(w, "TextTurn_Gold");
  mBlack_Ads = w.FindDeep("Black_Ads");
  mBlack_Gold = w.FindDeep("Black_Gold");
  mTextFreeSpin = FindText(w, "TextFreeSpin");
  mTextPrice = FindText(w, "TextPrice");
  mButtonPos = w.FindDeep("ButtonPos");
  // Pushes an entry for every slot, null if the node is missing, so that the same index means the
  // same slot in both lists.
  for (int i = 0; i < TurnTableManager::kSlotCount; ++i) {
    Node* icon = w.FindDeep("Icon" + std::to_string(i));
    mIconList.push_back(icon ? icon->GetComponent<Image>() : nullptr);
    mTextNumList.push_back(FindText(w, "TextNum" + std::to_string(i)));
  }
}

void TurnTableWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonTurn_Ads) mButtonTurn_Ads->OnClick([this] { AdsTurn_Click(); });
  if (mButtonTurn_Gold) mButtonTurn_Gold->OnClick([this] { GoldTurn_Click(); });
  RefreshSlots();
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // No way out while the wheel turns: the close button is hidden then.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

void TurnTableWindow::RefreshSlots() {
  const auto& slots = TurnTableManager::Instance().GetSlots();
  for (std::size_t i = 0; i < mTextNumList.size(); ++i) {
    Image* icon = i < mIconList.size() ? mIconList[i] : nullptr;
    Text* text = mTextNumList[i];
    // Places without a slot are blanked, which also covers a manager whose Load has not run.
    if (i >= slots.size()) {
      if (icon) icon->SetOverrideSprite("");
      if (text) text->SetText("");
      continue;
    }
    const TurnTableSlot& s = slots[i];
    if (icon) icon->SetOverrideSprite(IconContainer::Instance().GetIcon(s.iconName));
    if (!text) continue;
    // Coins show the bare amount, "5000"; infinite lives show minutes, "30m"; other items show a
    // multiplier, "×1".
    if (s.kind == ItemKind::gold) text->SetText(std::to_string(s.count));
    else if (s.kind == ItemKind::live_Infinite) text->SetText(std::to_string(s.count) + "m");
    else text->SetText("\u00d7" + std::to_string(s.count));
  }
}

void TurnTableWindow::RefreshTexts() {
  Key(mTextFreeSpin, "FreeSpin");
  Key(mTextTurn_Gold, "Spin");
  Key(mTextTitle, "Wheel");
  if (mTextPrice) {
    mTextPrice->SetText(std::to_string(TurnTableManager::Instance().GetSpinPrice()));
    dialog_kit::ApplyLanguageStyle(mTextPrice);
  }
}

void TurnTableWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  waitingVideo_ = false;
  // Close_Click leaves the panel at scale 0 and turned by 20 degrees, so a window shown again has
  // to be put upright at full size first.
  if (Node* ui = GetNode().FindChild("UI")) {
    ui->SetLocalScale(1.f);
    ui->SetRotation(0);
  }
  Milestone("2_open_roulette_imp");
  Platform().Availability().Refresh(kVideoKey);
  if (mBG) {
    Color c = mBG->GetColor();
    c.a = 0;
    mBG->SetColor(c);
    FadeTo(*mBG, kBgAlpha, 0.3f).Run();
  }
  // Must come before the offer is recorded below: MarkAdShown restarts the waiting time of
  // strategy C, and asking afterwards would usually hide the video button that is just being
  // offered.
  RefreshButtons();
  RefreshUI();
  // The loop is what frees the buttons after a spin, up to a second after the wheel stops, since
  // nothing else calls RefreshUI then.
  Tasks().Start(this, [](TurnTableWindow* w) -> Task {
    while (true) {
      co_await Seconds(1);
      w->RefreshUI();
    }
  }(this));
  // Asked of the button itself: the window may not be in the scene yet when it is first shown.
  if (mButtonTurn_Ads && mButtonTurn_Ads->GetNode().ActiveSelf() && mButtonTurn_Ads->GetNode().Parent()->ActiveSelf() &&
      Clickable(mButtonTurn_Ads)) {
    Milestone("2_roulette_video_ad_open");
    Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::turnTableAds);
    TurnTableManager& m = TurnTableManager::Instance();
    // Counts offers, not videos watched: each opening with a usable video button uses one up. With
    // a maximum of 3 under strategy C, the fourth opening that day has no video button.
    m.SetDailyShowCount(m.DailyShowCount() + 1);
    m.MarkAdShown();
  }
}

// A reward that arrives after the window was hidden then finds no request waiting and starts no
// spin.
void TurnTableWindow::OnDisable() { waitingVideo_ = false; }

// Moves the button's parent rather than the button, measured from the ButtonPos anchor; an offset
// of 0 centres it there.
void TurnTableWindow::PlaceGold(float offset) {
  RectTransform* pos = Rect(mButtonPos);
  if (!pos || !mButtonTurn_Gold) return;
  if (RectTransform* r = Rect(mButtonTurn_Gold->GetNode().Parent()))
    r->SetAnchoredPosition({pos->AnchoredPosition().x + offset, pos->AnchoredPosition().y});
}

// The video button needs both the strategy's permission and a video that is ready. With it, the
// two buttons sit kButtonOffset to either side of the anchor; without it, the coin button takes
// the middle alone.
void TurnTableWindow::RefreshButtons() {
  const bool ads = TurnTableManager::Instance().IsAdSpinAvailable() && Platform().Availability().IsAvailable(kVideoKey);
  RectTransform* pos = Rect(mButtonPos);
  if (mButtonTurn_Ads) {
    mButtonTurn_Ads->GetNode().SetActive(ads);
    if (Node* parent = mButtonTurn_Ads->GetNode().Parent()) parent->SetActive(ads);
    if (ads && pos)
      if (RectTransform* r = Rect(mButtonTurn_Ads->GetNode().Parent()))
        r->SetAnchoredPosition({pos->AnchoredPosition().x - kButtonOffset, pos->AnchoredPosition().y});
  }
  PlaceGold(ads ? kButtonOffset : 0);
}

// Does nothing during a spin, or the timer would lift the covers and let a second spin be paid
// for. It leaves the video button's visibility alone; RefreshButtons and OnAdSpinRewarded decide
// that.
void TurnTableWindow::RefreshUI() {
  if (spin_.Spinning()) return;
  if (mBlack_Ads) mBlack_Ads->SetActive(false);
  if (mBlack_Gold) mBlack_Gold->SetActive(false);
  SetClickable(mButtonTurn_Ads, true);
  SetClickable(mButtonTurn_Gold, true);
  if (mTextPrice) mTextPrice->SetText(std::to_string(TurnTableManager::Instance().GetSpinPrice()));
}

void TurnTableWindow::AdsTurn_Click() {
  Click();
  if (spin_.Spinning()) return;
  Milestone("2_roulette_video_ad_click");
  // Set before the video is requested, so that even a reward reported during the call is accepted.
  waitingVideo_ = true;
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.SetCurrentPlacement(RewardedVideoPlacement::turnTableAds);
  receiver.PlayVideoAds(kVideoKey);
}

void TurnTableWindow::OnAdSpinRewarded() {
  // One spin per video this window asked for, never one on top of a spin under way.
  if (!waitingVideo_ || spin_.Spinning() || closing_) return;
  waitingVideo_ = false;
  Milestone("2_roulette_video_ad_imp");
  kind_ = TurnTableSpinKind::ads;
  StartSpin();
  TurnTableManager& m = TurnTableManager::Instance();
  m.SetTotalAdsCount(m.TotalAdsCount() + 1);
  // The offer recorded on opening may have used up strategy C's count or started its waiting time,
  // so the button is taken away here; the timer would not do it. Under A and B it stays.
  if (!m.IsAdSpinAvailable()) {
    if (mButtonTurn_Ads) {
      mButtonTurn_Ads->GetNode().SetActive(false);
      if (Node* parent = mButtonTurn_Ads->GetNode().Parent()) parent->SetActive(false);
    }
    PlaceGold(0);
  }
}

void TurnTableWindow::GoldTurn_Click() {
  Click();
  if (spin_.Spinning() || closing_) return;
  TurnTableManager& m = TurnTableManager::Instance();
  // Read before the daily count goes up. Under strategy B the third coin spin of the day sees a
  // count of 2 and costs 1000, and the count of 3 then makes the next one 1500.
  const int price = m.GetSpinPrice();
  PlayerDataManager& player = PlayerDataManager::Instance();
  PlayerInventory inv = player.Inventory();
  // Having exactly the price is enough and leaves 0. With less, the shop opens and nothing is
  // spent or counted.
  if (inv.gold < price) {
    OpenShop(kShopTag);
    return;
  }
  inv.SetGold(inv.gold - price);
  PlayerInventory::ReportGoldCost(CoinCostType::activity, price);
  // The changed copy is stored before StartSpin grants the prize; storing it afterwards could
  // overwrite coins just won.
  player.SetInventory(inv);
  kind_ = TurnTableSpinKind::gold;
  m.SetDailyCoinSpinCount(m.DailyCoinSpinCount() + 1);
  StartSpin();
}

void TurnTableWindow::StartSpin() {
  // Hiding this button also blocks the ESC action, which checks whether it is active.
  if (mButtonClose) mButtonClose->GetNode().SetActive(false);
  if (mBlack_Ads) mBlack_Ads->SetActive(true);
  if (mBlack_Gold) mBlack_Gold->SetActive(true);
  SetClickable(mButtonTurn_Ads, false);
  SetClickable(mButtonTurn_Gold, false);
  TurnTableManager& m = TurnTableManager::Instance();
  // Drawn once and used for both the grant and the stopping place, so the two cannot differ.
  const int target = m.DrawSlot();
  // Paid and granted now; the wheel shows what was won.
  m.GrantPrize(target, kind_);
  // The random speed varies how the spin looks, not what it wins.
  const float top = float(AppRandomBetween(WheelSpinner::kMinTopSpeed, WheelSpinner::kMaxTopSpeed));
  spin_.Start(target, GoalDegrees(target), top);
}

void TurnTableWindow::Update(const FrameClock& clock) {
  if (!spin_.Spinning()) return;
  spin_.Step(float(clock.Delta()));
  // The total angle spans several turns; 750 degrees is shown as 30.
  if (mTable) mTable->SetRotation(std::fmod(spin_.TotalAngle(), 360.f));
  // Asked in the same frame as Step, because the early return above skips the frames after the
  // spin has ended.
  if (spin_.JustStopped()) GetPrizeItem();
}

// Display only: StartSpin has already granted the prize, so granting here would pay it twice.
void TurnTableWindow::GetPrizeItem() {
  const int target = spin_.TargetSlot();
  if (const TurnTableSlot* s = TurnTableManager::Instance().GetSlot(target)) {
    std::string text = std::to_string(s->count);
    if (s->kind == ItemKind::live_Infinite) text += "m";
    ShowItemGet({s->id, s->kind, s->count, s->iconName, text, s->iconSize});
  }
  // Runs even if the slot was not found, otherwise the player would have no way to leave the
  // window.
  ShowCloseButton();
}

void TurnTableWindow::ShowCloseButton() {
  if (spin_.Spinning() || !mButtonClose) return;
  Node& b = mButtonClose->GetNode();
  b.SetActive(true);
  if (Node* img = b.FindChild("Image")) {
    // Five steps of 0.1 seconds make a half-second bounce that ends at normal size. Only the child
    // image is scaled, so the button's own node keeps its size and can be clicked meanwhile.
    Sequence seq;
    for (float s : {1.1f, 0.9f, 1.05f, 0.98f, 1.f}) seq.Append(ScaleTo(*img, s, 0.1f, Ease::OutSine));
    seq.Run(img);
  }
}

void TurnTableWindow::Close_Click() {
  if (closing_ || spin_.Spinning()) return;
  // Set before the animation so that a second click, a coin spin or a late video reward is ignored
  // until OnEnable clears it.
  closing_ = true;
  Click();
  // The close state: the panel turns a little and shrinks while the dimming fades.
  if (Node* ui = GetNode().FindChild("UI")) {
    ScaleTo(*ui, 0.f, kCloseSeconds, Ease::InBack).Run();
    RotateTo(*ui, 20.f, kCloseSeconds, Ease::InSine).Run();
  }
  if (mBG) FadeTo(*mBG, 0, kCloseSeconds).Run();
  // Waits as long as the tweens above run; hiding the window at once would cut them off.
  Tasks().Start(this, [](TurnTableWindow*) -> Task {
    co_await Seconds(kCloseSeconds);
    PanelHelper::Instance().HideWindow(kType);
  }(this));
}

}  // namespace pf
