/*
 * Checks how a model and its elements are walked, freed, cleared and written to. The walk is
 * observed through visitors: one records each callback as text, so order and nesting can be
 * compared as a single string, and another only counts, for a chain far too deep for recursion.
 * The remaining tests cover which data Clear keeps, and index lists that a triangle set shares
 * between its points and an attribute until one of them is written.
 */
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace tevra;

namespace {

//! Records the walk as text: "A(name)" enter, "/A" leave, "I" enter, "/I" leave, "P(name)".
class Recorder : public ModelData_ElementVisitor
{
public:
  std::string Trace;
  std::string SkipAssembly;

  bool VisitEnter(const opencascade::handle<ModelData_Assembly>& theAssembly) override
  {
    Trace += "A(" + theAssembly->Name().ToStdString() + ")";
    // Returning false keeps the walk out of this assembly.
    return theAssembly->Name().ToStdString() != SkipAssembly;
  }
  void VisitLeave(const opencascade::handle<ModelData_Assembly>&) override { Trace += "/A"; }
  bool VisitEnter(const opencascade::handle<ModelData_Instance>&) override
  {
    Trace += "I";
    return true;
  }
  void VisitLeave(const opencascade::handle<ModelData_Instance>&) override { Trace += "/I"; }
  void Visit(const opencascade::handle<ModelData_Part>& thePart) override { Trace += "P(" + thePart->Name().ToStdString() + ")"; }
};

} // namespace

TEST(ModelData_Model, VisitorWalksSharedElementsOncePerPlacement)
{
  opencascade::handle<ModelData_Part> aPart = new ModelData_Part("p");
  opencascade::handle<ModelData_Assembly> aSub = new ModelData_Assembly();
  aSub->SetName("sub");
  aSub->AddInstance(aPart);
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  aRoot->SetName("root");
  aRoot->AddInstance(aSub);
  aRoot->AddInstance(aPart, ModelData_Transformation(ModelData_Point(1., 0., 0.)));
  // An instance without an element is still entered and left, which shows as "I/I" in the trace.
  aRoot->AddInstance(opencascade::handle<ModelData_Instance>(new ModelData_Instance())); // places nothing

  ModelData_Model aModel;
  aModel.AddRoot(aRoot);
  aModel.AddRoot(nullptr);
  // The null root was ignored, not stored.
  ASSERT_EQ(aModel.Roots().size(), 1u);

  Recorder aRecorder;
  aModel.Accept(aRecorder);
  // The part appears twice: once through the sub-assembly and once directly under the root.
  EXPECT_EQ(aRecorder.Trace, "A(root)IA(sub)IP(p)/I/A/IIP(p)/II/I/A");

  Recorder aSkipping;
  aSkipping.SkipAssembly = "sub";
  aModel.Accept(aSkipping);
  // A refused assembly gets no VisitLeave: "A(sub)" is followed at once by the "/I" of its
  // instance. A visitor that keeps a stack must therefore not push for an assembly it refuses.
  EXPECT_EQ(aSkipping.Trace, "A(root)IA(sub)/IIP(p)/II/I/A");
}

TEST(ModelData_Model, DeepAssemblyChainIsWalkedAndFreedWithoutRecursion)
{
  const int aDepth = 200000;
  opencascade::handle<ModelData_Part> aLeaf = new ModelData_Part("leaf");
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  {
    // The block ends the life of aLevel, which finally points to the deepest assembly. If it lived
    // on, it would keep that assembly and the leaf alive after the root is released.
    opencascade::handle<ModelData_Assembly> aLevel = aRoot;
    for (int i = 0; i < aDepth; ++i) {
      opencascade::handle<ModelData_Assembly> aNext = new ModelData_Assembly();
      aLevel->AddInstance(aNext);
      aLevel = aNext;
    }
    aLevel->AddInstance(aLeaf);
  }

  class Counter : public ModelData_ElementVisitor
  {
  public:
    int Assemblies = 0, Parts = 0;
    // The count is positive after the increment, so this returns true and the walk goes on down.
    bool VisitEnter(const opencascade::handle<ModelData_Assembly>&) override { return ++Assemblies > 0; }
    void Visit(const opencascade::handle<ModelData_Part>&) override { ++Parts; }
  } aCounter;
  aRoot->Accept(aCounter);
  // The root plus the 200000 assemblies chained below it.
  EXPECT_EQ(aCounter.Assemblies, aDepth + 1);
  EXPECT_EQ(aCounter.Parts, 1);

  aRoot.Nullify(); // must not overflow the stack
  EXPECT_EQ(aLeaf->GetRefCount(), 1); // the chain let go of the leaf
}

TEST(ModelData_Model, ClearKeepsUnitsAndResetsDiagnostics)
{
  ModelData_Model aModel;
  aModel.SetOriginalFileUnits(1000., 2.);
  aModel.AddRoot(new ModelData_Part());
  aModel.AddDroppedIndices(3);
  aModel.AddDroppedIndices(2);
  // Dropped indices add up over calls: 3 + 2 = 5.
  EXPECT_EQ(aModel.NbDroppedIndices(), 5u);
  aModel.Clear();
  EXPECT_TRUE(aModel.IsEmpty());
  EXPECT_EQ(aModel.NbDroppedIndices(), 0u);
  EXPECT_EQ(aModel.OriginalUnitCoefficient(), 1000.);
  EXPECT_EQ(aModel.OriginalSecondUnit(), 2.);
}

// An attribute indexed like the points keeps no list of its own; writing the triangles or
// its indices gives it one first, so what was read stays as it was.
TEST(ModelData_IndexedTriangleSet, AttributeIndexedByThePointsIsCopiedOnWrite)
{
  tevra::ModelData_IndexedTriangleSet aSet;
  aSet.Triangles() = {{0, 1, 2}, {0, 2, 3}};
  aSet.Normals().assign(4, tevra::ModelData_Point(0, 0, 1));
  aSet.NormalIndices() = aSet.Triangles();
  aSet.ColorIndices() = {{0, 0, 0}, {1, 1, 1}};
  // Sharing succeeds only where the attribute's indices equal the triangles. The colour indices
  // {0, 0, 0}, {1, 1, 1} differ from them and stay separate.
  EXPECT_TRUE(aSet.ShareIndicesWithPoints(tevra::ModelData_IndexedTriangleSet::Attribute_Normals));
  EXPECT_FALSE(aSet.ShareIndicesWithPoints(tevra::ModelData_IndexedTriangleSet::Attribute_Colors));
  EXPECT_FALSE(aSet.ShareIndicesWithPoints(tevra::ModelData_IndexedTriangleSet::Attribute_TexCoords)); // none
  // Reading through a const reference selects the const accessors, so a read cannot count as a
  // write and end the sharing.
  const tevra::ModelData_IndexedTriangleSet& aRead = aSet;
  EXPECT_TRUE(aRead.HasNormals());
  EXPECT_FALSE(aRead.HasTexCoords());
  EXPECT_EQ(aRead.NormalIndices(), aRead.Triangles());

  // Only the points of triangle 1 change. The normals keep the old {0, 2, 3}, and the two lists
  // are separate from here on.
  aSet.Triangles()[1] = {3, 2, 1};
  EXPECT_EQ(aRead.NormalIndices()[1], (tevra::ModelData_IndexedTriangleSet::Triangle{0, 2, 3}));
  EXPECT_FALSE(aRead.IsIndexedByPoints(tevra::ModelData_IndexedTriangleSet::Attribute_Normals));
}

