// The three steps of the face-set conversion, table by table.

#include "SceneBuilders.hxx"

#include <postprocess/VRMLBase_IndexedGeometryModifier.hxx>

#include <gtest/gtest.h>

namespace tevra {
namespace test {
namespace {

// Drives the three steps that turn a coordIndex list into triangles, each from a table of cases.
// SplitIndex breaks the list into flat entries and face sizes, FanTriangulate turns those two
// lists into triangles, and BuildBindingIndex makes a matching index for a property such as
// normals or colours. The steps share no state, so every row stands alone. A binding that comes
// back not yet triangulated must pass through FanTriangulate before it lines up with the
// triangles.
typedef internal::VRMLBase_IndexedGeometryModifier Modifier;

struct SplitCase
{
  const char* Name;
  Ints Index;
  Ints Flat;
  Ints Sizes;
  bool AllTriangles;
};

TEST(SplitIndex, SplitsAtSeparators)
{
  // Only -1 separates. {0, 1, -1, 2, 3, 4, -1, -1} gives sizes 2, 3 and 0, because the second of
  // two adjacent separators closes a face without corners; one closing -1 adds no further face.
  const SplitCase aCases[] = {
    {"two triangles", {0, 1, 2, -1, 2, 3, 0, -1}, {0, 1, 2, 2, 3, 0}, {3, 3}, true},
    {"last face without separator", {0, 1, 2, -1, 2, 3, 0}, {0, 1, 2, 2, 3, 0}, {3, 3}, true},
    {"quad", {0, 1, 2, 3}, {0, 1, 2, 3}, {4}, false},
    {"two separators make an empty face", {0, 1, -1, 2, 3, 4, -1, -1}, {0, 1, 2, 3, 4}, {2, 3, 0}, false},
    {"other negatives are indices", {-2, 5, 7, -1}, {-2, 5, 7}, {3}, true},
    {"no face", {}, {}, {}, true},
    {"only a separator", {-1}, {}, {0}, false},
  };
  for (const SplitCase& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const Modifier::SplitResult aSplit = Modifier::SplitIndex(aCase.Index);
    EXPECT_EQ(aSplit.Flat, aCase.Flat);
    EXPECT_EQ(aSplit.Sizes, aCase.Sizes);
    EXPECT_EQ(aSplit.AllTriangles, aCase.AllTriangles);
  }
}

struct FanCase
{
  const char* Name;
  Ints Flat;
  Ints Sizes;
  Ints Triangles;
};

TEST(FanTriangulate, FansEachFaceFromItsFirstCorner)
{
  // A face of n corners gives n - 2 triangles. A smaller one gives none, yet its entries are still
  // passed over: sizes {2, 3, 0} start the triangle at entry 2. With sizes {3, 4} the second face
  // asks for four entries where two are left, so the work ends there.
  const FanCase aCases[] = {
    {"triangle copied", {4, 5, 6}, {3}, {4, 5, 6}},
    {"quad", {0, 1, 2, 3}, {4}, {0, 1, 2, 0, 2, 3}},
    {"pentagon", {0, 1, 2, 3, 4}, {5}, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
    {"order kept, nothing reversed", {9, 7, 8, 6}, {4}, {9, 7, 8, 9, 8, 6}},
    {"small and empty faces give nothing", {0, 1, 2, 3, 4}, {2, 3, 0}, {2, 3, 4}},
    {"single corner", {7, 0, 1, 2}, {1, 3}, {0, 1, 2}},
    {"sizes beyond the list end it", {0, 1, 2, 3, 4}, {3, 4}, {0, 1, 2}},
    {"nothing", {}, {}, {}},
  };
  for (const FanCase& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(Modifier::FanTriangulate(aCase.Flat, aCase.Sizes), aCase.Triangles);
  }
}

struct BindingCase
{
  const char* Name;
  std::size_t NbValues;
  bool HasIndex;
  Ints Index;
  bool PerVertex;
  Ints Triangles; // T of coordIndex
  Ints FaceSizes; // C of coordIndex
  bool Accepted;
  Ints Expected;  // after FanTriangulate where the binding asks for it
  bool Triangulated;
};

TEST(BuildBindingIndex, GivesOneValuePerTriangleCorner)
{
  const Ints aQuadT = {0, 1, 2, 0, 2, 3};
  const Ints aTwoTrianglesT = {0, 1, 2, 2, 3, 0};
  // Faces {3, 3, 2, 0} with index {5, 6} are accepted although two faces lack a value, since those
  // two yield no triangle; faces {3, 3} with index {5} are refused. Without an index, a per-face
  // value goes by the face's number in the source: for sizes {2, 3, 0} the only triangle takes
  // value 1.
  const BindingCase aCases[] = {
    {"one value, no index, per vertex", 1, false, {}, true, aQuadT, {4}, true, {0, 0, 0, 0, 0, 0}, true},
    {"one value, no index, per face", 1, false, {}, false, aTwoTrianglesT, {3, 3}, true, {0, 0, 0, 0, 0, 0}, true},
    {"one value, empty index", 1, true, {}, false, aQuadT, {4}, true, {0, 0, 0, 0, 0, 0}, true},
    {"no index, per vertex follows the coordinates", 4, false, {}, true, aQuadT, {4}, true, aQuadT, true},
    {"no index, per face: quad", 4, false, {}, false, aQuadT, {4}, true, {0, 0, 0, 0, 0, 0}, true},
    {"no index, per face: small faces keep their number", 4, false, {}, false, {2, 3, 4}, {2, 3, 0}, true, {1, 1, 1}, true},
    {"per-vertex index: quad", 4, true, {3, 2, 1, 0, -1}, true, aQuadT, {4}, true, {3, 2, 1, 3, 1, 0}, false},
    {"per-vertex index: triangles", 4, true, {3, 2, 1, -1, 0, 1, 2}, true, aTwoTrianglesT, {3, 3}, true, {3, 2, 1, 0, 1, 2}, true},
    {"per-face index: triangles", 8, true, {5, 7}, false, aTwoTrianglesT, {3, 3}, true, {5, 5, 5, 7, 7, 7}, true},
    {"per-face index: quad and triangle", 8, true, {2, 6}, false, {0, 1, 2, 0, 2, 3, 4, 5, 6}, {4, 3}, true, {2, 2, 2, 2, 2, 2, 6, 6, 6}, false},
    {"per-face index: entries beyond the faces ignored", 8, true, {5, 7, 1, 1}, false, aTwoTrianglesT, {3, 3}, true, {5, 5, 5, 7, 7, 7}, true},
    {"per-face index: values not compared with the count", 2, true, {5, 7}, false, aTwoTrianglesT, {3, 3}, true, {5, 5, 5, 7, 7, 7}, true},
    {"per-face index: short, missing face gives triangles", 8, true, {5}, false, aTwoTrianglesT, {3, 3}, false, {}, true},
    {"per-face index: short, missing face is degenerate", 8, true, {5, 6}, false, {0, 1, 2, 2, 3, 4}, {3, 3, 2, 0}, true, {5, 5, 5, 6, 6, 6}, false},
  };
  for (const BindingCase& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const opencascade::handle<X3DBase_MFInt32> anIndex = aCase.HasIndex ? new X3DBase_MFInt32(aCase.Index) : nullptr;
    Modifier::Binding aBinding;
    const bool isAccepted = Modifier::BuildBindingIndex(aCase.NbValues, anIndex, aCase.PerVertex, aCase.Triangles, aCase.FaceSizes, aBinding);
    ASSERT_EQ(isAccepted, aCase.Accepted);
    if (!isAccepted) {
      continue;
    }
    EXPECT_EQ(aBinding.Triangulated, aCase.Triangulated);
    // The flag tells whether Index already runs parallel to the triangle corners or still to the
    // face corners; fanning with Sizes brings the second kind into the first form.
    const Ints aCorners = aBinding.Triangulated ? aBinding.Index : Modifier::FanTriangulate(aBinding.Index, aBinding.Sizes);
    EXPECT_EQ(aCorners, aCase.Expected);
  }
}

TEST(BuildBindingIndex, PerFaceIndexRepeatsEachValueForItsCorners)
{
  // Before triangulation the list runs parallel to the face corners, so the faces of
  // coordIndex decide how it is fanned.
  Modifier::Binding aBinding;
  // The triangle list passed in is empty and the result is still complete: with an index per face,
  // the face sizes {4, 3} alone decide how often each value is written.
  ASSERT_TRUE(Modifier::BuildBindingIndex(8, MakeIndex({2, 6}), false, {}, {4, 3}, aBinding));
  EXPECT_EQ(aBinding.Index, Ints({2, 2, 2, 2, 6, 6, 6}));
  EXPECT_EQ(aBinding.Sizes, Ints({4, 3}));
  EXPECT_FALSE(aBinding.Triangulated);
}

} // namespace
} // namespace test
} // namespace tevra
