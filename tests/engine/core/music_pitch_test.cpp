#include "engine/music_pitch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pf {
namespace {

// Two channels, the left counting up by 100 a frame, the right its negative.
std::vector<int16_t> Ramp(int frames) {
  std::vector<int16_t> t;
  for (int f = 0; f < frames; ++f) {
    t.push_back(int16_t(f * 100));
    t.push_back(int16_t(-f * 100));
  }
  return t;
}

std::vector<int16_t> Play(const std::vector<int16_t>& track, PitchCursor& c, double rate, size_t outFrames) {
  std::vector<int16_t> out(outFrames * 2, 7);
  PitchedFrames(track.data(), track.size() / 2, 2, c, rate, out.data(), outFrames);
  return out;
}

TEST(MusicPitch, StepsThroughTheTrackAtTheRate) {
  const auto track = Ramp(8);
  struct Case {
    double rate;
    bool loop;
    std::vector<int16_t> left;  // the left channel of six output frames
    double endsAt;
  };
  const Case cases[] = {
      {1.0, true, {0, 100, 200, 300, 400, 500}, 6},      // the track itself
      {2.0, true, {0, 200, 400, 600, 0, 200}, 4},        // an octave up, round the loop
      {1.5, true, {0, 150, 300, 450, 600, 350}, 9},      // between frames on the line; 7.5 blends back to 0
      {2.0, false, {0, 200, 400, 600, 0, 0}, 8},         // no loop: silence once the track runs out
      {0, true, {0, 100, 200, 300, 400, 500}, 6},        // no usable rate plays at 1
  };
  for (const Case& k : cases) {
    PitchCursor c{0, k.loop, false};
    const auto out = Play(track, c, k.rate, 6);
    for (size_t f = 0; f < 6; ++f) {
      EXPECT_EQ(out[f * 2], k.left[f]) << "rate " << k.rate << " frame " << f;
      EXPECT_EQ(out[f * 2 + 1], int16_t(-k.left[f])) << "rate " << k.rate << " frame " << f;
    }
    EXPECT_DOUBLE_EQ(c.position, k.endsAt) << "rate " << k.rate;
    EXPECT_EQ(c.ended, !k.loop && k.rate == 2.0);
  }
}

TEST(MusicPitch, ACursorCarriesOnAcrossCallsAndRateChanges) {
  const auto track = Ramp(100);
  PitchCursor a{0, true, false};
  const auto whole = Play(track, a, 1.2, 40);
  PitchCursor b{0, true, false};
  auto first = Play(track, b, 1.2, 15);
  const auto rest = Play(track, b, 1.2, 25);
  first.insert(first.end(), rest.begin(), rest.end());
  EXPECT_EQ(first, whole);
  // Back to 1 after a pitch, it plays on from where the pitch left it.
  const auto after = Play(track, b, 1.0, 1);
  EXPECT_EQ(after[0], int16_t(std::lround(b.position - 1) * 100));
}

TEST(MusicPitch, FloatSamplesAndAnEmptyTrack) {
  const std::vector<float> track = {0.f, 1.f, 0.5f, -0.5f};  // one channel
  std::vector<float> out(3);
  PitchCursor c{0.5, false, false};
  PitchedFrames(track.data(), track.size(), 1, c, 1.0, out.data(), out.size());
  EXPECT_EQ(out, (std::vector<float>{0.5f, 0.75f, 0.f}));
  PitchCursor none;
  int16_t silent[4] = {1, 1, 1, 1};
  PitchedFrames(static_cast<const int16_t*>(nullptr), 0, 2, none, 1.2, silent, 2);
  EXPECT_TRUE(none.ended);
  for (int16_t s : silent) EXPECT_EQ(s, 0);
}

}  // namespace
}  // namespace pf
