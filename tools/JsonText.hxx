#ifndef JsonText_HeaderFile
#define JsonText_HeaderFile

#include <string>
#include <string_view>

namespace tevra {
namespace tool {

//! theText as a JSON string literal, quotes included. Quotes, backslashes and control
//! characters are escaped; bytes that are not valid UTF-8 become U+FFFD, so the result
//! is valid JSON whatever a path or message holds.
std::string JsonString(std::string_view theText);

//! A number as JSON: shortest round-trip form; NaN and infinities give null.
std::string JsonNumber(double theValue);

} // namespace tool
} // namespace tevra

#endif
