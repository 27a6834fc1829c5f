// What scene nodes and model objects keep for the fields a file leaves out: no name
// string, no bounding box, no center and scale, no matrix for an identity placement; and
// what they give back, set or not.

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <X3DBase_Nodes.hxx>
#include <frontend/VRML_ReaderImpl.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace tevra;

namespace {

// The first transform has a translation only, the second a scale only, so exactly one of them
// needs the scaling block. U1, M and S are the names given. There is no USE, so a walk over the
// tree meets no node twice.
const char* const THE_BOARD = "#VRML V2.0 utf8\n"
                              "DEF U1 Transform { translation 1 2 3 children [\n"
                              "  Shape { appearance Appearance { material DEF M Material { } }\n"
                              "          geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 0 1 0] } coordIndex [0 1 2 -1] } }\n"
                              "] }\n"
                              "Transform { scale 2 2 2 children [ DEF S Shape {\n"
                              "  geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 0 1 0] } coordIndex [0 1 2 -1] } } ] }\n";

//! Every node below theNode (shapes, their appearances, materials and geometry), once.
void Collect(const X3DCore_X3DNode* theNode, std::vector<const X3DCore_X3DNode*>& theNodes)
{
  // The second shape has no appearance, and an appearance may lack a material; a null pointer ends
  // the walk on that branch.
  if (theNode == nullptr) {
    return;
  }
  // A node is added before its children, which puts the root at index 0 of the result. The
  // pointers are not owning: the scene must outlive the list.
  theNodes.push_back(theNode);
  if (const auto* aGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*>(theNode)) {
    for (const auto& aChild : aGroup->Children()) {
      Collect(aChild.get(), theNodes);
    }
  } else if (const auto* aShape = dynamic_cast<const X3DShape_Shape*>(theNode)) {
    Collect(aShape->Geometry().get(), theNodes);
    // dynamic_cast of a null pointer gives null, so a shape without an appearance is skipped here.
    // The appearance is added by hand because Collect descends only through groups and shapes and
    // would miss its material.
    if (const auto* anAppearance = dynamic_cast<const X3DShape_Appearance*>(aShape->Appearance().get())) {
      theNodes.push_back(anAppearance);
      Collect(anAppearance->Material().get(), theNodes);
    }
  }
}

} // namespace

TEST(SparseFields, ReadAndTransferKeepNoStorageForWhatTheFileLeavesOut)
{
  test::TempFolder aDir("sparse_fields");
  internal::VRML_ReaderImpl aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aDir.Write("board.wrl", THE_BOARD))));
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.Transfer(aModel));
  ModelData_Model aSecond;
  // The storage checks come after two transfers, so reading the scene for conversion must not
  // create the fields either.
  ASSERT_TRUE(aReader.Transfer(aSecond)); // a second transfer reads the scene again

  std::vector<const X3DCore_X3DNode*> aNodes;
  Collect(aReader.Document()->SceneGraph()->Root().get(), aNodes);
  ASSERT_EQ(aNodes.size(), 9u); // the root, two transforms, two shapes, an appearance, a material, two face sets
  for (const X3DCore_X3DNode* aNode : aNodes) {
    const std::string aType = aNode->DynamicType()->Name();
    // Storage for a name must exist exactly when the name is not empty: for U1, M and S, and for
    // none of the other six nodes.
    EXPECT_EQ(aNode->HasNameStorage(), !aNode->Name().IsEmpty()) << aType << " " << aNode->Name();
    if (const auto* aGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*>(aNode)) {
      EXPECT_FALSE(aGroup->HasBboxStorage()) << aType;
    }
    if (const auto* aShape = dynamic_cast<const X3DShape_Shape*>(aNode)) {
      EXPECT_FALSE(aShape->HasBboxStorage()) << aType;
    }
  }
  const auto& aTransforms = static_cast<const X3DGrouping_Transform&>(*aNodes[0]).Children();
  ASSERT_EQ(aTransforms.size(), 2u);
  const auto& aMoved = static_cast<const X3DGrouping_Transform&>(*aTransforms[0]);
  const auto& aScaled = static_cast<const X3DGrouping_Transform&>(*aTransforms[1]);
  EXPECT_EQ(aMoved.Name(), "U1");
  EXPECT_FALSE(aMoved.HasScalingStorage());
  EXPECT_TRUE(aScaled.HasScalingStorage());
  // Setting the scale creates the block that also holds the center, which the file leaves out and
  // which must read as 0.
  EXPECT_EQ(aScaled.Scale().x, 2.);
  EXPECT_EQ(aScaled.Center().x, 0.);

  // The model: names where the file gives them, none elsewhere.
  const auto& aRoots = aModel.Roots();
  ASSERT_FALSE(aRoots.empty());
  std::vector<std::string> aNamed;
  std::size_t anUnnamedWithStorage = 0;
  // A stack of elements still to visit replaces recursion. Assemblies push their instances, and an
  // instance pushes what it refers to; an element shared by several instances is visited once for
  // each.
  std::vector<opencascade::handle<ModelData_SceneGraphElement>> aPending(aRoots.begin(), aRoots.end());
  while (!aPending.empty()) {
    const opencascade::handle<ModelData_SceneGraphElement> anElement = aPending.back();
    aPending.pop_back();
    // The const reference selects the const Name(). The non-const form is the one that writes, so
    // using it here could disturb the storage being checked.
    const ModelData_SceneGraphElement& aRead = *anElement;
    if (!aRead.Name().IsEmpty()) {
      aNamed.push_back(aRead.Name().ToStdString());
    } else if (aRead.HasNameStorage()) {
      ++anUnnamedWithStorage;
    }
    if (const auto anAssembly = opencascade::handle<ModelData_Assembly>::DownCast(anElement)) {
      for (const auto& anInstance : anAssembly->Instances()) {
        aPending.push_back(anInstance);
      }
    } else if (const auto anInstance = opencascade::handle<ModelData_Instance>::DownCast(anElement)) {
      aPending.push_back(anInstance->Reference());
    }
  }
  EXPECT_EQ(anUnnamedWithStorage, 0u);
  EXPECT_NE(std::find(aNamed.begin(), aNamed.end(), "U1"), aNamed.end());
  EXPECT_NE(std::find(aNamed.begin(), aNamed.end(), "S"), aNamed.end());
}

TEST(SparseFields, UnsetFieldsGiveTheDefaultsAndSetOnesKeepTheirValue)
{
  X3DGrouping_Transform aTransform;
  // Reads go through this const view and writes through aTransform, so a check does not itself set
  // a field.
  const X3DGrouping_Transform& aRead = aTransform;
  EXPECT_EQ(aRead.Scale().y, 1.);
  EXPECT_EQ(aRead.ScaleOrientation().z, 1.);
  // A size of -1 is the X3D default for a bounding box that was not given.
  EXPECT_EQ(aRead.BboxSize().x, -1.f);
  EXPECT_EQ(aRead.BboxCenter().x, 0.f);
  EXPECT_FALSE(aRead.HasScalingStorage() || aRead.HasBboxStorage() || aRead.HasNameStorage());
  // Writing one coordinate creates the whole block. The rest of it must start from the defaults:
  // scale 1 rather than 0, and size -1 in x while z becomes 7.
  aTransform.Center().y = 5.;
  aTransform.BboxSize().z = 7.f;
  aTransform.SetName("T");
  EXPECT_EQ(aRead.Center().y, 5.);
  EXPECT_EQ(aRead.Scale().y, 1.); // the other fields of the block keep their defaults
  EXPECT_EQ(aRead.BboxSize().z, 7.f);
  EXPECT_EQ(aRead.BboxSize().x, -1.f);
  EXPECT_EQ(aRead.Name(), "T");
  // An empty name gives the storage back instead of keeping an empty string.
  aTransform.SetName("");
  EXPECT_FALSE(aRead.HasNameStorage());
  EXPECT_TRUE(aRead.Name().IsEmpty());

  // A placement keeps what it was given, the identity included (bit for bit: -0 stays -0).
  ModelData_Instance anInstance;
  EXPECT_TRUE(anInstance.Transformation().IsIdentity(0.));
  // The translation sits in column 3 of the matrix, with x in row 0 and y in row 1, so the -0 is
  // looked for at (1, 3).
  const ModelData_Transformation aMove(ModelData_Point(1., -0., 0.));
  anInstance.SetTransformation(aMove);
  EXPECT_EQ(anInstance.Transformation().Value(0, 3), 1.);
  // signbit is needed because -0. == 0. is true, so a plain comparison would not notice a lost
  // sign.
  EXPECT_TRUE(std::signbit(anInstance.Transformation().Value(1, 3)));
  anInstance.SetTransformation(ModelData_Transformation());
  EXPECT_TRUE(anInstance.Transformation().IsIdentity(0.));
  // Setting the identity must replace the earlier matrix; a sign bit left over would show that the
  // old one is still in use.
  EXPECT_FALSE(std::signbit(anInstance.Transformation().Value(1, 3)));

  ModelData_Part aPart;
  EXPECT_FALSE(aPart.HasNameStorage());
  aPart.Name() = "P"; // the non-const form still writes the name
  EXPECT_EQ(static_cast<const ModelData_Part&>(aPart).Name(), "P");
}
