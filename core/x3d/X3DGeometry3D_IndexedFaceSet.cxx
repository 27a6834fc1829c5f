/*
 * Converts a face set's index lists from triangles to flat integers. Const reads go through Flat
 * and leave the stored form alone; non-const accessors go through Flatten, which replaces it.
 */
#include "X3DGeometry3D_IndexedFaceSet.hxx"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tevra {

namespace {

// Triangles (0, 1, 2) and (2, 1, 3) become 0 1 2 2 1 3, without -1. Null stays null, meaning no
// such index.
opencascade::handle<X3DBase_MFInt32> Laid(const opencascade::handle<X3DBase_MFTriangle>& theTriangles)
{
  if (theTriangles.IsNull()) {
    return opencascade::handle<X3DBase_MFInt32>();
  }
  opencascade::handle<X3DBase_MFInt32> aFlat = new X3DBase_MFInt32();
  aFlat->Values().reserve(3 * theTriangles->Size());
  for (const std::array<int32_t, 3>& aTriangle : theTriangles->Values()) {
    aFlat->Values().insert(aFlat->Values().end(), aTriangle.begin(), aTriangle.end());
  }
  return aFlat;
}

} // namespace

const opencascade::handle<X3DBase_MFTriangle> X3DGeometry3D_IndexedFaceSet::THE_NO_TRIANGLES;

void X3DGeometry3D_IndexedFaceSet::SetCornerTriangles(const opencascade::handle<X3DBase_MFTriangle> (&theLists)[4])
{
  TriangleLists aLists;
  std::copy(std::begin(theLists), std::end(theLists), aLists.begin());
  myLists = std::move(aLists);
  myIsTriangleList = true;
}

opencascade::handle<X3DBase_MFInt32> X3DGeometry3D_IndexedFaceSet::Flat(Corners theList) const
{
  if (const FlatLists* aFlat = std::get_if<FlatLists>(&myLists)) {
    // This is the stored handle, so the caller shares the array; laid-out triangles are a fresh
    // copy.
    return (*aFlat)[theList];
  }
  return HasCornerTriangles() ? Laid(CornerTriangles(theList)) : opencascade::handle<X3DBase_MFInt32>();
}

void X3DGeometry3D_IndexedFaceSet::Flatten()
{
  // Lists that shared one block share one flat list; without coordinate triangles there
  // are no flat lists.
  const TriangleLists& aTriangles = std::get<TriangleLists>(myLists);
  FlatLists aFlat;
  for (int i = 0; i < 4 && HasCornerTriangles(); ++i) {
    // If normals use the coordinates' block, i = 1 matches j = 0 and takes its flat list.
    for (int j = 0; j < i && aFlat[i].IsNull(); ++j) {
      if (!aTriangles[i].IsNull() && aTriangles[j] == aTriangles[i]) {
        aFlat[i] = aFlat[j];
      }
    }
    if (aFlat[i].IsNull()) {
      aFlat[i] = Laid(aTriangles[i]);
    }
  }
  // This destroys the triangle lists aTriangles refers to, so it must come last.
  myLists = std::move(aFlat);
}

X3DGeometry3D_IndexedFaceSet::~X3DGeometry3D_IndexedFaceSet() = default;

} // namespace tevra
