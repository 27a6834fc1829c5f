/*
 * Reads four hints about a shape: three are words stored as enumerations, the last is a number.
 */
#include <vrml1/drivers/VRMLV1RM_ShapeHintsDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_ShapeHintsDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_ShapeHints>(theText, theContext, theEntity, [&](VRMLV1Schema_ShapeHints& theEntity, const VRMLBase_View& theName) {
    if (theName == "vertexOrdering") {
      // Each of these three members is passed with its own type, which decides the words that
      // Parse looks for.
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.VertexOrdering);
    } else if (theName == "shapeType") {
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.ShapeType);
    } else if (theName == "faceType") {
      VRMLV1RM_ParserHelper::Parse(theText, theEntity.FaceType);
    } else if (theName == "creaseAngle") {
      // VRML angles are in radians and no conversion is made here: 0.5 means about 29 degrees.
      ReadFloat(theText, theEntity.CreaseAngle);
    }
  });
}

} // namespace internal
} // namespace tevra
