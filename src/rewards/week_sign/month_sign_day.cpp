/*
 * Builds and drives one day row of the month sign list. Build lays out the nodes, and Awake finds
 * them again by name, so a name changed in one place must change in the other. SetDay stores a
 * copy of the day's data and Refresh turns it into icons, amounts and button states. Claims go to
 * the window through mRoot, and the row never marks itself claimed: it shows a claim only after
 * SetDay brings new data. While enabled, the row updates its count-down every second.
 */
#include "rewards/week_sign/month_sign_day.hpp"

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/common/reward_view_kit.hpp"
#include "rewards/week_sign/month_sign_window.hpp"

namespace pf {
namespace {

using reward_view::Click;
using reward_view::Show;
using reward_view::ShowButton;
using reward_view::Key;
using reward_view::Picture;
constexpr const char* kArt = "art/app/week_sign/";
std::string Art(const char* name) { return std::string(kArt) + name; }
void SetIcon(Image* img, const std::string& name) {
  if (img) img->SetOverrideSprite(IconContainer::Instance().GetIcon(name));
}

Button* GetButton(Node* parent, const char* name, Vec2 anchor, const char* sprite = "art/ui/button_green.svg") {
  Button* b = dialog_kit::TextButton(parent, name, anchor, {150, 70}, sprite);
  // Renamed so that Awake can collect the label into mTextReceive_List, through which Refresh sets
  // the "receive" text. TextButton has to supply a child named "Text", as the result is used
  // unchecked.
  b->GetNode().FindChild("Text")->SetName("TextReceive");
  return b;
}

}  // namespace

// The order of the calls decides what a row shows: the free half takes the first entry and the
// paid half the first two. Moving a line here can therefore change the visible prize.
MonthSignDay::Items MonthSignDay::ListItems(const WeekSignPrize& p) {
  Items out;
  auto add = [&out](int count, const char* icon) {
    // Skipping here keeps icons and texts the same length, so one index fits both.
    if (count <= 0) return;
    out.icons.emplace_back(icon);
    out.texts.push_back("\u00d7" + std::to_string(count));
  };
  add(p.coins, "qox_shopItem_Coin");
  // Kept as an entry of its own: 100 coins and 50 extra coins give two coin icons, not one of 150.
  add(p.extraCoins, "qox_shopItem_Coin");
  add(p.rockets, "qox_shopItem_Rocket");
  add(p.bombs, "qox_shopItem_Bomb");
  add(p.colourBalls, "qox_shopItem_ColorBall");
  add(p.hammers, "qox_shopItem_Hammer");
  add(p.crossRockets, "qox_shopItem_CrossRocket");
  add(p.ferrisWheels, "qox_shopItem_FerrisWheel");
  add(p.lives, "qox_heart");
  if (p.infiniteMinutes > 0) {
    out.icons.emplace_back("qox_heart_Infinite");
    // Up to 59 minutes are shown in minutes and from 60 in whole hours: 59 reads ×59m, 60 reads
    // ×1h and 120 reads ×2h.
    out.texts.push_back(p.infiniteMinutes > 59 ? "\u00d7" + std::to_string(p.infiniteMinutes / 60) + "h"
                                               : "\u00d7" + std::to_string(p.infiniteMinutes) + "m");
  }
  return out;
}

std::pair<std::string, std::string> MonthSignDay::GetFreeFirstItem() const {
  Items items = ListItems(freePrize);
  // A prize with no positive count gives two empty strings, which protects the [0] below.
  if (items.icons.empty()) return {};
  return {items.icons[0], items.texts[0]};
}

MonthSignDay::Items MonthSignDay::GetCashItems() const { return ListItems(cashPrize); }

Node* MonthSignDayElement::Build(Node& parent) {
  Node* row = ui::MakeNode(&parent, "MonthSignDay", {0.5f, 0}, {660, kHeight});
  Image* plate = Picture(row, "Plate", Art("day_plate.svg"), {0.5f, 0.5f}, {660, kHeight});
  plate->SetSlice({40, 40, 40, 40});
  Text* day = dialog_kit::Label(row, "TextDay", {0.5f, 0.1f}, {400, 50}, 34, {1, 1, 1, 1});
  day->SetOutline(true, dialog_kit::kDark, 3);
  // Free half.
  // The halves sit by offset from the middle: the list may give the row another width.
  Node* free = ui::MakeNode(row, "Free", {0.5f, 0.58f}, {300, 230});
  free->Rect()->SetAnchoredPosition({-160, 0});
  Picture(free, "FreePlate", Art("prize_plate.svg"), {0.5f, 0.4f}, {280, 150});
  // Each prize's picture stands above its amount, the two apart.
  Picture(free, "IconFree", "art/items/live.svg", {0.5f, 0.2f}, {76, 76});
  dialog_kit::Label(free, "TextFree", {0.5f, 0.6f}, {200, 36}, 30);
  GetButton(free, "ButtonGetFree", {0.5f, 0.93f});
  // Lies on the same spot as ButtonGetFree; Refresh shows one of the two at most.
  Picture(free, "HasGetFree", Art("claimed.svg"), {0.5f, 0.93f}, {90, 70});
  // Paid half.
  Node* cash = ui::MakeNode(row, "Cash", {0.5f, 0.58f}, {300, 230});
  cash->Rect()->SetAnchoredPosition({160, 0});
  Picture(cash, "CashPlate", Art("prize_plate_gold.svg"), {0.5f, 0.4f}, {280, 150});
  Picture(cash, "IconCash1", "art/items/gold.svg", {0.3f, 0.2f}, {76, 76});
  Picture(cash, "IconCash2", "art/items/gold.svg", {0.7f, 0.2f}, {76, 76});
  dialog_kit::Label(cash, "TextCash1", {0.3f, 0.6f}, {120, 36}, 28);
  dialog_kit::Label(cash, "TextCash2", {0.7f, 0.6f}, {120, 36}, 28);
  GetButton(cash, "ButtonGetCash", {0.5f, 0.93f});
  // Shares its place with ButtonGetCash and HasGetCash, so Refresh must never show two of them
  // together.
  Button* locked = ui::MakeButton(cash, "CanNotGetCash", "art/ui/button_grey.svg", {150, 70}, {0.5f, 0.93f});
  Picture(&locked->GetNode(), "Lock", Art("lock.svg"), {0.5f, 0.5f}, {54, 54});
  Picture(cash, "HasGetCash", Art("claimed.svg"), {0.5f, 0.93f}, {90, 70});
  // Marks.
  Image* today = Picture(row, "Today", Art("today_ribbon.svg"), {0.5f, 0.1f}, {160, 56});
  today->GetNode().Rect()->SetAnchoredPosition({-240, 0});
  dialog_kit::Label(&today->GetNode(), "TextToday", {0.5f, 0.5f}, {150, 44}, 26, {1, 1, 1, 1});
  Image* cd = Picture(row, "CountDownPanel", "art/ui/progress_frame.svg", {0.5f, 0.1f}, {170, 50});
  cd->GetNode().Rect()->SetAnchoredPosition({230, 0});
  Text* cdText = dialog_kit::Label(&cd->GetNode(), "TextCountDown", {0.5f, 0.5f}, {160, 44}, 26, {1, 1, 1, 1});
  cdText->SetOutline(true, dialog_kit::kDark, 3);
  // Added once the tree is complete, because Awake looks its parts up by name.
  row->AddComponent<MonthSignDayElement>();
  return row;
}

void MonthSignDayElement::Awake() {
  Node& n = GetNode();
  mTextDay = FindText(n, "TextDay");
  mIcon_Free = FindImage(n, "IconFree");
  mText_Free = FindText(n, "TextFree");
  mIcon_Cash_1 = FindImage(n, "IconCash1");
  mIcon_Cash_2 = FindImage(n, "IconCash2");
  mText_Cash_1 = FindText(n, "TextCash1");
  mText_Cash_2 = FindText(n, "TextCash2");
  mButtonGet_Free = FindButton(n, "ButtonGetFree");
  mHasGet_Free = n.FindDeep("HasGetFree");
  mButtonGet_Cash = FindButton(n, "ButtonGetCash");
  mCanNotGet_Cash = FindButton(n, "CanNotGetCash");
  mHasGet_Cash = n.FindDeep("HasGetCash");
  mToday = n.FindDeep("Today");
  mTextToday = FindText(n, "TextToday");
  mText_CountDown = FindText(n, "TextCountDown");
  // The locked button is left out, as it holds a lock picture and no label.
  for (Button* b : {mButtonGet_Free, mButtonGet_Cash})
    if (b)
      if (Text* t = FindText(b->GetNode(), "TextReceive")) mTextReceive_List.push_back(t);
}

void MonthSignDayElement::Start() {
  // The handlers read row_ at the moment of the click, so they are bound once and still claim the
  // right day after a later SetDay. Without a row or a window, a click only gives its click
  // response.
  if (mButtonGet_Free)
    mButtonGet_Free->OnClick([this] {
      Click();
      if (hasRow_ && mRoot) mRoot->ClaimFree(row_.day);
    });
  if (mButtonGet_Cash)
    mButtonGet_Cash->OnClick([this] {
      Click();
      if (hasRow_ && mRoot) mRoot->ClaimCash(row_.day);
    });
  if (mCanNotGet_Cash)
    mCanNotGet_Cash->OnClick([] {
      // A locked paid prize claims nothing and only shows a tip.
      Click();
      reward_view::ShowTipText("MonthSignTipText");
    });
}

void MonthSignDayElement::OnEnable() {
  reward_view::EverySecond(this, GetNode(), [this] { UpdateOpenCountDown(); });
}

// Ends the tick that OnEnable started with this row as owner, so its callback doesn't run on a
// disabled row.
void MonthSignDayElement::OnDisable() { Tasks().StopOwner(this); }

void MonthSignDayElement::UpdateOpenCountDown() {
  // The panel is reached as the text's parent, so the text has to stay a direct child of
  // CountDownPanel.
  Node* panel = mText_CountDown ? mText_CountDown->GetNode().Parent() : nullptr;
  // Rows without a visible count-down stop here, so their ticks cost almost nothing.
  if (!hasRow_ || !panel || !panel->ActiveSelf()) return;
  // Worked out from the clock each time instead of counted down, so a late or missed tick causes
  // no drift. With openTime 60 seconds ahead, it formats 60.
  mText_CountDown->SetText(UIHelper::FormatTime(static_cast<int>(row_.openTime - Wall().NowUtc())));
}

void MonthSignDayElement::SetDay(const MonthSignDay& row) {
  row_ = row;
  // Set before Refresh, which does nothing until a row has been given.
  hasRow_ = true;
  Refresh();
}

void MonthSignDayElement::Refresh() {
  if (!hasRow_) return;
  Key(mTextDay, row_.GetDayTextKey());
  const auto [freeIcon, freeText] = row_.GetFreeFirstItem();
  SetIcon(mIcon_Free, freeIcon);
  if (mText_Free) mText_Free->SetText(freeText);
  const MonthSignDay::Items cash = row_.GetCashItems();
  Image* icons[] = {mIcon_Cash_1, mIcon_Cash_2};
  Text* texts[] = {mText_Cash_1, mText_Cash_2};
  for (std::size_t i = 0; i < 2; ++i) {
    if (i < cash.icons.size()) SetIcon(icons[i], cash.icons[i]);
    // A slot without an item gets an empty text, so a reused row doesn't keep an old amount. Items
    // beyond the second are not shown.
    if (texts[i]) texts[i]->SetText(i < cash.texts.size() ? cash.texts[i] : std::string());
  }
  // A day not yet reached shows no button and no claimed mark. Once it is reached, each half shows
  // exactly one: for the paid half, claimed comes first, then the claim button if unlocked, else
  // the lock.
  const bool r = row_.reached;
  ShowButton(mButtonGet_Free, r && !row_.freeClaimed);
  Show(mHasGet_Free, r && row_.freeClaimed);
  ShowButton(mButtonGet_Cash, r && !row_.cashClaimed && row_.cashUnlocked);
  ShowButton(mCanNotGet_Cash, r && !row_.cashClaimed && !row_.cashUnlocked);
  Show(mHasGet_Cash, r && row_.cashClaimed);
  Show(mToday, row_.today);
  Key(mTextToday, "Today");
  for (Text* t : mTextReceive_List) Key(t, "receive");
  // Runs over the amounts and the count-down; the day title and the button labels get their text
  // through Key instead.
  for (Text* t : {mText_Free, mText_Cash_1, mText_Cash_2, mText_CountDown}) dialog_kit::ApplyLanguageStyle(t);
  // Has to come before UpdateOpenCountDown, which skips a hidden panel; the other way round, a
  // panel just shown would keep old text until the next tick.
  Show(mText_CountDown ? mText_CountDown->GetNode().Parent() : nullptr, row_.showsCountDown);
  UpdateOpenCountDown();
}

}  // namespace pf
