/*
 * Builds the three-column ladder window, shows which tier is open and starts its video. The prizes
 * and the lock belong to `FreeRewardManager`: the window reads them once a second and passes them
 * to each column's `Refresh`. Pressing a Free button only starts the video; payment comes later,
 * when the completed video reaches `Ads_CallBack`. The callback given by whoever opened the window
 * runs once, after `Close` or after the reward pop-up.
 */
#include "rewards/free_reward/free_reward_window.hpp"

#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "rewards/free_reward/free_reward_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr float kCloseSeconds = 0.5f;
// Indexed by tier, so `RefreshTexts` checks `mIndex` against the three entries first.
const char* const kRankKeys[] = {"Rank1", "Rank2", "Rank3"};

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

void Milestone(const std::string& name) {
  // A name without a token is passed over silently, so callers need not check whether it is set
  // up.
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

// One tier's column: title, prize picture with its amounts, Free button or count-down, done mark.
void BuildElement(Node* ui, int i) {
  // The columns stand at 0.17, 0.50 and 0.83 of the width. `BuildDetail` uses the same formula to
  // put each panel over its column.
  const float x = 0.17f + 0.33f * static_cast<float>(i);
  Image* plate = ui::MakeImage(ui, "Element" + std::to_string(i), "art/app/win_streak/stage_plate.svg", {x, 0.6f}, {140, 420});
  Node* e = &plate->GetNode();
  Text* title = dialog_kit::Label(e, "TextTitle", {0.5f, 0.09f}, {130, 50}, 30, {1, 1, 1, 1});
  title->SetOutline(true, dialog_kit::kDark, 3);
  title->SetWrap(false);
  ui::MakeButton(e, "ButtonPot", i == 0 ? "art/items/gold.svg" : "art/items/prop_hammer.svg", {100, 100}, {0.5f, 0.3f});
  // The amounts come from `TierPrize`, which `GrantTier` also pays from, so what is shown and what
  // is paid change together.
  const FreeRewardManager::Grant prize = FreeRewardManager::TierPrize(i);
  ui::MakeImage(e, "IconGold", "art/items/gold.svg", {0.25f, 0.52f}, {40, 40})->SetRaycastTarget(false);
  // The amounts stand right of their icons.
  dialog_kit::Label(e, "TextNum0", {0.95f, 0.52f}, {64, 40}, 28)->SetText(std::to_string(prize.gold));
  // The first tier pays no hammers and gets no "TextNum1" node, so `Awake` finds a single amount
  // there.
  if (prize.hammers > 0) {
    ui::MakeImage(e, "IconHammer", "art/items/prop_hammer.svg", {0.25f, 0.62f}, {40, 40})->SetRaycastTarget(false);
    dialog_kit::Label(e, "TextNum1", {0.95f, 0.62f}, {64, 40}, 28)->SetText("x" + std::to_string(prize.hammers));
  }
  // Holds both the button and the count-down, so that hiding this one node removes them together
  // when the tier is done. `Refresh` chooses between the two.
  Node* noGet = ui::MakeNode(e, "NoGet", {0.5f, 0.85f}, {130, 100});
  Button* get = dialog_kit::TextButton(noGet, "ButtonGet", {0.5f, 0.5f}, {124, 80});
  // `Awake` looks the label up under this name.
  get->GetNode().FindChild("Text")->SetName("TextGet");
  // The sparkle sits on the button's corner, half outside it, clear of the word.
  Image* sparkle = ui::MakeImage(&get->GetNode(), "Video", "art/app/rewards/sparkle.svg", {1, 0}, {40, 40});
  sparkle->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  // The sparkle lies over a corner of the button and must not take the tap meant for it.
  sparkle->SetRaycastTarget(false);
  if (auto* t = get->GetNode().FindChild("TextGet")->GetComponent<Text>()) {
    t->SetWrap(false);
    t->SetBestFit(true, 18);
  }
  Image* cd = ui::MakeImage(noGet, "CountDown", "art/ui/progress_frame.svg", {0.5f, 0.5f}, {128, 56});
  cd->SetRaycastTarget(false);
  Text* t = dialog_kit::Label(&cd->GetNode(), "TextCountDown", {0.5f, 0.5f}, {120, 50}, 28, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 3);
  Image* done = ui::MakeImage(e, "HasGet", "art/app/win_streak/stage_plate_lit.svg", {0.5f, 0.85f}, {120, 90});
  done->SetRaycastTarget(false);
  ui::MakeImage(&done->GetNode(), "Tick", "art/ui/star.svg", {0.5f, 0.5f}, {60, 60})->SetRaycastTarget(false);
  // `Refresh` compares this index with the progress to tell whether the column is done, current or
  // still to come.
  e->AddComponent<FreeRewardElement>()->mIndex = i;
}

// What a tier's detail panel shows: the prize in words.
void BuildDetail(Node* ui, int i) {
  Image* panel = ui::MakeImage(ui, "PrizeDetail" + std::to_string(i), "art/ui/panel_frame.svg",
                               {0.17f + 0.33f * static_cast<float>(i), 0.42f}, {180, 150});
  // A tap on the panel has to pass through to the block beneath it, which closes the panel.
  panel->SetRaycastTarget(false);
  const FreeRewardManager::Grant prize = FreeRewardManager::TierPrize(i);
  Node* p = &panel->GetNode();
  ui::MakeImage(p, "Coin", "art/items/gold.svg", {0.3f, 0.35f}, {56, 56})->SetRaycastTarget(false);
  dialog_kit::Label(p, "TextGold", {0.7f, 0.35f}, {100, 44}, 30)->SetText(std::to_string(prize.gold));
  if (prize.hammers > 0) {
    ui::MakeImage(p, "Hammer", "art/items/prop_hammer.svg", {0.3f, 0.72f}, {56, 56})->SetRaycastTarget(false);
    dialog_kit::Label(p, "TextHammer", {0.7f, 0.72f}, {100, 44}, 30)->SetText("x" + std::to_string(prize.hammers));
  }
  p->AddComponent<FreeRewardPrizeDetail>();
  // Stays hidden until `ShowPrizeDetail` switches it on, which also starts its pop animation
  // through `OnEnable`.
  p->SetActive(false);
}

}  // namespace

// ---- detail ----

void FreeRewardPrizeDetail::OnEnable() {
  // Set back at each enable, because the last pop left the scale at 1 and there would be nothing
  // to animate.
  GetNode().SetLocalScale(0.2f);
  pop_ = ScaleTo(GetNode(), 1.f, 0.2f, Ease::OutBack).Run();
}

// A panel can be closed within the 0.2 seconds of its pop; the tween is ended here so that it does
// not run on after the panel is hidden.
void FreeRewardPrizeDetail::OnDisable() { pop_.Kill(); }

// ---- element ----

void FreeRewardElement::Awake() {
  Node& n = GetNode();
  mButtonPot = FindButton(n, "ButtonPot");
  mTextTitle = FindText(n, "TextTitle");
  for (const char* name : {"TextNum0", "TextNum1"})
    if (Text* t = FindText(n, name)) mNumList.push_back(t);
  mTextCountDown = FindText(n, "TextCountDown");
  mButtonGet = FindButton(n, "ButtonGet");
  mTextGet = FindText(n, "TextGet");
  mNoGet = n.FindDeep("NoGet");
  mHasGet = n.FindDeep("HasGet");
}

void FreeRewardElement::Start() {
  if (mButtonGet) mButtonGet->OnClick([this] { OnGet(); });
  if (mButtonPot) mButtonPot->OnClick([this] { OnPot(); });
}

void FreeRewardElement::RefreshTexts() {
  if (mIndex >= 0 && mIndex < 3) Key(mTextTitle, kRankKeys[mIndex]);
  // The amounts are plain numbers, so they take the language's style but no translated text.
  for (Text* t : mNumList) dialog_kit::ApplyLanguageStyle(t);
  Key(mTextGet, "Free");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
}

// With progress 1 and 42 seconds of lock, column 0 shows its done mark, column 1 the count-down,
// and column 2 neither button nor count-down. Once the lock turns negative, column 1 changes to
// the button. At progress 3 all columns show the done mark.
void FreeRewardElement::Refresh(int progress, int lockSeconds) {
  // The parent is the frame around the text, so the frame and its text are switched together.
  Node* countDown = mTextCountDown ? mTextCountDown->GetNode().Parent() : nullptr;
  Node* get = mButtonGet ? &mButtonGet->GetNode() : nullptr;
  const bool current = mIndex == progress;
  const bool open = current && lockSeconds < 0;
  // The button's appearance is reported each time it comes up.
  if (open && get && !get->ActiveSelf()) Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::free_reward);
  // Has to follow the report above, which reads the button's old state; switched on earlier, the
  // button would never count as newly shown.
  Show(get, open);
  Show(countDown, current && !open);
  if (current && !open && mTextCountDown) mTextCountDown->SetText(UIHelper::FormatTime(lockSeconds));
  Show(mNoGet, mIndex >= progress);
  Show(mHasGet, mIndex < progress);
}

void FreeRewardElement::OnGet() {
  Click();
  FreeRewardWindow::PlayAd();
  // Tiers count from 0 and the event names from 1, so column 0 reports "videobutton1".
  if (mIndex >= 0 && mIndex < 3) Milestone("1_freerewards_videobutton" + std::to_string(mIndex + 1) + "_click");
}

void FreeRewardElement::OnPot() {
  Click();
  // `mRoot` is filled in by the window's `Awake`; a column without a window ignores the tap.
  if (mRoot) mRoot->ShowPrizeDetail(mIndex);
}

// ---- window ----

FreeRewardWindow* FreeRewardWindow::Instance = nullptr;

FreeRewardWindow::FreeRewardWindow() { Instance = this; }
FreeRewardWindow::~FreeRewardWindow() {
  // Another window may have become `Instance` since, and it must stay. `OnFreeRewardVideo` uses
  // the pointer to find the window to pay into.
  if (Instance == this) Instance = nullptr;
}

void FreeRewardWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 820});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {410, 70}, 50);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.2f}, {580, 100}, 30);
  for (int i = 0; i < 3; ++i) BuildElement(ui, i);
  // Under an open detail panel: a tap anywhere closes it.
  Button* block = ui::MakeButton(ui, "Block", "art/ui/background_black.svg", {660, 820}, {0.5f, 0.5f});
  // Almost clear, so the block catches taps without visibly darkening the columns.
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  for (int i = 0; i < 3; ++i) BuildDetail(ui, i);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<FreeRewardWindow>();
}

void FreeRewardWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mBlock = FindButton(w, "Block");
  for (int i = 0; i < 3; ++i) {
    if (Node* e = w.FindDeep("Element" + std::to_string(i)))
      if (auto* el = e->GetComponent<FreeRewardElement>()) {
        el->mRoot = this;
        mElementList.push_back(el);
      }
    // Pushed even when the panel is not found, so that position i always means tier i; `Show`
    // skips a null entry.
    mPrizeDetail_List.push_back(w.FindDeep("PrizeDetail" + std::to_string(i)));
  }
}

void FreeRewardWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  if (mBlock) {
    mBlock->OnClick([this] { HidePrizeDetails(); });
    // Left active, the block would take the taps meant for the columns before any detail is open.
    mBlock->GetNode().SetActive(false);
  }
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void FreeRewardWindow::RefreshTexts() {
  Key(mTextTitle, "FreeRewardTitle");
  Key(mTextDesc, "FreeRewardDesc");
  for (FreeRewardElement* e : mElementList) e->RefreshTexts();
}

void FreeRewardWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  // `Close` shrinks the panel to 0, so a window shown again would stay invisible without this.
  if (mUI) mUI->SetLocalScale(1.f);
  Milestone("2_freerewards_page_imp");
  if (mBG) {
    Color c = mBG->GetColor();
    // The fade starts from fully clear at each opening, whatever alpha the last one left behind.
    c.a = 0;
    mBG->SetColor(c);
    FadeTo(*mBG, kBgAlpha, 0.3f).Run();
  }
  for (FreeRewardElement* e : mElementList) e->RefreshTexts();
  // The window is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while captures would die with the temporary lambda at the end of this statement.
  Tasks().Start(this, [](FreeRewardWindow* w) -> Task {
    const Node* node = &w->GetNode();
    // The first pass comes before any wait, so the columns are right as soon as the task runs. The
    // loop ends by itself at the first check that finds the window inactive.
    while (node->ActiveInHierarchy()) {
      w->UpdateElementStatus();
      co_await Seconds(1);
    }
  }(this));
}

void FreeRewardWindow::OnDisable() {
  if (mBlock) mBlock->GetNode().SetActive(false);
  // A detail left open would otherwise still be there at the next opening.
  for (Node* d : mPrizeDetail_List) Show(d, false);
}

void FreeRewardWindow::UpdateElementStatus() {
  const FreeRewardManager& m = FreeRewardManager::Instance();
  // Read once for the whole pass, so all columns are judged by the same progress and lock.
  const int progress = m.Progress(), lock = m.GetLockSecondsLeft();
  for (FreeRewardElement* e : mElementList) e->Refresh(progress, lock);
  if (lock < 0 && progress >= 0 && progress <= 2) {
    Milestone("2_freerewards_videobutton" + std::to_string(progress + 1) + "_imp");
    Milestone("2_freerewards_videobutton_imp");
  }
}

void FreeRewardWindow::PlayAd() {
  GameInterfaceManager& receiver = Platform().Receiver();
  // Set before the video starts, so the placement is already known when its result comes in.
  receiver.SetCurrentPlacement(RewardedVideoPlacement::free_reward);
  receiver.PlayVideoAds("freerewards");
}

void FreeRewardWindow::ShowPrizeDetail(int i) {
  if (i < 0 || i >= int(mPrizeDetail_List.size())) return;
  if (mBlock) mBlock->GetNode().SetActive(true);
  // Switches every panel, not just the wanted one, so at most one is open.
  for (int k = 0; k < int(mPrizeDetail_List.size()); ++k) Show(mPrizeDetail_List[size_t(k)], k == i);
}

void FreeRewardWindow::HidePrizeDetails() {
  Click();
  if (mBlock) mBlock->GetNode().SetActive(false);
  for (Node* d : mPrizeDetail_List) Show(d, false);
}

void FreeRewardWindow::RunClose() {
  std::function<void()> run = std::move(close_);
  // A moved-from function is in no promised state, so it is cleared outright. This happens before
  // the call, so the callback runs once even if it leads back into this window.
  close_ = nullptr;
  if (run) run();
}

void FreeRewardWindow::Close() {
  if (closing_) return;
  closing_ = true;
  Click();
  // The panel shrinks away while the dimming fades, then the window goes.
  if (mUI) ScaleTo(*mUI, 0.f, kCloseSeconds, Ease::InBack).Run();
  if (mBG) FadeTo(*mBG, 0, kCloseSeconds).Run();
  Tasks().Start(this, [](FreeRewardWindow* w) -> Task {
    // Waits as long as the shrink and the fade take, so the window is not hidden in the middle of
    // them.
    co_await Seconds(kCloseSeconds);
    PanelHelper::Instance().HideWindow(kType);
    // Runs after the window has been hidden, so whatever the callback opens does not meet it.
    w->RunClose();
  }(this));
}

void FreeRewardWindow::Ads_CallBack() {
  // Hidden directly, without the closing animation, so the reward pop-up can take its place.
  PanelHelper::Instance().HideWindow(kType);
  const FreeRewardManager::Grant g = FreeRewardManager::Instance().GrantTier();
  if (g.IsEmpty()) {
    // Nothing was paid, as the tier was locked or done, but whoever waits for the window to close
    // must still go on.
    RunClose();
    return;
  }
  std::vector<RewardItem> items;
  if (g.gold > 0) items.push_back({0, ItemKind::gold, g.gold, "qox_shopItem_Coin", std::to_string(g.gold), {}});
  if (g.hammers > 0) items.push_back({0, ItemKind::prop_hammer, g.hammers, "qox_shopItem_Hammer", std::to_string(g.hammers), {}});
  std::function<void()> closed = std::move(close_);
  // The callback now belongs to the reward pop-up. Clearing the member keeps `RunClose` from
  // running it a second time.
  close_ = nullptr;
  ShowRewards(std::move(items), std::move(closed));
}

}  // namespace pf
