/*
 * Reads a cone body field by field straight into a new node, so a field missing from the text
 * keeps the value the constructor gave it.
 */
#include <vrml2/drivers/VRMLRM_ConeDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLRM_ConeDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  boost::intrusive_ptr<X3DGeometry3D_Cone> aCone(new X3DGeometry3D_Cone());
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "height") {
      ReadFloat(theText, aCone->Height());
    } else if (theName == "bottomRadius") {
      ReadFloat(theText, aCone->BottomRadius());
    } else if (theName == "side") {
      ReadBool(theText, aCone->Side());
    } else if (theName == "bottom") {
      ReadBool(theText, aCone->Bottom());
    }
  });
  // Handed over after the whole body is read, so an exception on the way leaves theNode untouched.
  theNode = aCone;
}

} // namespace internal
} // namespace tevra
