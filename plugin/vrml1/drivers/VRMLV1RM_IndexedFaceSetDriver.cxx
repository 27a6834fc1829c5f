/*
 * Reads a face set by passing each field name to ReadIndexField, which does the matching that
 * other drivers do in their lambda.
 */
#include <vrml1/drivers/VRMLV1RM_IndexedFaceSetDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>
#include <vrml1/drivers/index_fields.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_IndexedFaceSetDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_IndexedFaceSet>(theText, theContext, theEntity, [&](VRMLV1Schema_IndexedFaceSet& theEntity, const VRMLBase_View& theName) {
    // The line set driver depends on this function too.
    ReadIndexField(theText, theContext, theName, theEntity);
  });
}

} // namespace internal
} // namespace tevra
