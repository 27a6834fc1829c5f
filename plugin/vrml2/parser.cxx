#include <vrml2/parser.hxx>

#include <vrml2/VRMLRM_InvalidFile.hxx>
#include <vrml2/def_container.hxx>
#include <vrml2/drivers/VRMLRM_AppearanceDriver.hxx>
#include <vrml2/drivers/VRMLRM_BillboardDriver.hxx>
#include <vrml2/drivers/VRMLRM_BoxDriver.hxx>
#include <vrml2/drivers/VRMLRM_ConeDriver.hxx>
#include <vrml2/drivers/VRMLRM_CylinderDriver.hxx>
#include <vrml2/drivers/VRMLRM_ElevationGridDriver.hxx>
#include <vrml2/drivers/VRMLRM_ExtrusionDriver.hxx>
#include <vrml2/drivers/VRMLRM_GroupDriver.hxx>
#include <vrml2/drivers/VRMLRM_ImageTextureDriver.hxx>
#include <vrml2/drivers/VRMLRM_IndexedFaceSetDriver.hxx>
#include <vrml2/drivers/VRMLRM_IndexedLineSetDriver.hxx>
#include <vrml2/drivers/VRMLRM_InlineDriver.hxx>
#include <vrml2/drivers/VRMLRM_LodDriver.hxx>
#include <vrml2/drivers/VRMLRM_MaterialDriver.hxx>
#include <vrml2/drivers/VRMLRM_PointSetDriver.hxx>
#include <vrml2/drivers/VRMLRM_ShapeDriver.hxx>
#include <vrml2/drivers/VRMLRM_SphereDriver.hxx>
#include <vrml2/drivers/VRMLRM_SwitchDriver.hxx>
#include <vrml2/drivers/VRMLRM_TransformDriver.hxx>
#include <vrml2/rules.hxx>
#include <scene/VRMLBase_ReadReport.hxx>

#include <boost/container/small_vector.hpp>

#include <cstring>

namespace tevra {
namespace internal {

// ---------------------------------------------------------------------------------------
// Registry

namespace {

VRMLRM_DriverMap MakeRegistry()
{
  VRMLRM_DriverMap aMap;
  aMap.emplace("Appearance", std::make_shared<VRMLRM_AppearanceDriver>());
  aMap.emplace("Group", std::make_shared<VRMLRM_GroupDriver>());
  aMap.emplace("ImageTexture", std::make_shared<VRMLRM_ImageTextureDriver>());
  aMap.emplace("IndexedFaceSet", std::make_shared<VRMLRM_IndexedFaceSetDriver>());
  aMap.emplace("IndexedLineSet", std::make_shared<VRMLRM_IndexedLineSetDriver>());
  aMap.emplace("Material", std::make_shared<VRMLRM_MaterialDriver>());
  aMap.emplace("PointSet", std::make_shared<VRMLRM_PointSetDriver>());
  aMap.emplace("Shape", std::make_shared<VRMLRM_ShapeDriver>());
  aMap.emplace("Transform", std::make_shared<VRMLRM_TransformDriver>());
  aMap.emplace("Collision", std::make_shared<VRMLRM_GroupDriver>());
  aMap.emplace("Billboard", std::make_shared<VRMLRM_BillboardDriver>());
  aMap.emplace("Anchor", std::make_shared<VRMLRM_GroupDriver>());
  aMap.emplace("Switch", std::make_shared<VRMLRM_SwitchDriver>());
  aMap.emplace("EditableTransform", std::make_shared<VRMLRM_TransformDriver>());
  aMap.emplace("Box", std::make_shared<VRMLRM_BoxDriver>());
  aMap.emplace("Cone", std::make_shared<VRMLRM_ConeDriver>());
  aMap.emplace("Sphere", std::make_shared<VRMLRM_SphereDriver>());
  aMap.emplace("Cylinder", std::make_shared<VRMLRM_CylinderDriver>());
  aMap.emplace("LOD", std::make_shared<VRMLRM_LodDriver>());
  // Read beyond the nodes above; they change nothing for a file without them.
  aMap.emplace("Extrusion", std::make_shared<VRMLRM_ExtrusionDriver>());
  aMap.emplace("ElevationGrid", std::make_shared<VRMLRM_ElevationGridDriver>());
  aMap.emplace("Inline", std::make_shared<VRMLRM_InlineDriver>());
  return aMap;
}

} // namespace

namespace {

//! The VRML97 node types that give nothing to a model (lights, sensors, viewpoints, ...)
//! or that no driver reads: passed over without a warning, as a file may hold them.
bool IsStandardNodeType(const std::string& theType)
{
  static const char* const THE_TYPES[] = {
    "Anchor", "Appearance", "AudioClip", "Background", "Billboard", "Box", "Collision", "Color",
    "ColorInterpolator", "Cone", "Coordinate", "CoordinateInterpolator", "Cylinder", "CylinderSensor",
    "DirectionalLight", "ElevationGrid", "Extrusion", "Fog", "FontStyle", "Group", "ImageTexture",
    "IndexedFaceSet", "IndexedLineSet", "Inline", "LOD", "Material", "MovieTexture", "NavigationInfo",
    "Normal", "NormalInterpolator", "OrientationInterpolator", "PixelTexture", "PlaneSensor", "PointLight",
    "PointSet", "PositionInterpolator", "ProximitySensor", "ScalarInterpolator", "Script", "Shape", "Sound",
    "Sphere", "SphereSensor", "SpotLight", "Switch", "Text", "TextureCoordinate", "TextureTransform",
    "TimeSensor", "TouchSensor", "Transform", "Viewpoint", "VisibilitySensor", "WorldInfo"};
  for (const char* aType : THE_TYPES) {
    if (theType == aType) {
      return true;
    }
  }
  return false;
}

} // namespace

const VRMLRM_DriverMap& DriverRegistry()
{
  // A function-level static is built exactly once, also when readers start on several threads.
  static const VRMLRM_DriverMap THE_REGISTRY = MakeRegistry();
  return THE_REGISTRY;
}

// ---------------------------------------------------------------------------------------
// Guard, context, progress

VRMLRM_ParserHangupDetector::VRMLRM_ParserHangupDetector(const VRMLBase_View& theText)
  : myLength(theText.size()), myEnd(theText.data() + theText.size())
{
  // (memchr must not see the null data of an empty default view)
  const void* aNul = theText.empty() ? nullptr : std::memchr(theText.data(), '\0', theText.size());
  if (aNul != nullptr) {
    myLength = static_cast<std::size_t>(static_cast<const char*>(aNul) - theText.data());
  }
}

void VRMLRM_ParserHangupDetector::Update(const VRMLBase_View& theText)
{
  const char* anEnd = theText.data() + theText.size();
  if (theText.size() == myLength && anEnd == myEnd) {
    throw VRMLRM_InvalidFile();
  }
  myLength = theText.size();
  myEnd = anEnd;
}

void VRMLRM_ParserContext::Warn(const char* theKind, const char* thePosition, const std::string& theMessage)
{
  if (myReport != nullptr) {
    myReport->Warn(theKind, thePosition, theMessage);
  }
}

VRMLRM_ParserContext::DepthScope::DepthScope(VRMLRM_ParserContext& theContext) : myContext(theContext)
{
  if (++myContext.myDepth > THE_MAX_DEPTH) {
    --myContext.myDepth;
    throw VRMLRM_InvalidFile();
  }
}

//! Reports the characters consumed, every third top-level statement.
class VRMLRM_ProgressStatusHelper
{
public:
  VRMLRM_ProgressStatusHelper(const Base_ProgressStatus& theStatus, const VRMLBase_View& theSource)
    : mySource(&theSource), myScope(theStatus, -1.0), myLastLength(theSource.size())
  {
    myScope.SetRange(0.0, static_cast<double>(theSource.size()));
  }

  void Update()
  {
    if (++myCounter % THE_INTERVAL != 0) {
      return;
    }
    const std::size_t aLength = mySource->size();
    {
      Base_ProgressScope aStep(myScope, static_cast<double>(myLastLength - aLength));
    }
    myLastLength = aLength;
  }

private:
  static constexpr std::size_t THE_INTERVAL = 3;

  const VRMLBase_View* mySource;
  Base_ProgressScope myScope;
  std::size_t myLastLength;
  std::size_t myCounter = 0;
};

// ---------------------------------------------------------------------------------------
// Statement header
//
// Hand-written over the character range; each function either matches and advances
// theP, or fails and leaves it. The pieces collected are slices of the text.

namespace {

// A header has a handful of pieces: kept on the stack.
typedef boost::container::small_vector<VRMLBase_View, 16> TokenList;

inline bool IsWhite(char theChar)
{
  return VRMLRM_CharClass::IsWhiteSpace(theChar);
}

inline bool IsCloser(char theChar)
{
  return theChar == ',' || theChar == '}' || theChar == ']';
}

//! At a line end or the end of the text.
inline bool AtLineEnd(const char* theP, const char* theEnd)
{
  return theP == theEnd || VRMLRM_CharClass::IsLineBreak(*theP);
}

//! OptionalSpace: comments, then repetitions of (one white-space character, comments).
//! Returns how many white-space characters it passed; RequiredSpace is one or more.
//! A comment runs to its line end, so one Comment match stands for "zero or more".
std::size_t SkipSpace(const char*& theP, const char* theEnd)
{
  const char* aP = theP;
  VRMLRM_Lexer::Comment(aP, theEnd);
  std::size_t aCount = 0;
  while (aP != theEnd && IsWhite(*aP)) {
    ++aP;
    ++aCount;
    VRMLRM_Lexer::Comment(aP, theEnd);
  }
  theP = aP;
  return aCount;
}

inline bool RequiredSpace(const char*& theP, const char* theEnd)
{
  const char* aP = theP;
  if (SkipSpace(aP, theEnd) == 0) {
    return false;
  }
  theP = aP;
  return true;
}

inline bool AtStartChar(const char* theP, const char* theEnd)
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
    default:
      return VRMLRM_CharClass::IsDigit(*theP);
  }
}

inline bool Literal(const char*& theP, const char* theEnd, const char* theWord, std::size_t theLength)
{
  if (static_cast<std::size_t>(theEnd - theP) < theLength || std::memcmp(theP, theWord, theLength) != 0) {
    return false;
  }
  theP += theLength;
  return true;
}

bool Identifier(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  VRMLBase_View aName;
  if (!VRMLRM_Lexer::Identifier(theP, theEnd, &aName)) {
    return false;
  }
  theTokens.push_back(aName);
  return true;
}

//! Optional space, then a word (no white space, `{` or `[`) and an opening bracket that
//! does not end its line; the token is the word with that bracket.
bool WordToken(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  const char* aP = theP;
  SkipSpace(aP, theEnd);
  if (aP == theEnd || *aP == '{' || *aP == '[') {
    return false;
  }
  const char* aStart = aP;
  while (aP != theEnd && !IsWhite(*aP) && *aP != '{' && *aP != '[') {
    ++aP;
  }
  if (aP != theEnd) { // at `{` or `[`, or at white space
    const char* anAfter = aP + 1;
    while (anAfter != theEnd && VRMLRM_CharClass::IsBlank(*anAfter)) {
      ++anAfter;
    }
    if ((*aP == '{' || *aP == '[') && !AtLineEnd(anAfter, theEnd)) {
      ++aP;
    }
  }
  theTokens.emplace_back(aStart, static_cast<std::size_t>(aP - aStart));
  theP = aP;
  return true;
}

inline bool AtValueEnd(const char* theP, const char* theEnd)
{
  if (AtLineEnd(theP, theEnd) || *theP == ',') {
    return true;
  }
  return *theP == ' ' && theEnd - theP >= 2 && (theP[1] == '}' || theP[1] == ']' || theP[1] == '#');
}

//! A `,`, `}` or `]` that does not start a run of such characters (with blanks) up to
//! the end of its line; those close the enclosing node and are left to it.
inline void CloseInline(const char*& theP, const char* theEnd)
{
  if (theP == theEnd || !IsCloser(*theP)) {
    return;
  }
  const char* aP = theP;
  while (aP != theEnd && IsCloser(*aP)) {
    ++aP;
    while (aP != theEnd && VRMLRM_CharClass::IsBlank(*aP)) {
      ++aP;
    }
  }
  // A comment runs to the line end: closers in front of one end their line as well
  // (`children [ USE A ] # note` leaves the `]` to the list).
  if (!AtLineEnd(aP, theEnd) && *aP != '#') {
    ++theP;
  }
}

//! The rest of a USE line as one token: characters up to a value end, blanks and an
//! optional inline closer.
bool ValueLine(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  if (AtLineEnd(theP, theEnd) || IsCloser(*theP) || *theP == '#') {
    return false;
  }
  const char* aP = theP;
  while (!AtValueEnd(aP, theEnd)) {
    ++aP;
  }
  if (aP == theP) {
    return false;
  }
  while (aP != theEnd && VRMLRM_CharClass::IsBlank(*aP)) {
    ++aP;
  }
  CloseInline(aP, theEnd);
  theTokens.emplace_back(theP, static_cast<std::size_t>(aP - theP));
  theP = aP;
  return true;
}

//! A keyword, required space, then one or more items; all or nothing.
template <typename Item>
bool Clause(const char*& theP, const char* theEnd, TokenList& theTokens, const char* theKeyword, std::size_t theLength, Item theItem,
            bool theMany)
{
  const char* aP = theP;
  const std::size_t aMark = theTokens.size();
  if (!Literal(aP, theEnd, theKeyword, theLength) || !RequiredSpace(aP, theEnd)) {
    return false;
  }
  theTokens.emplace_back(theKeyword, theLength);
  if (!theItem(aP, theEnd, theTokens)) {
    theTokens.resize(aMark);
    return false;
  }
  while (theMany && theItem(aP, theEnd, theTokens)) {
  }
  theP = aP;
  return true;
}

inline bool DefClause(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  return Clause(theP, theEnd, theTokens, "DEF", 3, WordToken, true);
}

inline bool UseClause(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  return Clause(theP, theEnd, theTokens, "USE", 3, ValueLine, true);
}

inline bool ProtoClause(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  return Clause(theP, theEnd, theTokens, "PROTO", 5, WordToken, false);
}

//! After the first identifier of a header: optional space in front of a StartChar (left
//! unread), or required space and then a DEF clause, a USE clause or an identifier.
bool AfterIdentifier(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  const char* aP = theP;
  const std::size_t aSpaces = SkipSpace(aP, theEnd);
  if (AtStartChar(aP, theEnd)
      || (aSpaces > 0 && (DefClause(aP, theEnd, theTokens) || UseClause(aP, theEnd, theTokens) || Identifier(aP, theEnd, theTokens)))) {
    theP = aP;
    return true;
  }
  return false;
}

//! The header rule after the leading SkipOver.
void HeaderTokens(const char*& theP, const char* theEnd, TokenList& theTokens)
{
  if (DefClause(theP, theEnd, theTokens) || UseClause(theP, theEnd, theTokens) || ProtoClause(theP, theEnd, theTokens)) {
    return;
  }
  const char* aP = theP;
  if (Identifier(aP, theEnd, theTokens)) {
    if (AfterIdentifier(aP, theEnd, theTokens)) {
      theP = aP;
    } else {
      theTokens.clear();
    }
  }
}

//! Splits every token at runs of white space.
void SplitWords(const TokenList& theTokens, TokenList& theWords)
{
  for (const VRMLBase_View& aToken : theTokens) {
    const char* aP = aToken.data();
    const char* anEnd = aP + aToken.size();
    while (aP != anEnd) {
      while (aP != anEnd && IsWhite(*aP)) {
        ++aP;
      }
      const char* aStart = aP;
      while (aP != anEnd && !IsWhite(*aP)) {
        ++aP;
      }
      if (aP != aStart) {
        theWords.emplace_back(aStart, static_cast<std::size_t>(aP - aStart));
      }
    }
  }
}

//! theWords [theFirst, theLast) joined with single spaces.
std::string JoinWords(const TokenList& theWords, std::size_t theFirst, std::size_t theLast)
{
  std::string aResult;
  for (std::size_t i = theFirst; i < theLast; ++i) {
    if (i != theFirst) {
      aResult += ' ';
    }
    aResult.append(theWords[i].data(), theWords[i].size());
  }
  return aResult;
}

void FillHeader(StatementHeader& theHeader, const TokenList& theWords)
{
  const std::size_t aCount = theWords.size();
  if (aCount == 0) {
    return;
  }
  auto aWord = [&theWords](std::size_t theIndex) { return std::string(theWords[theIndex].data(), theWords[theIndex].size()); };
  if (aCount == 1) {
    theHeader.type = aWord(0);
  } else if (aCount == 2) {
    if (theWords[0] == "PROTO") {
      theHeader.type = "PROTO";
      theHeader.name = aWord(1);
    } else if (theWords[0] == "USE") {
      theHeader.keyword = "USE";
      theHeader.name = aWord(1);
    } else {
      theHeader.field = aWord(0);
      theHeader.type = aWord(1);
    }
  } else if (theWords[0] == "DEF") {
    theHeader.keyword = "DEF";
    theHeader.name = JoinWords(theWords, 1, aCount - 1);
    theHeader.type = aWord(aCount - 1);
  } else if (theWords[1] == "DEF") {
    theHeader.field = aWord(0);
    theHeader.keyword = "DEF";
    theHeader.name = JoinWords(theWords, 2, aCount - 1);
    theHeader.type = aWord(aCount - 1);
  } else if (theWords[0] == "USE") {
    theHeader.keyword = "USE";
    theHeader.name = JoinWords(theWords, 1, aCount);
  } else if (theWords[1] == "USE") {
    theHeader.type = aWord(0);
    theHeader.keyword = "USE";
    theHeader.name = JoinWords(theWords, 2, aCount);
  } else if (theWords[0] == "PROTO") {
    theHeader.type = "PROTO";
    theHeader.name = JoinWords(theWords, 1, aCount);
  }
}

} // namespace

void ReadStatementHeader(StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserHangupDetector& theGuard)
{
  SkipOver(theText);
  const char* aP = theText.data();
  const char* anEnd = aP + theText.size();
  TokenList aTokens;
  HeaderTokens(aP, anEnd, aTokens);
  theText.remove_prefix(static_cast<std::size_t>(aP - theText.data()));
  theGuard.Update(theText);

  TokenList aWords;
  SplitWords(aTokens, aWords);
  FillHeader(theHeader, aWords);
}

// ---------------------------------------------------------------------------------------
// Statements

void PasteStatement(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                    boost::intrusive_ptr<X3DCore_X3DNode>& theNode)
{
  theNode.reset();
  if (theText.empty() || theHeader.keyword == "USE") {
    return;
  }
  if (theHeader.type == "PROTO") {
    // PROTO declarations are not expanded yet: the interface and body that follow are
    // passed over by the next header.
    return;
  }
  const VRMLRM_Driver* aDriver = nullptr;
  const VRMLRM_DriverMap& aRegistry = DriverRegistry();
  auto anIt = aRegistry.find(theHeader.type);
  if (anIt != aRegistry.end()) {
    aDriver = anIt->second.get();
  } else {
    auto aProto = theContext.ProtoDrivers().find(theHeader.type);
    if (aProto == theContext.ProtoDrivers().end()) {
      if (!theHeader.type.empty() && theHeader.field != "EXTERNPROTO" && !IsStandardNodeType(theHeader.type)) {
        theContext.Warn(VRMLBase_WarningKind::UnknownNode, theText.data(), "unknown node type \"" + theHeader.type + "\" passed over");
      }
      return;
    }
    aDriver = aProto->second.get();
  }

  {
    VRMLRM_ParserContext::DepthScope aDepth(theContext);
    aDriver->Paste(theText, theContext, theNode);
  }
  if (!theHeader.name.empty() && theNode) {
    theNode->Name() = Base_String(theHeader.name);
  }
  if (theHeader.keyword == "DEF") {
    theContext.DEFContainer().Define(theHeader.name, ToHandle(theNode));
  }
}

void AppendStatementChild(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode,
                          X3DGrouping_X3DGroupingNode& theGroup, VRMLRM_ParserContext& theContext)
{
  opencascade::handle<X3DCore_X3DChildNode> aChild = opencascade::handle<X3DCore_X3DChildNode>::DownCast(ToHandle(theNode));
  if (aChild.IsNull() && theHeader.keyword != "USE") {
    return; // no node, or one that cannot be a child (a Material, say): an entry could only hold null
  }
  theGroup.AddChildren(aChild);
  if (theHeader.IsNamedUse()) {
    theContext.DEFContainer().RegisterChildUse(theHeader.name, opencascade::handle<X3DGrouping_X3DGroupingNode>(&theGroup),
                                               theGroup.Children().size() - 1);
  }
}

// ---------------------------------------------------------------------------------------
// Parser

VRMLRM_Parser::VRMLRM_Parser(const Base_ProgressStatus& theStatus, const Base_UTF16String& theFilePath,
                             const VRMLBase_ReadOptions& theOptions, VRMLBase_ReadReport* theReport,
                             VRMLBase_InlineLoader* theInlines, int theDepth)
  : myStatus(theStatus), myFilePath(theFilePath), myOptions(theOptions), myReport(theReport), myInlines(theInlines), myDepth(theDepth)
{}

VRMLRM_Parser::~VRMLRM_Parser() = default;

boost::intrusive_ptr<X3DGrouping_Transform> VRMLRM_Parser::Parse(VRMLBase_View& theText)
{
  myProgress.reset();
  if (!myStatus.IsNull()) {
    myProgress = std::make_shared<VRMLRM_ProgressStatusHelper>(myStatus, theText);
  }
  boost::intrusive_ptr<X3DGrouping_Transform> aRoot(new X3DGrouping_Transform());
  VRMLRM_DEFContainer aDEFContainer;
  VRMLRM_ParserContext aContext(myFilePath, aDEFContainer, theText, myOptions, myReport, myInlines, myDepth);

  while (!theText.empty()) {
    if (!myStatus.IsNull() && myStatus.WasCanceled()) {
      break;
    }
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, aContext.Guard());
    if (myProgress) {
      myProgress->Update();
    }
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(aHeader, theText, aContext, aNode);
    AppendStatementChild(aHeader, aNode, *aRoot, aContext);
  }
  aDEFContainer.PerformAllConnections();
  return aRoot;
}

} // namespace internal
} // namespace tevra
