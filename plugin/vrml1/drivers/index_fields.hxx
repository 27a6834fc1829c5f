#ifndef VRMLV1RM_index_fields_HeaderFile
#define VRMLV1RM_index_fields_HeaderFile

#include <vrml2/drivers/body_loops.hxx>

namespace tevra {
namespace internal {

//! The four index lists that face and line sets share; true when theName is one.
template <typename IndexedSet>
bool ReadIndexField(VRMLBase_View& theText, const VRMLBase_View& theName, IndexedSet& theSet)
{
  if (theName == "coordIndex") {
    AppendArray(theText, theSet.CoordIndex);
  } else if (theName == "materialIndex") {
    AppendArray(theText, theSet.MaterialIndex);
  } else if (theName == "normalIndex") {
    AppendArray(theText, theSet.NormalIndex);
  } else if (theName == "textureCoordIndex") {
    AppendArray(theText, theSet.TextureCoordIndex);
  } else {
    return false;
  }
  return true;
}

} // namespace internal
} // namespace tevra

#endif
