#ifndef VRMLBase_TextBuffer_HeaderFile
#define VRMLBase_TextBuffer_HeaderFile

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tevra {
namespace internal {

//! Text being laid out for the output: appends numbers with std::to_chars, which prints
//! exactly what printf's "%.<p>g" and "%d" print, without the cost of format parsing.
class VRMLBase_TextBuffer
{
public:
  VRMLBase_TextBuffer() = default;

  void Append(std::string_view theText) { myText.append(theText.data(), theText.size()); }
  void Append(char theChar) { myText.push_back(theChar); }

  //! As "%.<thePrecision>g".
  void AppendNumber(double theValue, int thePrecision)
  {
    char aBuffer[64];
    const std::to_chars_result aResult =
      std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue, std::chars_format::general, thePrecision);
    myText.append(aBuffer, aResult.ptr);
  }

  //! The shortest text that reads back to theValue as single precision; "0" for -0.
  void AppendShortest(float theValue)
  {
    if (theValue == 0.f) {
      myText.push_back('0');
      return;
    }
    char aBuffer[64];
    const std::to_chars_result aResult = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue);
    AppendTrimmedExponent(aBuffer, aResult.ptr);
  }

  //! The shortest text that reads back to theValue as double precision, give or take the
  //! few units in the last place that dividing by a unit coefficient costs: a value that
  //! came from a single-precision or 15-digit text is written as that text.
  void AppendShortest(double theValue);

  //! Either form, as the layout asks: shortest, or as "%.<thePrecision>g" of the value.
  template <typename Real>
  void AppendReal(Real theValue, int thePrecision, bool theIsShortest)
  {
    if (theIsShortest) {
      AppendShortest(theValue);
    } else {
      AppendNumber(double(theValue), thePrecision);
    }
  }

  //! As "%d".
  void AppendInt(std::int32_t theValue)
  {
    char aBuffer[16];
    const std::to_chars_result aResult = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue);
    myText.append(aBuffer, aResult.ptr);
  }

  //! Replaces the blank at theAt by a line break and theIndent.
  void Break(std::size_t theAt, std::string_view theIndent)
  {
    myText[theAt] = '\n';
    myText.insert(theAt + 1, theIndent.data(), theIndent.size());
  }

  std::string_view View() const noexcept { return myText; }
  std::size_t Size() const noexcept { return myText.size(); }
  void Clear() noexcept { myText.clear(); }
  void Reserve(std::size_t theSize) { myText.reserve(theSize); }

private:
  //! Appends [theFirst, theLast) with the exponent in its short form: "1e-07" -> "1e-7",
  //! "3.4e+38" -> "3.4e38".
  void AppendTrimmedExponent(const char* theFirst, const char* theLast);

  std::string myText;
};

} // namespace internal
} // namespace tevra

#endif
