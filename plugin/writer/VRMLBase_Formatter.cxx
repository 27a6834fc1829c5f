#include <writer/VRMLBase_Formatter.hxx>

#include <writer/VRMLBase_WMDriver.hxx>

#include <scene/VRMLBase_Cancelled.hxx>
#include <scene/VRMLBase_Exception.hxx>
#include <scene/VRMLBase_Keyword.hxx>

#include <Base_DepthScope.hxx>
#include <Base_Threads.hxx>

#include <algorithm>
#include <iterator>
#include <thread>
#include <string>

namespace tevra {
namespace internal {

namespace {

constexpr int THE_MAX_INDENTATION = 80;
//! Text is handed to the stream in pieces of about this size.
constexpr std::size_t THE_OUT_CHUNK = std::size_t(1) << 20;
//! A node longer than this is not tried on one line.
constexpr std::size_t THE_MAX_JOINED = 16 * VRMLBase_Formatter::THE_LINE_WIDTH;
//! A flush keeps this much text back: a node that fits a line once joined (at most 64
//! values, each on a line of 80 blanks at worst before joining) starts within it, so
//! whether a node is joined never depends on where the text was flushed.
constexpr std::size_t THE_KEPT = 8192;
//! Children whose subtrees weigh less than this (nodes and values) are written in order on
//! this thread; a run of children written on a core of its own weighs about as much.
constexpr std::size_t THE_PARALLEL_WEIGHT = 1 << 15;
//! "DEF " and "USE ", spelled from the keyword table once.
const std::string THE_DEF = std::string(VRMLBase_KeywordText(VRMLBase_Keyword::Def)) + ' ';
const std::string THE_USE = std::string(VRMLBase_KeywordText(VRMLBase_Keyword::Use)) + ' ';
const char THE_SPACES[THE_MAX_INDENTATION + 1] = "                                                                                ";

//! True for the bytes that a VRML name cannot hold (at the given position). Bytes of
//! multi-byte UTF-8 characters (0x80 and above) are letters to a name and always stay.
bool IsForbiddenInName(unsigned char theByte, bool theIsFirst)
{
  if (theByte < 0x20 || theByte == 0x7F) {
    return true;
  }
  switch (theByte) {
    case ' ':
    case '"':
    case '#':
    case '\'':
    case ',':
    case '.':
    case '[':
    case '\\':
    case ']':
    case '{':
    case '}':
      return true;
    case '+':
    case '-':
      return theIsFirst;
    default:
      return theIsFirst && theByte >= '0' && theByte <= '9';
  }
}

//! The words of the language, which a name must not be.
bool IsKeyword(std::string_view theName)
{
  const VRMLBase_View aName(theName.data(), theName.size());
  return VRMLBase_FindKeyword(aName) != VRMLBase_Keyword::None
         || std::find(std::begin(THE_INTERFACE_WORDS), std::end(THE_INTERFACE_WORDS), aName) != std::end(THE_INTERFACE_WORDS);
}

//! Appends theText as the inside of a quoted string: `"` and `\` escaped. On a comment
//! line (theIsOneLine) a line break would end the comment: it becomes a blank.
void AppendStringText(std::string& theLine, std::string_view theText, bool theIsOneLine)
{
  for (const char aChar : theText) {
    if (aChar == '"' || aChar == '\\') {
      theLine.push_back('\\');
    } else if (theIsOneLine && (aChar == '\n' || aChar == '\r')) {
      theLine.push_back(' ');
      continue;
    }
    theLine.push_back(aChar);
  }
}

} // namespace

VRMLBase_Formatter::VRMLBase_Formatter(std::ostream& theStream) : myThread(std::this_thread::get_id()), myStream(&theStream) {}

VRMLBase_Formatter::VRMLBase_Formatter(VRMLBase_Formatter& theRoot, std::size_t theVisit, int theIndentation, int theDepth)
  : myRoot(&theRoot),
    myIsCompact(theRoot.myIsCompact),
    myIsPlanned(true),
    myVisit(theVisit),
    myUnitCoefficient(theRoot.myUnitCoefficient),
    myWriteTextures(theRoot.myWriteTextures),
    myTextures(theRoot.myTextures),
    myStream(theRoot.myStream),
    myIndentation(theIndentation),
    myDepth(theDepth)
{}

VRMLBase_Formatter::~VRMLBase_Formatter() = default;

void VRMLBase_Formatter::Format(const opencascade::handle<X3DBase_Document>& theDocument)
{
  myWrittenNodes.Clear();
  if (theDocument.IsNull()) {
    return;
  }
  const bool hasRoot = !theDocument->SceneGraph().IsNull() && !theDocument->SceneGraph()->Root().IsNull();
  if (hasRoot) {
    Plan(theDocument->SceneGraph()->Root());
  }
  WriteLine("#VRML V2.0 utf8");
  std::string aLine;
  for (const auto& aMeta : theDocument->Meta()) {
    aLine.assign("# META \"");
    AppendStringText(aLine, aMeta.first.View(), true);
    aLine.append("\" \"");
    AppendStringText(aLine, aMeta.second.View(), true);
    aLine.push_back('"');
    WriteLine(aLine);
  }
  if (hasRoot) {
    Paste(theDocument->SceneGraph()->Root());
  }
  myIsPlanned = false;
  // The text goes to the stream in large pieces, and the stream is flushed once, at the end.
  Flush();
  myStream->flush();
  if (!myProgress.IsNull() && myTotal > 0) {
    myProgress.SetValue(100.);
  }
}

void VRMLBase_Formatter::Plan(const opencascade::handle<X3DCore_X3DNode>& theRoot)
{
  myShared = Base_IdentityMap<SharedPlan>();
  myDriverCache.clear();
  myVisits.clear();
  myFirstVisits.clear();
  myVisit = 0;
  myTotal = 0;
  myDone = 0;
  myReported = 0;
  {
    struct CountingScope
    {
      bool& Flag;
      explicit CountingScope(bool& theFlag) : Flag(theFlag) { Flag = true; }
      ~CountingScope() { Flag = false; }
    } aCounting(myIsCounting);
    Paste(theRoot);
  }
  // Which nodes are defined, and the written form of their own names, on the cores; the
  // names are then made unique in the order the nodes are first written, as the writing
  // would. (The nodes lie all over the heap: one thread would wait on memory at each.)
  const std::size_t aNbNodes = myFirstVisits.size();
  myNames.assign(aNbNodes, Base_String());
  myIsDefined.assign(aNbNodes, 0);
  std::vector<std::string> aNames(aNbNodes);
  Base_ForRanges(aNbNodes, 1024, [&](std::size_t theFirst, std::size_t theLast) {
    for (std::size_t i = theFirst; i < theLast; ++i) {
      const X3DCore_X3DNode& aNode = *myFirstVisits[i].Node;
      const int aReaches = myFirstVisits[i].IsShared ? myShared.Find(&aNode)->Reaches : 1;
      myIsDefined[i] = IsDefined(aNode, aReaches);
      if (myIsDefined[i] && !aNode.Name().IsEmpty()) {
        AppendWrittenName(aNames[i], aNode.Name().View());
      }
    }
  });
  int aDefined = 0;
  myUsedNames.Reserve(std::size_t(std::count(myIsDefined.begin(), myIsDefined.end(), 1)));
  for (std::size_t i = 0; i < aNbNodes; ++i) {
    if (myIsDefined[i]) {
      ++aDefined;
      UniqueName(aNames[i].empty() ? (aNames[i] = GeneratedName(aDefined)) : aNames[i]);
    }
  }
  Base_ForRanges(aNbNodes, 1024, [&](std::size_t theFirst, std::size_t theLast) {
    for (std::size_t i = theFirst; i < theLast; ++i) {
      if (myIsDefined[i]) {
        myNames[i] = Base_String(std::move(aNames[i]));
      }
    }
  });
  std::vector<FirstVisit>().swap(myFirstVisits);
  myShared = Base_IdentityMap<SharedPlan>();
  myVisit = 0;
  myIsPlanned = true;
}

void VRMLBase_Formatter::Advance(std::size_t theCount)
{
  if (myIsCounting) {
    myTotal += theCount;
    return;
  }
  if (myRoot != nullptr) {
    // A run tells its root now and then: a counter shared by every thread at each node
    // would cost more than the node.
    myPending += theCount;
    if (myPending >= (std::size_t(1) << 14)) {
      ReportPending();
    }
    return;
  }
  AdvanceRoot(theCount);
}

void VRMLBase_Formatter::AdvanceRoot(std::size_t theCount)
{
  const std::size_t aDone = myDone += theCount;
  VRMLBase_Formatter& aRoot = *this;
  if (aRoot.myProgress.IsNull()) {
    return;
  }
  if (aRoot.myProgress.WasCanceled()) {
    if (std::this_thread::get_id() == myThread) {
      Flush();
      myStream->flush();
    }
    throw VRMLBase_Cancelled();
  }
  // Reported in steps of a percent: observers (a progress bar) are called seldom.
  const std::size_t aPercent = aRoot.myTotal > 0 ? std::min<std::size_t>(100, aDone * 100 / aRoot.myTotal) : 0;
  if (aPercent > aRoot.myReported) {
    const std::lock_guard<std::mutex> aLock(aRoot.myReportMutex);
    if (aPercent > aRoot.myReported) {
      aRoot.myReported = aPercent;
      aRoot.myProgress.SetValue(double(aPercent));
    }
  }
}

void VRMLBase_Formatter::ReportPending()
{
  const std::size_t aPending = myPending;
  myPending = 0;
  myRoot->AdvanceRoot(aPending);
}

bool VRMLBase_Formatter::IsDefined(const X3DCore_X3DNode& theNode, int theReaches) const
{
  return !myIsCompact || !theNode.Name().IsEmpty() || theReaches > 1;
}

const VRMLBase_WMDriver* VRMLBase_Formatter::DriverOf(const X3DCore_X3DNode& theNode)
{
  // The plan meets every node: it asks the shared table once per type, and the writing
  // (on any thread) reads what the plan found.
  VRMLBase_Formatter& aRoot = myRoot != nullptr ? *myRoot : *this;
  if (myIsCounting || myIsPlanned) {
    const auto aFound = aRoot.myDriverCache.find(theNode.DynamicType().get());
    if (aFound != aRoot.myDriverCache.end()) {
      return aFound->second.get();
    }
  }
  opencascade::handle<VRMLBase_WMDriver> aDriver;
  if (!Drivers().Find(theNode.DynamicType(), aDriver)) {
    aDriver.Nullify();
  }
  if (myIsCounting) {
    myDriverCache.emplace(theNode.DynamicType().get(), aDriver);
  }
  return aDriver.get(); // the table holds it
}

// Kept out of Paste, which recurses through the drivers once per level: its frame is
// what a deep scene multiplies.
bool VRMLBase_Formatter::OpenNode(const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField,
                                  const VRMLBase_WMDriver& theDriver, std::size_t theVisit)
{
  const VRMLBase_Formatter& aRoot = myRoot != nullptr ? *myRoot : *this;
  std::string aLine;
  if (theField) {
    aLine.append(theField);
    aLine.push_back(' ');
  }
  bool isDefined = false;
  const Base_String* aName = nullptr;
  if (myIsPlanned) {
    const VisitPlan& aPlan = aRoot.myVisits[theVisit];
    if (aPlan.IsUse) {
      aLine.append(THE_USE);
      aLine.append(aRoot.myNames[aPlan.First].View());
      WriteLine(aLine);
      return false;
    }
    isDefined = aRoot.myIsDefined[aPlan.First] != 0;
    aName = &aRoot.myNames[aPlan.First];
  } else if (myWrittenNodes.Contains(theNode)) {
    aLine.append(THE_USE);
    aLine.append(myNodeNames.Find(theNode).View());
    WriteLine(aLine);
    return false;
  } else {
    isDefined = IsDefined(*theNode, 2);
  }
  if (isDefined) {
    Base_String aGiven;
    if (aName == nullptr) {
      myWrittenNodes.Add(theNode);
      RegisterName(theNode, aGiven);
      aName = &aGiven;
    }
    aLine.append(THE_DEF);
    aLine.append(aName->View());
    aLine.push_back(' ');
  }
  aLine.append(theDriver.NodeKeyword());
  aLine.append(" {");
  WriteLine(aLine);
  return true;
}

void VRMLBase_Formatter::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField)
{
  if (theNode.IsNull()) {
    return;
  }
  const VRMLBase_WMDriver* aDriver = DriverOf(*theNode);
  if (aDriver == nullptr) {
    return;
  }
  Advance(1);
  const std::size_t aStart = myFlushed + myOut.size();
  const std::size_t aVisit = myVisit++;
  const std::size_t aWeightBefore = myTotal;
  if (myIsCounting) {
    // A node held by one handle has one way to it: it is reached once, and not looked up.
    const bool isShared = theNode->GetRefCount() > 1;
    SharedPlan* aShared = isShared ? myShared.Emplace(theNode.get()).first : nullptr;
    if (aShared != nullptr && aShared->Reaches++ > 0) {
      myVisits.push_back(VisitPlan{aDriver, aShared->First, true, 1, 1});
      return;
    }
    if (aShared != nullptr) {
      aShared->First = myFirstVisits.size();
    }
    myVisits.push_back(VisitPlan{aDriver, myFirstVisits.size(), false, 1, 1});
    myFirstVisits.push_back(FirstVisit{theNode.get(), isShared});
  } else if (!OpenNode(theNode, theField, *aDriver, aVisit)) {
    return;
  }
  // Drivers come back here for what a node holds: bound the depth of that recursion.
  if (myDepth >= THE_MAX_DEPTH) {
    throw VRMLBase_Exception(Base_UTF16String("The scene is nested more than " + std::to_string(THE_MAX_DEPTH) + " levels deep"));
  }
  {
    const Base_DepthScope aScope(myDepth);
    myIndentation += IndentStep();
    aDriver->Paste(theNode, this, theField);
    myIndentation -= IndentStep();
  }
  WriteLine("}");
  if (myIsCounting) {
    myVisits[aVisit].SubtreeVisits = myVisit - aVisit;
    myVisits[aVisit].SubtreeWeight = myTotal - aWeightBefore;
  } else if (myIsCompact) {
    JoinShortNode(aStart);
  }
}

void VRMLBase_Formatter::PasteChildren(const X3DBase_ChildList& theChildren)
{
  if (!myIsPlanned || myIsCounting || theChildren.size() < 2 || Base_MaxThreads() <= 1) {
    for (const auto& aChild : theChildren) {
      Paste(aChild);
    }
    return;
  }
  PasteChildrenOnCores(theChildren);
}

// Out of PasteChildren for the same reason as OpenNode: the recursion passes through it.
void VRMLBase_Formatter::PasteChildrenOnCores(const X3DBase_ChildList& theChildren)
{
  VRMLBase_Formatter& aRoot = myRoot != nullptr ? *myRoot : *this;
  // Where each child's visits start, and what its subtree weighs, from the plan.
  std::vector<std::size_t> aStarts(theChildren.size() + 1);
  std::vector<std::size_t> aWeights(theChildren.size(), 0);
  std::size_t aVisit = myVisit;
  std::size_t aTotal = 0;
  for (std::size_t i = 0; i < theChildren.size(); ++i) {
    aStarts[i] = aVisit;
    if (!theChildren[i].IsNull() && DriverOf(*theChildren[i]) != nullptr) {
      aWeights[i] = aRoot.myVisits[aVisit].SubtreeWeight;
      aVisit += aRoot.myVisits[aVisit].SubtreeVisits;
      aTotal += aWeights[i];
    }
  }
  aStarts.back() = aVisit;
  if (aTotal < THE_PARALLEL_WEIGHT) {
    for (const auto& aChild : theChildren) {
      Paste(aChild);
    }
    return;
  }
  // Runs of consecutive children of about equal weight, a few per thread.
  const std::size_t aRunWeight = std::max(THE_PARALLEL_WEIGHT / 4, aTotal / (Base_MaxThreads() * 8));
  std::vector<std::size_t> aRunFirsts(1, 0);
  std::size_t aWeight = 0;
  for (std::size_t i = 0; i < theChildren.size(); ++i) {
    aWeight += aWeights[i];
    if (aWeight >= aRunWeight && i + 1 < theChildren.size()) {
      aRunFirsts.push_back(i + 1);
      aWeight = 0;
    }
  }
  aRunFirsts.push_back(theChildren.size());
  std::vector<std::string> aTexts(aRunFirsts.size() - 1);
  Base_ForRanges(aTexts.size(), 1, [&](std::size_t theFirst, std::size_t theLast) {
    for (std::size_t r = theFirst; r < theLast; ++r) {
      VRMLBase_Formatter aRun(aRoot, aStarts[aRunFirsts[r]], myIndentation, myDepth);
      for (std::size_t i = aRunFirsts[r]; i < aRunFirsts[r + 1]; ++i) {
        aRun.Paste(theChildren[i]);
      }
      aRun.ReportPending();
      aTexts[r] = std::move(aRun.myOut);
    }
  });
  for (std::string& aText : aTexts) {
    WriteRaw(aText);
    std::string().swap(aText);
  }
  myVisit = aVisit;
}

bool VRMLBase_Formatter::FormatString(const char* theA, const char* theB, const char* theC, int theStep)
{
  if (theStep < 0) {
    myIndentation -= IndentStep();
  }
  if (myIsCounting) {
    myIndentation += theStep > 0 ? IndentStep() : 0;
    return true;
  }
  std::string aLine(theA ? theA : "");
  if (theB) {
    aLine.push_back(' ');
    aLine.append(theB);
  }
  if (theC) {
    aLine.push_back(' ');
    aLine.append(theC);
  }
  WriteLine(aLine);
  if (theStep > 0) {
    myIndentation += IndentStep();
  }
  return myStream->good();
}

std::size_t VRMLBase_Formatter::OpenInlineNode(const char* theField, const char* theKeyword)
{
  const std::size_t aMark = myFlushed + myOut.size();
  FormatString(theField, theKeyword, "{", 1);
  return aMark;
}

void VRMLBase_Formatter::CloseInlineNode(std::size_t theMark)
{
  FormatString("}", nullptr, nullptr, -1);
  if (myIsCompact && !myIsCounting) {
    JoinShortNode(theMark);
  }
}

void VRMLBase_Formatter::JoinShortNode(std::size_t theStart)
{
  constexpr int THE_MAX_LINES = 16;
  const std::size_t anEnd = myFlushed + myOut.size();
  if (anEnd - theStart > THE_MAX_JOINED || theStart < myFlushed) {
    return;
  }
  const std::size_t aFirst = theStart - myFlushed;
  // Line breaks and the indentation after them become single blanks; a node holding
  // quoted text is left as it is.
  std::string aJoined;
  aJoined.reserve(myOut.size() - aFirst);
  int aLines = 0;
  for (std::size_t i = aFirst; i < myOut.size(); ++i) {
    const char aChar = myOut[i];
    if (aChar == '"' || (aChar == '\n' && ++aLines > THE_MAX_LINES)) {
      return;
    }
    if (aChar != '\n') {
      aJoined.push_back(aChar);
      continue;
    }
    if (i + 1 == myOut.size()) {
      break;
    }
    aJoined.push_back(' ');
    while (i + 1 < myOut.size() && myOut[i + 1] == ' ') {
      ++i;
    }
  }
  if (aJoined.size() > THE_LINE_WIDTH) {
    return;
  }
  aJoined.push_back('\n');
  myOut.replace(aFirst, std::string::npos, aJoined);
}

void VRMLBase_Formatter::Flush(bool theIsAll)
{
  if (myRoot != nullptr) {
    return; // a run's text is joined into its root's
  }
  const std::size_t aSize = theIsAll ? myOut.size() : (myOut.size() > THE_KEPT ? myOut.size() - THE_KEPT : 0);
  myStream->write(myOut.data(), static_cast<std::streamsize>(aSize));
  myFlushed += aSize;
  myOut.erase(0, aSize);
}

void VRMLBase_Formatter::RegisterName(const opencascade::handle<X3DCore_X3DNode>& theNode, Base_String& theName)
{
  theName = UniqueName(*theNode, myWrittenNodes.FindIndex(theNode));
  myNodeNames.Bind(theNode, theName);
}

Base_String VRMLBase_Formatter::UniqueName(const X3DCore_X3DNode& theNode, int theIndex)
{
  std::string aName;
  if (!theNode.Name().IsEmpty()) {
    AppendWrittenName(aName, theNode.Name().View());
  } else {
    aName = GeneratedName(theIndex);
  }
  UniqueName(aName);
  return Base_String(std::move(aName));
}

std::string VRMLBase_Formatter::GeneratedName(int theIndex)
{
  return "__" + std::to_string(theIndex);
}

void VRMLBase_Formatter::UniqueName(std::string& theName)
{
  // Names are made unique in their written form: two stored names that write alike
  // ("a b" and "a_b") would otherwise give two DEFs of one name and a USE of the wrong node.
  // The count goes on from the last suffix given to this base: every suffix below it is
  // taken, and a search from 1 would cost the square of the nodes that share a name.
  if (myUsedNames.Insert(theName)) {
    return;
  }
  int& aSuffix = myLastSuffixes[theName];
  std::string aName;
  do {
    aName = theName + "_" + std::to_string(++aSuffix);
  } while (!myUsedNames.Insert(aName));
  theName = std::move(aName);
}

void VRMLBase_Formatter::AppendWrittenName(std::string& theLine, std::string_view theName)
{
  for (std::size_t i = 0; i < theName.size(); ++i) {
    const unsigned char aByte = static_cast<unsigned char>(theName[i]);
    theLine.push_back(IsForbiddenInName(aByte, i == 0) ? '_' : static_cast<char>(aByte));
  }
  if (IsKeyword(theName)) {
    theLine.push_back('_');
  }
}

void VRMLBase_Formatter::AppendString(std::string& theLine, std::string_view theText)
{
  theLine.push_back('"');
  AppendStringText(theLine, theText, false);
  theLine.push_back('"');
}

std::string_view VRMLBase_Formatter::IndentText()
{
  if (myIndentation < 0) {
    myIndentation = 0;
  }
  return std::string_view(THE_SPACES, static_cast<std::size_t>(myIndentation < THE_MAX_INDENTATION ? myIndentation : THE_MAX_INDENTATION));
}

void VRMLBase_Formatter::WriteLine(std::string_view theText)
{
  if (myIsCounting) {
    return;
  }
  const std::string_view anIndent = IndentText();
  myOut.append(anIndent.data(), anIndent.size());
  myOut.append(theText.data(), theText.size());
  myOut.push_back('\n');
  // Outside any node (the header, a caller's own lines) the text goes on at once.
  if (myDepth == 0) {
    Flush();
  } else if (myOut.size() >= THE_OUT_CHUNK) {
    Flush(false);
  }
}

void VRMLBase_Formatter::WriteRaw(std::string_view theText)
{
  if (myIsCounting) {
    return;
  }
  myOut.append(theText.data(), theText.size());
  if (myDepth == 0) {
    Flush();
  } else if (myOut.size() >= THE_OUT_CHUNK) {
    Flush(false);
  }
}

} // namespace internal
} // namespace tevra
