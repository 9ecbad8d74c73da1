#include "engine/sdl/sdl_audio_device.hpp"

#include <gtest/gtest.h>

#include <string>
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
  EXPECT_EQ(audio.CurrentMusic(), "music_main");
  audio.SetMusicVolume(0.2f);
  audio.SetMusicPitch(1.5f);
  audio.StopAllEffects();
  audio.StopMusic(0.3f);
  EXPECT_EQ(audio.CurrentMusic(), "");
  audio.PlayMusic("no_such_music", false, 1, 0);
  audio.StopMusic(0);
}

}  // namespace
}  // namespace pf
