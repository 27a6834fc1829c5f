#include <vrml2/drivers/VRMLRM_ShapeDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_ShapeDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(theHeader, theText, theContext, aNode);
    Place(theHeader, aNode, theContext, aShape);
  });
  theNode = aShape.get();
}

void VRMLRM_ShapeDriver::Place(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode,
                               VRMLRM_ParserContext& theContext, const opencascade::handle<X3DShape_Shape>& theShape)
{
  if (!theNode && theHeader.keyword != VRMLBase_Keyword::Use) {
    return;
  }
  // the node's kind decides the slot; the field name only for a USE (OCCT's type
  // check: no dynamic_cast, whose type names are compared across the libraries)
  if ((theNode && theNode->IsKind(STANDARD_TYPE(X3DShape_X3DAppearanceNode))) || theHeader.type == "appearance") {
    FillSlot(theHeader, theNode, theContext, theShape, theShape->Appearance());
  } else if ((theNode && theNode->IsKind(STANDARD_TYPE(X3DRendering_X3DGeometryNode))) || theHeader.type == "geometry") {
    FillSlot(theHeader, theNode, theContext, theShape, theShape->Geometry());
  }
}

} // namespace internal
} // namespace tevra
