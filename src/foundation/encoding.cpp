/*
 * Turns byte strings into Base64, hexadecimal, form-escaped text and gzip, and all but hexadecimal
 * back again. OpenSSL does the Base64 work and zlib the packing. `Base64Decode` and `Decompress`
 * answer bad input with an empty `Option`, while `UnescapeUrl` keeps what it cannot read.
 */
#include "foundation/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <charconv>

#include "foundation/text/strings.h"

namespace meridian {
namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kMaxUnpackedSize = size_t{256} << 20;

const unsigned char* Input(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// Both characters must be digits: `from_chars` stops at the first that is not, as in "4g", and its
// end pointer then falls short.
Option<char> HexByte(std::string_view digits) {
  unsigned value = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 2 || std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
  return static_cast<char>(value);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Three bytes, or the rest of them, take four characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // NUL that `EVP_EncodeBlock` adds falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()));
  return text;
}

Option<std::string> Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  if (digits.size() % 4 != 0) return {};
  // Padding counts only at the end; an "=" further in fails this test.
  for (const char c : std::string_view(digits).substr(0, digits.size() - padding)) {
    if (!IsAsciiLetterOrDigit(c) && c != '+' && c != '/') return {};
  }
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Output(bytes), Input(digits), static_cast<int>(digits.size()));
  // `EVP_DecodeBlock` counts padding as zero bytes, so "TQ==" fills 3 bytes, of which 1 is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Input(bytes), Input(bytes) + bytes.size(), ""));
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsAsciiLetterOrDigit(c) || Contains("-_.~", {&c, 1})) {
      escaped += c;
    } else {
      escaped += c == ' ' ? "+" : "%" + ToHex({&c, 1});
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // For a "%" at the very end, `substr` starts at `size()`, which is allowed and gives an empty
    // view that `HexByte` refuses.
    if (const auto byte = text[i] == '%' ? HexByte(text.substr(i + 1, 2)) : Empty<char>()) {
      plain += *byte;
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

std::string GZipCompressor::Compress(std::string_view rawString) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // `deflateBound` gives room for the worst case, so a single `deflate` with `Z_FINISH` completes
  // the stream.
  std::string packed(deflateBound(&stream, rawString.size()), '\0');
  stream.next_in = Input(rawString);
  stream.avail_in = static_cast<uInt>(rawString.size());
  stream.next_out = Output(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

Option<std::string> GZipCompressor::Decompress(std::string_view compressedData) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return {};
  stream.next_in = Input(compressedData);
  stream.avail_in = static_cast<uInt>(compressedData.size());
  std::string raw;
  std::string piece(1 << 14, '\0');
  int status = Z_OK;
  // Truncated input ends the loop when `inflate` can make no more progress. At the size limit the
  // status is still `Z_OK`, so the test for `Z_STREAM_END` below refuses both.
  while (status == Z_OK && raw.size() < kMaxUnpackedSize) {
    stream.next_out = Output(piece);
    stream.avail_out = static_cast<uInt>(piece.size());
    status = inflate(&stream, Z_NO_FLUSH);
    raw.append(piece, 0, piece.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return {};
  return raw;
}

}  // namespace meridian
