/*
 * Wraps OpenSSL for AES and DES encryption, digests, stored password hashes and random values.
 * Both ciphers share RunCipher, which checks the lengths and turns OpenSSL failures into
 * CryptoError; the Base64 variants add the text encoding around it. Digests come out as hex, while
 * the ciphers and RandomBytes give raw bytes in a std::string, which may contain zero bytes.
 * Password hashes carry their own salt and round count, so IsPassword can repeat the derivation
 * from the stored string alone.
 */
#include "foundation/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <future>
#include <memory>
#include <random>

#include "foundation/encoding.h"
#include "foundation/text/strings.h"

namespace meridian {
namespace {

constexpr size_t kAesBlockSize = 16;

enum class Direction { Decrypt, Encrypt };

// Owns an OpenSSL object and frees it with the function named in the type. The deleter has no
// state, and unique_ptr does not call it for null, so a failed creation can be held as well.
template <typename T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

/// DES lives in the legacy provider. A context of its own keeps that away from
/// TLS.
const EVP_CIPHER* DesCipher() {
  // These statics are built once, even with several threads calling, and destroyed in reverse: the
  // cipher, then its provider, then the context both depend on. Keep this order. If the fetch
  // fails, the null stays and each later call throws again.
  static const Handle<OSSL_LIB_CTX, OSSL_LIB_CTX_free> context(OSSL_LIB_CTX_new());
  static const Handle<OSSL_PROVIDER, OSSL_PROVIDER_unload> provider(
      OSSL_PROVIDER_load(context.get(), "legacy"));
  static const Handle<EVP_CIPHER, EVP_CIPHER_free> cipher(
      EVP_CIPHER_fetch(context.get(), "DES-CBC", nullptr));
  if (!cipher) throw CryptoError("DES needs OpenSSL's legacy provider, which is missing");
  return cipher.get();
}

// A key that is neither 32 nor 24 bytes long selects AES-128. RunCipher then rejects it unless it
// has exactly 16 bytes.
const EVP_CIPHER* AesCipher(std::string_view key) {
  if (key.size() == 32) return EVP_aes_256_cbc();
  return key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_128_cbc();
}

std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view text,
                      std::string_view key, std::string_view iv) {
  // OpenSSL takes bare pointers for the key and the vector and would read past a short one, so the
  // lengths are checked first.
  if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher) ||
      std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) {
    throw CryptoError("The key or the initialisation vector has the wrong length");
  }
  const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  // Padding can lengthen the output by up to one block: with AES, 5 bytes become 16 and 16 become
  // 32. The spare block leaves room for that, and the resize below cuts the string to what was
  // written.
  std::string result(text.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* output = reinterpret_cast<unsigned char*>(result.data());
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex2(context.get(), cipher, Bytes(key), Bytes(iv),
                          direction == Direction::Encrypt, nullptr) ||
      !EVP_CipherUpdate(context.get(), output, &body, Bytes(text), static_cast<int>(text.size())) ||
      !EVP_CipherFinal_ex(context.get(), output + body, &tail)) {
    // OpenSSL keeps errors in a queue per thread. Left there, this one could be taken for the
    // failure of a later, unrelated call on the same thread.
    ERR_clear_error();
    throw CryptoError("The data is damaged or was encrypted with another key");
  }
  result.resize(body + tail);
  return result;
}

// Invalid Base64 and input that decodes to nothing both end as an empty string here, so both
// throw.
std::string DecodeCiphertext(std::string_view text) {
  const std::string bytes = Base64Decode(text).GetOrElse("");
  if (bytes.empty()) throw CryptoError("The encrypted text is not valid Base64");
  return bytes;
}

std::string HexDigest(const EVP_MD* algorithm, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(text.data(), text.size(), digest, &size, algorithm, nullptr)) {
    throw CryptoError("The digest is not available");
  }
  return ToHex({reinterpret_cast<const char*>(digest), size});
}

}  // namespace

std::string Crypt::MakeIV() { return RandomBytes(kAesBlockSize); }

// Empty text stays empty in both directions, with no padding block and no check of the key or the
// vector.
std::string Crypt::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return text.empty() ? "" : RunCipher(AesCipher(key), Direction::Encrypt, text, key, iv);
}

std::string Crypt::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return text.empty() ? "" : RunCipher(AesCipher(key), Direction::Decrypt, text, key, iv);
}

std::string Crypt::EncryptUTF8Base64(std::string_view text, std::string_view key,
                                     std::string_view iv) {
  return Base64Encode(Encrypt(text, key, iv));
}

std::string Crypt::DecryptUTF8Base64(std::string_view text, std::string_view key,
                                     std::string_view iv) {
  return text.empty() ? "" : Decrypt(DecodeCiphertext(text), key, iv);
}

// Unlike Crypt, this encrypts empty text too, giving one 8-byte block of padding. DecryptBase64
// returns an empty string for that block and also for empty input.
std::string Des::EncryptBase64(std::string_view text, std::string_view key, std::string_view iv) {
  return Base64Encode(RunCipher(DesCipher(), Direction::Encrypt, text, key, iv));
}

std::string Des::DecryptBase64(std::string_view text, std::string_view key, std::string_view iv) {
  if (text.empty()) return "";
  return RunCipher(DesCipher(), Direction::Decrypt, DecodeCiphertext(text), key, iv);
}

// Fetches the cipher on another thread, so that a later DES call finds it ready or waits for the
// rest of the loading. The future is static because one from std::async blocks when destroyed,
// which would make this call wait. An exception stays in the future; the next DES call throws its
// own.
void Des::LoadAhead() {
  [[maybe_unused]] static const auto loading = std::async(std::launch::async, DesCipher);
}

std::string Hash::MakeSHA1(std::string_view originalText) {
  return HexDigest(EVP_sha1(), originalText);
}

std::string Hash::MakeSHA256(std::string_view originalText) {
  return HexDigest(EVP_sha256(), originalText);
}

std::string Hash::MakeHmacSHA256(std::string_view text, std::string_view key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  size_t size = 0;
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
                 reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest,
                 sizeof digest, &size)) {
    throw CryptoError("The digest is not available");
  }
  return ToHex({reinterpret_cast<const char*>(digest), size});
}

namespace {

constexpr std::string_view kPasswordScheme = "pbkdf2-sha256";
constexpr int kPasswordRounds = 200000;
constexpr size_t kSaltSize = 16;
constexpr size_t kPasswordDigestSize = 32;

std::string DerivePasswordKey(std::string_view password, std::string_view salt, int rounds) {
  std::string key(kPasswordDigestSize, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), rounds, EVP_sha256(),
                        static_cast<int>(key.size()),
                        reinterpret_cast<unsigned char*>(key.data())) != 1) {
    throw CryptoError("The password digest is not available");
  }
  return key;
}

// Accepts lower-case digits in pairs, so "4b" gives the byte 0x4B, while "4B" and "4b0" give
// nothing. Empty text gives empty bytes, not a failure.
Option<std::string> ParseHex(std::string_view text) {
  if (text.size() % 2 != 0) return {};
  std::string bytes;
  for (size_t at = 0; at < text.size(); at += 2) {
    int value = 0;
    for (const char digit : text.substr(at, 2)) {
      const size_t place = std::string_view("0123456789abcdef").find(digit);
      if (place == std::string_view::npos) return {};
      value = value * 16 + static_cast<int>(place);
    }
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

}  // namespace

// Joins scheme, rounds, salt and digest with "$", a sign that hex never contains. The salt is new
// each time, so the same password gives a different string on each call; compare through
// IsPassword, not by equality.
std::string Hash::MakePasswordHash(std::string_view password) {
  const std::string salt = RandomBytes(kSaltSize);
  return fmt::format("{}${}${}${}", kPasswordScheme, kPasswordRounds, ToHex(salt),
                     ToHex(DerivePasswordKey(password, salt, kPasswordRounds)));
}

bool Hash::IsPassword(std::string_view password, std::string_view stored) {
  const std::vector<std::string> parts = Split(stored, "$");
  if (parts.size() != 4 || parts[0] != kPasswordScheme) return false;
  const Option<int64_t> rounds = ParseLong(parts[1]);
  const Option<std::string> salt = ParseHex(parts[2]);
  const Option<std::string> digest = ParseHex(parts[3]);
  // The rounds come from the stored string, so hashes made with another count still verify, up to
  // ten times the current constant, now 2,000,000. Lowering the constant to 10,000 would refuse
  // hashes stored with 200,000. The digest length must match because the comparison below reads
  // that many bytes from both.
  if (!rounds || *rounds < 1 || *rounds > kPasswordRounds * 10 || !salt || !digest ||
      digest->size() != kPasswordDigestSize) {
    return false;
  }
  const std::string key = DerivePasswordKey(password, *salt, static_cast<int>(*rounds));
  // Takes the same time wherever the bytes differ, unlike memcmp, which may stop at the first
  // difference.
  return CRYPTO_memcmp(key.data(), digest->data(), key.size()) == 0;
}

std::string StringUtils::GeneratePassword(int length) {
  constexpr std::string_view kAlphabet =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Tested before the string is made, since a negative length would convert to an enormous size.
  // Zero gives an empty password.
  if (length < 0) throw std::invalid_argument("A password cannot have a negative length");
  std::random_device source;
  // Both ends of the distribution are included, so the upper one is the last index, 61 for these
  // 62 characters.
  std::uniform_int_distribution<size_t> draw(0, kAlphabet.size() - 1);
  std::string password(length, '\0');
  for (char& c : password) c = kAlphabet[draw(source)];
  return password;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // RAND_bytes reports failure as 0 or -1, so the result is compared with 1; a plain test for zero
  // would let -1 pass.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw CryptoError("No random source is available");
  }
  return bytes;
}

std::string MakeUuid() {
  std::string bytes = RandomBytes(16);
  // Sets the high four bits to 4, for a random UUID: 0xAB becomes 0x4B. The next line sets the top
  // two bits to binary 10, so 0xFF becomes 0xBF.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // Variant.
  std::string uuid = ToUpper(ToHex(bytes));
  // The places count the hyphens already inserted, so they must go in ascending order. The 32
  // digits become 36 characters, grouped 8-4-4-4-12.
  for (const size_t place : {8, 13, 18, 23}) uuid.insert(place, "-");
  return uuid;
}

}  // namespace meridian
