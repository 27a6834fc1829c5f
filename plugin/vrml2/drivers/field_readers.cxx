#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

namespace {

//! Attaches a new property node to theSlot unless one is there; returns it.
template <typename T>
opencascade::handle<T> Attach(opencascade::handle<T>& theSlot)
{
  if (theSlot.IsNull()) {
    theSlot = new T();
  }
  return theSlot;
}

} // namespace

bool PasteComposedGeometryField(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                X3DRendering_X3DComposedGeometryNode& theGeometry)
{
  const std::string& aType = theHeader.type;
  if (aType == "normal" || aType == "Normal") {
    const opencascade::handle<X3DRendering_Normal> aNormal = Attach(theGeometry.Normal());
    PasteSharedArray(theHeader, theText, theContext, aNormal, aNormal->Vector());
  } else if (PasteColorField(theHeader, theText, theContext, theGeometry)) {
  } else if (aType == "texCoord" || aType == "TextureCoordinate") {
    const opencascade::handle<X3DRendering_TextureCoordinate> aTexCoord = Attach(theGeometry.TexCoord());
    PasteSharedArray(theHeader, theText, theContext, aTexCoord, aTexCoord->Point());
  } else if (theHeader.field == "ccw") {
    theGeometry.Ccw() = aType == "TRUE";
  } else if (theHeader.field == "colorPerVertex") {
    theGeometry.ColorPerVertex() = aType == "TRUE";
  } else if (theHeader.field == "normalPerVertex") {
    theGeometry.NormalPerVertex() = aType == "TRUE";
  } else {
    return false;
  }
  return true;
}

bool PasteColorField(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                     X3DRendering_X3DGeometryNode& theGeometry)
{
  if (theHeader.type != "color" && theHeader.type != "Color") {
    return false;
  }
  const opencascade::handle<X3DRendering_Color> aColor = Attach(theGeometry.Color());
  PasteSharedArray(theHeader, theText, theContext, aColor, aColor->Color());
  return true;
}

void ParseChildren(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_X3DGroupingNode& theGroup)
{
  const VRMLBase_NodeScope aList(theContext.BodyNode(), nullptr); // statements, not fields
  const bool isList = IsNext(theText, VRMLRM_Token::OpenBracket);
  if (isList) {
    ConsumeOpenBracket(theText);
  }
  for (;;) {
    if (isList && IsNext(theText, VRMLRM_Token::CloseBracket)) {
      ConsumeCloseBracket(theText);
      return;
    }
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(aHeader, theText, theContext, aNode);
    AppendStatementChild(aHeader, aNode, theGroup, theContext);
    if (!isList) {
      return;
    }
  }
}

} // namespace internal
} // namespace tevra
