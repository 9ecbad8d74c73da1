/*
 * Holds one platform kind for the whole process, android until SetPlatform replaces it.
 */
#include "platform/native/platform_info.hpp"

namespace pf {
namespace {
PlatformKind gKind = PlatformKind::android;
}

PlatformKind PlatformInfo::GetPlatform() { return gKind; }
void PlatformInfo::SetPlatform(PlatformKind kind) { gKind = kind; }

}  // namespace pf
