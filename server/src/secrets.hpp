#pragma once
#include <string>

namespace pf::server {

// n random bytes from std::random_device, as 2n lower-case hex digits.
std::string RandomHex(std::size_t bytes);
std::string Sha256Hex(const std::string& data);
// PBKDF2-HMAC-SHA256 of the password with the (hex) salt, as hex.
std::string PasswordHash(const std::string& password, const std::string& saltHex);
// Compares in time independent of where the texts differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace pf::server
