#pragma once
#include <memory>
#include <string>

namespace pf {

// What the game's audio manager plays through. Clips are resource names under data/sounds/
// ("qox_sound_button_clicked" plays data/sounds/qox_sound_button_clicked.wav).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // False when the clip does not exist (the caller treats that as a no-op).
  virtual bool HasClip(const std::string& name) = 0;
  virtual void PlayEffect(const std::string& name, float volume) = 0;
  virtual void PlayMusic(const std::string& name, bool loop, float volume, float fade_in_seconds) = 0;
  virtual void StopMusic(float fade_out_seconds) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetMusicPitch(float pitch) = 0;
  virtual void StopAllEffects() = 0;
};

// Plays nothing, remembers what it was asked, and knows the clips that exist under a folder.
class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(std::string sounds_dir = {}) : sounds_dir_(std::move(sounds_dir)) {}
  bool HasClip(const std::string& name) override;
  void PlayEffect(const std::string& name, float) override { last_effect_ = name; ++effect_count_; }
  void PlayMusic(const std::string& name, bool, float, float) override { music_ = name; }
  void StopMusic(float) override { music_.clear(); }
  void SetMusicVolume(float) override {}
  void SetMusicPitch(float) override {}
  void StopAllEffects() override {}
  const std::string& LastEffect() const { return last_effect_; }
  const std::string& Music() const { return music_; }
  int EffectCount() const { return effect_count_; }

 private:
  std::string sounds_dir_;
  std::string last_effect_, music_;
  int effect_count_ = 0;
};

AudioDevice& Audio();
void SetAudio(std::shared_ptr<AudioDevice> device);

}  // namespace pf
