/*
 * Gives event windows and the home screen their shared pieces: label texts, show and hide calls
 * that accept null, a prize bubble's pop, and a figure whose skeleton is read late. A tap on a
 * prize box goes to PopDetail, which shows the bubble; the catcher bound by BindCatcher takes the
 * next tap and runs the callback that hides it. HomeFigure only builds nodes, and FigureLoader
 * reads the skeleton once the figure is enabled.
 */
#include "events/common/staged_event_ui.hpp"

#include <utility>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/tween.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"

namespace pf::staged_ui {

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

void Key(Text* label, const char* key) {
  if (label) cover_layout::ApplyText(*label, key);
}

void SetShown(Node* node, bool on) {
  if (node) node->SetActive(on);
}

void SetShown(Button* button, bool on) {
  if (button) button->GetNode().SetActive(on);
}

void ActionTexts(Button* claim, Button* play, Button* cont) {
  const std::pair<Button*, const char*> buttons[] = {{claim, "Claim"}, {play, "Play"}, {cont, "Continue"}};
  for (const auto& [b, key] : buttons)
    if (b) Key(FindText(b->GetNode(), "Text"), key);
}

void ResetActionScales(Button* claim, Button* play, Button* cont) {
  for (Button* b : {claim, play, cont})
    if (b) b->GetNode().SetLocalScale(1.f);
}

void PopDetail(Node* detail, const std::function<void()>& before) {
  Click();
  if (!detail || detail->ActiveSelf()) return;
  // Runs before the bubble is activated because it hides the open bubbles, this one included; run
  // later, it would hide the bubble just shown.
  if (before) before();
  detail->SetActive(true);
  detail->SetLocalScale(0.f);
  ScaleTo(*detail, 1.f, 0.2f, Ease::OutBack).Run();
}

void HideDetail(Node* detail) {
  if (!detail) return;
  // A pop still running would go on scaling the hidden node.
  Tweens().KillOwner(detail);
  detail->SetActive(false);
}

void BindCatcher(Button* catcher, std::function<void()> hideDetails) {
  if (!catcher) return;
  catcher->OnClick([catcher, hideDetails = std::move(hideDetails)] {
    Click();
    SetShown(catcher, false);
    if (hideDetails) hideDetails();
  });
  SetShown(catcher, false);
}

namespace {

// Loads a home figure's skeleton and starts its loop the first time the figure shows: most starts
// keep it hidden (its event not reached or not finished), and its file is the home screen's
// dearest part to read.
class FigureLoader final : public Component {
 public:
  FigureLoader(const char* skeleton, std::string animation) : skeleton_(skeleton), animation_(std::move(animation)) {}

 protected:
  void OnEnable() override {
    if (!skeleton_) return;
    if (auto* sk = GetNode().GetComponent<SkeletonAnimation>()) {
      sk->Load(skeleton_);
      sk->SetAnimation(0, animation_, true);
    }
    // Null marks the load as done, so later shows skip it. The path is held as a bare pointer, so
    // the caller's text must live until the first show.
    skeleton_ = nullptr;
  }

 private:
  const char* skeleton_;
  std::string animation_;
};

}  // namespace

Node* HomeFigure(Node& homeScreen, const std::string& name, Vec2 anchor, const char* skeleton, const std::string& animation) {
  Node* spot = ui::MakeNode(&homeScreen, name, anchor, {140, 190});
  Node* figure = ui::MakeNode(spot, "SnowMan", {0.5f, 1.f}, {140, 190});
  figure->AddComponent<SkeletonAnimation>()->SetScale(0.4f);
  // Added after the SkeletonAnimation: a loader enabled with none beside it would still drop its
  // path and never load.
  figure->AddComponent<FigureLoader>(skeleton, animation);
  return figure;
}

}  // namespace pf::staged_ui
