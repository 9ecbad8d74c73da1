/*
 * Checks which clips the audio device knows, that its calls hold up with or without a working
 * output, and that pitched music reaches the mixer sample for sample. The last test opens SDL's
 * dummy driver, records the mixed output through a hook and compares it with the same track
 * stepped through by PitchedFrames. The hook runs on the audio thread, so the recording is shared
 * under a lock.
 */
#include "engine/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/music_pitch.hpp"
#include "popfall_paths.hpp"

namespace pf {
namespace {

const std::string kSounds = std::string(POPFALL_SOURCE_DIR) + "/data/sounds";

TEST(SdlAudioDevice, KnowsEveryClipTheGameNamesAndNoOthers) {
  SdlAudioDevice audio(kSounds);
  for (const char* name : {"qox_sound_button_clicked", "sound_tap", "sound_clear", "sound_rocket", "sound_bomb",
                           "sound_colorball", "sound_win", "sound_lose", "sound_coin", "qox_sound_StarArrival",
                           "qox_sound_StarMove", "qox_sound_boxDropDown", "music_main", "music_loading"})
    EXPECT_TRUE(audio.HasClip(name)) << name;
  // A clip is known by its bare name: a path or a file extension makes it a different, unknown
  // name.
  for (const char* name : {"", "no_such_clip", "../sounds/sound_tap", "sound_tap.wav"})
    EXPECT_FALSE(audio.HasClip(name)) << name;
}

TEST(SdlAudioDevice, PlaysCrossFadesAndStopsWithOrWithoutADevice) {
  SdlAudioDevice audio(kSounds);
  // More effects than channels: the oldest give way, nothing fails.
  for (int i = 0; i < SdlAudioDevice::kEffectChannels + 4; ++i) audio.PlayEffect("sound_tap", 0.5f);
  audio.PlayEffect("no_such_clip", 1);
  audio.PlayMusic("music_loading", true, 0.8f, 0.2f);
  EXPECT_EQ(audio.CurrentMusic(), "music_loading");
  audio.PlayMusic("music_main", true, 0.8f, 0.5f);
  // The name switches as soon as the new track is asked for, without waiting for the half-second
  // fade.
  EXPECT_EQ(audio.CurrentMusic(), "music_main");
  audio.SetMusicVolume(0.2f);
  audio.SetMusicPitch(1.5f);
  audio.StopAllEffects();
  audio.StopMusic(0.3f);
  EXPECT_EQ(audio.CurrentMusic(), "");
  audio.PlayMusic("no_such_music", false, 1, 0);
  audio.StopMusic(0);
}

// What the mixer sends to the device, as 16-bit stereo.
struct Heard {
  std::mutex lock;
  std::vector<int16_t> samples;
};

// len counts bytes and a sample takes two, so len / 2 samples are appended.
void Hear(void* udata, Uint8* stream, int len) {
  auto& h = *static_cast<Heard*>(udata);
  std::lock_guard g(h.lock);
  const auto* s = reinterpret_cast<const int16_t*>(stream);
  h.samples.insert(h.samples.end(), s, s + len / 2);
}

// The leading silence stripped: the device may send silent buffers before the music starts.
std::vector<int16_t> FromFirstSound(const std::vector<int16_t>& v) {
  size_t i = 0;
  while (i < v.size() && v[i] == 0) ++i;
  // Clearing the lowest bit keeps left and right in step: if the first sound is at index 7, a
  // right sample, the copy starts at 6, its left partner.
  return {v.begin() + std::ptrdiff_t(i & ~size_t(1)), v.end()};
}

TEST(SdlAudioDevice, MusicIsHeardAtItsPitch) {
  // Has to come before Open, which is when SDL picks its driver.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioDevice audio(kSounds);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The recording and the comparison both read pairs of 16-bit samples, so any other format skips
  // the test.
  if (!audio.Open() || !Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels != 2)
    GTEST_SKIP() << "no 16-bit stereo dummy audio device";
  Heard heard;
  Mix_SetPostMix(Hear, &heard);
  audio.SetMusicPitch(1.25f);
  audio.PlayMusic("music_main", true, 1, 0);
  constexpr size_t kFrames = 4096;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls until 4096 frames of sound, which is 8192 samples, have arrived or five seconds have
  // passed. The sleep comes before the lock is taken, so the audio thread can append meanwhile.
  for (bool enough = false; !enough && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard g(heard.lock);
    enough = FromFirstSound(heard.samples).size() >= kFrames * 2;
  }
  // Unhooked before any assertion can leave the test, since the callback writes to heard, a local
  // variable.
  Mix_SetPostMix(nullptr, nullptr);
  audio.StopMusic(0);
  std::vector<int16_t> got;
  {
    std::lock_guard g(heard.lock);
    got = FromFirstSound(heard.samples);
  }
  ASSERT_GE(got.size(), kFrames * 2);
  got.resize(kFrames * 2);
  // The same track stepped through at 1.25 by hand, at full volume over silence.
  Mix_Chunk* raw = Mix_LoadWAV((kSounds + "/music_main.wav").c_str());
  ASSERT_NE(raw, nullptr);
  // The 64 spare frames make up for silence at the start of the track, which is stripped from both
  // sides before they are compared.
  std::vector<int16_t> want((kFrames + 64) * 2);
  PitchCursor c{0, true, false};
  // alen is in bytes and a stereo frame takes four, hence the division.
  PitchedFrames(reinterpret_cast<const int16_t*>(raw->abuf), raw->alen / 4, 2, c, 1.25, want.data(), kFrames + 64);
  Mix_FreeChunk(raw);
  want = FromFirstSound(want);
  want.resize(kFrames * 2);
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace pf
