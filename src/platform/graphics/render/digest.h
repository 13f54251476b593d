#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace meridian {

/// A 64-bit digest of a run of values, for telling whether something drawn has changed. Equal runs
/// give equal digests; unequal ones almost never do.
class Digest {
 public:
  void Add(uint64_t value) {
    _state = (_state ^ value) * 0xbf58476d1ce4e5b9;
    _state ^= _state >> 31;
  }
  void Add(float value) { Add(uint64_t{std::bit_cast<uint32_t>(value)}); }
  void Add(const void* pointer) { Add(reinterpret_cast<uintptr_t>(pointer)); }
  void Add(std::string_view text) {
    for (const char letter : text) Add(uint64_t{static_cast<unsigned char>(letter)});
    Add(uint64_t{text.size()});
  }

  /// The bytes as 64-bit words, four at a time, and what is left over.
  void AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t lanes[4] = {1, 2, 3, 4};
    size_t at = 0;
    for (; at + sizeof(lanes) <= size; at += sizeof(lanes)) {
      for (uint64_t& lane : lanes) {
        uint64_t word;
        std::memcpy(&word, bytes + at + (&lane - lanes) * sizeof(word), sizeof(word));
        lane = (lane ^ word) * 0x9fb21c651e98df25;
        lane ^= lane >> 29;
      }
    }
    for (const uint64_t lane : lanes) Add(lane);
    for (; at < size; ++at) Add(uint64_t{bytes[at]});
    Add(uint64_t{size});
  }

  uint64_t Get() const { return _state * 0x94d049bb133111eb ^ (_state >> 29); }

 private:
  uint64_t _state = 0x9e3779b97f4a7c15;
};

}  // namespace meridian
