/*
 * Builds a developer panel that lists parameter overrides, lets their values be edited and
 * switches between local and remote values. Build creates the nodes by name, and Awake and Init
 * later find them by the same names, so both sides must agree. Each time the panel is enabled, it
 * rewrites the info text, binds the rows to the records and sets the tick. An edit goes from the
 * input field through its row straight into the bound record, and the row then redraws from that
 * record.
 */
#include "editor/developer/tessar_online_param_widget.hpp"

#include "editor/developer/developer_ui.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/editor_input_field.hpp"
#include "editor/editor_panels_ui.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/tessar_online_param_debug_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {

constexpr int kColumns = 2;  // rows of two overrides side by side
constexpr Vec2 kRowSize{330, 46};

TessarOnlineParamDebugManager& Store() { return Platform().Overrides(); }

}  // namespace

void TessarOnlineParamElement::Init() {
  Node& n = GetNode();
  if (Node* key = n.FindChild("TextKey")) mTextKey = key->GetComponent<Text>();
  mInputField_Value = guide_ui::FindField(n, "InputField_Value");
  if (mInputField_Value) mInputField_Value->OnEndEdit([this](const std::string& t) { OnValueEdited(t); });
}

void TessarOnlineParamElement::SetData(OnlineParamOverride& record) {
  // Keeps the address and not a copy, so edits change the store's own record. If the records move
  // in memory, the rows have to be bound again.
  data_ = &record;
  Refresh();
}

void TessarOnlineParamElement::Refresh() {
  if (mTextKey) mTextKey->SetText(data_->Name());
  if (!mInputField_Value) return;
  // Int and Bool records both go through the integer value, so a Bool shows as a number here and
  // not as True or False.
  mInputField_Value->SetText(data_->Kind() == OnlineParamKind::String ? data_->StringValue()
                                                                       : std::to_string(data_->IntValue()));
}

void TessarOnlineParamElement::OnValueEdited(const std::string& text) {
  // Empty text stores nothing for either kind, so a String record cannot be set to an empty value
  // from this field.
  if (!text.empty()) {
    if (data_->Kind() == OnlineParamKind::String) {
      data_->SetString(text);
    } else if (auto n = ParseWholeInt(text)) {
      data_->SetInt(*n);
    }
  }
  // The field shows what is stored, also after a text that could not be stored.
  Refresh();
}

Node* TessarOnlineParamWidget::Build(Node* parent) {
  Node* panel = developer_ui::SubPanel(parent, "TessarOnlineParamWidget", {700, 1200});
  guide_ui::CaptionLabel(panel, "TextTitle", {0.5f, 0.04f}, {520, 56}, 34, "Dev_OnlineParamTitle");
  developer_ui::InfoText(panel, "Text", {0.5f, 0.26f}, {660, 420}, 16);
  // The 12 is kRows / kColumns (24 / 2), which makes the area 660 by 552. It has to follow if
  // either constant changes.
  Node* rows = ui::MakeNode(panel, "Rows", {0.5f, 0.7f}, {kColumns * kRowSize.x, 12 * kRowSize.y});
  rows->Rect()->SetPivot({0.5f, 0.5f});
  for (int i = 0; i < kRows; ++i) {
    const int col = i % kColumns, line = i / kColumns;
    Vec2 anchor{(col + 0.5f) / kColumns, (line + 0.5f) / (kRows / kColumns)};
    Node* row = ui::MakeNode(rows, std::to_string(i), anchor, kRowSize);
    row->Rect()->SetPivot({0.5f, 0.5f});
    Text* key = ui::MakeText(row, "TextKey", "", 15, guide_ui::kDark);
    key->GetNode().Rect()->SetAnchors({0, 0}, {0.62f, 1});
    key->GetNode().Rect()->SetSizeDelta({0, 0});
    key->SetAlign(TextAlign::Left);
    key->SetBestFit(true, 9);
    key->SetLanguage("en");
    key->SetRaycastTarget(false);
    guide_ui::Field(row, "InputField_Value", {0.81f, 0.5f}, {118, 40}, 18);
    row->AddComponent<TessarOnlineParamElement>();
  }
  Button* sw = guide_ui::TextButton(panel, "ButtonSwitch", {0.36f, 0.95f}, {300, 76}, "art/ui/button_blue.svg",
                                    "Dev_OnlineParamUseLocal");
  Image* tick = ui::MakeImage(&sw->GetNode(), "Tick", developer_ui::kTick, {0.92f, 0.5f}, {48, 48});
  tick->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  // The tick lies on top of the switch button and must not take the taps meant for it.
  tick->SetRaycastTarget(false);
  guide_ui::TextButton(panel, "ButtonClose", {0.78f, 0.95f}, {200, 76}, "art/ui/button_grey.svg", "EdGuide_Close");
  panel->AddComponent<TessarOnlineParamWidget>();
  return panel;
}

std::string TessarOnlineParamWidget::BuildInfoText() {
  NativeBridge& native = Platform().Native();
  std::string text;
  // The record gives only the name and the kind, and the kind picks the getter. The value is read
  // through the native bridge, so it can differ from what the row shows.
  for (const OnlineParamOverride& p : Store().Params()) {
    std::string value;
    switch (p.Kind()) {
      case OnlineParamKind::Int: value = std::to_string(native.GetRemoteInt(p.Name())); break;
      case OnlineParamKind::Bool: value = native.GetRemoteBool(p.Name()) ? "True" : "False"; break;
      case OnlineParamKind::String: value = native.GetRemoteString(p.Name()); break;
    }
    text += p.Name() + " " + value + "\r\n";
  }
  return text;
}

void TessarOnlineParamWidget::Awake() {
  Node& n = GetNode();
  if (Node* t = n.FindDeep("Text")) mText = t->GetComponent<Text>();
  mElementList = editor_ui::CollectRows<TessarOnlineParamElement>(n.FindChild("Rows"), kRows,
                                                                  [](auto& row) { row.Init(); });
  mButtonSwitch = guide_ui::FindButton(n, "ButtonSwitch");
  mTick = n.FindDeep("Tick");
  mButtonClose = guide_ui::FindButton(n, "ButtonClose");
  if (mButtonSwitch) mButtonSwitch->OnClick([this] {
      guide_ui::PlayClick();
      ToggleUseLocalData();
    });
  if (mButtonClose) mButtonClose->OnClick([this] {
      guide_ui::PlayClick();
      Close();
    });
}

void TessarOnlineParamWidget::OnEnable() {
  if (mText) mText->SetText(BuildInfoText());
  BindRows();
  RefreshTick();
}

void TessarOnlineParamWidget::BindRows() {
  auto& records = Store().Params();
  for (size_t i = 0; i < mElementList.size(); ++i) {
    // With 10 records, rows 10 to 23 are hidden; with 30, only the first 24 get a row, though the
    // info text still lists them all.
    const bool shown = i < records.size();
    mElementList[i]->GetNode().SetActive(shown);
    if (shown) mElementList[i]->SetData(records[i]);
  }
}

void TessarOnlineParamWidget::RefreshTick() {
  if (mTick) mTick->SetActive(Store().UseLocalData() == 1);
}

void TessarOnlineParamWidget::ToggleUseLocalData() {
  auto& store = Store();
  // The flip starts from the saved setting, while the tick shows what UseLocalData reports. Any
  // saved value other than 1 turns into 1.
  store.SetUseLocalData(store.SavedUseLocalData() == 1 ? 0 : 1);
  RefreshTick();
  // The switch can change what the getters return, so the text is built again after it.
  if (mText) mText->SetText(BuildInfoText());
}

void TessarOnlineParamWidget::Close() { GetNode().SetActive(false); }

}  // namespace pf
