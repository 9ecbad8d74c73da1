#include "competitions/stars/star_collect_activity_window.hpp"

#include <utility>

#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

StarCollectActivityWindow* StarCollectActivityWindow::Instance = nullptr;

namespace {

using namespace star_windows;
constexpr float kListTop = 190, kListHeight = 720;  // ends above the bottom buttons

StarCollectActivityManager& Tournament() { return StarCollectActivityManager::Instance(); }
StarRankingDataManager& Board() { return StarRankingDataManager::Instance(); }

void FillRow(StarBoardElement& row, const RankingEntry& entry, int place) {
  std::string icon;
  int count = 0, cups = 0;
  Tournament().GetRankPrizeDisplay(static_cast<int>(Board().Entries().size()), place, icon, count, cups);
  static_cast<StarCollectRankingElement&>(row).SetData(entry, Board().MyEntry(), icon, count, cups);
}

}  // namespace

StarCollectRankingWidget::StarCollectRankingWidget()
    : StarBoardList({[] { return static_cast<int>(Board().Entries().size()); },
                     [] { return Board().MyEntry(); },
                     [] { return Board().MyRowOffset(); },
                     [](StarBoardElement& row, int index) { FillRow(row, Board().Entries()[index], index); },
                     [](StarBoardElement& row, const RankingEntry& own) { FillRow(row, own, own.Rank); }},
                    kPinnedInset) {}

// ---- rules ----

void StarActivityRulesWidget::Awake() {
  mTextRule = FindText(GetNode(), "TextRule");
  mButtonContinue = FindButton(GetNode(), "ButtonContinue");
}

void StarActivityRulesWidget::Start() {
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnContinue(); });
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void StarActivityRulesWidget::ApplyTexts() {
  if (mTextRule) {
    LocalizationManager& loc = LocalizationManager::Instance();
    std::string text;
    const std::pair<const char*, const char*> parts[] = {{"ActivityRules", ":\r\n"},
                                                         {"ActivityRules_Star_1", "\r\n"},
                                                         {"ActivityRules_Star_2", "\r\n"},
                                                         {"ActivityRules_33", "\r\n"},
                                                         {"ActivityRules_44", "\r\n"}};
    for (auto [key, separator] : parts)
      if (auto t = loc.GetText(key)) text += t->text + separator;
    mTextRule->SetText(text);
    dialog_kit::ApplyLanguageStyle(mTextRule);
  }
  Caption(mButtonContinue, "Continue");
}

void StarActivityRulesWidget::OnContinue() {
  AudioManager::Instance().PlaySound(kClickSound);
  GetNode().SetActive(false);
  Tournament().AddRuleContinue();
  if (StarCollectActivityWindow::Instance) StarCollectActivityWindow::Instance->RefreshList();
}

void SortingOrderHolder::ApplySortingOrder() { UIHelper::SetSortingOrder(&GetNode(), num); }

// ---- the window ----

void StarCollectActivityWindow::Fill(Node& window) {
  Node* panel = rankings_frame::MakeFrame(window, kSortingOrder, "TitleText", "TextTitle");
  rankings_frame::MakeCloseButton(panel);
  CountDownBar(panel, 100);
  Button* rules = ui::MakeButton(panel, "ButtonRules", "art/app/competitions/rules.svg", {72, 72}, {0, 0});
  rules->GetNode().Rect()->SetAnchoredPosition({60, 130});
  StarBoardList::Build(panel, "StarCollectRankingWidget", kListTop, kListHeight, StarBoardElement::Columns::PrizeAndCups,
                       [](Node& row) -> StarBoardElement* { return row.AddComponent<StarCollectRankingElement>(); })
      ->AddComponent<StarCollectRankingWidget>();
  Loading(panel, kListTop + kListHeight / 2);
  BottomButton(panel, "ButtonClaim", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonPlay", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonContinue", 0, "art/ui/button_blue.svg");
  // The rules page over the board, hidden until its button opens it.
  Node* page = rankings_frame::TopNode(panel, "StarActivityRulesWidget", kListTop, {600, kListHeight});
  page->Rect()->SetPivot({0.5f, 0});
  Image* sheet = page->AddComponent<Image>();
  sheet->SetSprite("art/app/rankings/row.svg");
  sheet->SetSlice({40, 40, 40, 40});
  Text* rule = dialog_kit::Paragraph(page, "TextRule", {0.5f, 0.42f}, {540, 600}, 28);
  rule->SetAlign(TextAlign::Left);
  dialog_kit::TextButton(page, "ButtonContinue", {0.5f, 0.9f}, {280, 100}, "art/ui/button_blue.svg");
  page->AddComponent<StarActivityRulesWidget>();
  page->SetActive(false);
  window.AddComponent<StarCollectActivityWindow>();
}

void StarCollectActivityWindow::Awake() {
  Instance = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  // The rules page has a continue button of its own: this one sits on the panel.
  if (mUI)
    if (Node* n = mUI->FindChild("ButtonContinue")) mButtonContinue = n->GetComponent<Button>();
  if (Node* n = w.FindDeep("StarCollectRankingWidget")) mRankingListObj = n->GetComponent<StarCollectRankingWidget>();
  mLoading = w.FindDeep("Loading");
  mRules = w.FindDeep("StarActivityRulesWidget");
  Keep(Board().RequestSent.Connect([this] {
    if (GetNode().ActiveInHierarchy()) Show(mLoading, true);
  }));
  Keep(Board().Changed.Connect([this] {
    if (!GetNode().ActiveInHierarchy()) return;
    RefreshList();
    Show(mLoading, false);
  }));
}

void StarCollectActivityWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Leave(false); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Leave(false); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Leave(true); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (Button* rules = FindButton(GetNode(), "ButtonRules"))
    rules->OnClick([this] {
      AudioManager::Instance().PlaySound(kClickSound);
      Show(mRules, true);
    });
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Leave(false);
  };
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void StarCollectActivityWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "StarTournament");
  Caption(mButtonClaim, "Claim");
  Caption(mButtonPlay, "Play");
  Caption(mButtonContinue, "Continue");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
}

void StarCollectActivityWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  Platform().Native().HideBanner();
  gate_.Start();
  Tournament().AddPopCount();
  UIHelper::UI_Open(mUI, mBG);
  Show(mButtonClaim ? &mButtonClaim->GetNode() : nullptr, false);
  Board().RequestRanking();
  RefreshList();
  Tasks().Start(this, [](StarCollectActivityWindow* w) -> Task {
    for (;;) {
      ShowCountDown(w->mTextCountDown, Tournament().GetSecondsLeft());
      co_await Seconds(1);
    }
  }(this));
}

void StarCollectActivityWindow::OnDisable() {
  Tasks().StopOwner(this);
  for (Button* b : {mButtonClaim, mButtonPlay, mButtonContinue})
    if (b) {
      b->GetNode().SetLocalScale(1);
      b->GetNode().SetActive(false);
    }
  Show(mLoading, false);
  if (Platform().Native().BannerAllowed()) Platform().Native().ShowBanner();
}

void StarCollectActivityWindow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

StarCollectActivityWindow::~StarCollectActivityWindow() {
  if (Instance == this) Instance = nullptr;
}

void StarCollectActivityWindow::Update(const FrameClock& clock) {
  rankings_frame::SpinLoading(mLoading, clock.Delta());
  gate_.Update(clock.Delta(), mLoading, mButtonClaim ? &mButtonClaim->GetNode() : nullptr,
               !leaving_ && Tournament().CanClaimRankPrize());
}

void StarCollectActivityWindow::OpenWithCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  RefreshButtons();
}

void StarCollectActivityWindow::RefreshList() {
  if (mRankingListObj) {
    mRankingListObj->GetNode().SetActive(true);
    mRankingListObj->RefreshList(true);
    mRankingListObj->UpdateSelfElement(0);
  }
  RefreshButtons();
}

void StarCollectActivityWindow::RefreshButtons() {
  if (Tournament().CanClaimRankPrize()) {
    for (Button* b : {mButtonPlay, mButtonContinue, mButtonClose})
      if (b) b->GetNode().SetActive(false);
    return;
  }
  if (mButtonClaim) mButtonClaim->GetNode().SetActive(false);
  if (mButtonPlay) mButtonPlay->GetNode().SetActive(play_ != nullptr);
  if (mButtonContinue) mButtonContinue->GetNode().SetActive(play_ == nullptr);
  if (mButtonClose) mButtonClose->GetNode().SetActive(true);
}

void StarCollectActivityWindow::Leave(bool play) {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  Tournament().CheckExpire();
  Tournament().TryOpen();
  auto then = std::exchange(play ? play_ : close_, nullptr);
  UIHelper::UI_Close(mUI, mBG, [then = std::move(then)] {
    PanelHelper::Instance().HideWindow(kType);
    if (then) then();
  });
}

void StarCollectActivityWindow::Claim_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  // Hidden at once, and the manager tests again: a second tap pays nothing.
  PanelHelper::Instance().HideWindow(kType);
  ClaimThenShow([] { return RewardItemsOf(Tournament().ClaimRankPrize()); }, std::exchange(close_, nullptr));
}

}  // namespace pf
