#pragma once
#include <string>
#include <unordered_map>

#include "engine/audio_device.hpp"

struct Mix_Chunk;

namespace pf {

// SDL_mixer behind the game's audio interface. Clips are WAV files in `sounds_dir`, loaded on
// first use and kept. Music plays on two reserved channels so a new track can fade in while the
// old one fades out. Without an audio device it plays nothing and still answers HasClip.
// Pitch is not supported by SDL_mixer: SetMusicPitch only remembers the value.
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
  void SetMusicPitch(float pitch) override { pitch_ = pitch; }
  void StopAllEffects() override;

  bool Open() const { return open_; }
  const std::string& CurrentMusic() const { return music_; }

  static constexpr int kMusicChannels = 2;
  static constexpr int kEffectChannels = 16;

 private:
  Mix_Chunk* Clip(const std::string& name);
  std::string PathOf(const std::string& name) const;

  std::string sounds_dir_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> clips_;
  std::string music_;
  int music_channel_ = -1;  // 0 or 1 while music plays
  float music_volume_ = 1;
  float pitch_ = 1;
};

}  // namespace pf
