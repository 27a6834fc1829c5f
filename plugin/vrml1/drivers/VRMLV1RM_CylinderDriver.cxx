/*
 * Reads a cylinder's parts, radius and height, choosing the reader by the field name.
 */
#include <vrml1/drivers/VRMLV1RM_CylinderDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_CylinderDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  // theText is captured by reference: a value read here moves the same view that the body loop
  // goes on reading from.
  PasteEntityFields<VRMLV1Schema_Cylinder>(theText, theContext, theEntity, [&](VRMLV1Schema_Cylinder& theEntity, const VRMLBase_View& theName) {
    if (theName == "parts") {
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.Parts);
    } else if (theName == "radius") {
      ReadFloat(theText, theEntity.Radius);
    } else if (theName == "height") {
      ReadFloat(theText, theEntity.Height);
    }
  });
}

} // namespace internal
} // namespace tevra
