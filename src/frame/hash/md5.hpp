#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace pf {

// The MD5 digest (RFC 1321) of some bytes. Used to spread ids over stable picks, never for
// anything that must resist an attacker.
std::array<uint8_t, 16> Md5(std::string_view bytes);

}  // namespace pf
