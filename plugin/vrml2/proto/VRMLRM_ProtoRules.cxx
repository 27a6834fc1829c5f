/*
 * Scans the text of VRML PROTOs by hand: the declarations of an interface, a body and the IS
 * references in it, and the field values of an instance. The interface, body and instance rules
 * work on a copy of the caller's position and write it back only on success, so a failed rule
 * leaves the caller where it was. They hand back views that live no longer than the scanned text,
 * while SplitAtIs returns copies. The declared names, held in VRMLRM_ProtoFieldNames, tell the
 * instance rule where one entry ends and the next begins.
 */
#include <vrml2/proto/VRMLRM_ProtoRules.hxx>

#include <algorithm>
#include <cstring>

namespace tevra {
namespace internal {

namespace {

typedef VRMLRM_CharClass CC;

inline bool IsIdentifierPart(char theChar) noexcept
{
  return CC::Is(theChar, CC::IdentifierPart);
}

//! Whether no identifier character follows theP.
inline bool IsWordEnd(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) noexcept
{
  // The end of the text counts as a word end, and testing it first keeps *theP from being read
  // there.
  return theP == theLast || !IsIdentifierPart(*theP);
}

inline bool StartsWith(VRMLRM_Iterator theP, VRMLRM_Iterator theLast, const char* theWord, std::size_t theLength) noexcept
{
  // The length is compared first, so memcmp never reads past theLast.
  return static_cast<std::size_t>(theLast - theP) >= theLength && std::memcmp(theP, theWord, theLength) == 0;
}

inline bool IsQuote(char theChar) noexcept
{
  return theChar == '"' || theChar == '\'';
}

//! Past the name, interface and body of a PROTO declared inside a body, from just after
//! its keyword: the IS references in there are its own, not the enclosing PROTO's.
VRMLRM_Iterator PastNestedProto(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) noexcept
{
  VRMLRM_Lexer::SkipTrash(theP, theLast);
  // The name also ends at a bracket or a comment, so `PROTO A[` leaves the `[` for the block
  // below.
  while (theP != theLast && !CC::IsWhiteSpace(*theP) && *theP != '[' && *theP != '{' && *theP != '#') {
    ++theP;
  }
  VRMLRM_Lexer::SkipTrash(theP, theLast);
  // An absent block leaves p in place, so with an interface or body missing less is passed and
  // SplitAtIs goes on scanning from there.
  VRMLRM_Lexer::BracketedBlock(theP, theLast);
  VRMLRM_Lexer::SkipTrash(theP, theLast);
  VRMLRM_Lexer::BracedBlock(theP, theLast);
  return theP;
}

//! One of the words that begin a declaration, standing alone at theP.
bool IsKindWordAt(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) noexcept
{
  // Each length must match its word. The word-end test keeps `fieldOfView` from counting as
  // `field`.
  static const std::pair<const char*, std::size_t> THE_KINDS[] = {
    {"field", 5}, {"eventIn", 7}, {"eventOut", 8}, {"exposedField", 12}};
  for (const auto& aKind : THE_KINDS) {
    if (StartsWith(theP, theLast, aKind.first, aKind.second) && IsWordEnd(theP + aKind.second, theLast)) {
      return true;
    }
  }
  return false;
}

//! The default value of a declaration (the trash before it passed).
VRMLBase_View DefaultValue(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast) noexcept
{
  const VRMLRM_Iterator aStart = theP;
  VRMLRM_Iterator p = theP;
  // With `3  # count` left to read, the scan stops at `#` and the value is `3  `, trailing blanks
  // included.
  while (p != theLast) {
    const char c = *p;
    // `]` has to stop the scan because the interface may close on the same line as its last
    // declaration.
    if (CC::IsLineBreak(c) || c == '#' || c == '{' || c == '[' || c == ']') {
      break;
    }
    // A quote that is never closed fails here and is then passed as an ordinary character.
    if (IsQuote(c) && VRMLRM_Lexer::QuotedString(p, theLast)) {
      continue;
    }
    // A declaration without a default, as events have, may have the next kind word right at
    // aStart; the value is then empty. p[-1] is read only past aStart, so text before the value is
    // never looked at.
    if (CC::Is(c, CC::IdentifierStart) && (p == aStart || !IsIdentifierPart(p[-1])) && IsKindWordAt(p, theLast)) {
      break;
    }
    ++p;
  }
  // A block that does not close leaves p in front of its bracket. The value ends there, and
  // Interface then fails because a bracket cannot begin a kind.
  if (p != theLast && *p == '{') {
    VRMLRM_Lexer::BracedText(p, theLast);
  } else if (p != theLast && *p == '[') {
    VRMLRM_Lexer::BracketedText(p, theLast);
  }
  theP = p;
  return VRMLBase_View(aStart, static_cast<std::size_t>(p - aStart));
}

inline bool IsPrintable(char theChar) noexcept
{
  // Bytes above 0x7E fail whether char is signed or not: as negative values they fall below 0x20.
  // The blank passes, tabs and line ends do not.
  return theChar >= 0x20 && theChar <= 0x7E;
}

//! One piece of an instance value, with the separators after it.
bool ValuePiece(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast, const VRMLRM_ProtoFieldNames& theNames) noexcept
{
  // theP must not stand at theLast, as its character is read at once. Success moves it by at least
  // one character, which keeps the loop in Instance finite.
  VRMLRM_Iterator p = theP;
  const char c = *p;
  if (c == '{') {
    if (!VRMLRM_Lexer::BracedText(p, theLast)) {
      return false;
    }
  } else if (c == '[') {
    if (!VRMLRM_Lexer::BracketedText(p, theLast)) {
      return false;
    }
  } else if (IsQuote(c)) {
    if (!VRMLRM_Lexer::QuotedString(p, theLast)) {
      return false;
    }
  } else {
    // A plain run: it stops where a block, a string or a comment begins, so that those
    // are taken whole, and in front of a declared name, which begins the next entry.
    auto isRunChar = [](char theChar) {
      return IsPrintable(theChar) && theChar != '{' && theChar != '}' && theChar != '[' && theChar != ']' && !IsQuote(theChar)
             && theChar != '#';
    };
    if (!isRunChar(c)) {
      return false;
    }
    // The first character needs no name check, since Instance has ruled a name out here. After it,
    // a name counts only behind a character that is not part of an identifier: with `b` declared,
    // `ab` is one run, but `a b` stops in front of `b`.
    ++p;
    while (p != theLast && isRunChar(*p) && (IsIdentifierPart(p[-1]) || !theNames.IsNameAt(p, theLast))) {
      ++p;
    }
  }
  while (p != theLast && CC::IsSeparator(*p)) {
    ++p;
  }
  theP = p;
  return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Field names

VRMLRM_ProtoFieldNames::VRMLRM_ProtoFieldNames(std::vector<std::string> theNames) : myNames(std::move(theNames))
{
  // Indices are sorted instead of the names, so the index Match returns still follows the order in
  // which the names were given. theNames has been moved from, so only myNames may be read here.
  myByLength.resize(myNames.size());
  for (std::size_t i = 0; i < myByLength.size(); ++i) {
    myByLength[i] = i;
  }
  std::stable_sort(myByLength.begin(), myByLength.end(),
                   [this](std::size_t theLeft, std::size_t theRight) { return myNames[theLeft].size() > myNames[theRight].size(); });
}

std::pair<std::size_t, std::size_t> VRMLRM_ProtoFieldNames::Match(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) const noexcept
{
  // Only a prefix is compared, so the order matters: with `color` and `colorIndex` declared,
  // `colorIndex 1` must not match `color`. The caller has to check what follows the name. An empty
  // name would match anywhere with length 0, which stands for no match, so it is passed over.
  for (std::size_t anIndex : myByLength) {
    const std::string& aName = myNames[anIndex];
    if (!aName.empty() && StartsWith(theP, theLast, aName.data(), aName.size())) {
      return {anIndex, aName.size()};
    }
  }
  return {npos, 0};
}

bool VRMLRM_ProtoFieldNames::IsNameAt(VRMLRM_Iterator theP, VRMLRM_Iterator theLast) const noexcept
{
  for (std::size_t anIndex : myByLength) {
    const std::string& aName = myNames[anIndex];
    if (!aName.empty() && StartsWith(theP, theLast, aName.data(), aName.size()) && IsWordEnd(theP + aName.size(), theLast)) {
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Declaration

bool VRMLRM_ProtoRules::Interface(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, std::vector<VRMLRM_ProtoDeclaration>& theDeclarations)
{
  VRMLRM_Iterator p = theFirst;
  VRMLRM_Lexer::SkipTrash(p, theLast);
  if (p == theLast || *p != '[') {
    return false;
  }
  ++p;
  for (;;) {
    VRMLRM_Lexer::SkipTrash(p, theLast);
    if (p == theLast) {
      return false;
    }
    if (*p == ']') {
      theFirst = p + 1;
      return true;
    }
    VRMLRM_ProtoDeclaration aDeclaration;
    if (!VRMLRM_Lexer::Identifier(p, theLast, &aDeclaration.Kind)) {
      return false;
    }
    VRMLRM_Lexer::SkipTrash(p, theLast);
    const VRMLRM_Iterator aType = p;
    while (p != theLast && !CC::IsWhiteSpace(*p)) {
      ++p;
    }
    if (p == aType) {
      return false;
    }
    VRMLRM_Lexer::SkipTrash(p, theLast);
    if (!VRMLRM_Lexer::Identifier(p, theLast, &aDeclaration.Name)) {
      return false;
    }
    VRMLRM_Lexer::SkipTrash(p, theLast);
    aDeclaration.Default = DefaultValue(p, theLast);
    theDeclarations.push_back(aDeclaration);
  }
}

bool VRMLRM_ProtoRules::Body(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, VRMLBase_View& theBody)
{
  VRMLRM_Iterator p = theFirst;
  while (p != theLast && CC::IsWhiteSpace(*p)) {
    ++p;
  }
  const VRMLRM_Iterator anOpen = p;
  if (!VRMLRM_Lexer::BracedText(p, theLast)) {
    return false;
  }
  // After success at least `{}` lies between anOpen and p, so the subtraction cannot wrap; `{ab}`
  // gives 4 - 2 = 2 characters.
  theBody = VRMLBase_View(anOpen + 1, static_cast<std::size_t>(p - anOpen) - 2);
  theFirst = p;
  return true;
}

// `Box { size IS s }` gives `Box { size `, `s` and ` }`. Even indices are text and odd ones names;
// this holds because a character that cannot belong to the name separates it from the next IS, so
// no text segment is ever empty.
std::vector<std::string> VRMLRM_ProtoRules::SplitAtIs(const VRMLBase_View& theBody)
{
  VRMLRM_Iterator p = theBody.data();
  const VRMLRM_Iterator aLast = p + theBody.size();
  while (p != aLast && CC::IsWhiteSpace(*p)) {
    ++p;
  }
  const VRMLRM_Iterator aStart = p;
  VRMLRM_Iterator aText = p; // start of the current text segment
  std::vector<std::string> aSegments;
  while (p != aLast) {
    const char c = *p;
    // aText stays where it is, so comments, strings and nested PROTOs remain in the text segment.
    if (c == '#') {
      VRMLRM_Lexer::Comment(p, aLast);
      continue;
    }
    if (IsQuote(c) && VRMLRM_Lexer::QuotedString(p, aLast)) {
      continue;
    }
    // The check of the character before keeps the end of `EXTERNPROTO` from matching.
    if (c == 'P' && (p == aStart || !IsIdentifierPart(p[-1])) && StartsWith(p, aLast, "PROTO", 5) && IsWordEnd(p + 5, aLast)) {
      p = PastNestedProto(p + 5, aLast);
      continue;
    }
    if (c == 'I' && aLast - p >= 2 && p[1] == 'S' && (p == aStart || !IsIdentifierPart(p[-1])) && IsWordEnd(p + 2, aLast)) {
      VRMLRM_Iterator aName = p + 2;
      while (aName != aLast && CC::IsWhiteSpace(*aName)) {
        ++aName;
      }
      VRMLRM_Iterator anEnd = aName;
      if (VRMLRM_Lexer::Identifier(anEnd, aLast)) {
        if (p == aStart) {
          return {}; // no text in front of the first reference
        }
        aSegments.emplace_back(aText, p);
        aSegments.emplace_back(aName, anEnd);
        // The next text starts behind the name; IS and the white space after it end up in no
        // segment.
        p = aText = anEnd;
        continue;
      }
    }
    ++p;
  }
  if (p != aText) {
    aSegments.emplace_back(aText, p);
  }
  return aSegments;
}

// ---------------------------------------------------------------------------------------
// Instance

bool VRMLRM_ProtoRules::Instance(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, const VRMLRM_ProtoFieldNames& theNames,
                                 std::vector<std::pair<std::size_t, VRMLBase_View>>& theEntries)
{
  VRMLRM_Iterator p = theFirst;
  VRMLRM_Lexer::SkipTrash(p, theLast);
  if (p == theLast || *p != '{') {
    return false;
  }
  ++p;
  for (;;) {
    // q looks ahead while p stays behind the last complete entry. After a break the closing test
    // starts from p, so a name without a value is still in front of it and the instance fails.
    VRMLRM_Iterator q = p;
    VRMLRM_Lexer::SkipTrash(q, theLast);
    const std::pair<std::size_t, std::size_t> aName = theNames.Match(q, theLast);
    if (aName.second == 0) {
      break;
    }
    q += aName.second;
    // A list or a node may follow its field name at once (`children[`, `shape{`).
    const bool isGlued = q != theLast && (*q == '[' || *q == '{');
    // Match accepts a mere prefix, and this is where that is caught: with `color` declared,
    // `colors 1` stops here, as `s` is neither a bracket nor trash.
    if (!isGlued && !VRMLRM_Lexer::Trash(q, theLast)) {
      break;
    }
    const VRMLRM_Iterator aValue = q;
    VRMLRM_Iterator anEnd = q;
    for (;;) {
      VRMLRM_Iterator aPiece = anEnd;
      VRMLRM_Lexer::SkipTrash(aPiece, theLast);
      if (aPiece == theLast || *aPiece == '}' || theNames.IsNameAt(aPiece, theLast) || !ValuePiece(aPiece, theLast, theNames)) {
        break;
      }
      // anEnd moves only after a whole piece. A comment between two pieces is therefore part of
      // the value, while one after the last piece is not.
      anEnd = aPiece;
    }
    if (anEnd == aValue) {
      break; // a name without a value is no entry
    }
    theEntries.emplace_back(aName.first, VRMLBase_View(aValue, static_cast<std::size_t>(anEnd - aValue)));
    p = anEnd;
  }
  VRMLRM_Lexer::SkipTrash(p, theLast);
  if (p == theLast || *p != '}') {
    return false;
  }
  theFirst = p + 1;
  return true;
}

} // namespace internal
} // namespace tevra
