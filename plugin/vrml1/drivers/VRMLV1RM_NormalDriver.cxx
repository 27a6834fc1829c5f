/*
 * Reads the list of normal vectors of a Normal node.
 */
#include <vrml1/drivers/VRMLV1RM_NormalDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_NormalDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteEntityFields<VRMLV1Schema_Normal>(theText, theContext, theEntity, [&](VRMLV1Schema_Normal& theEntity, const VRMLBase_View& theName) {
    if (theName == "vector") {
      // Which face or vertex a normal belongs to is not known here; the binding and the shape's
      // indices decide it.
      AppendArray(theText, theContext, theEntity.Vector);
    }
  });
}

} // namespace internal
} // namespace tevra
