/*
 * Builds and plays the offer to double a sign-in prize. Make lays out the nodes by name, and each
 * Awake finds them again by those same names, so the names tie the two together. Show then stores
 * the two callbacks, starts one delayed pop-in per visible cell and runs a task that brings up the
 * double button and, after a further wait, the no-thanks button. Pending tasks belong to the
 * component that started them and are stopped when it is disabled, so a hidden widget or cell
 * plays nothing late.
 */
#include "rewards/signin/sign_double_widget.hpp"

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
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "player/progress_manager.hpp"
#include "rewards/signin/seven_day_manager.hpp"
#include "rewards/signin/seven_day_prize_window.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kEffectName = "effect_dj_star";
// Players past these see the no-thanks button only after a pause.
constexpr int kNoThanksFromLevel = 5;
constexpr int kNoThanksFromSigns = 3;

// Both classes below have a member named Show, which hides this one inside their methods; calls
// there must be written ::pf::Show or they would not compile.
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// ---- element ----

void SignDoubleElement::Awake() {
  Node& n = GetNode();
  if (Node* icon = n.FindDeep("Icon")) mIcon = icon->GetComponent<Image>();
  mTextNum = FindText(n, "TextNum");
  mEffect = n.FindDeep(kEffectName);
}

// Cancels a pop-in that is still waiting, so a cell hidden early makes no click and shows no
// effect.
void SignDoubleElement::OnDisable() { Tasks().StopOwner(this); }

void SignDoubleElement::Show(const RewardItem& r, float delay) {
  // Copied into the member because the task reads it after its wait, when the caller's reference
  // may no longer be valid.
  reward = r;
  ::pf::Show(mEffect, false);
  // At scale zero the icon stays invisible until the task below scales it up.
  if (mIcon) mIcon->GetNode().SetLocalScale(0.f);
  // The lambda captures nothing and gets its state as parameters: coroutine parameters live in the
  // coroutine's frame, while captures would die with the temporary lambda at the first suspension.
  Tasks().Start(this, [](SignDoubleElement* e, float wait) -> Task {
    co_await Seconds(wait);
    if (e->mIcon) {
      e->mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(e->reward.IconName));
      ScaleTo(e->mIcon->GetNode(), 1.f, 0.3f, Ease::OutBack).Run();
    }
    if (e->mTextNum) e->mTextNum->SetText("×" + e->reward.Text);
    AudioManager::Instance().PlaySound(kClickSound);
    ::pf::Show(e->mEffect, true);
  }(this, delay));
}

// ---- widget ----

SignDoubleWidget* SignDoubleWidget::Make(Node* parent, int cells) {
  Image* panel = ui::MakeImage(parent, "DoubleWidget", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {600, 640});
  Node* w = &panel->GetNode();
  // Cells are centred around 0.5 at steps of 0.26: two cells sit at 0.37 and 0.63, three at 0.24,
  // 0.5 and 0.76. Dividing by 2.f keeps the half step for an even count.
  for (int i = 0; i < cells; ++i) {
    Image* cell = ui::MakeImage(w, "DoubleElement" + std::to_string(i), "art/app/sign_in/day_cell.svg",
                                {0.5f + 0.26f * (static_cast<float>(i) - (cells - 1) / 2.f), 0.32f}, {180, 220});
    cell->SetRaycastTarget(false);
    Node* c = &cell->GetNode();
    ui::MakeImage(c, kEffectName, "art/app/sign_in/today_glow.svg", {0.5f, 0.45f}, {200, 240})->SetRaycastTarget(false);
    ui::MakeImage(c, "Icon", "art/items/gold.svg", {0.5f, 0.42f}, {120, 120})->SetRaycastTarget(false);
    Text* num = dialog_kit::Label(c, "TextNum", {0.5f, 0.82f}, {170, 50}, 38, {1, 1, 1, 1});
    num->SetOutline(true, dialog_kit::kDark, 3);
    // Added after the children, since Awake looks up Icon, TextNum and the effect by name.
    c->AddComponent<SignDoubleElement>();
  }
  // The double button plays a video: a green button with the video mark; its "Image" pops.
  Node* dbl = ui::MakeNode(w, "ButtonDouble", {0.5f, 0.72f}, {300, 100});
  Button* b = dialog_kit::TextButton(dbl, "Image", {0.5f, 0.5f}, {300, 100});
  // Renamed so that Awake can find this label by a name of its own.
  b->GetNode().FindChild("Text")->SetName("TextDouble");
  ui::MakeImage(&b->GetNode(), "Video", "art/app/rewards/sparkle.svg", {0.92f, 0.12f}, {48, 48})->SetRaycastTarget(false);
  Button* no = ui::MakeButton(w, "ButtonNoThanks", "art/level_ui/start_no_thanks.svg", {240, 70}, {0.5f, 0.88f});
  Text* noText = dialog_kit::Label(&no->GetNode(), "TextNoThanks", {0.5f, 0.5f}, {240, 70}, 32, {1, 1, 1, 1});
  noText->SetOutline(true, dialog_kit::kDark, 3);
  w->SetActive(false);
  return w->AddComponent<SignDoubleWidget>();
}

void SignDoubleWidget::Awake() {
  Node& n = GetNode();
  // Stops at the first missing index, so the cells must be numbered from 0 without a gap.
  for (int i = 0;; ++i) {
    Node* c = n.FindDeep("DoubleElement" + std::to_string(i));
    if (!c) break;
    if (auto* e = c->GetComponent<SignDoubleElement>()) mElementList.push_back(e);
  }
  mButtonDouble = n.FindDeep("ButtonDouble");
  mTextDouble = FindText(n, "TextDouble");
  mButtonNoThanks = n.FindDeep("ButtonNoThanks");
  mTextNoThanks = FindText(n, "TextNoThanks");
}

void SignDoubleWidget::Start() {
  if (mButtonDouble)
    if (Button* b = FindButton(*mButtonDouble, "Image")) b->OnClick([this] { OnDoubleClick(); });
  if (mButtonNoThanks)
    if (Button* b = mButtonNoThanks->GetComponent<Button>()) b->OnClick([this] { OnNoThanksClick(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

// Hides the buttons as well as stopping the task; after a disable they come back through Show.
void SignDoubleWidget::OnDisable() {
  Tasks().StopOwner(this);
  ::pf::Show(mButtonDouble, false);
  ::pf::Show(mButtonNoThanks, false);
}

void SignDoubleWidget::RefreshTexts() {
  if (mTextDouble) cover_layout::ApplyText(*mTextDouble, "Double");
  if (!mTextNoThanks) return;
  // With no translation the label keeps its present text and width.
  if (!LocalizationManager::Instance().GetText("NoThanks")) return;
  cover_layout::ApplyText(*mTextNoThanks, "NoThanks");
  // Measured after the new text is set, so the width follows the current language.
  if (RectTransform* r = mTextNoThanks->GetNode().Rect()) r->SetSize({mTextNoThanks->PreferredWidth(), 70});
}

// Both thresholds are inclusive and both must be met: level 5 with 3 signs waits 1.5 s, level 7
// with 2 signs waits 0 s.
float SignDoubleWidget::NoThanksDelay() {
  if (ProgressManager::Instance().CurrentLevel() < kNoThanksFromLevel) return 0.f;
  if (SevenDayManager::Instance().TotalSignCount() < kNoThanksFromSigns) return 0.f;
  return kNoThanksDelay;
}

void SignDoubleWidget::Show(const std::vector<RewardItem>& rewards, Done onDouble, Done onNoThanks) {
  double_ = std::move(onDouble);
  noThanks_ = std::move(onNoThanks);
  // The buttons come only after the cells, on the first showing too.
  Tasks().StopOwner(this);
  ::pf::Show(mButtonDouble, false);
  ::pf::Show(mButtonNoThanks, false);
  int shown = 0;
  // Cells beyond the rewards are switched off, and rewards beyond the cells are not shown.
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    SignDoubleElement* e = mElementList[i];
    const bool on = i < rewards.size();
    e->GetNode().SetActive(on);
    if (on) e->Show(rewards[i], kCellStep * static_cast<float>(shown++));
  }
  // The wait covers one step per shown cell. With three cells they pop at 0, 0.1 and 0.2 s, the
  // double button comes at 0.3 s, and the no-thanks button at 0.3 s or, with the full pause, 1.8
  // s.
  Tasks().Start(this, [](SignDoubleWidget* w, float delay) -> Task {
    co_await Seconds(delay);
    Node* dbl = w->mButtonDouble;
    ::pf::Show(dbl, true);
    if (Node* img = dbl ? dbl->FindChild("Image") : nullptr) {
      img->SetLocalScale(0.f);
      ScaleTo(*img, 1.f, 0.25f, Ease::OutBack).Run();
    }
    co_await Seconds(NoThanksDelay());
    // After the doubled prize was paid there is nothing left to decline.
    const SevenDayPrizeWindow* win = SevenDayPrizeWindow::Instance;
    // Tested after the pause, because the claim may go through while the task waits. With no prize
    // window the button is shown.
    if (!win || win->GetClaimMultiplier() != 2) ::pf::Show(w->mButtonNoThanks, true);
  }(this, kCellStep * static_cast<float>(shown)));
}

// The callback is kept after the call and changes only when Show sets a new one.
void SignDoubleWidget::OnDoubleClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (double_) double_();
}

void SignDoubleWidget::OnNoThanksClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (noThanks_) noThanks_();
}

}  // namespace pf
