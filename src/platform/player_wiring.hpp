#pragma once
#include "platform/platform_host.hpp"

namespace pf {

class NativeBridge;
class PlatformBridge;

// The two directions between the platform and the player state. The app calls both when it
// builds the process's bridge: the player's analytics, attribution, native and cloud slots go
// to the platform, and the bridge's player hooks read and change the real player data.
void ConnectPlayerServices(PlatformBridge& bridge);
void FillPlayerHooks(PlatformHost& host);
// One changed player value as its upload of the cloud record, by the player state's field name.
void UploadPlayerField(NativeBridge& native, const std::string& field, double value);

}  // namespace pf
