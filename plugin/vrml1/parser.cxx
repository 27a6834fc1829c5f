/*
 * Builds the entity tree of a VRML 1.0 text under a root group. ParseStatements reads a header and
 * passes it to ParseChildNode, where ParseNode picks a driver by type name from a shared registry;
 * group drivers call ParseChildNode again for their children, so the recursion follows the nesting
 * of the file. Top-level Separators take a shorter way, for the sake of progress. One context
 * carries names, depth, warnings and progress through it all. A USE leaves a null entry registered
 * with the DEF container, and Parse connects these entries once reading has ended.
 */
#include <vrml1/parser.hxx>

#include <scene/VRMLBase_Exception.hxx>
#include <scene/VRMLBase_NodeTypes.hxx>
#include <scene/VRMLBase_ReadReport.hxx>
#include <syntax/VRMLBase_InvalidFile.hxx>
#include <syntax/VRMLBase_ProgressStatusHelper.hxx>
#include <syntax/rules.hxx>
#include <vrml1/def_container.hxx>
#include <vrml1/schema/VRMLV1Schema_PlacedEntity.hxx>
#include <vrml1/drivers/VRMLV1RM_AsciiTextDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_ConeDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_Coordinate3Driver.hxx>
#include <vrml1/drivers/VRMLV1RM_CubeDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_CylinderDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_FontStyleDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_GroupDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_IndexedFaceSetDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_IndexedLineSetDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_LODDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_MaterialBindingDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_MaterialDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_MatrixTransformDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_NormalBindingDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_NormalDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_PointSetDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_RotationDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_ScaleDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_SeparatorDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_ShapeHintsDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_SphereDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_SwitchDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_Texture2Driver.hxx>
#include <vrml1/drivers/VRMLV1RM_Texture2TransformDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_TextureCoordinate2Driver.hxx>
#include <vrml1/drivers/VRMLV1RM_TransformDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_TranslationDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_WWWAnchorDriver.hxx>
#include <vrml1/drivers/VRMLV1RM_WWWInlineDriver.hxx>

namespace tevra {
namespace internal {

namespace {

// Fills the table from type name to driver. The key must be spelled as in the file and in the node
// type table, since ParseNode looks up the one and the loop at the end looks up the other.
VRMLV1RM_DriverMap MakeRegistry()
{
  VRMLV1RM_DriverMap aMap;
  const auto aLOD = std::make_shared<VRMLV1RM_LODDriver>();
  const auto aSeparator = std::make_shared<VRMLV1RM_SeparatorDriver>();
  aMap.emplace("AsciiText", std::make_shared<VRMLV1RM_AsciiTextDriver>());
  aMap.emplace("Cone", std::make_shared<VRMLV1RM_ConeDriver>());
  aMap.emplace("Coordinate3", std::make_shared<VRMLV1RM_Coordinate3Driver>());
  aMap.emplace("Cube", std::make_shared<VRMLV1RM_CubeDriver>());
  aMap.emplace("Cylinder", std::make_shared<VRMLV1RM_CylinderDriver>());
  aMap.emplace("FontStyle", std::make_shared<VRMLV1RM_FontStyleDriver>());
  aMap.emplace("Group", std::make_shared<VRMLV1RM_GroupDriver>());
  aMap.emplace("IndexedFaceSet", std::make_shared<VRMLV1RM_IndexedFaceSetDriver>());
  aMap.emplace("IndexedLineSet", std::make_shared<VRMLV1RM_IndexedLineSetDriver>());
  aMap.emplace("LOD", aLOD);
  aMap.emplace("LevelOfDetail", aLOD);
  aMap.emplace("Material", std::make_shared<VRMLV1RM_MaterialDriver>());
  aMap.emplace("MaterialBinding", std::make_shared<VRMLV1RM_MaterialBindingDriver>());
  aMap.emplace("MatrixTransform", std::make_shared<VRMLV1RM_MatrixTransformDriver>());
  aMap.emplace("Normal", std::make_shared<VRMLV1RM_NormalDriver>());
  aMap.emplace("NormalBinding", std::make_shared<VRMLV1RM_NormalBindingDriver>());
  aMap.emplace("PointSet", std::make_shared<VRMLV1RM_PointSetDriver>());
  aMap.emplace("Rotation", std::make_shared<VRMLV1RM_RotationDriver>());
  aMap.emplace("Scale", std::make_shared<VRMLV1RM_ScaleDriver>());
  aMap.emplace("Separator", aSeparator);
  // A driver holds a single node type, so with aSeparator shared the loop below would give both
  // names the type set last.
  aMap.emplace("TransformSeparator", std::make_shared<VRMLV1RM_SeparatorDriver>()); // fields of its own
  aMap.emplace("ShapeHints", std::make_shared<VRMLV1RM_ShapeHintsDriver>());
  aMap.emplace("Sphere", std::make_shared<VRMLV1RM_SphereDriver>());
  aMap.emplace("Switch", std::make_shared<VRMLV1RM_SwitchDriver>());
  aMap.emplace("Texture2", std::make_shared<VRMLV1RM_Texture2Driver>());
  aMap.emplace("Texture2Transform", std::make_shared<VRMLV1RM_Texture2TransformDriver>());
  aMap.emplace("TextureCoordinate2", std::make_shared<VRMLV1RM_TextureCoordinate2Driver>());
  aMap.emplace("Transform", std::make_shared<VRMLV1RM_TransformDriver>());
  aMap.emplace("Translation", std::make_shared<VRMLV1RM_TranslationDriver>());
  aMap.emplace("WWWAnchor", std::make_shared<VRMLV1RM_WWWAnchorDriver>());
  aMap.emplace("WWWInline", std::make_shared<VRMLV1RM_WWWInlineDriver>());
  // Done while the map is still local: parses on several threads may use the same drivers once the
  // registry is handed out, so they must not change after this.
  for (auto& aDriver : aMap) {
    aDriver.second->SetNodeType(VRMLBase_FindNodeType(1, aDriver.first));
  }
  return aMap;
}

} // namespace

const VRMLV1RM_DriverMap& VRMLV1RM_DriverRegistry()
{
  // A function-level static is complete before any thread that waits for it goes on.
  static const VRMLV1RM_DriverMap THE_REGISTRY = MakeRegistry();
  return THE_REGISTRY;
}

// Without a report the warning is dropped, so callers need not test for one.
void VRMLV1RM_ParserContext::Warn(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage)
{
  if (myReport != nullptr) {
    myReport->Warn(theKind, thePosition, theMessage);
  }
}

// Does nothing when the parse was started without a progress status.
void VRMLV1RM_ParserContext::TickProgress()
{
  if (myProgress != nullptr) {
    myProgress->Update();
  }
}

// Reads one node whose header has already been taken from theText. The result is null for a USE,
// for a type without a driver and when the text ends after the header; ParseChildNode tells a USE
// from the other two by its keyword.
VRMLV1Schema_EntityHandle ParseNode(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext)
{
  VRMLV1Schema_EntityHandle anEntity;
  if (theText.empty() || theHeader.keyword == VRMLBase_Keyword::Use) {
    return anEntity;
  }
  const VRMLV1RM_DriverMap& aRegistry = VRMLV1RM_DriverRegistry();
  const auto aDriver = aRegistry.find(theHeader.type);
  // A type may be known to the node type table without having a driver; the second lookup finds
  // those, so that they are not reported as unknown.
  const VRMLBase_NodeType* aKnown =
    aDriver != aRegistry.end() ? aDriver->second->NodeType() : VRMLBase_FindNodeType(1, theHeader.type);
  // This only warns: a type that has a driver is still read below, as its state or its name may be
  // needed.
  if (aKnown != nullptr && !aKnown->IsConverted) {
    // (a type read for its state, as Texture2Transform, reaches the model no more)
    theContext.Warn(aKnown->NotConverted, theText.data(), "\"" + theHeader.type + "\" passed over: it does not reach the model");
  }
  if (aDriver == aRegistry.end()) {
    if (aKnown == nullptr && !theHeader.type.empty()
               && (theContext.BodyNode() == nullptr || IsNext(theText, VRMLRM_Token::OpenBrace))) {
      // (a word without a body, in a group's body, is a field its loop checks)
      theContext.Warn(VRMLBase_WarningKind::UnknownNode, theText.data(), "unknown node type \"" + theHeader.type + "\" passed over");
    }
    return anEntity;
  }
  {
    // Taken before Paste moves theText past the body; both the depth check and the entity's
    // Position refer to where the body starts.
    const char* aPosition = theText.data();
    const VRMLBase_DepthScope aDepth = theContext.Deeper(aPosition);
    const VRMLBase_NodeScope aBody(theContext.BodyNode(), aDriver->second->NodeType());
    // Drivers promise a non-null entity, which is why the name below is set without a test.
    aDriver->second->Paste(theText, theContext, anEntity);
    if (auto* aPlaced = dynamic_cast<VRMLV1Schema_PlacedEntity*>(anEntity.get())) {
      aPlaced->Position = aPosition; // for the places of the values its geometry may drop
    }
  }
  if (!theHeader.name.empty()) {
    anEntity->Name = Base_String(theHeader.name);
  }
  // The entity exists only once its body is read, so names defined inside the body reach the
  // container before the name of the node around them.
  if (theHeader.keyword == VRMLBase_Keyword::Def) {
    theContext.DEFContainer().Define(theHeader.name, anEntity);
  }
  return anEntity;
}

// Reads one statement as the next child of theGroup; a node that could not be read adds no entry.
void ParseChildNode(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext,
                    VRMLV1Schema_Group& theGroup)
{
  VRMLV1Schema_EntityHandle anEntity = ParseNode(theHeader, theText, theContext);
  const bool isUse = theHeader.keyword == VRMLBase_Keyword::Use;
  if (!anEntity && !isUse) {
    return;
  }
  // A USE pushes null here to hold its place among its siblings, since in VRML 1.0 the order of
  // children decides which state a shape sees.
  theGroup.Children.push_back(std::move(anEntity));
  if (isUse) {
    // The entry is named by group and index: a USE after two children is entry 2, so entries may
    // be appended but not inserted or removed before the connections are made. The handle made
    // from the reference requires that theGroup is already owned by an intrusive_ptr, as aRoot is
    // in Parse; otherwise releasing the handle would delete it.
    theContext.DEFContainer().RegisterChildUse(theHeader.name, boost::intrusive_ptr<VRMLV1Schema_Group>(&theGroup),
                                               theGroup.Children.size() - 1, theHeader.position);
  }
}

VRMLV1RM_Parser::VRMLV1RM_Parser(const Base_ProgressStatus& theStatus, const Base_UTF16String& theFilePath,
                                 const VRMLBase_ReadOptions& theOptions, VRMLBase_ReadReport* theReport,
                                 VRMLBase_InlineLoader* theInlines, int theDepth)
  : myStatus(theStatus), myFilePath(theFilePath), myOptions(theOptions), myReport(theReport), myInlines(theInlines), myDepth(theDepth)
{}

VRMLV1RM_Parser::~VRMLV1RM_Parser() = default;

// Cancelling is checked between top-level statements here; a cancel inside a body arrives in Parse
// as an exception.
void VRMLV1RM_Parser::ParseStatements(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_Group& theRoot)
{
  while (!theText.empty()) {
    if (!myStatus.IsNull() && myStatus.WasCanceled()) {
      break;
    }
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    // PasteTopLevel bypasses ParseNode, so the name and the DEF are handled here in the same way.
    // A USE has no body to read and goes on to ParseChildNode.
    if (aHeader.type == "Separator" && aHeader.keyword != VRMLBase_Keyword::Use) {
      // Most files are one Separator: progress is counted inside it, statement by statement.
      VRMLV1Schema_EntityHandle aSeparator = VRMLV1RM_SeparatorDriver::PasteTopLevel(theText, theContext);
      if (!aHeader.name.empty()) {
        aSeparator->Name = Base_String(aHeader.name);
      }
      if (aHeader.keyword == VRMLBase_Keyword::Def) {
        theContext.DEFContainer().Define(aHeader.name, aSeparator);
      }
      theRoot.Children.push_back(std::move(aSeparator));
      continue;
    }
    // A top-level Separator is not counted itself, as the statements inside it are; any other
    // statement counts as one.
    theContext.TickProgress();
    ParseChildNode(aHeader, theText, theContext, theRoot);
  }
}

// Reads the whole text and returns the root, which is not null even when the text is empty or the
// read is cancelled.
boost::intrusive_ptr<VRMLV1Schema_Group> VRMLV1RM_Parser::Parse(VRMLBase_View& theText)
{
  static constexpr std::size_t THE_PROGRESS_INTERVAL = 5;
  // Drops the helper of an earlier call, which was made for another text; without a status the
  // pointer stays null and progress is off.
  myProgress.reset();
  if (!myStatus.IsNull()) {
    myProgress = std::make_shared<VRMLBase_ProgressStatusHelper>(myStatus, theText, THE_PROGRESS_INTERVAL);
  }
  boost::intrusive_ptr<VRMLV1Schema_Group> aRoot(new VRMLV1Schema_Group());
  VRMLV1RM_DEFContainer aDEFContainer;
  VRMLV1RM_ParserContext aContext(myFilePath, aDEFContainer, theText, myOptions, myReport, myProgress.get(), myInlines, myDepth);
  aContext.Guard().SetProgress(myProgress.get());
  // Declared after aContext, so that it ends before the guard it points to is destroyed.
  const VRMLBase_ListWatchScope aListWatch(myProgress ? &aContext.Guard() : nullptr);
  const VRMLRM_RouteWatchScope aNoRoutes(nullptr); // VRML 1.0 has none: the word is no statement here

  // A statement joins aRoot after its body is complete. Cancelled inside the second of three
  // Separators, the root holds the first one; cancelled inside the only one, it is empty. Other
  // exceptions pass through to the caller.
  try {
    ParseStatements(theText, aContext, *aRoot);
  } catch (const VRMLBase_Cancelled&) {
    // Cancelled inside a body: the statements read before it stay.
  }
  // Also runs after a cancel, so that USE entries in the statements that were kept are connected
  // too. The unresolved names are asked for after this step, when every DEF that was read is
  // known.
  aDEFContainer.PerformAllConnections();
  for (const VRMLBase_UnresolvedUse& aName : aDEFContainer.UnresolvedNames()) {
    aContext.Warn(VRMLBase_WarningKind::UnresolvedUse, aName.FirstUse, aName.Message());
  }
  return aRoot;
}

} // namespace internal
} // namespace tevra
