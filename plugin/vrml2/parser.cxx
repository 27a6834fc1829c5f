#include <vrml2/parser.hxx>
#include <vrml2/proto/VRMLRM_ExternProto.hxx>
#include <vrml2/proto/VRMLRM_ProtoLibrary.hxx>

#include <scene/VRMLBase_NodeNames.hxx>
#include <scene/VRMLBase_NodeTypes.hxx>
#include <scene/VRMLBase_ReadReport.hxx>
#include <syntax/VRMLBase_InvalidFile.hxx>
#include <syntax/VRMLBase_ProgressStatusHelper.hxx>
#include <syntax/rules.hxx>
#include <vrml2/def_container.hxx>
#include <vrml2/drivers/VRMLRM_AppearanceDriver.hxx>
#include <vrml2/drivers/VRMLRM_BillboardDriver.hxx>
#include <vrml2/drivers/VRMLRM_BoxDriver.hxx>
#include <vrml2/drivers/VRMLRM_ConeDriver.hxx>
#include <vrml2/drivers/VRMLRM_CylinderDriver.hxx>
#include <vrml2/drivers/VRMLRM_ElevationGridDriver.hxx>
#include <vrml2/drivers/VRMLRM_ExtrusionDriver.hxx>
#include <vrml2/drivers/VRMLRM_FontStyleDriver.hxx>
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
#include <vrml2/drivers/VRMLRM_TextDriver.hxx>
#include <vrml2/drivers/VRMLRM_TransformDriver.hxx>
#include <vrml2/proto/VRMLRM_ProtoDriver.hxx>

#include <cstring>

namespace tevra {
namespace internal {

// ---------------------------------------------------------------------------------------
// Registry

namespace {

VRMLRM_DriverMap MakeRegistry()
{
  using N = VRMLBase_NodeName;
  VRMLRM_DriverMap aMap;
  aMap.emplace(N::Appearance, std::make_shared<VRMLRM_AppearanceDriver>());
  aMap.emplace(N::Group, std::make_shared<VRMLRM_GroupDriver>());
  aMap.emplace(N::ImageTexture, std::make_shared<VRMLRM_ImageTextureDriver>());
  aMap.emplace(N::IndexedFaceSet, std::make_shared<VRMLRM_IndexedFaceSetDriver>());
  aMap.emplace(N::IndexedLineSet, std::make_shared<VRMLRM_IndexedLineSetDriver>());
  aMap.emplace(N::Material, std::make_shared<VRMLRM_MaterialDriver>());
  aMap.emplace(N::PointSet, std::make_shared<VRMLRM_PointSetDriver>());
  aMap.emplace(N::Shape, std::make_shared<VRMLRM_ShapeDriver>());
  aMap.emplace(N::Transform, std::make_shared<VRMLRM_TransformDriver>());
  aMap.emplace(N::Collision, std::make_shared<VRMLRM_GroupDriver>());
  aMap.emplace(N::Billboard, std::make_shared<VRMLRM_BillboardDriver>());
  aMap.emplace(N::Anchor, std::make_shared<VRMLRM_GroupDriver>());
  aMap.emplace(N::Switch, std::make_shared<VRMLRM_SwitchDriver>());
  aMap.emplace(N::EditableTransform, std::make_shared<VRMLRM_TransformDriver>());
  aMap.emplace(N::Box, std::make_shared<VRMLRM_BoxDriver>());
  aMap.emplace(N::Cone, std::make_shared<VRMLRM_ConeDriver>());
  aMap.emplace(N::Sphere, std::make_shared<VRMLRM_SphereDriver>());
  aMap.emplace(N::Cylinder, std::make_shared<VRMLRM_CylinderDriver>());
  aMap.emplace(N::LOD, std::make_shared<VRMLRM_LodDriver>());
  // Read beyond the nodes above; they change nothing for a file without them.
  aMap.emplace(N::Extrusion, std::make_shared<VRMLRM_ExtrusionDriver>());
  aMap.emplace(N::ElevationGrid, std::make_shared<VRMLRM_ElevationGridDriver>());
  aMap.emplace(N::Inline, std::make_shared<VRMLRM_InlineDriver>());
  aMap.emplace(N::Text, std::make_shared<VRMLRM_TextDriver>());
  aMap.emplace(N::FontStyle, std::make_shared<VRMLRM_FontStyleDriver>());
  for (auto& aDriver : aMap) {
    aDriver.second->SetNodeType(VRMLBase_FindNodeType(2, aDriver.first));
  }
  return aMap;
}

} // namespace

const VRMLRM_DriverMap& DriverRegistry()
{
  // A function-level static is built exactly once, also when readers start on several threads.
  static const VRMLRM_DriverMap THE_REGISTRY = MakeRegistry();
  return THE_REGISTRY;
}

// ---------------------------------------------------------------------------------------
// Context, progress

void VRMLRM_ParserContext::Warn(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage)
{
  // Inside an expansion the text is gone once it is read: the warning names the place in
  // the file the text came from, the value an instance gave or else the instance.
  const char* aPosition = myScopes.empty() ? thePosition : FilePosition(thePosition);
  if (myWarnings != nullptr) {
    myWarnings->Add(theKind, aPosition, theMessage);
  } else if (myReport != nullptr) {
    myReport->Warn(theKind, aPosition, theMessage);
  }
}

void VRMLRM_ParserContext::KeepPlace(VRMLBase_WarningKind theKind, const char* thePosition)
{
  if (myReport != nullptr) {
    myReport->KeepPlace(theKind, myScopes.empty() ? thePosition : FilePosition(thePosition));
  }
}

void VRMLRM_ParserContext::ForgetPlace(const char* thePosition) noexcept
{
  if (myReport != nullptr) {
    myReport->ForgetPlace(myScopes.empty() ? thePosition : FilePosition(thePosition));
  }
}

void VRMLRM_ParserContext::HoldPlaces(VRMLBase_PlaceHolder* theHolder) noexcept
{
  if (myReport != nullptr) {
    myReport->SetHolder(theHolder);
  }
}

void VRMLRM_ParserContext::NoteGeometry(const X3DCore_X3DNode& theNode, const char* thePosition)
{
  if (myPlaces != nullptr) {
    myPlaces->NoteGeometry(theNode, myScopes.empty() ? thePosition : FilePosition(thePosition));
  }
}

void VRMLRM_ParserContext::RouteAt(const char* thePosition) noexcept
{
  if (myRoutes < THE_KEPT_ROUTES) {
    myRoutePositions[myRoutes] = myScopes.empty() ? thePosition : FilePosition(thePosition); // the text of a body goes
  }
  ++myRoutes;
}

void VRMLRM_ParserContext::ReportRoutes()
{
  static const std::string THE_UNLOGGED;
  const std::size_t aCount = myRoutes;
  myRoutes = 0;
  for (std::size_t i = 0; i < aCount; ++i) {
    // beyond the kept ones: beyond the logged ones of the read, only counted
    const bool isKept = i < THE_KEPT_ROUTES;
    Warn(VRMLBase_WarningKind::Route, isKept ? myRoutePositions[i] : nullptr,
         isKept ? std::string("ROUTE passed over: events and animation do not reach the model") : THE_UNLOGGED);
  }
}

void VRMLRM_ParserContext::KeepPlacesBefore(const char* thePosition, VRMLBase_PlaceKeeper& theKeeper)
{
  for (std::size_t i = 0; i < myRoutes && i < THE_KEPT_ROUTES; ++i) {
    if (myRoutePositions[i] < thePosition) {
      theKeeper.KeepPlace(VRMLBase_WarningKind::Route, myRoutePositions[i]);
    }
  }
}

void VRMLRM_ParserContext::WarningLog::Add(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage)
{
  myKinds.push_back(theKind);
  if (myAdded[static_cast<std::size_t>(theKind)]++ < VRMLBase_ReadReport::THE_LOGGED_PER_KIND) {
    myWhole.push_back(Whole{theKind, thePosition, theMessage});
  }
}

void VRMLRM_ParserContext::WarningLog::HandOn(VRMLRM_ParserContext& theContext, std::size_t theFrom, std::size_t theTo)
{
  static const std::string THE_UNLOGGED;
  for (std::size_t i = theFrom; i < theTo && i < myKinds.size(); ++i) {
    if (myHanded[static_cast<std::size_t>(myKinds[i])]++ < VRMLBase_ReadReport::THE_LOGGED_PER_KIND) {
      const Whole& aWarning = myWhole[myNextWhole++];
      theContext.Warn(aWarning.Kind, aWarning.Position, aWarning.Message);
    } else {
      // Beyond the first few of its kind in this part, so beyond the logged ones of the
      // read: only counted.
      theContext.Warn(myKinds[i], nullptr, THE_UNLOGGED);
    }
  }
}

VRMLRM_ParserContext::ExpansionScope::ExpansionScope(VRMLRM_ParserContext& theContext, const char* thePosition, std::size_t theChars)
  : myContext(theContext)
{
  if (myContext.myExpansionDepth >= THE_MAX_EXPANSION_DEPTH) {
    throw VRMLBase_InvalidFile(thePosition, "PROTO instances nested deeper than " + std::to_string(THE_MAX_EXPANSION_DEPTH) + " levels");
  }
  if (theChars > myContext.myExpandedCharsLeft) {
    throw VRMLBase_InvalidFile(thePosition, "PROTO expansions larger than the file allows");
  }
  myContext.myExpandedCharsLeft -= theChars;
  ++myContext.myExpansionDepth;
}

void VRMLRM_ParserContext::CountNode(const char* thePosition)
{
  if (myExpansionDepth == 0) {
    return;
  }
  if (myExpandedNodesLeft == 0) {
    throw VRMLBase_InvalidFile(thePosition, "PROTO expansions make more nodes than the file allows");
  }
  --myExpandedNodesLeft;
}

VRMLRM_ParserContext::BodyScope::BodyScope(VRMLRM_ParserContext& theContext, const VRMLBase_View& theExpansion,
                                           const std::vector<ValueRegion>& theValues, const char* theInstance,
                                           const VRMLRM_ProtoLibrary* theLibrary)
  : myContext(theContext)
{
  const std::size_t aBelow = myContext.myScopes.size();
  Scope aScope{theExpansion.data(), theExpansion.data() + theExpansion.size(), theInstance, myContext.myNextScope++,
               myContext.ScopeOf(theInstance, aBelow), theLibrary, {}, {}};
  if (aScope.Library == nullptr) {
    const Scope* aParent = myContext.FindScope(aScope.Parent);
    aScope.Library = aParent != nullptr ? aParent->Library : nullptr; // a PROTO of that file, used in its body
  }
  for (const ValueRegion& aValue : theValues) {
    aScope.Values.emplace_back(aValue, myContext.ScopeOf(aValue.Source, aBelow));
  }
  myContext.myScopes.push_back(std::move(aScope));
}

const char* VRMLRM_ParserContext::FilePosition(const char* thePosition) const
{
  const char* aPosition = thePosition;
  for (std::size_t i = myScopes.size(); i-- > 0;) {
    const Scope& aScope = myScopes[i];
    if (aPosition < aScope.Begin || aPosition >= aScope.End) {
      continue;
    }
    const char* aSource = aScope.Instance;
    for (const auto& aValue : aScope.Values) {
      if (aPosition >= aValue.first.Begin && aPosition < aValue.first.End) {
        aSource = aValue.first.Source + (aPosition - aValue.first.Begin);
        break;
      }
    }
    aPosition = aSource;
  }
  return aPosition;
}

std::size_t VRMLRM_ParserContext::ScopeOf(const char* thePosition, std::size_t theBelow) const
{
  for (std::size_t i = std::min(theBelow, myScopes.size()); i-- > 0;) {
    const Scope& aScope = myScopes[i];
    if (thePosition < aScope.Begin || thePosition >= aScope.End) {
      continue;
    }
    for (const auto& aValue : aScope.Values) {
      if (thePosition >= aValue.first.Begin && thePosition < aValue.first.End) {
        return aValue.second;
      }
    }
    return aScope.Id;
  }
  return 0;
}

VRMLRM_ParserContext::Scope* VRMLRM_ParserContext::FindScope(std::size_t theId)
{
  return const_cast<Scope*>(static_cast<const VRMLRM_ParserContext&>(*this).FindScope(theId));
}

const VRMLRM_ParserContext::Scope* VRMLRM_ParserContext::FindScope(std::size_t theId) const
{
  for (const Scope& aScope : myScopes) {
    if (aScope.Id == theId) {
      return &aScope;
    }
  }
  return nullptr;
}

namespace {

//! A name of a body's own: no name of the file's text can be spelled so.
std::string ScopedName(const std::string& theName, std::size_t theScope)
{
  return theName + '\x1f' + std::to_string(theScope);
}

} // namespace

std::string VRMLRM_ParserContext::DefName(const StatementHeader& theHeader)
{
  if (myScopes.empty()) {
    return theHeader.name;
  }
  const std::size_t aScope = ScopeOf(theHeader.namePosition != nullptr ? theHeader.namePosition : theHeader.position, myScopes.size());
  Scope* aBody = FindScope(aScope);
  if (aBody == nullptr) {
    return theHeader.name;
  }
  if (std::find(aBody->Names.begin(), aBody->Names.end(), theHeader.name) == aBody->Names.end()) {
    aBody->Names.push_back(theHeader.name);
  }
  return ScopedName(theHeader.name, aScope);
}

std::string VRMLRM_ParserContext::UseName(const StatementHeader& theHeader)
{
  if (myScopes.empty()) {
    return theHeader.name;
  }
  std::size_t aScope = ScopeOf(theHeader.namePosition != nullptr ? theHeader.namePosition : theHeader.position, myScopes.size());
  while (aScope != 0) {
    const Scope* aBody = FindScope(aScope);
    if (aBody == nullptr) {
      break;
    }
    if (std::find(aBody->Names.begin(), aBody->Names.end(), theHeader.name) != aBody->Names.end()) {
      return ScopedName(theHeader.name, aScope);
    }
    aScope = aBody->Parent;
  }
  return theHeader.name;
}

bool VRMLRM_ParserContext::DeclareProto(const std::string& theName, const std::shared_ptr<VRMLRM_ProtoDriver>& theProto,
                                        const char* thePosition)
{
  const VRMLBase_NodeType* aType = VRMLBase_FindNodeType(2, theName);
  if (aType != nullptr && aType->IsStandard && DriverRegistry().count(theName) != 0) {
    Warn(VRMLBase_WarningKind::UnusedProto, thePosition, "PROTO \"" + theName + "\" is named like a built-in node and is not used");
    return false;
  }
  const auto anInserted = myProtoDrivers.emplace(theName, theProto);
  if (anInserted.second) {
    return true;
  }
  // The same declaration met again (inside a body expanded once per instance) is no news.
  if (anInserted.first->second->BodySegments() != theProto->BodySegments()) {
    Warn(VRMLBase_WarningKind::UnusedProto, thePosition, "PROTO \"" + theName + "\" is declared again; the first declaration is used");
  }
  return false;
}

const VRMLRM_ProtoDriver* VRMLRM_ParserContext::FindProto(const std::string& theType, const char* thePosition)
{
  const Scope* aScope = myScopes.empty() ? nullptr : FindScope(ScopeOf(thePosition, myScopes.size()));
  if (aScope != nullptr && aScope->Library != nullptr) {
    // The body of another file's PROTO sees that file's PROTOs alone.
    const auto anIt = aScope->Library->Protos.find(theType);
    return anIt == aScope->Library->Protos.end() ? nullptr : anIt->second.get();
  }
  if (myProtoDrivers.empty()) {
    return nullptr;
  }
  const auto anIt = myProtoDrivers.find(theType);
  return anIt == myProtoDrivers.end() ? nullptr : anIt->second.get();
}

const Base_UTF16String& VRMLRM_ParserContext::FileOf(const char* thePosition) const
{
  const Scope* aScope = myScopes.empty() ? nullptr : FindScope(ScopeOf(thePosition, myScopes.size()));
  return aScope != nullptr && aScope->Library != nullptr ? aScope->Library->File : myFilePath;
}

// ---------------------------------------------------------------------------------------
// Statements

namespace {

//! Reads a PROTO declaration and keeps its driver under theName for the rest of the
//! parse. The first PROTO of a name is the one used. A PROTO named like a VRML97 node is
//! never used (the node is); one named like a node this reader adds declares that name.
void RegisterProto(const std::string& theName, VRMLBase_View& theText, VRMLRM_ParserContext& theContext)
{
  const char* aPosition = theText.data();
  std::shared_ptr<VRMLRM_ProtoDriver> aProto = VRMLRM_ProtoDriver::MakeProtoDriver(theName, theText);
  if (aProto->BodySegments().empty() || theName.empty()) {
    return; // no body: its instances are unknown nodes; no name: it has none
  }
  if (theContext.DeclareProto(theName, aProto, aPosition) && theContext.FirstProto().empty()) {
    theContext.SetFirstProto(theName);
  }
}

//! Warns of a statement no driver reads: a node the reader does not convert, or of an
//! unknown type. A word in a node body that has no body of its own is taken for a field,
//! which the body's loop checks.
void WarnPassedOver(const StatementHeader& theHeader, const VRMLBase_View& theText, VRMLRM_ParserContext& theContext)
{
  const std::string& aType = theHeader.type;
  // NULL is the empty value of a node field, not a node
  if (aType.empty() || VRMLBase_View(aType) == VRMLBase_KeywordText(VRMLBase_Keyword::Null)) {
    return;
  }
  if (const VRMLBase_NodeType* aKnown = VRMLBase_FindNodeType(2, aType)) {
    if (!aKnown->IsConverted) {
      theContext.Warn(aKnown->NotConverted, theText.data(), "\"" + aType + "\" passed over: it does not reach the model");
    }
    return;
  }
  if (theContext.BodyNode() != nullptr && !IsNext(theText, VRMLRM_Token::OpenBrace)) {
    return;
  }
  theContext.Warn(VRMLBase_WarningKind::UnknownNode, theText.data(), "unknown node type \"" + aType + "\" passed over");
}

} // namespace

void PasteStatement(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                    boost::intrusive_ptr<X3DCore_X3DNode>& theNode)
{
  theNode.reset();
  if (theText.empty() || theHeader.keyword == VRMLBase_Keyword::Use) {
    return;
  }
  if (theHeader.keyword == VRMLBase_Keyword::Proto) {
    if (theContext.IsPart()) {
      theContext.NeedTheLoop(); // the statements after it use it (read here into the part's own map)
    }
    RegisterProto(theHeader.name, theText, theContext);
    return;
  }
  if (theHeader.keyword == VRMLBase_Keyword::ExternProto) {
    if (theContext.IsPart()) {
      theContext.NeedTheLoop(); // the statements after it use it; a part's context loads no file
    }
    VRMLRM_ExternProto::Declare(theHeader.type, theText, theContext); // the header reads `EXTERNPROTO Name` as field and type
    return;
  }
  // A declared PROTO comes first: only names VRML97 does not give a node can be declared.
  const VRMLRM_Driver* aDriver = nullptr;
  const VRMLRM_ProtoDriver* aProto = theContext.FindProto(theHeader.type, theHeader.position);
  if (aProto == nullptr) {
    const VRMLRM_DriverMap& aRegistry = DriverRegistry();
    auto anIt = aRegistry.find(theHeader.type);
    if (anIt == aRegistry.end()) {
      WarnPassedOver(theHeader, theText, theContext);
      return;
    }
    aDriver = anIt->second.get();
  }

  {
    const char* aPosition = theText.data();
    const VRMLBase_DepthScope aDepth = theContext.Deeper(aPosition);
    // a PROTO instance's fields are its interface's, which its expansion maps
    const VRMLBase_NodeScope aBody(theContext.BodyNode(), aDriver != nullptr ? aDriver->NodeType() : nullptr);
    if (aProto != nullptr) {
      aProto->PasteAs(theText, theContext, theNode, theHeader.field);
    } else {
      aDriver->Paste(theText, theContext, theNode);
      if (theNode) {
        theContext.NoteGeometry(*theNode, aPosition); // (an instance's node was noted in its body)
      }
    }
    if (theNode) {
      theContext.CountNode(aPosition);
    }
  }
  if (!theHeader.name.empty() && theNode) {
    theNode->SetName(Base_String(theHeader.name));
  }
  if (theHeader.keyword == VRMLBase_Keyword::Def) {
    theContext.DEFContainer().Define(theContext.DefName(theHeader), ToHandle(theNode));
  }
}

bool VRMLRM_ParserContext::ReadFieldProto(const VRMLBase_View& theName, VRMLBase_View& theText)
{
  if (theName != VRMLBase_KeywordText(VRMLBase_Keyword::Proto)) {
    return false;
  }
  // the statement reader reads it again from its keyword
  VRMLBase_View aText(theName.data(), static_cast<std::size_t>(VRMLRM_End(theText) - theName.data()));
  StatementHeader aHeader;
  ReadStatementHeader(aHeader, aText, Guard());
  if (aHeader.keyword != VRMLBase_Keyword::Proto) {
    return false;
  }
  boost::intrusive_ptr<X3DCore_X3DNode> aNode;
  PasteStatement(aHeader, aText, *this, aNode);
  theText = aText;
  return true;
}

void AppendStatementChild(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode,
                          X3DGrouping_X3DGroupingNode& theGroup, VRMLRM_ParserContext& theContext)
{
  opencascade::handle<X3DCore_X3DChildNode> aChild = opencascade::handle<X3DCore_X3DChildNode>::DownCast(ToHandle(theNode));
  if (aChild.IsNull() && theHeader.keyword != VRMLBase_Keyword::Use) {
    return; // no node, or one that cannot be a child (a Material, say): an entry could only hold null
  }
  theGroup.AddChildren(aChild);
  if (theHeader.IsNamedUse()) {
    theContext.DEFContainer().RegisterChildUse(theContext.UseName(theHeader), opencascade::handle<X3DGrouping_X3DGroupingNode>(&theGroup),
                                               theGroup.Children().size() - 1, theHeader.position);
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
    myProgress = std::make_shared<VRMLBase_ProgressStatusHelper>(myStatus, theText, 3);
  }
  boost::intrusive_ptr<X3DGrouping_Transform> aRoot(new X3DGrouping_Transform());
  VRMLRM_DEFContainer aDEFContainer;
  aDEFContainer.KeepFirstUsesIn(myReport);
  VRMLRM_ParserContext aContext(myFilePath, aDEFContainer, theText, myOptions, myReport, myInlines, myDepth);
  aContext.Guard().SetProgress(myProgress.get());
  aContext.Guard().SetStream(myStream, myReport);
  const VRMLBase_ListWatchScope aListWatch(myProgress ? &aContext.Guard() : nullptr);
  const VRMLRM_RouteWatchScope aRouteWatch(&aContext);

  try {
    const char* aLastProto = nullptr;
    bool isReadInParallel = ParseStatementsInParallel(theText, *aRoot, aContext, myStatus, myProgress.get(), aLastProto);
    while (!isReadInParallel && !theText.empty()) {
      if (aLastProto != nullptr && theText.data() > aLastProto) {
        // Past the PROTO declarations: the rest may be read on the cores.
        isReadInParallel = ParseStatementsInParallel(theText, *aRoot, aContext, myStatus, myProgress.get(), aLastProto);
        continue;
      }
      if (!myStatus.IsNull() && myStatus.WasCanceled()) {
        break;
      }
      StatementHeader aHeader;
      ReadStatementHeader(aHeader, theText, aContext.Guard());
      aContext.ReportRoutes(); // those in front of it, in text order
      if (myProgress) {
        myProgress->Update();
      }
      boost::intrusive_ptr<X3DCore_X3DNode> aNode;
      PasteStatement(aHeader, theText, aContext, aNode);
      AppendStatementChild(aHeader, aNode, *aRoot, aContext);
      aContext.ReportRoutes();
    }
  } catch (const VRMLBase_Cancelled&) {
    // Cancelled inside a body: the statements read before it stay.
  }
  aContext.ReportRoutes();
  aDEFContainer.PerformAllConnections();
  for (const VRMLBase_UnresolvedUse& aName : aDEFContainer.UnresolvedNames()) {
    aContext.Warn(VRMLBase_WarningKind::UnresolvedUse, aName.FirstUse, aName.Message());
  }
  auto aProtos = std::make_shared<VRMLRM_ProtoLibrary>();
  aProtos->Protos = std::move(aContext.ProtoDrivers());
  aProtos->First = aContext.FirstProto();
  aProtos->File = myFilePath;
  myProtos = std::move(aProtos);
  return aRoot;
}

} // namespace internal
} // namespace tevra
