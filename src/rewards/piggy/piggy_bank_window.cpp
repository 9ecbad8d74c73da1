/*
 * Shows the piggy bank's saving, marks and countdown, and lets the player break it. Fill builds
 * the nodes, Awake finds them, Start wires the buttons, and OnEnable opens the window, draws it
 * and starts the countdown. The manager owns the numbers, so Refresh redraws from it after
 * anything changes. A tap on buy either breaks the bank here or hands over to the store, whose
 * payout comes later through the manager.
 */
#include "rewards/piggy/piggy_bank_window.hpp"

#include <string>

#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/piggy_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "rewards/piggy/piggy_bank_detail_window.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"
#include "rewards/common/reward_texts.hpp"
#include "rewards/piggy/piggy_bank_actions.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kVictoryWindow = "VictoryWindow";
// The table's prices are 0 or 4.99; a bound instead of a comparison with 0 tolerates float
// rounding.
constexpr float kFreeBelow = 0.01f;
constexpr int kDay = 86400;

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

void Show(Button* b, bool on) {
  if (b) b->GetNode().SetActive(on);
}

// Gives null for a missing button, a missing "Text" child or a child without a Text, so callers
// test only the result.
Text* ButtonText(Button* b) {
  Node* t = b ? b->GetNode().FindChild("Text") : nullptr;
  return t ? t->GetComponent<Text>() : nullptr;
}

bool VictoryOpen() { return PanelHelper::Instance().IsOpen(kVictoryWindow); }

// The link is a function that may be unset; it is tested before the call and then counts as not
// full.
bool PiecesFull() { return PiggyEntry().piecesFull && PiggyEntry().piecesFull(); }

}  // namespace

PiggyBankWindow* PiggyBankWindow::Instance = nullptr;

PiggyBankWindow::PiggyBankWindow() { Instance = this; }
PiggyBankWindow::~PiggyBankWindow() {
  // The test matters when a newer window has already put itself here: an older one being destroyed
  // must not clear it.
  if (Instance == this) Instance = nullptr;
}

void PiggyBankWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 900});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.07f}, {480, 70}, 50);
  ui::MakeImage(ui, "ImagePig", "art/app/piggy/piggy_bank.svg", {0.5f, 0.27f}, {300, 260})->SetRaycastTarget(false);
  // The saving, on a plate over the pig's belly.
  Image* plate = ui::MakeImage(ui, "GoldPlate", "art/app/piggy/gold_plate.svg", {0.5f, 0.44f}, {260, 70});
  // Pictures do not take taps, so they cannot cover a button.
  plate->SetRaycastTarget(false);
  ui::MakeImage(plate, "Coin", "art/ui/coin.svg", {0.15f, 0.5f}, {52, 52})->SetRaycastTarget(false);
  Text* gold = dialog_kit::Label(&plate->GetNode(), "TextCurGold", {0.6f, 0.5f}, {170, 60}, 40, {1, 1, 1, 1});
  gold->SetOutline(true, dialog_kit::kDark, 3);

  // The bar: 0, threshold and cap marks; the sign stands on the threshold.
  Image* frame = ui::MakeImage(ui, "ProgressBar", "art/ui/progress_frame.svg", {0.5f, 0.55f}, {kBarWidth, 40});
  frame->SetSlice({20, 20, 20, 20});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(frame, "ImageProgress", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {kBarWidth, 40});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Image* sign = ui::MakeImage(frame, "ImageSign", "art/app/piggy/sign.svg", {0, 1}, {30, 58});
  sign->SetRaycastTarget(false);
  // Only the outer marks have a fixed place. The middle one starts at 0 and is moved by Refresh,
  // since the threshold's share of the cap differs between levels.
  const float markX[3] = {0, 0, kBarWidth};
  for (int i = 0; i < 3; ++i) {
    Node* holder = ui::MakeNode(frame, "Require" + std::to_string(i), {0, 1}, {120, 40});
    holder->Rect()->SetAnchoredPosition({markX[i], -36 - 20});
    dialog_kit::Label(holder, ("TextRequire" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {120, 40}, 28);
  }

  Image* clock = ui::MakeImage(ui, "CountDownPlate", "art/ui/progress_frame.svg", {0.5f, 0.66f}, {260, 56});
  clock->SetSlice({20, 20, 20, 20});
  clock->SetRaycastTarget(false);
  Text* cd = dialog_kit::Label(&clock->GetNode(), "TextCountDown", {0.5f, 0.5f}, {240, 50}, 32, {1, 1, 1, 1});
  cd->SetOutline(true, dialog_kit::kDark, 3);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.76f}, {560, 90}, 30);
  dialog_kit::TextButton(ui, "ButtonBuy", {0.5f, 0.9f}, {320, 110});
  // Shares the place and size of the buy button; Refresh shows just one of the two.
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.9f}, {320, 110}, "art/ui/button_blue.svg");
  ui::MakeButton(ui, "ButtonDetail", "art/app/piggy/button_detail.svg", {80, 80}, {0.07f, 0.05f});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // Comes last, because Awake looks up by name the nodes built above.
  window.AddComponent<PiggyBankWindow>();
}

void PiggyBankWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonDetail = FindButton(w, "ButtonDetail");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mTextCurGold = FindText(w, "TextCurGold");
  // The entry is pushed even when its label is not found, so that position i stays the mark i of
  // GetMilestones.
  for (int i = 0; i < 3; ++i) mTextRequireList.push_back(FindText(w, "TextRequire" + std::to_string(i)));
  if (Node* n = w.FindDeep("ImageSign")) mImageSign = n->GetComponent<Image>();
  if (Node* n = w.FindDeep("ImageProgress")) mImageProgress = n->GetComponent<Image>();
  mTextCountDown = FindText(w, "TextCountDown");
  mTextDesc = FindText(w, "TextDesc");
}

void PiggyBankWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnCloseClick(); });
  if (mButtonDetail) mButtonDetail->OnClick([this] { OnDetailClick(); });
  if (mButtonBuy) mButtonBuy->OnClick([this] { OnBuyClick(); });
  // The escape action takes the same path as the close button, including its guard against a
  // second close.
  mAc_ESC = [this](Node*) { OnCloseClick(); };
  // Only the texts depend on the language; the numbers, the bar and the buttons' visibility stay
  // as they are.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void PiggyBankWindow::OnEnable() {
  WindowBase::OnEnable();
  // The window is hidden and shown again, not rebuilt, so the guard left set by the last close has
  // to be cleared or the window could not be closed.
  closing_ = false;
  // A tap on the detail button hides both of these, so each opening brings them back.
  Show(mButtonDetail, true);
  Show(mButtonClose, true);
  // Over the victory screen the background is left out of the opening animation and gets its dark
  // tint directly. OnCloseClick makes the same distinction.
  if (VictoryOpen()) {
    UIHelper::UI_Open(mUI, nullptr);
    if (Image* bg = mBG ? mBG->GetComponent<Image>() : nullptr) bg->SetColor({0, 0, 0, 0.8f});
  } else {
    UIHelper::UI_Open(mUI, mBG);
  }
  Refresh();
  countDown_.Stop();
  // Redraws the countdown once a second without end, so OnDisable has to stop it. The window comes
  // in as a parameter because a capture would not outlive the temporary lambda, while the
  // coroutine runs on.
  countDown_ = Tasks().Start(this, [](PiggyBankWindow* self) -> Task {
    for (;;) {
      self->RefreshCountDown();
      co_await Seconds(1);
    }
  }(this));
  auto& prefs = Prefs();
  // The flag is saved, so the milestone is reported for the first opening only, not once a
  // session.
  if (prefs.GetInt(kFirstOpenKey, 0) == 0) {
    prefs.SetInt(kFirstOpenKey, 1);
    piggy_bank::MilestoneToken(piggy_bank::kFirstWindowToken);
  }
}

void PiggyBankWindow::OnDisable() { countDown_.Stop(); }

// Draws everything that depends on the bank's state and ends with the texts, whose price and
// threshold change with the level.
void PiggyBankWindow::Refresh() {
  const PiggyBankManager& bank = PiggyBankManager::Instance();
  const std::vector<int> m = bank.GetMilestones();
  if (mTextCurGold) mTextCurGold->SetText(std::to_string(bank.Progress()));
  for (std::size_t i = 0; i < mTextRequireList.size() && i < m.size(); ++i)
    if (mTextRequireList[i]) mTextRequireList[i]->SetText(std::to_string(m[i]));
  // The bar is linear in the cap: 6000 of 8000 fills it to 0.75. A cap of 0, as before the table
  // is loaded, leaves it empty.
  if (mImageProgress) mImageProgress->SetFillAmount(m[2] > 0 ? static_cast<float>(bank.Progress()) / static_cast<float>(m[2]) : 0.f);
  const bool canBuy = bank.CanBuy();
  Show(mButtonBuy, canBuy);
  Show(mButtonContinue, !canBuy);
  // Places the threshold at its share of the bar: 5000 of 8000 is 0.625 of the width, 500 of 1000
  // is 0.5.
  const float x = m[2] > 0 ? static_cast<float>(m[1]) / static_cast<float>(m[2]) * kBarWidth : 0.f;
  if (mImageSign) mImageSign->GetNode().Rect()->SetAnchoredPosition({x, -9.1f});
  // The label sits centred in a holder node, so the holder is moved; its y repeats the value from
  // Fill.
  if (mTextRequireList.size() > 1 && mTextRequireList[1])
    if (Node* holder = mTextRequireList[1]->GetNode().Parent()) holder->Rect()->SetAnchoredPosition({x, -36 - 20});
  RefreshTexts();
}

void PiggyBankWindow::RefreshTexts() {
  const PiggyBankManager& bank = PiggyBankManager::Instance();
  const std::vector<int> m = bank.GetMilestones();
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "PiggyBankTitle");
  if (Text* t = ButtonText(mButtonContinue)) cover_layout::ApplyText(*t, "Continue");
  if (Text* t = ButtonText(mButtonBuy)) {
    // Full pieces make the break free at a priced level too. The order of the tests matches
    // OnBuyClick, so the button says what a tap will do.
    if (bank.GetCurrentPiggyLevel().price < kFreeBelow || PiecesFull()) {
      cover_layout::ApplyText(*t, "Free");
    } else {
      const auto product = CommodityCatalog::Instance().GetCommodity(PiggyBankManager::kProduct);
      // A product the catalog does not know leaves the button without text.
      t->SetText(product ? product->GetPriceInfo() : std::string());
      dialog_kit::ApplyLanguageStyle(t);
    }
  }
  if (mTextDesc)
    if (auto entry = LocalizationManager::Instance().GetText("PiggyBankTitleDesc_1")) {
      // m[1] is the threshold, so the description names the saving needed at this level, such as
      // 5000 on the first.
      mTextDesc->SetText(reward_texts::Replace55(entry->text, m[1]));
      dialog_kit::ApplyLanguageStyle(mTextDesc);
    }
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
  dialog_kit::ApplyLanguageStyle(mTextCurGold);
  for (Text* t : mTextRequireList) dialog_kit::ApplyLanguageStyle(t);
}

void PiggyBankWindow::RefreshCountDown() {
  if (!mTextCountDown) return;
  const int s = PiggyBankManager::Instance().GetRemainingSeconds();
  // From a full day on the days text is used, below it the time format: 86400 gives days, 86399 a
  // time. The -1 of a bank without a period also goes to the time format.
  mTextCountDown->SetText(s < kDay ? UIHelper::FormatTime(s) : piggy_bank::DaysText(s));
}

void PiggyBankWindow::OnBuyClick() {
  Click();
  PiggyBankManager& bank = PiggyBankManager::Instance();
  // One break per tap: a tap after the break (before the redraw) finds nothing to break.
  if (!bank.CanBuy()) return;
  // A free level is tested before the pieces, so a break that costs nothing does not use them up.
  if (bank.GetCurrentPiggyLevel().price < kFreeBelow) {
    piggy_bank::BreakAndShow();
  } else if (PiecesFull()) {
    // The pieces are reset only after a break that paid something; otherwise the player keeps
    // them.
    if (piggy_bank::BreakAndShow() > 0 && PiggyEntry().resetPieces) PiggyEntry().resetPieces();
  } else {
    GameInterfaceManager& store = Platform().Receiver();
    // Comes before BeginPurchase, which would overwrite the saving kept for the order still
    // waiting.
    if (store.IsPurchasePending(PiggyBankManager::kProduct)) return;
    // The saving is stored before the store is called, so the completion finds the amount to pay
    // however late it arrives. Nothing is paid here.
    if (bank.BeginPurchase()) store.BuyProductByIndex(PiggyBankManager::kProduct);
  }
  // After a break the manager is already in the next period, so this draws the new level with an
  // empty saving.
  Refresh();
}

void PiggyBankWindow::OnDetailClick() {
  Click();
  Show(mButtonDetail, false);
  Show(mButtonClose, false);
  PanelHelper::Instance().OpenWindow(PiggyBankDetailWindow::kType, [this](Node* w) {
    // The two buttons come back when the detail window runs its close action. The window is handed
    // over as a node, so both it and its component are tested first.
    if (auto* d = w ? w->GetComponent<PiggyBankDetailWindow>() : nullptr)
      d->mAc_Close = [this] {
        Show(mButtonDetail, true);
        Show(mButtonClose, true);
      };
  });
}

void PiggyBankWindow::OnCloseClick() {
  // The closing animation leaves the buttons tappable for a moment; without this guard a second
  // tap would run the close twice.
  if (closing_) return;
  closing_ = true;
  Click();
  // Over the victory screen the window goes away at once, without the closing animation.
  if (VictoryOpen()) return RunClose();
  UIHelper::UI_Close(mUI, mBG, [this] { RunClose(); });
}

void PiggyBankWindow::RunClose() {
  PanelHelper::Instance().HideWindow(kType);
  // The callback is moved out and cleared before it runs. It is called once, and it may open this
  // window again or set a new callback without that being wiped afterwards.
  auto closed = std::move(closeCallback_);
  closeCallback_ = nullptr;
  if (closed) closed();
}

void PiggyBankWindow::ShowItemGet(std::vector<RewardItem> items) {
  ShowRewards(std::move(items), [] {
    // Goes through Instance instead of capturing this, because the window may be destroyed before
    // the reward display is done.
    if (Instance) Instance->Refresh();
  });
}

}  // namespace pf
