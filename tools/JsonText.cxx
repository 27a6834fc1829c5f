/*
 * Builds JSON string and number literals. JsonString walks the bytes once: ASCII is copied or
 * escaped, and from 0x80 on Utf8Length decides whether a whole sequence is copied or one byte is
 * replaced.
 */
#include "JsonText.hxx"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tevra {
namespace tool {

namespace {

//! Length of the valid UTF-8 sequence at theText[i], or 0.
std::size_t Utf8Length(std::string_view theText, std::size_t i)
{
  const auto aByte = [&](std::size_t k) { return static_cast<unsigned char>(theText[k]); };
  const unsigned char c = aByte(i);
  std::size_t aLength = 0;
  unsigned int aCode = 0;
  // 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards would pass U+10FFFF, so they
  // are refused here along with stray continuation bytes.
  if (c >= 0xC2 && c <= 0xDF) {
    aLength = 2;
    aCode = c & 0x1Fu;
  } else if (c >= 0xE0 && c <= 0xEF) {
    aLength = 3;
    aCode = c & 0x0Fu;
  } else if (c >= 0xF0 && c <= 0xF4) {
    aLength = 4;
    aCode = c & 0x07u;
  } else {
    return 0;
  }
  if (i + aLength > theText.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < aLength; ++k) {
    if ((aByte(i + k) & 0xC0u) != 0x80u) {
      return 0;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    aCode = (aCode << 6) | (aByte(i + k) & 0x3Fu);
  }
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  const unsigned int aLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // aLeast is indexed by length. E0 80 80 decodes to 0, below the 0x800 that three bytes need, and
  // is refused.
  if (aCode < aLeast[aLength] || (aCode >= 0xD800 && aCode <= 0xDFFF) || aCode > 0x10FFFF) {
    return 0;
  }
  return aLength;
}

} // namespace

std::string JsonString(std::string_view theText)
{
  std::string aResult;
  aResult.reserve(theText.size() + 2);
  aResult += '"';
  for (std::size_t i = 0; i < theText.size();) {
    const unsigned char c = static_cast<unsigned char>(theText[i]);
    if (c >= 0x80) {
      const std::size_t aLength = Utf8Length(theText, i);
      if (aLength == 0) {
        aResult += "\xEF\xBF\xBD";
        // Skipping a single byte loses no valid text after a broken sequence: E2 82 41 gives two
        // U+FFFD and then "A".
        ++i;
      } else {
        aResult.append(theText.substr(i, aLength));
        i += aLength;
      }
      continue;
    }
    switch (c) {
      case '"': aResult += "\\\""; break;
      case '\\': aResult += "\\\\"; break;
      case '\n': aResult += "\\n"; break;
      case '\r': aResult += "\\r"; break;
      case '\t': aResult += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char anEscape[8];
          std::snprintf(anEscape, sizeof(anEscape), "\\u%04x", c);
          aResult += anEscape;
        } else {
          aResult += static_cast<char>(c);
        }
    }
    ++i;
  }
  aResult += '"';
  return aResult;
}

std::string JsonNumber(double theValue)
{
  if (!std::isfinite(theValue)) {
    return "null";
  }
  // The shortest form of a double takes at most 24 characters, so 32 suffice. to_chars ignores the
  // locale, so the decimal sign is a point, and it writes no terminator, hence the use of ptr as
  // the end.
  char aText[32];
  return std::string(aText, std::to_chars(aText, aText + sizeof(aText), theValue).ptr);
}

} // namespace tool
} // namespace tevra
