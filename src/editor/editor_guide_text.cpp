/*
 * Edits the guide's text in each supported language on a sub-panel of the guide window. OnEnable
 * copies the window's texts into the fields; Close_Click copies them back, strips line breaks and
 * returns control through SubPanelClosed. One index stands for the same language in the names, the
 * codes, kFields and the stored texts, so all of them must keep the same order.
 */
#include "editor/editor_guide_text.hpp"

#include <algorithm>

#include "editor/editor_guide_ui.hpp"
#include "editor/editor_guide_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

// Each language's field is labelled with the language's own name, as the player sees it.
constexpr std::array<const char*, GuideData::kLanguages> kLanguageNames = {
    "English", "简体中文", "繁體中文", "Français", "Deutsch", "Русский",
    "Italiano", "Español", "日本語",   "한국어",   "Português", "Türkçe"};
// Language codes given to SetLanguage for both the label and the typed text; they also end the
// label nodes' names.
constexpr std::array<const char*, GuideData::kLanguages> kFonts = {"en", "zh-Hans", "zh-Hant", "fr", "de", "ru",
                                                                   "it", "es",      "ja",      "ko", "pt", "tr"};

}  // namespace

void EditorGuideText::Build(Node& window) {
  Node* panel = guide_ui::Panel(&window, kName, {0.5f, 0.5f}, {700, 1200});
  guide_ui::CaptionLabel(panel, "TextTitle", {0.5f, 0.04f}, {600, 60}, 38, "EdGuide_SetText");
  for (size_t i = 0; i < kFields.size(); ++i) {
    // The twelve rows run from 0.1 down to 0.1 + 11 * 0.066 = 0.826, which leaves room for the
    // button at 0.93.
    const float y = 0.1f + 0.066f * float(i);
    Text* name = guide_ui::Label(panel, std::string("Language_") + kFonts[i], {0.16f, y}, {190, 64}, 26);
    name->SetText(kLanguageNames[i]);
    name->SetLanguage(kFonts[i]);
    EditorInputField* field = guide_ui::Field(panel, kFields[i], {0.65f, y}, {400, 64}, 24);
    if (Node* t = field->GetNode().FindChild("Text")) t->GetComponent<Text>()->SetLanguage(kFonts[i]);
  }
  guide_ui::TextButton(panel, "ButtonClose", {0.5f, 0.93f}, {260, 90}, "art/ui/button_green.svg", "EdGuide_Close");
  panel->AddComponent<EditorGuideText>();
  panel->SetActive(false);
}

// Breaks are removed, not turned into spaces, so "one\ntwo" becomes "onetwo". Working byte by byte
// does not harm UTF-8, whose multi-byte characters contain neither value.
void EditorGuideText::StripLineBreaks(Texts& texts) {
  for (auto& t : texts) std::erase_if(t, [](char c) { return c == '\r' || c == '\n'; });
}

// One empty language is enough; a text of spaces counts as filled.
bool EditorGuideText::HasEmptyText(const Texts& texts) {
  return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
}

void EditorGuideText::Awake() {
  for (size_t i = 0; i < kFields.size(); ++i) {
    mInputFields[i] = guide_ui::FindField(GetNode(), kFields[i]);
    // A designer may break a line while typing; the texts are stored one line each on close.
    if (mInputFields[i]) mInputFields[i]->SetMultiLine(true);
  }
  mButtonClose = guide_ui::FindButton(GetNode(), "ButtonClose");
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
}

void EditorGuideText::OnEnable() {
  auto* window = EditorGuideWindow::Instance();
  if (!window) return;
  for (size_t i = 0; i < mInputFields.size(); ++i)
    if (mInputFields[i]) mInputFields[i]->SetText(window->mData.texts[i]);
}

void EditorGuideText::Close_Click() {
  guide_ui::PlayClick();
  if (auto* window = EditorGuideWindow::Instance()) {
    auto& texts = window->mData.texts;
    for (size_t i = 0; i < mInputFields.size(); ++i)
      if (mInputFields[i]) texts[i] = mInputFields[i]->GetText();
    StripLineBreaks(texts);
    // This only warns: the texts are already stored and the panel still closes. The check follows
    // the stripping so that a field holding nothing but line breaks counts as empty.
    if (HasEmptyText(texts)) guide_ui::Tip("Tip: multilingual text is not set");
  }
  GetNode().SetActive(false);
  if (auto* window = EditorGuideWindow::Instance()) window->SubPanelClosed();
}

}  // namespace pf
