/*
 * Reads the one field of a material binding, the word that goes into Value.
 */
#include <vrml1/drivers/VRMLV1RM_MaterialBindingDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_MaterialBindingDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_MaterialBinding>(theText, theContext, theEntity, [&](VRMLV1Schema_MaterialBinding& theEntity, const VRMLBase_View& theName) {
    // Another name is left unread by this lambda, and Value keeps what the constructor gave it.
    if (theName == "value") {
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.Value);
    }
  });
}

} // namespace internal
} // namespace tevra
