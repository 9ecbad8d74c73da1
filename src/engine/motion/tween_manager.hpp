#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/clock.hpp"
#include "engine/motion/owner_counts.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/motion/tween_handle.hpp"

namespace pf {

class Sequence;

// Plays every tween and sequence, once per frame from the frame loop. Tweens started during a
// Tick first play on the next one. Slots are pooled; running past the capacity grows the pool
// (logged once) and never drops a tween.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void SetCapacity(std::size_t tweens, std::size_t sequences);
  void Tick(const FrameClock& clock);

  TweenHandle Run(Tween tween);
  TweenHandle Run(Sequence sequence, const void* owner);
  TweenHandle To(const void* owner, std::function<float()> get, std::function<void(float)> set, float target,
                 float duration);
  TweenHandle To(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 target,
                 float duration);
  TweenHandle To(const void* owner, std::function<Color()> get, std::function<void(Color)> set, Color target,
                 float duration);

  // complete: jump to the end value and run the completion first.
  void Kill(TweenHandle handle, bool complete = false);
  // Everything this owner runs (or guards, see Tween::AlsoOwnedBy), and its steps inside other
  // owners' sequences, which stop writing while the sequence plays on. Returns how many tweens
  // and sequences ended.
  int KillOwner(const void* owner, bool complete = false);
  void KillAll();
  void Pause(TweenHandle handle);
  void Resume(TweenHandle handle);
  void Restart(TweenHandle handle);

  bool IsAlive(TweenHandle handle) const;
  bool IsComplete(TweenHandle handle) const;
  bool IsPaused(TweenHandle handle) const;
  TweenSettings* EditSettings(TweenHandle handle);

  std::size_t TweenCount() const { return live_tweens_; }
  std::size_t SequenceCount() const { return live_sequences_; }
  std::size_t PoolSize() const { return slots_.size(); }

  // Shakes draw their directions from this generator.
  void SetSeed(std::uint64_t seed) { rng_state_ = seed; }
  std::uint64_t NextSeed();

  struct Entry;

 private:
  Entry* Find(TweenHandle handle) const;
  Entry& Allocate();
  void Free(Entry& e);
  void Release(Entry& e);
  void Advance(Entry& e, double dt);
  void Complete(Entry& e);
  void AddOwnerRef(const void* owner);
  void DropOwnerRef(const void* owner);
  void FlushFrees();
  void Compact();
  void NoteGrowth();

  std::vector<std::unique_ptr<Entry>> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint64_t> active_;  // ids in start order
  std::vector<std::uint32_t> pending_free_;
  OwnerCounts owner_refs_;
  std::size_t tween_capacity_ = 0, sequence_capacity_ = 0;
  std::size_t live_tweens_ = 0, live_sequences_ = 0;
  int busy_ = 0;  // > 0 while callbacks may run; frees wait until it drops
  bool dirty_ = false;
  bool grew_logged_ = false;
  std::uint64_t rng_state_ = 0x5eed;
};

// The process-wide manager; it drops a disabled or destroyed owner's tweens (without completing).
TweenManager& Tweens();

}  // namespace pf
