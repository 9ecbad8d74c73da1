/*
 * Sells booster packs for gold, either at once through BuyProp or from a dialog whose buy button
 * ends in the same Pay. When gold is short both try the shop first, and only if it does not open
 * does the dialog show its warning. Fill builds the nodes and Awake finds them again by name, so
 * the names in the two must agree. The dialog's buttons only set flags and frame counters; Update
 * later hides the window and reports to OnDone, with the bought kind or with none.
 */
#include "level_ui/buy_prop_window.hpp"

#include <string>

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/commodities/booster_catalogue.hpp"
#include "level_ui/buy_block_window.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr Color kDark{0.23f, 0.13f, 0.34f, 1};
constexpr Color kWarning{0.94f, 0.27f, 0.27f, 1};

// The milestone a bought pack sends; pet power sends none.
const char* BuyMilestone(ItemKind kind) {
  switch (kind) {
    case ItemKind::prop_hammer: return "2_hammergame_item_iap_pay";
    case ItemKind::prop_rocket_cross: return "2_crossgame_item_iap_pay";
    case ItemKind::prop_ferrisWheel: return "2_samegame_item_iap_pay";
    case ItemKind::prop_RandomPosRocket: return "2_hsxfail_item_iap_pay";
    case ItemKind::prop_RandomPosBomb: return "2_bombfail_item_iap_pay";
    case ItemKind::prop_RandomPosBall: return "2_samefail_item_iap_pay";
    default: return nullptr;
  }
}

bool OnMap() { return LevelManager::Instance().CurrentScene() == static_cast<int>(SceneId::Main); }

// Makes two nodes: a placed holder called name, and inside it the text, called name plus "Label".
// Awake searches for the suffixed one, while ShowNotEnough switches the holder.
Text* Label(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize, Color colour) {
  Node* n = ui::MakeNode(parent, name, anchor, size);
  Text* t = ui::MakeText(n, "Label", "", fontSize, colour);
  // The text sits on the named node itself, so the driver and the code find it by that name.
  t->GetNode().SetName(std::string(name) + "Label");
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return t;
}

}  // namespace

// Has to run before either window is opened by its type name. The link lets other code start a
// purchase without knowing this class.
void BuyPropWindow::RegisterWindows() {
  PanelHelper::RegisterWindow(kType, Fill);
  PanelHelper::RegisterWindow(BuyBlockWindow::kType, BuyBlockWindow::Fill);
  Links().buyBooster = [](ItemKind kind, std::function<void(ItemKind)> bought) { BuyProp(kind, std::move(bought)); };
}

void BuyPropWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0.8f});
  backdrop->SetRaycastTarget(true);  // taps outside the panel go nowhere
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {620, 760});
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  Node* ui = &panel->GetNode();
  Label(ui, "TextName", {0.5f, 0.09f}, {520, 70}, 48, kDark);
  Node* icons = ui::MakeNode(ui, "Icons", {0.5f, 0.3f}, {200, 200});
  // All seven icons lie on the same spot and start hidden; Setup shows the one being sold. The
  // names are the ones Awake looks up.
  const std::pair<const char*, ItemKind> kIcons[] = {
      {"RandomPosRocket", ItemKind::prop_RandomPosRocket}, {"RandomPosBomb", ItemKind::prop_RandomPosBomb},
      {"RandomPosBall", ItemKind::prop_RandomPosBall},     {"Hammer", ItemKind::prop_hammer},
      {"CrossRocket", ItemKind::prop_rocket_cross},        {"FerrisWheel", ItemKind::prop_ferrisWheel},
      {"PetPower", ItemKind::pet_power}};
  for (const auto& [name, kind] : kIcons) {
    Image* icon = ui::MakeImage(icons, name, BoosterCatalogue::Instance().IconArt(kind), {0.5f, 0.5f}, {200, 200});
    icon->SetRaycastTarget(false);
    icon->GetNode().SetActive(false);
  }
  Text* desc = Label(ui, "TextDesc", {0.5f, 0.54f}, {520, 110}, 30, kDark);
  desc->SetWrap(true);
  Label(ui, "Text_3", {0.5f, 0.655f}, {520, 50}, 32, kWarning);
  Image* coin = ui::MakeImage(ui, "Coin", "art/ui/coin.svg", {0.38f, 0.74f}, {56, 56});
  coin->SetRaycastTarget(false);
  Label(ui, "TextPrice", {0.55f, 0.74f}, {180, 56}, 40, kDark);
  Button* buy = ui::MakeButton(ui, "ButtonBuy", "art/ui/button_green.svg", {260, 104}, {0.5f, 0.88f});
  buy->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  Text* buyText = ui::MakeText(&buy->GetNode(), "Text", "Buy", 40);
  buyText->SetRaycastTarget(false);
  buyText->SetOutline(true, kDark, 3);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
  // Added last, so that the nodes Awake searches for already exist.
  window.AddComponent<BuyPropWindow>();
}

void BuyPropWindow::Awake() {
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  auto text = [&](const char* name) -> Text* {
    Node* n = w.FindDeep(std::string(name) + "Label");
    return n ? n->GetComponent<Text>() : nullptr;
  };
  mTextName = text("TextName");
  mTextDesc = text("TextDesc");
  mText_3 = text("Text_3");
  mTextPrice = text("TextPrice");
  if (Node* n = w.FindDeep("ButtonBuy")) mButtonBuy = n->GetComponent<Button>();
  if (Node* n = w.FindDeep("ButtonClose")) mButtonClose = n->GetComponent<Button>();
  mRandomPosRocket = w.FindDeep("RandomPosRocket");
  mRandomPosBomb = w.FindDeep("RandomPosBomb");
  mRandomPosBall = w.FindDeep("RandomPosBall");
  mHammer = w.FindDeep("Hammer");
  mCrossRocket = w.FindDeep("CrossRocket");
  mFerrisWheel = w.FindDeep("FerrisWheel");
  mPetPower = w.FindDeep("PetPower");
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  // The back key takes the same path as the close button, with the same guards against closing
  // twice or after paying.
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void BuyPropWindow::Start() {
  // Opened by name with no booster (the driver): it sells the hammer.
  if (!Row) Setup(ItemKind::prop_hammer, nullptr);
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] {
    ApplyTexts();
    // Setup runs again to rewrite the name and description in the new language. OnDone is copied
    // into the parameter before Setup assigns it, so the waiting callback is kept.
    if (Row) Setup(Row->kind, OnDone);
  });
}

void BuyPropWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(mUI, mBG);
  // Each showing starts without the warning, so a caller that wants it must ask after this has
  // run.
  ShowNotEnough(false);
}

// Readies the window for another showing: if paid_ or closing_ stayed set, Buy_Click and
// Close_Click would ignore every tap. Row and OnDone stay until the next Setup.
void BuyPropWindow::OnDisable() {
  HideIcons();
  hideInFrames_ = closeInFrames_ = -1;
  paid_ = closing_ = false;
  if (mButtonBuy) mButtonBuy->SetInteractable(true);
}

void BuyPropWindow::ApplyTexts() {
  if (mButtonBuy)
    if (Node* t = mButtonBuy->GetNode().FindChild("Text"))
      if (auto* label = t->GetComponent<Text>()) cover_layout::ApplyText(*label, "Buy");
  auto& loc = LocalizationManager::Instance();
  const std::string font = loc.GetFont();
  for (Text* t : {mTextPrice, mText_3}) {
    if (!t) continue;
    t->SetLanguage(font);
    t->SetBold(loc.IsNotEnglish() == 1);
  }
  // A hidden warning can wait, because ShowNotEnough translates it whenever it appears.
  if (mText_3 && mText_3->GetNode().ActiveInHierarchy()) cover_layout::ApplyText(*mText_3, kNotEnoughKey);
}

Node* BuyPropWindow::IconFor(ItemKind kind) const {
  switch (kind) {
    case ItemKind::prop_hammer: return mHammer;
    case ItemKind::prop_RandomPosRocket: return mRandomPosRocket;
    case ItemKind::prop_RandomPosBomb: return mRandomPosBomb;
    case ItemKind::prop_RandomPosBall: return mRandomPosBall;
    case ItemKind::prop_rocket_cross: return mCrossRocket;
    case ItemKind::prop_ferrisWheel: return mFerrisWheel;
    case ItemKind::pet_power: return mPetPower;
    default: return nullptr;
  }
}

void BuyPropWindow::HideIcons() {
  for (Node* n : {mRandomPosRocket, mRandomPosBomb, mRandomPosBall, mHammer, mCrossRocket, mFerrisWheel, mPetPower})
    if (n) n->SetActive(false);
}

// Points the dialog at a booster and replaces the callback. For a kind without a row the old texts
// and icon stay, buying does nothing, and closing still reports none to the new callback.
void BuyPropWindow::Setup(ItemKind kind, DoneFn onDone) {
  Row = BoosterCatalogue::Instance().GetBooster(kind);
  OnDone = std::move(onDone);
  if (!Row) return;
  if (mTextName) cover_layout::ApplyText(*mTextName, Row->nameKey.c_str());
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, Row->descKey.c_str());
  HideIcons();
  if (Node* icon = IconFor(kind)) icon->SetActive(true);
  if (mTextPrice) mTextPrice->SetText(std::to_string(Row->price));
}

void BuyPropWindow::ShowNotEnough(bool shown) {
  if (!mText_3) return;
  // Switches the holder that Label made around the text, not the text node itself.
  mText_3->GetNode().Parent()->SetActive(shown);
  if (shown) cover_layout::ApplyText(*mText_3, kNotEnoughKey);
}

// Asks for the state in the hierarchy, since the text's own flag stays on when its holder or the
// window is hidden.
bool BuyPropWindow::NotEnoughShown() const { return mText_3 && mText_3->GetNode().ActiveInHierarchy(); }

// Null means there is no tag: the three aimed boosters have none on the map, and pet power has
// none anywhere. The random bomb, for example, gives L2 on the map and G6 elsewhere.
const char* BuyPropWindow::SourceTag(ItemKind kind, bool onMap) {
  switch (kind) {
    case ItemKind::prop_hammer: return onMap ? nullptr : "G1";
    case ItemKind::prop_RandomPosRocket: return onMap ? "L1" : "G5";
    case ItemKind::prop_RandomPosBomb: return onMap ? "L2" : "G6";
    case ItemKind::prop_RandomPosBall: return onMap ? "L3" : "G7";
    case ItemKind::prop_rocket_cross: return onMap ? nullptr : "G2";
    case ItemKind::prop_ferrisWheel: return onMap ? nullptr : "G3";
    default: return nullptr;
  }
}

bool BuyPropWindow::OpenShop(ItemKind kind) {
  // No tag for this booster here: the shop keeps the place it was last given.
  const char* tag = SourceTag(kind, OnMap());
  // The qualifier picks the free function; a plain OpenShop would find this class's own method.
  return pf::OpenShop(tag ? tag : "");
}

// Takes the price and adds the pack without checking the balance, so the caller must have compared
// gold with the price. With 500 gold, a price of 300 and a count of 3, the player ends with 200
// gold and three more boosters.
void BuyPropWindow::Pay(const BoosterRow& row) {
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold - row.price);
  PlayerInventory::ReportGoldCost(CoinCostType::props, row.price);
  switch (row.kind) {
    case ItemKind::prop_hammer: inv.SetHammer(inv.hammer + row.count); break;
    case ItemKind::prop_RandomPosRocket: inv.SetRandomPosRocket(inv.randomPosRocket + row.count); break;
    case ItemKind::prop_RandomPosBomb: inv.SetRandomPosBomb(inv.randomPosBomb + row.count); break;
    case ItemKind::prop_RandomPosBall: inv.SetRandomPosBall(inv.randomPosBall + row.count); break;
    case ItemKind::prop_rocket_cross: inv.SetCrossRocket(inv.crossRocket + row.count); break;
    case ItemKind::prop_ferrisWheel: inv.SetFerrisWheel(inv.ferrisWheel + row.count); break;
    case ItemKind::pet_power: inv.SetPetPower(inv.petPower + row.count); break;
    default: break;
  }
  if (const char* name = BuyMilestone(row.kind)) {
    const std::string& token = Platform().Analytics().TokenFor(name);
    // A milestone that has no token is not sent; the purchase goes through all the same.
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
  // The sums above were made on a local copy, so it has to be stored before the refresh for the
  // new totals to be seen.
  data.SetInventory(inv);
  data.RunRefresh();
}

// Buys without a dialog when there is enough gold, and calls onDone before returning. If the
// dialog has to open, onDone waits until it closes. A kind without a row returns at once and
// onDone is not called.
void BuyPropWindow::BuyProp(ItemKind kind, DoneFn onDone) {
  const BoosterRow* row = BoosterCatalogue::Instance().GetBooster(kind);
  if (!row) return;
  if (PlayerDataManager::Instance().Inventory().gold < row->price) {
    // Nothing is bought here: the caller hears so at once and the player buys coins in the shop.
    if (OpenShop(kind)) {
      if (onDone) onDone(ItemKind::none);
      return;
    }
    // No shop to go to: the dialog says why nothing was bought, and closing it ends the try.
    PanelHelper::Instance().OpenWindow(kType, [kind, onDone](Node* w) {
      // The kind and callback are captured by value, so they still hold if the window opens after
      // BuyProp has returned.
      if (auto* dialog = w ? w->GetComponent<BuyPropWindow>() : nullptr) {
        dialog->Setup(kind, onDone);
        dialog->ShowNotEnough(true);
      }
    });
    return;
  }
  Pay(*row);
  // Payment comes first, so a callback that looks at the owned count finds the new pack there.
  if (onDone) onDone(kind);
}

void BuyPropWindow::Buy_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!Row || paid_ || closing_) return;
  // The balance is compared at the tap, because it may have changed while the dialog was open. A
  // shortage leaves paid_ unset, so the player can come back with more gold and tap again.
  if (PlayerDataManager::Instance().Inventory().gold < Row->price) {
    if (!OpenShop(Row->kind)) ShowNotEnough(true);
    return;
  }
  paid_ = true;  // a second tap before the dialog goes pays nothing
  Pay(*Row);
  if (mButtonBuy) mButtonBuy->SetInteractable(false);
  hideInFrames_ = 1;
}

void BuyPropWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // After a payment closing is ignored, otherwise the caller could hear none for a pack that was
  // bought.
  if (closing_ || paid_) return;
  closing_ = true;
  closeInFrames_ = 1;
}

void BuyPropWindow::Update(const FrameClock&) {
  // A negative counter is idle. One set to 1 drops to 0 in the next Update and acts in the one
  // after, so the tap's own handling is over before the window goes.
  if (hideInFrames_ >= 0 && hideInFrames_-- == 0) {
    hideInFrames_ = -1;
    // Kind and callback are copied to locals so that nothing after HideWindow needs this object's
    // members. The callback runs last and may open the dialog again.
    const ItemKind kind = Row ? Row->kind : ItemKind::none;
    DoneFn done = OnDone;
    PanelHelper::Instance().HideWindow(kType);
    if (done) done(kind);
    return;
  }
  if (closeInFrames_ >= 0 && closeInFrames_-- == 0) {
    closeInFrames_ = -1;
    // Unlike a purchase, a plain close plays the closing animation first and hides the window when
    // that ends. closing_ stays set meanwhile, so a tap on Buy during the animation pays nothing.
    UIHelper::UI_Close(mUI, mBG, [this] {
      DoneFn done = OnDone;
      PanelHelper::Instance().HideWindow(kType);
      if (done) done(ItemKind::none);
    });
  }
}

}  // namespace pf
