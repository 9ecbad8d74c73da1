/*
 * Wraps the random source and the OpenSSL calls for hashing, key derivation and comparison. Binary
 * results leave as lower-case hex, and a failing OpenSSL hash call throws std::runtime_error.
 */
#include "secrets.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <random>
#include <stdexcept>

namespace pf::server {
namespace {

// The count is not part of the resulting hash, so changing it makes stored password hashes stop
// matching.
constexpr int kPasswordIterations = 60000;

std::string Hex(const unsigned char* data, std::size_t n) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  std::random_device device;
  std::string raw;
  while (raw.size() < bytes) {
    unsigned int v = device();
    // Each draw yields up to four bytes, lowest first; 6 bytes take two draws and leave half of
    // the second unused.
    for (int i = 0; i < 4 && raw.size() < bytes; ++i) raw += static_cast<char>((v >> (8 * i)) & 0xff);
  }
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

std::string Sha256Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (!EVP_Digest(data.data(), data.size(), digest, &n, EVP_sha256(), nullptr)) throw std::runtime_error("sha256");
  return Hex(digest, n);
}

std::string PasswordHash(const std::string& password, const std::string& saltHex) {
  unsigned char key[32];
  // The salt goes in as its hex text, not decoded: "ab" counts as two bytes.
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                         reinterpret_cast<const unsigned char*>(saltHex.data()), static_cast<int>(saltHex.size()),
                         kPasswordIterations, EVP_sha256(), sizeof key, key))
    throw std::runtime_error("pbkdf2");
  return Hex(key, sizeof key);
}

bool SameSecret(const std::string& a, const std::string& b) {
  // CRYPTO_memcmp reads the same length from both sides, so the sizes must match first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace pf::server
