/*
 * Builds the prize cards and their box and animates them. BuildCards gives the card sides the
 * names by which Reveal and ResetCard find them; Reveal flies the cards to places such as those
 * from Layout, and ShrinkAway takes them off again. Both tasks keep raw node pointers across their
 * waits, so the nodes must live until the tasks end. BlurBehind stands apart and keeps one count
 * of shown boxes for the whole process.
 */
#include "rewards/chest/chest_card_reveal.hpp"

#include <algorithm>
#include <string>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf::chest_card_reveal {
namespace {

constexpr Vec2 kCardSize{200, 260};
constexpr const char* kBox = "art/app/chest/box.json";

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

int boxesShown = 0;

}  // namespace

void BuildCards(Node* ui) {
  for (int i = 0; i < 3; ++i) {
    Node* card = ui::MakeNode(ui, "element_" + std::to_string(i), {0.5f, 0.5f}, kCardSize);
    Image* face = ui::MakeImage(card, "bg", "art/app/chest/card_front.svg", {0.5f, 0.5f}, kCardSize);
    face->SetRaycastTarget(false);
    Node* f = &face->GetNode();
    ui::MakeImage(f, "Icon", "art/items/gold.svg", {0.5f, 0.36f}, {120, 120})->SetRaycastTarget(false);
    dialog_kit::Label(f, "TextName", {0.5f, 0.74f}, {180, 40}, 28);
    Text* num = dialog_kit::Label(f, "TextNum", {0.5f, 0.88f}, {180, 44}, 34, {1, 1, 1, 1});
    num->SetOutline(true, dialog_kit::kDark, 4);
    Image* badge = ui::MakeImage(f, "FreeGold", "art/ui/progress_frame.svg", {0.8f, 0.06f}, {110, 44});
    badge->SetRaycastTarget(false);
    Text* free = dialog_kit::Label(&badge->GetNode(), "TextFreeGold", {0.5f, 0.5f}, {100, 40}, 26, {1, 0.87f, 0.28f, 1});
    free->SetOutline(true, dialog_kit::kDark, 3);
    badge->GetNode().SetActive(false);
    ui::MakeImage(card, "back", "art/app/chest/card_back.svg", {0.5f, 0.5f}, kCardSize)->SetRaycastTarget(false);
    // Only the card itself is hidden here; face and back both stay active beneath it until
    // ResetCard or Reveal turns it face down.
    card->SetActive(false);
  }
}

std::vector<Vec2> Layout(int count) {
  switch (count) {
    case 1: return {{0, -215}};
    case 2: return {{-150, -215}, {150, -215}};
    // Centres 225 apart leave a gap of 25 between cards 200 wide.
    case 3: return {{-225, -215}, {0, -215}, {225, -215}};
    default: return {};
  }
}

SkeletonAnimation* MakeBox(Node* content, float scale) {
  Node* box = ui::MakeNode(content, "Box", {0.5f, 0.5f}, {1, 1});
  auto* skeleton = box->AddComponent<SkeletonAnimation>();
  skeleton->Load(kBox);
  box->SetLocalScale(scale);
  return skeleton;
}

// Puts back all that the animations change: a reveal cut short can leave the card tilted and its
// back at zero width, and ShrinkAway leaves the card at scale 0.
void ResetCard(Node* card) {
  if (!card) return;
  card->SetActive(false);
  card->SetRotation(0);
  card->SetLocalScale(1.f);
  if (Node* face = card->FindChild("bg")) {
    face->SetActive(false);
    face->SetLocalScale(1.f);
  }
  if (Node* back = card->FindChild("back")) {
    back->SetActive(true);
    back->SetLocalScale(1.f);
  }
}

// The vectors and callbacks are taken by value because the coroutine goes on after the caller's
// arguments may be gone.
Task Reveal(std::vector<Node*> cards, std::vector<Vec2> places, Vec2 start, SkeletonAnimation* box,
            std::function<void(int)> landed, std::function<void()> allOut) {
  for (std::size_t i = 0; i < cards.size() && i < places.size(); ++i) {
    Node* card = cards[i];
    RectTransform* r = card ? card->Rect() : nullptr;
    // A skipped card costs no waiting time, and `landed` is not called for its index.
    if (!r) continue;
    card->SetActive(true);
    r->SetAnchoredPosition(start);
    card->SetLocalScale(0.f);
    Node* face = card->FindChild("bg");
    Node* back = card->FindChild("back");
    Show(face, false);
    Show(back, true);
    const Vec2 place = places[i];
    const int index = int(i);
    // Out of the box and up; the back turns edge-on and the face turns in; then onto its place.
    Sequence seq;
    // The steps take 0.2 + 0.25 + 0.1 + 0.1 + 0.15 = 0.8 s, less than the 1 s gap, so a card
    // settles before the next one leaves; keep that margin when changing a duration. A card
    // without a back scales to the size it already has, which fills the same 0.1 s.
    seq.AppendInterval(0.2f)
        .Append(AnchoredMoveTo(*r, {0, place.y}, 0.25f, Ease::OutSine))
        .Join(ScaleTo(*card, 1.2f, 0.25f, Ease::OutSine))
        .Append(back ? ScaleTo(*back, Vec2{0, 1}, 0.1f, Ease::Linear) : ScaleTo(*card, 1.2f, 0.1f, Ease::Linear))
        .Join(RotateTo(*card, 10, 0.1f, Ease::Linear))
        .Call([face, back, card] {
          // The sides swap while the back has zero width, so no jump shows. The face then widens
          // over 0.1 s, which the interval after this call waits out.
          Show(back, false);
          if (face) {
            face->SetActive(true);
            face->SetLocalScale(Vec2{0, 1});
            ScaleTo(*face, 1.f, 0.1f, Ease::Linear).Run();
          }
          RotateTo(*card, 0, 0.1f, Ease::Linear).Run();
        })
        .AppendInterval(0.1f)
        .Append(AnchoredMoveTo(*r, place, 0.15f, Ease::InSine))
        .Join(ScaleTo(*card, 1.f, 0.15f, Ease::InSine))
        .Call([landed, index, back] {
          // The flip left the back at zero width; it is hidden by now, so its scale can be
          // restored unseen.
          if (back) back->SetLocalScale(1.f);
          if (landed) landed(index);
        });
    seq.Run(card);
    AudioManager::Instance().PlaySound("qox_sound_button_clicked");
    if (box && box->GetNode().ActiveSelf()) {
      box->ClearTracks();
      box->SetAnimation(0, i == 0 ? "animation2" : "animation3", false);
    }
    co_await Seconds(kCardGapSeconds);
  }
  // This comes on top of the last card's own 1 s gap, so `allOut` runs about 1.25 s after that
  // card set off, and after 0.25 s when there are no cards.
  co_await Seconds(kAfterLastSeconds);
  if (allOut) allOut();
}

void PopIn(Node* image) {
  if (!image) return;
  // Set at once, so the image is already small before the first tween step. It then overshoots to
  // 1.04, dips to 0.96 and rests at 1 after 0.47 s.
  image->SetLocalScale(0.2f);
  Sequence seq;
  seq.Append(ScaleTo(*image, 1.04f, 0.15f, Ease::OutSine))
      .Append(ScaleTo(*image, 0.96f, 0.16f, Ease::InOutSine))
      .Append(ScaleTo(*image, 1.f, 0.16f, Ease::OutQuad));
  seq.Run(image);
}

Task ShrinkAway(std::vector<Node*> cards, SkeletonAnimation* box, std::function<void()> gone) {
  float delay = 0.2f;
  // Each entry is dereferenced without a check, so the list must hold no null.
  for (Node* card : cards) {
    Sequence s;
    s.AppendInterval(delay).Append(ScaleTo(*card, 0.f, 0.2f, Ease::InBack));
    s.Run(card);
    delay += 0.1f;
  }
  // After the loop `delay` is one step past the last card's start. Three cards start at 0.2, 0.3
  // and 0.4 s, the box follows at 0.5 s while the last card is still shrinking, and `gone` runs at
  // 0.7 s.
  co_await Seconds(delay);
  if (box) ScaleTo(box->GetNode(), 0.f, 0.2f, Ease::InBack).Run();
  co_await Seconds(0.2);
  if (gone) gone();
}

Vec2 ScreenPoint(const Node& window, Node* at) {
  if (!at) return {0, 0};
  const auto* canvas = window.GetComponent<Canvas>();
  // Without a canvas, or with a scale factor that is not positive, the world position is used
  // unscaled.
  const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  const Vec2 p = at->WorldPosition();
  return {p.x * k, p.y * k};
}

void BlurBehind(bool on) {
  const int before = boxesShown;
  boxesShown = on ? boxesShown + 1 : std::max(0, boxesShown - 1);
  // Only the steps from 0 to 1 and from 1 to 0 reach the link: with two boxes shown, hiding one
  // changes nothing. An extra "off" at 0 stays at 0 and calls nothing.
  const bool change = on ? before == 0 : before == 1;
  if (change && Links().blurBehindPresentation) Links().blurBehindPresentation(on);
}

}  // namespace pf::chest_card_reveal
