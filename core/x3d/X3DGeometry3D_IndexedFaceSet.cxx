#include "X3DGeometry3D_IndexedFaceSet.hxx"

#include <new>
#include <utility>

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

const opencascade::handle<X3DBase_MFTriangle> X3DGeometry3D_IndexedFaceSet::THE_NO_TRIANGLES;

void X3DGeometry3D_IndexedFaceSet::SetCornerTriangles(const opencascade::handle<X3DBase_MFTriangle> (&theLists)[4])
{
  if (!myIsHeldAsTriangles) {
    for (opencascade::handle<X3DBase_MFInt32>& aList : myLists.Flat) {
      aList.~handle();
    }
    for (opencascade::handle<X3DBase_MFTriangle>& aList : myLists.Triangles) {
      new (&aList) opencascade::handle<X3DBase_MFTriangle>();
    }
    myIsHeldAsTriangles = true;
  }
  for (int i = 0; i < 4; ++i) {
    myLists.Triangles[i] = theLists[i];
  }
  myIsTriangleList = true;
}

opencascade::handle<X3DBase_MFInt32> X3DGeometry3D_IndexedFaceSet::Flat(Corners theList) const
{
  if (!myIsHeldAsTriangles) {
    return myLists.Flat[theList];
  }
  return HasCornerTriangles() ? Laid(myLists.Triangles[theList]) : opencascade::handle<X3DBase_MFInt32>();
}

void X3DGeometry3D_IndexedFaceSet::Flatten()
{
  // Lists that shared one block share one flat list; without coordinate triangles there
  // are no flat lists.
  opencascade::handle<X3DBase_MFInt32> aFlat[4];
  for (int i = 0; i < 4 && HasCornerTriangles(); ++i) {
    for (int j = 0; j < i && aFlat[i].IsNull(); ++j) {
      if (!myLists.Triangles[i].IsNull() && myLists.Triangles[j] == myLists.Triangles[i]) {
        aFlat[i] = aFlat[j];
      }
    }
    if (aFlat[i].IsNull()) {
      aFlat[i] = Laid(myLists.Triangles[i]);
    }
  }
  for (opencascade::handle<X3DBase_MFTriangle>& aList : myLists.Triangles) {
    aList.~handle();
  }
  for (int i = 0; i < 4; ++i) {
    new (&myLists.Flat[i]) opencascade::handle<X3DBase_MFInt32>(std::move(aFlat[i]));
  }
  myIsHeldAsTriangles = false;
}

X3DGeometry3D_IndexedFaceSet::~X3DGeometry3D_IndexedFaceSet()
{
  if (myIsHeldAsTriangles) {
    for (opencascade::handle<X3DBase_MFTriangle>& aList : myLists.Triangles) {
      aList.~handle();
    }
  } else {
    for (opencascade::handle<X3DBase_MFInt32>& aList : myLists.Flat) {
      aList.~handle();
    }
  }
}

} // namespace tevra
