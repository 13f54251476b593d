/*
 * Pins the ciphers, hashes, random texts and encodings to known answers, then feeds them malformed
 * input. The crypto functions refuse by throwing CryptoError, while the decoders answer with an
 * empty optional.
 */
#include "foundation/crypto.h"

#include <gmock/gmock.h>

#include "foundation/encoding.h"

namespace meridian {
namespace {

const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";
// Made with the openssl command.
const std::string kAes128 = "P31pqnOBy7/9erHLSf74cw==";
const std::string kAes256 = "Kz7v2Z7o6BpB7LIxrG7atg==";

TEST(CryptTest, MatchesOpenssl) {
  EXPECT_EQ(Crypt::EncryptUTF8Base64("子午", kKey, kIv), kAes128);
  // The key's length selects the cipher: 16 bytes give AES-128, and the doubled key of 32 bytes
  // gives AES-256.
  EXPECT_EQ(Crypt::DecryptUTF8Base64(kAes256, kKey + kKey, kIv), "子午");
  EXPECT_EQ(Crypt::EncryptUTF8Base64("", kKey, kIv), "");
  EXPECT_EQ(Hash::MakeSHA1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Hash::MakeSHA256("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Hash::MakeHmacSHA256("what do ya want for nothing?", "Jefe"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CryptTest, RefusesBadKeysAndDamagedText) {
  // The added character makes 17 bytes, which is no AES key length.
  EXPECT_THROW(Crypt::Encrypt("x", kKey + "!", kIv), CryptoError);
  EXPECT_THROW(Crypt::Encrypt("x", kKey, "short"), CryptoError);
  // The first text is sound but belongs to the 32-byte key. "AAAA" decodes to three bytes, less
  // than one 16-byte block.
  for (const std::string& text : std::vector<std::string>{kAes256, "AAAA", "not base64!", " "}) {
    EXPECT_THROW(Crypt::DecryptUTF8Base64(text, kKey, kIv), CryptoError) << text;
  }
}

TEST(CryptTest, RandomTextsHaveTheirForm) {
  EXPECT_THAT(
      MakeUuid(),
      testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
  EXPECT_THAT(StringUtils::GeneratePassword(16), testing::MatchesRegex("[0-9a-zA-Z]{16}"));
  EXPECT_NE(Crypt::MakeIV(), Crypt::MakeIV());
}

TEST(EncodingTest, Base64IsStrictButSkipsBlanks) {
  EXPECT_EQ(Base64Decode("YW\r\nI= "), "ab");
  EXPECT_EQ(Base64Decode(""), "");
  // In turn: padding left out, padding in the middle, padding alone, and the URL alphabet's
  // characters.
  for (const char* bad : {"YWI", "Y=I=", "====", "YW-_"}) EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(EncodingTest, UrlEscaping) {
  EXPECT_EQ(EscapeUrl("a b/子+"), "a+b%2f%e5%ad%90%2b");
  // Hex digits of either case are read, while the broken escapes %zz and %4 pass through
  // unchanged.
  EXPECT_EQ(UnescapeUrl("a+b%2F%e5%ad%90%zz%4"), "a b/子%zz%4");
}

TEST(EncodingTest, GzipRefusesATruncatedStream) {
  const std::string text(100000, 'x');
  const std::string packed = GZipCompressor::Compress(text);
  EXPECT_EQ(GZipCompressor::Decompress(packed), text);
  // The missing byte belongs to the gzip trailer, not to the text, so Decompress has to insist on
  // the stream's proper end.
  EXPECT_FALSE(GZipCompressor::Decompress(packed.substr(0, packed.size() - 1)));
}

}  // namespace
}  // namespace meridian
