/*
 * Forwards handle calls to the process-wide manager, which looks the id up anew each time, so a
 * handle holds no pointer that could outlive its tween.
 */
#include "engine/motion/tween_handle.hpp"

#include "engine/motion/tween_manager.hpp"

namespace pf {

bool TweenHandle::IsAlive() const { return Tweens().IsAlive(*this); }
bool TweenHandle::IsComplete() const { return Tweens().IsComplete(*this); }
bool TweenHandle::IsPaused() const { return Tweens().IsPaused(*this); }
void TweenHandle::Kill(bool complete) const { Tweens().Kill(*this, complete); }
void TweenHandle::Pause() const { Tweens().Pause(*this); }
void TweenHandle::Resume() const { Tweens().Resume(*this); }
void TweenHandle::Restart() const { Tweens().Restart(*this); }
TweenSettings* TweenHandle::EditSettings() const { return Tweens().EditSettings(*this); }

}  // namespace pf
