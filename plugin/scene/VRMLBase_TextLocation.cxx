#include <scene/VRMLBase_TextLocation.hxx>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tevra {
namespace internal {

namespace {

bool IsContinuationByte(char theChar) noexcept
{
  return (static_cast<unsigned char>(theChar) & 0xC0) == 0x80;
}

// Counting many megabytes at once (GiveUpBefore) runs sixteen bytes at a time.

//! The bytes of [theFirst, theLast) that equal theValue once masked by theMask.
std::size_t CountBytes(const char* theFirst, const char* theLast, unsigned char theMask, unsigned char theValue) noexcept
{
  std::size_t aCount = 0;
  const char* aP = theFirst;
#if defined(__SSE2__)
  const __m128i aMask = _mm_set1_epi8(static_cast<char>(theMask));
  const __m128i aValue = _mm_set1_epi8(static_cast<char>(theValue));
  for (; theLast - aP >= 16; aP += 16) {
    const __m128i aBytes = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(aP)), aMask);
    aCount += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(aBytes, aValue)))));
  }
#endif
  for (; aP < theLast; ++aP) {
    aCount += static_cast<std::size_t>((static_cast<unsigned char>(*aP) & theMask) == theValue);
  }
  return aCount;
}

//! The CR LF pairs whose CR lies in [theFirst, theLast); the byte at theLast is read.
std::size_t CountCrLf(const char* theFirst, const char* theLast) noexcept
{
  std::size_t aCount = 0;
  const char* aP = theFirst;
#if defined(__SSE2__)
  const __m128i aCr = _mm_set1_epi8('\r');
  const __m128i aLf = _mm_set1_epi8('\n');
  for (; theLast - aP >= 16; aP += 16) {
    const __m128i isCr = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(aP)), aCr);
    const __m128i isLf = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(aP + 1)), aLf);
    aCount += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(isCr, isLf)))));
  }
#endif
  for (; aP < theLast; ++aP) {
    aCount += static_cast<std::size_t>(aP[0] == '\r' && aP[1] == '\n');
  }
  return aCount;
}

} // namespace

VRMLBase_LineLocator::VRMLBase_LineLocator(const char* theBegin, const char* theEnd) noexcept
  : myBegin(theBegin), myEnd(theEnd), myAt(theBegin), myLineStart(theBegin), myLineEnd(nullptr), myLine(1), myColumn(1),
    myKept{theBegin, theBegin, 1, 1}
{}

void VRMLBase_LineLocator::GiveUpBefore(const char* thePosition) noexcept
{
  if (myBegin == nullptr || thePosition <= myKept.At || thePosition > myEnd) {
    return;
  }
  if (thePosition < myAt) {
    Restart();
  }
  // The kept positions in front of it are located on the way there, in text order.
  const auto aGone = std::partition(myWanted.begin(), myWanted.end(), [thePosition](const char* theP) { return theP < thePosition; });
  std::sort(myWanted.begin(), aGone);
  if (myWanted.begin() != aGone && myWanted.front() < myAt) {
    Restart();
  }
  for (auto anIt = myWanted.begin(); anIt != aGone; ++anIt) {
    CountTo(*anIt);
    if (myLocated.empty() || myLocated.back().At != *anIt) {
      myLocated.push_back(Located{*anIt, myLine, myColumn}); // (given up in order: the list stays sorted)
    }
  }
  myWanted.erase(myWanted.begin(), aGone);
  CountTo(thePosition);
  myKept = Mark{myAt, myLineStart, myLine, myColumn};
}

void VRMLBase_LineLocator::Keep(const char* thePosition)
{
  if (myBegin == nullptr || thePosition < myKept.At || thePosition > myEnd) {
    return;
  }
  const std::size_t aRoom = myLocated.size() + myWanted.size() + 1;
  if (myLocated.capacity() < aRoom) {
    myLocated.reserve(2 * aRoom);
  }
  myWanted.push_back(thePosition);
}

void VRMLBase_LineLocator::Forget(const char* thePosition) noexcept
{
  if (!myWanted.empty() && myWanted.back() == thePosition) {
    myWanted.pop_back();
  }
}

void VRMLBase_LineLocator::CountTo(const char* thePosition) noexcept
{
  if (thePosition <= myAt) {
    return;
  }
  // The line ends first (LF, and CR but not before LF), then the characters of the last line.
  const char* const aFrom = myAt;
  const char* const aLast = thePosition < myEnd ? thePosition : thePosition - 1; // the end has no next character
  std::size_t anEnds = 0;
  if (aFrom < aLast) {
    anEnds = CountBytes(aFrom, aLast, 0xFF, '\n');
    const std::size_t aCrs = CountBytes(aFrom, aLast, 0xFF, '\r');
    anEnds += aCrs != 0 ? aCrs - CountCrLf(aFrom, aLast) : 0;
  }
  if (aLast < thePosition && aLast >= aFrom) {
    anEnds += static_cast<std::size_t>(*aLast == '\n' || *aLast == '\r');
  }
  const char* aCounted = aFrom;
  if (anEnds != 0) {
    const char* aLineStart = thePosition;
    const auto isLineEnd = [this](const char* theP) {
      return *theP == '\n' || (*theP == '\r' && !(theP + 1 < myEnd && theP[1] == '\n'));
    };
    while (aLineStart > aFrom && !isLineEnd(aLineStart - 1)) {
      --aLineStart;
    }
    myLine += anEnds;
    myLineStart = aCounted = aLineStart;
    myLineEnd = nullptr;
    myColumn = 1;
  }
  myColumn += static_cast<std::size_t>(thePosition - aCounted) - CountBytes(aCounted, thePosition, 0xC0, 0x80);
  myAt = thePosition;
}

void VRMLBase_LineLocator::Restart() noexcept
{
  myAt = myKept.At;
  myLineStart = myKept.LineStart;
  myLineEnd = nullptr;
  myLine = myKept.Line;
  myColumn = myKept.Column;
}

VRMLBase_TextLocation VRMLBase_LineLocator::Locate(const char* thePosition) noexcept
{
  VRMLBase_TextLocation aLocation;
  if (myBegin == nullptr || thePosition < myBegin || thePosition > myEnd) {
    return aLocation;
  }
  if (thePosition < myKept.At) {
    const auto anIt = std::lower_bound(myLocated.begin(), myLocated.end(), thePosition,
                                       [](const Located& theLocated, const char* theP) { return theLocated.At < theP; });
    if (anIt != myLocated.end() && anIt->At == thePosition) {
      aLocation.Line = anIt->Line;
      aLocation.Column = anIt->Column;
    }
    return aLocation;
  }
  if (thePosition < myAt) {
    Restart();
  }
  // On from the last position: a file of one long line costs its length once, not once
  // per warning. The CR of a CR LF counts as a character of its line; the LF ends it.
  for (const char* aP = myAt; aP < thePosition; ++aP) {
    if (*aP == '\n' || (*aP == '\r' && !(aP + 1 < myEnd && aP[1] == '\n'))) {
      ++myLine;
      myLineStart = aP + 1;
      myLineEnd = nullptr;
      myColumn = 1;
    } else if (!IsContinuationByte(*aP)) {
      ++myColumn;
    }
  }
  myAt = thePosition;
  if (myLineEnd == nullptr) {
    myLineEnd = myLineStart;
    while (myLineEnd < myEnd && *myLineEnd != '\n' && *myLineEnd != '\r') {
      ++myLineEnd;
    }
  }
  aLocation.Line = myLine;
  aLocation.Column = myColumn;
  aLocation.LineText = VRMLBase_View(myLineStart, static_cast<std::size_t>(myLineEnd - myLineStart));
  return aLocation;
}

std::string VRMLBase_LineLocator::Excerpt(const VRMLBase_TextLocation& theLocation, std::size_t theWidth)
{
  if (!theLocation.IsKnown() || theLocation.LineText.data() == nullptr) {
    return std::string(); // (nor for a position whose text is given up)
  }
  // Characters are UTF-8 sequences kept whole, so a cut never splits one. Only the window
  // shown is walked: a line may be the whole of a large file.
  const char* const aBegin = theLocation.LineText.data();
  const char* const anEnd = aBegin + theLocation.LineText.size();
  const auto aNext = [anEnd](const char* theP) {
    ++theP;
    while (theP < anEnd && IsContinuationByte(*theP)) {
      ++theP;
    }
    return theP;
  };
  const auto aPrevious = [aBegin](const char* theP) {
    --theP;
    while (theP > aBegin && IsContinuationByte(*theP)) {
      --theP;
    }
    return theP;
  };
  const std::size_t aWidth = theWidth < 20 ? 20 : theWidth;
  const std::size_t aSpot = theLocation.Column - 1; // may be the line end
  const char* aSpotByte = aBegin;
  for (std::size_t i = 0; i < aSpot && aSpotByte < anEnd; ++i) {
    aSpotByte = aNext(aSpotByte);
  }
  std::size_t anAfter = 0; // characters from the spot on, counted up to one past the width
  for (const char* aP = aSpotByte; aP < anEnd && anAfter <= aWidth; aP = aNext(aP)) {
    ++anAfter;
  }
  const std::size_t aKnown = aSpot + anAfter; // the line's length when anAfter <= aWidth
  std::size_t aFirst = 0;
  std::size_t aLast = aKnown;
  if (aKnown > aWidth) {
    aFirst = aSpot > aWidth / 2 ? aSpot - aWidth / 2 : 0;
    aLast = aFirst + aWidth < aKnown ? aFirst + aWidth : aKnown;
    if (aLast - aFirst < aWidth) {
      aFirst = aLast > aWidth ? aLast - aWidth : 0;
    }
  }
  const char* aP = aSpotByte;
  for (std::size_t i = aFirst; i < aSpot; ++i) {
    aP = aPrevious(aP);
  }
  std::string aText;
  std::string aCaret;
  if (aFirst > 0) {
    aText += "...";
    aCaret += "   ";
  }
  for (std::size_t i = aFirst; i < aLast && aP < anEnd; ++i) {
    const char* const aCharEnd = aNext(aP);
    const unsigned char aByte = static_cast<unsigned char>(*aP);
    if (*aP == '\t') {
      aText += '\t';
    } else if (aByte < 0x20 || aByte == 0x7F) {
      aText += ' ';
    } else {
      aText.append(aP, static_cast<std::size_t>(aCharEnd - aP));
    }
    if (i < aSpot) {
      aCaret += *aP == '\t' ? '\t' : ' ';
    }
    aP = aCharEnd;
  }
  if (aP < anEnd) {
    aText += "...";
  }
  aCaret += '^';
  return aText + "\n" + aCaret;
}

} // namespace internal
} // namespace tevra
