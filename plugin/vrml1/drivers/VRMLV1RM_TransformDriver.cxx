/*
 * Reads the five parts of a transform into separate members and multiplies nothing, so the order
 * in which the body lists them has no effect.
 */
#include <vrml1/drivers/VRMLV1RM_TransformDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_TransformDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Transform>(theText, theContext, theEntity, [&](VRMLV1Schema_Transform& theEntity, const VRMLBase_View& theName) {
    if (theName == "translation") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.Translation);
    } else if (theName == "rotation") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.Rotation);
    } else if (theName == "scaleFactor") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.ScaleFactor);
    } else if (theName == "scaleOrientation") {
      // VRML fixes how the parts combine: the scale acts about center along the axes this rotation
      // gives, then come the rotation and the translation.
      VRMLRM_ParserHelper::Parse(theText, theEntity.ScaleOrientation);
    } else if (theName == "center") {
      VRMLRM_ParserHelper::Parse(theText, theEntity.Center);
    }
  });
}

} // namespace internal
} // namespace tevra
