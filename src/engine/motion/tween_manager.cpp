/*
 * Plays tweens and sequences out of pooled slots. Run moves one into an Entry and lists its id in
 * active_; Tick walks that list and Advance renders the entry's Track or, for a sequence, the
 * steps its playhead has reached. An id joins a slot index and a generation, so ids from before a
 * slot's release stop resolving. Callbacks may kill or start tweens midway, so while busy_ is
 * above zero a killed entry is only marked dead, and FlushFrees releases its slot later.
 */
#include "engine/motion/tween_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log.hpp"
#include "engine/owner_hooks.hpp"

namespace pf {
namespace tween_detail {

// Capacity before the loading scene sets the real one.
constexpr std::size_t kStartTweens = 200;
constexpr std::size_t kStartSequences = 50;

// One tween playing, on its own or as a step of a sequence.
struct Track {
  const void* owner = nullptr;
  const void* guard = nullptr;
  // Without the null test a null key would match every track that has no guard.
  bool OwnedBy(const void* key) const { return owner == key || (guard && guard == key); }
  TweenSettings s;
  std::unique_ptr<TweenBody> body;
  bool captured = false;
  double duration = 0;  // seconds, fixed at capture (speed-based tweens compute it there)

  bool Endless() const { return s.loops == kEndlessLoops; }
  // Infinity keeps Advance's end test false for an endless tween; otherwise 0.5 seconds with 3
  // loops gives 1.5.
  double Full() const { return Endless() ? std::numeric_limits<double>::infinity() : duration * s.loops; }

  void Capture() {
    body->Capture(s.relative, s.from);
    duration = s.duration;
    // Needs the body's captured distance: 300 units at a speed of 100 last 3 seconds. A speed of
    // zero gives no duration, so the tween jumps to its end.
    if (s.speed_based) duration = s.duration > 0 ? body->Distance() / s.duration : 0;
    captured = true;
  }

  // t: seconds since the delay ended.
  void Render(double t) {
    // Stays 1 when there is no duration, so such a tween shows its end value at once.
    float p = 1;
    if (duration > 0) {
      auto loop = static_cast<long long>(std::floor(t / duration));
      double local = t - static_cast<double>(loop) * duration;
      // At the very end floor already names the next loop, which would show the start value. With
      // duration 2, 3 loops and t 6, loop 3 becomes 2 and local becomes 2, so p is 1.
      if (!Endless() && loop >= s.loops) {
        loop = s.loops - 1;
        local = duration;
      }
      p = static_cast<float>(local / duration);
      // Odd loops run backwards, so a yoyo with an even loop count finishes on its start value.
      if (s.loop_type == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
    }
    body->Apply(EaseValue(s.ease, p, s.overshoot));
  }

  void RenderEnd() {
    // An endless tween has no last loop and Full() is infinite, which Render could not turn into a
    // loop number, so the end value is written directly.
    if (Endless()) {
      body->Apply(EaseValue(s.ease, 1, s.overshoot));
    } else {
      Render(Full());
    }
  }
};

struct Step {
  double start = 0, end = 0;  // on the sequence's timeline, the step's own delay included in start
  Track track;                // no body for a call
  std::function<void()> call;
  bool done = false;     // passed in the current loop
  bool dropped = false;  // its owner ended
};

// Runs the completion without letting a callback that replaces it destroy the running function.
void RunCompletion(TweenSettings& s) {
  if (!s.on_complete) return;
  auto fn = std::move(s.on_complete);
  // A moved-from function is in an unspecified state; clearing it lets the test below tell whether
  // the callback set a new one.
  s.on_complete = nullptr;
  fn();
  // Put back so that a later loop or a Restart can run it again.
  if (!s.on_complete) s.on_complete = std::move(fn);
}

}  // namespace tween_detail

using tween_detail::Step;
using tween_detail::Track;

// One pool slot, holding a lone tween in track or a sequence in seq, steps, length and loop. Each
// Entry has its own allocation, so references to it stay valid when a callback makes slots_ grow.
struct TweenManager::Entry {
  std::uint32_t index = 0;
  // Never 0, so a default handle, whose id is 0, matches no entry.
  std::uint32_t generation = 1;
  bool live = false;
  bool dead = false;  // killed; the slot frees when no callback is running
  bool sequence = false;
  bool paused = false;
  bool complete = false;
  const void* owner = nullptr;
  const void* guard = nullptr;
  double elapsed = 0;  // since it started, delay included
  Track track;
  // Sequence only.
  TweenSettings seq;
  std::vector<Step> steps;
  double length = 0;  // one loop
  int loop = 0;

  std::uint64_t Id() const { return (static_cast<std::uint64_t>(generation) << 32) | index; }
  TweenSettings& Settings() { return sequence ? seq : track.s; }
  bool Playing() const { return live && !dead; }
};

namespace {

bool Forward(const TweenManager::Entry& e) { return e.seq.loop_type == LoopType::Restart || e.loop % 2 == 0; }

// Plays one loop of a sequence up to `pos` (seconds into the loop). False when a callback killed it.
bool RenderLoop(TweenManager::Entry& e, double pos) {
  bool forward = Forward(e);
  // pos counts up in both directions, while p is the place on the timeline: in a backward loop of
  // length 3, pos 1 is p 2.
  double p = forward ? pos : e.length - pos;
  auto n = e.steps.size();
  for (std::size_t k = 0; k < n; ++k) {
    Step& st = e.steps[forward ? k : n - 1 - k];
    if (st.done || st.dropped) continue;
    if (forward ? p < st.start : p > st.end) continue;
    if (st.call) {
      // Marked before the call, so a callback that kills this sequence with completion does not
      // run the same call twice.
      st.done = true;
      st.call();
      // Still readable after a kill, because busy_ is raised here and the release waits.
      if (e.dead) return false;
      continue;
    }
    Track& t = st.track;
    // Captured once, when the playhead first reaches the step; later loops reuse the same start
    // value and duration.
    if (!t.captured) t.Capture();
    // A long frame may pass the step's edge, so the time is held inside it: for a step from 1 to
    // 2, p 2.3 renders 1 going forward, and p 0.4 renders 0 going back.
    double local = forward ? std::min(p - st.start, st.end - st.start) : std::max(p - st.start, 0.0);
    t.Render(local);
    if (t.s.on_update) t.s.on_update();
    if (e.dead) return false;
    if (forward ? p >= st.end : p <= st.start) {
      st.done = true;
      // A step's completion runs only on forward passes; reaching its start on the way back does
      // not count.
      if (forward) tween_detail::RunCompletion(t.s);
      if (e.dead) return false;
    }
  }
  return true;
}

void ResetLoop(TweenManager::Entry& e) {
  // Leaves dropped alone, so steps whose owner ended stay silent in later loops.
  for (auto& st : e.steps) st.done = false;
}

// A yoyo turns round on the spot: calls at the turning point already ran on the pass that ended.
void TurnRound(TweenManager::Entry& e) {
  ResetLoop(e);
  if (e.seq.loop_type != LoopType::Yoyo) return;
  bool forward = Forward(e);
  for (auto& st : e.steps) {
    // With length 2, a call at 2 runs at the end of loop 0 and is marked done for loop 1, which
    // starts from that same point.
    if (st.call && (forward ? st.start <= 0 : st.start >= e.length)) st.done = true;
  }
}

// Plays a sequence up to `target` seconds after its delay. True when it reached its end.
bool PlaySequence(TweenManager::Entry& e, double target) {
  bool endless = e.seq.loops == kEndlessLoops;
  // One frame may span several loops, and each is played out so no call is skipped: with length 1
  // and 4 loops, target 2.5 finishes loops 0 and 1, then plays loop 2 up to 0.5.
  for (;;) {
    double loop_start = e.loop * e.length;
    if (e.length > 0 && target < loop_start + e.length) {
      RenderLoop(e, target - loop_start);
      return false;
    }
    // A false result also covers a killed sequence, so callers check dead before going on.
    if (!RenderLoop(e, e.length)) return false;
    bool last = !endless && e.loop + 1 >= e.seq.loops;
    // An empty timeline cannot loop: it ends at once rather than spin.
    if (last || e.length <= 0) return true;
    ++e.loop;
    TurnRound(e);
  }
}

}  // namespace

TweenManager::TweenManager() { SetCapacity(tween_detail::kStartTweens, tween_detail::kStartSequences); }
TweenManager::~TweenManager() = default;

// Only ever adds slots; a smaller request lowers the stored limits but keeps the pool as it is.
// Tweens and sequences draw on the same slots.
void TweenManager::SetCapacity(std::size_t tweens, std::size_t sequences) {
  tween_capacity_ = tweens;
  sequence_capacity_ = sequences;
  std::size_t want = tweens + sequences;
  slots_.reserve(want);
  active_.reserve(want);
  const std::size_t had = slots_.size();
  while (slots_.size() < want) {
    auto e = std::make_unique<Entry>();
    e->index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::move(e));
  }
  // Lowest slots first, so a fresh pool fills in order: the new slots lie above every old one,
  // so they go before the old free ones, highest first.
  if (!std::is_sorted(free_.begin(), free_.end(), std::greater<>())) std::sort(free_.begin(), free_.end(), std::greater<>());
  std::vector<std::uint32_t> free;
  free.reserve(slots_.size() - had + free_.size());
  // Allocate takes from the back: growing from 2 free slots to 4 gives 3, 2, 1, 0, and slot 0 goes
  // out first.
  for (std::size_t i = slots_.size(); i-- > had;) free.push_back(static_cast<std::uint32_t>(i));
  free.insert(free.end(), free_.begin(), free_.end());
  free_.swap(free);
  // A new capacity lets the growth warning appear once more.
  grew_logged_ = false;
}

void TweenManager::NoteGrowth() {
  if (grew_logged_) return;
  grew_logged_ = true;
  Log::Warning("tween pool grew past its capacity of " + std::to_string(tween_capacity_) + " tweens and " +
               std::to_string(sequence_capacity_) + " sequences");
}

TweenManager::Entry* TweenManager::Find(TweenHandle handle) const {
  auto index = static_cast<std::uint32_t>(handle.Id() & 0xffffffffu);
  auto generation = static_cast<std::uint32_t>(handle.Id() >> 32);
  if (generation == 0 || index >= slots_.size()) return nullptr;
  Entry* e = slots_[index].get();
  // A killed entry that still waits for its release already counts as gone.
  return e->generation == generation && e->Playing() ? e : nullptr;
}

// Hands out a slot that Release, or its creation, left at default values. Counting it and taking
// its owner references is left to Run.
TweenManager::Entry& TweenManager::Allocate() {
  if (free_.empty()) {
    auto e = std::make_unique<Entry>();
    e->index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::move(e));
    free_.push_back(slots_.back()->index);
    NoteGrowth();
  }
  Entry& e = *slots_[free_.back()];
  free_.pop_back();
  e.live = true;
  e.dead = false;
  return e;
}

void TweenManager::AddOwnerRef(const void* owner) { owner_refs_.Add(owner); }

void TweenManager::DropOwnerRef(const void* owner) { owner_refs_.Drop(owner); }

void TweenManager::Free(Entry& e) {
  // Makes a second Free harmless, as when a completion kills its own tween, so counts and owner
  // references are given back once.
  if (!e.Playing()) return;
  e.dead = true;
  (e.sequence ? live_sequences_ : live_tweens_)--;
  DropOwnerRef(e.owner);
  DropOwnerRef(e.guard);
  for (auto& st : e.steps) {
    // KillOwner has already returned the references of dropped steps.
    if (st.track.body && !st.dropped) {
      DropOwnerRef(st.track.owner);
      DropOwnerRef(st.track.guard);
    }
  }
  // Releasing now would destroy callbacks that may be running further up the stack.
  if (busy_ > 0) {
    pending_free_.push_back(e.index);
  } else {
    Release(e);
  }
}

void TweenManager::Release(Entry& e) {
  e.track = Track{};
  e.seq = TweenSettings{};
  e.steps.clear();
  e.live = e.dead = e.sequence = e.paused = e.complete = false;
  e.owner = e.guard = nullptr;
  e.elapsed = e.length = 0;
  e.loop = 0;
  // Outdates every handle to the previous tenant; on wrap-around 0 is skipped because Find rejects
  // it.
  if (++e.generation == 0) e.generation = 1;
  free_.push_back(e.index);
  // The old id is still in active_ until the next Tick compacts the list.
  dirty_ = true;
}

void TweenManager::FlushFrees() {
  if (busy_ > 0) return;
  for (auto index : pending_free_) Release(*slots_[index]);
  pending_free_.clear();
}

void TweenManager::Compact() {
  // Keeps the remaining ids in start order, which is the order Tick plays them in.
  active_.erase(std::remove_if(active_.begin(), active_.end(), [&](std::uint64_t id) { return !Find(TweenHandle(id)); }),
                active_.end());
  dirty_ = false;
}

TweenHandle TweenManager::Run(Tween tween) {
  if (tween.Empty()) return {};
  Entry& e = Allocate();
  e.sequence = false;
  e.owner = e.track.owner = tween.Owner();
  e.guard = e.track.guard = tween.Guard();
  e.track.s = std::move(*tween.EditSettings());
  e.track.body = tween.TakeBody();
  AddOwnerRef(e.owner);
  AddOwnerRef(e.guard);
  ++live_tweens_;
  active_.push_back(e.Id());
  return TweenHandle(e.Id());
}

TweenHandle TweenManager::Run(Sequence sequence, const void* owner) {
  Entry& e = Allocate();
  e.sequence = true;
  e.owner = owner;
  e.seq = sequence.Settings();
  e.length = sequence.Duration();
  e.steps.reserve(sequence.Steps().size());
  for (auto& step : sequence.EditSteps()) {
    Step st;
    if (step.call) {
      st.start = st.end = step.at;
      st.call = std::move(step.call);
    } else {
      const TweenSettings& s = step.tween.Settings();
      st.start = step.at + s.delay;
      // Placed at 1 with delay 0.5, duration 2 and 2 loops, a step runs from 1.5 to 5.5.
      st.end = st.start + static_cast<double>(s.duration) * s.loops;
      st.track.owner = step.tween.Owner();
      st.track.guard = step.tween.Guard();
      st.track.s = std::move(*step.tween.EditSettings());
      st.track.s.delay = 0;  // already in start
      st.track.body = step.tween.TakeBody();
      AddOwnerRef(st.track.owner);
      AddOwnerRef(st.track.guard);
    }
    e.steps.push_back(std::move(st));
  }
  // Steps with equal starts keep the order they were given in, so the later one writes last on a
  // forward pass.
  std::stable_sort(e.steps.begin(), e.steps.end(), [](const Step& a, const Step& b) { return a.start < b.start; });
  AddOwnerRef(owner);
  ++live_sequences_;
  active_.push_back(e.Id());
  return TweenHandle(e.Id());
}

TweenHandle TweenManager::To(const void* owner, std::function<float()> get, std::function<void(float)> set,
                             float target, float duration) {
  // The pf:: picks the free function that builds a Tween; a bare To would find these members
  // instead.
  return Run(pf::To(owner, std::move(get), std::move(set), target, duration));
}
TweenHandle TweenManager::To(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 target,
                             float duration) {
  return Run(pf::To(owner, std::move(get), std::move(set), target, duration));
}
TweenHandle TweenManager::To(const void* owner, std::function<Color()> get, std::function<void(Color)> set,
                             Color target, float duration) {
  return Run(pf::To(owner, std::move(get), std::move(set), target, duration));
}

void TweenManager::Advance(Entry& e, double dt) {
  e.elapsed += dt;
  TweenSettings& s = e.Settings();
  if (e.elapsed < s.delay) return;
  // Time beyond the delay is not lost: delay 1 and elapsed 1.25 start the tween 0.25 seconds in.
  double t = e.elapsed - s.delay;
  bool ended;
  if (e.sequence) {
    ended = PlaySequence(e, t);
    if (e.dead) return;
    if (s.on_update) s.on_update();
  } else {
    Track& track = e.track;
    if (!track.captured) track.Capture();
    // Read after Capture, since a speed-based duration is known only then.
    double full = track.Full();
    ended = t >= full;
    track.Render(ended ? full : t);
    if (s.on_update) s.on_update();
  }
  if (e.dead || !ended) return;
  // Set before the completion runs, so a callback that kills this tween with completion does not
  // complete it again.
  e.complete = true;
  tween_detail::RunCompletion(s);
  // Without auto_kill the entry stays alive and complete, and Tick passes over it until Restart.
  if (!e.dead && s.auto_kill) Free(e);
}

void TweenManager::Complete(Entry& e) {
  if (e.sequence) {
    bool endless = e.seq.loops == kEndlessLoops;
    if (endless) {
      // With no final loop to reach, an endless sequence plays its current loop to the end.
      if (!RenderLoop(e, e.length)) return;
    } else if (!PlaySequence(e, e.length * e.seq.loops)) {
      if (e.dead) return;
    }
  } else {
    // A tween killed during its delay has not read its start value yet.
    if (!e.track.captured) e.track.Capture();
    e.track.RenderEnd();
    if (e.track.s.on_update) e.track.s.on_update();
  }
  if (e.dead) return;
  e.complete = true;
  tween_detail::RunCompletion(e.Settings());
}

void TweenManager::Tick(const FrameClock& clock) {
  if (dirty_) Compact();
  ++busy_;
  // Fixed before the loop, so ids that callbacks append are left for the next Tick.
  std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Looked up each time, because an earlier callback may have killed this one.
    Entry* e = Find(TweenHandle(active_[i]));
    if (!e || e->paused || e->complete) continue;
    Advance(*e, e->Settings().unscaled ? clock.UnscaledDelta() : clock.Delta());
  }
  --busy_;
  FlushFrees();
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
  Entry* e = Find(handle);
  if (!e) return;
  // Keeps the entry in place while its completion runs, even if that callback kills it too.
  ++busy_;
  if (complete && !e->complete) Complete(*e);
  Free(*e);
  --busy_;
  FlushFrees();
}

int TweenManager::KillOwner(const void* owner, bool complete) {
  if (!owner_refs_.Has(owner)) return 0;
  int ended = 0;
  ++busy_;
  // By index: completions may start new tweens.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Entry* e = Find(TweenHandle(active_[i]));
    if (!e) continue;
    if (e->owner == owner || (!e->sequence && e->guard == owner)) {
      if (complete && !e->complete) Complete(*e);
      Free(*e);
      ++ended;
      continue;
    }
    for (auto& st : e->steps) {
      if (st.track.body && !st.dropped && st.track.OwnedBy(owner)) {
        // The sequence plays on without this step, and the mark stops Free from returning its
        // references a second time.
        st.dropped = true;
        DropOwnerRef(st.track.owner);
        DropOwnerRef(st.track.guard);
      }
    }
  }
  --busy_;
  FlushFrees();
  return ended;
}

void TweenManager::KillAll() {
  ++busy_;
  // Free runs no callbacks and only marks entries while busy_ is raised, so active_ does not
  // change under this loop.
  for (auto id : active_) {
    if (Entry* e = Find(TweenHandle(id))) Free(*e);
  }
  --busy_;
  FlushFrees();
}

void TweenManager::Pause(TweenHandle handle) {
  if (Entry* e = Find(handle)) e->paused = true;
}

void TweenManager::Resume(TweenHandle handle) {
  if (Entry* e = Find(handle)) e->paused = false;
}

void TweenManager::Restart(TweenHandle handle) {
  Entry* e = Find(handle);
  if (!e) return;
  // The delay counts again from zero, but captured start values and durations are kept.
  e->elapsed = 0;
  e->complete = false;
  e->paused = false;
  ++busy_;
  if (e->sequence) {
    e->loop = 0;
    ResetLoop(*e);
    // Back to every step's start value, latest first so the earliest step wins.
    for (auto it = e->steps.rbegin(); it != e->steps.rend(); ++it) {
      if (it->track.captured && !it->dropped) it->track.Render(0);
    }
  } else if (e->track.captured) {
    e->track.Render(0);
  }
  --busy_;
}

bool TweenManager::IsAlive(TweenHandle handle) const { return Find(handle) != nullptr; }

bool TweenManager::IsComplete(TweenHandle handle) const {
  Entry* e = Find(handle);
  return e && e->complete;
}

bool TweenManager::IsPaused(TweenHandle handle) const {
  Entry* e = Find(handle);
  return e && e->paused;
}

TweenSettings* TweenManager::EditSettings(TweenHandle handle) {
  Entry* e = Find(handle);
  // Use the pointer at once: after a release the same slot can serve another tween.
  return e ? &e->Settings() : nullptr;
}

std::uint64_t TweenManager::NextSeed() {
  // SplitMix64: the state moves on by a fixed step and the lines below scatter its bits, so equal
  // seeds give equal series.
  std::uint64_t z = (rng_state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

TweenManager& Tweens() {
  // Never destroyed: owner-ended notices may still arrive while statics unwind at exit.
  static TweenManager* manager = [] {
    auto* m = new TweenManager();
    // Registered inside the static's initializer, hence once. The lambda fetches the manager only
    // when a notice arrives, after that initialization is over.
    AddOwnerEndedListener([](const void* owner, OwnerEnd) { Tweens().KillOwner(owner, false); });
    return m;
  }();
  return *manager;
}

}  // namespace pf
