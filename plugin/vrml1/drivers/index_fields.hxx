#ifndef VRMLV1RM_index_fields_HeaderFile
#define VRMLV1RM_index_fields_HeaderFile

#include <syntax/body_loops.hxx>
#include <vrml1/parser.hxx>

namespace tevra {
namespace internal {

//! The four index lists that face and line sets share; true when theName is one.
template <typename IndexedSet>
bool ReadIndexField(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, const VRMLBase_View& theName, IndexedSet& theSet)
{
  if (theName == "coordIndex") {
    AppendArray(theText, theContext, theSet.CoordIndex);
  } else if (theName == "materialIndex") {
    AppendArray(theText, theContext, theSet.MaterialIndex);
  } else if (theName == "normalIndex") {
    AppendArray(theText, theContext, theSet.NormalIndex);
  } else if (theName == "textureCoordIndex") {
    AppendArray(theText, theContext, theSet.TextureCoordIndex);
  } else {
    return false;
  }
  return true;
}

} // namespace internal
} // namespace tevra

#endif
