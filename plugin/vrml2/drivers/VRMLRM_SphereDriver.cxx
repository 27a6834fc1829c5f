/*
 * Reads a sphere body into a new node, taking only `radius`; without that field the node keeps the
 * radius it was constructed with.
 */
#include <vrml2/drivers/VRMLRM_SphereDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_SphereDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGeometry3D_Sphere> aSphere(new X3DGeometry3D_Sphere());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "radius") {
      ReadFloat(theText, aSphere->Radius());
    }
  });
  theNode = aSphere;
}

} // namespace internal
} // namespace tevra
