#include <writer/VRMLBase_Formatter.hxx>

#include <writer/VRMLBase_WMDriver.hxx>

#include <scene/VRMLBase_Cancelled.hxx>
#include <scene/VRMLBase_Exception.hxx>

#include <Base_DepthScope.hxx>

#include <algorithm>
#include <iterator>
#include <string>

namespace tevra {
namespace internal {

namespace {

constexpr int THE_MAX_INDENTATION = 80;
//! Text is handed to the stream in pieces of about this size.
constexpr std::size_t THE_OUT_CHUNK = std::size_t(1) << 20;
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
  static const std::string_view THE_KEYWORDS[] = {"DEF", "EXTERNPROTO", "FALSE", "IS", "NULL", "PROTO", "ROUTE",
                                                  "TO", "TRUE", "USE", "eventIn", "eventOut", "exposedField", "field"};
  return std::find(std::begin(THE_KEYWORDS), std::end(THE_KEYWORDS), theName) != std::end(THE_KEYWORDS);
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

VRMLBase_Formatter::VRMLBase_Formatter(std::ostream& theStream) : myStream(&theStream) {}

VRMLBase_Formatter::~VRMLBase_Formatter() = default;

void VRMLBase_Formatter::Format(const opencascade::handle<X3DBase_Document>& theDocument)
{
  myWrittenNodes.Clear();
  if (theDocument.IsNull()) {
    return;
  }
  // A first walk that writes nothing counts how often each node is reached (the compact
  // layout defines only nodes reached again) and the values to write (the progress).
  const bool hasRoot = !theDocument->SceneGraph().IsNull() && !theDocument->SceneGraph()->Root().IsNull();
  myReaches.clear();
  myTotal = 0;
  myDone = 0;
  myReported = 0;
  if (hasRoot) {
    struct CountingScope
    {
      bool& Flag;
      explicit CountingScope(bool& theFlag) : Flag(theFlag) { Flag = true; }
      ~CountingScope() { Flag = false; }
    } aCounting(myIsCounting);
    Paste(theDocument->SceneGraph()->Root());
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
  if (!theDocument->SceneGraph().IsNull()) {
    Paste(theDocument->SceneGraph()->Root());
  }
  // The text goes to the stream in large pieces, and the stream is flushed once, at the end.
  Flush();
  myStream->flush();
  if (!myProgress.IsNull() && myTotal > 0) {
    myProgress.SetValue(100.);
  }
}

void VRMLBase_Formatter::Advance(std::size_t theCount)
{
  if (myIsCounting) {
    myTotal += theCount;
    return;
  }
  myDone += theCount;
  if (myProgress.IsNull()) {
    return;
  }
  if (myProgress.WasCanceled()) {
    Flush();
    myStream->flush();
    throw VRMLBase_Cancelled();
  }
  // Reported in steps of a percent: observers (a progress bar) are called seldom.
  const std::size_t aPercent = myTotal > 0 ? std::min<std::size_t>(100, myDone * 100 / myTotal) : 0;
  if (aPercent > myReported) {
    myReported = aPercent;
    myProgress.SetValue(double(aPercent));
  }
}

bool VRMLBase_Formatter::IsDefined(const opencascade::handle<X3DCore_X3DNode>& theNode) const
{
  if (!myIsCompact || !theNode->Name().IsEmpty()) {
    return true;
  }
  const auto aFound = myReaches.find(theNode.get());
  return aFound == myReaches.end() || aFound->second > 1;
}

void VRMLBase_Formatter::Paste(const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField)
{
  if (theNode.IsNull()) {
    return;
  }
  opencascade::handle<VRMLBase_WMDriver> aDriver;
  if (!myDrivers.Find(theNode->DynamicType(), aDriver) || aDriver.IsNull()) {
    return;
  }
  Advance(1);
  const std::size_t aStart = myFlushed + myOut.size();
  if (myIsCounting) {
    if (++myReaches[theNode.get()] > 1) {
      return;
    }
  } else {
    std::string aLine;
    if (theField) {
      aLine.append(theField);
      aLine.push_back(' ');
    }
    if (myWrittenNodes.Contains(theNode)) {
      aLine.append("USE ");
      aLine.append(myNodeNames.Find(theNode).View());
      WriteLine(aLine);
      return;
    }
    if (IsDefined(theNode)) {
      myWrittenNodes.Add(theNode);
      Base_String aName;
      RegisterName(theNode, aName);
      aLine.append("DEF ");
      aLine.append(aName.View());
      aLine.push_back(' ');
    }
    aLine.append(aDriver->NodeKeyword());
    aLine.append(" {");
    WriteLine(aLine);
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
  if (myIsCompact && !myIsCounting) {
    JoinShortNode(aStart);
  }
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
  if (theStart < myFlushed) {
    return; // handed on meanwhile
  }
  const std::size_t aFirst = theStart - myFlushed;
  const std::size_t aSize = myOut.size() - aFirst;
  if (aSize > THE_LINE_WIDTH * THE_MAX_LINES) {
    return;
  }
  // Line breaks and the indentation after them become single blanks; text in quotes is
  // left as it is.
  std::string aJoined;
  aJoined.reserve(aSize);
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

void VRMLBase_Formatter::Flush()
{
  myStream->write(myOut.data(), static_cast<std::streamsize>(myOut.size()));
  myFlushed += myOut.size();
  myOut.clear();
}

bool VRMLBase_Formatter::FormatString(const char* theA, const char* theB, const char* theC, int theStep)
{
  if (theStep < 0) {
    myIndentation -= IndentStep();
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

void VRMLBase_Formatter::RegisterName(const opencascade::handle<X3DCore_X3DNode>& theNode, Base_String& theName)
{
  std::string aBase;
  if (!theNode->Name().IsEmpty()) {
    AppendWrittenName(aBase, theNode->Name().View());
  } else {
    aBase.assign("__");
    aBase.append(std::to_string(myWrittenNodes.FindIndex(theNode)));
  }
  // Names are made unique in their written form: two stored names that write alike
  // ("a b" and "a_b") would otherwise give two DEFs of one name and a USE of the wrong node.
  // The count goes on from the last suffix given to this base: every suffix below it is
  // taken, and a search from 1 would cost the square of the nodes that share a name.
  Base_String aName(aBase);
  if (myUsedNames.count(aName) != 0) {
    int& aSuffix = myLastSuffixes[aBase];
    do {
      aName = Base_String(aBase + "_" + std::to_string(++aSuffix));
    } while (myUsedNames.count(aName) != 0);
  }
  myUsedNames.insert(aName);
  myNodeNames.Bind(theNode, aName);
  theName = aName;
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
  if (myOut.size() >= THE_OUT_CHUNK || myDepth == 0) {
    Flush();
  }
}

void VRMLBase_Formatter::WriteRaw(std::string_view theText)
{
  if (myIsCounting) {
    return;
  }
  myOut.append(theText.data(), theText.size());
  // Outside any node (the header, a caller's own lines) the text goes on at once.
  if (myOut.size() >= THE_OUT_CHUNK || myDepth == 0) {
    Flush();
  }
}

} // namespace internal
} // namespace tevra
