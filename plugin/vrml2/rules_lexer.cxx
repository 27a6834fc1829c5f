// The hand-written rules: the ones every number of a file passes through (trash,
// numbers, bracket counting) and the balanced blocks, which count instead of recursing.

#include <vrml2/rules.hxx>

#include <fast_float/fast_float.h>

#include <climits>
#include <cmath>
#include <limits>

namespace tevra {
namespace internal {

namespace {

typedef VRMLRM_CharClass CC;

//! Case-insensitive test for an ASCII lower-case word at theFirst.
bool StartsWithWord(VRMLRM_Iterator theFirst, VRMLRM_Iterator theLast, const char* theWord, std::size_t theLength)
{
  if (static_cast<std::size_t>(theLast - theFirst) < theLength) {
    return false;
  }
  for (std::size_t i = 0; i < theLength; ++i) {
    if ((theFirst[i] | 0x20) != theWord[i]) {
      return false;
    }
  }
  return true;
}

//! A real number by the grammar: fast_float converts the digits, the sign and the
//! nan / inf words (which fast_float reads differently) are handled here.
template <typename T>
bool ReadReal(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, T& theValue)
{
  VRMLRM_Iterator p = theFirst;
  if (p == theLast) {
    return false;
  }
  bool isNegative = false;
  if (*p == '-' || *p == '+') {
    isNegative = *p == '-';
    if (++p == theLast) {
      return false;
    }
  }
  T aValue;
  if (CC::IsDigit(*p) || *p == '.') {
    const fast_float::from_chars_result aResult = fast_float::from_chars(p, theLast, aValue);
    if (aResult.ec != std::errc() && aResult.ec != std::errc::result_out_of_range) {
      return false; // a lone '.'
    }
    p = aResult.ptr;
  } else if (StartsWithWord(p, theLast, "nan", 3)) {
    aValue = std::numeric_limits<T>::quiet_NaN();
    p += 3;
  } else if (StartsWithWord(p, theLast, "inf", 3)) {
    aValue = std::numeric_limits<T>::infinity();
    p += StartsWithWord(p, theLast, "infinity", 8) ? 8 : 3;
  } else {
    return false;
  }
  theValue = isNegative ? -aValue : aValue;
  theFirst = p;
  return true;
}

template <char Open, char Close>
bool Block(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast)
{
  if (theFirst == theLast || *theFirst != Open) {
    return false;
  }
  std::size_t aDepth = 1;
  for (VRMLRM_Iterator p = theFirst + 1; p != theLast; ++p) {
    if (*p == Open) {
      ++aDepth;
    } else if (*p == Close && --aDepth == 0) {
      theFirst = p + 1;
      return true;
    }
  }
  return false;
}

template <char Open, char Close>
bool BlockText(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast)
{
  if (theFirst == theLast || *theFirst != Open) {
    return false;
  }
  std::size_t aDepth = 1;
  char aPrevious = Open;
  for (VRMLRM_Iterator p = theFirst + 1; p != theLast; ++p) {
    const char c = *p;
    if (c == Open) {
      if (aPrevious == Open || aPrevious == Close) {
        return false; // a nested block must follow some other character
      }
      ++aDepth;
    } else if (c == Close && --aDepth == 0) {
      theFirst = p + 1;
      return true;
    }
    aPrevious = c;
  }
  return false;
}

} // namespace

bool VRMLRM_Lexer::LineEnd(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  if (theFirst == theLast) {
    return true;
  }
  if (*theFirst == '\r') {
    ++theFirst;
    if (theFirst != theLast && *theFirst == '\n') {
      ++theFirst;
    }
    return true;
  }
  if (*theFirst == '\n') {
    ++theFirst;
    return true;
  }
  return false;
}

bool VRMLRM_Lexer::Comment(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  if (theFirst == theLast || *theFirst != '#') {
    return false;
  }
  VRMLRM_Iterator p = theFirst + 1;
  while (p != theLast && !CC::IsLineBreak(*p)) {
    ++p;
  }
  theFirst = p;
  return true;
}

bool VRMLRM_Lexer::Trash(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  VRMLRM_Iterator p = theFirst;
  Comment(p, theLast); // a comment ends at a line end, so at most one comes first
  if (p == theLast || !CC::IsSeparator(*p)) {
    return false;
  }
  do {
    ++p;
    Comment(p, theLast);
  } while (p != theLast && CC::IsSeparator(*p));
  theFirst = p;
  return true;
}

void VRMLRM_Lexer::SkipTrash(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  // Repeated matches of Trash join into one: they can only stop in front of a comment
  // that runs to the end of the text without a separator before it.
  Trash(theFirst, theLast);
}

bool VRMLRM_Lexer::BracedBlock(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return Block<'{', '}'>(theFirst, theLast);
}

bool VRMLRM_Lexer::BracketedBlock(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return Block<'[', ']'>(theFirst, theLast);
}

bool VRMLRM_Lexer::BracedText(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return BlockText<'{', '}'>(theFirst, theLast);
}

bool VRMLRM_Lexer::BracketedText(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return BlockText<'[', ']'>(theFirst, theLast);
}

bool VRMLRM_Lexer::Int32(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, int32_t& theValue) noexcept
{
  VRMLRM_Iterator p = theFirst;
  bool isNegative = false;
  if (p != theLast && (*p == '-' || *p == '+')) {
    isNegative = *p == '-';
    ++p;
  }
  if (p == theLast || !CC::IsDigit(*p)) {
    return false;
  }
  const uint64_t aLimit = isNegative ? uint64_t(INT32_MAX) + 1 : uint64_t(INT32_MAX);
  uint64_t aValue = 0;
  do {
    aValue = aValue * 10 + uint64_t(*p - '0');
    if (aValue > aLimit) {
      return false; // does not fit: not accepted at all
    }
    ++p;
  } while (p != theLast && CC::IsDigit(*p));
  theValue = isNegative ? static_cast<int32_t>(-static_cast<int64_t>(aValue)) : static_cast<int32_t>(aValue);
  theFirst = p;
  return true;
}

bool VRMLRM_Lexer::Float(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, float& theValue) noexcept
{
  return ReadReal(theFirst, theLast, theValue);
}

bool VRMLRM_Lexer::Double(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, double& theValue) noexcept
{
  return ReadReal(theFirst, theLast, theValue);
}

int VRMLRM_Lexer::BracketCounter(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  int aCount = 0;
  VRMLRM_Iterator p = theFirst;
  for (;;) {
    SkipTrash(p, theLast);
    if (p == theLast) {
      break;
    }
    const char c = *p;
    if (c == '{' || c == '[') {
      ++p;
      if (aCount < INT_MAX) {
        ++aCount;
      }
    } else if (c == '}' || c == ']' || CC::Is(c, CC::NumberRunStart)) {
      break;
    } else {
      ++p; // any other character: a node type or field name in front of the value
    }
  }
  theFirst = p;
  return aCount;
}

} // namespace internal
} // namespace tevra
