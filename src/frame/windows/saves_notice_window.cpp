#include "frame/windows/saves_notice_window.hpp"

#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {
constexpr float kFontSize = 34;
bool gDismissed = false;  // the player closed it: not shown again this run
bool gOpenedHere = false;  // opened for a failure (not by hand from the driver)
}  // namespace

void SavesNoticeWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  // Canvas y grows downwards: anchor 0 is the top edge.
  Button* strip = ui::MakeButton(&window, "Strip", "art/app/saves_notice.svg", {0, kStripHeight}, {0.5f, 0});
  auto* r = strip->GetNode().Rect();
  r->SetAnchors({0, 0}, {1, 0});
  r->SetPivot({0.5f, 0});
  strip->GetNode().GetComponent<Image>()->SetSlice({24, 24, 24, 24});
  Node* label = ui::MakeNode(&strip->GetNode(), "TextNotice", {0.5f, 0.5f}, {640, kStripHeight - 30});
  auto* t = label->AddComponent<Text>();
  t->SetText("Your progress is not being saved. Free some storage space or close other copies of the game.");
  t->SetFontSize(kFontSize);
  t->SetAlign(TextAlign::Center);
  t->SetBestFit(true, kFontSize / 2);
  t->SetColor({1, 1, 1, 1});
  t->SetRaycastTarget(false);
  window.AddComponent<SavesNoticeWindow>();
}

void SavesNoticeWindow::Awake() {
  mStrip = GetNode().FindChild("Strip");
  if (Node* t = GetNode().FindDeep("TextNotice")) mTextNotice = t->GetComponent<Text>();
  auto hide = [] {
    gDismissed = true;
    PanelHelper::Instance().HideWindow(kType);
  };
  if (mStrip)
    if (auto* b = mStrip->GetComponent<Button>()) b->OnClick(hide);
  mAc_ESC = [hide](Node*) { hide(); };
}

void SavesNoticeWindow::Start() {
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void SavesNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  // Below the top safe-area margin (the notch).
  if (mStrip)
    if (auto* canvas = GetNode().GetComponent<Canvas>())
      mStrip->Rect()->SetAnchoredPosition({0, canvas->SafeInsets().top});
  RefreshTexts();
}

void SavesNoticeWindow::RefreshTexts() {
  if (mTextNotice) cover_layout::ApplyText(*mTextNotice, kTextKey);
}

void UpdateSavesNotice() {
  auto& panels = PanelHelper::Instance();
  const char* type = SavesNoticeWindow::kType;
  if (!Prefs().HasUnsavedChanges()) {
    if (gOpenedHere && panels.IsOpen(type)) panels.HideWindow(type);  // the saves went through after all
    gOpenedHere = false;
    return;
  }
  // Opened again when a scene switch took it away before the player closed it.
  if (!gDismissed && !panels.IsOpen(type)) gOpenedHere = panels.OpenWindow(type);
}

}  // namespace pf
