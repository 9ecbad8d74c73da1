/*
 * Builds the privacy window, fills in its localized texts and turns its buttons into web pages or
 * a consent answer. Fill lays out named nodes, Awake finds them by name, and Start binds the
 * clicks, sets the texts and fits the two links to them. Accept and Close both pass an answer to
 * the native side and hide the window, but only Accept also calls PrivacyManager.
 */
#include "map/privacy_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/privacy_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "map/home_ui.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {

constexpr Color kLink{0.18f, 0.58f, 0.96f, 1};

// Builds one link as a button holding its text and an underline. The width of 200 is provisional:
// LayOutLinks replaces it with the measured width of the text.
Button* MakeLink(Node* row, const char* button, const char* text, const char* underline, float x) {
  Button* b = ui::MakeButton(row, button, "art/app/home/clear.svg", {200, PrivacyWindow::kRowHeight}, {x, 0.5f});
  Text* t = ui::MakeText(&b->GetNode(), text, "", 30, kLink);
  // The text and the underline ignore touches, so a tap anywhere on the link reaches the button
  // under them.
  t->SetRaycastTarget(false);
  t->SetWrap(false);  // one line, as wide as its text
  t->SetBestFit(true, 15);
  Image* line = ui::MakeImage(&b->GetNode(), underline, "art/app/home/underline.svg", {0.5f, 0.92f},
                              {200, PrivacyWindow::kUnderlineHeight});
  line->SetRaycastTarget(false);
  return b;
}

}  // namespace

void PrivacyWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, {620, 760});
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.1f}, {520, 70}, 46, home_ui::kDark);
  Text* desc = home_ui::MakeLabel(ui, "TextDesc", {0.5f, 0.4f}, {530, 330}, 30, home_ui::kDark);
  desc->SetWrap(true);
  Node* row = ui::MakeNode(ui, "Links", {0.5f, 0.7f}, {450, kRowHeight});
  home_ui::Centre(row);
  // The anchors 0.2 and 0.8 are starting places only, as LayOutLinks moves the links to the row's
  // ends.
  MakeLink(row, "ButtonPrivacy", "TextPrivacy", "UnderLine_Privacy", 0.2f);
  MakeLink(row, "ButtonTerms", "TextTerms", "UnderLine_Terms", 0.8f);
  home_ui::MakeTextButton(ui, "ButtonAccept", "art/ui/button_green.svg", {280, 104}, {0.5f, 0.87f}, "Accept");
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f})->GetNode());
  // Added once all the nodes exist, because Awake looks them up by the names given above.
  window.AddComponent<PrivacyWindow>();
}

// The names have to match those used in Fill. The methods below check the fields they use for
// null, so a missing node leaves its part undone.
void PrivacyWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mTextDesc = home_ui::FindText(w, "TextDescLabel");
  mButtonPrivacy = home_ui::FindButton(w, "ButtonPrivacy");
  mButtonTerms = home_ui::FindButton(w, "ButtonTerms");
  mButtonAccept = home_ui::FindButton(w, "ButtonAccept");
  mButtonClose = home_ui::FindButton(w, "ButtonClose");
  mTextPrivacy = home_ui::FindText(w, "TextPrivacy");
  mTextTerms = home_ui::FindText(w, "TextTerms");
  mUnderLine_Privacy = w.FindDeep("UnderLine_Privacy");
  mUnderLine_Terms = w.FindDeep("UnderLine_Terms");
}

void PrivacyWindow::Start() {
  if (mButtonPrivacy) mButtonPrivacy->OnClick([this] { Privacy_Click(); });
  if (mButtonTerms) mButtonTerms->OnClick([this] { Terms_Click(); });
  if (mButtonAccept) mButtonAccept->OnClick([this] { Accept_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  RefreshTexts();
  // Leaving through this callback counts as pressing Close, so it also sends the answer "false".
  mAc_ESC = [this](Node*) { Close_Click(); };
}

// Sets each text and then lays out the links again. The privacy link shares its key with the
// window's title, so changing that entry changes both.
void PrivacyWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "PrivacyTitle");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "PrivacyDesc");
  if (mTextPrivacy) cover_layout::ApplyText(*mTextPrivacy, "PrivacyTitle");
  if (mTextTerms) cover_layout::ApplyText(*mTextTerms, "ButtonTerms");
  // The label sits inside the button and is looked up there on each call. Without an entry for the
  // key it keeps the "Accept" given in Fill.
  if (mButtonAccept)
    if (Text* t = home_ui::FindText(mButtonAccept->GetNode(), "Text"))
      if (auto entry = LocalizationManager::Instance().GetText("ButtonAccept")) {
        t->SetText(entry->text);
        // The font is set with the text, since the entry supplies the two as a pair.
        t->SetLanguage(entry->font);
      }
  // Comes last because it measures the texts just set. Run before them, it would size the links
  // for the old wording.
  LayOutLinks();
}

void PrivacyWindow::LayOutLinks() {
  // The row's width needs both links, so with one of the four missing the layout from Fill stays
  // untouched.
  if (!mTextPrivacy || !mTextTerms || !mButtonPrivacy || !mButtonTerms) return;
  const float w1 = mTextPrivacy->PreferredWidth(), w2 = mTextTerms->PreferredWidth();
  // Text, button and underline get the same width, so the touch area and the line end where the
  // words do.
  mTextPrivacy->GetNode().Rect()->SetSize({w1, kRowHeight});
  mButtonPrivacy->GetNode().Rect()->SetSize({w1, kRowHeight});
  mTextTerms->GetNode().Rect()->SetSize({w2, kRowHeight});
  mButtonTerms->GetNode().Rect()->SetSize({w2, kRowHeight});
  if (mUnderLine_Privacy) mUnderLine_Privacy->Rect()->SetSize({w1, kUnderlineHeight});
  if (mUnderLine_Terms) mUnderLine_Terms->Rect()->SetSize({w2, kUnderlineHeight});
  Node* row = mButtonPrivacy->GetNode().Parent();
  // Texts 180 and 120 wide give a row of 300 plus kRowGap, which leaves the gap free between the
  // links.
  const float width = w1 + w2 + kRowGap;
  row->Rect()->SetSize({width, kRowHeight});
  // The scale is set on the row, so both links, their texts and their underlines change size
  // together.
  row->SetLocalScale(RowScale(width));
  // The links sit at the row's two ends.
  mButtonPrivacy->GetNode().Rect()->SetAnchor({0, 0.5f});
  // The pivot lies on the same edge as the anchor, so each link extends inwards from its end of
  // the row.
  mButtonPrivacy->GetNode().Rect()->SetPivot({0, 0.5f});
  mButtonTerms->GetNode().Rect()->SetAnchor({1, 0.5f});
  mButtonTerms->GetNode().Rect()->SetPivot({1, 0.5f});
}

// Opening a page gives no consent answer and leaves the window open, as does the terms link.
void PrivacyWindow::Privacy_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  OpenWebPage(kPrivacyUrl);
}

void PrivacyWindow::Terms_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  OpenWebPage(kTermsUrl);
}

void PrivacyWindow::Accept_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  PrivacyManager::Instance().Accept();
  Platform().Native().SetPrivacyConsent("true");
  // The window is only hidden, not destroyed, and this comes after both calls have passed on the
  // consent.
  GetNode().SetActive(false);
}

// Closing is an answer too: the native side is told "false", while PrivacyManager is not called.
void PrivacyWindow::Close_Click() {
  AudioManager::Instance().PlaySound(home_ui::kClickSound);
  Platform().Native().SetPrivacyConsent("false");
  GetNode().SetActive(false);
}

}  // namespace pf
