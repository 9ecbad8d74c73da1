/*
 * Builds the lucky draw's panel and plays what a win does to it. Make creates the nodes and binds
 * the fields; the victory window then sets the values from before the win and calls either
 * ProgressAdd or GetOneTicket. Both read the new values from the lucky-draw links and start FillTo
 * for the bar, and GetOneTicket also sends a ticket to the counter, where OnTicketArrived brings
 * the panel in line with the links. A click opens the draw or, when that isn't possible, a notice.
 */
#include "level_ui/victory_luck_draw_widget.hpp"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf {
namespace {

constexpr float kFillDelay = 0.5f, kFillSeconds = 0.2f;
constexpr int kEffectOrder = 21;

// At least 1, because the progress is divided by it.
int Goal() { return std::max(1, luck_draw_links::Value(LuckDrawEntry().currentGoal, 1)); }
void Sound(const char* name) { AudioManager::Instance().PlaySound(name); }

}  // namespace

VictoryLuckDrawWidget* VictoryLuckDrawWidget::Instance = nullptr;

VictoryLuckDrawWidget::VictoryLuckDrawWidget() { Instance = this; }
VictoryLuckDrawWidget::~VictoryLuckDrawWidget() {
  // Leaves the pointer alone when a newer widget has taken it over.
  if (Instance == this) Instance = nullptr;
}

VictoryLuckDrawWidget* VictoryLuckDrawWidget::Make(Node& parent) {
  Button* panel = ui::MakeButton(&parent, "LuckDrawWidget", "art/ui/panel_frame.svg", {460, 120}, {0.5f, 0.5f});
  Node* n = &panel->GetNode();
  Text* caption = dialog_kit::Label(n, "TextBigWinner", {0.2f, 0.2f}, {260, 36}, 26, {1, 0.87f, 0.28f, 1});
  caption->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeImage(n, "Frame", "art/ui/progress_frame.svg", {0.2f, 0.62f}, {260, 40})->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(n, "ImageProgress", "art/ui/progress_fill.svg", {0.2f, 0.62f}, {250, 30});
  fill->SetRaycastTarget(false);
  fill->SetFill(FillMethod::Horizontal);
  Text* progress = dialog_kit::Label(n, "TextProgress", {0.2f, 0.62f}, {260, 36}, 26, {1, 1, 1, 1});
  progress->SetOutline(true, dialog_kit::kDark, 3);
  // The counter the ticket flies into.
  Node* counter = ui::MakeNode(n, "TicketCounter", {0.92f, 0.5f}, {100, 80});
  ui::MakeImage(counter, "Ticket", "art/app/wheels/ticket.svg", {0.5f, 0.45f}, {84, 56})->SetRaycastTarget(false);
  Text* num = dialog_kit::Label(counter, "TextTicketNum", {0.8f, 0.85f}, {60, 36}, 28, {1, 1, 1, 1});
  num->SetOutline(true, dialog_kit::kDark, 3);
  // The path of a won ticket: from the right, over the bar, down into the counter.
  Node* path = ui::MakeNode(n, "PosList", {0.5f, 0.5f}, {1, 1});
  const Vec2 points[3] = {{230, -70}, {190, -40}, {151, 0}};
  for (int i = 0; i < 3; ++i)
    ui::MakeNode(path, "Pos" + std::to_string(i), {0.5f, 0.5f}, {1, 1})->GetComponent<RectTransform>()->SetAnchoredPosition(points[i]);
  Image* ticket = ui::MakeImage(n, "TicketObj", "art/app/wheels/ticket.svg", {0.5f, 0.5f}, {84, 56});
  ticket->SetRaycastTarget(false);
  ticket->GetNode().SetActive(false);
  // Hidden until the victory window's layout decides whether the panel belongs on this win.
  n->SetActive(false);
  // Bound now: the victory screen fills the panel in its own OnEnable, before its children wake.
  auto* w = n->AddComponent<VictoryLuckDrawWidget>();
  w->Bind();
  return w;
}

void VictoryLuckDrawWidget::Awake() { Bind(); }

void VictoryLuckDrawWidget::Bind() {
  // Runs from Make and again from Awake. The progress text marks a finished binding; without this
  // check the second run would add the three path points to mPosList again and the ticket would
  // fly its path twice.
  if (mTextProgress) return;
  Node& n = GetNode();
  mT_Shake = n.FindChild("TicketCounter");
  mTextBigWinner = FindText(n, "TextBigWinner");
  if (Node* p = n.FindChild("ImageProgress")) mImageProgress = p->GetComponent<Image>();
  mTextProgress = FindText(n, "TextProgress");
  mTextTicketNum = FindText(n, "TextTicketNum");
  mTicketObj = n.FindChild("TicketObj");
  if (Node* path = n.FindChild("PosList"))
    for (int i = 0; i < 3; ++i) mPosList.push_back(path->FindChild("Pos" + std::to_string(i)));
}

void VictoryLuckDrawWidget::Start() {
  if (Button* b = GetNode().GetComponent<Button>()) b->OnClick([this] { LuckDraw_Click(); });
}

void VictoryLuckDrawWidget::OnEnable() {
  if (mTextBigWinner)
    if (auto t = LocalizationManager::Instance().GetText("BigWinner")) mTextBigWinner->SetText(t->text);
}

void VictoryLuckDrawWidget::OnDisable() {
  // A flight cut short by the screen closing leaves no ticket standing for the next win.
  if (mTicketObj) mTicketObj->SetActive(false);
}

// Sets text and bar at once, with no animation: 2 wins towards a goal of 5 show "2/5" and a bar
// filled to 0.4.
void VictoryLuckDrawWidget::SetProgress(int n) {
  const int goal = Goal();
  if (mTextProgress) mTextProgress->SetText(std::to_string(n) + "/" + std::to_string(goal));
  if (mImageProgress) mImageProgress->SetFillAmount(float(n) / float(goal));
}

void VictoryLuckDrawWidget::SetTickets(int n) {
  if (mTextTicketNum) mTextTicketNum->SetText(std::to_string(n));
}

void VictoryLuckDrawWidget::Refresh() {
  LuckDrawLinks& l = LuckDrawEntry();
  SetProgress(luck_draw_links::Value(l.progress));
  SetTickets(luck_draw_links::Value(l.tickets));
}

void VictoryLuckDrawWidget::FillTo(float amount, std::function<void()> then) {
  // The lambda captures nothing and takes its values as parameters. Those are copied into the
  // coroutine's frame, while captures would vanish with the temporary lambda at the first wait.
  Tasks().Start(this, [](VictoryLuckDrawWidget* w, float amount, std::function<void()> then) -> Task {
    co_await Seconds(kFillDelay);
    // Read after the delay, so the bar moves on from whatever amount it shows by then.
    const float from = w->mImageProgress ? w->mImageProgress->FillAmount() : 0.f;
    for (float t = 0; t < kFillSeconds;) {
      co_await NextFrame();
      // Time is counted in frames of 1/60 second, so the fill takes about 12 frames however long a
      // frame really lasts.
      t += 1.f / 60.f;
      if (w->mImageProgress) w->mImageProgress->SetFillAmount(from + (amount - from) * std::min(1.f, t / kFillSeconds));
    }
    if (then) then();
  }(this, amount, std::move(then)));
}

// The bar runs to the new share first and the text follows when it is full enough. Count and goal
// are taken now, so both show the same state even if the links change during the fill.
void VictoryLuckDrawWidget::ProgressAdd() {
  const int n = luck_draw_links::Value(LuckDrawEntry().progress);
  const int goal = Goal();
  FillTo(float(n) / float(goal), [this, n, goal] {
    if (mTextProgress) mTextProgress->SetText(std::to_string(n) + "/" + std::to_string(goal));
  });
  SetTickets(luck_draw_links::Value(LuckDrawEntry().tickets));
}

void VictoryLuckDrawWidget::GetOneTicket() {
  // The goal that this win completed. The current goal may already be that of the next ticket, so
  // the text ends on the old one, such as "5/5".
  const int g = std::max(1, luck_draw_links::Value(LuckDrawEntry().previousGoal, 1));
  FillTo(1.f, [this, g] {
    if (mTextProgress) mTextProgress->SetText(std::to_string(g) + "/" + std::to_string(g));
  });
  // The counter shows the old count until the ticket lands.
  SetTickets(luck_draw_links::Value(LuckDrawEntry().tickets) - 1);
  if (!mTicketObj) return;
  Node& ticket = *mTicketObj;
  ticket.SetActive(true);
  if (auto* r = ticket.GetComponent<RectTransform>()) r->SetAnchoredPosition(kTicketStart);
  ticket.SetLocalScale(1.f);
  Image* img = ticket.GetComponent<Image>();
  // Transparent during the first second of the flight task, then faded in.
  if (img) img->SetColor({1, 1, 1, 0});
  // The ticket waits 1 second, rises and fades in during the next 0.75, then passes three points
  // at 0.25 each. It lands after about 2.5 seconds, well after the bar has filled at about 0.7.
  Tasks().Start(this, [](VictoryLuckDrawWidget* w, Node* ticket, Image* img) -> Task {
    co_await Seconds(1);
    Sound("qox_sound_StarMove");
    auto* r = ticket->GetComponent<RectTransform>();
    if (r) AnchoredMoveTo(*r, {kTicketStart.x, kTicketStart.y + 10}, 0.5f, Ease::OutBack).Run();
    if (img) FadeTo(*img, 1, 0.5f).Run();
    co_await Seconds(0.75);
    // Along the three points, shrinking a little on the way.
    ScaleTo(*ticket, 0.8f, 0.75f, Ease::InBack).Run();
    for (Node* p : w->mPosList) {
      auto* at = p ? p->GetComponent<RectTransform>() : nullptr;
      if (r && at) AnchoredMoveTo(*r, at->AnchoredPosition(), 0.25f, Ease::InSine).Run();
      // Waits even when a point is missing, which keeps the landing in time with the shrinking.
      co_await Seconds(0.25);
    }
    w->OnTicketArrived();
  }(this, &ticket, img));
}

void VictoryLuckDrawWidget::OnTicketArrived() {
  // Replaces the completed bar and the held-back count with the real values, which may belong to
  // the next goal.
  Refresh();
  if (mTicketObj) mTicketObj->SetActive(false);
  if (mT_Shake) {
    Sequence shake;
    // Five swings of 0.06 seconds that end on scale 1, so the counter keeps its size.
    for (float s : {1.3f, 0.85f, 1.12f, 0.95f, 1.f}) shake.Append(ScaleTo(*mT_Shake, s, 0.06f, Ease::OutSine));
    shake.Run(mT_Shake);
  }
  PlayCollectEffect(mT_Shake);
  Sound("qox_sound_StarArrival");
}

void VictoryLuckDrawWidget::PlayCollectEffect(Node* parent) {
  if (!parent) return;
  Image* fx = ui::MakeImage(parent, "CollectEffect", "art/app/rewards/sparkle.svg", {0.5f, 0.5f}, {70, 70});
  fx->SetRaycastTarget(false);
  Node* n = &fx->GetNode();
  UIHelper::SetSortingOrder(n, kEffectOrder);
  n->SetLocalScale(0.5f);
  ScaleTo(*n, 1.6f, 0.6f, Ease::OutSine).Run();
  FadeTo(*fx, 0, 2.f).Run();
  // Removed when the two-second fade is over; each landing makes a new effect node.
  n->Destroy(2);
}

void VictoryLuckDrawWidget::LuckDraw_Click() {
  Sound("qox_sound_button_clicked");
  LuckDrawLinks& l = LuckDrawEntry();
  if (luck_draw_links::Valid() && l.openDraw) {
    l.openDraw([] {
      // Goes through Instance instead of capturing this, because the widget may be gone by the
      // time the draw calls back.
      if (VictoryLuckDrawWidget::Instance) VictoryLuckDrawWidget::Instance->Refresh();
    });
  } else if (l.openNotice) {
    l.openNotice();
  }
}

}  // namespace pf
