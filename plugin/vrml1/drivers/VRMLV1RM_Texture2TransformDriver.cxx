/*
 * Reads the body of a Texture2Transform node into a new entity, field by field in whatever order
 * they come; a field that is absent keeps the value the entity was constructed with.
 */
#include <vrml1/drivers/VRMLV1RM_Texture2TransformDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_Texture2TransformDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Texture2Transform>(theText, theContext, theEntity, [&](VRMLV1Schema_Texture2Transform& theEntity, const VRMLBase_View& theName) {
    if (theName == "translation") {
      ReadFixed(theText, theContext, theName, theEntity.Translation);
    } else if (theName == "rotation") {
      // One number, so ReadFloat takes it; the other fields have several components and go through
      // ReadFixed.
      ReadFloat(theText, theEntity.Rotation);
    } else if (theName == "scaleFactor") {
      ReadFixed(theText, theContext, theName, theEntity.ScaleFactor);
    } else if (theName == "center") {
      ReadFixed(theText, theContext, theName, theEntity.Center);
    }
  });
}

} // namespace internal
} // namespace tevra
