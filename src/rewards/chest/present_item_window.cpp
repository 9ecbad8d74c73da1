/*
 * Stages a handful of prizes as cards that come out of a box, then closes and reports back. Fill
 * builds the node tree and Awake finds its parts again by name, so the two must agree on every
 * name. Setup supplies the prizes, the mode and the closing callback; enabling the window drops
 * the box, and a tap on the open control deals the cards. When the reveal ends the claim control
 * appears, and claiming shrinks everything away before the coins fly and the window hides. The
 * stored mode picks a full-area tap or a button at both steps.
 */
#include "rewards/chest/present_item_window.hpp"

#include <string>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/named_icon_count_element.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/chest/chest_card_reveal.hpp"

namespace pf {
namespace {

// Coins that one flying icon stands for. The integer division drops the rest, so prizes of 50 and
// 52 coins both send 10 icons.
constexpr int kCoinsPerIcon = 5;
constexpr float kOpenDelay = 0.9f;

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}
Node* NodeOf(Button* b) { return b ? &b->GetNode() : nullptr; }

// Makes a hidden button stretched over the window. Its image is almost transparent yet still a
// raycast target, so it takes taps anywhere without covering the cards.
Button* TapArea(Node* window, const char* name) {
  Node* n = ui::MakeStretched(window, name);
  auto* img = n->AddComponent<Image>();
  img->SetColor({0, 0, 0, 0.01f});
  img->SetRaycastTarget(true);
  Button* b = n->AddComponent<Button>();
  Text* t = dialog_kit::Label(n, "Text", {0.5f, 0.82f}, {600, 70}, 44, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 4);
  n->SetActive(false);
  return b;
}

// The button node carries a nearly invisible hit image, while the green picture and its label sit
// on a child that ignores raycasts. The picture can thus be scaled without changing the area that
// takes the tap.
Button* BoxButton(Node* ui, const char* name) {
  Button* b = ui::MakeButton(ui, name, "art/ui/background_black.svg", {300, 110}, {0.5f, 0.5f});
  if (Image* hit = b->GetNode().GetComponent<Image>()) hit->SetColor({0, 0, 0, 0.01f});
  b->GetNode().Rect()->SetAnchoredPosition({0, 450});
  Image* img = ui::MakeImage(&b->GetNode(), "Image", "art/ui/button_green.svg", {0.5f, 0.5f}, {300, 110});
  img->SetRaycastTarget(false);
  Text* t = dialog_kit::Label(&img->GetNode(), "Text", {0.5f, 0.5f}, {270, 80}, 40, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 4);
  b->GetNode().SetActive(false);
  return b;
}

}  // namespace

void PresentItemWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->SetColor({0, 0, 0, 0.8f});
  bgImage->SetRaycastTarget(true);
  Node* ui = ui::MakeStretched(&window, "ui");
  Node* content = ui::MakeNode(ui, "Content", {0.5f, 0.5f}, {1, 1});
  content->Rect()->SetAnchoredPosition({0, 140});
  ui::MakeNode(ui, "Pos_Start", {0.5f, 0.5f}, {1, 1})->Rect()->SetAnchoredPosition({0, 120});
  ui::MakeNode(ui, "CoinStartPos", {0.5f, 0.5f}, {1, 1})->Rect()->SetAnchoredPosition({0, 100});
  chest_card_reveal::BuildCards(ui);
  for (int i = 0; i < 3; ++i)
    if (Node* card = ui->FindChild("element_" + std::to_string(i))) card->AddComponent<NamedIconCountElement>();
  BoxButton(ui, "ButtonOpen");
  BoxButton(ui, "ButtonClaim");
  TapArea(&window, "BG_Open");
  TapArea(&window, "BG_Claim");
  // Added last, so that the nodes Awake looks up exist whenever it runs.
  window.AddComponent<PresentItemWindow>();
}

void PresentItemWindow::Awake() {
  Node& w = GetNode();
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  if (Node* n = w.FindChild("BG_Open")) mBG_Open = n->GetComponent<Button>();
  if (Node* n = w.FindChild("BG_Claim")) mBG_Claim = n->GetComponent<Button>();
  Node* ui = w.FindChild("ui");
  // Without this node the remaining pointers stay null, which the later steps check for.
  if (!ui) return;
  mButtonOpen = FindButton(*ui, "ButtonOpen");
  mButtonClaim = FindButton(*ui, "ButtonClaim");
  mContent = ui->FindChild("Content");
  mPos_Start = ui->FindChild("Pos_Start");
  mCoinStartPos = ui->FindChild("CoinStartPos");
}

void PresentItemWindow::Start() {
  for (Button* b : {mBG_Open, mButtonOpen})
    if (b) b->OnClick([this] { Open_Click(); });
  for (Button* b : {mBG_Claim, mButtonClaim})
    if (b) b->OnClick([this] { Claim_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // The back key is swallowed here rather than passed to the screen below: only Claim leaves.
  mAc_ESC = [](Node*) {};
}

void PresentItemWindow::RefreshTexts() {
  const std::pair<Button*, const char*> areas[] = {{mBG_Open, "WOW!YouAreLucky"}, {mBG_Claim, "TapToContinue"}};
  for (auto [b, key] : areas)
    if (Text* t = b ? FindText(b->GetNode(), "Text") : nullptr) cover_layout::ApplyText(*t, key);
  const std::pair<Button*, const char*> buttons[] = {{mButtonOpen, "Open"}, {mButtonClaim, "Claim"}};
  for (auto [b, key] : buttons)
    if (Node* img = b ? b->GetNode().FindChild("Image") : nullptr)
      if (Text* t = FindText(*img, "Text")) cover_layout::ApplyText(*t, key);
}

// Stores what this showing needs. Open_Click pairs the cards with these prizes, so it must run
// before the player can open the box.
void PresentItemWindow::Setup(std::vector<PresentItem> prizes, float bgAlpha, PresentClaimMode mode,
                              std::function<void()> closed) {
  mPrizeList = std::move(prizes);
  mAc_Close = std::move(closed);
  mClaimMode = mode;
  if (mBG) mBG->SetColor({0, 0, 0, bgAlpha});
  mCardPosList = chest_card_reveal::Layout(int(mPrizeList.size()));
  mCardList.clear();
  Node* ui = GetNode().FindChild("ui");
  // The layout decides how many cards take part; the others stay out of the list and are neither
  // filled nor dealt.
  for (std::size_t i = 0; ui && i < mCardPosList.size(); ++i)
    if (Node* card = ui->FindChild("element_" + std::to_string(i))) mCardList.push_back(card);
}

void PresentItemWindow::OnEnable() {
  WindowBase::OnEnable();
  chest_card_reveal::BlurBehind(true);
  claimed_ = false;
  if (mContent) mBox = chest_card_reveal::MakeBox(mContent, 1.f);
  // The window is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while captures would die with the temporary lambda. The mode is read after the wait, so
  // it is whatever Setup has stored by then.
  Tasks().Start(this, [](PresentItemWindow* w) -> Task {
    co_await Seconds(kOpenDelay);
    Show(NodeOf(w->mClaimMode == PresentClaimMode::button ? w->mButtonOpen : w->mBG_Open), true);
  }(this));
}

void PresentItemWindow::OnDisable() {
  chest_card_reveal::BlurBehind(false);
  // Undoes the block that Claim_Click put on the button, which would otherwise ignore taps at the
  // next showing.
  if (Image* img = mButtonClaim ? mButtonClaim->GetNode().GetComponent<Image>() : nullptr) img->SetRaycastTarget(true);
  for (Button* b : {mBG_Open, mBG_Claim, mButtonOpen, mButtonClaim}) Show(NodeOf(b), false);
  for (Node* card : mCardList) chest_card_reveal::ResetCard(card);
  if (mBox) mBox->GetNode().Destroy();
  mBox = nullptr;
}

void PresentItemWindow::Open_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  // Card and prize are matched by index; the double bound covers lists of different length.
  for (std::size_t i = 0; i < mCardList.size() && i < mPrizeList.size(); ++i)
    if (auto* e = mCardList[i]->GetComponent<NamedIconCountElement>()) e->SetData(mPrizeList[i]);
  Show(NodeOf(mBG_Open), false);
  Show(NodeOf(mButtonOpen), false);
  // Same spot as Pos_Start in Fill, used when that node is missing.
  Vec2 start{0, 120};
  if (mPos_Start && mPos_Start->Rect()) start = mPos_Start->Rect()->AnchoredPosition();
  Tasks().Start(this, chest_card_reveal::Reveal(mCardList, mCardPosList, start, mBox, nullptr, [this] { ShowClaimBG(); }));
}

void PresentItemWindow::ShowClaimBG() {
  if (mClaimMode == PresentClaimMode::bg) {
    Show(NodeOf(mBG_Claim), true);
    return;
  }
  Show(NodeOf(mButtonClaim), true);
  chest_card_reveal::PopIn(mButtonClaim ? mButtonClaim->GetNode().FindChild("Image") : nullptr);
}

// The flag lets one claim through per showing and OnEnable clears it, so a second tap during the
// shrinking cannot close the window twice.
void PresentItemWindow::Claim_Click() {
  if (claimed_) return;
  claimed_ = true;
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  Show(NodeOf(mBG_Claim), false);
  if (mButtonClaim) {
    // Shrinking the picture leaves the hit image at full size, so its raycast has to be switched
    // off separately.
    if (Image* img = mButtonClaim->GetNode().GetComponent<Image>()) img->SetRaycastTarget(false);
    if (Node* img = mButtonClaim->GetNode().FindChild("Image")) ScaleTo(*img, 0.f, 0.2f, Ease::Linear).Run();
  }
  Tasks().Start(this, chest_card_reveal::ShrinkAway(mCardList, mBox, [this] { FinishClose(); }));
}

void PresentItemWindow::FinishClose() {
  // Taken while the window is still up, since the point is worked out from its nodes.
  const Vec2 from = chest_card_reveal::ScreenPoint(GetNode(), mCoinStartPos);
  // Each coin prize flies on its own; the window goes while they fly.
  for (const PresentItem& p : mPrizeList)
    if (p.kind == ItemKind::gold) FlyCoins(from.x, from.y, p.count / kCoinsPerIcon, nullptr);
  PanelHelper::Instance().HideWindow(kType);
  // Called after the hide request, so the opener can go on to its next window from here.
  if (mAc_Close) mAc_Close();
}

}  // namespace pf
