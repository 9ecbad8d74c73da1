/*
 * Builds and runs the window that sells the Christmas packs. Fill creates the frame, a row for
 * each pack and the close button, then adds the window component, which finds those parts again by
 * name in Awake. Whenever the window is enabled, RefreshPacks gives the rows their packs and moves
 * the visible ones into fixed slots. A tap on a row goes through its mRoot pointer to the window,
 * which asks the store; closing plays the animation, hides the window and then runs the close
 * callback.
 */
#include "events/christmas/christmas_pack_window.hpp"

#include <string>
#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/christmas/christmas_pack_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

ChristmasPackWindow* ChristmasPackWindow::Current = nullptr;

namespace {

// This order is shared by the icons, the spots, Counts and the numbered node names, so a new
// content has to be added at the same place in each. Amount treats the first and the last entry
// specially.
constexpr int kContents = 8;  // coins, the three start boosters, hammer, the aimed boosters, lives
constexpr const char* kContentIcons[kContents] = {
    "qox_shopItem_Coin",   "qox_shopItem_Rocket",      "qox_shopItem_Bomb",        "qox_shopItem_ColorBall",
    "qox_shopItem_Hammer", "qox_shopItem_CrossRocket", "qox_shopItem_FerrisWheel", "qox_heart_Infinite"};

// x and y place the icon as fractions of the row, and labelOffset is added to x for the amount
// beside it: the coin label sits at 0.12 + 0.13 = 0.25.
struct ContentSpot {
  float x, y, labelOffset, labelWidth;
};
// Coins and lives on the first line, where their longer amounts fit; the start boosters on the
// second, the aimed boosters on the third.
constexpr ContentSpot kSpots[kContents] = {{0.12f, 0.24f, 0.13f, 110}, {0.12f, 0.5f, 0.07f, 56},
                                           {0.3f, 0.5f, 0.07f, 56},    {0.48f, 0.5f, 0.07f, 56},
                                           {0.12f, 0.76f, 0.07f, 56},  {0.3f, 0.76f, 0.07f, 56},
                                           {0.48f, 0.76f, 0.07f, 56},  {0.42f, 0.24f, 0.09f, 60}};

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

// Whole days from 24 hours up, whole hours below, both cut off rather than rounded: 24 gives "1D",
// 6 gives "6H".
std::string Hours(float h) { return h >= 24 ? std::to_string(int(h / 24)) + "D" : std::to_string(int(h)) + "H"; }

std::string Times(int n) {
  std::string s = std::to_string(n);
  s.insert(s.begin(), 'x');
  return s;
}

// The amounts a row shows, in the order of its icons.
std::array<int, kContents> Counts(const PackInfo& p) {
  return {p.mGold,   p.mRandomPosRocket, p.mRandomPosBomb, p.mRandomPosBall,
          p.mHammer, p.mCrossRocket,     p.mFerrisWheel,   int(p.mInfiniteLifeHours)};
}

std::string Amount(int k, const PackInfo& p, int count) {
  if (k == 0) return std::to_string(count);
  if (k == kContents - 1) return Hours(p.mInfiniteLifeHours);
  return Times(count);
}

// The node names given here are the contract with ChristmasPackElement, which finds its button,
// labels and icons by them. Rows sit at 0.32, 0.60 and 0.88 of the height, and row 3 at 1.16.
void BuildRow(Node* ui, int i) {
  // Row 3 starts below the panel: it only ever shows moved into a slot.
  Image* plate = ui::MakeImage(ui, "Pack" + std::to_string(i), "art/ui/panel_frame.svg", {0.5f, 0.32f + 0.28f * float(i)},
                               {620, 210});
  plate->SetRaycastTarget(false);
  Node* row = &plate->GetNode();
  for (int k = 0; k < kContents; ++k) {
    const ContentSpot& c = kSpots[k];
    Image* icon = ui::MakeImage(row, std::string("Icon") + std::to_string(k), IconContainer::Instance().GetIcon(kContentIcons[k]),
                                {c.x, c.y}, {40, 40});
    icon->SetRaycastTarget(false);
    dialog_kit::Label(row, (std::string("Text") + std::to_string(k)).c_str(), {c.x + c.labelOffset, c.y}, {c.labelWidth, 40}, 22);
  }
  Button* buy = dialog_kit::TextButton(row, "ButtonBuy", {0.84f, 0.5f}, {160, 84});
  // The button's caption is renamed so that the row can find the price by a name of its own.
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  Image* ads = ui::MakeImage(row, "RemoveAds", "art/items/remove_ads.svg", {0.84f, 0.12f}, {56, 56});
  ads->SetRaycastTarget(false);
  ads->GetNode().SetActive(false);
  // Added last, when the children it looks up already exist.
  row->AddComponent<ChristmasPackElement>();
}

}  // namespace

// ---- row ----

void ChristmasPackElement::Awake() {
  Node& n = GetNode();
  mButtonBuy = FindButton(n, "ButtonBuy");
  for (int k = 0; k < kContents; ++k)
    if (Text* t = FindText(n, std::string("Text") + std::to_string(k))) mTextList.push_back(t);
  // The price goes in after the amounts. SetPack counts its amounts from the front of this list
  // and stops at kContents, so it does not write over the price.
  if (Text* price = FindText(n, "TextPrice")) mTextList.push_back(price);
  mRemoveAds = n.FindChild("RemoveAds");
}

void ChristmasPackElement::Start() {
  if (mButtonBuy) mButtonBuy->OnClick([this] {
      Click();
      // A row that was never given a pack makes the click sound but buys nothing.
      if (mRoot && hasPack_) mRoot->BuyPack(pack_);
    });
}

void ChristmasPackElement::SetPack(const PackInfo& pack) {
  // An empty list means the row has not gathered its parts yet; without this step the pack's texts
  // would be skipped.
  if (mTextList.empty()) Awake();
  pack_ = pack;
  hasPack_ = true;
  const auto counts = Counts(pack);
  for (int k = 0; k < kContents && k < int(mTextList.size()); ++k) {
    const std::size_t i = std::size_t(k);
    // What the pack does not hold is left out rather than shown as "x0".
    const bool held = k == kContents - 1 ? pack.mInfiniteLifeHours > 0 : counts[i] > 0;
    // The text is set even on a label about to be hidden. For the lives, whether they are held is
    // decided on the hours as a float, since the whole number in counts is 0 for less than an
    // hour.
    mTextList[i]->SetText(Amount(k, pack, counts[i]));
    mTextList[i]->GetNode().SetActive(held);
    if (Node* icon = GetNode().FindChild("Icon" + std::to_string(k))) icon->SetActive(held);
  }
  if (Text* price = FindText(GetNode(), "TextPrice")) {
    const auto info = CommodityCatalog::Instance().GetCommodity(pack.mCommodityId);
    // A product the catalog does not know leaves the price blank.
    price->SetText(info ? info->GetPriceInfo() : std::string());
  }
  for (Text* t : mTextList) dialog_kit::ApplyLanguageStyle(t);
  // The badge needs both: a pack that removes ads and a player who still has them.
  if (mRemoveAds) mRemoveAds->SetActive(!Platform().Native().HasRemovedAds() && pack.mRemoveAds);
}

// ---- window ----

ChristmasPackWindow::ChristmasPackWindow() { Current = this; }

// Clears the pointer only if it is still this window's, so a window created in the meantime stays
// reachable.
ChristmasPackWindow::~ChristmasPackWindow() {
  if (Current == this) Current = nullptr;
}

void ChristmasPackWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 1000});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.09f}, {400, 70}, 46);
  ui::MakeImage(ui, "Holly", "art/app/looks/holly.svg", {0.5f, 0.16f}, {90, 68})->SetRaycastTarget(false);
  for (int i = 0; i < kRows; ++i) BuildRow(ui, i);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  window.AddComponent<ChristmasPackWindow>();
}

void ChristmasPackWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mButtonClose = FindButton(w, "ButtonClose");
  mTextTitle = FindText(w, "TextTitle");
  for (int i = 0; i < kRows; ++i)
    if (Node* row = w.FindDeep("Pack" + std::to_string(i)))
      if (auto* e = row->GetComponent<ChristmasPackElement>()) {
        e->mRoot = this;
        mElementList[std::size_t(i)] = e;
        // Remembers where the first kSlots rows were built. RefreshPacks moves rows about later,
        // so the positions have to be taken before its first call.
        if (i < kSlots) slots_[std::size_t(i)] = row->Rect()->AnchoredPosition();
      }
}

void ChristmasPackWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  // The escape key takes the same path as the button, including the guard against closing twice.
  mAc_ESC = [this](Node*) { Close_Click(); };
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "ChristmasPackTitle");
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "ChristmasPackTitle");
  });
}

void ChristmasPackWindow::OnEnable() {
  WindowBase::OnEnable();
  // A hidden window can be enabled again; without the reset its close button would do nothing the
  // second time.
  leaving_ = false;
  UIHelper::UI_Open(mUI, mBG);
  RefreshPacks();
}

void ChristmasPackWindow::RefreshPacks() {
  const std::vector<PackInfo>& packs = ChristmasPackManager::Instance().GetPacks();
  for (std::size_t i = 0; i < mElementList.size(); ++i)
    if (mElementList[i] && i < packs.size()) mElementList[i]->SetPack(packs[i]);
  // A player who never paid sees rows 0-2; a paying one rows 1-3. A row without a pack stays out.
  const std::size_t first = PlayerDataManager::Instance().IsNonPayer() ? 0 : 1;
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    ChristmasPackElement* e = mElementList[i];
    if (!e) continue;
    // For a paying player first is 1, so the pack in row 1 moves to slot 0 and the one in row 2 to
    // slot 1. With three packs, row 3 holds none and stays hidden.
    const bool inView = i >= first && i < first + kSlots && e->HasPack();
    e->GetNode().SetActive(inView);
    if (inView) e->GetNode().Rect()->SetAnchoredPosition(slots_[i - first]);
  }
}

void ChristmasPackWindow::BuyPack(const PackInfo& pack) {
  GameInterfaceManager& receiver = Platform().Receiver();
  // The store's answer to this product is still to come: a second tap starts nothing.
  if (receiver.IsPurchasePending(pack.mCommodityId)) return;
  receiver.BuyProductByIndex(pack.mCommodityId);
}

void ChristmasPackWindow::Close_Click() {
  Click();
  // A second tap during the closing animation still clicks but does not start another close.
  if (leaving_) return;
  leaving_ = true;
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    // The callback runs after the window is hidden, so it may open the next one. It is moved out
    // first, so it runs at most once.
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  });
}

}  // namespace pf
