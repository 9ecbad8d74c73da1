/*
 * Flies a pet icon across the home screen to the pet button and tells the window when it lands.
 * Build makes the hidden node with one child icon per pet type; the caller places and activates
 * it, then FlyToMainButton starts a scale and a move tween of equal length. The end of the move
 * leads to OnArrive.
 */
#include "map/main_scroll_pet_collect_object.hpp"

#include "engine/motion/ease.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "map/main_window.hpp"

namespace pf {

namespace {
constexpr Vec2 kIconSize{130, 130};
// Above the home screen's entries and their sparkles.
constexpr int kFlightOrder = 60;
}  // namespace

MainScrollPetCollectObject* MainScrollPetCollectObject::Build(Node& window, MainWindow* root) {
  Node* node = ui::MakeNode(&window, "PetCollectObject", {0.5f, 0.5f}, kIconSize);
  auto* self = node->AddComponent<MainScrollPetCollectObject>();
  self->mRoot = root;
  // Icons are pushed in the order of kIconArt, so a pet type is directly an index into
  // mPetIconList.
  for (const char* art : kIconArt) {
    Image* icon = ui::MakeImage(node, "PetIcon", art, {0.5f, 0.5f}, kIconSize);
    icon->SetRaycastTarget(false);
    icon->GetNode().SetActive(false);
    self->mPetIconList.push_back(&icon->GetNode());
  }
  UIHelper::SetSortingOrder(node, kFlightOrder);
  node->SetActive(false);
  return self;
}

void MainScrollPetCollectObject::FlyToMainButton(int petType, std::function<void()> arrived) {
  // Replaces the callback of a flight still in the air, so a takeover runs the new one alone.
  onArrive = std::move(arrived);
  const Vec2 target = mRoot ? mRoot->GetPetScreenPos() : GetNode().WorldPosition();
  // Stops the earlier flight's tweens, or two pairs would drive the same node.
  Tweens().Kill(scale_);
  Tweens().Kill(move_);
  scale_ = ScaleTo(GetNode(), kLandScale, kFlightSeconds, Ease::InBack).Run();
  move_ = MoveTo(GetNode(), target, kFlightSeconds, Ease::InBack).OnComplete([this] { OnArrive(); }).Run();
  for (int i = 0; i < int(mPetIconList.size()); ++i) mPetIconList[i]->SetActive(i == petType);
}

void MainScrollPetCollectObject::OnArrive() {
  if (mRoot) mRoot->PlayPetArrive();
  GetNode().SetActive(false);
  AudioManager::Instance().PlaySound(kArriveSound);
  if (onArrive) {
    // Moved out and cleared before the call, so the callback may start another flight and store
    // its own.
    auto run = std::move(onArrive);
    onArrive = nullptr;
    run();
  }
}

}  // namespace pf
