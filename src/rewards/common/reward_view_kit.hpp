#pragma once
#include <functional>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/windows/cover_layout.hpp"

// The small view routines the reward windows share.
namespace pf::reward_view {

inline void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }
inline void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}
inline void ShowButton(Button* b, bool on) { Show(b ? &b->GetNode() : nullptr, on); }
// The key's text in the current language; the text stays as it is when the key has none.
inline void Key(Text* t, const std::string& key) {
  if (t) cover_layout::ApplyText(*t, key.c_str());
}
// A picture that lets taps through to what lies under it.
inline Image* Picture(Node* parent, const char* name, const std::string& sprite, Vec2 anchor, Vec2 size) {
  Image* img = ui::MakeImage(parent, name, sprite, anchor, size);
  img->SetRaycastTarget(false);
  return img;
}

// Runs `tick` at once and then once a second while `node` stays shown; the tasks of `owner`
// stop it.
void EverySecond(const void* owner, const Node& node, std::function<void()> tick);
// The key's text in the tip pop-up; nothing when the key has no text.
void ShowTipText(const char* key);

}  // namespace pf::reward_view
