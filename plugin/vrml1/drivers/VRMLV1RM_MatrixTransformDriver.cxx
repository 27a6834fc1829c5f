/*
 * Reads the single field of a matrix transform.
 */
#include <vrml1/drivers/VRMLV1RM_MatrixTransformDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_MatrixTransformDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_MatrixTransform>(theText, theContext, theEntity, [&](VRMLV1Schema_MatrixTransform& theEntity, const VRMLBase_View& theName) {
    if (theName == "matrix") {
      // VRML 1.0 writes sixteen numbers row by row, with the translation in the last row; this
      // driver does not rearrange the result.
      VRMLRM_ParserHelper::Parse(theText, theEntity.Matrix);
    }
  });
}

} // namespace internal
} // namespace tevra
