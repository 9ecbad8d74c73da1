/*
 * Lets the designer place the guide's text box by typing X and Y while a preview box follows.
 * OnEnable takes a working copy of the guide's position into pos_, the field handlers change that
 * copy, and Display redraws the box and both fields from it. Close_Click writes the copy back to
 * the guide window's data and then reports through SubPanelClosed.
 */
#include "editor/editor_guide_text_pos.hpp"

#include <string>

#include "editor/editor_guide_ui.hpp"
#include "editor/editor_guide_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

void EditorGuideTextPos::Build(Node& window) {
  Node* root = ui::MakeStretched(&window, kName);
  // The box is previewed where play shows it: relative to the screen's centre.
  Node* centre = ui::MakeNode(root, "Centre", {0.5f, 0.5f}, {0, 0});
  // Its anchored position is an offset from the zero-sized Centre node, so position 0, 0 puts the
  // box in the middle of the screen.
  Image* box = ui::MakeImage(centre, "TextBG", "art/app/editor_guide/text_box.svg", {0.5f, 0.5f}, {560, 200});
  // Neither the box nor its sample takes pointer hits, so a preview lying over the bar does not
  // block the fields.
  box->SetRaycastTarget(false);
  Text* sample = ui::MakeText(box, "Sample", "", 30, guide_ui::kDark);
  sample->SetRaycastTarget(false);
  Node* bar = guide_ui::Panel(root, "UI", {0.5f, 0.9f}, {680, 200});
  guide_ui::Label(bar, "LabelX", {0.1f, 0.3f}, {60, 60}, 34)->SetText("X");
  guide_ui::Field(bar, "InputField_X", {0.32f, 0.3f}, {220, 70});
  guide_ui::Label(bar, "LabelY", {0.55f, 0.3f}, {60, 60}, 34)->SetText("Y");
  guide_ui::Field(bar, "InputField_Y", {0.77f, 0.3f}, {220, 70});
  guide_ui::TextButton(bar, "ButtonClose", {0.5f, 0.74f}, {240, 80}, "art/ui/button_green.svg", "EdGuide_Close");
  root->AddComponent<EditorGuideTextPos>();
  // Stays hidden until the guide window shows it; OnEnable then loads the current position.
  root->SetActive(false);
}

void EditorGuideTextPos::Awake() {
  Node& n = GetNode();
  mTextBG = n.FindDeep("TextBG");
  mInputField_X = guide_ui::FindField(n, "InputField_X");
  mInputField_Y = guide_ui::FindField(n, "InputField_Y");
  mButtonClose = guide_ui::FindButton(n, "ButtonClose");
  if (mInputField_X) mInputField_X->OnEndEdit([this](const std::string& t) { SetX(t); });
  if (mInputField_Y) mInputField_Y->OnEndEdit([this](const std::string& t) { SetY(t); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
}

void EditorGuideTextPos::OnEnable() {
  if (auto* window = EditorGuideWindow::Instance()) pos_ = {window->mData.textX, window->mData.textY};
  // The preview uses the first stored text, which is the English one in the order of
  // EditorGuideText::kFields.
  if (Node* sample = mTextBG ? mTextBG->FindChild("Sample") : nullptr)
    if (auto* window = EditorGuideWindow::Instance()) sample->GetComponent<Text>()->SetText(window->mData.texts[0]);
  Display();
}

// Shows pos_ in the box and in both fields. A position of (40, 120) puts the box at (40, -120) on
// the canvas, while the fields still read 40 and 120.
void EditorGuideTextPos::Display() {
  // The guide's y grows upwards; the canvas's grows down.
  if (mTextBG && mTextBG->Rect()) mTextBG->Rect()->SetAnchoredPosition({float(pos_.x), -float(pos_.y)});
  if (mInputField_X) mInputField_X->SetText(std::to_string(pos_.x));
  if (mInputField_Y) mInputField_Y->SetText(std::to_string(pos_.y));
}

// Display runs even when the text is rejected, so the field goes back to the last accepted number:
// with 40 stored, "abc" shows 40 again, while an empty text gives 0.
void EditorGuideTextPos::SetX(const std::string& text) {
  guide_ui::PlayClick();
  if (auto v = guide_ui::ReadWholeNumber(text, 0)) pos_.x = *v;
  Display();
}

void EditorGuideTextPos::SetY(const std::string& text) {
  guide_ui::PlayClick();
  if (auto v = guide_ui::ReadWholeNumber(text, 0)) pos_.y = *v;
  Display();
}

void EditorGuideTextPos::Close_Click() {
  // A number still being typed counts, as if its field had been left first.
  EditorInputField::EndFocusedEdit();
  guide_ui::PlayClick();
  // The copy comes after the focused edit has ended, because that edit reaches pos_ through SetX
  // or SetY.
  if (auto* window = EditorGuideWindow::Instance()) {
    window->mData.textX = pos_.x;
    window->mData.textY = pos_.y;
  }
  GetNode().SetActive(false);
  if (auto* window = EditorGuideWindow::Instance()) window->SubPanelClosed();
}

}  // namespace pf
