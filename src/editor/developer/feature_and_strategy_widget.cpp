/*
 * Builds and drives a scrolling panel that prints the feature and strategy manager's state and
 * lets the app-open count be edited. Build creates named nodes and Awake finds them again by those
 * names, so a rename has to be made in both. Each time the panel is enabled, Refresh reads the
 * manager again and lays the texts out to fit. A valid edit goes to the manager without a call to
 * Refresh here.
 */
#include "editor/developer/feature_and_strategy_widget.hpp"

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
#include "player/feature_and_strategy_manager.hpp"

namespace pf {
namespace {

constexpr float kTextWidth = 620;

Text* LongText(Node* content, const std::string& name) {
  Text* t = ui::MakeText(content, name, "", 16, guide_ui::kDark);
  RectTransform* r = t->GetNode().Rect();
  r->SetAnchor({0.5f, 1});
  r->SetPivot({0.5f, 1});
  r->SetSize({kTextWidth, 100});
  t->SetAlign(TextAlign::TopLeft);
  t->SetWrap(true);
  // The manager's summary carries Chinese captions beside the English ones.
  t->SetLanguage("zh-Hans");
  t->SetRaycastTarget(false);
  return t;
}

// Each id is followed by a comma, the last one included: 3 and 7 give "3,7,", and an empty list
// gives an empty string.
std::string IdList(const std::vector<int>& ids) {
  std::string s;
  for (int id : ids) s += std::to_string(id) + ",";
  return s;
}

}  // namespace

Node* FeatureAndStrategyWidget::Build(Node* parent) {
  Node* panel = developer_ui::SubPanel(parent, "FeatureAndStrategyWidget", {700, 1200});
  guide_ui::CaptionLabel(panel, "TextTitle", {0.5f, 0.04f}, {520, 56}, 34, "Dev_StrategiesTitle");
  guide_ui::CaptionLabel(panel, "TextTotalOpenNum", {0.32f, 0.1f}, {360, 50}, 26, "Dev_TotalOpenNum");
  guide_ui::Field(panel, "InputField_TotalOpenNum", {0.74f, 0.1f}, {180, 56});
  // The texts hang from the top of a content object the view scrolls; Refresh lays them out.
  Node* view = ui::MakeNode(panel, "ScrollView", {0.5f, 0.53f}, {660, 880});
  view->Rect()->SetPivot({0.5f, 0.5f});
  Image* back = ui::MakeImage(view, "Back", developer_ui::kTextBack, {0.5f, 0.5f}, {660, 880});
  back->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  back->SetSlice({12, 12, 12, 12});
  ScrollView* scroll = ui::MakeScrollView(view, "Scroll", {660, 880});
  scroll->SetMovement(ScrollView::Movement::Clamped);
  Node* content = &scroll->Content()->GetNode();
  // Refresh places and sizes the texts by hand, so the content's own layout group is switched off
  // to keep it from arranging them as well.
  content->GetComponent<LayoutGroup>()->SetEnabled(false);
  content->Rect()->SetAnchors({0.5f, 1}, {0.5f, 1});
  // With anchor and pivot both at the top centre, a change of height in Refresh extends the
  // content downward and leaves its top edge in place.
  content->Rect()->SetPivot({0.5f, 1});
  content->Rect()->SetSize({100, 880});
  LongText(content, "Text");
  LongText(content, "Text_2");
  guide_ui::TextButton(panel, "ButtonClose", {0.5f, 0.95f}, {240, 76}, "art/ui/button_grey.svg", "EdGuide_Close");
  // Added once the children exist, because Awake searches for them by name.
  panel->AddComponent<FeatureAndStrategyWidget>();
  return panel;
}

std::string FeatureAndStrategyWidget::BuildStateText() {
  auto& m = FeatureAndStrategyManager::Instance();
  std::string text = m.GetUserInfoText();
  // The active feature ids get no label of their own; they follow directly on the user info text.
  text += IdList(m.GetActiveFeatureIds());
  text += "\r\n\r\nUser label:" + IdList(m.UserLabelIds());
  text += "\r\nCurrent strategy:" + IdList(m.StrategyIds());
  text += "\r\nCurrent dynamic difficulty strategy:" + std::to_string(m.DynamicDifficultyId());
  text += "\r\nDifficulty reduction interval:" + std::to_string(m.DifficultyInterval());
  text += "\r\n" + m.FeatureDataJson().dump() + "\r\n";
  return text;
}

std::string FeatureAndStrategyWidget::BuildStrategiesText() {
  return FeatureAndStrategyManager::Instance().StrategiesDataJson().dump() + "\r\n";
}

void FeatureAndStrategyWidget::Awake() {
  Node& n = GetNode();
  // A node that is not found leaves its pointer null, which is why the later methods test the
  // pointers before using them.
  if (Node* scroll = n.FindDeep("Scroll")) mContent = scroll->FindChild("Content");
  if (mContent) {
    if (Node* t = mContent->FindChild("Text")) mText = t->GetComponent<Text>();
    if (Node* t = mContent->FindChild("Text_2")) mText_2 = t->GetComponent<Text>();
  }
  mInputField_TotalOpenNum = guide_ui::FindField(n, "InputField_TotalOpenNum");
  mButtonClose = guide_ui::FindButton(n, "ButtonClose");
  if (mInputField_TotalOpenNum)
    mInputField_TotalOpenNum->OnEndEdit([this](const std::string& t) { OnTotalOpenNumEdited(t); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
}

void FeatureAndStrategyWidget::Refresh() {
  if (mInputField_TotalOpenNum)
    mInputField_TotalOpenNum->SetText(std::to_string(FeatureAndStrategyManager::Instance().TotalOpenNum()));
  if (!mText || !mText_2 || !mContent) return;
  // Both texts are set before their heights are read, since the preferred height depends on the
  // text.
  mText->SetText(BuildStateText());
  mText_2->SetText(BuildStrategiesText());
  // The second text starts below the first; the content holds both with room to spare.
  const float first = mText->PreferredHeight(), second = mText_2->PreferredHeight();
  mText->GetNode().Rect()->SetHeight(first);
  mText_2->GetNode().Rect()->SetHeight(second);
  // Down is negative here. With heights of 400 and 250, the second text starts at -500 and ends at
  // -750, while the content becomes 950 high and leaves 200 below it.
  mText_2->GetNode().Rect()->SetAnchoredPosition({0, -100 - first});
  mContent->Rect()->SetSize({100, first + second + 300});
}

void FeatureAndStrategyWidget::OnTotalOpenNumEdited(const std::string& text) {
  auto n = guide_ui::ReadWholeNumber(text, 0);
  if (!n) {
    // Not a whole number: nothing changes and the field shows the count again.
    Refresh();
    return;
  }
  // Writes the parsed number back, so the field shows the value handed to the manager and not the
  // text as typed.
  if (mInputField_TotalOpenNum) mInputField_TotalOpenNum->SetText(std::to_string(*n));
  FeatureAndStrategyManager::Instance().SetTotalOpenCount(*n);
}

void FeatureAndStrategyWidget::Close() {
  guide_ui::PlayClick();
  // The panel is only hidden, so its pointers stay usable, and the next showing runs Refresh
  // through OnEnable.
  GetNode().SetActive(false);
}

}  // namespace pf
