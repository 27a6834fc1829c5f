/*
 * Numbers are written by trying short forms first and keeping the first that reads back closely
 * enough: the shortest float, then 15 digits, then the shortest exact double. 0.1 + 0.2 comes out
 * as "0.3", while 1.0 / 3 fails both tests and gets all its digits.
 */
#include <writer/VRMLBase_TextBuffer.hxx>

#include <fast_float/fast_float.h>

namespace tevra {
namespace internal {

namespace {

//! Whether theText reads back (as a double) within a few units in the last place of theValue.
bool ReadsBackAs(const char* theFirst, const char* theLast, double theValue)
{
  double aBack = 0.;
  const fast_float::from_chars_result aResult = fast_float::from_chars(theFirst, theLast, aBack);
  return aResult.ec == std::errc() && std::fabs(aBack - theValue) <= std::fabs(theValue) * 4.5e-16; // two units in the last place
}

} // namespace

void VRMLBase_TextBuffer::AppendShortest(double theValue)
{
  // Negative zero compares equal too, so its sign is dropped.
  if (theValue == 0.) {
    myText.push_back('0');
    return;
  }
  char aBuffer[64];
  char* const anEnd = aBuffer + sizeof(aBuffer);
  const double aMagnitude = std::fabs(theValue);
  // Within these limits the value fits a normal float; anything else, 1e300 for one, goes straight
  // to the exact form.
  if (aMagnitude < 3.4e38 && aMagnitude > 1.2e-38) {
    std::to_chars_result aResult = std::to_chars(aBuffer, anEnd, static_cast<float>(theValue));
    if (ReadsBackAs(aBuffer, aResult.ptr, theValue)) {
      AppendTrimmedExponent(aBuffer, aResult.ptr);
      return;
    }
    aResult = std::to_chars(aBuffer, anEnd, theValue, std::chars_format::general, 15);
    if (ReadsBackAs(aBuffer, aResult.ptr, theValue)) {
      AppendTrimmedExponent(aBuffer, aResult.ptr);
      return;
    }
  }
  const std::to_chars_result aResult = std::to_chars(aBuffer, anEnd, theValue);
  AppendTrimmedExponent(aBuffer, aResult.ptr);
}

void VRMLBase_TextBuffer::AppendTrimmedExponent(const char* theFirst, const char* theLast)
{
  const char* anE = theFirst;
  while (anE != theLast && *anE != 'e') {
    ++anE;
  }
  myText.append(theFirst, anE);
  if (anE == theLast) {
    return;
  }
  // The plus sign and leading zeros go: "1e+20" becomes "1e20" and "1.5e-07" becomes "1.5e-7".
  myText.push_back('e');
  const char* p = anE + 1;
  if (p != theLast && (*p == '+' || *p == '-')) {
    if (*p == '-') {
      myText.push_back('-');
    }
    ++p;
  }
  // Stopping before the last character keeps at least one digit.
  while (p + 1 < theLast && *p == '0') {
    ++p;
  }
  myText.append(p, theLast);
}

} // namespace internal
} // namespace tevra
