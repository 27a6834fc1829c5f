/*
 * Reads the body of a Scale node into a new entity: the shared body loop passes in the field names
 * it meets, and `scaleFactor` is the one read here.
 */
#include <vrml1/drivers/VRMLV1RM_ScaleDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_ScaleDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Scale>(theText, theContext, theEntity, [&](VRMLV1Schema_Scale& theEntity, const VRMLBase_View& theName) {
    if (theName == "scaleFactor") {
      ReadFixed(theText, theContext, theName, theEntity.ScaleFactor);
    }
  });
}

} // namespace internal
} // namespace tevra
