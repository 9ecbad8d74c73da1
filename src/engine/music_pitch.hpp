#pragma once
#include <cstddef>
#include <cstdint>

namespace pf {

// A music track played at a pitch: the output steps through the track's frames `rate` frames at
// a time (1.2 plays it a fifth faster and higher), taking each sample between two frames on the
// line between them. SDL_mixer has no pitch of its own, so the music channel's effect writes its
// output from here.
struct PitchCursor {
  double position = 0;  // in track frames
  bool loop = true;
  bool ended = false;  // a track that does not loop has run out: the rest is silence
};

// `track` holds `frames` interleaved frames of `channels` samples; `out` gets `outFrames` frames.
// At rate 1 from a whole frame the output is the track itself, sample for sample.
void PitchedFrames(const int16_t* track, size_t frames, int channels, PitchCursor& cursor, double rate, int16_t* out,
                   size_t outFrames);
void PitchedFrames(const float* track, size_t frames, int channels, PitchCursor& cursor, double rate, float* out,
                   size_t outFrames);

}  // namespace pf
