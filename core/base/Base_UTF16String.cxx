/*
 * Converts between UTF-8 and UTF-16 in both directions and puts U+FFFD wherever the input is
 * malformed, so bad text yields a result and not an error. The UTF-8 constructors all end in the
 * one taking a string view, which decodes one sequence at a time through DecodeOne. ToUTF8 goes
 * the other way, and Base_String's constructor from UTF-16 rests on it.
 */
#include "Base_UTF16String.hxx"

#include "Base_String.hxx"

namespace tevra {

namespace {

constexpr char16_t THE_REPLACEMENT = 0xFFFD;

// Length of a well-formed UTF-8 sequence starting at text[i] and its code point; 0 when
// the bytes there are not one (overlong forms, surrogates and values past U+10FFFF too).
std::size_t DecodeOne(std::string_view text, std::size_t i, char32_t& code)
{
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  // The smallest code point that needs this many bytes; a smaller result is an overlong form. For
  // example, C0 80 decodes to 0, below 0x80, and is refused.
  char32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    minimum = 0x10000;
  } else {
    return 0;
  }
  // The caller keeps i below text.size(), so the subtraction cannot wrap; a sequence cut off by
  // the end of the text stops here before the loop reads past it.
  if (text.size() - i < length) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (next & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return 0;
  }
  return length;
}

} // namespace

Base_UTF16String::Base_UTF16String(const char* utf8) : Base_UTF16String(std::string_view(utf8 ? utf8 : ""))
{}

Base_UTF16String::Base_UTF16String(const Base_String& utf8) : Base_UTF16String(utf8.View())
{}

Base_UTF16String::Base_UTF16String(std::string_view utf8)
{
  // Enough for any input: a bad byte or a sequence of up to three bytes gives one unit, and four
  // bytes give two.
  myData.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t code = 0;
    const std::size_t length = DecodeOne(utf8, i, code);
    if (length == 0) {
      myData.push_back(THE_REPLACEMENT);
      // Moves on by one byte only, so a good character after a broken sequence is kept: E2 82 41
      // becomes U+FFFD, U+FFFD, "A".
      ++i;
      continue;
    }
    i += length;
    if (code >= 0x10000) {
      // Splits the 20 bits left into a surrogate pair: U+1F600 leaves 0xF600, which gives D83D and
      // DE00.
      code -= 0x10000;
      myData.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      myData.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      myData.push_back(static_cast<char16_t>(code));
    }
  }
}

std::string Base_UTF16String::ToUTF8() const
{
  std::string out;
  out.reserve(myData.size());
  for (std::size_t i = 0; i < myData.size(); ++i) {
    char32_t code = myData[i];
    // A high surrogate counts as half of a pair only when a low one follows; the bound on i + 1
    // comes first to guard the read.
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < myData.size() && myData[i + 1] >= 0xDC00 && myData[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (myData[i + 1] - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = THE_REPLACEMENT; // a lone surrogate has no UTF-8 form
    }
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

Base_String::Base_String(const Base_UTF16String& text) : myData(text.ToUTF8())
{}

} // namespace tevra
