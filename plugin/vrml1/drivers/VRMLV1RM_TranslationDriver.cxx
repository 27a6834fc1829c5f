/*
 * Reads the body of a Translation node into a new entity: the shared body loop passes in the field
 * names it meets, and `translation` is the one read here.
 */
#include <vrml1/drivers/VRMLV1RM_TranslationDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_TranslationDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Translation>(theText, theContext, theEntity, [&](VRMLV1Schema_Translation& theEntity, const VRMLBase_View& theName) {
    if (theName == "translation") {
      ReadFixed(theText, theContext, theName, theEntity.Translation);
    }
  });
}

} // namespace internal
} // namespace tevra
