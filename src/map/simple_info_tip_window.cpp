/*
 * Shows a short notice on a plate that pops up, rises, waits and hides again. Show opens the
 * window through PanelHelper and passes the text to ShowTip, which restarts the one sequence kept
 * in tipSequence. Completion and disabling both hide the plate and clear that handle, so the next
 * tip starts from a clean state.
 */
#include "map/simple_info_tip_window.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {

void SimpleInfoTipWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Image* plate = ui::MakeImage(&window, "TipPlate", "art/app/home/tip_plate.svg", {0.5f, 0.5f}, {600, 96});
  plate->SetSlice({40, 40, 40, 40});
  plate->SetRaycastTarget(false);
  // The label must remain a direct child of the plate, since later code reaches the plate as the
  // label's parent.
  Text* label = ui::MakeText(plate, "TextTip", "", 34);
  label->SetOutline(true, {0.23f, 0.13f, 0.34f, 1}, 3);
  label->SetRaycastTarget(false);
  // Hidden until ShowTip, so opening the window alone shows no empty plate.
  plate->GetNode().SetActive(false);
  window.AddComponent<SimpleInfoTipWindow>();
}

void SimpleInfoTipWindow::Show(const std::string& text) {
  PanelHelper::Instance().OpenWindow(kType, [text](Node* w) {
    if (auto* tip = w ? w->GetComponent<SimpleInfoTipWindow>() : nullptr) tip->ShowTip(text);
  });
}

void SimpleInfoTipWindow::Awake() {
  if (Node* n = GetNode().FindDeep("TextTip")) mTextTip = n->GetComponent<Text>();
}

// Asks the plate's own active flag, as the window itself stays open between tips.
bool SimpleInfoTipWindow::TipShown() const { return mTextTip && mTextTip->GetNode().Parent()->ActiveSelf(); }

void SimpleInfoTipWindow::ShowTip(const std::string& text) {
  if (!mTextTip) return;
  // Ends a tip still on screen, whose completion step would otherwise hide the new one too early.
  tipSequence.Kill();
  auto& loc = LocalizationManager::Instance();
  mTextTip->SetText(text);
  mTextTip->SetLanguage(loc.GetFont());
  mTextTip->SetBold(loc.IsNotEnglish() == 1);
  Node& plate = *mTextTip->GetNode().Parent();
  plate.SetActive(true);
  // Position and scale are reset each time, because the previous run left the plate at its end
  // height and full size, or somewhere between if it was cut short.
  plate.Rect()->SetAnchoredPosition({0, kStartY});
  plate.SetLocalScale(kStartScale);
  RectTransform& rect = *plate.Rect();
  // Growing and the move from 60 to 44 run together for 0.2 seconds, then the plate rises to -36
  // within 1 second and holds for another, so a tip lasts 2.2 seconds.
  tipSequence = Sequence{}
                    .Append(ScaleTo(plate, 1.f, kPopSeconds, Ease::OutBack))
                    .Join(AnchoredMoveTo(rect, {0, kPopY}, kPopSeconds, Ease::Linear))
                    .Append(AnchoredMoveTo(rect, {0, kEndY}, kRiseSeconds, Ease::Linear))
                    .AppendInterval(kHoldSeconds)
                    .Call([this] { OnTipDone(); })
                    .Run(this);
}

void SimpleInfoTipWindow::OnTipDone() {
  if (mTextTip) mTextTip->GetNode().Parent()->SetActive(false);
  tipSequence = {};
}

void SimpleInfoTipWindow::OnDisable() {
  // Hidden mid-tip: the tip ends here and nothing completes later.
  tipSequence.Kill();
  tipSequence = {};
  if (mTextTip) mTextTip->GetNode().Parent()->SetActive(false);
}

}  // namespace pf
