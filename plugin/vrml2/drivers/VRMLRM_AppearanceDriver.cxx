#include <vrml2/drivers/VRMLRM_AppearanceDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

void VRMLRM_AppearanceDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                    boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
  ReadNodeStatements(theText, theContext, [&](const StatementHeader& theHeader) {
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(theHeader, theText, theContext, aNode);
    if (dynamic_cast<X3DShape_X3DMaterialNode*>(aNode.get()) != nullptr) {
      FillSlot(theHeader, aNode, theContext, anAppearance, anAppearance->Material());
    } else if (!aNode && theHeader.keyword != "USE") {
      return;
    } else if (theHeader.type == "material") {
      FillSlot(theHeader, aNode, theContext, anAppearance, anAppearance->Material());
    } else if (dynamic_cast<X3DTexturing_X3DTextureNode*>(aNode.get()) != nullptr || theHeader.type == "texture") {
      FillSlot(theHeader, aNode, theContext, anAppearance, anAppearance->Texture());
    }
  });
  theNode = anAppearance.get();
}

} // namespace internal
} // namespace tevra
