#include <vrml2/drivers/VRMLRM_BillboardDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

namespace {

//! Passes over names up to theType (DEF names included), runs theBody there, and ends
//! after the `}` that closes that node. A USE or a node of another type is passed over
//! whole, leaving the `}` of the enclosing node to it.
template <typename Body>
void ParseExpectedNode(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, const char* theType, Body&& theBody)
{
  if (IsNext(theText, VRMLRM_Token::CloseBrace)) {
    ConsumeCloseBracket(theText);
    return;
  }
  for (;;) {
    const auto aName = ReadFieldName(theText);
    theContext.Guard().Update(theText);
    if (aName == theType) {
      theBody();
    } else if (aName == "USE") {
      ReadFieldName(theText);
      theContext.Guard().Update(theText);
      return;
    } else if (!aName.empty() && IsNext(theText, VRMLRM_Token::OpenBrace)) {
      SkipOver(theText);
      return;
    }
    if (IsNext(theText, VRMLRM_Token::CloseBrace)) {
      ConsumeCloseBracket(theText);
      return;
    }
  }
}

//! `{ fields` of a node inside the label; the closing `}` is left to ParseExpectedNode.
template <typename OnField>
void ReadLabelBody(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, OnField&& theOnField)
{
  ConsumeOpenBracket(theText);
  ReadFields(theText, theContext, theOnField);
}

void ReadFontStyle(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "size") {
      ReadFloat(theText, theLabel.Size());
    }
  });
}

void ReadText(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "string") {
      VRMLRM_ParserHelper::Parse(theText, theLabel.Text());
    } else if (theName == "fontStyle") {
      ParseExpectedNode(theText, theContext, "FontStyle", [&] { ReadFontStyle(theText, theContext, theLabel); });
    }
  });
}

void ReadMaterial(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "diffuseColor") {
      VRMLRM_ParserHelper::Parse(theText, theLabel.Color());
    }
  });
}

void ReadAppearance(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theLabel)
{
  ReadLabelBody(theText, theContext, [&](const auto& theName) {
    if (theName == "material") {
      ParseExpectedNode(theText, theContext, "Material", [&] { ReadMaterial(theText, theContext, theLabel); });
    }
  });
}

void ReadShape(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theLabel)
{
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "appearance") {
      ParseExpectedNode(theText, theContext, "Appearance", [&] { ReadAppearance(theText, theContext, theLabel); });
    } else if (theName == "geometry") {
      ParseExpectedNode(theText, theContext, "Text", [&] { ReadText(theText, theContext, theLabel); });
    }
  });
}

//! The children of a billboard: only the text of its shapes is kept.
void ReadLabel(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_Billboard& theLabel)
{
  const bool isList = IsNext(theText, VRMLRM_Token::OpenBracket);
  if (isList) {
    ConsumeOpenBracket(theText);
  }
  for (;;) {
    if (isList && IsNext(theText, VRMLRM_Token::CloseBracket)) {
      break;
    }
    const auto aName = ReadFieldName(theText);
    theContext.Guard().Update(theText);
    if (aName == "Shape") {
      ReadShape(theText, theContext, theLabel);
    }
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
      ReadLabel(theText, theContext, *aBillboard);
    }
  });
  theNode = aBillboard;
}

} // namespace internal
} // namespace tevra
