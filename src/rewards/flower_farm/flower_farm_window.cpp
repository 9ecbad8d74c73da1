/*
 * Builds the farm dialog and keeps each row in step with the flower it points at. `Fill` creates
 * the nodes by name, and `Bind` and `Awake` look them up later by those same names, so a rename
 * has to be made in both places. On enable the window hands its rows pointers into the manager's
 * flower list, and from then on a row reads its flower again every second. A press on a row's
 * receive button goes through the manager's `Receive`, and the coins it returns are shown as a
 * pop-up.
 */
#include "rewards/flower_farm/flower_farm_window.hpp"

#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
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
#include "rewards/common/reward_view_kit.hpp"

namespace pf {
namespace {

using reward_view::Click;
using reward_view::Show;
using reward_view::ShowButton;
using reward_view::Key;
using reward_view::Picture;
constexpr const char* kArt = "art/app/flower_farm/";
constexpr float kRowPitch = 150;

std::string Art(const std::string& name) { return std::string(kArt) + name; }

void BuildRow(Node* ui, int i) {
  Node* row = ui::MakeNode(ui, "Element" + std::to_string(i), {0.5f, 0}, {620, 136});
  // Row 0 stands at 225 and row 5 at 225 + 5 * 150 = 975. The pitch of 150 against a height of 136
  // leaves a gap of 14 between two plates.
  row->Rect()->SetAnchoredPosition({0, 225 + static_cast<float>(i) * kRowPitch});
  Picture(row, "Plate", Art("row_plate.svg"), {0.5f, 0.5f}, {620, 136})->SetSlice({40, 40, 40, 40});
  Picture(row, "Pot", Art("pot.svg"), {0.12f, 0.62f}, {110, 80});
  Node* ready = ui::MakeNode(row, "HasReady", {0.12f, 0.4f}, {110, 110});
  Picture(ready, "Bloom", Art("bloom_" + std::to_string(i) + ".svg"), {0.5f, 0.5f}, {110, 110});
  Node* growing = ui::MakeNode(row, "NotReady", {0.12f, 0.4f}, {110, 110});
  Picture(growing, "Sprout", Art("sprout.svg"), {0.5f, 0.6f}, {80, 80});
  dialog_kit::Label(row, "TextDesc", {0.4f, 0.5f}, {200, 50}, 30);
  // The receive button, the cash button and the count-down share one place on the row.
  // `RefreshStatus` shows at most one of them at a time, so they never cover each other.
  Button* receive = dialog_kit::TextButton(row, "ButtonReceive", {0.82f, 0.5f}, {180, 80});
  // The button's label arrives named "Text". It gets its own name here because `Bind` searches for
  // "TextReceive", and the cash button below has a "Text" of its own.
  receive->GetNode().FindChild("Text")->SetName("TextReceive");
  Button* cash = dialog_kit::TextButton(row, "ButtonCash", {0.82f, 0.5f}, {180, 80}, "art/ui/button_blue.svg");
  cash->GetNode().FindChild("Text")->SetName("TextCash");
  Picture(&cash->GetNode(), "CashLock", Art("lock.svg"), {0.5f, 0.5f}, {52, 56});
  Image* cd = Picture(row, "CountDown", "art/ui/progress_frame.svg", {0.82f, 0.5f}, {180, 56});
  Text* cdText = dialog_kit::Label(&cd->GetNode(), "TextCountDown", {0.5f, 0.5f}, {170, 50}, 28, {1, 1, 1, 1});
  cdText->SetOutline(true, dialog_kit::kDark, 3);
  // The padlock between the level it opens at and its word, each clear of it.
  Picture(row, "LockIcon", Art("lock.svg"), {0.68f, 0.5f}, {52, 56});
  dialog_kit::Label(row, "TextLock", {0.97f, 0.5f}, {140, 50}, 28);
  // Added after the row's parts, so that `Bind` finds them whenever it first runs.
  row->AddComponent<FlowerFarmElement>();
}

}  // namespace

// ---- row ----

void FlowerFarmElement::Bind() {
  // Both `Init` and `Awake` call this, in either order. The first call does the lookup and the
  // second returns here.
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mHasReady = n.FindChild("HasReady");
  mNotReady = n.FindChild("NotReady");
  mTextDesc = FindText(n, "TextDesc");
  mButtonReceive = FindButton(n, "ButtonReceive");
  mTextReceive = FindText(n, "TextReceive");
  mButtonCash = FindButton(n, "ButtonCash");
  mTextCash = FindText(n, "TextCash");
  mCountDownObj = n.FindChild("CountDown");
  mTextCountDown = FindText(n, "TextCountDown");
  mTextLock = FindText(n, "TextLock");
}

void FlowerFarmElement::Start() {
  if (mButtonReceive) mButtonReceive->OnClick([this] { OnReceive(); });
  // Flower 5 opens only by a purchase the store does not sell: the button says so.
  if (mButtonCash)
    mButtonCash->OnClick([] {
      Click();
      reward_view::ShowTipText("FlowerFarmCashTip");
    });
}

void FlowerFarmElement::OnEnable() {
  // The repeating refresh is owned by this row, and `OnDisable` stops it by that same owner, so a
  // hidden row does not go on polling.
  reward_view::EverySecond(this, GetNode(), [this] { RefreshStatus(); });
}

void FlowerFarmElement::OnDisable() { Tasks().StopOwner(this); }

void FlowerFarmElement::Init(FlowerFarmFlower* flower) {
  // Binding comes first: without it the parts would still be null when `Init` runs before `Awake`,
  // and the refreshes below would have nothing to write to.
  Bind();
  // The row does not own the flower. The pointer leads into the manager's vector, so it holds only
  // as long as that vector keeps its elements in place.
  flower_ = flower;
  RefreshTexts();
  RefreshStatus();
}

void FlowerFarmElement::RefreshTexts() {
  Key(mTextLock, "Locked");
  Key(mTextReceive, "Receive");
  // With no flower yet, the two fixed words above are still set; only the description is left
  // alone.
  if (!flower_ || !mTextDesc) return;
  if (flower_->unlocked) {
    mTextDesc->SetText("");
  } else if (flower_->definition.unlockByCash) {
    Key(mTextDesc, "Paid");
  } else if (auto t = LocalizationManager::Instance().GetTextWith("Level", std::to_string(flower_->definition.unlockLevel))) {
    // The level text holds its own number place ("Level %d"): the unlock level goes there.
    mTextDesc->SetText(t->text);
    // The text was set directly, so the language's style needs a call of its own.
    dialog_kit::ApplyLanguageStyle(mTextDesc);
  }
}

void FlowerFarmElement::RefreshStatus() {
  if (!flower_) return;
  // Exactly one state holds for a flower. Unlocked and still growing gives `growing` alone; locked
  // with `unlockByCash` gives `byCash` alone; locked without it leaves all three false, and the
  // padlock and its word appear. `IsReady` is asked only of an unlocked flower.
  const bool unlocked = flower_->unlocked, ready = unlocked && flower_->IsReady();
  const bool growing = unlocked && !ready, byCash = !unlocked && flower_->definition.unlockByCash;
  Show(mHasReady, ready);
  ShowButton(mButtonReceive, ready);
  Show(mNotReady, growing);
  Show(mCountDownObj, growing);
  ShowButton(mButtonCash, byCash);
  Show(mTextLock ? &mTextLock->GetNode() : nullptr, !unlocked && !byCash);
  Show(GetNode().FindChild("LockIcon"), !unlocked && !byCash);
  if (growing && mTextCountDown) mTextCountDown->SetText(UIHelper::FormatTime(flower_->GetSecondsLeft()));
}

void FlowerFarmElement::OnReceive() {
  Click();
  if (!flower_) return;
  const FlowerFarmReward r = FlowerFarmManager::Instance().Receive(flower_->definition.id);
  // `Receive` has already planted the flower again, so this turns the row to its count-down at
  // once, without waiting for the next tick.
  RefreshStatus();
  // A flower that was not ready returns an empty reward, whose coins are 0, and no pop-up follows.
  if (r.coins > 0) ShowRewards({{0, ItemKind::gold, r.coins, "qox_shopItem_Coin", std::to_string(r.coins), {}}});
}

// ---- window ----

FlowerFarmWindow* FlowerFarmWindow::Instance = nullptr;

FlowerFarmWindow::FlowerFarmWindow() { Instance = this; }
FlowerFarmWindow::~FlowerFarmWindow() {
  // Cleared only if it still points here, so the end of an older window does not wipe out a newer
  // one that has taken its place.
  if (Instance == this) Instance = nullptr;
}

void FlowerFarmWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {680, 1160});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.06f}, {420, 70}, 50);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.135f}, {600, 80}, 28);
  for (int i = 0; i < kRows; ++i) BuildRow(ui, i);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  window.AddComponent<FlowerFarmWindow>();
}

void FlowerFarmWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  for (int i = 0; i < kRows; ++i)
    if (Node* e = w.FindDeep("Element" + std::to_string(i)))
      if (auto* el = e->GetComponent<FlowerFarmElement>()) mElementList.push_back(el);
}

void FlowerFarmWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  RefreshTexts();
  // Only the words are rewritten on a language change; the states of the rows are left to their
  // own timers.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void FlowerFarmWindow::RefreshTexts() {
  Key(mTextTitle, "FlowerFarmTitle");
  Key(mTextDesc, "FlowerFarmDesc");
  for (FlowerFarmElement* e : mElementList) e->RefreshTexts();
}

void FlowerFarmWindow::OnEnable() {
  WindowBase::OnEnable();
  // `Close` leaves this set, so a window shown again could not be closed without the reset.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG ? &mBG->GetNode() : nullptr);
  // Taken by reference, since the rows keep pointers to the elements; a local copy would be gone
  // when this method returns.
  auto& flowers = FlowerFarmManager::Instance().GetFlowers();
  // Rows and flowers are paired by position, up to the shorter of the two lists. It is done again
  // at each opening, which renews the pointers.
  for (std::size_t i = 0; i < mElementList.size() && i < flowers.size(); ++i) mElementList[i]->Init(&flowers[i]);
}

void FlowerFarmWindow::OnDisable() { Tasks().StopOwner(this); }

void FlowerFarmWindow::Close() {
  // A second tap during the closing animation stops here, so the sound and the animation run once.
  if (closing_) return;
  closing_ = true;
  Click();
  UIHelper::UI_Close(mUI, mBG ? &mBG->GetNode() : nullptr, [] { PanelHelper::Instance().HideWindow(kType); });
}

}  // namespace pf
