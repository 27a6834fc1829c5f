// The structural readers (strings, booleans, field names, brackets, the version header),
// over the rules of rules_lexer.cxx and rules_grammar.cxx.

#include <syntax/rules.hxx>
#include <syntax/rules_grammar.hxx>

namespace tevra {
namespace internal {

namespace qi = boost::spirit::qi;

namespace {

// Works on a local cursor and moves the view at the end whether or not a string was found. Without
// a match the view still passes the leading trash, and theValue keeps its old content because it
// is assigned only inside the branch.
template <typename String>
void ParseString(VRMLBase_View& theText, String& theValue)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  std::string aString;
  if (VRMLRM_Lexer::String(aFirst, aLast, aString)) {
    theValue = String(std::move(aString));
    VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  }
  VRMLRM_MoveTo(theText, aFirst);
}

//! `[` strings `]`, or bare strings. A bracketed list that does not close gives nothing.
template <typename String>
void ParseStrings(VRMLBase_View& theText, std::vector<String>& theValue)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  // The end test must come before the dereference, since the text has no terminator to stop at.
  const bool isList = aFirst != aLast && *aFirst == '[';
  VRMLRM_Iterator p = isList ? aFirst + 1 : aFirst;
  // The list may already hold elements from an earlier occurrence of the field. With 2 elements
  // present, an unclosed ["a" "b" grows it to 4, and the resize below brings it back to those 2.
  const std::size_t aSize = theValue.size();
  std::string aString;
  for (;;) {
    if (isList) {
      VRMLRM_Lexer::SkipTrash(p, aLast);
    }
    if (!VRMLRM_Lexer::String(p, aLast, aString)) {
      break;
    }
    theValue.emplace_back(std::move(aString));
    if (!isList) {
      VRMLRM_Lexer::SkipTrash(p, aLast);
      // A bare string is committed as soon as it is read. For a bracketed list aFirst stays in
      // front of '[' until the closing bracket is seen, so a failed list leaves the view there.
      aFirst = p;
    }
  }
  if (isList) {
    // The loop ends at the first thing that is no string, so ["a" 5] stops at 5 and is dropped
    // just like a list cut off by the end of the text.
    if (p == aLast || *p != ']') {
      theValue.resize(aSize);
    } else {
      ++p;
      VRMLRM_Lexer::SkipTrash(p, aLast);
      aFirst = p;
    }
  }
  VRMLRM_MoveTo(theText, aFirst);
}

} // namespace

void SkipOver(VRMLBase_View& theText) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  VRMLRM_Lexer::SkipOver(aFirst, VRMLRM_End(theText));
  VRMLRM_MoveTo(theText, aFirst);
}

bool ReadBool(VRMLBase_View& theText, bool& theValue)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  bool aValue = false;
  // Parsed into a local so that theValue changes only on a match. The view moves past the leading
  // trash in either case.
  const bool isRead = qi::parse(aFirst, aLast, VRMLRM_Grammar::Get().BoolSymbols, aValue);
  if (isRead) {
    theValue = aValue;
    VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  }
  VRMLRM_MoveTo(theText, aFirst);
  return isRead;
}

VRMLBase_View ReadFieldName(VRMLBase_View& theText)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipOver(aFirst, aLast);
  // Starts as an empty slice at the place where skipping stopped, which is what the caller gets if
  // no identifier follows. The result points into the text and is valid only as long as that text.
  // Trash after the name is left for the next reader.
  VRMLBase_View aName(aFirst, 0);
  VRMLRM_Lexer::Identifier(aFirst, aLast, &aName);
  VRMLRM_MoveTo(theText, aFirst);
  return aName;
}

bool ConsumeOpenBracket(VRMLBase_View& theText) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  const bool isOpen = aFirst != aLast && (*aFirst == '{' || *aFirst == '[');
  if (isOpen) {
    ++aFirst;
    VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  }
  VRMLRM_MoveTo(theText, aFirst);
  return isOpen;
}

bool ConsumeCloseBracket(VRMLBase_View& theText)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipOver(aFirst, aLast);
  // Returning before the move discards what SkipOver passed, so a failed call leaves the view
  // untouched. With "1 2 } x" the number run is skipped, the brace taken, and " x" remains.
  if (aFirst == aLast || (*aFirst != '}' && *aFirst != ']')) {
    return false;
  }
  VRMLRM_MoveTo(theText, aFirst + 1);
  return true;
}

int CountOpenBrackets(VRMLBase_View& theText) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  // BracketCounter moves aFirst as it counts: "[ [ 1" gives 2 and leaves the view at the 1. The
  // count can later be handed to ConsumeCloseBrackets.
  const int aCount = VRMLRM_Lexer::BracketCounter(aFirst, VRMLRM_End(theText));
  VRMLRM_MoveTo(theText, aFirst);
  return aCount;
}

void ConsumeCloseBrackets(VRMLBase_View& theText, int theCount)
{
  // Once a bracket is missing, the later rounds would stand at the same place.
  for (int i = 0; i < theCount && ConsumeCloseBracket(theText); ++i) {
  }
}

// Only the local cursor moves. The rule runs even at the end of the text, so one that accepts the
// end, such as LineEnd, can match there, while the token overload returns false.
bool IsNext(const VRMLBase_View& theText, const VRMLRM_Rule& theRule)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  return qi::parse(aFirst, aLast, theRule);
}

bool IsNext(const VRMLBase_View& theText, VRMLRM_Token theToken) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  if (aFirst == aLast) {
    return false;
  }
  switch (theToken) {
    case VRMLRM_Token::OpenBracket:
      return *aFirst == '[';
    case VRMLRM_Token::CloseBracket:
      return *aFirst == ']';
    case VRMLRM_Token::OpenBrace:
      return *aFirst == '{';
    case VRMLRM_Token::CloseBrace:
      return *aFirst == '}';
  }
  return false;
}

int VRMLRM_ParserHelper::ParseVersion(VRMLBase_View& theText)
{
  // Anything before the first "#VRML" (a byte-order mark, say) is ignored.
  const std::size_t aStart = theText.find("#VRML");
  if (aStart == VRMLBase_View::npos) {
    return -1;
  }
  VRMLRM_Iterator aFirst = theText.data() + aStart;
  int aVersion = -1;
  // The number may already have been stored in aVersion when a later part of the header fails, so
  // failure returns a literal -1 instead of the variable. The view has not moved by then. "#VRML
  // V2.0 utf8" with its line break returns 2.
  if (!qi::parse(aFirst, VRMLRM_End(theText), VRMLRM_Grammar::Get().VersionHeader, aVersion)) {
    return -1;
  }
  VRMLRM_MoveTo(theText, aFirst);
  return aVersion;
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, Base_String& theValue)
{
  ParseString(theText, theValue);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, std::string& theValue)
{
  ParseString(theText, theValue);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, std::vector<Base_String>& theValue)
{
  ParseStrings(theText, theValue);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, std::vector<std::string>& theValue)
{
  ParseStrings(theText, theValue);
}

} // namespace internal
} // namespace tevra
