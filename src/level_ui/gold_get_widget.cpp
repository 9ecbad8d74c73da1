#include "level_ui/gold_get_widget.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "board/core/game_status.hpp"
#include "player/level_info.hpp"
#include "level_ui/victory_label.hpp"
#include "player/player_data_manager.hpp"

namespace pf {


int GoldGetWidget::ComputeGoldGain(const LevelInfo& info, const GameStatus& s, int currentLevel) {
  // A won level is worth at least one star, even if its score falls short of the first mark.
  const int stars = std::max(1, UIHelper::GetStarCount(float(s.score) / float(s.scoreTarget)));
  // Two stars against an earlier best of three give 0, not a deduction.
  const int newStars = std::max(0, stars - s.starsBefore);
  const int replayGold = newStars * kCoinsPerNewStar;
  // A replayed level or a thief copy pays for new stars alone: going from one star to three pays
  // 40.
  if (info.kind == LevelKind::thief_copy_level || currentLevel != info.levelIndex) return replayGold;
  // The score adds one coin point per 100, held between 0 and 100, so anything above 10000 adds no
  // more.
  const double scorePart = std::min(std::max(double(s.score) / 100.0, 0.0), 100.0);
  // With 60 for three new stars, a score of 5000, factor 1 and base 10, this is (110 / 160 + 1) *
  // 10 = 16.875, rounded up to 17.
  return int(std::ceil(((replayGold + scorePart) / 160.0 * double(info.goldFactor) + 1) * double(info.goldBase)));
}

GoldGetWidget* GoldGetWidget::Build(Node& parent, Vec2 position) {
  Image* panel = ui::MakeImage(&parent, kName, "art/app/victory/gold_panel.svg", {0.5f, 0.5f}, {420, 120});
  panel->SetRaycastTarget(false);
  panel->GetNode().Rect()->SetAnchoredPosition(position);
  Image* coin = ui::MakeImage(panel, "Coin", "art/ui/coin.svg", {0.16f, 0.5f}, {84, 84});
  coin->SetRaycastTarget(false);
  auto* w = panel->GetNode().AddComponent<GoldGetWidget>();
  w->mPetContent = ui::MakeNode(&panel->GetNode(), "PetContent", {0.5f, 0.5f}, {160, 160});
  w->mPetContent->Rect()->SetAnchoredPosition(kPetAnchor);
  Image* own = ui::MakeImage(w->mPetContent, "OwnFigure", "art/app/preview/girl_normal.svg", {0.5f, 0.5f}, {350, 385});
  own->SetRaycastTarget(false);
  w->mOwnFigure = &own->GetNode();
  w->mOwnFigure->SetLocalScale(kOwnFigureScale);
  w->mOwnFigure->SetActive(false);
  w->mTextCurGold = MakeVictoryLabel(&panel->GetNode(), "TextCurGold", "", 40, {0.48f, 0.5f}, {200, 60});
  w->mTextGoldAdd = MakeVictoryLabel(&panel->GetNode(), "TextGoldAdd", "", 40, {0.8f, 0.5f}, {200, 60});
  w->mTextGoldAdd->SetColor({1.f, 0.88f, 0.3f, 1});
  panel->GetNode().SetActive(false);
  return w;
}

void GoldGetWidget::Show(int gain) {
  gain_ = std::max(0, gain);
  GetNode().SetActive(true);
  if (mTextCurGold) mTextCurGold->SetText(std::to_string(PlayerDataManager::Instance().Inventory().gold));
  if (mTextGoldAdd) mTextGoldAdd->SetText("+0");
  count_ = Tasks().Start(this, CountUp());
  TakeOverPet();
}

void GoldGetWidget::TakeOverPet() {
  // A pet left from an earlier Show goes first, or it would stand under mPetContent together with
  // the new one.
  if (pet_) pet_->Destroy();
  pet_ = pet_links::TakePetObject();
  if (mOwnFigure) mOwnFigure->SetActive(!pet_);
  if (!pet_ || !mPetContent) return;
  pet_->SetParent(mPetContent);
  if (pet_->Rect()) pet_->Rect()->SetAnchoredPosition({0, 0});
  UIHelper::SetSortingOrder(pet_, kPetSortingOrder);
  pet_links::NotifyVictory();
}

void GoldGetWidget::Hide() {
  // Stopped first, so the count does not go on writing to a hidden panel.
  count_.Stop();
  if (pet_) pet_->Destroy();
  pet_ = nullptr;
  if (mOwnFigure) mOwnFigure->SetActive(false);
  GetNode().SetActive(false);
}

Task GoldGetWidget::CountUp() {
  // Until the delay is over the label keeps the "+0" that Show gave it.
  co_await Seconds(kCountDelay);
  curNum_ = 0;
  auto get = [this] { return curNum_; };
  auto set = [this](float v) {
    curNum_ = v;
    if (mTextGoldAdd) mTextGoldAdd->SetText("+" + std::to_string(int(v)));
  };
  TweenHandle count = To(this, get, set, float(gain_), float(kCountSeconds)).Run();
  co_await WaitTween(count);
  // The steps cut fractions off, so a last value just under the goal would read one coin short;
  // the exact number is written at the end.
  if (mTextGoldAdd) mTextGoldAdd->SetText("+" + std::to_string(gain_));
}

}  // namespace pf
