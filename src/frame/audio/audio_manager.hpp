#pragma once
#include <string>

#include "frame/singleton.hpp"

namespace pf {

struct VolumeSettings {
  bool musicMuted = false;
  bool soundMuted = false;
  float musicVolume = 1;
  float soundVolume = 1;
};

// Background music and one-shot effects over the audio device. Clips are names under
// data/sounds/; a name without a clip plays nothing.
class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr const char* kKeyMusicMute = "zvk_MusicMuteKey";
  static constexpr const char* kKeySoundMute = "zvk_SoundMuteKey";

  // Reads the saved mute flags ("True"/"False", any case; anything else is unmuted).
  void Load();
  void PlaySound(const std::string& name);
  void PlayMusic(const std::string& name, bool loop = true);
  void StopMusic();
  void FadeOutMusic(float seconds);
  // The music source's pitch (the time-limited clock speeds it up).
  void SetMusicPitch(float pitch);
  float MusicPitch() const { return pitch_; }
  void SetVolumeSettings(const VolumeSettings& settings);
  const VolumeSettings& Settings() const { return settings_; }
  const std::string& CurrentMusic() const { return music_; }

 private:
  friend class Singleton<AudioManager>;
  AudioManager() = default;
  float MusicLevel() const { return settings_.musicMuted ? 0.f : settings_.musicVolume; }

  VolumeSettings settings_;
  std::string music_;
  float pitch_ = 1;
};

// "True"/"true" → true; everything else (missing, "1", garbage) → false.
bool ParseMuteFlag(const std::string& text);

}  // namespace pf
