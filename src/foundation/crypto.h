#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel in std::string. Everything here may be called on any thread.
namespace meridian {

/// A key or vector of the wrong length, malformed Base64, or ciphertext that
/// does not decrypt.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// AES-CBC with PKCS#7 padding: a key of 16, 24 or 32 bytes and a vector of 16.
/// An empty text gives an empty result.
namespace Crypt {

std::string MakeIV();
std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string EncryptUTF8Base64(std::string_view text, std::string_view key, std::string_view iv);
std::string DecryptUTF8Base64(std::string_view text, std::string_view key, std::string_view iv);

}  // namespace Crypt

/// DES-CBC with PKCS#7 padding, carried as Base64: the form of the preference
/// and cache files. Key and vector have 8 bytes.
namespace Des {

std::string EncryptBase64(std::string_view text, std::string_view key, std::string_view iv);
std::string DecryptBase64(std::string_view text, std::string_view key, std::string_view iv);
/// Loads the cipher on another thread, so that the first use does not wait for it.
void LoadAhead();

}  // namespace Des

/// Digests as lowercase hexadecimal digits.
namespace Hash {

std::string MakeSHA1(std::string_view originalText);
std::string MakeSHA256(std::string_view originalText);
/// HMAC with SHA-256: proves that whoever made `text` held `key`.
std::string MakeHmacSHA256(std::string_view text, std::string_view key);

/// A password kept for checking, never for reading back: PBKDF2 with SHA-256 over a random salt,
/// as "pbkdf2-sha256$ROUNDS$SALT$DIGEST".
std::string MakePasswordHash(std::string_view password);
/// Whether `password` is the one that `MakePasswordHash` turned into `stored`; a malformed record
/// matches nothing.
bool IsPassword(std::string_view password, std::string_view stored);

}  // namespace Hash

namespace StringUtils {

/// Random digits and ASCII letters.
std::string GeneratePassword(int length);

}  // namespace StringUtils

/// From a cryptographically strong source, which tests cannot seed.
std::string RandomBytes(size_t count);
/// A random (version 4) UUID: upper-case digits in groups of 8-4-4-4-12.
std::string MakeUuid();

}  // namespace meridian
