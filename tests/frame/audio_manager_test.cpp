/*
 * Drives the AudioManager singleton against a fake device that records calls, so each test reads
 * the manager's decisions back as recorded effects, music starts, fades, volume and pitch. The
 * fixture resets the manager before installing the fake and again after removing it, so no test
 * inherits another's current music or settings. Mute flags pass through the in-memory preferences,
 * where the tests read what was saved and plant values for Load.
 */
#include <gtest/gtest.h>

#include "frame/audio/audio_manager.hpp"
#include "app_test_env.hpp"
#include "engine/audio_device.hpp"

namespace pf {
namespace {

// Knows the clips it is told about and records what is asked of it.
class FakeAudio final : public AudioDevice {
 public:
  bool HasClip(const std::string& name) override { return name == "tap" || name == "theme" || name == "other"; }
  void PlayEffect(const std::string& name, float v) override { effects.push_back(name); }
  void PlayMusic(const std::string& name, bool, float v, float) override {
    music_starts.push_back(name);
    volume = v;
  }
  void StopMusic(float fade) override { stops.push_back(fade); }
  void SetMusicVolume(float v) override { volume = v; }
  void SetMusicPitch(float p) override { pitch = p; }
  void StopAllEffects() override {}
  std::vector<std::string> effects, music_starts;
  std::vector<float> stops;
  // -1 lies outside the 0 to 1 volume range, so a value the manager sent can be told from none
  // sent.
  float volume = -1, pitch = -1;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioManager::ResetForTest();
    SetAudio(audio);
  }
  void TearDown() override {
    SetAudio(nullptr);
    AudioManager::ResetForTest();
  }
  AudioManager& Am() { return AudioManager::Instance(); }
  // Built before SetUp and destroyed after TearDown, so preferences and bridge are in place during
  // both resets.
  test::AppTestEnv env;
  std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
};

TEST_F(AudioManagerTest, SoundPlaysOnlyKnownClipsWhileUnmuted) {
  Am().PlaySound("tap");
  Am().PlaySound("");
  Am().PlaySound("missing");
  // The fields run music mute, sound mute, music volume, sound volume: this mutes effects only,
  // and the next "tap" is dropped.
  Am().SetVolumeSettings({false, true, 1, 1});
  Am().PlaySound("tap");
  EXPECT_EQ(audio->effects, (std::vector<std::string>{"tap"}));
}

TEST_F(AudioManagerTest, SameMusicKeepsPlayingAndStopResetsPitch) {
  Am().PlayMusic("theme", true);
  Am().SetMusicPitch(1.5f);
  Am().PlayMusic("theme", true);
  // An unknown clip must not displace the playing one: "theme" stays current.
  Am().PlayMusic("missing", true);
  EXPECT_EQ(audio->music_starts, (std::vector<std::string>{"theme"}));
  EXPECT_EQ(Am().CurrentMusic(), "theme");
  Am().StopMusic();
  EXPECT_EQ(Am().CurrentMusic(), "");
  EXPECT_EQ(audio->pitch, 1.f);
  Am().PlayMusic("theme", true);  // forgotten, so it starts again
  EXPECT_EQ(audio->music_starts.size(), 2u);
  Am().FadeOutMusic(2);
  EXPECT_EQ(audio->stops.back(), 2.f);
  EXPECT_EQ(Am().CurrentMusic(), "");
}

TEST_F(AudioManagerTest, VolumeSettingsClampAndSaveFlagsAsText) {
  // 3 clamps to 1 and -1 to 0. Muting leaves the stored music volume at 1 and only sends the
  // device 0.
  Am().SetVolumeSettings({true, false, 3.f, -1.f});
  EXPECT_EQ(Am().Settings().musicVolume, 1.f);
  EXPECT_EQ(Am().Settings().soundVolume, 0.f);
  EXPECT_EQ(audio->volume, 0.f);  // music muted
  EXPECT_EQ(env.prefs->GetString(AudioManager::kKeyMusicMute), "True");
  EXPECT_EQ(env.prefs->GetString(AudioManager::kKeySoundMute), "False");
}

TEST_F(AudioManagerTest, SavedMuteFlagsParseLeniently) {
  struct Case {
    const char* saved;
    bool muted;
  };
  for (const Case& c : {Case{"True", true}, Case{"true", true}, Case{"TRUE", true}, Case{"False", false},
                        Case{"1", false}, Case{"garbage", false}, Case{"", false}}) {
    env.prefs->SetString(AudioManager::kKeySoundMute, c.saved);
    // The unmuted cases follow three muted ones, so Load must also overwrite a flag that is
    // already set.
    Am().Load();
    EXPECT_EQ(Am().Settings().soundMuted, c.muted) << c.saved;
  }
  env.prefs->SetInt(AudioManager::kKeyMusicMute, 1);  // wrong type reads as the default
  Am().Load();
  EXPECT_FALSE(Am().Settings().musicMuted);
}

}  // namespace
}  // namespace pf
