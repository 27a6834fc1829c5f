// The statement header, read token by token over the character classes: `Type` in front
// of its body or value, `field Type`, `DEF name Type`, `field DEF name Type`, `USE name`,
// `field USE name`, `PROTO name`. The header strings are the only copies made.

#include <syntax/statement_header.hxx>

#include <syntax/rules.hxx>

#include <boost/container/small_vector.hpp>

#include <cstring>

namespace tevra {
namespace internal {

namespace {

typedef VRMLRM_CharClass CC;

// A header has a word or two, a name of a few more at most: kept on the stack.
typedef boost::container::small_vector<VRMLBase_View, 4> WordList;

//! Comments and white space between tokens. Returns how many white-space characters it
//! passed: a keyword needs at least one after it (a comment ends at a line end, so one
//! always follows it unless the text ends).
std::size_t SkipSpace(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd) noexcept
{
  VRMLRM_Iterator p = theP;
  VRMLRM_Lexer::Comment(p, theEnd);
  std::size_t aCount = 0;
  while (p != theEnd && CC::IsWhiteSpace(*p)) {
    ++p;
    ++aCount;
    VRMLRM_Lexer::Comment(p, theEnd);
  }
  theP = p;
  return aCount;
}

inline void SkipBlanks(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd) noexcept
{
  while (theP != theEnd && CC::IsBlank(*theP)) {
    ++theP;
  }
}

//! A DEF, USE or PROTO name: a run of name characters, up to a blank, a control
//! character, a quote or one of "#,[]{}".
bool Name(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, VRMLBase_View& theName) noexcept
{
  VRMLRM_Iterator p = theP;
  while (p != theEnd && CC::Is(*p, CC::NamePart)) {
    ++p;
  }
  if (p == theP) {
    return false;
  }
  theName = VRMLBase_View(theP, static_cast<std::size_t>(p - theP));
  theP = p;
  return true;
}

//! theKeyword as a whole token, and the white space after it.
bool Keyword(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, VRMLBase_Keyword theKeyword) noexcept
{
  const VRMLBase_View aWord = VRMLBase_KeywordText(theKeyword);
  VRMLRM_Iterator p = theP;
  if (static_cast<std::size_t>(theEnd - p) < aWord.size() || std::memcmp(p, aWord.data(), aWord.size()) != 0) {
    return false;
  }
  p += aWord.size();
  if (SkipSpace(p, theEnd) == 0) {
    return false; // "DEFAULT", or the keyword at the very end
  }
  theP = p;
  return true;
}

std::string Join(const WordList& theWords, std::size_t theCount)
{
  std::string aResult(theWords[0].data(), theWords[0].size());
  for (std::size_t i = 1; i < theCount; ++i) {
    aResult += ' ';
    aResult.append(theWords[i].data(), theWords[i].size());
  }
  return aResult;
}

//! After DEF: the words up to the node type, which is the word in front of its `{`,
//! glued to it or not. The words before the type are the name, joined with single
//! spaces (some exporters write names with blanks); one word alone is a type without a
//! name. Nothing after the type is consumed.
bool DefTail(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, StatementHeader& theHeader)
{
  WordList aWords;
  VRMLRM_Iterator p = theP;
  VRMLRM_Iterator anAfterWords = theP;
  VRMLBase_View aWord;
  while (Name(p, theEnd, aWord)) {
    aWords.push_back(aWord);
    anAfterWords = p;
    if (p == theEnd || *p == '{') {
      break;
    }
    SkipSpace(p, theEnd);
  }
  if (aWords.empty()) {
    return false;
  }
  theP = anAfterWords;
  theHeader.type.assign(aWords.back().data(), aWords.back().size());
  if (aWords.size() > 1) {
    theHeader.namePosition = aWords.front().data();
    theHeader.keyword = VRMLBase_Keyword::Def;
    theHeader.name = Join(aWords, aWords.size() - 1);
  }
  return true;
}

//! Where the words of a USE name may end: a line end, a comment, a closer or a comma.
inline bool AtNameEnd(VRMLRM_Iterator theP, VRMLRM_Iterator theEnd) noexcept
{
  if (theP == theEnd) {
    return true;
  }
  switch (*theP) {
    case '\r':
    case '\n':
    case '#':
    case ',':
    case ']':
    case '}':
      return true;
    default:
      return false;
  }
}

//! A word that may continue a USE name: not a number, not a keyword.
inline bool IsNameWord(const VRMLBase_View& theWord) noexcept
{
  const char c = theWord.front();
  return !CC::IsDigit(c) && c != '+' && c != '-' && c != '.' && VRMLBase_FindKeyword(theWord) == VRMLBase_Keyword::None;
}

//! After USE: the name, and the blanks after it. A name is one word; the words after it
//! on its line join it only when nothing else stands there before the line, the list or
//! the node ends, so that a name with blanks is used as it was defined while `USE A USE
//! B`, `appearance USE A geometry Box { }` and `coord USE C ccw FALSE` stay apart.
bool UseTail(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, StatementHeader& theHeader)
{
  WordList aWords;
  VRMLRM_Iterator p = theP;
  VRMLBase_View aWord;
  if (!Name(p, theEnd, aWord)) {
    return false;
  }
  aWords.push_back(aWord);
  VRMLRM_Iterator anAfterName = p;
  std::size_t aCount = 1;
  for (VRMLRM_Iterator q = p;;) {
    SkipBlanks(q, theEnd);
    if (AtNameEnd(q, theEnd)) {
      anAfterName = p;
      aCount = aWords.size();
      break;
    }
    if (!Name(q, theEnd, aWord) || !IsNameWord(aWord)) {
      break; // something else follows: the name is the first word
    }
    aWords.push_back(aWord);
    p = q;
  }
  SkipBlanks(anAfterName, theEnd);
  theP = anAfterName;
  theHeader.namePosition = aWords.front().data();
  theHeader.keyword = VRMLBase_Keyword::Use;
  theHeader.name = Join(aWords, aCount);
  return true;
}

bool ProtoTail(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, StatementHeader& theHeader)
{
  VRMLBase_View aName;
  if (!Name(theP, theEnd, aName)) {
    return false;
  }
  const VRMLBase_View aKeyword = VRMLBase_KeywordText(VRMLBase_Keyword::Proto);
  theHeader.type.assign(aKeyword.data(), aKeyword.size());
  theHeader.name.assign(aName.data(), aName.size());
  return true;
}

//! A character a value or a body starts with: the header ends in front of it.
inline bool AtStartChar(VRMLRM_Iterator theP, VRMLRM_Iterator theEnd) noexcept
{
  if (theP == theEnd) {
    return false;
  }
  switch (*theP) {
    case '{':
    case '[':
    case '\'':
    case '.':
    case '#':
    case ',':
    case '-':
    case '"':
      return true;
    case '+': // a signed number; a '+' alone starts nothing
      return theP + 1 != theEnd && (CC::IsDigit(theP[1]) || theP[1] == '.');
    default:
      return CC::IsDigit(*theP);
  }
}

//! A keyword clause: the keyword, its space and its tail; all or nothing. The header is
//! filled only when the clause matches.
template <typename Tail>
bool Clause(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, VRMLBase_Keyword theKeyword, Tail theTail, StatementHeader& theHeader)
{
  VRMLRM_Iterator p = theP;
  if (!Keyword(p, theEnd, theKeyword) || !theTail(p, theEnd, theHeader)) {
    return false;
  }
  theP = p;
  return true;
}

//! The header after the leading SkipOver; leaves theP where nothing matched.
void ReadHeader(VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, StatementHeader& theHeader)
{
  if (Clause(theP, theEnd, VRMLBase_Keyword::Def, DefTail, theHeader) || Clause(theP, theEnd, VRMLBase_Keyword::Use, UseTail, theHeader)
      || Clause(theP, theEnd, VRMLBase_Keyword::Proto, ProtoTail, theHeader)) {
    return;
  }
  VRMLRM_Iterator p = theP;
  VRMLBase_View aFirst;
  if (!VRMLRM_Lexer::Identifier(p, theEnd, &aFirst)) {
    return;
  }
  const std::size_t aSpaces = SkipSpace(p, theEnd);
  if (AtStartChar(p, theEnd)) {
    theHeader.type.assign(aFirst.data(), aFirst.size()); // `Type {`, `field [`, `field 1`
    theP = p;
    return;
  }
  if (aSpaces == 0) {
    return; // a word no statement goes on from (`Shape` at the end, `Shape +`)
  }
  VRMLBase_View aSecond;
  if (Clause(p, theEnd, VRMLBase_Keyword::Def, DefTail, theHeader)) {
    theHeader.field.assign(aFirst.data(), aFirst.size());
  } else if (Clause(p, theEnd, VRMLBase_Keyword::Use, UseTail, theHeader)) {
    theHeader.type.assign(aFirst.data(), aFirst.size()); // the readers look for it there
  } else if (VRMLRM_Lexer::Identifier(p, theEnd, &aSecond)) {
    theHeader.field.assign(aFirst.data(), aFirst.size());
    theHeader.type.assign(aSecond.data(), aSecond.size());
  } else {
    return;
  }
  theP = p;
}

} // namespace

void ReadStatementHeader(StatementHeader& theHeader, VRMLBase_View& theText, VRMLBase_ParserHangupDetector& theGuard)
{
  SkipOver(theText);
  VRMLRM_Iterator p = theText.data();
  theHeader.position = p;
  ReadHeader(p, VRMLRM_End(theText), theHeader);
  // A declaration is one wherever its word stands, whatever DEF says: PROTO where a type
  // would be, EXTERNPROTO where a field would (a USE never has either).
  if (VRMLBase_View(theHeader.field) == VRMLBase_KeywordText(VRMLBase_Keyword::ExternProto)) {
    theHeader.keyword = VRMLBase_Keyword::ExternProto;
  }
  if (VRMLBase_View(theHeader.type) == VRMLBase_KeywordText(VRMLBase_Keyword::Proto)) {
    theHeader.keyword = VRMLBase_Keyword::Proto;
  }
  VRMLRM_MoveTo(theText, p);
  theGuard.Update(theText);
}

} // namespace internal
} // namespace tevra
