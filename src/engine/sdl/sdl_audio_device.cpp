/*
 * Plays WAV clips through SDL_mixer, with effects on one group of channels and music alternating
 * between channels 0 and 1 so two tracks can cross-fade. Clips load on first use and stay in
 * clips_ until the destructor. Music pitch is applied on the audio thread by an effect that reads
 * a voice record, which PlayMusic fills in while the channel is halted. If the device cannot be
 * opened, open_ stays false and the play calls at most record the music's name and volume.
 */
#include "engine/sdl/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/log.hpp"

namespace pf {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kEffectGroup = 1;

// 0.5 becomes 64 of MIX_MAX_VOLUME's 128, and 1.7 is clamped to 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
int Millis(float seconds) { return seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0; }

// The music channel's effect: the mixer hands it the chunk's samples, and it writes the same
// track from its own cursor at the current pitch instead (volume and fades apply after it).
void PitchEffect(int, void* stream, int len, void* udata) {
  auto& v = *static_cast<SdlAudioDevice::MusicVoice*>(udata);
  const double rate = v.pitch->load(std::memory_order_relaxed);
  const size_t ch = size_t(v.channels);
  if (v.format == AUDIO_S16SYS) {
    // Bytes per frame, one sample for each channel: 4 in 16-bit stereo, so a len of 4096 asks for
    // 1024 frames.
    const size_t bytes = sizeof(int16_t) * ch;
    PitchedFrames(reinterpret_cast<const int16_t*>(v.chunk->abuf), v.chunk->alen / bytes, v.channels, v.cursor,
                  rate, static_cast<int16_t*>(stream), size_t(len) / bytes);
  } else {
    const size_t bytes = sizeof(float) * ch;
    PitchedFrames(reinterpret_cast<const float*>(v.chunk->abuf), v.chunk->alen / bytes, v.channels, v.cursor, rate,
                  static_cast<float*>(stream), size_t(len) / bytes);
  }
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(std::string sounds_dir) : sounds_dir_(std::move(sounds_dir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    Log::Warning(std::string("no audio device: ") + Mix_GetError());
    // Undone here because the destructor returns early when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  int frequency = 0;
  Uint16 format = 0;
  // PitchEffect reads samples as native 16-bit integers or floats; in another format music still
  // plays, but without pitch.
  if (Mix_QuerySpec(&frequency, &format, &channels_) != 0 && channels_ > 0 &&
      (format == AUDIO_S16SYS || format == AUDIO_F32SYS)) {
    format_ = format;
    pitchable_ = true;
  } else {
    Log::Warning("the audio device's sample format takes no music pitch");
  }
  Mix_AllocateChannels(kMusicChannels + kEffectChannels);
  Mix_ReserveChannels(kMusicChannels);
  Mix_GroupChannels(kMusicChannels, kMusicChannels + kEffectChannels - 1, kEffectGroup);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  // Halting first stops the audio thread from reading the chunks and voices_; the chunks are then
  // freed while the mixer is still open.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::PathOf(const std::string& name) const {
  return (std::filesystem::path(sounds_dir_) / (name + ".wav")).string();
}

bool SdlAudioDevice::HasClip(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

Mix_Chunk* SdlAudioDevice::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (HasClip(name)) {
    chunk = Mix_LoadWAV(PathOf(name).c_str());
    if (!chunk) Log::WarnOnce("clip-bad:" + name, "cannot read sound " + name + ": " + Mix_GetError());
  } else {
    Log::WarnOnce("clip-missing:" + name, "missing sound: " + name);
  }
  clips_.emplace(name, chunk);  // a miss is remembered too, so it costs one lookup per play
  return chunk;
}

void SdlAudioDevice::PlayEffect(const std::string& name, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Clip(name);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(kEffectGroup);
  if (channel < 0) {
    // Every effect channel busy: the oldest sound gives way to the newest.
    channel = Mix_GroupOldest(kEffectGroup);
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  if (channel < 0) return;
  // A channel keeps the volume of its last sound, so it is set before the new one starts.
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::PlayMusic(const std::string& name, bool loop, float volume, float fade_in_seconds) {
  music_volume_ = volume;
  if (!open_) {
    music_ = name;
    return;
  }
  Mix_Chunk* chunk = Clip(name);
  const int fade = Millis(fade_in_seconds);
  // The old track fades out over the same time the new one fades in.
  if (music_channel_ >= 0) {
    if (fade > 0)
      Mix_FadeOutChannel(music_channel_, fade);
    else
      Mix_HaltChannel(music_channel_);
  }
  music_ = name;
  if (!chunk) {
    // A missing clip still ends the old track; -1 says that no channel holds the current music.
    music_channel_ = -1;
    return;
  }
  // 0 goes to 1, and 1 or -1 goes to 0. The channel taken may still be fading out an older track,
  // which the halt below cuts off.
  music_channel_ = music_channel_ == 0 ? 1 : 0;
  Mix_HaltChannel(music_channel_);
  if (pitchable_) {
    // Halted, so its effect is gone (or was never there) and the audio thread leaves the voice be.
    Mix_UnregisterAllEffects(music_channel_);
    voices_[size_t(music_channel_)] = {chunk, PitchCursor{0, loop, false}, &pitch_, format_, channels_};
    // The mixer keeps this pointer, so the voice is filled in first and has to stay in place while
    // the channel plays.
    Mix_RegisterEffect(music_channel_, PitchEffect, nullptr, &voices_[size_t(music_channel_)]);
  }
  Mix_Volume(music_channel_, MixVolume(volume));
  // The fade rises to the volume set just above. A loop count of -1 repeats for ever, 0 plays
  // once.
  Mix_FadeInChannel(music_channel_, chunk, loop ? -1 : 0, fade);
}

void SdlAudioDevice::StopMusic(float fade_out_seconds) {
  music_.clear();
  if (!open_ || music_channel_ < 0) return;
  if (int fade = Millis(fade_out_seconds); fade > 0)
    Mix_FadeOutChannel(music_channel_, fade);
  else
    Mix_HaltChannel(music_channel_);
  // Forgotten at once even while it fades, so SetMusicVolume leaves the fading track alone.
  music_channel_ = -1;
}

void SdlAudioDevice::SetMusicVolume(float volume) {
  music_volume_ = volume;
  if (open_ && music_channel_ >= 0) Mix_Volume(music_channel_, MixVolume(volume));
}

void SdlAudioDevice::StopAllEffects() {
  // Reaches just the effect group, so music goes on.
  if (open_) Mix_HaltGroup(kEffectGroup);
}

}  // namespace pf
