#ifndef VRMLBase_TextBuffer_HeaderFile
#define VRMLBase_TextBuffer_HeaderFile

#include <charconv>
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

  //! As "%d".
  void AppendInt(std::int32_t theValue)
  {
    char aBuffer[16];
    const std::to_chars_result aResult = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue);
    myText.append(aBuffer, aResult.ptr);
  }

  std::string_view View() const noexcept { return myText; }
  std::size_t Size() const noexcept { return myText.size(); }
  void Clear() noexcept { myText.clear(); }
  void Reserve(std::size_t theSize) { myText.reserve(theSize); }

private:
  std::string myText;
};

} // namespace internal
} // namespace tevra

#endif
