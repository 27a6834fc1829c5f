#include <vrml2/drivers/VRMLRM_ShapeDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

void VRMLRM_ShapeDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(theHeader, theText, theContext, aNode);
    if (!aNode && theHeader.keyword != "USE") {
      return;
    }
    // the node's kind decides the slot; the field name only for a USE
    if (dynamic_cast<X3DShape_X3DAppearanceNode*>(aNode.get()) != nullptr || theHeader.type == "appearance") {
      FillSlot(theHeader, aNode, theContext, aShape, aShape->Appearance());
    } else if (dynamic_cast<X3DRendering_X3DGeometryNode*>(aNode.get()) != nullptr || theHeader.type == "geometry") {
      FillSlot(theHeader, aNode, theContext, aShape, aShape->Geometry());
    }
  });
  theNode = aShape.get();
}

} // namespace internal
} // namespace tevra
