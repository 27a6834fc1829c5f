/*
 * Reads where a point set starts in the current coordinates and how many points it takes.
 */
#include <vrml1/drivers/VRMLV1RM_PointSetDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_PointSetDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_PointSet>(theText, theContext, theEntity, [&](VRMLV1Schema_PointSet& theEntity, const VRMLBase_View& theName) {
    if (theName == "startIndex") {
      ReadInt32(theText, theEntity.StartIndex);
    } else if (theName == "numPoints") {
      // VRML 1.0 uses -1 for all the remaining points, so a negative count must be kept as read.
      ReadInt32(theText, theEntity.NumPoints);
    }
  });
}

} // namespace internal
} // namespace tevra
