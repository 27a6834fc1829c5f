/*
 * Keeps text as plain bytes in one std::string and lets it be copied, joined, compared, streamed
 * and used as a key in containers. Nothing here checks or normalises the bytes: equality, order
 * and hash all take them as they stand. Text arrives as bytes or from a Base_UTF16String, and that
 * conversion is the one step that produces new bytes.
 */
#ifndef Base_String_HeaderFile
#define Base_String_HeaderFile

#include "Base_Export.hxx"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace tevra {

class Base_UTF16String;

//! An 8-bit string holding UTF-8 text (node names, values). Bytes are kept as given:
//! a name read from a file that is not valid UTF-8 survives unchanged.
class TEVRA_CORE_EXPORT Base_String
{
public:
  Base_String() = default;
  // Null gives an empty string, as std::string must not be built from a null pointer. Text is read
  // up to the first zero byte.
  Base_String(const char* text) : myData(text ? text : "") {}
  // Takes exactly length bytes, so zero bytes inside the text are kept.
  Base_String(const char* text, std::size_t length) : myData(text, length) {}
  Base_String(std::string text) : myData(std::move(text)) {}
  Base_String(std::string_view text) : myData(text) {}
  //! UTF-16 -> UTF-8.
  Base_String(const Base_UTF16String& text);

  const char* c_str() const noexcept { return myData.c_str(); }
  const char* Data() const noexcept { return myData.data(); }
  // Counts bytes, not characters: U+00E9 alone has length 2.
  std::size_t Length() const noexcept { return myData.size(); }
  bool IsEmpty() const noexcept { return myData.empty(); }
  void Clear() noexcept { myData.clear(); }

  const std::string& ToStdString() const noexcept { return myData; }
  std::string_view View() const noexcept { return myData; }

  Base_String& operator+=(const Base_String& other)
  {
    myData += other.myData;
    return *this;
  }
  friend Base_String operator+(Base_String left, const Base_String& right)
  {
    left += right;
    return left;
  }

  friend bool operator==(const Base_String& a, const Base_String& b) noexcept { return a.myData == b.myData; }
  friend bool operator!=(const Base_String& a, const Base_String& b) noexcept { return a.myData != b.myData; }
  friend bool operator<(const Base_String& a, const Base_String& b) noexcept { return a.myData < b.myData; }
  friend std::ostream& operator<<(std::ostream& out, const Base_String& s) { return out << s.myData; }

  // Hashes the same bytes that operator== compares, so equal strings hash alike; both hashers
  // below rely on that.
  std::size_t Hash() const noexcept { return std::hash<std::string>()(myData); }

private:
  std::string myData;
};

//! Hasher for unordered containers keyed by Base_String.
struct TEVRA_CORE_EXPORT Base_StringHash
{
  std::size_t operator()(const Base_String& s) const noexcept { return s.Hash(); }
};

} // namespace tevra

template <>
struct std::hash<tevra::Base_String>
{
  std::size_t operator()(const tevra::Base_String& s) const noexcept { return s.Hash(); }
};

#endif
