/*
 * Turns the values of geometry and grouping fields into scene nodes once a statement header has
 * been read. For normals, colours and texture coordinates, the property node is created first and
 * its array is then read or left waiting for a USE, so DEF and USE share the array rather than the
 * node. Children go statement by statement through PasteStatement and AppendStatementChild, which
 * share the DEF/USE registry of the parse context.
 */
#include <vrml2/drivers/field_readers.hxx>

#include <scene/VRMLBase_Keyword.hxx>
#include <scene/VRMLBase_NodeFields.hxx>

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

//! A flag given as `field TRUE` (any other word is FALSE); false when the header names none.
bool PasteGeometryFlag(const StatementHeader& theHeader, X3DRendering_X3DComposedGeometryNode& theGeometry)
{
  bool isFlag = false;
  VRMLBase_ForGeometryFlags(theGeometry, [&](const char* theField, bool& theValue, bool) {
    // The header reads `ccw FALSE` as field "ccw" and type "FALSE", so the value is already in the
    // header and no text is consumed here.
    if (!isFlag && theHeader.field == theField) {
      theValue = VRMLBase_View(theHeader.type) == VRMLBase_KeywordText(VRMLBase_Keyword::True);
      isFlag = true;
    }
  });
  return isFlag;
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
  } else if (theHeader.field.empty() || !PasteGeometryFlag(theHeader, theGeometry)) {
    // Nothing has been taken from theText on this path, so the caller can still try the statement
    // as something else.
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
  // The node must exist even for a USE, since it is the owner registered with the waiting array
  // slot.
  const opencascade::handle<X3DRendering_Color> aColor = Attach(theGeometry.Color());
  PasteSharedArray(theHeader, theText, theContext, aColor, aColor->Color());
  return true;
}

void ParseChildren(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_X3DGroupingNode& theGroup)
{
  // With no body node set, WarnPassedOver reports an unknown word here even when no brace follows
  // it.
  const VRMLBase_NodeScope aList(theContext.BodyNode(), nullptr); // statements, not fields
  const bool isList = IsNext(theText, VRMLRM_Token::OpenBracket);
  if (isList) {
    ConsumeOpenBracket(theText);
  }
  for (;;) {
    // Tested before each header, so `[]` appends nothing.
    if (isList && IsNext(theText, VRMLRM_Token::CloseBracket)) {
      ConsumeCloseBracket(theText);
      return;
    }
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(aHeader, theText, theContext, aNode);
    // A USE leaves aNode null but still takes an entry: in an empty group, `[ USE A Group {} ]`
    // gives entry 0 waiting for A and the Group at 1.
    AppendStatementChild(aHeader, aNode, theGroup, theContext);
    if (!isList) {
      return;
    }
  }
}

} // namespace internal
} // namespace tevra
