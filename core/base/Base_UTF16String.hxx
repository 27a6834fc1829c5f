/*
 * Stores text as UTF-16 code units, with constructors that accept UTF-8 or ready UTF-16 and ToUTF8
 * to go back. Malformed UTF-8 is replaced on the way in, so a round trip through this class may
 * change such bytes, whereas Base_String keeps them. UTF-16 input is stored unchecked, and a lone
 * surrogate in it is replaced only when ToUTF8 runs.
 */
#ifndef Base_UTF16String_HeaderFile
#define Base_UTF16String_HeaderFile

#include "Base_Export.hxx"

#include <cstddef>
#include <string>
#include <string_view>

namespace tevra {

class Base_String;

//! A UTF-16 string (paths and messages). Built from UTF-8; malformed UTF-8 becomes
//! U+FFFD per bad byte, so a conversion never fails.
class TEVRA_CORE_EXPORT Base_UTF16String
{
public:
  Base_UTF16String() = default;
  Base_UTF16String(const char* utf8);
  Base_UTF16String(std::string_view utf8);
  Base_UTF16String(const std::string& utf8) : Base_UTF16String(std::string_view(utf8)) {}
  Base_UTF16String(const Base_String& utf8);
  Base_UTF16String(std::u16string text) : myData(std::move(text)) {}
  // Null gives an empty string.
  Base_UTF16String(const char16_t* text) : myData(text ? text : u"") {}

  std::string ToUTF8() const;

  const std::u16string& Data() const noexcept { return myData; }
  // Counts UTF-16 units, so a character above U+FFFF counts as two.
  std::size_t Length() const noexcept { return myData.size(); }
  bool IsEmpty() const noexcept { return myData.empty(); }

  Base_UTF16String& operator+=(const Base_UTF16String& other)
  {
    myData += other.myData;
    return *this;
  }
  friend Base_UTF16String operator+(Base_UTF16String left, const Base_UTF16String& right)
  {
    left += right;
    return left;
  }
  friend bool operator==(const Base_UTF16String& a, const Base_UTF16String& b) noexcept { return a.myData == b.myData; }
  friend bool operator!=(const Base_UTF16String& a, const Base_UTF16String& b) noexcept { return a.myData != b.myData; }

  std::size_t Hash() const noexcept { return std::hash<std::u16string>()(myData); }

private:
  std::u16string myData;
};

} // namespace tevra

#endif
