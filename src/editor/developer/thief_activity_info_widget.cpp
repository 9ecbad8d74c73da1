/*
 * Shows a scrolling text about the thief chase and lets a developer change its numbers through
 * input fields. Build names the nodes, and Awake looks up the same names and connects the
 * handlers. Data passes through the function slots of ThiefEntry(): an edit calls a setter slot,
 * the field shows the number that comes back, and Refresh fetches the text again. An empty slot
 * makes its control do nothing. The fail count needs two fields at once, so it is stored by a
 * button instead of at the end of an edit.
 */
#include "editor/developer/thief_activity_info_widget.hpp"

#include <string>

#include "editor/developer/developer_ui.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/thief_links.hpp"

namespace pf {
namespace {

constexpr float kTextWidth = 620;
constexpr float kTextMargin = 100;  // below the text, so its last lines scroll into view

// Puts the caption left and the field right of the anchor: x 0.27 gives a caption at 0.12 and a
// field at 0.37. The name passed in `field` becomes "InputField_" plus that name, which Awake
// searches for.
void FieldRow(Node* panel, const char* field, Vec2 anchor, const char* caption) {
  guide_ui::CaptionLabel(panel, std::string("Text") + field, {anchor.x - 0.15f, anchor.y}, {200, 50}, 22, caption);
  guide_ui::Field(panel, std::string("InputField_") + field, {anchor.x + 0.1f, anchor.y}, {120, 54}, 26);
}

// An edited field's number: empty or not a number reads 0.
int Number(const std::string& text) { return guide_ui::ReadWholeNumber(text, 0).value_or(0); }

}  // namespace

Node* ThiefActivityInfoWidget::Build(Node* parent) {
  Node* panel = developer_ui::SubPanel(parent, "ThiefActivityInfoWidget", {700, 1200});
  guide_ui::CaptionLabel(panel, "TextTitle", {0.5f, 0.04f}, {520, 56}, 34, "Dev_ThiefTitle");
  FieldRow(panel, "ThiefPower", {0.27f, 0.1f}, "Dev_ThiefPower");
  FieldRow(panel, "ChainNum", {0.73f, 0.1f}, "Dev_ThiefRopes");
  FieldRow(panel, "CopyIndex", {0.27f, 0.155f}, "Dev_ThiefCopyIndex");
  FieldRow(panel, "Time", {0.73f, 0.155f}, "Dev_ThiefMinutes");
  FieldRow(panel, "ID", {0.27f, 0.21f}, "Dev_ThiefCopyId");
  FieldRow(panel, "FailNum", {0.73f, 0.21f}, "Dev_ThiefFails");
  guide_ui::TextButton(panel, "ButtonModifyFailNum", {0.5f, 0.265f}, {300, 60}, "art/ui/button_blue.svg",
                       "Dev_ThiefSetFails");
  Node* view = ui::MakeNode(panel, "ScrollView", {0.5f, 0.6f}, {660, 740});
  view->Rect()->SetPivot({0.5f, 0.5f});
  Image* back = ui::MakeImage(view, "Back", developer_ui::kTextBack, {0.5f, 0.5f}, {660, 740});
  back->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  back->SetSlice({12, 12, 12, 12});
  ScrollView* scroll = ui::MakeScrollView(view, "Scroll", {660, 740});
  scroll->SetMovement(ScrollView::Movement::Clamped);
  Node* content = &scroll->Content()->GetNode();
  // The content size and the text position are set by hand here and in Refresh, so the layout
  // group must not arrange them too.
  content->GetComponent<LayoutGroup>()->SetEnabled(false);
  content->Rect()->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Anchored and pivoted at the top, the content grows downwards when Refresh makes it taller, and
  // the first line stays in place.
  content->Rect()->SetPivot({0.5f, 1});
  content->Rect()->SetSize({100, 740});
  Text* t = ui::MakeText(content, "Text", "", 16, guide_ui::kDark);
  RectTransform* r = t->GetNode().Rect();
  r->SetAnchor({0.5f, 1});
  r->SetPivot({0.5f, 1});
  // Only the width is final. The height of 100 holds until Refresh puts in the measured one.
  r->SetSize({kTextWidth, 100});
  t->SetAlign(TextAlign::TopLeft);
  t->SetWrap(true);
  t->SetLanguage("zh-Hans");  // the lines carry Chinese captions beside the English ones
  t->SetRaycastTarget(false);
  guide_ui::TextButton(panel, "ButtonClose", {0.5f, 0.95f}, {240, 76}, "art/ui/button_grey.svg", "EdGuide_Close");
  panel->AddComponent<ThiefActivityInfoWidget>();
  return panel;
}

void ThiefActivityInfoWidget::Awake() {
  Node& n = GetNode();
  if (Node* scroll = n.FindDeep("Scroll")) mContent = scroll->FindChild("Content");
  if (mContent)
    if (Node* t = mContent->FindChild("Text")) mText = t->GetComponent<Text>();
  mButtonClose = guide_ui::FindButton(n, "ButtonClose");
  mButtonModifyFailNum = guide_ui::FindButton(n, "ButtonModifyFailNum");
  mInputField_ThiefPower = guide_ui::FindField(n, "InputField_ThiefPower");
  mInputField_ChainNum = guide_ui::FindField(n, "InputField_ChainNum");
  mInputField_ID = guide_ui::FindField(n, "InputField_ID");
  mInputField_FailNum = guide_ui::FindField(n, "InputField_FailNum");
  mInputField_CopyIndex = guide_ui::FindField(n, "InputField_CopyIndex");
  mInputField_Time = guide_ui::FindField(n, "InputField_Time");
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  if (mButtonModifyFailNum) mButtonModifyFailNum->OnClick([this] { ModifyFailNum(); });
  // Each field stores its value, shows what was stored and refreshes the text.
  auto wire = [this](EditorInputField* field, std::function<int(int)> ThiefLinks::*setter) {
    if (!field) return;
    field->OnEndEdit([this, field, setter](const std::string& text) {
      // The slot is read at each edit and not when the field is wired, so a setter that is filled
      // in or replaced after Awake still takes effect.
      const auto& set = ThiefEntry().*setter;
      if (!set) return;
      // Clearing the field or typing letters is not ignored: Number turns both into 0, and the
      // setter is called with 0.
      field->SetText(std::to_string(set(Number(text))));
      Refresh();
    });
  };
  wire(mInputField_ThiefPower, &ThiefLinks::devSetMaxPower);
  wire(mInputField_ChainNum, &ThiefLinks::devSetChainNum);
  wire(mInputField_Time, &ThiefLinks::devSetMinutes);
  // The ID and FailNum fields are left out here because ModifyFailNum reads them together.
  wire(mInputField_CopyIndex, &ThiefLinks::devSetCopyIndex);
}

void ThiefActivityInfoWidget::Refresh() {
  if (!mText || !mContent) return;
  mText->SetText(ThiefEntry().devInfoText ? ThiefEntry().devInfoText() : std::string());
  // Measured after the new text is set, since the height depends on how it wraps. A text 900 high
  // gives a content height of 1000 with the margin.
  const float h = mText->PreferredHeight();
  mText->GetNode().Rect()->SetHeight(h);
  mContent->Rect()->SetSize({100, h + kTextMargin});
}

void ThiefActivityInfoWidget::ModifyFailNum() {
  guide_ui::PlayClick();
  if (!mInputField_ID || !mInputField_FailNum || !ThiefEntry().devSetFailCount) return;
  // Must come before Number, which reads empty text as 0: a blank ID would otherwise change the
  // count of copy 0.
  if (mInputField_ID->GetText().empty() || mInputField_FailNum->GetText().empty()) return;
  ThiefEntry().devSetFailCount(Number(mInputField_ID->GetText()), Number(mInputField_FailNum->GetText()));
  Refresh();
}

void ThiefActivityInfoWidget::Close() {
  guide_ui::PlayClick();
  GetNode().SetActive(false);
}

}  // namespace pf
