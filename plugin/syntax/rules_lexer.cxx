// The hand-written rules besides the numbers: line ends, identifiers, quoted strings and
// their values, the balanced blocks (which count instead of recursing), SkipOver and
// bracket counting. Everything that passes over text passes comments and strings whole,
// so that a bracket or a quote inside them is text.

#include <syntax/rules.hxx>

#include <array>
#include <climits>
#include <cstring>

namespace tevra {
namespace internal {

namespace {

typedef VRMLRM_CharClass CC;

//! The end of the comment that starts at theP: its line end (not included) or the end of
//! the text.
inline VRMLRM_Iterator PastComment(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) noexcept
{
  while (theP != theLast && !CC::IsLineBreak(*theP)) {
    ++theP;
  }
  return theP;
}

//! Whether theP starts the word theWord (compared exactly).
inline bool StartsWith(VRMLRM_Iterator theP, VRMLRM_Iterator theLast, const char* theWord, std::size_t theLength) noexcept
{
  return static_cast<std::size_t>(theLast - theP) >= theLength && std::memcmp(theP, theWord, theLength) == 0;
}

//! A '+' in front of a number ("+0.5"); a '-' is a number character of its own.
inline bool IsPlusSign(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) noexcept
{
  return *theP == '+' && theP + 1 != theLast && (CC::IsDigit(theP[1]) || theP[1] == '.');
}

//! The bytes a block scan stops at: its brackets and what begins a comment or a string.
template <char Open, char Close>
constexpr std::array<bool, 256> MakeBlockStops() noexcept
{
  std::array<bool, 256> aStops{};
  for (const char c : {Open, Close, '#', '"', '\''}) {
    aStops[static_cast<unsigned char>(c)] = true;
  }
  return aStops;
}

//! A balanced block from Open to its matching Close. Comments and quoted strings are
//! passed whole, so a bracket inside them neither opens nor closes one; a block or a
//! string in it that is never closed does not match. With NeedsRun (the text variants)
//! a nested block must follow some other character. Counts instead of recursing, and
//! runs over the bytes between stops with one table look-up each.
template <char Open, char Close, bool NeedsRun>
bool Block(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  static constexpr std::array<bool, 256> THE_STOPS = MakeBlockStops<Open, Close>();
  if (theFirst == theLast || *theFirst != Open) {
    return false;
  }
  std::size_t aDepth = 1;
  VRMLRM_Iterator p = theFirst + 1;
  for (;;) {
    while (p != theLast && !THE_STOPS[static_cast<unsigned char>(*p)]) {
      ++p;
    }
    if (p == theLast) {
      return false;
    }
    const char c = *p;
    if (c == Open) {
      // (after a string or a comment the byte before is a quote or a line break)
      if (NeedsRun && (p[-1] == Open || p[-1] == Close)) {
        return false;
      }
      ++aDepth;
      ++p;
    } else if (c == Close) {
      ++p;
      if (--aDepth == 0) {
        theFirst = p;
        return true;
      }
    } else if (c == '#') {
      p = PastComment(p, theLast);
    } else if (!VRMLRM_Lexer::QuotedString(p, theLast)) {
      return false;
    }
  }
}

//! Whether theP starts nan, inf or infinity as a word of its own, which a list of reals
//! reads as a number. theStart is where the text may be looked at from.
inline bool IsNumberWord(VRMLRM_Iterator theP, VRMLRM_Iterator theStart, VRMLRM_Iterator theLast) noexcept
{
  if (!CC::IsLetter(*theP) || (theP != theStart && CC::Is(theP[-1], CC::IdentifierPart))) {
    return false;
  }
  double aValue = 0.0;
  VRMLRM_Iterator p = theP;
  return VRMLRM_Lexer::Double(p, theLast, aValue) && (p == theLast || !CC::Is(*p, CC::IdentifierPart));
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

bool VRMLRM_Lexer::Identifier(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, VRMLBase_View* theValue) noexcept
{
  if (theFirst == theLast || !CC::Is(*theFirst, CC::IdentifierStart)) {
    return false;
  }
  VRMLRM_Iterator p = theFirst + 1;
  while (p != theLast && CC::Is(*p, CC::IdentifierPart)) {
    ++p;
  }
  if (theValue) {
    *theValue = VRMLBase_View(theFirst, static_cast<std::size_t>(p - theFirst));
  }
  theFirst = p;
  return true;
}

bool VRMLRM_Lexer::String(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, std::string& theValue)
{
  const VRMLRM_Iterator aStart = theFirst;
  VRMLBase_View aRaw;
  if (!QuotedString(theFirst, theLast, &aRaw)) {
    return false;
  }
  if (*aStart == '\'' || aRaw.find('\\') == VRMLBase_View::npos) {
    theValue.assign(aRaw.data(), aRaw.size());
    return true;
  }
  theValue.clear();
  theValue.reserve(aRaw.size());
  for (std::size_t i = 0; i < aRaw.size(); ++i) {
    if (aRaw[i] == '\\' && i + 1 < aRaw.size() && (aRaw[i + 1] == '"' || aRaw[i + 1] == '\\')) {
      ++i;
    }
    theValue += aRaw[i];
  }
  return true;
}

bool VRMLRM_Lexer::BracedBlock(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return Block<'{', '}', false>(theFirst, theLast);
}

bool VRMLRM_Lexer::BracketedBlock(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return Block<'[', ']', false>(theFirst, theLast);
}

bool VRMLRM_Lexer::BracedText(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return Block<'{', '}', true>(theFirst, theLast);
}

bool VRMLRM_Lexer::BracketedText(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return Block<'[', ']', true>(theFirst, theLast);
}

bool VRMLRM_Lexer::QuotedString(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, VRMLBase_View* theRaw) noexcept
{
  if (theFirst == theLast || (*theFirst != '"' && *theFirst != '\'')) {
    return false;
  }
  const char aQuote = *theFirst;
  for (VRMLRM_Iterator p = theFirst + 1; p != theLast; ++p) {
    if (*p == aQuote) {
      if (theRaw) {
        *theRaw = VRMLBase_View(theFirst + 1, static_cast<std::size_t>(p - theFirst - 1));
      }
      theFirst = p + 1;
      return true;
    }
    if (*p == '\\' && p + 1 != theLast && (p[1] == '"' || p[1] == '\\')) {
      ++p;
    }
  }
  return false;
}

bool VRMLRM_Lexer::RouteLine(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  if (!StartsWith(theFirst, theLast, "ROUTE", 5)) {
    return false;
  }
  theFirst = PastComment(theFirst + 5, theLast); // the rest of the line, like a comment
  LineEnd(theFirst, theLast);
  return true;
}

bool VRMLRM_Lexer::NumberRun(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  VRMLRM_Iterator p = theFirst;
  if (p == theLast || !(CC::Is(*p, CC::NumberRunStart) || IsPlusSign(p, theLast))) {
    return false;
  }
  do {
    const char c = *p++;
    if ((CC::IsDigit(c) || c == '.') && p != theLast && (*p == 'e' || *p == 'E')) {
      VRMLRM_Iterator q = p + 1;
      if (q != theLast && (*q == '+' || *q == '-')) {
        ++q;
      }
      if (q != theLast && CC::IsDigit(*q)) {
        p = q; // the exponent's digits follow as the run goes on
      }
    }
    while (p != theLast && CC::IsWhiteSpace(*p)) {
      ++p;
    }
  } while (p != theLast && (CC::Is(*p, CC::NumberRunStart) || IsPlusSign(p, theLast)));
  theFirst = p;
  return true;
}

void VRMLRM_Lexer::SkipOver(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  VRMLRM_Iterator p = theFirst;
  for (;;) {
    while (p != theLast && CC::IsSeparator(*p)) {
      ++p;
    }
    if (p == theLast) {
      break;
    }
    const char c = *p;
    if (c == '#') {
      p = PastComment(p, theLast);
      LineEnd(p, theLast);
    } else if (c == '{') {
      if (!BracedBlock(p, theLast)) {
        break;
      }
    } else if (c == '[') {
      if (!BracketedBlock(p, theLast)) {
        break;
      }
    } else if (c == '"' || c == '\'') {
      if (!QuotedString(p, theLast)) {
        break;
      }
    } else if (!NumberRun(p, theLast)) {
      const VRMLRM_Iterator aStatement = p;
      if (c != 'R' || !RouteLine(p, theLast)) {
        break; // a word, a closing bracket or a character nothing here takes
      }
      if (VRMLRM_RouteWatch* aWatch = VRMLRM_RouteWatchScope::Current()) {
        aWatch->RouteAt(aStatement);
      }
    }
  }
  theFirst = p;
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
    } else if (c == '}' || c == ']' || CC::Is(c, CC::NumberRunStart) || IsNumberWord(p, theFirst, theLast)) {
      break;
    } else if (c == '#') {
      p = PastComment(p, theLast); // a comment at the very end, without a separator after it
    } else if ((c == '"' || c == '\'') && QuotedString(p, theLast)) {
      // a string is passed whole: no bracket or digit inside it counts
    } else {
      // any other character: a node type or field name in front of the value. Trash is
      // passed at every step, so a comment right after a word is passed whole and no
      // digit of it is taken for the value.
      ++p;
    }
  }
  theFirst = p;
  return aCount;
}

} // namespace internal
} // namespace tevra
