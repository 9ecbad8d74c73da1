/*
 * Resamples interleaved music at a variable rate, blending linearly between neighbouring frames.
 * The cursor keeps its fractional position between calls, so successive buffers join without a
 * jump, and both sample formats share one template.
 */
#include "engine/music_pitch.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace pf {
namespace {

template <typename Sample>
Sample Between(Sample a, Sample b, double t) {
  // Integer samples are rounded and clamped: halfway from 100 to 201 is 150.5, stored as 151.
  const double v = double(a) + (double(b) - double(a)) * t;
  if constexpr (std::is_integral_v<Sample>)
    return Sample(std::clamp(std::lround(v), long(std::numeric_limits<Sample>::min()),
                             long(std::numeric_limits<Sample>::max())));
  else
    return Sample(v);
}

template <typename Sample>
void Pitched(const Sample* track, size_t frames, int channels, PitchCursor& c, double rate, Sample* out,
             size_t outFrames) {
  const size_t ch = size_t(std::max(channels, 1));
  // Written as a negation so that NaN is caught along with zero and negative rates.
  if (!(rate > 0) || !std::isfinite(rate)) rate = 1;
  for (size_t f = 0; f < outFrames; ++f) {
    Sample* o = out + f * ch;
    // Keeps the overshoot: with 100 frames, position 100.5 wraps to 0.5.
    if (c.loop && frames > 0 && c.position >= double(frames)) c.position = std::fmod(c.position, double(frames));
    if (c.ended || frames == 0 || c.position >= double(frames)) {
      // Stays set, so later calls also give silence until the caller clears it.
      c.ended = true;
      std::fill(o, o + ch, Sample(0));
      continue;
    }
    const size_t i = size_t(c.position);
    const double t = c.position - double(i);
    const Sample* a = track + i * ch;
    // Whole positions copy the frame untouched, so rate 1 from a whole position reproduces the
    // track exactly.
    if (t == 0) {
      std::copy(a, a + ch, o);
    } else {
      // The frame after the last is the first again on a loop, silence at the end.
      const size_t next = i + 1 < frames ? i + 1 : c.loop ? 0 : frames;
      for (size_t k = 0; k < ch; ++k) o[k] = Between(a[k], next < frames ? track[next * ch + k] : Sample(0), t);
    }
    c.position += rate;
  }
}

}  // namespace

void PitchedFrames(const int16_t* track, size_t frames, int channels, PitchCursor& cursor, double rate, int16_t* out,
                   size_t outFrames) {
  Pitched(track, frames, channels, cursor, rate, out, outFrames);
}

void PitchedFrames(const float* track, size_t frames, int channels, PitchCursor& cursor, double rate, float* out,
                   size_t outFrames) {
  Pitched(track, frames, channels, cursor, rate, out, outFrames);
}

}  // namespace pf
