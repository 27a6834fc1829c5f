/*
 * Reads a cylinder body into a new node, each known field going directly to its place in the node.
 */
#include <vrml2/drivers/VRMLRM_CylinderDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_CylinderDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                  boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGeometry3D_Cylinder> aCylinder(new X3DGeometry3D_Cylinder());
  // The callback keeps nothing between fields, so their order does not matter, and a field the
  // text leaves out stays as constructed.
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "height") {
      ReadFloat(theText, aCylinder->Height());
    } else if (theName == "radius") {
      ReadFloat(theText, aCylinder->Radius());
    } else if (theName == "side") {
      ReadBool(theText, aCylinder->Side());
    } else if (theName == "top") {
      ReadBool(theText, aCylinder->Top());
    } else if (theName == "bottom") {
      ReadBool(theText, aCylinder->Bottom());
    }
  });
  theNode = aCylinder;
}

} // namespace internal
} // namespace tevra
