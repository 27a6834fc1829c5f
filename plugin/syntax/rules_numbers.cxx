// The hot paths: numbers, trash, and the readers of numbers, scalars and lists. They live
// in one unit so that the list loops inline the number and trash rules.

#include <syntax/VRMLBase_ListWatch.hxx>
#include <syntax/rules.hxx>
#include <syntax/rules_parallel_lists.hxx>

#include <Base_PackedRuns.hxx>
#include <Base_Threads.hxx>

#include <fast_float/fast_float.h>

#include <cctype>
#include <climits>
#include <cmath>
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

//! Where the scan of an integer ended (null when there was none) and its value. The
//! out-of-line scans below hand it back by value, so that no position of the hot loops
//! has its address taken.
struct IntegerScan
{
  VRMLRM_Iterator End;
  int32_t Value;
};

//! The hexadecimal digits of an integer from theDigits on: 32 bits at most, kept as they
//! are (0xFFFFFFFF is -1); with a minus sign the value must fit as it is negated. Out of
//! line, so that the decimal path stays small enough to inline into the lists.
[[gnu::noinline]] IntegerScan ScanHex(VRMLRM_Iterator theDigits, VRMLRM_Iterator theLast, bool theIsNegative) noexcept
{
  uint64_t aValue = 0;
  VRMLRM_Iterator p = theDigits;
  for (; p != theLast && std::isxdigit(static_cast<unsigned char>(*p)); ++p) {
    const char c = *p;
    aValue = aValue * 16 + uint64_t(CC::IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    if (aValue > (theIsNegative ? uint64_t(INT32_MAX) + 1 : uint64_t(UINT32_MAX))) {
      return IntegerScan{nullptr, 0};
    }
  }
  return IntegerScan{p, theIsNegative ? static_cast<int32_t>(-static_cast<int64_t>(aValue))
                                      : static_cast<int32_t>(static_cast<uint32_t>(aValue))};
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
  if (*p == '0' && theLast - p > 2 && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2]))) {
    const IntegerScan aHex = ScanHex(p + 2, theLast, isNegative);
    if (aHex.End == nullptr) {
      return false;
    }
    theValue = aHex.Value;
    theFirst = aHex.End;
    return true;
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
std::size_t ParseFixed(VRMLBase_View& theText, Store theStore)
{
  VRMLRM_Iterator aFirst = theText.data();
  T aValues[N];
  const std::size_t aCount = ReadComponents(aFirst, VRMLRM_End(theText), aValues);
  for (std::size_t i = 0; i < aCount; ++i) {
    theStore(i, aValues[i]);
  }
  VRMLRM_MoveTo(theText, aFirst);
  return aCount;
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

//! FitCapacity for a list of elements (points, colours, ...), whose arrays the model
//! shares: a small one moves into the packed run of this thread (Base_PackedScope), so
//! that the arrays of consecutive nodes lie one after the other in the order they are
//! read, as Transfer and the statistics read them back, instead of a few pages apart.
template <typename Values>
void FitAndPack(Values& theValues)
{
  if (theValues.empty() || theValues.size() * sizeof(typename Values::value_type) > Base_PackedScope::THE_MAX_BLOCK) {
    FitCapacity(theValues);
    return;
  }
  Values aPacked;
  {
    const Base_PackedScope aScope;
    aPacked.reserve(theValues.size());
  }
  aPacked.assign(theValues.begin(), theValues.end());
  theValues.swap(aPacked);
}

//! One or more separators or comments between the numbers of a list.
inline void SkipListSeparators(VRMLRM_Iterator& theFirst, VRMLRM_Iterator theLast) noexcept
{
  while (theFirst != theLast) {
    if (CC::IsSeparator(*theFirst)) {
      ++theFirst;
    } else if (!ScanComment(theFirst, theLast)) {
      break;
    }
  }
}

//! A bracket: where a list ends (or a value that is no list starts).
inline bool IsBracket(char theChar) noexcept
{
  return theChar == ']' || theChar == '}' || theChar == '[' || theChar == '{';
}

//! Passes one token a list cannot take: a quoted string, or the characters up to a
//! separator, a comment, a bracket or a quote. Passes one character at least.
void PassToken(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast) noexcept
{
  if ((*theP == '"' || *theP == '\'') && VRMLRM_Lexer::QuotedString(theP, theLast)) {
    return;
  }
  do {
    ++theP;
  } while (theP != theLast && !CC::IsSeparator(*theP) && *theP != '#' && !IsBracket(*theP) && *theP != '"' && *theP != '\'');
}

//! A number of a list of reals.
template <typename T>
inline bool ScanListValue(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast, T& theValue, VRMLRM_ListReport*) noexcept
{
  return ScanReal(theP, theLast, theValue);
}

//! The rare case of an integer list: a token that is a real number ("2.0", "2.5",
//! "1e1", "2147483648"), or an integer followed by what cannot continue a real ("1e").
//! A real that equals an integer is taken as it (told to theReport); one that equals none
//! keeps its place as VRMLRM_BAD_INTEGER. Out of line: the integer path stays small.
[[gnu::noinline]] IntegerScan ScanRealAsInteger(VRMLRM_Iterator theP, VRMLRM_Iterator theLast, VRMLRM_ListReport* theReport)
{
  IntegerScan anInteger{theP, 0};
  if (!ScanInt32(anInteger.End, theLast, anInteger.Value)) {
    anInteger.End = nullptr;
  }
  double aReal = 0.0;
  VRMLRM_Iterator p = theP;
  if (!ScanReal(p, theLast, aReal) || (anInteger.End != nullptr && p <= anInteger.End)) {
    return anInteger;
  }
  const VRMLBase_View aToken(theP, static_cast<std::size_t>(p - theP));
  if (aReal >= double(INT32_MIN) && aReal <= double(INT32_MAX) && aReal == std::trunc(aReal)) {
    if (theReport) {
      theReport->TakenAsInteger(aToken);
    }
    return IntegerScan{p, static_cast<int32_t>(aReal)};
  }
  if (theReport) {
    theReport->Unread(aToken);
  }
  return IntegerScan{p, VRMLRM_BAD_INTEGER};
}

//! A number of an integer list: an integer, or a real that equals one.
inline bool ScanListValue(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast, int32_t& theValue, VRMLRM_ListReport* theReport)
{
  VRMLRM_Iterator p = theP;
  if (ScanInt32(p, theLast, theValue) && (p == theLast || !CC::Is(*p, CC::RealTail))) {
    theP = p;
    return true;
  }
  const IntegerScan aScan = ScanRealAsInteger(theP, theLast, theReport);
  if (aScan.End == nullptr) {
    return false;
  }
  theP = aScan.End;
  theValue = aScan.Value;
  return true;
}

template <typename T>
inline T ValueThatIsNone() noexcept
{
  return std::numeric_limits<T>::quiet_NaN();
}

template <>
inline int32_t ValueThatIsNone<int32_t>() noexcept
{
  return VRMLRM_BAD_INTEGER;
}

//! The values of a number list, one by one, up to the end of the list (its closing
//! bracket, an opening one, the end of the text, or without brackets the first token
//! that is no number). Inside brackets, any other token takes its place as a value that
//! is none.
template <typename T>
class ListReader
{
public:
  ListReader(VRMLRM_Iterator theFirst, VRMLRM_Iterator theLast, bool theIsBracketed, VRMLRM_ListReport* theReport) noexcept
    : myP(theFirst), myLast(theLast), myIsBracketed(theIsBracketed), myReport(theReport)
  {}

  //! The next value; false at the end of the list.
  bool Next(T& theValue)
  {
    SkipListSeparators(myP, myLast);
    if (ScanListValue(myP, myLast, theValue, myReport)) {
      return true;
    }
    if (myP == myLast || !myIsBracketed || IsBracket(*myP)) {
      return false;
    }
    const VRMLRM_Iterator aStart = myP;
    PassToken(myP, myLast);
    theValue = ValueThatIsNone<T>();
    if (myReport) {
      myReport->Unread(VRMLBase_View(aStart, static_cast<std::size_t>(myP - aStart)));
    }
    return true;
  }

  //! After the last value read, or, once Next is false, after the separators in front of
  //! the end of the list.
  VRMLRM_Iterator Position() const noexcept { return myP; }

private:
  VRMLRM_Iterator myP;
  VRMLRM_Iterator myLast;
  bool myIsBracketed;
  VRMLRM_ListReport* myReport;
};

//! The report of a value of a long list read on another core: a value the list would
//! tell its report of is refused there, and the one-thread loop reads the list on.
class RefusingReport final : public VRMLRM_ListReport
{
public:
  void Unread(const VRMLBase_View&) override { IsTold = true; }
  void TakenAsInteger(const VRMLBase_View&) override { IsTold = true; }
  bool IsTold = false;
};

//! A value of a long list read on another core, by the loop's rule: false for one the
//! loop would tell its report of.
template <typename T>
inline bool ChunkValue(VRMLRM_Iterator& theP, VRMLRM_Iterator theLast, T& theValue)
{
  RefusingReport aReport;
  return ScanListValue(theP, theLast, theValue, &aReport) && !aReport.IsTold;
}

//! One component of an element, or a plain value.
inline void SetComponent(ModelData_Point& theElement, std::size_t theComponent, double theValue) noexcept
{
  (theComponent == 0 ? theElement.x : theComponent == 1 ? theElement.y : theElement.z) = theValue;
}
inline void SetComponent(ModelData_Point2d& theElement, std::size_t theComponent, double theValue) noexcept
{
  (theComponent == 0 ? theElement.x : theElement.y) = theValue;
}
inline void SetComponent(X3DBase_Vec3f& theElement, std::size_t theComponent, float theValue) noexcept
{
  (theComponent == 0 ? theElement.x : theComponent == 1 ? theElement.y : theElement.z) = theValue;
}
inline void SetComponent(ModelData_Color& theElement, std::size_t theComponent, float theValue) noexcept
{
  (theComponent == 0 ? theElement.r : theComponent == 1 ? theElement.g : theElement.b) = theValue; // alpha stays 1
}
template <typename T>
inline void SetComponent(T& theElement, std::size_t, T theValue) noexcept
{
  theElement = theValue;
}

//! When a bracketed list has run for VRMLRM_ParallelSizes::List bytes and cores are
//! there, the rest of it is read on them (rules_parallel_lists.hxx): null when it is not,
//! else where the list's values end.
template <std::size_t N, typename T, typename Values>
class ParallelRest
{
public:
  ParallelRest(VRMLRM_Iterator theStart, VRMLRM_Iterator theLast, bool theIsBracketed) noexcept
    : myStart(theStart), myLast(theLast), myTryFrom(THE_NEVER)
  {
    const std::size_t aThreshold = VRMLRM_ParallelSizes::Active().List.load(std::memory_order_relaxed);
    if (theIsBracketed && aThreshold < static_cast<std::size_t>(theLast - theStart)) {
      myTryFrom = reinterpret_cast<std::uintptr_t>(theStart + aThreshold);
    }
  }

  //! (Called after every value: one comparison until the list is long enough.)
  const char* TryAt(VRMLRM_Iterator thePosition, Values& theValues)
  {
    if (reinterpret_cast<std::uintptr_t>(thePosition) < myTryFrom) {
      return nullptr;
    }
    myTryFrom = THE_NEVER; // one try a list
    const std::size_t aThreads = Base_MaxThreads();
    if (aThreads < 2) {
      return nullptr;
    }
    const auto aStore = [](auto& theElement, std::size_t theComponent, const T& theValue) { SetComponent(theElement, theComponent, theValue); };
    const auto aScan = [](VRMLRM_Iterator& theP, VRMLRM_Iterator theEnd, T& theValue) { return ChunkValue(theP, theEnd, theValue); };
    // progress and cancellation as the chunks are parsed (on this thread: the watch is its own)
    const auto aWatch = [](const char* thePosition) { WatchList(0, thePosition); };
    return parallel_lists::ReadRest<N, T>(thePosition, myLast, theValues, aScan, aStore, aWatch,
                                          static_cast<std::size_t>(thePosition - myStart), VRMLRM_ParallelSizes::Active().ListChunk.load(std::memory_order_relaxed), aThreads);
  }

private:
  static constexpr std::uintptr_t THE_NEVER = static_cast<std::uintptr_t>(-1);
  VRMLRM_Iterator myStart;
  VRMLRM_Iterator myLast;
  std::uintptr_t myTryFrom; //!< the address from which the list is long enough
};

//! Lists of pairs / triples: brackets, complete elements, closing brackets. The view ends
//! where reading stopped (an incomplete last element is read and dropped).
template <std::size_t N, typename T, typename Container, typename Make>
void ParseElements(VRMLBase_View& theText, Container& theContainer, VRMLRM_ListReport* theReport, Make theMake)
{
  const int aBrackets = CountOpenBrackets(theText);
  ListReader<T> aReader(theText.data(), VRMLRM_End(theText), aBrackets > 0, theReport);
  auto& aValues = theContainer.Values();
  ParallelRest<N, T, std::remove_reference_t<decltype(aValues)>> aRest(theText.data(), VRMLRM_End(theText), aBrackets > 0);
  const char* aRestEnd = nullptr;
  T aComponents[N];
  std::size_t aCount = 0;
  while (aReader.Next(aComponents[aCount])) {
    if (++aCount == N) {
      aValues.push_back(theMake(aComponents));
      aCount = 0;
      WatchList(aValues.size(), aReader.Position());
      if ((aRestEnd = aRest.TryAt(aReader.Position(), aValues)) != nullptr) {
        break;
      }
    }
  }
  FitAndPack(aValues);
  VRMLRM_MoveTo(theText, aRestEnd != nullptr ? aRestEnd : aReader.Position());
  ConsumeCloseBrackets(theText, aBrackets);
}

//! Integer and single-precision lists: the view ends after the last number read.
template <typename T, typename Container>
void ParseNumbers(VRMLBase_View& theText, Container& theContainer, VRMLRM_ListReport* theReport)
{
  const int aBrackets = CountOpenBrackets(theText);
  ListReader<T> aReader(theText.data(), VRMLRM_End(theText), aBrackets > 0, theReport);
  VRMLRM_Iterator anEnd = theText.data();
  auto& aValues = theContainer.Values();
  ParallelRest<1, T, std::remove_reference_t<decltype(aValues)>> aRest(theText.data(), VRMLRM_End(theText), aBrackets > 0);
  T aValue;
  while (aReader.Next(aValue)) {
    aValues.push_back(aValue);
    anEnd = aReader.Position();
    WatchList(aValues.size(), anEnd);
    if (const char* aRestEnd = aRest.TryAt(anEnd, aValues)) {
      anEnd = aRestEnd;
      break;
    }
  }
  FitCapacity(aValues);
  VRMLRM_MoveTo(theText, anEnd);
  ConsumeCloseBrackets(theText, aBrackets);
}

} // namespace

VRMLRM_ParallelSizes& VRMLRM_ParallelSizes::Active()
{
  static VRMLRM_ParallelSizes THE_SIZES;
  return THE_SIZES;
}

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

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFInt32& theValue, VRMLRM_ListReport* theReport)
{
  ParseNumbers<int32_t>(theText, theValue, theReport);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFFloat& theValue, VRMLRM_ListReport* theReport)
{
  ParseNumbers<float>(theText, theValue, theReport);
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFVec2f& theValue, VRMLRM_ListReport* theReport)
{
  ParseElements<2, double>(theText, theValue, theReport, [](const double (&c)[2]) { return ModelData_Point2d(c[0], c[1]); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFVec3f& theValue, VRMLRM_ListReport* theReport)
{
  ParseElements<3, float>(theText, theValue, theReport, [](const float (&c)[3]) { return X3DBase_Vec3f(c[0], c[1], c[2]); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFVec3d& theValue, VRMLRM_ListReport* theReport)
{
  ParseElements<3, double>(theText, theValue, theReport, [](const double (&c)[3]) { return ModelData_Point(c[0], c[1], c[2]); });
}

void VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_MFColor& theValue, VRMLRM_ListReport* theReport)
{
  ParseElements<3, float>(theText, theValue, theReport, [](const float (&c)[3]) { return ModelData_Color(c[0], c[1], c[2], 1.f); });
}

std::size_t VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, ModelData_Point& theValue)
{
  double* aTargets[] = {&theValue.x, &theValue.y, &theValue.z};
  return ParseFixed<3, double>(theText, [&](std::size_t i, double v) { *aTargets[i] = v; });
}

std::size_t VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, ModelData_Point2d& theValue)
{
  double* aTargets[] = {&theValue.x, &theValue.y};
  return ParseFixed<2, double>(theText, [&](std::size_t i, double v) { *aTargets[i] = v; });
}

std::size_t VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, ModelData_Color& theValue)
{
  float* aTargets[] = {&theValue.r, &theValue.g, &theValue.b};
  return ParseFixed<3, float>(theText, [&](std::size_t i, float v) { *aTargets[i] = v; });
}

std::size_t VRMLRM_ParserHelper::Parse(VRMLBase_View& theText, X3DBase_SFRotation& theValue)
{
  double* aTargets[] = {&theValue.x, &theValue.y, &theValue.z, &theValue.angle};
  return ParseFixed<4, double>(theText, [&](std::size_t i, double v) { *aTargets[i] = v; });
}

} // namespace internal
} // namespace tevra
