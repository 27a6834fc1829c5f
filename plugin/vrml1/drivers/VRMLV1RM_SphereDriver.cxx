/*
 * Reads the single field of a sphere.
 */
#include <vrml1/drivers/VRMLV1RM_SphereDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_SphereDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Sphere>(theText, theContext, theEntity, [&](VRMLV1Schema_Sphere& theEntity, const VRMLBase_View& theName) {
    // A body without a radius is accepted: the sphere then keeps the radius its constructor set.
    if (theName == "radius") {
      ReadFloat(theText, theEntity.Radius);
    }
  });
}

} // namespace internal
} // namespace tevra
