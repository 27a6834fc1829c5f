#include "X3DGeometry3D_IndexedFaceSet.hxx"

namespace tevra {

namespace {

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

void X3DGeometry3D_IndexedFaceSet::SetCornerTriangles(const opencascade::handle<X3DBase_MFTriangle> (&theLists)[4])
{
  for (int i = 0; i < 4; ++i) {
    myTriangles[i] = theLists[i];
  }
  myCoordIndex.Nullify();
  myNormalIndex.Nullify();
  myColorIndex.Nullify();
  myTexCoordIndex.Nullify();
  myIsTriangleList = true;
}

opencascade::handle<X3DBase_MFInt32> X3DGeometry3D_IndexedFaceSet::Flat(Corners theList, const opencascade::handle<X3DBase_MFInt32>& theOwn) const
{
  return HasCornerTriangles() ? Laid(myTriangles[theList]) : theOwn;
}

void X3DGeometry3D_IndexedFaceSet::Flatten()
{
  // Lists that shared one block share one flat list.
  opencascade::handle<X3DBase_MFInt32> aFlat[4];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < i && aFlat[i].IsNull(); ++j) {
      if (!myTriangles[i].IsNull() && myTriangles[j] == myTriangles[i]) {
        aFlat[i] = aFlat[j];
      }
    }
    if (aFlat[i].IsNull()) {
      aFlat[i] = Laid(myTriangles[i]);
    }
  }
  for (opencascade::handle<X3DBase_MFTriangle>& aList : myTriangles) {
    aList.Nullify();
  }
  myCoordIndex = aFlat[Corners_Coord];
  myNormalIndex = aFlat[Corners_Normal];
  myColorIndex = aFlat[Corners_Color];
  myTexCoordIndex = aFlat[Corners_TexCoord];
}

} // namespace tevra
