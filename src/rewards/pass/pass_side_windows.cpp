/*
 * Builds and runs three small dialogs around the pass: the question before buying stars, the short
 * explanation and the long rules. Each follows the same path: Fill creates the nodes and adds the
 * component last, Awake finds those nodes again by name, Start connects the buttons and the back
 * key, and OnEnable plays the opening. Names in Fill and in the lookups therefore have to change
 * together. The dialogs differ in when their texts are written: in Setup, in Start and on a
 * language change, or at each enabling.
 */
#include "rewards/pass/pass_side_windows.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/common/reward_texts.hpp"
#include "rewards/pass/pass_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr float kRuleWidth = 478;

// Skips a label that was not found, so callers can pass a lookup's result unchecked.
void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

Text* Title(Node* ui, Vec2 size = {500, 70}) {
  Text* t = dialog_kit::Label(ui, "TextTitle", {0.5f, 0.08f}, size, 50, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 4);
  t->SetBestFit(true, 24);
  return t;
}

Text* Paragraph(Node* ui, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Text* t = dialog_kit::Label(ui, name, anchor, size, fontSize);
  t->SetWrap(true);
  t->SetBestFit(true, 18);
  return t;
}

}  // namespace

// ---- buy stars ----

void PassBuyStarWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {600, 560});
  Title(ui);
  Paragraph(ui, "TextDesc", {0.5f, 0.36f}, {500, 170}, 34);
  Button* buy = dialog_kit::TextButton(ui, "ButtonBuy", {0.5f, 0.8f}, {320, 120});
  // Awake and RefreshTexts look this label up as TextBuy, so the rename has to stay in step with
  // them.
  buy->GetNode().FindChild("Text")->SetName("TextBuy");
  // Canvas y grows downwards, so -24 lifts the label and leaves room for the price under it.
  if (Node* label = buy->GetNode().FindChild("TextBuy")) label->Rect()->SetAnchoredPosition({0, -24});
  Node* price = ui::MakeNode(&buy->GetNode(), "Price", {0.5f, 0.72f}, {200, 44});
  ui::MakeImage(price, "Coin", "art/ui/coin.svg", {0.2f, 0.5f}, {40, 40})->SetRaycastTarget(false);
  Text* gold = dialog_kit::Label(price, "TextGoldNum", {0.6f, 0.5f}, {120, 44}, 32, {1, 1, 1, 1});
  gold->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<PassBuyStarWindow>();
}

void PassBuyStarWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mTextBuy = FindText(w, "TextBuy");
  mTextGoldNum = FindText(w, "TextGoldNum");
}

void PassBuyStarWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  if (mButtonBuy) mButtonBuy->OnClick([this] { OnBuyClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
}

void PassBuyStarWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(mUI, mBG);
}

// Has to be called for each opening: the texts are written here, not in Start or OnEnable, and the
// buy button does nothing but close without a confirm callback.
void PassBuyStarWindow::Setup(std::function<void()> confirm, int stars) {
  confirm_ = std::move(confirm);
  stars_ = stars;
  RefreshTexts();
}

void PassBuyStarWindow::RefreshTexts() {
  Key(mTextTitle, "Unlock");
  Key(mTextBuy, "Buy");
  if (mTextDesc)
    if (auto t = LocalizationManager::Instance().GetText("BuyStarToUnlockToken")) {
      mTextDesc->SetText(reward_texts::Replace55(t->text, stars_));
      dialog_kit::ApplyLanguageStyle(mTextDesc);
    }
  // 4 missing stars at 50 coins each show 200.
  if (mTextGoldNum) mTextGoldNum->SetText(std::to_string(stars_ * PassManager::kCoinsPerStar));
}

// Closing never buys: the back key comes here too.
void PassBuyStarWindow::OnCloseClick() { dialog_kit::CloseAnimated(mUI, mBG, kType); }

void PassBuyStarWindow::OnBuyClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Hidden at once, without the closing animation, and before the callback, so whatever confirm
  // opens comes after this window is dismissed. No coins are taken here; that is left to confirm.
  PanelHelper::Instance().HideWindow(kType);
  if (confirm_) confirm_();
}

// ---- details ----

void PassDetailWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 900});
  Title(ui);
  // The anchors come out at 0.22, 0.39, 0.56 and 0.73, which keeps the last paragraph above the
  // button at 0.92.
  for (int i = 1; i <= 4; ++i)
    Paragraph(ui, ("Text_" + std::to_string(i)).c_str(), {0.5f, 0.05f + 0.17f * static_cast<float>(i)}, {560, 140}, 30);
  Button* close = dialog_kit::TextButton(ui, "ButtonClose", {0.5f, 0.92f}, {320, 100});
  close->GetNode().FindChild("Text")->SetName("TextClose");
  window.AddComponent<PassDetailWindow>();
}

void PassDetailWindow::Awake() {
  mUI = GetNode().FindChild("UI");
  mBG = GetNode().FindChild("BG");
}

void PassDetailWindow::Start() {
  if (Button* close = FindButton(GetNode(), "ButtonClose")) close->OnClick([this] { OnCloseClick(); });
  // Written once here and again on each language change, so OnEnable does not need to repeat it.
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
}

void PassDetailWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(mUI, mBG);
}

void PassDetailWindow::RefreshTexts() {
  Node& w = GetNode();
  Key(FindText(w, "TextTitle"), "PassDetailTitle");
  // Node Text_1 takes the text PassDetail_1 and so on; this loop and the one in Fill must cover
  // the same numbers.
  for (int i = 1; i <= 4; ++i) {
    const std::string key = "PassDetail_" + std::to_string(i);
    Key(FindText(w, "Text_" + std::to_string(i)), key.c_str());
  }
  Key(FindText(w, "TextClose"), "TapToContinue");
}

void PassDetailWindow::OnCloseClick() { dialog_kit::CloseAnimated(mUI, mBG, kType); }

// ---- rules ----

void PassRuleWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {600, 960});
  Title(ui);
  auto* view = ui::MakeScrollView(ui, "Scroll", {kRuleWidth + 40, 760});
  view->GetNode().Rect()->SetAnchor({0.5f, 0.54f});
  Node* content = &view->Content()->GetNode();
  content->SetName("Content");
  // 760 is only the starting height; RefreshTexts replaces it with the measured one.
  Node* text = ui::MakeNode(content, "TextDescHolder", {0.5f, 0}, {kRuleWidth, 760});
  auto* t = text->AddComponent<Text>();
  t->SetFontSize(28);
  t->SetColor(dialog_kit::kDark);
  t->SetAlign(TextAlign::TopLeft);
  t->SetWrap(true);
  t->SetRaycastTarget(false);
  text->SetName("TextDesc");
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<PassRuleWindow>();
}

void PassRuleWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mContent = w.FindDeep("Content");
  mTextDesc = FindText(w, "TextDesc");
}

void PassRuleWindow::Start() {
  if (Button* close = FindButton(GetNode(), "ButtonClose")) close->OnClick([this] { OnCloseClick(); });
  mAc_ESC = [this](Node*) { OnCloseClick(); };
}

void PassRuleWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(mUI, mBG);
  // This window connects nothing to LanguageChanged, so rebuilding at each enabling is what brings
  // the current language in.
  RefreshTexts();
}

void PassRuleWindow::RefreshTexts() {
  Key(FindText(GetNode(), "TextTitle"), "PassRuleTitle");
  if (!mTextDesc) return;
  auto& loc = LocalizationManager::Instance();
  std::string text;
  // A paragraph missing in the language is left out, with no gap.
  for (int i = 1; i <= kParagraphs; ++i)
    if (auto t = loc.GetText("PassRuleText_" + std::to_string(i))) text += t->text + "\r\n";
  mTextDesc->SetText(text);
  // Text and language style are both in place before the height is read, since either can change
  // it.
  dialog_kit::ApplyLanguageStyle(mTextDesc);
  const float height = mTextDesc->PreferredHeight();
  // The width stays at kRuleWidth, the width the text wraps to; only the height follows the text.
  mTextDesc->GetNode().Rect()->SetSizeDelta({kRuleWidth, height});
  // The content takes the same height, so scrolling ends where the text ends. Its own width is
  // kept.
  if (mContent) mContent->Rect()->SetSizeDelta({mContent->Rect()->SizeDelta().x, height});
}

void PassRuleWindow::OnCloseClick() { dialog_kit::CloseAnimated(mUI, mBG, kType); }

}  // namespace pf
