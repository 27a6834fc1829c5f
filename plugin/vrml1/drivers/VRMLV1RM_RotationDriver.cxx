/*
 * Reads the body of a Rotation node into a new entity: the shared body loop passes in the field
 * names it meets, and `rotation` is the one read here.
 */
#include <vrml1/drivers/VRMLV1RM_RotationDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_RotationDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Rotation>(theText, theContext, theEntity, [&](VRMLV1Schema_Rotation& theEntity, const VRMLBase_View& theName) {
    if (theName == "rotation") {
      ReadFixed(theText, theContext, theName, theEntity.Rotation);
    }
  });
}

} // namespace internal
} // namespace tevra
