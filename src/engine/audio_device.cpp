/*
 * Holds the process-wide audio device, which starts out as the silent one.
 */
#include "engine/audio_device.hpp"

#include <filesystem>

namespace pf {

bool NullAudioDevice::HasClip(const std::string& name) {
  if (name.empty()) return false;
  // Without a folder to look in, any non-empty name counts as existing.
  if (sounds_dir_.empty()) return true;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(sounds_dir_) / (name + ".wav"), ec);
}

namespace {
std::shared_ptr<AudioDevice>& Slot() {
  static std::shared_ptr<AudioDevice> device = std::make_shared<NullAudioDevice>();
  return device;
}
}  // namespace

AudioDevice& Audio() { return *Slot(); }
void SetAudio(std::shared_ptr<AudioDevice> device) {
  // Null puts a silent device back, so Audio() can dereference the slot.
  Slot() = device ? std::move(device) : std::make_shared<NullAudioDevice>();
}

}  // namespace pf
