/*
 * Builds one row of the pass list, fills it from a PassPrizeView and turns its taps into claims, a
 * purchase or a star sale. Build creates a tree of named nodes, Awake finds them again by those
 * names and hooks up the buttons, and SetData stores an entry and has Refresh redraw the row.
 * Without an entry the row is the header. The click handlers check the stored entry first, while
 * ToBuyStar is static and works from the current PassManager and player data.
 */
#include "rewards/pass/pass_element.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_data_manager.hpp"
#include "rewards/pass/pass_side_windows.hpp"
#include "rewards/pass/pass_item_shake.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/pass/pass_purchase.hpp"
#include "rewards/pass/pass_window.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kArt = "art/app/pass/";
constexpr Vec2 kRowSize{680, 240};
// Both widths enter the side offset: with pivot equal to anchor the free side starts at 0.09 ×
// (680 - 236), about 40 units, so a new size here or above needs new anchors below.
constexpr Vec2 kSideSize{236, 176};
// Anchors are also pivots: these put each side 40 units in from its edge.
constexpr float kFreeX = 0.09f, kPaidX = 0.91f, kSideY = 0.46f;

std::string Art(const char* name) { return std::string(kArt) + name; }

Image* Picture(Node* parent, const char* name, const std::string& sprite, Vec2 anchor, Vec2 size) {
  Image* i = ui::MakeImage(parent, name, sprite, anchor, size);
  // Pictures let taps through. The tick and lock are made after the claim button and lie within
  // its area, so they would otherwise be able to take its taps.
  i->SetRaycastTarget(false);
  return i;
}

// One side's look: a plate, the prize icon (in a box that wiggles) and its count.
void BuildLook(Node* side, const char* name, const char* plate, const std::string& suffix, const char* iconName,
               const char* textName) {
  Node* look = ui::MakeNode(side, name, {0.5f, 0.5f}, kSideSize);
  Image* p = Picture(look, "Plate", Art(plate), {0.5f, 0.5f}, kSideSize);
  p->SetSlice({32, 32, 32, 32});
  Node* box = ui::MakeNode(look, "Box", {0.5f, 0.4f}, {110, 110});
  // mBox is set after the component is added, which is early enough: the shake loop waits before
  // its first Shake, and Shake returns on a null box.
  box->AddComponent<PassItemShake>()->mBox = box;
  // The icon starts without a sprite and gets one from Refresh. The suffix keeps the names of the
  // two looks apart, as in Icon_Free and Icon_Free_2, and Awake searches for exactly these names.
  Picture(box, (std::string(iconName) + suffix).c_str(), "", {0.5f, 0.5f}, {110, 110});
  Text* t = dialog_kit::Label(look, (std::string(textName) + suffix).c_str(), {0.5f, 0.86f}, {230, 44}, 34);
  t->SetOutline(true, {1, 1, 1, 1}, 2);
  // Best fit lets a long prize text shrink to stay inside its 230 by 44 box.
  t->SetBestFit(true, 18);
}

// A side of the row: both looks, the claim button over them and the claimed tick.
Node* BuildSide(Node* row, const char* name, float x, bool paid) {
  Node* side = ui::MakeNode(row, name, {x, kSideY}, kSideSize);
  const char* key = paid ? "Cash" : "Free";
  BuildLook(side, (std::string(key) + "ItemNormal").c_str(), "prize_plate_dim.svg", "", paid ? "Icon_Cash" : "Icon_Free",
            paid ? "Text_Cash" : "Text_Free");
  BuildLook(side, (std::string(key) + "ItemActive").c_str(), paid ? "prize_plate_gold.svg" : "prize_plate.svg", "_2",
            paid ? "Icon_Cash" : "Icon_Free", paid ? "Text_Cash" : "Text_Free");
  // The clear button spans the whole side, so a tap anywhere on the prize counts, whichever of the
  // two looks is showing.
  Button* get = ui::MakeButton(side, std::string("ButtonGet_") + key, "art/app/home/clear.svg", kSideSize);
  (void)get;
  Picture(side, (std::string("HasGet_") + key).c_str(), Art("tick.svg"), {0.88f, 0.14f}, {72, 72});
  // The lock sits in the same corner as the tick. A paid prize is claimed only once the pass is
  // bought, so the lock gives way before the tick is due.
  if (paid) Picture(side, "CashLock", Art("lock.svg"), {0.88f, 0.14f}, {56, 64});
  return side;
}

void SetIcon(Image* image, const std::string& name) {
  if (!image) return;
  // A name the container does not know clears the override: the image shows its own sprite.
  image->SetOverrideSprite(name.empty() ? std::string() : IconContainer::Instance().GetIcon(name));
}

void SetPrizeText(Text* text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  dialog_kit::ApplyLanguageStyle(text);
}

// Accepts null so that a node Awake did not find is skipped and the rest of the row still
// refreshes.
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

Node* PassElement::Build(Node& content) {
  Node* row = ui::MakeNode(&content, "PassElement", {0.5f, 0}, kRowSize);
  // The header entry: the two columns' names.
  Node* header = ui::MakeStretched(row, "NullObj");
  dialog_kit::Label(header, "TextFree", {kFreeX, 0.6f}, {260, 70}, 48, {1, 1, 1, 1})->SetOutline(true, dialog_kit::kDark, 4);
  dialog_kit::Label(header, "TextToken", {kPaidX, 0.6f}, {260, 70}, 48, {1, 0.86f, 0.3f, 1})->SetOutline(true, dialog_kit::kDark, 4);
  // Header and normal content fill the same row, and Refresh shows just one of them.
  Node* normal = ui::MakeStretched(row, "NormalObj");
  Image* plate = Picture(normal, "RowPlate", Art("row_plate.svg"), {0.5f, 0.5f}, kRowSize);
  plate->SetSlice({40, 40, 40, 40});
  BuildSide(normal, "FreeSide", kFreeX, false);
  BuildSide(normal, "CashSide", kPaidX, true);
  Node* index = ui::MakeNode(normal, "Index", {0.5f, 0.4f}, {96, 96});
  Picture(index, "IndexBG_Dark", Art("index_dark.svg"), {0.5f, 0.5f}, {96, 96});
  Picture(index, "IndexBG_Light", Art("index_light.svg"), {0.5f, 0.5f}, {96, 96});
  dialog_kit::Label(index, "TextIndex", {0.5f, 0.5f}, {90, 60}, 40, {1, 1, 1, 1})->SetOutline(true, dialog_kit::kDark, 3);
  // Made after the plate, sides and index so that it dims them, but before the star button, which
  // stays bright. It takes no taps, so the buttons of a locked row still respond with the click
  // sound.
  Image* dim = ui::MakeImage(normal, "BlackBG", "", {0.5f, 0.5f}, kRowSize);
  dim->SetColor({0.05f, 0.02f, 0.12f, 0.45f});
  dim->SetRaycastTarget(false);
  Node* buyStar = ui::MakeNode(normal, "BuyStarGroup", {0.5f, 0.86f}, {150, 64});
  Button* buy = dialog_kit::TextButton(buyStar, "ButtonBuyStar", {0.5f, 0.5f}, {150, 64}, "art/ui/button_blue.svg");
  Picture(&buy->GetNode(), "Star", "art/ui/star.svg", {0.22f, 0.5f}, {48, 48});
  if (Node* t = buy->GetNode().FindChild("Text")) {
    // Refresh looks the label up as TextBuyStar. The shift of 18 units to the right leaves room
    // for the star on the left.
    t->SetName("TextBuyStar");
    t->Rect()->SetAnchoredPosition({18, 0});
  }
  // Added last, so the named children exist whenever Awake runs.
  row->AddComponent<PassElement>();
  return row;
}

// The names must match those given in Build. A name that is not found leaves a null pointer, which
// the code using these members checks for.
void PassElement::Awake() {
  Node& n = GetNode();
  mNullObj = n.FindChild("NullObj");
  mNormalObj = n.FindChild("NormalObj");
  mTextToken = FindText(n, "TextToken");
  mTextFree = FindText(n, "TextFree");
  mBlackBG = n.FindDeep("BlackBG");
  mTextIndex = FindText(n, "TextIndex");
  mIndexBG_Dark = n.FindDeep("IndexBG_Dark");
  mIndexBG_Light = n.FindDeep("IndexBG_Light");
  auto image = [&n](const char* name) {
    Node* i = n.FindDeep(name);
    return i ? i->GetComponent<Image>() : nullptr;
  };
  mIcon_Free = image("Icon_Free");
  mIcon_Free_2 = image("Icon_Free_2");
  mText_Free = FindText(n, "Text_Free");
  mText_Free_2 = FindText(n, "Text_Free_2");
  mFreeItemNormal = n.FindDeep("FreeItemNormal");
  mFreeItemActive = n.FindDeep("FreeItemActive");
  mButtonGet_Free = FindButton(n, "ButtonGet_Free");
  mHasGet_Free = n.FindDeep("HasGet_Free");
  mIcon_Cash = image("Icon_Cash");
  mIcon_Cash_2 = image("Icon_Cash_2");
  mText_Cash = FindText(n, "Text_Cash");
  mText_Cash_2 = FindText(n, "Text_Cash_2");
  mCashItemNormal = n.FindDeep("CashItemNormal");
  mCashItemActive = n.FindDeep("CashItemActive");
  mButtonGet_Cash = FindButton(n, "ButtonGet_Cash");
  mHasGet_Cash = n.FindDeep("HasGet_Cash");
  mCashLock = n.FindDeep("CashLock");
  mBuyStarGroup = n.FindDeep("BuyStarGroup");
  mButtonBuyStar = FindButton(n, "ButtonBuyStar");
  if (mButtonGet_Free) mButtonGet_Free->OnClick([this] { OnFreeClick(); });
  if (mButtonGet_Cash) mButtonGet_Cash->OnClick([this] { OnPaidClick(); });
  if (mButtonBuyStar) mButtonBuyStar->OnClick([this] { OnBuyStarClick(); });
}

// An empty entry turns the row into the header. A row can be given a different entry at any time,
// so nothing of the former one may survive the refresh.
void PassElement::SetData(std::optional<PassPrizeView> entry) {
  entry_ = std::move(entry);
  Refresh();
}

void PassElement::Refresh() {
  if (!entry_) {
    Show(mNullObj, true);
    Show(mNormalObj, false);
    if (mTextToken) cover_layout::ApplyText(*mTextToken, "Token");
    if (mTextFree) cover_layout::ApplyText(*mTextFree, "Free");
    return;
  }
  const PassPrizeView& e = *entry_;
  Show(mNullObj, false);
  Show(mNormalObj, true);
  const auto free = e.GetFreeDisplay();
  const auto paid = e.GetPaidDisplay();
  // Both looks of a side get the same icon and text, so switching between them below is only a
  // matter of which node is shown.
  SetIcon(mIcon_Free, free.icon);
  SetIcon(mIcon_Free_2, free.icon);
  SetPrizeText(mText_Free, free.text);
  SetPrizeText(mText_Free_2, free.text);
  SetIcon(mIcon_Cash, paid.icon);
  SetIcon(mIcon_Cash_2, paid.icon);
  SetPrizeText(mText_Cash, paid.text);
  SetPrizeText(mText_Cash_2, paid.text);
  // Both branches set the same seven nodes; one left out of either would keep its state from the
  // entry shown before.
  if (e.unlocked) {
    Show(mBlackBG, false);
    Show(mHasGet_Free, e.isFreeClaimed);
    Show(mFreeItemNormal, e.isFreeClaimed);
    Show(mFreeItemActive, !e.isFreeClaimed);
    Show(mHasGet_Cash, e.isPaidClaimed);
    // On an unlocked row the bright paid look needs a bought, unclaimed prize. Not bought gives
    // the plain look with the lock, and claimed gives the plain look with the tick.
    Show(mCashItemNormal, e.isPaidClaimed || !e.bought);
    Show(mCashItemActive, !e.isPaidClaimed && e.bought);
  } else {
    Show(mBlackBG, true);
    Show(mHasGet_Free, false);
    Show(mHasGet_Cash, false);
    Show(mCashItemNormal, true);
    Show(mFreeItemNormal, true);
    Show(mCashItemActive, false);
    Show(mFreeItemActive, false);
  }
  Show(mCashLock, !e.bought);
  // The index counts from zero, so entry 0 is shown as row 1.
  if (mTextIndex) mTextIndex->SetText(std::to_string(e.index + 1));
  Show(mIndexBG_Light, e.unlocked);
  Show(mIndexBG_Dark, !e.unlocked);
  Show(mBuyStarGroup, e.isCurrent);
  if (e.isCurrent && mButtonBuyStar)
    if (Text* t = FindText(mButtonBuyStar->GetNode(), "TextBuyStar")) t->SetText("+" + std::to_string(e.missingStars));
}

void PassElement::OnFreeClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  // The sound has already played, so a tap on a locked or claimed prize is heard but does nothing
  // more.
  if (!entry_ || !entry_->unlocked || entry_->isFreeClaimed || !mRoot) return;
  mRoot->ClaimFree(entry_->index);
}

void PassElement::OnPaidClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  // A locked row stops here even when the pass is not bought, so only a row already reached leads
  // to the purchase.
  if (!entry_ || !entry_->unlocked || entry_->isPaidClaimed) return;
  if (entry_->bought) {
    if (mRoot) mRoot->ClaimPaid(entry_->index);
    return;
  }
  // Unlocked, unclaimed and not bought: the tap starts the purchase instead of a claim.
  PassPurchase::Buy();
}

void PassElement::OnBuyStarClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!entry_ || !entry_->isCurrent || entry_->missingStars <= 0) return;
  // Copied to a local for the callback to capture, since entry_ may hold another row's data by the
  // time the callback runs.
  const int stars = entry_->missingStars;
  PanelHelper::Instance().OpenWindow(PassBuyStarWindow::kType, [stars](Node* w) {
    // Rows are recycled as the list scrolls: the confirm reads the pass, not this row.
    if (auto* buy = w ? w->GetComponent<PassBuyStarWindow>() : nullptr) buy->Setup([] { ToBuyStar(); }, stars);
  });
}

void PassElement::ToBuyStar() {
  // Counted afresh, because the stars may have changed since the window was opened; zero means
  // every row is complete and there is nothing to sell.
  const int stars = PassManager::Instance().MissingStarsInRow();
  if (stars <= 0) return;
  // A row costing 30 stars and holding 12 lacks 18, so the price is 18 * kCoinsPerStar.
  const int cost = stars * PassManager::kCoinsPerStar;
  auto& player = PlayerDataManager::Instance();
  PlayerInventory inv = player.Inventory();
  // Gold equal to the cost is enough. When it falls short the function returns before SetInventory
  // and AddStars, so neither coins nor stars change.
  if (inv.gold < cost) {
    OpenShop("");
    return;
  }
  inv.SetGold(inv.gold - cost);
  PlayerInventory::ReportGoldCost(CoinCostType::activity, cost);
  player.SetInventory(inv);
  // Adding exactly the missing stars completes the row and leaves the next one at zero.
  PassManager::Instance().AddStars(stars);
  // The pass window may be gone by now, hence the check.
  if (PassWindow::Instance) PassWindow::Instance->Refresh();
}

}  // namespace pf
