// The value readers and VRMLRM_ParserHelper, over the rules of rules_lexer.cxx and
// rules_grammar.cxx.

#include <vrml2/rules.hxx>
#include <vrml2/rules_grammar.hxx>

namespace tevra {
namespace internal {

namespace qi = boost::spirit::qi;

namespace {

typedef VRMLRM_CharClass CC;

VRMLRM_Iterator End(const VRMLBase_View& theText)
{
  return theText.data() + theText.size();
}

// thePosition must lie within theText: a position before its start would wrap to a huge unsigned
// count.
void MoveTo(VRMLBase_View& theText, VRMLRM_Iterator thePosition)
{
  theText.remove_prefix(static_cast<std::size_t>(thePosition - theText.data()));
}

//! A scalar reader: trash, the number, and on success the trash after it.
template <typename T, bool (*Number)(VRMLRM_Iterator&, VRMLRM_Iterator, T&) noexcept>
bool ReadScalar(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, T& theValue) noexcept
{
  // The leading trash stays passed even when no number follows. The number readers below therefore
  // may move the view although they return false.
  VRMLRM_Lexer::SkipTrash(theFirst, theLast);
  if (!Number(theFirst, theLast, theValue)) {
    return false;
  }
  VRMLRM_Lexer::SkipTrash(theFirst, theLast);
  return true;
}

bool ScalarOf(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, float& theValue) noexcept
{
  return ReadScalar<float, &VRMLRM_Lexer::Float>(theFirst, theLast, theValue);
}

bool ScalarOf(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, double& theValue) noexcept
{
  return ReadScalar<double, &VRMLRM_Lexer::Double>(theFirst, theLast, theValue);
}

//! Reads up to N components in order; returns how many were read.
template <std::size_t N, typename T>
std::size_t ReadComponents(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, T (&theValues)[N]) noexcept
{
  // Each scalar passes the trash behind it, so the next one starts directly at its number. After a
  // short read theFirst stands behind the components that were read.
  for (std::size_t i = 0; i < N; ++i) {
    if (!ScalarOf(theFirst, theLast, theValues[i])) {
      return i;
    }
  }
  return N;
}

//! Runs a fixed-size read over the view: the components read are stored by theStore.
template <std::size_t N, typename T, typename Store>
void ParseFixed(VRMLBase_View& theText, Store theStore)
{
  VRMLRM_Iterator aFirst = theText.data();
  // Left uninitialized on purpose of the count: only the first aCount entries have been written,
  // and only those are passed to theStore.
  T aValues[N];
  const std::size_t aCount = ReadComponents(aFirst, End(theText), aValues);
  // A short value changes only its leading components: `1 2` read into a point sets x and y and
  // keeps the old z.
  for (std::size_t i = 0; i < aCount; ++i) {
    theStore(i, aValues[i]);
  }
  MoveTo(theText, aFirst);
}

//! Lists of pairs / triples: brackets, complete elements, closing brackets.
template <std::size_t N, typename T, typename Container, typename Make>
void ParseElements(VRMLBase_View& theText, Container& theContainer, Make theMake)
{
  // The count is kept so that as many closing brackets can be taken after the last element.
  const int aBrackets = CountOpenBrackets(theText);
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  auto& aValues = theContainer.Values();
  T aComponents[N];
  // An element is added only when all N components are there. With triples, `1 2 3 4 5` adds (1,
  // 2, 3); 4 and 5 are passed in the text but not stored. Elements already in the container stay,
  // as new ones are appended.
  while (ReadComponents(aFirst, aLast, aComponents) == N) {
    aValues.push_back(theMake(aComponents));
  }
  MoveTo(theText, aFirst);
  ConsumeCloseBrackets(theText, aBrackets);
}

//! One or more separators or comments between the numbers of a plain list.
bool SkipListSeparators(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  // The start is kept to tell whether anything was passed. Without a separator or comment the
  // result is false, and the list ends in ParseNumbers.
  const VRMLRM_Iterator aStart = theFirst;
  while (theFirst != theLast) {
    if (CC::IsSeparator(*theFirst)) {
      ++theFirst;
    } else if (!VRMLRM_Lexer::Comment(theFirst, theLast)) {
      break;
    }
  }
  return theFirst != aStart;
}

//! Integer and single-precision lists: the view ends after the last number read.
template <typename T, bool (*Number)(VRMLRM_Iterator&, VRMLRM_Iterator, T&) noexcept, typename Container>
void ParseNumbers(VRMLBase_View& theText, Container& theContainer)
{
  const int aBrackets = CountOpenBrackets(theText);
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  auto& aValues = theContainer.Values();
  T aValue;
  // No trash needs to be passed here, because counting the brackets already stops right at the
  // value. An empty list such as `[ ]` adds nothing, and its bracket is still closed below.
  if (Number(aFirst, aLast, aValue)) {
    aValues.push_back(aValue);
    for (;;) {
      // p tries the separators and the next number together, and aFirst follows only when both are
      // there. Separators behind the last number thus stay in the text when there is no bracket to
      // close.
      VRMLRM_Iterator p = aFirst;
      if (!SkipListSeparators(p, aLast) || !Number(p, aLast, aValue)) {
        break;
      }
      aValues.push_back(aValue);
      aFirst = p;
    }
  }
  MoveTo(theText, aFirst);
  ConsumeCloseBrackets(theText, aBrackets);
}

template <typename String>
void ParseString(VRMLBase_View& theText, String& theValue)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  VRMLBase_View aString;
  // Without a string theValue keeps its old content and only the leading trash is passed.
  if (VRMLRM_Lexer::AnyString(aFirst, aLast, &aString)) {
    // The text between the quotes is copied as written, so escape pairs keep their backslash;
    // VRMLRM_Lexer::String is the reader that resolves them.
    theValue = String(std::string(aString.data(), aString.size()));
    VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  }
  MoveTo(theText, aFirst);
}

template <typename String>
void ParseStrings(VRMLBase_View& theText, std::vector<String>& theValue)
{
  VRMLRM_Iterator aFirst = theText.data();
  // A failed parse may leave some strings behind in its attribute. Collecting them here first
  // means theValue is extended only when the whole list was read, and otherwise stays as it was.
  std::vector<std::string> aStrings;
  const VRMLRM_Grammar& aGrammar = VRMLRM_Grammar::Get();
  if (qi::phrase_parse(aFirst, End(theText), aGrammar.StringList, aGrammar.Trash, aStrings)) {
    for (std::string& aString : aStrings) {
      theValue.emplace_back(std::move(aString));
    }
  }
  MoveTo(theText, aFirst);
}

} // namespace

void Trash(VRMLBase_View& theText) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  VRMLRM_Lexer::SkipTrash(aFirst, End(theText));
  MoveTo(theText, aFirst);
}

void SkipOver(VRMLBase_View& theText)
{
  VRMLRM_Iterator aFirst = theText.data();
  VRMLRM_Lexer::SkipOver(aFirst, End(theText));
  MoveTo(theText, aFirst);
}

bool ReadInt32(VRMLBase_View& theText, int32_t& theValue) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  // ReadScalar is named directly because ScalarOf has overloads for float and double only.
  const bool isRead = ReadScalar<int32_t, &VRMLRM_Lexer::Int32>(aFirst, End(theText), theValue);
  MoveTo(theText, aFirst);
  return isRead;
}

bool ReadFloat(VRMLBase_View& theText, float& theValue) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const bool isRead = ScalarOf(aFirst, End(theText), theValue);
  MoveTo(theText, aFirst);
  return isRead;
}

bool ReadDouble(VRMLBase_View& theText, double& theValue) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const bool isRead = ScalarOf(aFirst, End(theText), theValue);
  MoveTo(theText, aFirst);
  return isRead;
}

bool ReadBool(VRMLBase_View& theText, bool& theValue)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  bool aValue = false;
  // qi::parse has no skipper, so the trash on both sides is passed by hand. The result goes
  // through aValue, which leaves theValue alone when no symbol matches.
  const bool isRead = qi::parse(aFirst, aLast, VRMLRM_Grammar::Get().BoolSymbols, aValue);
  if (isRead) {
    theValue = aValue;
    VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  }
  MoveTo(theText, aFirst);
  return isRead;
}

VRMLBase_View ReadFieldName(VRMLBase_View& theText)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  VRMLRM_Lexer::SkipOver(aFirst, aLast);
  // Starts as an empty view, which is what the caller gets when no identifier follows. The text
  // has then still moved past whatever SkipOver passed. The name is a slice of the text, not a
  // copy.
  VRMLBase_View aName(aFirst, 0);
  VRMLRM_Lexer::Identifier(aFirst, aLast, &aName);
  MoveTo(theText, aFirst);
  return aName;
}

bool ConsumeOpenBracket(VRMLBase_View& theText) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  // Either kind of bracket will do. When there is none, the text still moves past the leading
  // trash.
  const bool isOpen = aFirst != aLast && (*aFirst == '{' || *aFirst == '[');
  if (isOpen) {
    ++aFirst;
    VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  }
  MoveTo(theText, aFirst);
  return isOpen;
}

bool ConsumeCloseBracket(VRMLBase_View& theText)
{
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  VRMLRM_Lexer::SkipOver(aFirst, aLast);
  // Returns before MoveTo, so a missing bracket leaves the text untouched, including what SkipOver
  // passed. The kind is not compared with the one that was opened.
  if (aFirst == aLast || (*aFirst != '}' && *aFirst != ']')) {
    return false;
  }
  // Only the bracket itself is passed; trash behind it is left for the next reader.
  MoveTo(theText, aFirst + 1);
  return true;
}

int CountOpenBrackets(VRMLBase_View& theText) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  // The result is meant for ConsumeCloseBrackets after the value: `{ [ 1 2 ] }` gives 2 here and
  // leaves the text at `1`.
  const int aCount = VRMLRM_Lexer::BracketCounter(aFirst, End(theText));
  MoveTo(theText, aFirst);
  return aCount;
}

void ConsumeCloseBrackets(VRMLBase_View& theText, int theCount)
{
  // Once a bracket is missing, the later rounds would stand at the same place.
  for (int i = 0; i < theCount && ConsumeCloseBracket(theText); ++i) {
  }
}

bool IsNext(const VRMLBase_View& theText, const VRMLRM_Rule& theRule)
{
  // The test runs on a local position, so nothing is consumed and the caller still has to read the
  // token.
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = End(theText);
  VRMLRM_Lexer::SkipTrash(aFirst, aLast);
  return qi::parse(aFirst, aLast, theRule);
}

bool IsNext(const VRMLBase_View& theText, VRMLRM_Token theToken)
{
  const VRMLRM_Grammar& aGrammar = VRMLRM_Grammar::Get();
  switch (theToken) {
    case VRMLRM_Token::OpenBracket:
      return IsNext(theText, aGrammar.OpenBracket);
    case VRMLRM_Token::CloseBracket:
      return IsNext(theText, aGrammar.CloseBracket);
    case VRMLRM_Token::OpenBrace:
      return IsNext(theText, aGrammar.OpenBrace);
    case VRMLRM_Token::CloseBrace:
      return IsNext(theText, aGrammar.CloseBrace);
  }
  // Reached only for a value that is none of the four tokens.
  return false;
}

int VRMLRM_ParserHelper::ParseVersion(VRMLBase_View& theText)
{
  // Anything before the first "#VRML" (a byte-order mark, say) is ignored.
  const std::size_t aStart = theText.find("#VRML");
  // Only the first occurrence is tried; if the header rule fails there, no later one is looked
  // for.
  if (aStart == VRMLBase_View::npos) {
    return -1;
  }
  VRMLRM_Iterator aFirst = theText.data() + aStart;
  int aVersion = -1;
  // The result decides, not aVersion, which a partly matched header might already have set. The
  // text moves only after success.
  if (!qi::parse(aFirst, End(theText), VRMLRM_Grammar::Get().VersionHeader, aVersion)) {
    return -1;
  }
  MoveTo(theText, aFirst);
  return aVersion;
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFInt32& theValue)
{
  ParseNumbers<int32_t, &VRMLRM_Lexer::Int32>(theText, theValue);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFFloat& theValue)
{
  ParseNumbers<float, &VRMLRM_Lexer::Float>(theText, theValue);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFVec2f& theValue)
{
  // Read in double precision, as the points hold doubles; the 3f overload below reads floats
  // directly.
  ParseElements<2, double>(theText, theValue, [](const double (&c)[2]) { return ModelData_Point2d(c[0], c[1]); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFVec3f& theValue)
{
  ParseElements<3, float>(theText, theValue, [](const float (&c)[3]) { return X3DBase_Vec3f(c[0], c[1], c[2]); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFVec3d& theValue)
{
  ParseElements<3, double>(theText, theValue, [](const double (&c)[3]) { return ModelData_Point(c[0], c[1], c[2]); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFColor& theValue)
{
  // A list color has three components in the text; its alpha is set to 1.
  ParseElements<3, float>(theText, theValue, [](const float (&c)[3]) { return ModelData_Color(c[0], c[1], c[2], 1.f); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, ModelData_Point& theValue)
{
  // The table maps the component index to a member, so its order must be the order in the text.
  // Members without a number in the text keep their value.
  double* aTargets[] = {&theValue.x, &theValue.y, &theValue.z};
  ParseFixed<3, double>(theText, [&](std::size_t i, double v) { *aTargets[i] = v; });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, ModelData_Point2d& theValue)
{
  double* aTargets[] = {&theValue.x, &theValue.y};
  ParseFixed<2, double>(theText, [&](std::size_t i, double v) { *aTargets[i] = v; });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, ModelData_Color& theValue)
{
  // Alpha is not among the targets and keeps the value the caller gave it, unlike in the list
  // overload.
  float* aTargets[] = {&theValue.r, &theValue.g, &theValue.b};
  ParseFixed<3, float>(theText, [&](std::size_t i, float v) { *aTargets[i] = v; });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_SFRotation& theValue)
{
  // The axis comes first and the angle last, so `0 1 0` alone sets the axis and leaves the angle
  // as it was.
  double* aTargets[] = {&theValue.x, &theValue.y, &theValue.z, &theValue.angle};
  ParseFixed<4, double>(theText, [&](std::size_t i, double v) { *aTargets[i] = v; });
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
