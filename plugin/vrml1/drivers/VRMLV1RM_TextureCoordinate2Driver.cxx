/*
 * Reads the list of 2D texture points of a TextureCoordinate2 node.
 */
#include <vrml1/drivers/VRMLV1RM_TextureCoordinate2Driver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_TextureCoordinate2Driver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_TextureCoordinate2>(theText, theContext, theEntity, [&](VRMLV1Schema_TextureCoordinate2& theEntity, const VRMLBase_View& theName) {
    if (theName == "point") {
      // Shapes refer to these points by their place in the list, counted from 0, so the order of
      // the text matters.
      AppendArray(theText, theContext, theEntity.Point);
    }
  });
}

} // namespace internal
} // namespace tevra
