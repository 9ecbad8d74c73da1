#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/audio_device.hpp"
#include "engine/music_pitch.hpp"

struct Mix_Chunk;

namespace pf {

// SDL_mixer behind the game's audio interface. Clips are WAV files in `sounds_dir`, loaded on
// first use and kept. Music plays on two reserved channels so a new track can fade in while the
// old one fades out. Without an audio device it plays nothing and still answers HasClip.
// SDL_mixer has no pitch: each music channel's effect writes the track itself from its own
// cursor, stepping through it at the pitch (see PitchedFrames).
class SdlAudioDevice final : public AudioDevice {
 public:
  explicit SdlAudioDevice(std::string sounds_dir);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool HasClip(const std::string& name) override;
  void PlayEffect(const std::string& name, float volume) override;
  void PlayMusic(const std::string& name, bool loop, float volume, float fade_in_seconds) override;
  void StopMusic(float fade_out_seconds) override;
  void SetMusicVolume(float volume) override;
  void SetMusicPitch(float pitch) override { pitch_.store(pitch, std::memory_order_relaxed); }
  void StopAllEffects() override;

  bool Open() const { return open_; }
  const std::string& CurrentMusic() const { return music_; }

  static constexpr int kMusicChannels = 2;
  static constexpr int kEffectChannels = 16;

  // What a music channel's effect plays: read on the audio thread, written only while the
  // channel is halted and its effect not yet registered.
  struct MusicVoice {
    const Mix_Chunk* chunk = nullptr;
    PitchCursor cursor;
    const std::atomic<float>* pitch = nullptr;
    uint16_t format = 0;
    int channels = 0;
  };

 private:
  Mix_Chunk* Clip(const std::string& name);
  std::string PathOf(const std::string& name) const;

  std::string sounds_dir_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> clips_;
  std::string music_;
  int music_channel_ = -1;  // 0 or 1 while music plays
  float music_volume_ = 1;
  std::atomic<float> pitch_{1};
  bool pitchable_ = false;  // the device's sample format is one PitchedFrames writes
  uint16_t format_ = 0;
  int channels_ = 0;
  std::array<MusicVoice, kMusicChannels> voices_{};
};

}  // namespace pf
