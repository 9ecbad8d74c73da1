/*
 * Builds and runs two small windows: a notice that fades in, stays and hides itself, and an entry
 * icon that shows only while a stage waits. Each Fill creates the named child nodes and adds the
 * window component last, so the children are there when Awake looks them up by name. After that
 * both are driven by Update, the notice by its running time and the icon by a check about once a
 * second.
 */
#include "minigame/small_game_notice_window.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/holiday_links.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "minigame/small_game_manager.hpp"

namespace pf {
namespace {

Text* FindText(Node& w, const char* name) {
  Node* n = w.FindDeep(name);
  return n ? n->GetComponent<Text>() : nullptr;
}

// The text names the level where the stages open; the game opens them at level 3. A key
// without a text leaves the label as it was.
void ApplyReachText(Text& label) {
  auto entry = LocalizationManager::Instance().GetText("SmallGameReachLv3");
  if (!entry) return;
  std::string text = entry->text;
  // The search goes on just past the inserted 3: in "level 55" the hit is at 6 and the next search
  // starts at 7, the end of the new text.
  for (size_t at = text.find("55"); at != std::string::npos; at = text.find("55", at + 1)) text.replace(at, 2, "3");
  label.SetText(text);
  label.SetLanguage(entry->font);
  dialog_kit::ApplyLanguageStyle(&label);
}

}  // namespace

// ---- the notice ----

void SmallGameNoticeWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.42f}, {560, 300});
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(false);  // a notice: taps go on to the screen under it
  panel->GetNode().AddComponent<CanvasGroup>();
  ui::MakeImage(&panel->GetNode(), "Picture", "art/app/minigame/sticks.svg", {0.15f, 0.5f}, {120, 120})
      ->SetRaycastTarget(false);
  // The words right of the picture.
  dialog_kit::Heading(&panel->GetNode(), "TextTitle", {0.92f, 0.3f}, {340, 70}, 44);
  dialog_kit::Paragraph(&panel->GetNode(), "TextDesc", {0.92f, 0.66f}, {340, 130}, 30);
  window.AddComponent<SmallGameNoticeWindow>();
}

void SmallGameNoticeWindow::Awake() {
  Node& w = GetNode();
  if (Node* ui = w.FindChild("UI")) mCanvasGroup = ui->GetComponent<CanvasGroup>();
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mAc_ESC = [](Node*) {};  // it goes by itself
}

// Enabling alone starts the notice; a later Show starts the fade again from zero and replaces the
// callback, and the replaced one is not called.
void SmallGameNoticeWindow::OnEnable() { Show(nullptr); }

void SmallGameNoticeWindow::Show(std::function<void()> closeCallback) {
  close_ = std::move(closeCallback);
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "SmallGameName");
  if (mTextDesc) ApplyReachText(*mTextDesc);
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0);
  t_ = 0;
  running_ = true;
}

void SmallGameNoticeWindow::Update(const FrameClock& clock) {
  if (!running_) return;
  t_ += float(clock.Delta());
  // Alpha is 0.5 after a quarter second and stays at 1 from half a second on; the window is hidden
  // at 2.5 s without fading out.
  if (mCanvasGroup) mCanvasGroup->SetAlpha(std::min(1.f, t_ / kFadeSeconds));
  if (t_ < kFadeSeconds + kStaySeconds) return;
  // Cleared before the callback, so a Show made from it can start a new run.
  running_ = false;
  PanelHelper::Instance().HideWindow(kType);
  // Once: a later Show brings its own callback.
  if (auto close = std::move(close_)) close();
}

// ---- the entry button ----

SmallGameEntryButton* SmallGameEntryButton::Instance = nullptr;

void SmallGameEntryButton::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* group = ui::MakeNode(&window, "Group", {0.12f, 0.78f}, {150, 170});
  // The sticks above their name, the two apart.
  ui::MakeButton(group, "ButtonPlay", "art/app/minigame/sticks.svg", {110, 110}, {0.5f, 0.2f});
  dialog_kit::Heading(group, "TextTitle", {0.5f, 1}, {170, 44}, 26);
  window.AddComponent<SmallGameEntryButton>();
}

void SmallGameEntryButton::Awake() {
  Instance = this;
  Node& w = GetNode();
  mGroup = w.FindChild("Group");
  if (Node* b = w.FindDeep("ButtonPlay")) mButtonPlay = b->GetComponent<Button>();
  mTextTitle = FindText(w, "TextTitle");
}

void SmallGameEntryButton::OnDestroy() {
  // A newer button may have registered itself by now; its entry is kept.
  if (Instance == this) Instance = nullptr;
}

void SmallGameEntryButton::Start() {
  if (mButtonPlay) mButtonPlay->OnClick([] {});
  ApplyTitle();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTitle(); });
}

void SmallGameEntryButton::ApplyTitle() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "SmallGameName");
}

void SmallGameEntryButton::OnEnable() {
  wait_ = 0;
  RefreshStatus();
}

void SmallGameEntryButton::RefreshStatus() {
  // The summer pack's strip takes this place while its offer runs.
  const auto& summer = HolidayEntries().summerDayPackValid;
  const bool summerShown = summer && summer();
  // Only the group is hidden, not the window's own node, so Update keeps running and can bring the
  // icon back. GetFirstUnDone gives -1 when no stage waits.
  if (mGroup) mGroup->SetActive(!summerShown && SmallGameManager::Instance().GetFirstUnDone() >= 0);
}

void SmallGameEntryButton::Update(const FrameClock& clock) {
  // Time over the full second is dropped, so these checks come at least a second apart.
  if ((wait_ += float(clock.Delta())) < 1) return;
  wait_ = 0;
  RefreshStatus();
}

}  // namespace pf
