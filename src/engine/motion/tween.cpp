/*
 * Builds tweens from getter and setter callbacks. The free functions wrap the callbacks in a body,
 * and the Tween holds that body with its settings until Run hands it to the manager. Capture reads
 * the current value and fixes the range to animate; Apply turns progress into a value and passes
 * it to the setter. Capture has to come before Apply, since shakes and paths build the tables
 * there that Apply reads. Bodies can be cloned, so a copied tween keeps its own captured state.
 */
#include "engine/motion/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"

namespace pf {
namespace {

constexpr float kPi = 3.14159265358979f;
// Samples per path segment for the arc-length table that keeps path speed even.
constexpr int kPathResolution = 10;

// Progress is not clamped, so an ease that overshoots carries the value past its end.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
float Add(float a, float b) { return a + b; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Distance(float a, float b) { return std::fabs(b - a); }
float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
float Distance(Color a, Color b) {
  float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
  return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// Small deterministic generator so a seeded shake repeats on every platform.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  float Unit() {  // 0..1
    // The state moves by a fixed odd step and the lines below only scramble it, so the same seed
    // gives the same sequence of numbers.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly; the largest result is just below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  }
  float Signed() { return Unit() * 2 - 1; }

 private:
  std::uint64_t state_;
};

// Animates a single value between two captured ends. The callbacks are copied on Clone, so both
// bodies drive whatever the callbacks refer to, but each with its own start and end.
template <class T>
class ChannelBody final : public TweenBody {
 public:
  ChannelBody(std::function<T()> get, std::function<void(T)> set, T target, bool angle)
      : get_(std::move(get)), set_(std::move(set)), target_(target), angle_(angle) {}
  std::unique_ptr<TweenBody> Clone() const override { return std::make_unique<ChannelBody>(*this); }
  void Capture(bool relative, bool from) override {
    T now = get_();
    // With a current value of 10 and a target of 5, a plain tween runs 10 to 5 and a relative one
    // 10 to 15. The from flag swaps the ends, so relative and from together run 15 to 10.
    T other = relative ? Add(now, target_) : target_;
    start_ = from ? other : now;
    end_ = from ? now : other;
    if constexpr (std::is_same_v<T, float>) {
      if (angle_) {
        // Takes the short way round: from 350 to 10 the difference of -340 becomes 20, so the end
        // is 370. The setter can therefore receive angles outside 0 to 360.
        float delta = std::remainder(end_ - start_, 360.f);
        end_ = start_ + delta;
      }
    }
  }
  void Apply(float progress) override { set_(Lerp(start_, end_, progress)); }
  float Distance() const override { return pf::Distance(start_, end_); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T target_, start_{}, end_{};
  bool angle_;
};

// Shake offsets at evenly spaced knots, zero at both ends, joined by straight lines.
template <class T>
class ShakeBody final : public TweenBody {
 public:
  ShakeBody(std::function<T()> get, std::function<void(T)> set, T strength, ShakeParams params, std::uint64_t seed)
      : get_(std::move(get)), set_(std::move(set)), strength_(strength), params_(params), seed_(seed) {}
  std::unique_ptr<TweenBody> Clone() const override { return std::make_unique<ShakeBody>(*this); }
  // Both flags are ignored, since a shake moves around the current value. The generator restarts
  // from the stored seed, so capturing again gives the same knots.
  void Capture(bool, bool) override {
    start_ = get_();
    // A vibrato of 10 over 0.5 seconds makes 5 shakes and 6 knots. At least 2 shakes are needed
    // for one knot between the fixed ends to move.
    int shakes = std::max(2, static_cast<int>(std::lround(params_.vibrato * params_.duration)));
    float spread = std::clamp(params_.randomness, 0.f, 180.f);
    SplitMix rng(seed_);
    knots_.assign(shakes + 1, T{});
    float angle = rng.Unit() * 360;
    for (int k = 1; k < shakes; ++k) {
      // With 5 shakes and fading on, the inner knots get 0.8, 0.6, 0.4 and 0.2 of the strength.
      float amplitude = params_.fade_out ? 1 - static_cast<float>(k) / shakes : 1;
      // Each shake turns roughly back against the previous one, strayed by the randomness.
      angle += 180 + rng.Signed() * spread;
      if constexpr (std::is_same_v<T, Vec2>) {
        float rad = angle * kPi / 180;
        knots_[k] = {std::cos(rad) * strength_.x * amplitude, std::sin(rad) * strength_.y * amplitude};
      } else {
        // A single number has no direction to turn, so the sign alternates and the randomness only
        // weakens the swing, at 180 by up to half.
        float sign = (k % 2) ? 1.f : -1.f;
        knots_[k] = sign * strength_ * amplitude * (1 - rng.Unit() * spread / 360);
      }
    }
  }
  void Apply(float progress) override {
    float at = std::clamp(progress, 0.f, 1.f) * static_cast<float>(knots_.size() - 1);
    // At progress 1 the position is the last knot itself. Capping the index keeps k + 1 in range
    // and reaches that knot with a fraction of 1.
    auto k = std::min(static_cast<std::size_t>(at), knots_.size() - 2);
    set_(Add(start_, Lerp(knots_[k], knots_[k + 1], at - static_cast<float>(k))));
  }
  float Distance() const override { return 0; }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T strength_;
  ShakeParams params_;
  std::uint64_t seed_;
  T start_{};
  std::vector<T> knots_;
};

// Moves in a straight line and adds a row of equal arcs to y. The from flag has no effect here.
class JumpBody final : public TweenBody {
 public:
  JumpBody(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 target, float power, int jumps)
      : get_(std::move(get)), set_(std::move(set)), target_(target), power_(power), jumps_(std::max(1, jumps)) {}
  std::unique_ptr<TweenBody> Clone() const override { return std::make_unique<JumpBody>(*this); }
  void Capture(bool relative, bool) override {
    start_ = get_();
    end_ = relative ? start_ + target_ : target_;
  }
  void Apply(float progress) override {
    float hops = std::clamp(progress, 0.f, 1.f) * jumps_;
    float phase = hops - std::floor(hops);
    if (hops >= jumps_) phase = 0;
    // Only the hop count uses clamped progress. An overshooting ease still slides past the target
    // along the line, but without an extra hop.
    Vec2 p = Lerp(start_, end_, progress);
    // The factor 4 makes the arc peak at exactly power. With 2 jumps, progress 0.25 gives phase
    // 0.5, the top of the first hop.
    p.y += power_ * 4 * phase * (1 - phase);
    set_(p);
  }
  float Distance() const override { return pf::Distance(start_, end_); }

 private:
  std::function<Vec2()> get_;
  std::function<void(Vec2)> set_;
  Vec2 target_, start_, end_;
  float power_;
  int jumps_;
};

// Follows a smooth curve through the waypoints at even speed. Capture samples the curve and stores
// the distance travelled at each sample; Apply looks up progress as a distance in that table.
class PathBody final : public TweenBody {
 public:
  PathBody(std::function<Vec2()> get, std::function<void(Vec2)> set, std::vector<Vec2> points)
      : get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(points)) {}
  std::unique_ptr<TweenBody> Clone() const override { return std::make_unique<PathBody>(*this); }
  void Capture(bool relative, bool) override {
    Vec2 start = get_();
    // The current value becomes the first point, so one waypoint already makes a segment. Relative
    // waypoints are each offset from this start, not from the waypoint before.
    points_.assign(1, start);
    for (Vec2 p : waypoints_) points_.push_back(relative ? start + p : p);
    samples_.clear();
    lengths_.clear();
    float total = 0;
    Vec2 prev = start;
    int segments = static_cast<int>(points_.size()) - 1;
    for (int s = 0; s < segments; ++s) {
      // Later segments skip their first sample, which is the previous segment's last. Three
      // segments give 31 samples.
      for (int i = (s == 0 ? 0 : 1); i <= kPathResolution; ++i) {
        Vec2 p = At(s, static_cast<float>(i) / kPathResolution);
        total += pf::Distance(prev, p);
        prev = p;
        samples_.push_back(p);
        lengths_.push_back(total);
      }
    }
    // Without waypoints the table still needs one entry, because Apply reads its first and last
    // elements.
    if (samples_.empty()) {
      samples_.push_back(start);
      lengths_.push_back(0);
    }
  }
  void Apply(float progress) override {
    float want = progress * lengths_.back();
    // Progress outside 0 to 1 stops at the ends of the path, so an overshooting ease does not
    // leave it. A path of zero length also lands here.
    if (want <= 0 || samples_.size() < 2) return set_(want <= 0 ? samples_.front() : samples_.back());
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
    if (it == lengths_.end()) return set_(samples_.back());
    auto i = static_cast<std::size_t>(it - lengths_.begin());
    if (i == 0) return set_(samples_.front());
    float span = lengths_[i] - lengths_[i - 1];
    // With lengths 0, 4 and 10, progress 0.7 wants 7. That falls between the last two samples at
    // (7 - 4) / 6 = 0.5.
    float f = span > 0 ? (want - lengths_[i - 1]) / span : 1;
    set_(Lerp(samples_[i - 1], samples_[i], f));
  }
  float Distance() const override { return lengths_.empty() ? 0 : lengths_.back(); }

 private:
  // Uniform Catmull-Rom on segment s, end points doubled so the curve starts and ends on them.
  Vec2 At(int s, float t) const {
    int last = static_cast<int>(points_.size()) - 1;
    // The curve passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape the
    // tangents. The index clamps double the end points.
    Vec2 p0 = points_[std::max(s - 1, 0)], p1 = points_[s], p2 = points_[s + 1], p3 = points_[std::min(s + 2, last)];
    float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
      return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
  }

  std::function<Vec2()> get_;
  std::function<void(Vec2)> set_;
  std::vector<Vec2> waypoints_, points_, samples_;
  std::vector<float> lengths_;
};

template <class T>
Tween Channel(const void* owner, std::function<T()> get, std::function<void(T)> set, T target, float duration,
              bool angle = false) {
  // The result is an empty tween, which Sequence skips when it is placed.
  if (!get || !set) {
    Log::Warning("tween without a getter or setter ignored");
    return {};
  }
  return Tween(owner, std::make_unique<ChannelBody<T>>(std::move(get), std::move(set), target, angle), duration);
}

template <class T>
Tween MakeShake(const void* owner, std::function<T()> get, std::function<void(T)> set, T strength, ShakeParams params) {
  if (!get || !set) return {};
  // The seed is drawn once, when the tween is built. Copies keep it and shake alike, while a newly
  // built shake draws its own.
  Tween t(owner, std::make_unique<ShakeBody<T>>(std::move(get), std::move(set), strength, params, Tweens().NextSeed()),
          params.duration);
  // A shake's fade is in its knots; an even clock keeps the vibrato even.
  t.SetEase(Ease::Linear);
  return t;
}

}  // namespace

// A negative duration counts as zero.
Tween::Tween(const void* owner, std::unique_ptr<TweenBody> body, float duration) : owner_(owner), body_(std::move(body)) {
  settings_.duration = duration < 0 ? 0 : duration;
}

// The body is cloned, not shared, so running one copy cannot overwrite the start values captured
// by another.
Tween::Tween(const Tween& other)
    : owner_(other.owner_), guard_(other.guard_), settings_(other.settings_), body_(other.body_ ? other.body_->Clone() : nullptr) {}

Tween& Tween::operator=(const Tween& other) {
  // The copy is complete before it is moved in, so a throw while cloning leaves this tween as it
  // was.
  if (this != &other) *this = Tween(other);
  return *this;
}

// Runs a copy and leaves this tween available for another run; the overload for temporaries gives
// its body away.
TweenHandle Tween::Run() const& { return Tweens().Run(Tween(*this)); }
TweenHandle Tween::Run() && { return Tweens().Run(std::move(*this)); }

Tween To(const void* owner, std::function<float()> get, std::function<void(float)> set, float target, float duration) {
  return Channel<float>(owner, std::move(get), std::move(set), target, duration);
}
Tween To(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 target, float duration) {
  return Channel<Vec2>(owner, std::move(get), std::move(set), target, duration);
}
Tween To(const void* owner, std::function<Color()> get, std::function<void(Color)> set, Color target, float duration) {
  return Channel<Color>(owner, std::move(get), std::move(set), target, duration);
}
Tween ToAngle(const void* owner, std::function<float()> get, std::function<void(float)> set, float target,
              float duration) {
  // The final argument turns on the short-way handling in ChannelBody::Capture.
  return Channel<float>(owner, std::move(get), std::move(set), target, duration, true);
}

Tween Shake(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 strength,
            ShakeParams params) {
  return MakeShake<Vec2>(owner, std::move(get), std::move(set), strength, params);
}
Tween Shake(const void* owner, std::function<float()> get, std::function<void(float)> set, float strength,
            ShakeParams params) {
  return MakeShake<float>(owner, std::move(get), std::move(set), strength, params);
}

Tween Jump(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 target, float power,
           int jumps, float duration) {
  if (!get || !set) return {};
  return Tween(owner, std::make_unique<JumpBody>(std::move(get), std::move(set), target, power, jumps), duration);
}

Tween Path(const void* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, std::vector<Vec2> points,
           float duration) {
  if (!get || !set) return {};
  return Tween(owner, std::make_unique<PathBody>(std::move(get), std::move(set), std::move(points)), duration);
}

}  // namespace pf
