// The hot paths: numbers, trash, and the readers of numbers, scalars and lists. They live
// in one unit so that the list loops inline the number and trash rules.

#include <vrml2/VRMLRM_ListWatch.hxx>
#include <vrml2/rules.hxx>

#include <fast_float/fast_float.h>

#include <climits>
#include <limits>

namespace tevra {
namespace internal {

namespace {

typedef VRMLRM_CharClass CC;

//! Case-insensitive test for an ASCII lower-case word at theFirst.
bool StartsWithWord(VRMLRM_Iterator theFirst, VRMLRM_Iterator theLast, const char* theWord, std::size_t theLength) noexcept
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
inline bool ScanReal(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, T& theValue) noexcept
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

//! The rules inlined into the loops below (exported functions of a shared library are
//! not inlined across the library's own calls).
inline bool ScanComment(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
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

inline bool ScanTrash(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  VRMLRM_Iterator p = theFirst;
  ScanComment(p, theLast); // a comment ends at a line end, so at most one comes first
  if (p == theLast || !CC::IsSeparator(*p)) {
    return false;
  }
  do {
    ++p;
    if (p != theLast && *p == '#') {
      ScanComment(p, theLast);
    }
  } while (p != theLast && CC::IsSeparator(*p));
  theFirst = p;
  return true;
}

inline bool ScanInt32(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, int32_t& theValue) noexcept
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

//! A scalar reader: trash, the number, and on success the trash after it.
template <typename T, bool (*Number)(VRMLRM_Iterator&, VRMLRM_Iterator, T&) noexcept>
inline bool ReadScalar(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, T& theValue) noexcept
{
  ScanTrash(theFirst, theLast);
  if (!Number(theFirst, theLast, theValue)) {
    return false;
  }
  ScanTrash(theFirst, theLast);
  return true;
}

bool ScalarOf(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, float& theValue) noexcept
{
  return ReadScalar<float, &ScanReal<float>>(theFirst, theLast, theValue);
}

bool ScalarOf(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, double& theValue) noexcept
{
  return ReadScalar<double, &ScanReal<double>>(theFirst, theLast, theValue);
}

//! Reads up to N components in order; returns how many were read.
template <std::size_t N, typename T>
std::size_t ReadComponents(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, T (&theValues)[N]) noexcept
{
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
  T aValues[N];
  const std::size_t aCount = ReadComponents(aFirst, VRMLRM_End(theText), aValues);
  for (std::size_t i = 0; i < aCount; ++i) {
    theStore(i, aValues[i]);
  }
  VRMLRM_MoveTo(theText, aFirst);
}

//! Gives back the spare capacity of a list just read: arrays live as long as the scene,
//! and the growth slack would otherwise stay resident beside them.
template <typename Values>
void FitCapacity(Values& theValues)
{
  if (theValues.capacity() > theValues.size()) {
    theValues.shrink_to_fit();
  }
}

//! Lists of pairs / triples: brackets, complete elements, closing brackets.
template <std::size_t N, typename T, typename Container, typename Make>
void ParseElements(VRMLBase_View& theText, Container& theContainer, Make theMake)
{
  const int aBrackets = CountOpenBrackets(theText);
  VRMLRM_Iterator aFirst = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  auto& aValues = theContainer.Values();
  T aComponents[N];
  while (ReadComponents(aFirst, aLast, aComponents) == N) {
    aValues.push_back(theMake(aComponents));
    WatchList(aValues.size(), aFirst);
  }
  FitCapacity(aValues);
  VRMLRM_MoveTo(theText, aFirst);
  ConsumeCloseBrackets(theText, aBrackets);
}

//! One or more separators or comments between the numbers of a plain list.
bool SkipListSeparators(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  const VRMLRM_Iterator aStart = theFirst;
  while (theFirst != theLast) {
    if (CC::IsSeparator(*theFirst)) {
      ++theFirst;
    } else if (!ScanComment(theFirst, theLast)) {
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
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  auto& aValues = theContainer.Values();
  T aValue;
  if (Number(aFirst, aLast, aValue)) {
    aValues.push_back(aValue);
    for (;;) {
      VRMLRM_Iterator p = aFirst;
      if (!SkipListSeparators(p, aLast) || !Number(p, aLast, aValue)) {
        break;
      }
      aValues.push_back(aValue);
      aFirst = p;
      WatchList(aValues.size(), aFirst);
    }
  }
  FitCapacity(aValues);
  VRMLRM_MoveTo(theText, aFirst);
  ConsumeCloseBrackets(theText, aBrackets);
}

} // namespace

bool VRMLRM_Lexer::Comment(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return ScanComment(theFirst, theLast);
}

bool VRMLRM_Lexer::Trash(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  return ScanTrash(theFirst, theLast);
}

void VRMLRM_Lexer::SkipTrash(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  // Repeated matches of Trash join into one: they can only stop in front of a comment
  // that runs to the end of the text without a separator before it.
  ScanTrash(theFirst, theLast);
}

bool VRMLRM_Lexer::Int32(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, int32_t& theValue) noexcept
{
  return ScanInt32(theFirst, theLast, theValue);
}

bool VRMLRM_Lexer::Float(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, float& theValue) noexcept
{
  return ScanReal(theFirst, theLast, theValue);
}

bool VRMLRM_Lexer::Double(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast, double& theValue) noexcept
{
  return ScanReal(theFirst, theLast, theValue);
}

void Trash(VRMLBase_View& theText) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  ScanTrash(aFirst, VRMLRM_End(theText));
  VRMLRM_MoveTo(theText, aFirst);
}

bool ReadInt32(VRMLBase_View& theText, int32_t& theValue) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const bool isRead = ReadScalar<int32_t, &ScanInt32>(aFirst, VRMLRM_End(theText), theValue);
  VRMLRM_MoveTo(theText, aFirst);
  return isRead;
}

bool ReadFloat(VRMLBase_View& theText, float& theValue) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const bool isRead = ScalarOf(aFirst, VRMLRM_End(theText), theValue);
  VRMLRM_MoveTo(theText, aFirst);
  return isRead;
}

bool ReadDouble(VRMLBase_View& theText, double& theValue) noexcept
{
  VRMLRM_Iterator aFirst = theText.data();
  const bool isRead = ScalarOf(aFirst, VRMLRM_End(theText), theValue);
  VRMLRM_MoveTo(theText, aFirst);
  return isRead;
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFInt32& theValue)
{
  ParseNumbers<int32_t, &ScanInt32>(theText, theValue);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFFloat& theValue)
{
  ParseNumbers<float, &ScanReal<float>>(theText, theValue);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFVec2f& theValue)
{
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
  ParseElements<3, float>(theText, theValue, [](const float (&c)[3]) { return ModelData_Color(c[0], c[1], c[2], 1.f); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, ModelData_Point& theValue)
{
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
  float* aTargets[] = {&theValue.r, &theValue.g, &theValue.b};
  ParseFixed<3, float>(theText, [&](std::size_t i, float v) { *aTargets[i] = v; });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_SFRotation& theValue)
{
  double* aTargets[] = {&theValue.x, &theValue.y, &theValue.z, &theValue.angle};
  ParseFixed<4, double>(theText, [&](std::size_t i, double v) { *aTargets[i] = v; });
}

} // namespace internal
} // namespace tevra
