// The hand-written rules besides the numbers: line ends, identifiers, strings, bracket
// counting and the balanced blocks, which count instead of recursing.

#include <vrml2/rules.hxx>

#include <climits>

namespace tevra {
namespace internal {

namespace {

typedef VRMLRM_CharClass CC;

// Counts one kind of bracket without recursing, so deep nesting costs no stack: `{a{b}c}` takes
// the depth through 1, 2, 1 and 0. If the depth never gets back to 0, the result is false and
// theFirst has not moved.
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

// Like Block, but stricter about where a nested block may start: `{a{b}}` is accepted, while
// `{{b}}` and `{a{b}{c}}` fail. Starting aPrevious at Open covers the first of these.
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
    // Also reached for a closing bracket that does not end the block; without that, `}{` would go
    // unnoticed.
    aPrevious = c;
  }
  return false;
}

} // namespace

bool VRMLRM_Lexer::LineEnd(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  // The end of the text counts as a line end without moving theFirst, so a loop over lines must
  // test for the end itself.
  if (theFirst == theLast) {
    return true;
  }
  // `\r\n` is taken as one line end, and a lone `\r` counts as well.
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
  // theValue may be null when only the position matters.
  if (theValue) {
    *theValue = VRMLBase_View(theFirst, static_cast<std::size_t>(p - theFirst));
  }
  theFirst = p;
  return true;
}

bool VRMLRM_Lexer::AnyString(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, VRMLBase_View* theRaw) noexcept
{
  if (theFirst == theLast || (*theFirst != '"' && *theFirst != '\'')) {
    return false;
  }
  const char aQuote = *theFirst;
  VRMLRM_Iterator p = theFirst + 1;
  while (p != theLast && *p != aQuote) {
    // Only double-quoted strings have escapes, and only `\"` and `\\`; any other backslash is an
    // ordinary character. Passing the pair at once lets `"a\\"` end at its last quote. The test
    // against theLast comes before p[1] is read.
    if (*p == '\\' && aQuote == '"' && p + 1 != theLast && (p[1] == '"' || p[1] == '\\')) {
      ++p;
    }
    ++p;
  }
  if (p == theLast) {
    return false;
  }
  if (theRaw) {
    *theRaw = VRMLBase_View(theFirst + 1, static_cast<std::size_t>(p - theFirst - 1));
  }
  theFirst = p + 1;
  return true;
}

bool VRMLRM_Lexer::String(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, std::string& theValue)
{
  // AnyString moves theFirst, so the start is kept to see which quote was used.
  const VRMLRM_Iterator aStart = theFirst;
  VRMLBase_View aRaw;
  if (!AnyString(theFirst, theLast, &aRaw)) {
    return false;
  }
  if (*aStart == '\'' || aRaw.find('\\') == VRMLBase_View::npos) {
    theValue.assign(aRaw.data(), aRaw.size());
    return true;
  }
  theValue.clear();
  theValue.reserve(aRaw.size());
  for (std::size_t i = 0; i < aRaw.size(); ++i) {
    // These must be the same pairs that AnyString passes over. The raw text `a\"b` becomes `a"b`,
    // while `C:\dir` keeps its backslash.
    if (aRaw[i] == '\\' && i + 1 < aRaw.size() && (aRaw[i + 1] == '"' || aRaw[i + 1] == '\\')) {
      ++i;
    }
    theValue += aRaw[i];
  }
  return true;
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
      // The count stops at INT_MAX, since going beyond it would overflow the int.
      if (aCount < INT_MAX) {
        ++aCount;
      }
    } else if (c == '}' || c == ']' || CC::Is(c, CC::NumberRunStart)) {
      break;
    } else {
      // any other character: a node type or field name in front of the value. Trash is
      // passed at every step, so a comment right after a word is passed whole and no
      // digit of it is taken for the value.
      ++p;
    }
  }
  // The position moves even when no bracket was found, past any words in front of the value.
  theFirst = p;
  return aCount;
}

} // namespace internal
} // namespace tevra
