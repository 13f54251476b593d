#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number patterns behind foundation/text/format.h. They work on decimal digits,
// so that 64-bit integers stay exact and a real rounds as it reads.
namespace meridian {

/// The shortest form that reads back as the same value, without an exponent.
std::string ToDecimalText(int64_t value);
std::string ToDecimalText(float value);
std::string ToDecimalText(double value);

std::string ApplyNumberPattern(std::string_view decimalText, std::string_view pattern);

}  // namespace meridian
