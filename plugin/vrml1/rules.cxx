/*
 * Reads enumeration words, flag masks, strings and images from the text of VRML 1.0 fields. The
 * mask reader scans ahead on its own iterator and moves theText only once the whole value is
 * accepted, so a malformed mask changes neither the text nor the target. Quoted strings and pixel
 * lists are handed to the shared VRMLRM_ParserHelper.
 */
#include <vrml1/rules.hxx>

#include <syntax/VRMLBase_InvalidFile.hxx>

namespace tevra {
namespace internal {

namespace {

typedef VRMLRM_CharClass CC;

void SkipWhite(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast)
{
  while (theP != theLast && CC::IsWhiteSpace(*theP)) {
    ++theP;
  }
}

//! Identifiers separated by `|`; true with the words when the list is well formed (an
//! empty list is). Stops in front of whatever follows the last word.
bool FlagList(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast, std::vector<std::string>& theWords)
{
  VRMLRM_Iterator aP = theP;
  VRMLBase_View aWord;
  if (!VRMLRM_Lexer::Identifier(aP, theLast, &aWord)) {
    return true; // no words at all
  }
  theWords.emplace_back(aWord.data(), aWord.size());
  for (;;) {
    // The bar is looked for on a copy, so theP ends right behind the last word: in `A | B }` the
    // blank before the brace stays unread.
    VRMLRM_Iterator aBar = aP;
    SkipWhite(aBar, theLast);
    if (aBar == theLast || *aBar != '|') {
      theP = aP;
      return true;
    }
    ++aBar;
    SkipWhite(aBar, theLast);
    if (!VRMLRM_Lexer::Identifier(aBar, theLast, &aWord)) {
      return false; // a bar with no word after it
    }
    theWords.emplace_back(aWord.data(), aWord.size());
    aP = aBar;
  }
}

} // namespace

boost::string_view VRMLV1RM_ParserHelper::ReadEnumWord(VRMLBase_View& theText)
{
  const std::size_t aLength = theText.size();
  const VRMLBase_View aWord = ReadFieldName(theText);
  // An unchanged size shows that nothing was consumed; the empty test must come before front().
  if (theText.size() == aLength && !theText.empty() && (theText.front() == '}' || theText.front() == ']')) {
    throw VRMLBase_InvalidFile::StalledAt(theText);
  }
  return boost::string_view(aWord.data(), aWord.size());
}

void VRMLV1RM_ParserHelper::Parse(VRMLBase_View& theText, VRMLV1RM_SFBitMask& theValue)
{
  VRMLRM_Iterator aP = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  SkipWhite(aP, aLast);
  // Collected apart from theValue, because a list such as `A |` fails after its first word is
  // already stored.
  std::vector<std::string> aWords;
  if (aP != aLast && *aP == '(') {
    ++aP;
    SkipWhite(aP, aLast);
    if (!FlagList(aP, aLast, aWords)) {
      return;
    }
    SkipWhite(aP, aLast);
    if (aP == aLast || *aP != ')') {
      return;
    }
    ++aP;
  } else if (!FlagList(aP, aLast, aWords)) {
    return;
  }
  // An empty list, as in `()`, gets here too and clears the words theValue had.
  theValue.Words = std::move(aWords);
  VRMLRM_MoveTo(theText, aP);
}

void VRMLV1RM_ParserHelper::ParseString(VRMLBase_View& theText, std::string& theValue)
{
  Trash(theText);
  if (theText.empty() || theText.front() == '"' || theText.front() == '\'') {
    VRMLRM_ParserHelper::Parse(theText, theValue);
    return;
  }
  VRMLRM_Iterator aP = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  // Brackets end the word as well, so `wood.jpg}` gives `wood.jpg` and leaves the brace to close
  // the node.
  while (aP != aLast && !CC::IsWhiteSpace(*aP) && *aP != '{' && *aP != '}' && *aP != '[' && *aP != ']') {
    ++aP;
  }
  if (aP == theText.data()) {
    return;
  }
  theValue.assign(theText.data(), static_cast<std::size_t>(aP - theText.data()));
  VRMLRM_MoveTo(theText, aP);
  Trash(theText);
}

void VRMLV1RM_ParserHelper::Parse(VRMLBase_View& theText, VRMLV1RM_SFImage& theValue)
{
  // Reading stops at the first number that fails; those before it are already stored. Pixels is
  // dereferenced, so it must not be null, and the struct allocates it by default.
  if (ReadInt32(theText, theValue.Width) && ReadInt32(theText, theValue.Height) && ReadInt32(theText, theValue.Components)) {
    VRMLRM_ParserHelper::Parse(theText, *theValue.Pixels);
  }
}

} // namespace internal
} // namespace tevra
