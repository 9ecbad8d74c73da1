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

int NoviceStarMoreStarWindow::CurrentRate = 1;
NoviceStarListWidget* NoviceStarListWidget::Instance = nullptr;

namespace {

using namespace star_windows;
constexpr float kRowY = NoviceStarListElement::kHeight / 2;
constexpr float kLift = 55;
constexpr float kSlideSpeed = 1000;  // units a second
StarRankingDataManager& Board() { return StarRankingDataManager::Instance(); }

Text* Caption(Node* parent, const char* name, Vec2 anchor, Vec2 size, float font, Color colour) {
  Text* t = rankings_art::MakeLabel(ui::MakeNode(parent, std::string(name) + "Box", anchor, size), name, font, colour);
  return t;
}

}  // namespace

// ---- portraits ----

Node* NoviceStarListElement::Build(Node* parent, const std::string& name) {
  Node* row = ui::MakeNode(parent, name, {0, 0}, {kWidth, kHeight});
  row->Rect()->SetPivot({0.5f, 0.5f});
  Image* bg = ui::MakeImage(row, "ImageBG", rankings_art::Path(rankings_art::kRow), {0.5f, 0.5f}, {kWidth - 10, kHeight - 10});
  bg->SetSlice({40, 40, 40, 40});
  // Top to bottom without overlaps: medal or place, picture, name, stars.
  for (int i = 0; i < rankings_art::kMedals; ++i)
    ui::MakeImage(row, "Ranking_" + std::to_string(i + 1), rankings_art::Medal(i), {0.5f, 0.03f}, {44, 44});
  Text* place = Caption(row, "TextRanking_1", {0.5f, 0.03f}, {80, 44}, 32, {1, 1, 1, 1});
  place->SetOutline(true, rankings_art::kDark, 3);
  ui::MakeImage(row, "Icon", rankings_art::Path(rankings_art::kAvatarFriend), {0.5f, 0.35f}, {80, 80});
  Text* who = Caption(row, "TextName_1", {0.5f, 0.7f}, {160, 34}, 24, rankings_art::kDark);
  who->SetWrap(false);
  who->SetBestFit(true, 14);
  ui::MakeImage(row, "StarIcon", "art/ui/star.svg", {0.3f, 0.86f}, {34, 34});
  Caption(row, "TextStarNum_1", {0.6f, 0.86f}, {100, 34}, 26, rankings_art::kDark);
  Image* badge = ui::MakeImage(row, "Star_3", "art/ui/star.svg", {0.85f, 0.3f}, {60, 60});
  Text* rate = Caption(&badge->GetNode(), "TextRate", {0.5f, 0.55f}, {60, 30}, 22, {1, 1, 1, 1});
  rate->SetOutline(true, rankings_art::kDark, 2);
  badge->GetNode().SetActive(false);
  row->AddComponent<NoviceStarListElement>();
  return row;
}

void NoviceStarListElement::FindParts() {
  if (found_) return;
  found_ = true;
  Node& n = GetNode();
  mRanking_1 = FindImage(n, "Ranking_1");
  mRanking_2 = FindImage(n, "Ranking_2");
  mRanking_3 = FindImage(n, "Ranking_3");
  mTextRanking_1 = FindText(n, "TextRanking_1");
  mIcon = FindImage(n, "Icon");
  mTextName_1 = FindText(n, "TextName_1");
  mTextStarNum_1 = FindText(n, "TextStarNum_1");
  mImageBG = FindImage(n, "ImageBG");
  mStar_3 = n.FindDeep("Star_3");
  mTextRate = FindText(n, "TextRate");
}

void NoviceStarListElement::SetData(const RankingEntry& entry, const RankingEntry* own, bool animate) {
  FindParts();
  const bool mine = own && !own->Id.empty() && own->Id == entry.Id;
  if (mImageBG) mImageBG->SetSprite(rankings_art::Path(mine ? rankings_art::kRowSelf : rankings_art::kRow));
  const bool badge = mine && NoviceStarMoreStarWindow::CurrentRate == NoviceStarMoreStarWindow::FixedRate;
  Show(mStar_3, badge);
  if (badge && mTextRate) mTextRate->SetText("×" + std::to_string(NoviceStarMoreStarWindow::FixedRate));
  Image* medals[] = {mRanking_1, mRanking_2, mRanking_3};
  for (int i = 0; i < 3; ++i)
    if (medals[i]) medals[i]->GetNode().SetActive(entry.Rank == i);
  if (mTextRanking_1) mTextRanking_1->SetText(rankings_art::HasMedal(entry.Rank) ? "" : rankings_art::PlaceText(entry.Rank));
  if (mIcon)
    mIcon->SetOverrideSprite(!entry.Avatar.empty() ? rankings_art::Path(entry.Avatar.c_str()) + ".svg"
                                                   : AvatarPictures::Instance().PathOrRequest(entry.Id, ""));
  if (mTextName_1) {
    mTextName_1->SetText(entry.Shown());
    dialog_kit::ApplyLanguageStyle(mTextName_1);
  }
  const float target = static_cast<float>(entry.ShownScore);
  Tasks().StopOwner(this);
  if (!animate || !mTextStarNum_1) {
    shown_ = target;
    if (mTextStarNum_1) mTextStarNum_1->SetText(std::to_string(entry.ShownScore));
    return;
  }
  // The number counts up to the new score over half a second.
  Tasks().Start(this, [](NoviceStarListElement* e, float from, float to) -> Task {
    constexpr int kFrames = 30;
    for (int i = 1; i <= kFrames; ++i) {
      e->shown_ = from + (to - from) * static_cast<float>(i) / kFrames;
      e->mTextStarNum_1->SetText(std::to_string(static_cast<int>(e->shown_)));
      co_await NextFrame();
    }
  }(this, shown_, target));
}

// ---- the strip ----

Node* NoviceStarListWidget::Build(Node* parent, float width, bool fillOnShow) {
  Node* strip = ui::MakeNode(parent, "NoviceStarListWidget", {0.5f, 0.5f}, {width, NoviceStarListElement::kHeight + 20});
  Image* deck = ui::MakeImage(strip, "DeckGroup", "art/ui/progress_frame.svg", {0.5f, 0.5f},
                              {width, NoviceStarListElement::kHeight + 20});
  deck->SetSlice({20, 20, 20, 20});
  Node* view = ui::MakeNode(strip, "ScrollRect", {0.5f, 0.5f}, {width - 20, NoviceStarListElement::kHeight});
  Image* hit = view->AddComponent<Image>();
  hit->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  Node* content = ui::MakeNode(view, "Content", {0, 0}, {NoviceStarListElement::kWidth, NoviceStarListElement::kHeight});
  content->Rect()->SetPivot({0, 0});
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->SetContent(content->Rect());
  scroll->SetVertical(false);
  scroll->SetHorizontal(false);
  NoviceStarListElement::Build(content, "0");
  strip->AddComponent<NoviceStarListWidget>()->fill_on_show_ = fillOnShow;
  return strip;
}

void NoviceStarListWidget::Awake() {
  Instance = this;
  Bind();
}

void NoviceStarListWidget::Bind() {
  if (mScrollRect) return;
  Node& w = GetNode();
  mDeckGroup = w.FindChild("DeckGroup");
  if (Node* v = w.FindChild("ScrollRect")) {
    mScrollRect = v->GetComponent<ScrollView>();
    view_width_ = v->Rect()->Size().x;
    if (Node* c = v->FindChild("Content")) mContent = c->Rect();
  }
}

void NoviceStarListWidget::OnEnable() {
  AllowScrolling(false);
  if (fill_on_show_) Fill(false);
}

void NoviceStarListWidget::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

NoviceStarListWidget::~NoviceStarListWidget() {
  if (Instance == this) Instance = nullptr;
}

void NoviceStarListWidget::AllowScrolling(bool on) {
  Bind();
  if (mScrollRect) mScrollRect->SetHorizontal(on);
}

float NoviceStarListWidget::ScrollFor(int place) const {
  const int n = static_cast<int>(Board().Entries().size());
  const float content = static_cast<float>(std::min(n, kRows)) * NoviceStarListElement::kWidth;
  const float x = -NoviceStarListElement::kWidth * static_cast<float>(place - 2);
  return std::clamp(x, std::min(0.f, view_width_ - content), 0.f);
}

void NoviceStarListWidget::Fill(bool animate) {
  Bind();
  if (!mContent) return;
  // The rows are made once, while the competition runs: the first row and 50 copies.
  if (rows.empty() && NoviceStarCompetitionManager::Instance().IsValid == 1) {
    Node& content = mContent->GetNode();
    if (Node* first = content.FindChild("0")) rows.push_back(first->GetComponent<NoviceStarListElement>());
    for (int i = 1; i < kRows; ++i)
      rows.push_back(NoviceStarListElement::Build(&content, std::to_string(i))->GetComponent<NoviceStarListElement>());
  }
  const auto& entries = Board().Entries();
  // The star board outlives the novice run (the tournament shares it): its rows show only here.
  const bool running = NoviceStarCompetitionManager::Instance().IsValid == 1;
  const int shown = running ? static_cast<int>(std::min<std::size_t>(entries.size(), rows.size())) : 0;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    Node& row = rows[static_cast<std::size_t>(i)]->GetNode();
    row.SetActive(i < shown);
    if (i >= shown) continue;
    rows[static_cast<std::size_t>(i)]->SetData(entries[static_cast<std::size_t>(i)], Board().MyEntry(), animate);
    row.Rect()->SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * NoviceStarListElement::kWidth, kRowY});
  }
  if (Node* first = mContent->GetNode().FindChild("0"); first && rows.empty()) first->SetActive(false);
  mContent->SetSize({static_cast<float>(entries.size()) * NoviceStarListElement::kWidth, NoviceStarListElement::kHeight});
  place_ = Board().GetMyRank();
  mContent->SetAnchoredPosition({ScrollFor(place_), 0});
  Show(mDeckGroup, shown > 0);
  if (mScrollRect) mScrollRect->GetNode().SetActive(shown > 0);
}

void NoviceStarListWidget::Animate() { Tasks().Start(this, Climb()); }

Task NoviceStarListWidget::Climb() {
  StarRankingDataManager& board = Board();
  board.Refresh(false);
  Fill(true);
  co_await Seconds(0.6);
  board.Refresh(true);
  const int q = board.GetMyRank();
  const int rowCount = static_cast<int>(rows.size());
  if (q == place_ || q < 0 || q >= rowCount) {
    Fill(false);
    AllowScrolling(true);
    co_return;
  }
  // The player's portrait rises, moves to its new slot while the others make way, and lands.
  if (place_ >= 0 && place_ < rowCount) {
    NoviceStarListElement* mine = rows[static_cast<std::size_t>(place_)];
    rows.erase(rows.begin() + place_);
    rows.insert(rows.begin() + q, mine);
  }
  place_ = q;
  Node* mine = &rows[static_cast<std::size_t>(q)]->GetNode();
  AnchoredMoveTo(*mine->Rect(), {mine->Rect()->AnchoredPosition().x, kRowY - kLift}, 0.2f).Run();
  co_await Seconds(0.2);
  float longest = 0;
  for (int i = 0; i < rowCount; ++i) {
    Node& row = rows[static_cast<std::size_t>(i)]->GetNode();
    if (!row.ActiveSelf()) continue;
    const Vec2 at = row.Rect()->AnchoredPosition();
    const float x = (static_cast<float>(i) + 0.5f) * NoviceStarListElement::kWidth;
    const float t = std::abs(x - at.x) / kSlideSpeed;
    longest = std::max(longest, t);
    AnchoredMoveTo(*row.Rect(), {x, at.y}, t, Ease::Linear).Run();
  }
  const float to = ScrollFor(q);
  const float scrollTime = std::abs(to - mContent->AnchoredPosition().x) / kSlideSpeed;
  longest = std::max(longest, scrollTime);
  AnchoredMoveTo(*mContent, {to, 0}, scrollTime, Ease::Linear).Run();
  co_await Seconds(longest);
  AnchoredMoveTo(*mine->Rect(), {mine->Rect()->AnchoredPosition().x, kRowY}, 0.2f).Run();
  co_await Seconds(0.2);
  Fill(false);
  AllowScrolling(true);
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
  if (Text* label = FindText(buy->GetNode(), "Text")) label->GetNode().SetActive(false);
  ui::MakeImage(&buy->GetNode(), "Coin", IconContainer::Instance().GetIcon("qox_shopItem_Coin"), {0.28f, 0.45f}, {60, 60})
      ->SetRaycastTarget(false);
  Text* price = dialog_kit::Label(&buy->GetNode(), "TextPrice", {0.6f, 0.45f}, {160, 60}, 40, {1, 1, 1, 1});
  price->SetOutline(true, rankings_art::kDark, 3);
  Button* no = ui::MakeButton(panel, "ButtonNo", "", {240, 60}, {0.5f, 0.94f});
  if (Image* i = no->GetNode().GetComponent<Image>()) i->SetColor({1, 1, 1, 0});
  dialog_kit::Label(&no->GetNode(), "TextNo", {0.5f, 0.5f}, {240, 60}, 30);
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
  leaving_ = false;
  if (const auto& m = CompetitionOut().unlistedMilestone) m("more_stars_shown", 0);
  CurrentRate = 1;
  UIHelper::UI_Open(mUI, mBG);
  LocalizationManager& loc = LocalizationManager::Instance();
  if (mTextTitle)
    if (auto t = loc.GetText("MoreStarTitle")) {
      // Every "55" in the title reads "5".
      const std::string& from = t->text;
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
  if (mTextStarNum) mTextStarNum->SetText(std::to_string(FixedRate * std::max(0, newStars)));
}

void NoviceStarMoreStarWindow::Buy() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Inventory().gold < kPrice) {
    OpenShop("more_stars");
    return;
  }
  leaving_ = true;
  PlayerInventory inv = player.Inventory();
  inv.SetGold(inv.gold - kPrice);
  player.SetInventory(inv);
  PlayerInventory::ReportGoldCost(CoinCostType::activity, kPrice);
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
  if (auto then = std::exchange(closed_, nullptr)) then();
}

}  // namespace pf
