/*
 * Hashes a byte string with one OpenSSL call and spells the digest in hexadecimal; a failure is
 * logged and gives an empty string.
 */
#include "engine/services/Sha256.h"

#include "engine/services/Log.h"

#include <openssl/evp.h>

namespace eng {

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    Log::Error("SHA-256 digest failed");
    return std::string();
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, keeping leading zeros: 0x0f becomes "0f".
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0f];
  }
  return hex;
}

}  // namespace eng
