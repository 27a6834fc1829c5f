/*
 * Checks a lookup table keyed by runtime type, where a type without data of its own is answered
 * from its nearest bound ancestor. Tables are filled with Bind and read through Lookup, which
 * turns Find's result into one comparable number. The tests cover the ancestor search, a Bind that
 * comes after lookups have been answered, and many threads reading one table.
 */
#include <Base_TypeDataMap.hxx>

#include <scene/VRMLBase_Scene.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tevra {
namespace {

typedef Base_TypeDataMap<int> IntTable;

// Gives 0 for "not found", so the tables here bind nonzero values. A Find that returned true
// without setting its output would show up as -1.
int Lookup(const IntTable& theTable, const opencascade::handle<Standard_Type>& theType)
{
  int aValue = -1;
  return theTable.Find(theType, aValue) ? aValue : 0;
}

TEST(Base_TypeDataMap, FindsTheNearestAncestorWithData)
{
  IntTable aTable;
  aTable.Bind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode), 1);
  aTable.Bind(STANDARD_TYPE(X3DGrouping_Transform), 2);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(X3DGrouping_Transform)), 2);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(X3DGrouping_Group)), 1);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(X3DNavigation_LOD)), 1);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(X3DShape_Shape)), 0);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(Standard_Transient)), 0);
  EXPECT_EQ(Lookup(aTable, opencascade::handle<Standard_Type>()), 0);
  // answers found through an ancestor are cached, not bound
  EXPECT_FALSE(aTable.IsBound(STANDARD_TYPE(X3DGrouping_Group)));
  EXPECT_EQ(aTable.Extent(), 2u);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(X3DGrouping_Group)), 1);
}

TEST(Base_TypeDataMap, BindingLaterOverridesCachedAnswers)
{
  IntTable aTable;
  aTable.Bind(STANDARD_TYPE(X3DCore_X3DNode), 1);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(X3DGrouping_Group)), 1);
  // The nearer ancestor must win although the lookup above has already answered 1 through
  // X3DCore_X3DNode.
  aTable.Bind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode), 2);
  EXPECT_EQ(Lookup(aTable, STANDARD_TYPE(X3DGrouping_Group)), 2);

  IntTable aNone;
  // A miss must not stick either: the Bind that follows has to turn this 0 into 3.
  EXPECT_EQ(Lookup(aNone, STANDARD_TYPE(X3DShape_Shape)), 0);
  aNone.Bind(STANDARD_TYPE(X3DShape_X3DShapeNode), 3);
  EXPECT_EQ(Lookup(aNone, STANDARD_TYPE(X3DShape_Shape)), 3);
}

TEST(Base_TypeDataMap, ConcurrentLookupsAgree)
{
  IntTable aTable;
  aTable.Bind(STANDARD_TYPE(X3DGrouping_X3DGroupingNode), 1);
  aTable.Bind(STANDARD_TYPE(X3DShape_X3DShapeNode), 2);
  aTable.Bind(STANDARD_TYPE(X3DRendering_X3DGeometryNode), 3);
  const opencascade::handle<Standard_Type> aTypes[] = {
    STANDARD_TYPE(X3DGrouping_Group), STANDARD_TYPE(X3DGrouping_Transform), STANDARD_TYPE(X3DShape_Shape),
    STANDARD_TYPE(X3DGeometry3D_IndexedFaceSet), STANDARD_TYPE(X3DRendering_PointSet), STANDARD_TYPE(X3DShape_Material),
    STANDARD_TYPE(X3DNavigation_LOD), STANDARD_TYPE(X3DGeometry3D_Box)};
  // Entry k belongs to aTypes[k]; X3DShape_Material has no bound ancestor, hence its 0.
  const int anExpected[] = {1, 1, 2, 3, 3, 0, 1, 3};
  std::atomic<int> aWrong{0};
  std::vector<std::thread> aThreads;
  for (int t = 0; t < 8; ++t) {
    aThreads.emplace_back([&, t]() {
      for (int i = 0; i < 20000; ++i) {
        // The offset t makes threads start on different types, so first lookups of several types
        // can overlap.
        const int k = (i + t) % 8;
        if (Lookup(aTable, aTypes[k]) != anExpected[k]) {
          ++aWrong;
        }
      }
    });
  }
  for (std::thread& aThread : aThreads) {
    aThread.join();
  }
  EXPECT_EQ(aWrong.load(), 0);
}

} // namespace
} // namespace tevra
