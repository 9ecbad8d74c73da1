/*
 * Builds the order id window and carries a claim from the typed id to the reward pop-up. Fill lays
 * out the nodes and Awake finds them again by name, so a name changed in one must change in the
 * other. The on-screen keys and the field's own keyboard input both end in the text held by the
 * input field, which is the only copy of the id. Get_Click reads that text and asks
 * OrderInquireManager for the checks and the grant.
 */
#include "shop/order_window.hpp"

#include <cctype>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/text_input_field.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "shop/order_inquire_manager.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {
// A key and its gap take 60 units, so a row of ten is 600 wide inside the 620 wide Keys node, and
// four rows fill its height of 240.
constexpr float kKeySize = 56;
constexpr float kKeyGap = 4;
constexpr const char* kKeySound = "sound_tap";
}  // namespace

void OrderWindow::Fill(Node& window) {
  Node* ui = shop_ui::DialogFrame(window, kSortingOrder, {660, 900});
  shop_ui::Label(ui, "TextTitle", {0.5f, 0.07f}, {380, 70}, 46);  // clear of the close button
  Text* desc = shop_ui::Label(ui, "Text_1", {0.5f, 0.17f}, {560, 90}, 28);
  desc->SetWrap(true);
  // The field takes the keyboard once tapped, as the login's fields do; the keys below type too.
  Image* field = ui::MakeImage(ui, "InputField_Order", "art/app/shop/badge.svg", {0.5f, 0.28f}, {560, 84});
  Text* input = shop_ui::Label(&field->GetNode(), "TextInput", {0.5f, 0.5f}, {520, 70}, 40);
  auto* typing = field->GetNode().AddComponent<TextInputField>();
  typing->SetLabel(input);
  typing->SetMaxLength(kMaxIdLength);
  // The characters of the on-screen keys, in either case. The cast is needed because isalnum is
  // undefined for a negative char.
  typing->SetAllowed([](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
  shop_ui::Label(ui, "TextTip", {0.5f, 0.76f}, {560, 50}, 28, {0.94f, 0.27f, 0.27f, 1});
  Node* keys = ui::MakeNode(ui, "Keys", {0.5f, 0.36f}, {620, 4 * (kKeySize + kKeyGap)});
  keys->Rect()->SetPivot({0.5f, 0});
  int row = 0;
  for (const char* line : kKeyRows) {
    const std::string s(line);
    // Each row is centred by its own length: ten keys start at x = -300, the eight of the last row
    // at -240.
    const float width = s.size() * (kKeySize + kKeyGap);
    for (std::size_t i = 0; i < s.size(); ++i) {
      // Named after the upper case character, by which Awake and RefreshKeys find the key again.
      Button* key = ui::MakeButton(keys, std::string("Key_") + s[i], "art/ui/button_grey.svg", {kKeySize, kKeySize}, {0.5f, 0});
      key->GetNode().Rect()->SetPivot({0, 0});
      key->GetNode().Rect()->SetAnchoredPosition({-width / 2 + i * (kKeySize + kKeyGap), row * (kKeySize + kKeyGap)});
      Text* t = ui::MakeText(&key->GetNode(), "Text", std::string(1, s[i]), 30, shop_ui::kDark);
      t->SetRaycastTarget(false);
    }
    ++row;
  }
  Button* shift = shop_ui::TextButton(ui, "Key_Shift", {0.22f, 0.67f}, {150, 70}, "art/ui/button_blue.svg");
  shift->GetNode().FindChild("Text")->GetComponent<Text>()->SetText("a/A");
  Button* back = shop_ui::TextButton(ui, "Key_Back", {0.78f, 0.67f}, {150, 70}, "art/ui/button_red.svg");
  back->GetNode().FindChild("Text")->GetComponent<Text>()->SetText("<");
  shop_ui::TextButton(ui, "ButtonGet", {0.5f, 0.87f}, {300, 104});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<OrderWindow>();
}

void OrderWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = shop_ui::FindText(w, "TextTitle");
  mText_1 = shop_ui::FindText(w, "Text_1");
  mInputField_Order = shop_ui::FindText(w, "TextInput");
  if (Node* f = w.FindDeep("InputField_Order")) field_ = f->GetComponent<TextInputField>();
  if (field_) field_->OnEnter([this] { Get_Click(); });
  mTextTip = shop_ui::FindText(w, "TextTip");
  mButtonGet = shop_ui::FindButton(w, "ButtonGet");
  mButtonClose = shop_ui::FindButton(w, "ButtonClose");
  if (mButtonGet) mButtonGet->OnClick([this] { Get_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  for (const char* line : kKeyRows)
    for (const char* c = line; *c; ++c)
      if (Button* key = shop_ui::FindButton(w, (std::string("Key_") + *c).c_str())) {
        // A copy for the handler, which runs after the loop pointer has moved on.
        const char typed = *c;
        key->OnClick([this, typed] { Type(typed); });
      }
  if (Button* shift = shop_ui::FindButton(w, "Key_Shift"))
    shift->OnClick([this] {
      lower_ = !lower_;
      RefreshKeys();
    });
  if (Button* back = shop_ui::FindButton(w, "Key_Back"))
    back->OnClick([this] {
      AudioManager::Instance().PlaySound(kKeySound);
      const std::string& now = Input();
      // On an empty text size() - 1 would wrap round to the largest count.
      if (!now.empty()) SetInput(now.substr(0, now.size() - 1));
    });
  mAc_ESC = [this](Node*) { Close(); };
}

void OrderWindow::Start() {
  SetTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { SetTexts(); });
}

void OrderWindow::SetTexts() {
  shop_ui::ApplyKey(mTextTitle, "OrderInquire");
  shop_ui::ApplyKey(mText_1, "OrderInquireDesc");
  if (mButtonGet)
    if (Node* t = mButtonGet->GetNode().FindChild("Text")) shop_ui::ApplyKey(t->GetComponent<Text>(), "Inquire");
}

void OrderWindow::OnEnable() {
  WindowBase::OnEnable();
  // Close leaves the flag set, so a window shown again could not be closed without this.
  closing_ = false;
  if (mTextTip) mTextTip->SetText("");
  UIHelper::UI_Open(mUI, mBG);
  // The orders may have arrived with the remote values after the map was entered.
  OrderInquireManager::Instance().FetchOrders();
}

// Only the labels change case; the lookup keeps the upper case node names. Digits, '-' and '_'
// pass through tolower unchanged.
void OrderWindow::RefreshKeys() {
  for (const char* line : kKeyRows)
    for (const char* c = line; *c; ++c)
      if (Node* key = GetNode().FindDeep(std::string("Key_") + *c))
        if (Text* t = shop_ui::FindText(*key, "Text"))
          t->SetText(std::string(1, lower_ ? static_cast<char>(std::tolower(static_cast<unsigned char>(*c))) : *c));
}

const std::string& OrderWindow::Input() const {
  // Static, so that the returned reference stays valid when there is no field.
  static const std::string kNone;
  return field_ ? field_->GetText() : kNone;
}

void OrderWindow::SetInput(std::string text) {
  if (field_) field_->SetText(std::move(text));
}

void OrderWindow::Type(char key) {
  AudioManager::Instance().PlaySound(kKeySound);
  // The text is set directly, not typed into the field, so the limit is checked here: with 24
  // characters entered, a further key only makes its sound.
  if (Input().size() >= kMaxIdLength) return;
  SetInput(Input() + (lower_ ? static_cast<char>(std::tolower(static_cast<unsigned char>(key))) : key));
}

void OrderWindow::ShowTip(const char* key) {
  auto text = LocalizationManager::Instance().GetText(key);
  if (!text) return;
  // Without the floating tip the window says it itself, under the field.
  if (ShowInfoTip(text->text)) return;
  if (mTextTip) {
    mTextTip->SetText(text->text);
    mTextTip->SetLanguage(text->font);
  }
}

void OrderWindow::Get_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  // A tip from the last try must not stay beside the result of this one.
  if (mTextTip) mTextTip->SetText("");
  auto& orders = OrderInquireManager::Instance();
  const std::string id = Input();  // compared exactly: no trimming, case counts
  if (id.empty()) {
    ShowTip("RedemptionCodeCannotBeEmpty");
  } else if (!orders.HasOrder(id) || !orders.IsForThisPlayer(id)) {
    // An unknown id and another player's order get the same tip, so the player cannot tell which
    // it was.
    ShowTip("NoOrderFind");
  } else if (orders.IsGranted(id)) {
    // Reached only while the order is still in the list; a redeemed id that is no longer published
    // gets the tip above.
    ShowTip("HasGetOrder");
  } else {
    // The id is recorded as redeemed during the grant, so a second click ends in the branch above.
    // An order with no rewards to list is redeemed all the same, just without the pop-up.
    auto rewards = OrderInquireManager::BuildRewards(orders.GrantOrder(id));
    if (!rewards.empty()) ShowRewards(rewards);
  }
}

void OrderWindow::Close() {
  if (closing_) return;
  closing_ = true;
  // Moved out of the member so that it is handed over only once. A moved-from std::function has
  // unspecified content, hence the explicit null.
  auto callback = std::move(closeCallback_);
  closeCallback_ = nullptr;
  shop_ui::CloseAnimated(mUI, mBG, kType, std::move(callback));
}

}  // namespace pf
