/*
 * Fills a cone's parts and its two sizes, one field for each call of the lambda, in whatever order
 * the body gives them.
 */
#include <vrml1/drivers/VRMLV1RM_ConeDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_ConeDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  // A field the body leaves out keeps the value the new entity was constructed with.
  PasteEntityFields<VRMLV1Schema_Cone>(theText, theContext, theEntity, [&](VRMLV1Schema_Cone& theEntity, const VRMLBase_View& theName) {
    if (theName == "parts") {
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.Parts);
    } else if (theName == "bottomRadius") {
      ReadFloat(theText, theEntity.BottomRadius);
    } else if (theName == "height") {
      ReadFloat(theText, theEntity.Height);
    }
  });
}

} // namespace internal
} // namespace tevra
