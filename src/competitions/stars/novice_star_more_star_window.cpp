/*
 * Offers the player a multiple of their new stars for coins, below a strip of the star board. Fill
 * builds the panel, Awake finds its parts by name, and OnEnable resets the offer, writes the texts
 * and fills the strip. SetUp supplies the star count and the callback for when the offer ends. Buy
 * and Decline both settle the static CurrentRate and finish in Leave, which closes the window and
 * runs that callback. The strip's rows read the same CurrentRate for their badge, so it has to be
 * right before they are drawn.
 */
#include "competitions/stars/novice_star_more_star_window.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "competitions/competition_services.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/novice_star_competition_manager.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/social/rankings/avatar_pictures.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

// Outcome of the latest offer: 1 after opening or declining, FixedRate after buying. Being static,
// it can still be read once the window is hidden.
int NoviceStarMoreStarWindow::CurrentRate = 1;
NoviceStarListWidget* NoviceStarListWidget::Instance = nullptr;

namespace {

using namespace star_windows;

}  // namespace

// ---- the strip ----

Node* NoviceStarListElement::Build(Node* parent, const std::string& name) {
  Node* row = BoardStripElement::BuildRow(parent, name, "art/ui/star.svg");
  Image* badge = ui::MakeImage(row, "Star_3", "art/ui/star.svg", {0.85f, 0.3f}, {60, 60});
  Text* rate = rankings_art::MakeLabel(ui::MakeNode(&badge->GetNode(), "TextRateBox", {0.5f, 0.55f}, {60, 30}),
                                       "TextRate", 22, {1, 1, 1, 1});
  rate->SetOutline(true, rankings_art::kDark, 2);
  // Hidden by default; Decorate turns it on for the one row that earns it.
  badge->GetNode().SetActive(false);
  row->AddComponent<NoviceStarListElement>();
  return row;
}

void NoviceStarListElement::FindParts() {
  BoardStripElement::FindParts();
  // The base lookup runs on each call, but this row's own parts are searched for only until the
  // star is found.
  if (mStar_3) return;
  mStar_3 = GetNode().FindDeep("Star_3");
  mTextRate = FindText(GetNode(), "TextRate");
}

void NoviceStarListElement::Decorate(bool mine) {
  // The badge needs both the player's own row and a bought rate. Show also runs with false, so a
  // row reused for someone else loses its badge.
  const bool badge = mine && NoviceStarMoreStarWindow::CurrentRate == NoviceStarMoreStarWindow::FixedRate;
  Show(mStar_3, badge);
  if (badge && mTextRate) mTextRate->SetText("×" + std::to_string(NoviceStarMoreStarWindow::FixedRate));
}

Node* NoviceStarListWidget::Build(Node* parent, float width, bool fillOnShow) {
  Node* strip = BoardStripWidget::BuildStrip(parent, "NoviceStarListWidget", width,
                                             [](Node* content) { return NoviceStarListElement::Build(content, "0"); });
  strip->AddComponent<NoviceStarListWidget>()->FillOnShow(fillOnShow);
  return strip;
}

void NoviceStarListWidget::Awake() {
  Instance = this;
  BoardStripWidget::Awake();
}

void NoviceStarListWidget::OnDestroy() {
  // Clears the pointer only if it is still this strip, since a later one may have taken it over in
  // Awake.
  if (Instance == this) Instance = nullptr;
}

NoviceStarListWidget::~NoviceStarListWidget() {
  if (Instance == this) Instance = nullptr;
}

ActivityBoard& NoviceStarListWidget::Board() const { return StarRankingDataManager::Instance(); }
// The star board outlives the novice run (the tournament shares it): its rows show only here.
bool NoviceStarListWidget::Running() const { return NoviceStarCompetitionManager::Instance().IsValid == 1; }

BoardStripElement* NoviceStarListWidget::MakeRow(Node* content, const std::string& name) {
  return NoviceStarListElement::Build(content, name)->GetComponent<NoviceStarListElement>();
}

// ---- the offer ----

void NoviceStarMoreStarWindow::Fill(Node& window) {
  Node* panel = dialog_kit::DialogFrame(window, kSortingOrder, {660, 900});
  dialog_kit::Heading(panel, "TextTitle", {0.5f, 0.08f}, {560, 80}, 44);
  NoviceStarListWidget::Build(panel, 620)->Rect()->SetAnchoredPosition({0, -150});
  Image* star = ui::MakeImage(panel, "Star", "art/app/competitions/star_trophy.svg", {0.4f, 0.62f}, {150, 150});
  star->SetRaycastTarget(false);
  Text* rate = dialog_kit::Heading(panel, "TextRate", {0.64f, 0.58f}, {140, 70}, 52);
  rate->SetRaycastTarget(false);
  Text* num = dialog_kit::Heading(panel, "TextStarNum", {0.64f, 0.67f}, {140, 60}, 40);
  num->SetRaycastTarget(false);
  Button* buy = dialog_kit::TextButton(panel, "ButtonBuy", {0.5f, 0.82f}, {300, 110});
  // The button's standard label is switched off because the coin and the price take its place.
  if (Text* label = FindText(buy->GetNode(), "Text")) label->GetNode().SetActive(false);
  ui::MakeImage(&buy->GetNode(), "Coin", IconContainer::Instance().GetIcon("qox_shopItem_Coin"), {0.28f, 0.45f}, {60, 60})
      ->SetRaycastTarget(false);
  Text* price = dialog_kit::Label(&buy->GetNode(), "TextPrice", {0.6f, 0.45f}, {160, 60}, 40, {1, 1, 1, 1});
  price->SetOutline(true, rankings_art::kDark, 3);
  Button* no = ui::MakeButton(panel, "ButtonNo", "", {240, 60}, {0.5f, 0.94f});
  // The button has no art of its own, so its image is made fully transparent and only the TextNo
  // label is seen.
  if (Image* i = no->GetNode().GetComponent<Image>()) i->SetColor({1, 1, 1, 0});
  dialog_kit::Label(&no->GetNode(), "TextNo", {0.5f, 0.5f}, {240, 60}, 30);
  // Added after the whole tree is built, because Awake searches it by name.
  window.AddComponent<NoviceStarMoreStarWindow>();
}

void NoviceStarMoreStarWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  if (Node* n = w.FindDeep("NoviceStarListWidget")) mNoviceStarListWidget = n->GetComponent<NoviceStarListWidget>();
  mTextTitle = FindText(w, "TextTitle");
  mTextRate = FindText(w, "TextRate");
  mTextStarNum = FindText(w, "TextStarNum");
  mButtonBuy = FindButton(w, "ButtonBuy");
  mTextPrice = FindText(w, "TextPrice");
  mButtonNo = FindButton(w, "ButtonNo");
  mTextNo = FindText(w, "TextNo");
}

void NoviceStarMoreStarWindow::Start() {
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy(); });
  if (mButtonNo) mButtonNo->OnClick([this] { Decline(); });
  // The back key does nothing: the player buys or declines.
  mAc_ESC = [](Node*) {};
}

void NoviceStarMoreStarWindow::OnEnable() {
  WindowBase::OnEnable();
  // Reopens the choice; a flag left from an earlier showing would make both buttons ignore taps.
  leaving_ = false;
  if (const auto& m = CompetitionOut().unlistedMilestone) m("more_stars_shown", 0);
  // Must come before the strip is filled below, or a rate bought in an earlier showing would put
  // the badge on the player's row.
  CurrentRate = 1;
  UIHelper::UI_Open(mUI, mBG);
  LocalizationManager& loc = LocalizationManager::Instance();
  if (mTextTitle)
    if (auto t = loc.GetText("MoreStarTitle")) {
      // Every "55" in the title reads "5".
      const std::string& from = t->text;
      // Built as a copy, leaving the localized text untouched. The loop writes a character and
      // skips its twin when both are '5': "55" gives "5", "555" gives "55" and a lone "5" stays.
      std::string text;
      text.reserve(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) {
        text += from[i];
        if (from[i] == '5' && i + 1 < from.size() && from[i + 1] == '5') ++i;
      }
      mTextTitle->SetText(text);
      dialog_kit::ApplyLanguageStyle(mTextTitle);
    }
  if (mTextRate) mTextRate->SetText("×" + std::to_string(FixedRate));
  if (mTextPrice) {
    mTextPrice->SetText(std::to_string(kPrice));
    dialog_kit::ApplyLanguageStyle(mTextPrice);
  }
  if (mTextNo) cover_layout::ApplyText(*mTextNo, "NoThanks");
  if (mNoviceStarListWidget) mNoviceStarListWidget->Fill(false);
  // One frame later, so the first fill's position stands.
  Tasks().Start(this, [](NoviceStarMoreStarWindow* w) -> Task {
    co_await NextFrame();
    if (w->mNoviceStarListWidget) w->mNoviceStarListWidget->AllowScrolling(true);
  }(this));
}

void NoviceStarMoreStarWindow::SetUp(int newStars, std::function<void()> closed) {
  closed_ = std::move(closed);
  // Shows the total the player would have after buying, not the extra; a negative count is treated
  // as 0. The parts must already have been found by Awake, or the number is not written.
  if (mTextStarNum) mTextStarNum->SetText(std::to_string(FixedRate * std::max(0, newStars)));
}

void NoviceStarMoreStarWindow::Buy() {
  AudioManager::Instance().PlaySound(kClickSound);
  // After a choice is made, further taps only play the sound, so a double tap cannot charge twice.
  if (leaving_) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Gold equal to the price is enough and leaves 0. With less, the shop opens while leaving_ stays
  // false, so this offer remains and the player can still buy or decline.
  if (player.Inventory().gold < kPrice) {
    OpenShop("more_stars");
    return;
  }
  leaving_ = true;
  // The price is taken from a copy, and the player's gold changes only when SetInventory hands it
  // back.
  PlayerInventory inv = player.Inventory();
  inv.SetGold(inv.gold - kPrice);
  player.SetInventory(inv);
  PlayerInventory::ReportGoldCost(CoinCostType::activity, kPrice);
  // Set before Leave, because the callback run there may read the rate.
  CurrentRate = FixedRate;
  Leave();
  if (const auto& m = CompetitionOut().unlistedMilestone) m("more_stars_bought", 0);
}

void NoviceStarMoreStarWindow::Decline() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  CurrentRate = 1;
  Leave();
}

void NoviceStarMoreStarWindow::Leave() {
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
  // The callback is started here rather than from UI_Close's own callback, which hides the window.
  // It is moved out of closed_ before the call, so it runs at most once, and one that calls SetUp
  // again does not have its new callback wiped.
  if (auto then = std::exchange(closed_, nullptr)) then();
}

}  // namespace pf
