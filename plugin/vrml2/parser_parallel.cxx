// The top-level statements of a large text, read on several cores.
//
// The contract: the scene, the DEF/USE connections, the warnings, the first error and
// the progress are those of the one-thread statement loop, whatever the cut. The text is
// cut where top-level nodes seem to end (a closing bracket back at depth 0, found by a
// byte scan on all cores); each part is read by a context of its own, which records its
// DEF and USE calls and keeps its warnings, a few parts per thread ahead of the loop; the
// loop takes the parts in text order and replays what they recorded. A part is taken
// only when it began where the part before it stopped (else the text from there is read
// again on this thread), when its context ended without needing the loop (it met no
// PROTO, EXTERNPROTO or Inline the scan missed), when its names replay as the loop would
// connect them (IsReplayExact), and when its PROTO expansions fit the bounds left (and
// it did not fail after one); otherwise the loop reads on from there. A part that failed
// gives its error after its statements, as the loop would. A text with an Inline is left
// to the loop, and so are its PROTO declarations: the parts after the last of them
// expand their instances with the declarations made before.

#include <vrml2/parser.hxx>

#include <Base_Threads.hxx>
#include <scene/VRMLBase_Keyword.hxx>
#include <scene/VRMLBase_NodeTypes.hxx>
#include <syntax/VRMLBase_ProgressStatusHelper.hxx>
#include <syntax/rules.hxx>
#include <vrml2/def_container.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tevra {
namespace internal {

namespace {

//! The text is cut into at least this many parts per thread, none shorter than the least
//! part (VRMLRM_ParallelSizes): enough for the threads to share the work evenly. Shorter
//! texts are read by one thread: the cut would cost more than it saves.
constexpr std::size_t THE_PARTS_PER_THREAD = 8;
//! A larger text is cut into parts of about this size: the text of the parts read ahead
//! of the loop stays resident until the loop has taken them.
constexpr std::size_t THE_MOST_PART = std::size_t(512) << 10;
//! Parts read ahead of the one the loop takes, per thread: enough for uneven parts to
//! keep the threads busy.
constexpr std::size_t THE_AHEAD_PER_THREAD = 2;

inline bool IsLineBreak(char theChar)
{
  return theChar == '\n' || theChar == '\r';
}

//! What the scan of one stretch of text found, from a line start on.
struct Stretch
{
  const char* Begin = nullptr;
  const char* End = nullptr;
  long Depth = 0;                  //!< bracket depth at the end, against the start
  const char* BackToZero = nullptr; //!< after the first closing bracket back at depth 0
  std::vector<const char*> Lows;    //!< Lows[i]: after the first closing bracket at depth -(i + 1)
  bool HasInline = false;           //!< an Inline: its files are read once per parse, by the loop
  const char* LastProto = nullptr;  //!< at the last PROTO or EXTERNPROTO word
};

inline bool IsNamePart(char theChar)
{
  return VRMLRM_CharClass::Is(theChar, VRMLRM_CharClass::IdentifierPart);
}

//! Whether theWord stands at theP as a whole word (theFirst: the start of the text).
bool IsWholeWordAt(const char* theP, const char* theFirst, const char* theLast, const VRMLBase_View& theWord)
{
  const std::size_t aLength = theWord.size();
  return static_cast<std::size_t>(theLast - theP) >= aLength && std::memcmp(theP, theWord.data(), aLength) == 0
         && (theP == theFirst || !IsNamePart(theP[-1])) && (theP + aLength == theLast || !IsNamePart(theP[aLength]));
}

constexpr VRMLBase_View THE_PROTO = VRMLBase_KeywordText(VRMLBase_Keyword::Proto);
constexpr VRMLBase_View THE_EXTERNPROTO = VRMLBase_KeywordText(VRMLBase_Keyword::ExternProto);
//! How far "PROTO" stands into "EXTERNPROTO".
constexpr std::size_t THE_EXTERN = THE_EXTERNPROTO.size() - THE_PROTO.size();

//! PROTO or EXTERNPROTO as a word at theP (at its "PROTO").
bool IsProtoAt(const char* theP, const char* theFirst, const char* theLast)
{
  if (IsWholeWordAt(theP, theFirst, theLast, THE_PROTO)) {
    return true;
  }
  return static_cast<std::size_t>(theP - theFirst) >= THE_EXTERN && IsWholeWordAt(theP - THE_EXTERN, theFirst, theLast, THE_EXTERNPROTO);
}

//! The bytes the scan stops at: brackets, comment and string starts, and the first
//! letters of the words it looks for.
constexpr std::array<bool, 256> MakeStops() noexcept
{
  std::array<bool, 256> aStops{};
  for (const char c : {'#', '"', '\'', '{', '[', '}', ']', THE_PROTO[0], THE_INLINE_TYPE[0]}) {
    aStops[static_cast<unsigned char>(c)] = true;
  }
  return aStops;
}
constexpr std::array<bool, 256> THE_STOPS = MakeStops();

//! Scans a stretch for brackets, passing comments and quoted strings whole (a stretch
//! that starts inside a string spanning lines may guess wrong; the reading checks).
void Scan(Stretch& theStretch, const char* theFirst, const char* theLast)
{
  long aDepth = 0;
  const char* p = theStretch.Begin;
  const char* const anEnd = theStretch.End;
  while (p < anEnd) {
    if (!THE_STOPS[static_cast<unsigned char>(*p)]) {
      ++p;
      continue;
    }
    const char c = *p;
    switch (c) {
      case '#':
        while (p < theLast && !IsLineBreak(*p)) {
          ++p;
        }
        continue;
      case '"':
      case '\'': {
        const char* q = p;
        if (!VRMLRM_Lexer::QuotedString(q, theLast)) {
          return; // never closed: nothing after it is a statement start
        }
        p = q;
        continue;
      }
      case '{':
      case '[':
        ++aDepth;
        break;
      case '}':
      case ']':
        --aDepth;
        if (aDepth == 0 && theStretch.BackToZero == nullptr) {
          theStretch.BackToZero = p + 1;
        } else if (aDepth < 0 && static_cast<std::size_t>(-aDepth) > theStretch.Lows.size()) {
          theStretch.Lows.push_back(p + 1);
        }
        break;
      case THE_PROTO[0]:
        if (IsProtoAt(p, theFirst, theLast)) {
          theStretch.LastProto = p;
        }
        break;
      case THE_INLINE_TYPE[0]:
        theStretch.HasInline = theStretch.HasInline || IsWholeWordAt(p, theFirst, theLast, THE_INLINE_TYPE);
        break;
      default:
        break;
    }
    ++p;
  }
  theStretch.Depth = aDepth;
}

//! The points where parts start: the text's start, then a guess in each stretch.
//! theHasInline: whether the text holds an Inline; theLastProto: the last PROTO or
//! EXTERNPROTO word in it, or null.
std::vector<const char*> CutPoints(const char* theFirst, const char* theLast, std::size_t theParts, bool& theHasInline,
                                   const char*& theLastProto)
{
  std::vector<Stretch> aStretches(theParts);
  const std::size_t aSize = static_cast<std::size_t>(theLast - theFirst);
  const char* aBegin = theFirst;
  for (std::size_t i = 0; i < theParts; ++i) {
    aStretches[i].Begin = aBegin;
    const char* anEnd = i + 1 == theParts ? theLast : theFirst + aSize / theParts * (i + 1);
    anEnd = std::max(anEnd, aBegin);
    while (anEnd < theLast && !IsLineBreak(anEnd[-1])) {
      ++anEnd; // stretches begin at line starts, outside comments
    }
    aStretches[i].End = anEnd;
    aBegin = anEnd;
  }
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, theParts, 1), [&](const tbb::blocked_range<std::size_t>& theRange) {
    for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
      Scan(aStretches[i], theFirst, theLast);
    }
  });
  std::vector<const char*> aCuts{theFirst};
  long aDepth = 0;
  theHasInline = false;
  theLastProto = nullptr;
  for (const Stretch& aStretch : aStretches) {
    theHasInline = theHasInline || aStretch.HasInline;
    theLastProto = aStretch.LastProto != nullptr ? aStretch.LastProto : theLastProto;
    const char* aCut = nullptr;
    if (aDepth == 0) {
      aCut = aStretch.BackToZero;
    } else if (aDepth > 0 && static_cast<std::size_t>(aDepth) <= aStretch.Lows.size()) {
      aCut = aStretch.Lows[static_cast<std::size_t>(aDepth) - 1];
    }
    if (aCut != nullptr && aCut > aCuts.back() && aCut < theLast) {
      aCuts.push_back(aCut);
    }
    aDepth += aStretch.Depth;
  }
  return aCuts;
}

//! The statements of one part, read by a context of its own.
struct Part
{
  const char* Start = nullptr; //!< where it begins, after SkipOver
  const char* Limit = nullptr; //!< where the next part begins, after SkipOver
  const char* Stop = nullptr;  //!< where its loop stopped (after SkipOver), or the error
  opencascade::handle<X3DGrouping_Transform> Statements = new X3DGrouping_Transform();
  std::unique_ptr<VRMLRM_DEFContainer> Names = std::make_unique<VRMLRM_DEFContainer>();
  VRMLRM_ParserContext::WarningLog Warnings;
  //! Where each statement's header and the statement ended, and how many children,
  //! recorded names and warnings there were after it: the statements are taken one by
  //! one, with progress and cancellation between them as the loop has them.
  struct Mark
  {
    const char* HeaderEnd;
    const char* End;
    std::size_t Children;
    std::size_t Names;
    std::size_t Warnings;
  };
  std::vector<Mark> Marks;
  const char* FailedHeaderEnd = nullptr; //!< the header of the statement that failed, when it was read
  std::exception_ptr Error;
  bool IsCanceled = false;
  bool NeedsTheLoop = false; //!< it met what only the loop reads (the scan missed a PROTO or an Inline)
  VRMLRM_ParserContext::Budget Used; //!< of the bounds of PROTO expansion
  std::atomic<std::size_t> Read{0}; //!< bytes read from Start so far, for the progress
  std::atomic<int> State{0};         //!< PartState

  //! Lets go of what the loop has taken from it.
  void Free()
  {
    Statements.Nullify();
    Names.reset();
    Warnings = VRMLRM_ParserContext::WarningLog();
    Marks = std::vector<Mark>();
  }
};

enum PartState : int
{
  PartState_Waiting = 0,
  PartState_Reading = 1,
  PartState_Read = 2
};

//! The progress of a read in parts: the bytes that the parts have read so far, finished or
//! not, told to the progress helper on the thread that started the read only (the
//! observers of a status are called there). It stops short of the end of the text: the
//! loop reaches that as it takes the last statement.
class PartsProgress
{
public:
  PartsProgress(VRMLBase_ProgressStatusHelper& theHelper, const char* theFirst, const char* theLast)
    : myHelper(theHelper), myFirst(theFirst), myMost(static_cast<std::size_t>(theLast - theFirst) / 100 * 99)
  {}

  //! The parts being read, from theStart on (everything before it is read): theParts from
  //! theFrom on, theCount of them.
  void ReadFrom(const char* theStart, const std::vector<Part>& theParts, std::size_t theFrom, std::size_t theCount)
  {
    myDone = static_cast<std::size_t>(theStart - myFirst);
    myParts = &theParts;
    myFrom = theFrom;
    myTo = std::min(theParts.size(), theFrom + theCount);
  }

  bool IsCaller() const { return std::this_thread::get_id() == myCaller; }

  //! On the calling thread: reports the bytes read.
  void Tell()
  {
    std::size_t aRead = myDone;
    for (std::size_t i = myFrom; i < myTo; ++i) {
      aRead += (*myParts)[i].Read.load(std::memory_order_relaxed);
    }
    myHelper.MoveTo(myFirst + std::min(aRead, myMost));
  }

private:
  VRMLBase_ProgressStatusHelper& myHelper;
  const char* myFirst;
  std::size_t myMost;
  std::size_t myDone = 0;
  const std::vector<Part>* myParts = nullptr;
  std::size_t myFrom = 0;
  std::size_t myTo = 0;
  std::thread::id myCaller = std::this_thread::get_id();
};

//! What a part tells where it stands, on whichever thread reads it: its long lists and
//! bodies (through the part's guard) every so often, and the loop after each statement.
//! It keeps how far the part has read and ends the part once the read is cancelled.
class PartWatch : public VRMLBase_ListWatch
{
public:
  PartWatch(Part& thePart, const char* theStart, const char* theLimit, const Base_ProgressStatus& theStatus, PartsProgress* theProgress)
    : myPart(thePart), myStart(theStart), myLimit(theLimit), myStatus(theStatus), myProgress(theProgress)
  {}

  void ListAt(const char* thePosition) override
  {
    const std::less<const char*> aBefore;
    if (!aBefore(thePosition, myStart) && aBefore(thePosition, myLimit)) { // (not in an expansion)
      myPart.Read.store(static_cast<std::size_t>(thePosition - myStart), std::memory_order_relaxed);
    }
    if (myStatus.WasCanceled()) {
      throw VRMLBase_Cancelled();
    }
    if (myProgress != nullptr && myProgress->IsCaller()) {
      myProgress->Tell();
    }
  }

private:
  Part& myPart;
  const char* myStart;
  const char* myLimit;
  const Base_ProgressStatus& myStatus;
  PartsProgress* myProgress;
};

//! Bytes a part reads between two reports of its statements.
constexpr std::size_t THE_PART_REPORT = std::size_t(16) << 10;

//! Reads statements from theStart on until the loop stands at or after theLimit (both
//! after SkipOver) or the text ends, as the top-level loop does.
//! With a status, the part reports how far it has read to theProgress (null: only the
//! cancellation is watched).
void ReadPart(Part& thePart, const char* theStart, const char* theLimit, const char* theLast, const VRMLRM_ParserContext& theParent,
              const Base_ProgressStatus& theStatus, bool theIsFirst, PartsProgress* theProgress)
{
  thePart.Names->Record();
  VRMLRM_ParserContext aContext(theParent, *thePart.Names, thePart.Warnings, theIsFirst);
  VRMLBase_View aText(theStart, static_cast<std::size_t>(theLast - theStart));
  SkipOver(aText); // (what it passes is the part's before it)
  thePart.Start = aText.data();
  thePart.Limit = theLimit;
  const VRMLRM_RouteWatchScope aRouteWatch(&aContext);
  PartWatch aWatch(thePart, thePart.Start, theLimit, theStatus, theProgress);
  const VRMLBase_ListWatchScope aListWatch(theStatus.IsNull() ? nullptr : &aWatch);
  if (!theStatus.IsNull()) {
    aContext.Guard().SetPartWatch(&aWatch, thePart.Start);
  }
  const char* aNextReport = thePart.Start;
  try {
    for (;;) {
      SkipOver(aText);
      if (aText.empty() || aText.data() >= theLimit) {
        // ROUTE statements after the last statement go with it
        aContext.ReportRoutes();
        if (!thePart.Marks.empty()) {
          thePart.Marks.back().Warnings = thePart.Warnings.Size();
        }
        break;
      }
      if (!theStatus.IsNull() && theStatus.WasCanceled()) {
        thePart.IsCanceled = true;
        break;
      }
      thePart.Names->StartStatement();
      StatementHeader aHeader;
      ReadStatementHeader(aHeader, aText, aContext.Guard());
      aContext.ReportRoutes(); // those in front of it, in text order
      const char* aHeaderEnd = aText.data();
      thePart.FailedHeaderEnd = aHeaderEnd; // until the statement is read
      boost::intrusive_ptr<X3DCore_X3DNode> aNode;
      PasteStatement(aHeader, aText, aContext, aNode);
      if (aContext.NeedsTheLoop()) {
        break; // what it read is read again by the loop
      }
      AppendStatementChild(aHeader, aNode, *thePart.Statements, aContext);
      aContext.ReportRoutes();
      thePart.Marks.push_back(Part::Mark{aHeaderEnd, aText.data(), thePart.Statements->Children().size(), thePart.Names->NbRecorded(),
                                         thePart.Warnings.Size()});
      thePart.FailedHeaderEnd = nullptr;
      if (!theStatus.IsNull() && aText.data() >= aNextReport) {
        aNextReport = aText.data() + THE_PART_REPORT;
        aWatch.ListAt(aText.data());
      }
    }
  } catch (...) {
    // Kept, not swallowed: it is thrown again if this part is the one the loop would read.
    thePart.Error = std::current_exception();
  }
  thePart.NeedsTheLoop = aContext.NeedsTheLoop();
  thePart.Stop = aText.data();
  thePart.Used = aContext.UsedSince(theParent);
}

//! How often this thread reports while it waits for a part another thread reads.
constexpr std::chrono::milliseconds THE_WAITING_REPORT{10};

//! Reads the parts ahead of the one the loop takes, theAhead of them at once, on the
//! other threads; the loop reads the part it needs itself when no other thread has begun
//! it. theRead(index) reads one part and throws nothing (ReadPart keeps its error).
//! Destroyed, it starts no part any more and waits for those being read.
template <typename Read>
class ReadAhead
{
public:
  ReadAhead(std::vector<Part>& theParts, std::size_t theAhead, const Read& theRead)
    : myParts(theParts), myAhead(theAhead), myRead(theRead)
  {
    for (std::size_t k = 1; k <= myAhead && k < myParts.size(); ++k) {
      Start(k);
    }
  }

  ~ReadAhead()
  {
    myIsStopped.store(true, std::memory_order_relaxed);
    myGroup.wait();
  }

  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  //! Part theIndex read (here, or by another thread while theProgress is told how the
  //! parts read), and the part theAhead after it started.
  void Await(std::size_t theIndex, PartsProgress* theProgress)
  {
    if (theIndex + myAhead < myParts.size()) {
      Start(theIndex + myAhead);
    }
    if (ReadIfWaiting(theIndex)) {
      return;
    }
    std::unique_lock<std::mutex> aLock(myMutex);
    while (myParts[theIndex].State.load(std::memory_order_acquire) != PartState_Read) {
      myFinished.wait_for(aLock, THE_WAITING_REPORT);
      if (theProgress != nullptr) {
        aLock.unlock();
        theProgress->Tell();
        aLock.lock();
      }
    }
  }

private:
  void Start(std::size_t theIndex)
  {
    myGroup.run([this, theIndex] {
      if (!myIsStopped.load(std::memory_order_relaxed)) {
        ReadIfWaiting(theIndex);
      }
    });
  }

  //! Reads part theIndex unless another thread has begun it.
  bool ReadIfWaiting(std::size_t theIndex)
  {
    int aWaiting = PartState_Waiting;
    if (!myParts[theIndex].State.compare_exchange_strong(aWaiting, PartState_Reading, std::memory_order_acq_rel)) {
      return false;
    }
    // (a thread waiting inside a part, for the chunks of a long list, takes no other part)
    tbb::this_task_arena::isolate([&] { myRead(theIndex); });
    {
      const std::lock_guard<std::mutex> aLock(myMutex);
      myParts[theIndex].State.store(PartState_Read, std::memory_order_release);
    }
    myFinished.notify_all();
    return true;
  }

  std::vector<Part>& myParts;
  std::size_t myAhead;
  const Read& myRead;
  std::atomic<bool> myIsStopped{false};
  std::mutex myMutex;
  std::condition_variable myFinished;
  tbb::task_group myGroup;
};

//! What the one-thread loop has read so far, and where it stands.
struct Loop
{
  VRMLBase_View& Text; //!< the text from where the loop stands; the progress reporter watches it
  const char* Last;
  X3DGrouping_X3DGroupingNode& Root;
  VRMLRM_ParserContext& Context;
  const Base_ProgressStatus& Status;
  VRMLBase_ProgressStatusHelper* Progress;

  void MoveTo(const char* thePosition) { Text = VRMLBase_View(thePosition, static_cast<std::size_t>(Last - thePosition)); }

  //! Takes a part's statements one by one as the loop would read them: false when the
  //! read is cancelled before one of them. A part that failed has its error thrown after
  //! the statements before it, with the warnings and the progress the failing statement
  //! gave before it failed.
  bool Take(Part& thePart)
  {
    const std::size_t anOffset = Root.Children().size();
    const opencascade::handle<X3DGrouping_X3DGroupingNode> aRoot(&Root);
    std::size_t aChild = 0;
    std::size_t aName = 0;
    std::size_t aWarning = 0;
    for (const Part::Mark& aMark : thePart.Marks) {
      if (!Status.IsNull() && Status.WasCanceled()) {
        return false;
      }
      MoveTo(aMark.HeaderEnd);
      if (Progress != nullptr) {
        Progress->Update();
        Context.Guard().Watch(aMark.HeaderEnd); // reports by position too, and may end the read cancelled
      }
      for (; aChild < aMark.Children; ++aChild) {
        Root.AddChildren(thePart.Statements->Children()[aChild]);
      }
      thePart.Names->ReplayInto(Context.DEFContainer(), thePart.Statements.get(), aRoot, anOffset, aName, aMark.Names);
      aName = aMark.Names;
      thePart.Warnings.HandOn(Context, aWarning, aMark.Warnings);
      aWarning = aMark.Warnings;
      MoveTo(aMark.End);
    }
    if (thePart.Error) {
      if (!Status.IsNull() && Status.WasCanceled()) {
        return false; // the loop would stop before the failing statement
      }
      if (thePart.FailedHeaderEnd != nullptr) {
        MoveTo(thePart.FailedHeaderEnd);
        if (Progress != nullptr) {
          Progress->Update();
        }
      }
      thePart.Warnings.HandOn(Context, aWarning, thePart.Warnings.Size());
      std::rethrow_exception(thePart.Error);
    }
    return !thePart.IsCanceled;
  }
};

//! How the reading of the parts ended.
enum class PartsEnd
{
  Read,     //!< all parts taken
  Canceled, //!< the read was cancelled
  ToTheLoop //!< the loop reads on from where theLoop stands
};

//! Reads the parts that begin at theCuts and takes them in order into theLoop, from
//! thePosition (where the loop stands, after SkipOver) on. The parts' contexts begin
//! with the bounds of PROTO expansion the loop's had: what the parts taken used of them
//! is added to theCharged, to be charged once no part is read any more.
PartsEnd ReadParts(const std::vector<const char*>& theCuts, const char* thePosition, Loop& theLoop, PartsProgress* theProgress,
                   std::size_t theThreads, VRMLRM_ParserContext::Budget& theCharged)
{
  VRMLRM_ParserContext& aContext = theLoop.Context;
  const Base_ProgressStatus& aStatus = theLoop.Status;
  const char* const aLast = theLoop.Last;
  std::vector<Part> aParts(theCuts.size());
  const auto aRead = [&](std::size_t k) {
    // the text passed here is the next part's: its ROUTEs are not this thread's to report
    const VRMLRM_RouteWatchScope aNoWatch(nullptr);
    VRMLBase_View aNext(k + 1 < theCuts.size() ? theCuts[k + 1] : aLast, 0);
    aNext = VRMLBase_View(aNext.data(), static_cast<std::size_t>(aLast - aNext.data()));
    SkipOver(aNext);
    try {
      ReadPart(aParts[k], theCuts[k], aNext.data(), aLast, aContext, aStatus, k == 0, theProgress);
    } catch (...) {
      // (before its statements: kept, not swallowed, and thrown again if the loop takes it)
      aParts[k].Error = std::current_exception();
    }
  };
  const std::size_t anAhead = THE_AHEAD_PER_THREAD * theThreads;
  ReadAhead<decltype(aRead)> aReader(aParts, anAhead, aRead);
  const char* aPosition = thePosition;
  for (std::size_t k = 0; k < aParts.size(); ++k) {
    if (!aStatus.IsNull() && aStatus.WasCanceled()) {
      return PartsEnd::Canceled;
    }
    if (theProgress != nullptr) {
      theProgress->ReadFrom(theCuts[k], aParts, k, anAhead + 1);
    }
    aReader.Await(k, theProgress);
    if (theProgress != nullptr && (aStatus.IsNull() || !aStatus.WasCanceled())) {
      theProgress->Tell(); // (a part read ahead is taken without a wait, which would tell it)
    }
    Part* aPart = &aParts[k];
    Part aReread;
    if (aPart->Start != aPosition) {
      // The earlier part ran past this one's start: the cut was no statement boundary,
      // so the text from where that part stopped is read again, up to the next part.
      ReadPart(aReread, aPosition, aPart->Limit, aLast, aContext, aStatus, false, nullptr);
      aPart = &aReread;
    }
    const VRMLRM_ParserContext::Budget aUsed{theCharged.Chars + aPart->Used.Chars, theCharged.Nodes + aPart->Used.Nodes};
    if (aPart->NeedsTheLoop || !aPart->Names->IsReplayExact() || !aContext.CanCharge(aUsed)
        || (aPart->Error && !aPart->Used.IsNone())) {
      // (A part that expanded more than the bounds left, or failed after expanding,
      // may fail elsewhere than the loop would.)
      // It holds what only the loop reads, or names that cannot be replayed as the loop
      // would connect them: the loop reads on from here, on this thread.
      theLoop.MoveTo(aPosition);
      return PartsEnd::ToTheLoop;
    }
    theCharged = aUsed;
    if (!theLoop.Take(*aPart)) {
      return PartsEnd::Canceled;
    }
    aPosition = aPart->Stop;
    aParts[k].Free();
    // no part reads before it again (the next one may have begun before the loop's position)
    aContext.Guard().ReleaseBehind(k + 1 < theCuts.size() ? std::min(aPosition, theCuts[k + 1]) : aPosition);
  }
  return PartsEnd::Read;
}

} // namespace

bool ParseStatementsInParallel(VRMLBase_View& theText, X3DGrouping_X3DGroupingNode& theRoot, VRMLRM_ParserContext& theContext,
                               const Base_ProgressStatus& theStatus, VRMLBase_ProgressStatusHelper* theProgress,
                               const char*& theLastProto)
{
  theLastProto = nullptr;
  const std::size_t aThreads = Base_MaxThreads();
  const VRMLRM_ParallelSizes& aSizes = VRMLRM_ParallelSizes::Active();
  if (theText.size() < aSizes.Text.load(std::memory_order_relaxed) || aThreads < 2) {
    return false;
  }
  const char* const aFirst = theText.data();
  const char* const aLast = aFirst + theText.size();
  bool hasInline = false;
  const char* aLastProto = nullptr;
  const std::size_t aLeastPart = std::max<std::size_t>(1, aSizes.LeastPart.load(std::memory_order_relaxed));
  const std::size_t aParts = std::max<std::size_t>(
    2, std::min(std::max(THE_PARTS_PER_THREAD * aThreads, theText.size() / THE_MOST_PART), theText.size() / aLeastPart));
  const std::vector<const char*> aCuts = CutPoints(aFirst, aLast, aParts, hasInline, aLastProto);
  if (hasInline) {
    return false;
  }
  if (aLastProto != nullptr) {
    theLastProto = aLastProto; // the loop reads the declarations, then the parts after them
    return false;
  }
  if (aCuts.size() < 2) {
    return false;
  }

  Loop aLoop{theText, aLast, theRoot, theContext, theStatus, theProgress};
  VRMLBase_View aStart(theText);
  SkipOver(aStart);
  theContext.ReportRoutes();
  std::unique_ptr<PartsProgress> aProgress;
  if (theProgress != nullptr) {
    aProgress = std::make_unique<PartsProgress>(*theProgress, aFirst, aLast);
  }
  VRMLRM_ParserContext::Budget aCharged;
  const PartsEnd anEnd = ReadParts(aCuts, aStart.data(), aLoop, aProgress.get(), aThreads, aCharged);
  theContext.Charge(aCharged); // (the parts, once read, need the bounds they began with no more)
  if (anEnd != PartsEnd::Read) {
    return anEnd == PartsEnd::Canceled;
  }
  // Trash after the last statement is one more round of the loop, which finds no header.
  if (aLoop.Text.data() != aLast) {
    if (!theStatus.IsNull() && theStatus.WasCanceled()) {
      return true;
    }
    aLoop.MoveTo(aLast);
    if (theProgress != nullptr) {
      theProgress->Update();
    }
  }
  return true;
}

} // namespace internal
} // namespace tevra
