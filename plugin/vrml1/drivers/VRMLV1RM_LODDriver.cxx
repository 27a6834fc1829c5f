#include <vrml1/drivers/VRMLV1RM_LODDriver.hxx>

#include <vrml1/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

void VRMLV1RM_LODDriver::Paste(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_EntityHandle& theEntity) const
{
  PasteGroup<VRMLV1Schema_LOD>(theText, theContext, theEntity, [&](VRMLV1Schema_LOD& theLOD, const StatementHeader& theHeader) {
    if (theHeader.type == "range") {
      AppendArray(theText, theContext, theLOD.Range);
    } else if (theHeader.type == "center") {
      // each component only when the one before it was read
      for (int i = 0; i < 3 && ReadFloat(theText, theLOD.Center[i]); ++i) {
      }
    } else {
      return false;
    }
    return true;
  });
}

} // namespace internal
} // namespace tevra
