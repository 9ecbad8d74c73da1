/*
 * Builds the pieces that guide windows are assembled from. The windows find them later by node
 * name, such as "Text", "StartPos" or "HandImage", so these names must match the lookups. Apart
 * from the pet button, each piece is returned inactive and a guide's step shows it. Pictures that
 * only inform have their raycast target off, so taps pass through them.
 */
#include "tutorial/guide_layout.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "tutorial/guide_hand.hpp"

namespace pf::guide_layout {
namespace {

constexpr Color kInk{0.23f, 0.13f, 0.34f, 1};  // the outline colour: dark text on the cream tip

void Place(Node* n, Vec2 pos) {
  if (RectTransform* r = n ? n->Rect() : nullptr) r->SetAnchoredPosition(pos);
}

Text* Label(Node* parent, float size, Color colour) {
  Text* t = ui::MakeText(parent, "Text", "", size, colour);
  t->SetWrap(true);
  return t;
}

}  // namespace

Node* Tip(Node& window, const std::string& name, Vec2 pos, bool nested) {
  Image* tip = ui::MakeImage(&window, name, "art/tutorial/tip.svg", {0.5f, 0.5f}, kTipSize);
  tip->SetRaycastTarget(false);
  Node* n = &tip->GetNode();
  Place(n, pos);
  Node* holder = n;
  // The nested form puts a stretched node between the bubble and its label, for windows that
  // expect that extra level.
  if (nested) {
    Node* inner = ui::MakeStretched(n, "Image1");
    holder = inner;
  }
  // The label keeps clear of the bubble's rim.
  Node* box = ui::MakeNode(holder, "Box", {0.5f, 0.5f}, {kTipSize.x - 60, kTipSize.y - 50});
  Label(box, 32, kInk);
  n->SetActive(false);
  return n;
}

Node* Hand(Node& window) {
  Node* hand = ui::MakeNode(&window, "Hand", {0.5f, 0.5f}, kHandSize);
  Node* start = ui::MakeNode(hand, "StartPos", {0.5f, 0.5f}, {1, 1});
  Node* end = ui::MakeNode(hand, "EndPos", {0.5f, 0.5f}, {1, 1});
  // These marks lie about 58 pixels apart, so GuideHand takes about 0.29 s for the move, after its
  // 0.2 s delay.
  Place(start, {30, -60});
  Place(end, {0, -10});
  Image* image = ui::MakeImage(hand, "HandImage", "art/tutorial/hand.svg", {0.5f, 0.5f}, kHandSize);
  image->SetRaycastTarget(false);
  // The image begins on the start mark, where the motion also begins, so it does not jump when
  // first shown.
  Place(&image->GetNode(), {30, -60});
  auto* motion = hand->AddComponent<GuideHand>();
  motion->mStartPos = start;
  motion->mEndPos = end;
  motion->mHand = &image->GetNode();
  hand->SetActive(false);
  return hand;
}

Node* TextButton(Node& window, const std::string& name, Vec2 pos, const std::string& text) {
  Button* b = ui::MakeButton(&window, name, "art/ui/button_green.svg", {240, 100});
  Node* n = &b->GetNode();
  Place(n, pos);
  // The text is set as given; a guide window replaces it from its nextKey_ when this button is its
  // "Next" node.
  ui::MakeText(n, "Text", text, 38);
  n->SetActive(false);
  return n;
}

Node* TapArea(Node& window, const std::string& name) {
  Node* n = ui::MakeStretched(&window, name);
  auto* image = n->AddComponent<Image>();
  // Fully clear: this image is there to receive taps over the whole window, not to be seen.
  image->SetColor({0, 0, 0, 0});
  image->SetRaycastTarget(true);
  n->AddComponent<Button>();
  Image* caption = ui::MakeImage(n, "Caption", "art/ui/button_green.svg", {0.5f, 0.5f}, {240, 100});
  // The caption lets the tap through to the area behind it, which carries the button.
  caption->SetRaycastTarget(false);
  ui::MakeText(&caption->GetNode(), "Text", "Next", 38);
  n->SetActive(false);
  return n;
}

Node* Arrow(Node& window, const std::string& name, Vec2 pos, float degrees) {
  Image* arrow = ui::MakeImage(&window, name, "art/tutorial/arrow.svg", {0.5f, 0.5f}, {90, 110});
  arrow->SetRaycastTarget(false);
  Node* n = &arrow->GetNode();
  Place(n, pos);
  n->SetRotation(degrees);
  n->SetActive(false);
  return n;
}

Node* Blocker(Node& window, const std::string& name) {
  Node* n = ui::MakeStretched(&window, name);
  auto* image = n->AddComponent<Image>();
  image->SetColor({0, 0, 0, 0});
  // Takes the tap as TapArea does, but has no button, so nothing happens.
  image->SetRaycastTarget(true);
  n->SetActive(false);
  return n;
}

Node* PetButton(Node& window, const std::string& name, Vec2 pos) {
  Button* b = ui::MakeButton(&window, name, "art/tutorial/pet_button.svg", {150, 150});
  Node* n = &b->GetNode();
  Place(n, pos);
  // Unlike the other pieces, this one is not hidden here; a window that wants it hidden at first
  // must do so itself.
  return n;
}

}  // namespace pf::guide_layout
