/*
 * Draws two small parts of the lucky draw window from the manager's state: a ticker of news lines
 * and a bar of won levels. The ticker reads its lines once when it is enabled and then lets two
 * texts change places, one leaving through the top while the other comes up from below. The bar
 * copies the manager's numbers whenever Refresh is called, which happens on enabling, so a later
 * change of progress shows after another call.
 */
#include "rewards/wheels/luck_draw_widgets.hpp"

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/wheels/luck_draw_manager.hpp"

namespace pf {
namespace {

// Gives the position relative to the anchor. It can be copied from a mark to a text because Make
// anchors both to the middle of the band; a missing node counts as the middle.
Vec2 PositionOf(Node* n) {
  auto* r = n ? n->GetComponent<RectTransform>() : nullptr;
  return r ? r->AnchoredPosition() : Vec2{};
}

void Place(Text* t, Node* at) {
  if (!t) return;
  if (auto* r = t->GetNode().GetComponent<RectTransform>()) r->SetAnchoredPosition(PositionOf(at));
}

void MoveTo(Text* t, Node* at) {
  if (!t) return;
  if (auto* r = t->GetNode().GetComponent<RectTransform>())
    AnchoredMoveTo(*r, PositionOf(at), LuckDrawTipWidget::kMoveSeconds, Ease::OutSine).Run();
}

}  // namespace

// ---- ticker ----

LuckDrawTipWidget* LuckDrawTipWidget::Make(Node* parent, const char* name, float width) {
  Image* bg = ui::MakeImage(parent, name, "art/ui/progress_frame.svg", {0.5f, 0.5f}, {width, 56});
  bg->SetRaycastTarget(false);
  Node* n = &bg->GetNode();
  // Clips the texts to the band, which is 56 high and so reaches 28 to each side of its middle. A
  // text 48 high waiting at 56 begins at 32 and is fully hidden.
  n->AddComponent<Mask>();
  // Lines rise from below the band through its middle and out at the top.
  for (auto [label, y] : {std::pair{"Top", -56.f}, std::pair{"Mid", 0.f}, std::pair{"Bottom", 56.f}}) {
    Node* p = ui::MakeNode(n, label, {0.5f, 0.5f}, {1, 1});
    p->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
  }
  for (const char* label : {"Text_0", "Text_1"}) {
    Text* t = dialog_kit::Label(n, label, {0.5f, 0.5f}, {width - 24, 48}, 26, {1, 1, 1, 1});
    t->SetOutline(true, dialog_kit::kDark, 2);
  }
  return n->AddComponent<LuckDrawTipWidget>();
}

void LuckDrawTipWidget::Awake() {
  Node& n = GetNode();
  mText_0 = FindText(n, "Text_0");
  mText_1 = FindText(n, "Text_1");
  mTop = n.FindChild("Top");
  mMid = n.FindChild("Mid");
  mBottom = n.FindChild("Bottom");
  mImageBG = n.GetComponent<Image>();
}

void LuckDrawTipWidget::OnEnable() {
  lines_ = LuckDrawManager::Instance().GetRecordTexts();
  for (Text* t : {mText_0, mText_1})
    if (t) dialog_kit::ApplyLanguageStyle(t);
  // Without lines the band turns transparent but stays active, so the layout does not change.
  if (mImageBG) mImageBG->SetColor({1, 1, 1, lines_.empty() ? 0.f : 1.f});
  // One line stands still in the middle, since there is nothing to change it with. Returning here
  // also keeps Slide from running on an empty list, where its modulo would divide by zero.
  if (lines_.size() <= 1) {
    if (mText_0) {
      mText_0->SetText(lines_.empty() ? "" : lines_[0]);
      Place(mText_0, mMid);
    }
    if (mText_1) mText_1->SetText("");
    return;
  }
  next_ = 0;
  Place(mText_0, mBottom);
  Place(mText_1, mBottom);
  // The widget is passed as a parameter and not captured. Captures live in the lambda object,
  // which is gone after this statement, while parameters are kept in the coroutine's own frame.
  // The first slide comes at once; after that a line moves for 1 of the 5 seconds and rests for 4.
  Tasks().Start(this, [](LuckDrawTipWidget* w) -> Task {
    while (true) {
      w->Slide();
      co_await Seconds(kHoldSeconds);
    }
  }(this));
}

// Before the call slot_ names the text on show: with 0, Text_0 leaves and Text_1 enters, and the
// next call swaps them. With three lines next_ runs 0, 1, 2, 0.
void LuckDrawTipWidget::Slide() {
  Text* out = slot_ == 0 ? mText_0 : mText_1;
  Text* in = slot_ == 0 ? mText_1 : mText_0;
  slot_ = 1 - slot_;
  MoveTo(out, mTop);
  if (in) {
    in->SetText(lines_[std::size_t(next_)]);
    // The entering text still stands at the top from its last exit, so it has to be put below
    // before it moves up.
    Place(in, mBottom);
    MoveTo(in, mMid);
  }
  next_ = (next_ + 1) % int(lines_.size());
}

void LuckDrawTipWidget::OnDisable() {
  // The ticker's tasks and tweens end with the widget; the slot in use stays.
  for (Text* t : {mText_0, mText_1})
    if (t) t->SetText("");
  next_ = 0;
}

// ---- progress ----

LuckDrawProgressWidget* LuckDrawProgressWidget::Make(Node* parent, const char* name) {
  Node* n = ui::MakeNode(parent, name, {0.5f, 0.5f}, {460, 70});
  ui::MakeImage(n, "Frame", "art/ui/progress_frame.svg", {0.45f, 0.5f}, {380, 44})->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(n, "Progress", "art/ui/progress_fill.svg", {0.45f, 0.5f}, {370, 34});
  fill->SetRaycastTarget(false);
  // Shows a part of the image from one side, so Refresh can set the bar by a fraction without
  // resizing it.
  fill->SetFill(FillMethod::Horizontal);
  Text* t = dialog_kit::Label(n, "TextProgress", {0.45f, 0.5f}, {200, 40}, 28, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeImage(n, "Ticket", "art/app/wheels/ticket.svg", {0.93f, 0.5f}, {72, 48})->SetRaycastTarget(false);
  // The count hangs below the ticket's corner instead of over the ticket.
  Text* num = dialog_kit::Label(n, "TextPrizeNum", {1.f, 1.f}, {60, 36}, 26, {1, 1, 1, 1});
  num->GetNode().Rect()->SetPivot({1, 0});
  num->SetOutline(true, dialog_kit::kDark, 3);
  return n->AddComponent<LuckDrawProgressWidget>();
}

void LuckDrawProgressWidget::Awake() {
  Node& n = GetNode();
  if (Node* p = n.FindChild("Progress")) mProgress = p->GetComponent<Image>();
  mTextProgress = FindText(n, "TextProgress");
  mTextPrizeNum = FindText(n, "TextPrizeNum");
}

// Three wins of five fill 0.6 of the bar and read 3/5. A goal of zero gives an empty bar instead
// of a division by zero. The number at the ticket is what the stage pays, not the tickets owned.
void LuckDrawProgressWidget::Refresh() {
  const LuckDrawManager& m = LuckDrawManager::Instance();
  const LuckDrawStage& stage = m.GetCurrentStage();
  if (mProgress) mProgress->SetFillAmount(stage.goal > 0 ? float(m.Progress()) / float(stage.goal) : 0.f);
  if (mTextProgress) mTextProgress->SetText(std::to_string(m.Progress()) + "/" + std::to_string(stage.goal));
  if (mTextPrizeNum) mTextPrizeNum->SetText(std::to_string(stage.tickets));
}

}  // namespace pf
