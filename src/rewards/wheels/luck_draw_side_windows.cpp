/*
 * Builds and runs two dialogs around the lucky draw, one with its rules and one that announces it.
 * Fill creates the nodes by name, Awake looks them up under the same names, Start connects
 * buttons, language changes and the back key, and OnEnable runs on each showing. Both dialogs dim
 * the screen themselves, so they fade out the dimming behind them on opening and bring it back
 * when closing starts. Closing is animated, and the window is hidden and its callback run when
 * that animation reports back.
 */
#include "rewards/wheels/luck_draw_side_windows.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/wheels/luck_draw_manager.hpp"
#include "rewards/wheels/luck_draw_window.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
// The same amount as the jackpot cap in LuckDrawManager, but written out as text; a change of the
// cap has to be made here too.
constexpr const char* kTopPrize = "100,000";

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// The instance outlives a closing of the draw window, which is merely hidden, so being active has
// to be checked as well. Null means there is no dimming to adjust.
LuckDrawWindow* OpenDrawWindow() {
  LuckDrawWindow* w = LuckDrawWindow::Instance;
  return w && w->GetNode().ActiveInHierarchy() ? w : nullptr;
}

Node* BgOf(Node& window) { return window.FindChild("BG"); }

}  // namespace

// ---- rules ----

void LuckDrawDetailWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {620, 760});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.09f}, {500, 70}, 50);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.5f}, {540, 480}, 30);
  dialog_kit::TextButton(ui, "ButtonOK", {0.5f, 0.88f}, {260, 100});
  // Added after the children, so that they exist when Awake searches for them. The names above are
  // the link between the two, and a renamed node leaves its pointer null.
  window.AddComponent<LuckDrawDetailWindow>();
}

void LuckDrawDetailWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = BgOf(w);
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonOK = FindButton(w, "ButtonOK");
}

void LuckDrawDetailWindow::Start() {
  if (mButtonOK) mButtonOK->OnClick([this] { Close(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void LuckDrawDetailWindow::RefreshTexts() {
  Key(mTextTitle, "LuckDrawDetailTitle");
  if (mButtonOK) Key(FindText(mButtonOK->GetNode(), "Text"), "OK");
  if (!mTextDesc) return;
  // A part without text is left out; the others keep a line each.
  std::string desc;
  for (const char* key : {"LuckDrawDetail_4", "LuckDrawDetail_2", "LuckDrawDetail_5"})
    if (auto t = LocalizationManager::Instance().GetText(key)) desc += t->text + "\r\n";
  mTextDesc->SetText(desc);
  dialog_kit::ApplyLanguageStyle(mTextDesc);
}

void LuckDrawDetailWindow::OnEnable() {
  WindowBase::OnEnable();
  // The window is hidden and shown again rather than rebuilt, so the flag left by the last closing
  // has to be cleared or the dialog could not be closed a second time.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  if (LuckDrawWindow* draw = OpenDrawWindow()) draw->FadeDim(0);
}

// The flag turns away a second click or back key while the closing animation runs; otherwise the
// window would be hidden and the callback run twice. This callback is kept after use and runs
// again on the next close, unlike the notice's.
void LuckDrawDetailWindow::Close() {
  if (closing_) return;
  closing_ = true;
  AudioManager::Instance().PlaySound(kClickSound);
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    if (closed_) closed_();
  });
  if (LuckDrawWindow* draw = OpenDrawWindow()) draw->FadeDim(LuckDrawWindow::kBgAlpha);
}

// ---- notice ----

void LuckDrawNoticeWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 860});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.065f}, {500, 70}, 54);
  ui::MakeImage(ui, "Wheel", "art/app/wheels/luck_draw_table.svg", {0.5f, 0.275f}, {210, 210})->SetRaycastTarget(false);
  ui::MakeImage(ui, "Pointer", "art/app/wheels/wheel_pointer.svg", {0.5f, 0.158f}, {40, 50})->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextTime", {0.5f, 0.47f}, {300, 44}, 34);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.58f}, {560, 110}, 28);
  dialog_kit::Label(ui, "TextBiggest", {0.5f, 0.68f}, {500, 40}, 30);
  Node* gold = ui::MakeNode(ui, "Gold", {0.5f, 0.75f}, {520, 60});
  ui::MakeImage(gold, "Coin", "art/items/gold.svg", {0.05f, 0.5f}, {52, 52})->SetRaycastTarget(false);
  Text* g1 = dialog_kit::Label(gold, "TextGold_1", {0.22f, 0.5f}, {200, 56}, 38, {1, 0.87f, 0.28f, 1});
  g1->SetOutline(true, dialog_kit::kDark, 4);
  Text* g2 = dialog_kit::Label(gold, "TextGold_2", {0.95f, 0.5f}, {220, 56}, 32, {1, 1, 1, 1});
  g2->SetOutline(true, dialog_kit::kDark, 3);
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.9f}, {300, 100});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<LuckDrawNoticeWindow>();
}

void LuckDrawNoticeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = BgOf(w);
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mTextTime = FindText(w, "TextTime");
  mTextBiggest = FindText(w, "TextBiggest");
  mTextGold_1 = FindText(w, "TextGold_1");
  mTextGold_2 = FindText(w, "TextGold_2");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void LuckDrawNoticeWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void LuckDrawNoticeWindow::RefreshTexts() {
  LocalizationManager& loc = LocalizationManager::Instance();
  Key(mTextTitle, "Jackpot");
  Key(mTextDesc, "JackpotDesc");
  // Appends to the text that the line above has just set. Appending without setting it first would
  // add the unlock text once more on each language change.
  if (mTextDesc)
    if (auto unlock = loc.GetText("50LvUnlock")) mTextDesc->SetText(mTextDesc->GetText() + " " + unlock->text);
  if (mButtonContinue) Key(FindText(mButtonContinue->GetNode(), "Text"), "Continue");
  Key(mTextBiggest, "BiggestPrize");
  // Fixed text for the draw's period of 25 December to 2 January. It is not read from the event's
  // date range, so both have to be changed together.
  if (mTextTime) mTextTime->SetText("12.25~1.2");
}

void LuckDrawNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  // Counted when the window shows, not when it closes, so ShouldPopUp turns false at once and the
  // notice does not open again even if the game ends while it is up.
  LuckDrawNoticeManager::Instance().AddPopCount();
  UIHelper::UI_Open(mUI, mBG);
  // The hook is optional and is tested before each call, because calling an empty function object
  // throws.
  if (LuckDrawEntry().fadeScreensBehind) LuckDrawEntry().fadeScreensBehind(0);
  // Both texts get the amount first. The second is then renamed to the big winner text, and keeps
  // the amount as a fallback when the language has no such entry.
  for (Text* t : {mTextGold_1, mTextGold_2})
    if (t) t->SetText(kTopPrize);
  if (mTextGold_2)
    if (auto t = LocalizationManager::Instance().GetText("BigWinner")) mTextGold_2->SetText(t->text);
}

void LuckDrawNoticeWindow::Close() {
  if (closing_) return;
  closing_ = true;
  AudioManager::Instance().PlaySound(kClickSound);
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    // The callback is moved out and the member cleared before it runs. It can then open this
    // window again and set a new callback without that one being wiped, and it does not run on a
    // later close.
    std::function<void()> run = std::move(mCloseCallback);
    mCloseCallback = nullptr;
    if (run) run();
  });
  if (LuckDrawEntry().fadeScreensBehind) LuckDrawEntry().fadeScreensBehind(0.8f);
}

}  // namespace pf
