#include "map/treasure_box_blur_manager.hpp"

#include <memory>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/screen_blur.hpp"
#include "map/main_window.hpp"

namespace pf {

TreasureBoxBlurManager* TreasureBoxBlurManager::Instance = nullptr;
int TreasureBoxBlurManager::mType = 2;

namespace {

constexpr const char* kEffectNames[] = {"Blur", "GaussianBlur", "SuperBlur"};
constexpr float kFull[] = {TreasureBoxBlurManager::blurStrength, TreasureBoxBlurManager::gaussianStrength,
                           TreasureBoxBlurManager::superInterpolation};

// How each effect's value reads as a blur of the frame: a plain blur of 3 px a unit of strength,
// a Gaussian of 6 px a unit (three box passes), and a fast wide blur mixed in by the interpolation.
BlurDraw Look(int type, float value) {
  switch (type) {
    case 0: return {value * 3, 1, 1};
    case 1: return {value * 6, 3, 1};
    default: return {16, 2, value};
  }
}

}  // namespace

TreasureBoxBlurManager::TreasureBoxBlurManager() { Instance = this; }

TreasureBoxBlurManager::~TreasureBoxBlurManager() {
  if (Instance == this) Instance = nullptr;
}

void TreasureBoxBlurManager::Build(Node& root) {
  Node* layer = root.AddChild("TreasureBoxBlur");
  auto* canvas = layer->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kSortingOrder);
  for (const char* name : kEffectNames) {
    Node* effect = layer->AddChild(name);
    effect->AddComponent<ScreenBlur>();
    effect->SetActive(false);
  }
  layer->AddComponent<TreasureBoxBlurManager>();
}

void TreasureBoxBlurManager::Awake() {
  Node& n = GetNode();
  auto find = [&](const char* name) -> ScreenBlur* {
    Node* c = n.FindChild(name);
    return c ? c->GetComponent<ScreenBlur>() : nullptr;
  };
  mBlur = find(kEffectNames[0]);
  mGaussianBlur = find(kEffectNames[1]);
  mSuperBlur = find(kEffectNames[2]);
}

void TreasureBoxBlurManager::OnDestroy() { Tweens().KillOwner(this); }

ScreenBlur* TreasureBoxBlurManager::Effect(int type) const {
  switch (type) {
    case 0: return mBlur;
    case 1: return mGaussianBlur;
    case 2: return mSuperBlur;
    default: return nullptr;
  }
}

bool TreasureBoxBlurManager::EffectOn(int type) const {
  ScreenBlur* e = Effect(type);
  return e && e->GetNode().ActiveSelf();
}

float TreasureBoxBlurManager::EffectValue(int type) const {
  return type >= 0 && type < 3 ? values_[static_cast<std::size_t>(type)] : 0.f;
}

void TreasureBoxBlurManager::SetEffectValue(int type, float value) {
  ScreenBlur* e = Effect(type);
  if (!e) return;
  values_[static_cast<std::size_t>(type)] = value;
  e->SetBlur(Look(type, value));
}

// Each fade keeps its own value, so an end right after a start runs from the full value while
// the start's fade still writes too; the effect goes off when the end's fade completes.
void TreasureBoxBlurManager::Fade(int type, float from, float to, bool switchOffAtEnd) {
  auto value = std::make_shared<float>(from);
  SetEffectValue(type, from);
  To(
      this, [value] { return *value; },
      [this, value, type](float v) {
        *value = v;
        SetEffectValue(type, v);
      },
      to, kFadeSeconds)
      .OnComplete([type, switchOffAtEnd] {
        if (switchOffAtEnd) Disable(type);
      })
      .Run();
}

void TreasureBoxBlurManager::StartBlur() {
  if (ScreenBlur* e = Effect(mType)) {
    e->GetNode().SetActive(true);
    Fade(mType, 0, kFull[mType], false);
  }
  if (MainWindow* home = MainWindow::Instance) home->SwitchShowState(MainShowState::hide, true);
}

void TreasureBoxBlurManager::EndBlur() {
  if (Effect(mType)) Fade(mType, kFull[mType], 0, true);
  if (MainWindow* home = MainWindow::Instance) home->SwitchShowState(MainShowState::show, true);
}

void TreasureBoxBlurManager::Disable(int type) {
  TreasureBoxBlurManager* m = Instance;
  if (!m) return;
  if (ScreenBlur* e = m->Effect(type)) {
    m->SetEffectValue(type, 0);
    e->GetNode().SetActive(false);
  }
}

void TreasureBoxBlurManager::DisableBlur() { Disable(0); }
void TreasureBoxBlurManager::DisableGaussianBlur() { Disable(1); }
void TreasureBoxBlurManager::DisableSuperBlur() { Disable(2); }

}  // namespace pf
