/*
 * Reads a box's three extents, each a float of its own, so the body may give them in any order.
 */
#include <vrml1/drivers/VRMLV1RM_CubeDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_CubeDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  // The handle is set after the body is read; an exception on the way leaves it as it was.
  PasteEntityFields<VRMLV1Schema_Cube>(theText, theContext, theEntity, [&](VRMLV1Schema_Cube& theEntity, const VRMLBase_View& theName) {
    if (theName == "width") {
      ReadFloat(theText, theEntity.Width);
    } else if (theName == "height") {
      ReadFloat(theText, theEntity.Height);
    } else if (theName == "depth") {
      ReadFloat(theText, theEntity.Depth);
    }
  });
}

} // namespace internal
} // namespace tevra
