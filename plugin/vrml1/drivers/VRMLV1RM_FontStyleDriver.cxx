/*
 * Reads a font style, with size going through the float reader and family and style through the
 * VRML 1.0 helper.
 */
#include <vrml1/drivers/VRMLV1RM_FontStyleDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_FontStyleDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_FontStyle>(theText, theContext, theEntity, [&](VRMLV1Schema_FontStyle& theEntity, const VRMLBase_View& theName) {
    if (theName == "size") {
      ReadFloat(theText, theEntity.Size);
    } else if (theName == "family") {
      // The type of the member passed selects the form of Parse, so changing that type changes
      // what is read.
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.Family);
    } else if (theName == "style") {
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.Style);
    }
  });
}

} // namespace internal
} // namespace tevra
