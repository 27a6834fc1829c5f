#include <vrml2/proto/VRMLRM_ProtoDriver.hxx>

#include <scene/VRMLBase_ReadReport.hxx>
#include <syntax/VRMLBase_InvalidFile.hxx>
#include <vrml2/drivers/VRMLRM_AppearanceDriver.hxx>
#include <vrml2/drivers/VRMLRM_ShapeDriver.hxx>
#include <vrml2/parser.hxx>
#include <vrml2/proto/VRMLRM_ProtoLibrary.hxx>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tevra {
namespace internal {

namespace {

bool IsDeclarationKind(const VRMLBase_View& theKind)
{
  return theKind == "field" || theKind == "eventIn" || theKind == "eventOut" || theKind == "exposedField";
}

//! A statement of an expanded body that gave a node or is a USE.
struct Record
{
  StatementHeader Header;
  boost::intrusive_ptr<X3DCore_X3DNode> Node;
};

//! The detail of an error inside the expansion of theProto. Of nested expansions the
//! outermost names its PROTO and the innermost says what went wrong.
std::string InExpansion(const std::string& theProto, const std::string& theDetail)
{
  static const std::string THE_PREFIX = "in an instance of PROTO \"";
  std::string aCause = theDetail;
  if (aCause.compare(0, THE_PREFIX.size(), THE_PREFIX) == 0) {
    const std::size_t anEnd = aCause.find("\": ");
    aCause = anEnd == std::string::npos ? std::string() : aCause.substr(anEnd + 3);
  }
  return THE_PREFIX + theProto + "\": " + (aCause.empty() ? std::string("the expansion cannot be read") : aCause);
}

//! What an instance is placed as, from the node its body's first statement built (or,
//! for a USE there, from the field the instance fills).
enum class Role
{
  ShapePart,      //!< geometry or appearance: placed in a Shape
  AppearancePart, //!< material or texture: placed in an Appearance
  Child           //!< anything else: placed in a Group
};

bool IsOneOf(const std::string& theField, const char* theFirst, const char* theSecond)
{
  return theField == theFirst || theField == theSecond;
}

Role RoleOf(const Record& theRecord, const std::string& theField)
{
  const opencascade::handle<Standard_Transient> aNode = ToHandle(theRecord.Node);
  if (aNode.IsNull()) {
    return IsOneOf(theField, "geometry", "appearance") ? Role::ShapePart
           : IsOneOf(theField, "material", "texture")  ? Role::AppearancePart
                                                       : Role::Child;
  }
  if (aNode->IsKind(STANDARD_TYPE(X3DRendering_X3DGeometryNode)) || aNode->IsKind(STANDARD_TYPE(X3DShape_X3DAppearanceNode))) {
    return Role::ShapePart;
  }
  if (aNode->IsKind(STANDARD_TYPE(X3DShape_X3DMaterialNode)) || aNode->IsKind(STANDARD_TYPE(X3DTexturing_X3DTextureNode))) {
    return Role::AppearancePart;
  }
  return Role::Child;
}

//! The instance node made of the first node of an expanded body. Given for a field that
//! takes a shape or appearance part itself, the instance is that part; elsewhere a part
//! is wrapped into a shape or an appearance, and a child into a group.
boost::intrusive_ptr<X3DCore_X3DNode> Wrap(const Record& theRecord, const std::string& theField, VRMLRM_ParserContext& theContext)
{
  switch (RoleOf(theRecord, theField)) {
    case Role::ShapePart: {
      opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
      VRMLRM_ShapeDriver::Place(theRecord.Header, theRecord.Node, theContext, aShape);
      if (theField == "geometry") {
        return aShape->Geometry().get();
      }
      if (theField == "appearance") {
        return aShape->Appearance().get();
      }
      return aShape.get();
    }
    case Role::AppearancePart: {
      opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
      VRMLRM_AppearanceDriver::Place(theRecord.Header, theRecord.Node, theContext, anAppearance);
      if (theField == "material") {
        return anAppearance->Material().get();
      }
      if (theField == "texture") {
        return anAppearance->Texture().get();
      }
      return anAppearance.get();
    }
    case Role::Child:
      break;
  }
  // A node that cannot be a child (a Script, a Viewpoint) gives an empty group.
  opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
  AppendStatementChild(theRecord.Header, theRecord.Node, *aGroup, theContext);
  return aGroup.get();
}

//! Whether a statement of a body is a node (or a USE of one): the first such gives the
//! instance its type. Declarations, ROUTEs and stray field values are none.
bool IsNodeStatement(const StatementHeader& theHeader)
{
  if (theHeader.keyword == VRMLBase_Keyword::Use) {
    return theHeader.field.empty() && !theHeader.name.empty();
  }
  return theHeader.field.empty() && !theHeader.type.empty() && theHeader.keyword != VRMLBase_Keyword::Proto;
}

} // namespace

VRMLRM_ProtoDriver::VRMLRM_ProtoDriver(std::string theName, std::vector<std::string> theSegments, std::vector<std::string> theNames,
                                       std::vector<std::string> theDefaults)
  : myName(std::move(theName)), mySegments(std::move(theSegments)), myFieldNames(std::move(theNames)), myDefaults(std::move(theDefaults))
{
  // Name segments are the odd ones; each refers to a declared field or to nothing.
  for (std::size_t i = 1; i < mySegments.size(); i += 2) {
    std::size_t aField = VRMLRM_ProtoFieldNames::npos;
    for (std::size_t j = 0; j < myFieldNames.Size(); ++j) {
      if (myFieldNames.Name(j) == mySegments[i]) {
        aField = j;
        break;
      }
    }
    myReferences.push_back(aField);
  }
}

std::shared_ptr<VRMLRM_ProtoDriver> VRMLRM_ProtoDriver::MakeProtoDriver(const std::string& theName, VRMLBase_View& theText)
{
  VRMLRM_Iterator p = theText.data();
  const VRMLRM_Iterator aLast = VRMLRM_End(theText);
  std::vector<VRMLRM_ProtoDeclaration> aDeclarations;
  if (VRMLRM_ProtoRules::Interface(p, aLast, aDeclarations)) {
    VRMLRM_Lexer::SkipTrash(p, aLast);
  } else {
    aDeclarations.clear(); // an interface that breaks off declares nothing; the body is looked for where it began
  }
  VRMLRM_Iterator aBodyStart = p;
  VRMLRM_Lexer::SkipTrash(aBodyStart, aLast);
  VRMLBase_View aBody;
  if (VRMLRM_ProtoRules::Body(aBodyStart, aLast, aBody)) {
    VRMLRM_Lexer::SkipTrash(aBodyStart, aLast);
    p = aBodyStart;
  }
  VRMLRM_MoveTo(theText, p);

  std::vector<std::string> aNames;
  std::vector<std::string> aDefaults;
  for (const VRMLRM_ProtoDeclaration& aDeclaration : aDeclarations) {
    if (!IsDeclarationKind(aDeclaration.Kind)) {
      continue;
    }
    const std::string aName(aDeclaration.Name.data(), aDeclaration.Name.size());
    bool isDeclared = false;
    for (const std::string& anOther : aNames) {
      isDeclared = isDeclared || anOther == aName;
    }
    if (!isDeclared) { // a name declared twice keeps its first default
      aNames.push_back(aName);
      aDefaults.emplace_back(aDeclaration.Default.data(), aDeclaration.Default.size());
    }
  }
  std::vector<std::string> aSegments;
  if (!aBody.empty()) {
    aSegments = VRMLRM_ProtoRules::SplitAtIs(aBody);
  }
  return std::shared_ptr<VRMLRM_ProtoDriver>(
    new VRMLRM_ProtoDriver(theName, std::move(aSegments), std::move(aNames), std::move(aDefaults)));
}

std::shared_ptr<VRMLRM_ProtoDriver> VRMLRM_ProtoDriver::Imported(const std::string& theName, const VRMLRM_ProtoDriver& theProto,
                                                             const std::shared_ptr<const VRMLRM_ProtoLibrary>& theLibrary)
{
  std::shared_ptr<VRMLRM_ProtoDriver> aCopy(new VRMLRM_ProtoDriver(theProto));
  aCopy->myName = theName;
  aCopy->myLibrary = theLibrary;
  return aCopy;
}

void VRMLRM_ProtoDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  PasteAs(theText, theContext, theNode, std::string());
}

void VRMLRM_ProtoDriver::PasteAs(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode,
                                 const std::string& theField) const
{
  theNode.reset();
  const char* anInstance = theText.data();

  // The instance's values; of a field given twice the first counts.
  std::vector<std::pair<std::size_t, VRMLBase_View>> anEntries;
  VRMLRM_Iterator aFirst = theText.data();
  if (VRMLRM_ProtoRules::Instance(aFirst, VRMLRM_End(theText), myFieldNames, anEntries)) {
    VRMLRM_MoveTo(theText, aFirst);
  }
  std::vector<const VRMLBase_View*> aGiven(myFieldNames.Size(), nullptr);
  for (const auto& anEntry : anEntries) {
    if (aGiven[anEntry.first] == nullptr) {
      aGiven[anEntry.first] = &anEntry.second;
    }
  }
  auto aValueOf = [&](std::size_t theSegment) -> VRMLBase_View {
    const std::size_t aField = myReferences[theSegment / 2];
    if (aField == VRMLRM_ProtoFieldNames::npos) {
      return VRMLBase_View(); // neither given nor declared: nothing
    }
    return aGiven[aField] != nullptr ? *aGiven[aField] : VRMLBase_View(myDefaults[aField]);
  };

  // The expanded text, charged to the parse before it is built.
  std::size_t aSize = 0;
  for (std::size_t i = 0; i < mySegments.size(); ++i) {
    aSize += i % 2 == 0 ? mySegments[i].size() : aValueOf(i).size();
  }
  VRMLRM_ParserContext::ExpansionScope anExpansion(theContext, anInstance, aSize);
  // A buffer of exactly the text's size, like the mapped file: nothing may read past it.
  std::unique_ptr<char[]> anExpanded(new char[aSize == 0 ? 1 : aSize]);
  char* anEnd = anExpanded.get();
  std::vector<VRMLRM_ParserContext::ValueRegion> aValues; // the values the instance gave, with their names' scope
  for (std::size_t i = 0; i < mySegments.size(); ++i) {
    const VRMLBase_View aPiece = i % 2 == 0 ? VRMLBase_View(mySegments[i]) : aValueOf(i);
    std::copy(aPiece.begin(), aPiece.end(), anEnd);
    const std::size_t aField = i % 2 == 1 ? myReferences[i / 2] : VRMLRM_ProtoFieldNames::npos;
    if (aField != VRMLRM_ProtoFieldNames::npos && aGiven[aField] != nullptr && !aPiece.empty()) {
      aValues.push_back(VRMLRM_ParserContext::ValueRegion{anEnd, anEnd + aPiece.size(), aPiece.data()});
    }
    anEnd += aPiece.size();
  }

  // Its statements, read over the parse's own context. The first node is the one placed
  // (it gives the instance its type); the others are read for their names and left out.
  Record aPlaced;
  bool isFirstSeen = false;
  VRMLBase_View aText(anExpanded.get(), aSize);
  // The guard watches the expansion while it is read and the text around it again
  // afterwards, as if the expansion had not been there: a statement that expands an
  // instance but does not advance is a stall all the same.
  const VRMLBase_ParserHangupDetector anOuterGuard = theContext.Guard();
  try {
    // (Urls in the body resolve against the file it was written in: see FileOf.)
    const VRMLRM_ParserContext::BodyScope aScope(theContext, aText, aValues, anInstance, myLibrary.get());
    while (!aText.empty()) {
      Record aRecord;
      ReadStatementHeader(aRecord.Header, aText, theContext.Guard());
      PasteStatement(aRecord.Header, aText, theContext, aRecord.Node);
      if (!isFirstSeen && IsNodeStatement(aRecord.Header)) {
        aPlaced = std::move(aRecord);
        isFirstSeen = true;
      }
    }
    theNode = isFirstSeen && (aPlaced.Node || aPlaced.Header.keyword == VRMLBase_Keyword::Use) ? Wrap(aPlaced, theField, theContext) : nullptr;
  } catch (const VRMLBase_InvalidFile& anError) {
    if (myLibrary) {
      // The body of another file's PROTO: as for an Inline's file, what cannot be read
      // there is a warning of this file and the instance gives nothing.
      theContext.Guard() = anOuterGuard;
      theNode.reset();
      theContext.Warn(VRMLBase_WarningKind::UnreadableInline, anInstance, InExpansion(myName, anError.Detail()));
      return;
    }
    // The expansion is gone with this frame: the error points at the instance in the
    // text around it instead, and says what went wrong inside.
    throw VRMLBase_InvalidFile(anInstance, InExpansion(myName, anError.Detail()));
  }
  theContext.Guard() = anOuterGuard;
}

} // namespace internal
} // namespace tevra
