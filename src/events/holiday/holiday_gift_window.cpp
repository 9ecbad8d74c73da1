/*
 * Builds the three-egg gift window, then runs one showing of it from the eggs dropping in to the
 * coins flying out. Fill lays out the nodes and adds the window component, whose Awake finds those
 * nodes again by name. OnEnable resets the showing and starts DropIn; a tap leads through
 * Egg_Click to FirstSmash, and a rewarded video leads through OnAdsRewarded to VideoSmash. Both
 * tasks take prizes from the manager named by look_ and collect them in wonPrizes_, which
 * CloseFinished adds up. The flags tapsOn_, smashed_, videoArmed_ and closing_ keep a step from
 * running twice.
 */
#include "events/holiday/holiday_gift_window.hpp"

#include <string>
#include <utility>

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/holiday/holiday_ui.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"

namespace pf {

using namespace holiday_ui;

namespace {

constexpr const char* kVideoUnit = "smasheggs";
// Indexed by egg position, which is also the name of the egg's button and the suffix of its hammer
// and slot.
constexpr float kEggX[HolidayGiftWindow::kEggs] = {0.2f, 0.5f, 0.8f};
constexpr float kEggY = 0.56f;
constexpr int kCoinsPerIcon = 5;
// Distances above the slot's own origin; OnEnable of the element negates them because y grows
// downward.
constexpr float kRiseFrom = 130, kRiseTo = 220;

// An empty token means there is nothing to report for this purpose, so the call is skipped.
void Token(const char* purpose) {
  const std::string& t = Platform().Analytics().UnlistedToken(purpose);
  if (!t.empty()) Platform().Native().TrackMilestone(t);
}

void ShowButton(Button* b, bool on) {
  if (b) b->GetNode().SetActive(on);
}

}  // namespace

// ---- prize element ----

void HolidayGiftElement::Awake() {
  mIcon = FindImage(GetNode(), "Icon");
  mTextNum = FindText(GetNode(), "TextNum");
}

// The first amount of at least 1 wins, and minutes of unlimited lives are what is left when the
// seven others are 0. With Bomb = 1 the loop stops at its third entry and gives "×1"; with
// InfiniteLifeMinutes = 30 it runs through and gives "×30m".
std::string HolidayGiftElement::AmountText(const HolidayGiftPrize& p) {
  const int amounts[] = {p.Coin, p.Rocket, p.Bomb, p.ColorBall, p.Hammer, p.CrossRocket, p.FerrisWheel};
  for (int a : amounts)
    if (a >= 1) return Times(a);
  return Times(p.InfiniteLifeMinutes) + "m";
}

// kIcons and amounts run in parallel, in the same order as in AmountText, so a new kind of prize
// needs its place in all three lists. With Hammer = 1 the loop stops at i = 4 and takes the hammer
// icon; with no match the infinite heart stays.
void HolidayGiftElement::Show(const HolidayGiftPrize& p) {
  static constexpr const char* kIcons[] = {"qox_shopItem_Coin",      "qox_shopItem_Rocket",      "qox_shopItem_Bomb",
                                           "qox_shopItem_ColorBall", "qox_shopItem_Hammer",      "qox_shopItem_CrossRocket",
                                           "qox_shopItem_FerrisWheel"};
  const int amounts[] = {p.Coin, p.Rocket, p.Bomb, p.ColorBall, p.Hammer, p.CrossRocket, p.FerrisWheel};
  const char* icon = "qox_heart_Infinite";
  for (int i = 0; i < 7; ++i)
    if (amounts[i] >= 1) {
      icon = kIcons[i];
      break;
    }
  if (mIcon) mIcon->SetSprite(IconContainer::Instance().GetIcon(icon));
  if (mTextNum) {
    mTextNum->SetText(AmountText(p));
    dialog_kit::ApplyLanguageStyle(mTextNum);
  }
}

// Activating the node plays the rise. The start and end heights are fixed values, not offsets from
// the current place, so showing the element again in a later showing doesn't move it further up.
void HolidayGiftElement::OnEnable() {
  Node& n = GetNode();
  const Vec2 at = n.LocalPosition();
  n.SetLocalScale(0.5f);
  n.SetLocalPosition({at.x, -kRiseFrom});
  Sequence()
      .Append(LocalMoveTo(n, {at.x, -kRiseTo}, 0.2f, Ease::OutSine))
      .Append(ScaleTo(n, 1.f, 0.2f, Ease::OutBack))
      .Run(&n);
}

void ScreenRectHolder::Start() {
  const Vec2 size = Screen::Size();
  const std::array<float, 4> screen{0, 0, size.x, size.y};
  if (screen != rect) rect = screen;
}

// ---- window ----

void HolidayGiftWindow::Build(Node& window, const HolidayGiftLook&) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 820});
  ui->AddComponent<CanvasGroup>();
  ui->AddComponent<ScreenRectHolder>();
  dialog_kit::Paragraph(ui, "Text_1", {0.5f, 0.09f}, {560, 100}, 32);
  dialog_kit::Paragraph(ui, "Text_2", {0.5f, 0.09f}, {560, 100}, 32);
  Node* eggs = ui::MakeNode(ui, "Eggs", {0.5f, 0.5f}, {660, 820});
  Node* hammers = ui::MakeNode(ui, "Hammers", {0.5f, 0.5f}, {660, 820});
  Node* elements = ui::MakeNode(ui, "Elements", {0.5f, 0.5f}, {660, 820});
  for (int i = 0; i < kEggs; ++i) {
    const std::string n = std::to_string(i);
    ui::MakeButton(eggs, n, Art(("egg_" + n + ".svg").c_str()), {150, 170}, {kEggX[i], kEggY});
    Image* hammer = ui::MakeImage(hammers, "Hammer_" + n, Art("hammer.svg"), {kEggX[i] + 0.08f, kEggY - 0.14f}, {110, 110});
    // The hammer lies close over its egg and must let taps through to it.
    hammer->SetRaycastTarget(false);
    hammer->GetNode().SetActive(false);
    // The slot holds the egg's place, so the element inside can animate in coordinates that start
    // at the egg.
    Node* slot = ui::MakeNode(elements, "Slot_" + n, {kEggX[i], kEggY}, {10, 10});
    Node* e = ui::MakeNode(slot, "Element", {0.5f, 0.5f}, {150, 130});
    ui::MakeImage(e, "Icon", IconContainer::Instance().GetIcon("qox_shopItem_Coin"), {0.5f, 0.35f}, {90, 90})
        ->SetRaycastTarget(false);
    dialog_kit::Label(e, "TextNum", {0.5f, 0.9f}, {150, 44}, 32);
    // Stays inactive until a prize is known: activation is what starts the rise.
    e->SetActive(false);
  }
  ui::MakeNode(ui, "CoinStartPos", {0.5f, 0.5f}, {10, 10});
  Button* ads = dialog_kit::TextButton(ui, "ButtonAds", {0.5f, 0.81f}, {300, 100});
  ui::MakeImage(&ads->GetNode(), "VideoIcon", "art/app/special/video.svg", {0.12f, 0.2f}, {56, 56})->SetRaycastTarget(false);
  dialog_kit::TextButton(ui, "ButtonNoThanks", {0.5f, 0.93f}, {400, 70}, "art/ui/button_grey.svg");
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.85f}, {300, 100});
}

// Defined here and not in the header, so it exists for the types instantiated at the end of the
// file. A further gift window needs its own line there and its own element type below.
template <class Self>
void HolidayGiftWindowOf<Self>::Fill(Node& window) {
  Build(window, Self::Look());
  Node* elements = window.FindDeep("Elements");
  for (int i = 0; elements && i < kEggs; ++i)
    if (Node* e = elements->FindDeep("Slot_" + std::to_string(i))) {
      if (Node* el = e->FindChild("Element")) {
        if constexpr (std::is_same_v<Self, MotherDayGiftWindow>) el->AddComponent<MotherDayGiftElement>();
        else el->AddComponent<FatherDayGiftElement>();
      }
    }
  // Added last, because Awake of the window looks up the nodes and the element components made
  // above.
  window.AddComponent<Self>();
}

void HolidayGiftWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mText_1 = FindText(w, "Text_1");
  mText_2 = FindText(w, "Text_2");
  Node* eggs = w.FindDeep("Eggs");
  Node* hammers = w.FindDeep("Hammers");
  Node* elements = w.FindDeep("Elements");
  for (int i = 0; i < kEggs; ++i) {
    const std::string n = std::to_string(i);
    if (eggs) mEggObjectList[std::size_t(i)] = FindButton(*eggs, n);
    if (hammers) mHammerEffectList[std::size_t(i)] = hammers->FindChild("Hammer_" + n);
    // Looked up by the base type, which serves the elements of both windows.
    if (elements)
      if (Node* slot = elements->FindChild("Slot_" + n))
        if (Node* e = slot->FindChild("Element")) mElementList[std::size_t(i)] = e->GetComponent<HolidayGiftElement>();
  }
  mButtonAds = FindButton(w, "ButtonAds");
  mButtonNoThanks = FindButton(w, "ButtonNoThanks");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mCoinStartPos = w.FindDeep("CoinStartPos");
  if (mButtonAds) mButtonAds->OnClick([this] { Video_Click(); });
  if (mButtonNoThanks) mButtonNoThanks->OnClick([this] { Close_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Close_Click(); });
  for (int i = 0; i < kEggs; ++i)
    if (Button* egg = mEggObjectList[std::size_t(i)]) egg->OnClick([this, name = egg->GetNode().Name()] {
        Click();
        // An egg answers to its name: its position.
        if (name.size() == 1 && name[0] >= '0' && name[0] < '0' + kEggs) Egg_Click(name[0] - '0');
      });
  // Eggs break by taps and the video alone: the back key does nothing here.
  mAc_ESC = [](Node*) {};
  const RewardedVideoPlacement placement = look_.placement;
  const char* type = look_.type;
  // The handler holds the type name and not this window: it looks the window up again at each
  // report, so it doesn't depend on this object still existing.
  Platform().Dispatch().Register(placement, [type] {
    Node* n = PanelHelper::Instance().GetWindow(type);
    auto* w = n ? n->GetComponent<HolidayGiftWindow>() : nullptr;
    // A video that ends after the window went, or a second report of one, pays nothing.
    if (w && n->ActiveInHierarchy() && w->AwaitingVideo()) w->OnAdsRewarded();
  });
}

void HolidayGiftWindow::Start() {
  ButtonKey(mButtonAds, "Video");
  ButtonKey(mButtonNoThanks, "NoThanks");
  // The decline stays on one line, as long as its language needs.
  if (Text* t = mButtonNoThanks ? FindText(mButtonNoThanks->GetNode(), "Text") : nullptr) {
    // ButtonKey has to set the text before this, since the width is measured from the text in
    // place, without wrapping.
    t->SetWrap(false);
    if (auto* r = t->GetNode().Rect()) r->SetSize({t->PreferredWidth(), 70});
  }
  ButtonKey(mButtonClaim, "Claim");
  Key(mText_1, "MotherDayGiftBox_1");
  Key(mText_2, "MotherDayGiftBox_2");
}

// Puts back what the last showing changed: the UI hidden by Close_Click, the eggs hidden by
// SmashEgg, the prizes and the flags. close_ is left alone, so a callback set before the window
// shows is kept.
void HolidayGiftWindow::OnEnable() {
  WindowBase::OnEnable();
  wonPrizes_.clear();
  smashOrder_.clear();
  smashed_ = videoArmed_ = closing_ = false;
  Show(mUI, true);
  if (auto* group = mUI ? mUI->GetComponent<CanvasGroup>() : nullptr) {
    group->SetAlpha(0);
    FadeTo(*group, 1, 0.3f).Run();
  }
  if (Image* bg = mBG ? mBG->GetComponent<Image>() : nullptr) {
    Color c = bg->GetColor();
    c.a = 0;
    bg->SetColor(c);
    FadeTo(*bg, 0.8f, 0.3f).Run();
  }
  for (int i = 0; i < kEggs; ++i) {
    if (Button* egg = mEggObjectList[std::size_t(i)]) egg->GetNode().SetActive(true);
    Show(mHammerEffectList[std::size_t(i)], false);
    if (HolidayGiftElement* e = mElementList[std::size_t(i)]) e->GetNode().SetActive(false);
  }
  Show(mText_1, true);
  Show(mText_2, false);
  ShowButton(mButtonAds, false);
  ShowButton(mButtonNoThanks, false);
  ShowButton(mButtonClaim, false);
  // Taps stay off until DropIn has brought down the last egg.
  EggTaps(false);
  Tasks().Start(this, DropIn());
}

// Ends a running DropIn or smash with the window; a smash stopped before its GetPrize call has
// drawn nothing.
void HolidayGiftWindow::OnDisable() { Tasks().StopOwner(this); }

// The flag stops Egg_Click itself, while the raycast setting stops the touch before it reaches the
// button.
void HolidayGiftWindow::EggTaps(bool on) {
  tapsOn_ = on;
  for (Button* egg : mEggObjectList)
    if (egg)
      if (Image* img = egg->GetNode().GetComponent<Image>()) img->SetRaycastTarget(on);
}

// Brings the eggs down one after another, 0.2 seconds apart, and opens the taps about 0.6 seconds
// after the first. Each egg starts 400 above the place it was found in and lands back on it.
Task HolidayGiftWindow::DropIn() {
  co_await NextFrame();
  for (int i = 0; i < kEggs; ++i) {
    if (Node* h = mHammerEffectList[std::size_t(i)]) {
      h->SetActive(true);
      h->SetRotation(0);
    }
    if (Button* egg = mEggObjectList[std::size_t(i)]) {
      Node& n = egg->GetNode();
      const Vec2 at = n.LocalPosition();
      n.SetLocalPosition({at.x, at.y - 400});
      LocalMoveTo(n, at, 0.2f, Ease::OutBack).Run();
    }
    Sequence().AppendInterval(0.2f).Call([] { AudioManager::Instance().PlaySound("qox_sound_boxDropDown"); }).Run(this);
    co_await Seconds(0.2);
  }
  EggTaps(true);
}

// Accepts one egg per showing and fixes the order for the whole of it: the tapped egg, then the
// others from left to right. A tap on position 1 gives {1, 0, 2}, so the video later breaks 0 and
// then 2.
void HolidayGiftWindow::Egg_Click(int position) {
  if (!tapsOn_ || smashed_ || position < 0 || position >= kEggs) return;
  smashed_ = true;
  smashOrder_ = {position};
  for (int i = 0; i < kEggs; ++i)
    if (i != position) smashOrder_.push_back(i);
  Tasks().Start(this, FirstSmash());
}

void HolidayGiftWindow::PlayOpen(int egg) {
  // The hammer's "Open": it swings down onto its egg and back.
  Node* h = mHammerEffectList[std::size_t(egg)];
  if (!h) return;
  // Drops a swing still under way, so that the new one starts from the upright position.
  Tweens().KillOwner(h);
  h->SetRotation(0);
  Sequence().Append(RotateTo(*h, 50, 0.15f, Ease::InQuad)).Append(RotateTo(*h, 0, 0.15f, Ease::OutQuad)).Run(h);
}

// The Father's Day egg stays in view behind its prize; the other look hides it until the next
// OnEnable.
void HolidayGiftWindow::SmashEgg(int egg) {
  if (!look_.father)
    if (Button* b = mEggObjectList[std::size_t(egg)]) b->GetNode().SetActive(false);
  AudioManager::Instance().PlaySound("qox_sound_create");
}

Task HolidayGiftWindow::FirstSmash() {
  Token("holiday_gift_first_egg");
  EggTaps(false);
  const int e = smashOrder_[0];
  PlayOpen(e);
  // Covers the whole swing of PlayOpen, 0.15 seconds down and 0.15 back.
  co_await Seconds(0.3);
  SmashEgg(e);
  // The manager's first call of a run gives one prize, already granted when it returns. An empty
  // result leaves the egg without an element, and the buttons still follow so the window can be
  // closed.
  const std::vector<HolidayGiftPrize> got = look_.manager().GetPrize();
  wonPrizes_.insert(wonPrizes_.end(), got.begin(), got.end());
  if (!got.empty())
    if (HolidayGiftElement* el = mElementList[std::size_t(e)]) {
      el->GetNode().SetActive(true);
      el->Show(got[0]);
    }
  co_await Seconds(0.4);
  Show(mText_1, false);
  // The strategy is asked for the Father's Day look alone; Mother's Day depends just on a video
  // being ready.
  const bool noVideo =
      look_.father && FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::no_ads_double);
  if (!noVideo && Platform().Native().IsRewardedVideoReady(kVideoUnit)) {
    ShowButton(mButtonAds, true);
    ShowButton(mButtonNoThanks, true);
    Show(mText_2, true);
    ShowButton(mButtonClaim, false);
    Token("holiday_gift_video_offer");
    Platform().AdFunnel().TrackAdShowButton(look_.placement);
  } else {
    ShowButton(mButtonAds, false);
    ShowButton(mButtonNoThanks, false);
    ShowButton(mButtonClaim, true);
  }
}

void HolidayGiftWindow::Video_Click() {
  Click();
  // Refuses a second tap while a video is pending, and a call before an egg was chosen, when
  // smashOrder_ is still empty.
  if (videoArmed_ || smashOrder_.size() < std::size_t(kEggs)) return;
  // Armed before the video starts, so a report that arrives during PlayVideoAds already counts.
  videoArmed_ = true;
  GameInterfaceManager& videos = Platform().Receiver();
  videos.SetCurrentPlacement(look_.placement);
  videos.PlayVideoAds(kVideoUnit);
  Token("holiday_gift_video_click");
}

void HolidayGiftWindow::OnAdsRewarded() {
  if (!videoArmed_) return;
  // Disarmed before the smash starts: a repeated report then returns above and can't draw again.
  videoArmed_ = false;
  ShowButton(mButtonAds, false);
  ShowButton(mButtonNoThanks, false);
  Show(mText_2, false);
  Tasks().Start(this, VideoSmash());
}

Task HolidayGiftWindow::VideoSmash() {
  const int second = smashOrder_[1], third = smashOrder_[2];
  PlayOpen(second);
  co_await Seconds(0.3);
  SmashEgg(second);
  // One call draws and grants both remaining prizes, so the third egg's prize belongs to the
  // player before that egg breaks. The last egg shows got[1] and must not call GetPrize again.
  const std::vector<HolidayGiftPrize> got = look_.manager().GetPrize();
  wonPrizes_.insert(wonPrizes_.end(), got.begin(), got.end());
  if (!got.empty())
    if (HolidayGiftElement* el = mElementList[std::size_t(second)]) {
      el->GetNode().SetActive(true);
      el->Show(got[0]);
    }
  co_await Seconds(0.4);
  PlayOpen(third);
  co_await Seconds(0.3);
  SmashEgg(third);
  if (got.size() >= 2)
    if (HolidayGiftElement* el = mElementList[std::size_t(third)]) {
      el->GetNode().SetActive(true);
      el->Show(got[1]);
    }
  co_await Seconds(0.4);
  ShowButton(mButtonClaim, true);
}

// Serves both the decline and the claim button. Disarming the video here means that a report
// arriving during the 0.3 second fade pays nothing.
void HolidayGiftWindow::Close_Click() {
  Click();
  if (closing_) return;
  closing_ = true;
  videoArmed_ = false;
  Show(mUI, false);
  Image* bg = mBG ? mBG->GetComponent<Image>() : nullptr;
  if (!bg) {
    CloseFinished();
    return;
  }
  FadeTo(*bg, 0, 0.3f).OnComplete([this] { CloseFinished(); }).Run();
}

void HolidayGiftWindow::CloseFinished() {
  PanelHelper::Instance().HideWindow(look_.type);
  Vec2 from{0, 0};
  if (mCoinStartPos) {
    const auto* canvas = GetNode().GetComponent<Canvas>();
    // Scales the position by the canvas factor for FlyCoins: at a factor of 1.5, x = 200 becomes
    // 300. Without a canvas or a positive factor it stays as it is.
    const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
    const Vec2 p = mCoinStartPos->WorldPosition();
    from = {p.x * k, p.y * k};
  }
  int coins = 0;
  for (const HolidayGiftPrize& p : wonPrizes_) coins += p.Coin;
  // Taken out of the member, so it runs once and the next showing starts without it. The lambda
  // below holds its own copy and needs nothing from the window while the coins fly.
  std::function<void()> run = std::exchange(close_, nullptr);
  if (coins > 0) {
    // Passes a number of icons, not coins: 150 coins fly as 30. Prizes without coins skip the
    // flight and go straight to the callback.
    FlyCoins(from.x, from.y, coins / kCoinsPerIcon, [run] {
      if (run) run();
    });
  } else if (run) {
    run();
  }
}

// Static because the base constructor needs it before the window is a Self, and kept in a static
// local because look_ is a reference to it. The manager is stored as a function, so its singleton
// is fetched when a prize is drawn.
const HolidayGiftLook& MotherDayGiftWindow::Look() {
  static const HolidayGiftLook look{
      kType, []() -> HolidayGiftManager& { return MotherDayGiftManager::Instance(); }, RewardedVideoPlacement::motherDayGift,
      false};
  return look;
}

const HolidayGiftLook& FatherDayGiftWindow::Look() {
  static const HolidayGiftLook look{
      kType, []() -> HolidayGiftManager& { return FatherDayGiftManager::Instance(); }, RewardedVideoPlacement::fatherDayGift,
      true};
  return look;
}

template class HolidayGiftWindowOf<MotherDayGiftWindow>;
template class HolidayGiftWindowOf<FatherDayGiftWindow>;

}  // namespace pf
