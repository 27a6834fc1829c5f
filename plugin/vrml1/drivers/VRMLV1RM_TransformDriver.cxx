/*
 * Reads the body of a Transform node into a new entity. PasteEntityFields makes the entity and
 * runs the body loop; the lambda picks the member by field name and reads the value from the same
 * text. Fields may come in any order, and an absent one keeps its constructed value.
 */
#include <vrml1/drivers/VRMLV1RM_TransformDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_TransformDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Transform>(theText, theContext, theEntity, [&](VRMLV1Schema_Transform& theEntity, const VRMLBase_View& theName) {
    if (theName == "translation") {
      ReadFixed(theText, theContext, theName, theEntity.Translation);
    } else if (theName == "rotation") {
      ReadFixed(theText, theContext, theName, theEntity.Rotation);
    } else if (theName == "scaleFactor") {
      ReadFixed(theText, theContext, theName, theEntity.ScaleFactor);
    } else if (theName == "scaleOrientation") {
      ReadFixed(theText, theContext, theName, theEntity.ScaleOrientation);
    } else if (theName == "center") {
      ReadFixed(theText, theContext, theName, theEntity.Center);
    }
  });
}

} // namespace internal
} // namespace tevra
