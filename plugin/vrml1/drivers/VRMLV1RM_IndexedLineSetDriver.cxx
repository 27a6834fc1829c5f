/*
 * Reads a line set with the same ReadIndexField call as the face set driver.
 */
#include <vrml1/drivers/VRMLV1RM_IndexedLineSetDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>
#include <vrml1/drivers/index_fields.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_IndexedLineSetDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_IndexedLineSet>(theText, theContext, theEntity, [&](VRMLV1Schema_IndexedLineSet& theEntity, const VRMLBase_View& theName) {
    // Only the entity's type differs from the face set's call, so that type is what can tell the
    // two apart.
    ReadIndexField(theText, theContext, theName, theEntity);
  });
}

} // namespace internal
} // namespace tevra
