/*
 * Applies the player's mute and volume settings between the game and the audio device. Muted music
 * still plays, at level 0, so unmuting brings it back mid-track, while a muted effect is not
 * started. music_ holds the last track started; PlayMusic compares against it, so both ways of
 * stopping clear it.
 */
#include "frame/audio/audio_manager.hpp"

#include <algorithm>
#include <cctype>

#include "engine/audio_device.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"

namespace pf {

bool ParseMuteFlag(const std::string& text) {
  std::string lower;
  // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // cast.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "true";
}

void AudioManager::Load() {
  settings_.musicMuted = ParseMuteFlag(Prefs().GetString(kKeyMusicMute, "False"));
  settings_.soundMuted = ParseMuteFlag(Prefs().GetString(kKeySoundMute, "False"));
  Audio().SetMusicVolume(MusicLevel());
}

void AudioManager::PlaySound(const std::string& name) {
  if (name.empty() || settings_.soundMuted) return;
  if (!Audio().HasClip(name)) {
    Log::WarnOnce("sound:" + name, "no sound clip " + name);
    return;
  }
  Audio().PlayEffect(name, settings_.soundVolume);
}

void AudioManager::PlayMusic(const std::string& name, bool loop) {
  if (name == music_ && !name.empty()) return;  // already playing: no restart
  // A name without a clip leaves the current track and music_ as they were.
  if (name.empty() || !Audio().HasClip(name)) {
    Log::WarnOnce("music:" + name, "no music clip " + name);
    return;
  }
  music_ = name;
  pitch_ = 1;
  Audio().SetMusicPitch(1);
  // Starting anew replaces a running fade-out.
  Audio().PlayMusic(name, loop, MusicLevel(), 0);
}

void AudioManager::StopMusic() {
  Audio().StopMusic(0);
  music_.clear();
  pitch_ = 1;
  Audio().SetMusicPitch(1);
}

void AudioManager::FadeOutMusic(float seconds) {
  Audio().StopMusic(std::max(0.f, seconds));
  // Cleared while the fade still sounds, so PlayMusic with the same name starts it again instead
  // of returning early.
  music_.clear();
}

void AudioManager::SetMusicPitch(float pitch) {
  pitch_ = pitch;
  Audio().SetMusicPitch(pitch);
}

void AudioManager::SetVolumeSettings(const VolumeSettings& settings) {
  settings_ = settings;
  settings_.musicVolume = std::clamp(settings.musicVolume, 0.f, 1.f);
  settings_.soundVolume = std::clamp(settings.soundVolume, 0.f, 1.f);
  // NaN passes through clamp and is the one value unequal to itself; it becomes full volume.
  if (!(settings.musicVolume == settings.musicVolume)) settings_.musicVolume = 1;  // NaN
  if (!(settings.soundVolume == settings.soundVolume)) settings_.soundVolume = 1;
  Audio().SetMusicVolume(MusicLevel());
  if (settings_.soundMuted) Audio().StopAllEffects();
  Prefs().SetString(kKeyMusicMute, settings_.musicMuted ? "True" : "False");
  Prefs().SetString(kKeySoundMute, settings_.soundMuted ? "True" : "False");
}

}  // namespace pf
