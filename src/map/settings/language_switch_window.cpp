/*
 * Builds the language window and keeps its rows up to date. Fill makes a row per language, Awake
 * collects the rows in child order and Start pairs them with kRowNames by position, so both orders
 * must agree. A tapped row calls SwitchLanguage, and the LanguageChanged signal leads back to
 * RefreshTexts, which redraws title and rows. Closing plays the animation, hides the window
 * through PanelHelper and then runs the close callback if there is one.
 */
#include "map/settings/language_switch_window.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/home_ui.hpp"
#include "map/settings/language_switch_element.hpp"

namespace pf {
namespace {

constexpr Vec2 kPanelSize{640, 900};
// Matches the row size in LanguageSwitchElement; a change to one needs the same change to the
// other.
constexpr Vec2 kCellSize{264, 96};
constexpr int kColumns = 2;

}  // namespace

void LanguageSwitchWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, kPanelSize);
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.07f}, {460, 70}, 48, home_ui::kDark);
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f})->GetNode());
  // Two cells and one gap give 2 * 264 + 24 = 552 units of width. Twelve rows in two columns need
  // 6 * 96 + 5 * 18 = 666 of the 700 units of height.
  Node* list = ui::MakeNode(ui, "ElementList", {0.5f, 0.15f}, {kColumns * kCellSize.x + 24, 700});
  list->Rect()->SetPivot({0.5f, 0});
  auto* grid = list->AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid);
  grid->SetCellSize(kCellSize);
  grid->SetColumns(kColumns);
  grid->SetSpacing({24, 18});
  grid->SetAlignment(TextAlign::Top);
  for (int i = 0; i < kLanguageCount; ++i)
    LanguageSwitchElement::Build(list, "Language_" + std::string(Language(LanguageFromIndex(i)).code));
  window.AddComponent<LanguageSwitchWindow>();
}

void LanguageSwitchWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mButtonClose = home_ui::FindButton(w, "ButtonClose");
  if (Node* list = w.FindDeep("ElementList"))
    for (const auto& child : list->Children())
      if (auto* e = child->GetComponent<LanguageSwitchElement>()) mElementList.push_back(e);
}

void LanguageSwitchWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  for (std::size_t i = 0; i < mElementList.size() && i < kRowNames.size(); ++i)
    mElementList[i]->Setup(static_cast<int>(i), std::string(kRowNames[i]), this);
  // Must follow Setup: until then each row holds index 0, and RefreshState would treat them all as
  // the first language.
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void LanguageSwitchWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  if (mUI) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
  // A language changed elsewhere while the list was away shows here too.
  RefreshElements();
}

void LanguageSwitchWindow::SwitchLanguage(int index) {
  LocalizationManager::Instance().SetLanguage(LanguageFromIndex(index));
}

void LanguageSwitchWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "Language");
  RefreshElements();
}

void LanguageSwitchWindow::RefreshElements() {
  for (LanguageSwitchElement* e : mElementList)
    if (e) e->RefreshState();
}

void LanguageSwitchWindow::Close_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  // The close button and the back key both come here; closing_ lets the animation and OnClosed run
  // once per showing.
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [this] { OnClosed(); });
}

void LanguageSwitchWindow::OnClosed() {
  PanelHelper::Instance().HideWindow(kType);
  // The callback is moved out and the member cleared before the call, so it runs once and may
  // itself set a new one.
  if (auto callback = std::move(closeCallback)) {
    closeCallback = nullptr;
    callback();
  }
}

}  // namespace pf
