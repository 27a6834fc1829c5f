// A face set holds its index lists either flat or as triangles, in one place: each form
// is made from the other, and what it gives back does not depend on the form it is in.

#include <X3DBase_Nodes.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace tevra;

namespace {

opencascade::handle<X3DBase_MFTriangle> Triangles(std::vector<X3DBase_Triangle> theValues)
{
  opencascade::handle<X3DBase_MFTriangle> aList = new X3DBase_MFTriangle();
  aList->Values().assign(theValues.begin(), theValues.end());
  return aList;
}

std::vector<int32_t> Values(const opencascade::handle<X3DBase_MFInt32>& theList)
{
  return theList.IsNull() ? std::vector<int32_t>{} : std::vector<int32_t>(theList->Values());
}

} // namespace

TEST(X3DGeometry3D_IndexedFaceSet, GivesTheSameListsHeldFlatOrAsTriangles)
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
  const X3DGeometry3D_IndexedFaceSet& aRead = *aSet;
  aSet->CoordIndex() = new X3DBase_MFInt32();
  aSet->CoordIndex()->Values() = {0, 1, 2, -1};
  EXPECT_FALSE(aRead.HasCornerTriangles());
  EXPECT_TRUE(aRead.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_Coord).IsNull());
  EXPECT_EQ(Values(aRead.CoordIndex()), (std::vector<int32_t>{0, 1, 2, -1}));

  // As triangles: the coordinate and the colour corners share one block, the normals have none.
  const opencascade::handle<X3DBase_MFTriangle> aCorners = Triangles({{0, 1, 2}, {2, 3, 0}});
  const opencascade::handle<X3DBase_MFTriangle> aTexCorners = Triangles({{4, 5, 6}, {6, 7, 4}});
  const opencascade::handle<X3DBase_MFTriangle> aLists[4] = {aCorners, nullptr, aCorners, aTexCorners};
  aSet->SetCornerTriangles(aLists);
  EXPECT_TRUE(aRead.HasCornerTriangles());
  EXPECT_TRUE(aRead.IsTriangleList());
  EXPECT_EQ(aRead.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_Color), aCorners);
  EXPECT_TRUE(aRead.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_Normal).IsNull());
  EXPECT_EQ(Values(aRead.CoordIndex()), (std::vector<int32_t>{0, 1, 2, 2, 3, 0})); // a flat copy
  EXPECT_TRUE(aRead.NormalIndex().IsNull());
  EXPECT_EQ(Values(aRead.TexCoordIndex()), (std::vector<int32_t>{4, 5, 6, 6, 7, 4}));
  EXPECT_TRUE(aRead.HasCornerTriangles()); // reading leaves the triangles

  // Set again, then written: flat lists, one for the lists that shared a block.
  aSet->SetCornerTriangles(aLists);
  opencascade::handle<X3DBase_MFInt32>& aCoordIndex = aSet->CoordIndex();
  EXPECT_FALSE(aRead.HasCornerTriangles());
  EXPECT_TRUE(aRead.CornerTriangles(X3DGeometry3D_IndexedFaceSet::Corners_TexCoord).IsNull());
  EXPECT_EQ(Values(aCoordIndex), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(aSet->ColorIndex(), aCoordIndex);
  EXPECT_TRUE(aSet->NormalIndex().IsNull());
  EXPECT_EQ(Values(aSet->TexCoordIndex()), (std::vector<int32_t>{4, 5, 6, 6, 7, 4}));
  EXPECT_TRUE(aRead.IsTriangleList());

  // Triangles without coordinate corners give no lists, flat or written.
  const opencascade::handle<X3DBase_MFTriangle> aNoCoords[4] = {nullptr, aCorners, nullptr, nullptr};
  aSet->SetCornerTriangles(aNoCoords);
  EXPECT_FALSE(aRead.HasCornerTriangles());
  EXPECT_TRUE(aRead.NormalIndex().IsNull());
  EXPECT_TRUE(aSet->NormalIndex().IsNull());
  EXPECT_TRUE(aSet->CoordIndex().IsNull());
}
