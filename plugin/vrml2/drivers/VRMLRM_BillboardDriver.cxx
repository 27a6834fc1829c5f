#include <vrml2/drivers/VRMLRM_BillboardDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

#include <scene/VRMLBase_NodeNames.hxx>

namespace tevra {
namespace internal {

namespace {

//! What ParseExpectedNode met.
enum class Expected
{
  Found, //!< the node of the type, read by the body
  Other, //!< a USE or a node of another type, passed over
  Left   //!< a node of another type, left unread in front of its `{`
};

//! Passes over names up to theType (DEF names included), runs theBody there, and ends
//! after the `}` that closes that node. A USE or a node of another type is passed over
//! whole, leaving the `}` of the enclosing node to it; with theLeavesOther a node of
//! another type is left where it starts instead.
template <typename Body>
Expected ParseExpectedNode(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, const char* theType, Body&& theBody,
                           bool theLeavesOther = false)
{
  if (IsNext(theText, VRMLRM_Token::CloseBrace)) {
    ConsumeCloseBracket(theText);
    return Expected::Other;
  }
  Expected aResult = Expected::Other;
  for (;;) {
    const auto aName = ReadFieldName(theText);
    theContext.Guard().Update(theText);
    if (aName == theType) {
      theBody();
      aResult = Expected::Found;
    } else if (aName == "USE") {
      ReadFieldName(theText);
      theContext.Guard().Update(theText);
      return aResult;
    } else if (!aName.empty() && IsNext(theText, VRMLRM_Token::OpenBrace)) {
      if (theLeavesOther) {
        return Expected::Left;
      }
      SkipOver(theText);
      return aResult;
    }
    if (IsNext(theText, VRMLRM_Token::CloseBrace)) {
      ConsumeCloseBracket(theText);
      return aResult;
    }
  }
}

//! What the text shapes of a billboard set; kept aside until a shape proves to be text.
struct Label
{
  Base_String Text;
  float Size;
  ModelData_Color Color;
};

//! The geometry a billboard's shape was seen to hold.
enum class ShapeGeometry
{
  None,
  Text,
  Other
};

//! `{ fields` of a node inside the label; the closing `}` is left to ParseExpectedNode.
template <typename OnField>
void ReadLabelBody(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, OnField&& theOnField)
{
  ConsumeOpenBracket(theText);
  ReadFields(theText, theContext, theOnField);
}

void ReadFontStyle(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, Label& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "size") {
      ReadFloat(theText, theLabel.Size);
    }
  });
}

void ReadText(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, Label& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "string") {
      VRMLRM_ParserHelper::Parse(theText, theLabel.Text);
    } else if (theName == "fontStyle") {
      ParseExpectedNode(theText, theContext, VRMLBase_NodeName::FontStyle, [&] { ReadFontStyle(theText, theContext, theLabel); });
    }
  });
}

void ReadMaterial(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, Label& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "diffuseColor") {
      VRMLRM_ParserHelper::Parse(theText, theLabel.Color);
    }
  });
}

void ReadAppearance(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, Label& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "material") {
      ParseExpectedNode(theText, theContext, "Material", [&] { ReadMaterial(theText, theContext, theLabel); });
    }
  });
}

//! The shape's body as far as it tells whether the shape is a label: all of it for a text
//! shape; up to the geometry's own body for another geometry, which is left unread, so
//! that a shape read again as a child (and billboards nested in its geometry) is not
//! passed over once more for each billboard around it.
ShapeGeometry ReadShape(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, Label& theLabel)
{
  ShapeGeometry aGeometry = ShapeGeometry::None;
  ConsumeOpenBracket(theText);
  while (!IsNext(theText, VRMLRM_Token::CloseBrace)) {
    const auto aName = ReadFieldName(theText);
    theContext.Guard().Update(theText);
    if (theContext.ReadFieldProto(aName, theText)) {
      continue;
    }
    if (aName == "appearance") {
      ParseExpectedNode(theText, theContext, "Appearance", [&] { ReadAppearance(theText, theContext, theLabel); });
    } else if (aName == "geometry") {
      const Expected aFound =
        ParseExpectedNode(theText, theContext, VRMLBase_NodeName::Text, [&] { ReadText(theText, theContext, theLabel); }, true);
      if (aFound != Expected::Found) {
        return ShapeGeometry::Other;
      }
      aGeometry = ShapeGeometry::Text;
    }
  }
  ConsumeCloseBracket(theText);
  return aGeometry;
}

//! Reads the shape after its header into the label when it is a text shape (or one
//! without geometry); otherwise leaves text, guard and billboard as they were and
//! returns false, so that the shape can be read as a child.
bool ReadLabelShape(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theBillboard)
{
  VRMLBase_View aText = theText;
  const VRMLBase_ParserHangupDetector aGuard = theContext.Guard();
  // read on trial, and maybe again as a child: it warns of nothing itself
  const VRMLBase_NodeScope aNoFields(theContext.BodyNode(), nullptr);
  const VRMLRM_RouteWatchScope aNoRoutes(nullptr);
  Label aLabel{theBillboard.Text(), theBillboard.Size(), theBillboard.Color()};
  if (ReadShape(aText, theContext, aLabel) == ShapeGeometry::Other) {
    theContext.Guard() = aGuard;
    return false;
  }
  theText = aText;
  theBillboard.Text() = aLabel.Text;
  theBillboard.Size() = aLabel.Size;
  theBillboard.Color() = aLabel.Color;
  return true;
}

//! The children of a billboard: the text of its text shapes makes the label; every
//! child (text shapes too, geometry, groups, USE) is read as a child of the billboard.
void ReadChildren(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theBillboard)
{
  const bool isList = IsNext(theText, VRMLRM_Token::OpenBracket);
  if (isList) {
    ConsumeOpenBracket(theText);
  }
  for (;;) {
    if (isList && IsNext(theText, VRMLRM_Token::CloseBracket)) {
      break;
    }
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    // A text shape makes the label and, read once more as a child, the text's geometry.
    const VRMLBase_View aShape = theText;
    const VRMLBase_ParserHangupDetector aGuard = theContext.Guard();
    if (aHeader.type == "Shape" && aHeader.keyword != VRMLBase_Keyword::Use && ReadLabelShape(theText, theContext, theBillboard)) {
      theText = aShape;
      theContext.Guard() = aGuard;
    }
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(aHeader, theText, theContext, aNode);
    AppendStatementChild(aHeader, aNode, theBillboard, theContext);
    if (!isList) {
      return;
    }
  }
  ConsumeCloseBracket(theText);
}

} // namespace

void VRMLRM_BillboardDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                   boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGrouping_Billboard> aBillboard(new X3DGrouping_Billboard());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "children") {
      ReadChildren(theText, theContext, *aBillboard);
    }
  });
  theNode = aBillboard;
}

} // namespace internal
} // namespace tevra
