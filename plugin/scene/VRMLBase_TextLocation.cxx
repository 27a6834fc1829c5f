#include <scene/VRMLBase_TextLocation.hxx>

#include <vector>

namespace tevra {
namespace internal {

namespace {

bool IsContinuationByte(char theChar) noexcept
{
  return (static_cast<unsigned char>(theChar) & 0xC0) == 0x80;
}

} // namespace

VRMLBase_LineLocator::VRMLBase_LineLocator(const char* theBegin, const char* theEnd) noexcept
  : myBegin(theBegin), myEnd(theEnd), myLineStart(theBegin), myLine(1)
{}

VRMLBase_TextLocation VRMLBase_LineLocator::Locate(const char* thePosition) noexcept
{
  VRMLBase_TextLocation aLocation;
  if (myBegin == nullptr || thePosition < myBegin || thePosition > myEnd) {
    return aLocation;
  }
  if (thePosition < myLineStart) {
    myLineStart = myBegin;
    myLine = 1;
  }
  for (const char* aP = myLineStart; aP < thePosition; ++aP) {
    if (*aP == '\n') {
      ++myLine;
      myLineStart = aP + 1;
    } else if (*aP == '\r') {
      if (aP + 1 < myEnd && aP[1] == '\n') {
        if (aP + 1 == thePosition) {
          break; // on the LF of a CR LF: still the line that CR ends
        }
        ++aP;
      }
      ++myLine;
      myLineStart = aP + 1;
    }
  }
  const char* aLineEnd = myLineStart;
  while (aLineEnd < myEnd && *aLineEnd != '\n' && *aLineEnd != '\r') {
    ++aLineEnd;
  }
  std::size_t aColumn = 1;
  for (const char* aP = myLineStart; aP < thePosition; ++aP) {
    aColumn += IsContinuationByte(*aP) ? 0 : 1;
  }
  aLocation.Line = myLine;
  aLocation.Column = aColumn;
  aLocation.LineText = VRMLBase_View(myLineStart, static_cast<std::size_t>(aLineEnd - myLineStart));
  return aLocation;
}

std::string VRMLBase_LineLocator::Excerpt(const VRMLBase_TextLocation& theLocation, std::size_t theWidth)
{
  if (!theLocation.IsKnown()) {
    return std::string();
  }
  // The line as characters (UTF-8 sequences kept whole), so the cut never splits one.
  std::vector<VRMLBase_View> aChars;
  const char* aP = theLocation.LineText.data();
  const char* anEnd = aP + theLocation.LineText.size();
  while (aP < anEnd) {
    const char* aStart = aP++;
    while (aP < anEnd && IsContinuationByte(*aP)) {
      ++aP;
    }
    aChars.emplace_back(aStart, static_cast<std::size_t>(aP - aStart));
  }
  const std::size_t aSpot = theLocation.Column - 1; // may be aChars.size(): the line end
  const std::size_t aWidth = theWidth < 20 ? 20 : theWidth;
  std::size_t aFirst = 0;
  std::size_t aLast = aChars.size();
  if (aChars.size() > aWidth) {
    aFirst = aSpot > aWidth / 2 ? aSpot - aWidth / 2 : 0;
    aLast = aFirst + aWidth < aChars.size() ? aFirst + aWidth : aChars.size();
    if (aLast - aFirst < aWidth) {
      aFirst = aLast > aWidth ? aLast - aWidth : 0;
    }
  }
  std::string aText;
  std::string aCaret;
  if (aFirst > 0) {
    aText += "...";
    aCaret += "   ";
  }
  for (std::size_t i = aFirst; i < aLast; ++i) {
    const VRMLBase_View aChar = aChars[i];
    const unsigned char aByte = static_cast<unsigned char>(aChar[0]);
    if (aChar[0] == '\t') {
      aText += '\t';
    } else if (aByte < 0x20 || aByte == 0x7F) {
      aText += ' ';
    } else {
      aText.append(aChar.data(), aChar.size());
    }
    if (i < aSpot) {
      aCaret += aChar[0] == '\t' ? '\t' : ' ';
    }
  }
  if (aLast < aChars.size()) {
    aText += "...";
  }
  aCaret += '^';
  return aText + "\n" + aCaret;
}

} // namespace internal
} // namespace tevra
