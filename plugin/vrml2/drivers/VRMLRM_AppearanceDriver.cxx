/*
 * Builds an appearance node from the statements of its body: Paste turns each statement into a
 * node, and Place sorts that node into a slot.
 */
#include <vrml2/drivers/VRMLRM_AppearanceDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_AppearanceDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                    boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(theHeader, theText, theContext, aNode);
    Place(theHeader, aNode, theContext, anAppearance);
  });
  // theNode takes its own reference before anAppearance gives up the one it holds.
  theNode = anAppearance.get();
}

void VRMLRM_AppearanceDriver::Place(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode,
                                    VRMLRM_ParserContext& theContext, const opencascade::handle<X3DShape_Appearance>& theAppearance)
{
  // Without a node there is nothing to place, except for a USE, which still has to reach FillSlot
  // with its header.
  if (!theNode && theHeader.keyword != VRMLBase_Keyword::Use) {
    return;
  }
  // A USE without a node has just its field name to go by: `material USE M` comes here through the
  // type "material".
  if ((theNode && theNode->IsKind(STANDARD_TYPE(X3DShape_X3DMaterialNode))) || theHeader.type == "material") {
    FillSlot(theHeader, theNode, theContext, theAppearance, theAppearance->Material());
  } else if ((theNode && theNode->IsKind(STANDARD_TYPE(X3DTexturing_X3DTextureNode))) || theHeader.type == "texture") {
    FillSlot(theHeader, theNode, theContext, theAppearance, theAppearance->Texture());
  }
}

} // namespace internal
} // namespace tevra
