// The VRML 1.0 reader through VRML_Reader: what the scene and the model hold for small
// texts that show one behaviour each.

#include "ReadV1.hxx"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace tevra {
namespace test {
namespace {

class V1Reader : public testing::Test
{
protected:
  V1Result Read(const std::string& theBody) { return ReadV1(theBody, myFolder); }

  //! The scene group of the first top-level Separator.
  static opencascade::handle<X3DGrouping_Group> FirstSeparator(const V1Result& theResult)
  {
    EXPECT_TRUE(theResult.IsRead) << theResult.Log;
    if (theResult.File.IsNull() || theResult.File->Children().empty()) {
      ADD_FAILURE() << "no top-level group";
      return nullptr;
    }
    return Child<X3DGrouping_Group>(*theResult.File, 0);
  }

  static opencascade::handle<X3DShape_Shape> ShapeAt(const X3DGrouping_X3DGroupingNode& theGroup, std::size_t theIndex)
  {
    return Child<X3DShape_Shape>(theGroup, theIndex);
  }

  static ModelData_Color Diffuse(const opencascade::handle<X3DShape_Shape>& theShape)
  {
    const auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast(theShape->Appearance());
    const auto aMaterial = opencascade::handle<X3DShape_Material>::DownCast(anAppearance->Material());
    return aMaterial.IsNull() ? ModelData_Color(-1.f, -1.f, -1.f) : aMaterial->DiffuseColor();
  }

  const TempFolder myFolder{"tevra-vrml1"};
};

void ExpectPoint(const ModelData_Point& thePoint, double x, double y, double z)
{
  EXPECT_NEAR(thePoint.x, x, 1e-9);
  EXPECT_NEAR(thePoint.y, y, 1e-9);
  EXPECT_NEAR(thePoint.z, z, 1e-9);
}

// A run of transformations before a child is one transform node; one after a child nests
// a new node in it; transformations after the last child leave an empty node; a level
// without children after its transformations leaves none.
TEST_F(V1Reader, TransformChainMergesUntilAChildAndNestsAfter)
{
  {
    const auto aSeparator = FirstSeparator(Read("Separator { Translation { translation 1 0 0 } Translation { translation 0 2 0 } Cube { } }"));
    ASSERT_FALSE(aSeparator.IsNull());
    ASSERT_EQ(aSeparator->Children().size(), 1u);
    const auto aTransform = Child<X3DGrouping_Transform>(*aSeparator, 0);
    ASSERT_FALSE(aTransform.IsNull());
    ExpectPoint(aTransform->Translation(), 1, 2, 0);
    ASSERT_EQ(aTransform->Children().size(), 1u);
    EXPECT_FALSE(ShapeAt(*aTransform, 0).IsNull());
  }
  {
    const auto aSeparator = FirstSeparator(Read("Separator { Translation { translation 1 0 0 } Cube { }\n"
                                                " Translation { translation 0 2 0 } Sphere { } Scale { scaleFactor 2 2 2 } }"));
    ASSERT_FALSE(aSeparator.IsNull());
    const auto anOuter = Child<X3DGrouping_Transform>(*aSeparator, 0);
    ASSERT_FALSE(anOuter.IsNull());
    ExpectPoint(anOuter->Translation(), 1, 0, 0);
    ASSERT_EQ(anOuter->Children().size(), 2u);
    EXPECT_FALSE(ShapeAt(*anOuter, 0).IsNull());
    const auto anInner = Child<X3DGrouping_Transform>(*anOuter, 1);
    ASSERT_FALSE(anInner.IsNull());
    ExpectPoint(anInner->Translation(), 0, 2, 0);
    ASSERT_EQ(anInner->Children().size(), 2u);
    EXPECT_FALSE(ShapeAt(*anInner, 0).IsNull());
    const auto aTrailing = Child<X3DGrouping_Transform>(*anInner, 1);
    ASSERT_FALSE(aTrailing.IsNull());
    ExpectPoint(aTrailing->Scale(), 2, 2, 2);
    EXPECT_TRUE(aTrailing->Children().empty());
  }
  {
    const auto aSeparator = FirstSeparator(Read("Separator { Translation { translation 5 0 0 } }"));
    ASSERT_FALSE(aSeparator.IsNull());
    EXPECT_TRUE(aSeparator->Children().empty());
  }
}

std::size_t Depth(const opencascade::handle<X3DCore_X3DChildNode>& theNode)
{
  const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast(theNode);
  std::size_t aDepth = 0;
  if (!aGroup.IsNull()) {
    for (const auto& aChild : aGroup->Children()) {
      aDepth = std::max(aDepth, Depth(aChild));
    }
  }
  return aDepth + 1;
}

// A long row of shapes placed one translation after the other does not nest a transform
// per shape: the chain starts again beside itself, carrying the whole placement.
TEST_F(V1Reader, LongTransformChainsStayShallow)
{
  std::string aRow = "Separator { Rotation { rotation 0 0 1 1.5707963267948966 } Scale { scaleFactor 1 2 1 }\n";
  for (int i = 0; i < 500; ++i) {
    aRow += "Translation { translation 1 0 0 } Cube { }\n";
  }
  const V1Result aResult = Read(aRow + "}");
  ASSERT_TRUE(aResult.IsRead) << aResult.Log;
  EXPECT_LT(Depth(aResult.Root), 40u);
  EXPECT_EQ(aResult.Stats.Triangles, 500u * 12u);
  // the row runs along y (x turned), the cubes 4 m wide across it (their y scaled by 2)
  EXPECT_NEAR(aResult.Stats.BoxMin.y, 0., 1e-6);
  EXPECT_NEAR(aResult.Stats.BoxMax.y, 501000., 1e-6);
  EXPECT_NEAR(aResult.Stats.BoxMin.x, -2000., 1e-6);
  EXPECT_NEAR(aResult.Stats.BoxMax.x, 2000., 1e-6);
}

// Rotations about one axis add up in one node; about another axis they nest.
TEST_F(V1Reader, RotationsMergeByAxis)
{
  const auto aSame = FirstSeparator(Read("Separator { Rotation { rotation 0 0 1 0.5 } Rotation { rotation 0 0 1 0.25 } Cube { } }"));
  ASSERT_FALSE(aSame.IsNull());
  const auto aMerged = Child<X3DGrouping_Transform>(*aSame, 0);
  ASSERT_FALSE(aMerged.IsNull());
  EXPECT_DOUBLE_EQ(aMerged->Rotation().angle, 0.75);
  EXPECT_FALSE(ShapeAt(*aMerged, 0).IsNull());

  const auto anOther = FirstSeparator(Read("Separator { Rotation { rotation 0 0 1 0.5 } Rotation { rotation 1 0 0 0.25 } Cube { } }"));
  ASSERT_FALSE(anOther.IsNull());
  const auto anOuter = Child<X3DGrouping_Transform>(*anOther, 0);
  ASSERT_FALSE(anOuter.IsNull());
  EXPECT_DOUBLE_EQ(anOuter->Rotation().angle, 0.5);
  const auto anInner = Child<X3DGrouping_Transform>(*anOuter, 0);
  ASSERT_FALSE(anInner.IsNull());
  EXPECT_DOUBLE_EQ(anInner->Rotation().x, 1.);
  EXPECT_DOUBLE_EQ(anInner->Rotation().angle, 0.25);
}

// A transformation acts in the frame the ones before it made, as VRML 1.0 defines: a
// translation after a rotation or a scale is turned and scaled by them. (Cube of size 2,
// lengths in metres, the model in millimetres.)
TEST_F(V1Reader, TransformationsActInTheFrameOfTheOnesBefore)
{
  struct Case
  {
    const char* Body;
    double X, Y, Z; // centre of the cube in the model
  };
  const Case aCases[] = {
    {"Rotation { rotation 0 0 1 1.5707963267948966 } Translation { translation 3 0 0 } Cube { }", 0, 3000, 0},
    {"Scale { scaleFactor 2 2 2 } Translation { translation 3 0 0 } Cube { }", 6000, 0, 0},
    {"Scale { scaleFactor 2 2 2 } Transform { translation 3 0 0 } Cube { }", 6000, 0, 0},
    {"Translation { translation 3 0 0 } Scale { scaleFactor 2 2 2 } Cube { }", 3000, 0, 0},
    // rows of the matrix are where the axes go: x to y, translation in the last row
    {"MatrixTransform { matrix [ 0 1 0 0, -1 0 0 0, 0 0 1 0, 0 0 5 1 ] } Translation { translation 3 0 0 } Cube { }", 0, 3000, 5000},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Body);
    const V1Result aResult = Read(std::string("Separator { ") + aCase.Body + " }");
    ASSERT_TRUE(aResult.IsRead) << aResult.Log;
    EXPECT_EQ(aResult.Stats.Triangles, 12u);
    EXPECT_NEAR((aResult.Stats.BoxMin.x + aResult.Stats.BoxMax.x) / 2, aCase.X, 1e-6);
    EXPECT_NEAR((aResult.Stats.BoxMin.y + aResult.Stats.BoxMax.y) / 2, aCase.Y, 1e-6);
    EXPECT_NEAR((aResult.Stats.BoxMin.z + aResult.Stats.BoxMax.z) / 2, aCase.Z, 1e-6);
  }
}

// A matrix of fewer than 16 numbers is left out: nothing is read past its end.
TEST_F(V1Reader, ShortMatrixIsLeftOut)
{
  const V1Result aResult = Read("Separator { MatrixTransform { matrix [ 2 0 0 0 0 2 0 0 ] } Cube { } }");
  const auto aSeparator = FirstSeparator(aResult);
  ASSERT_FALSE(aSeparator.IsNull());
  EXPECT_FALSE(ShapeAt(*aSeparator, 0).IsNull());
  ExpectPoint(aResult.Stats.BoxMax, 1000, 1000, 1000);
}

// A Separator keeps its children's properties and transformations to itself; a Group,
// Switch or LOD passes them on to what follows.
TEST_F(V1Reader, SeparatorsIsolateStateAndGroupsDoNot)
{
  const auto aSeparator = FirstSeparator(Read("Separator { Material { diffuseColor 1 0 0 }\n"
                                              " Separator { Material { diffuseColor 0 1 0 } Cube { } }\n"
                                              " Sphere { } }"));
  ASSERT_FALSE(aSeparator.IsNull());
  const auto anInner = Child<X3DGrouping_Group>(*aSeparator, 0);
  ASSERT_FALSE(anInner.IsNull());
  EXPECT_EQ(Diffuse(ShapeAt(*anInner, 0)).g, 1.f);
  EXPECT_EQ(Diffuse(ShapeAt(*aSeparator, 1)).r, 1.f);

  struct Case
  {
    const char* Body;
    double X; // centre of the cube in the model
  };
  const Case aCases[] = {
    {"Separator { Translation { translation 3 0 0 } } Cube { }", 0},
    {"Group { Translation { translation 3 0 0 } } Cube { }", 3000},
    {"Switch { whichChild 0 Translation { translation 3 0 0 } } Cube { }", 3000},
    {"LOD { range [ 10 ] Translation { translation 3 0 0 } } Cube { }", 3000},
    {"WWWAnchor { name \"a.wrl\" Translation { translation 3 0 0 } } Cube { }", 0},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Body);
    const V1Result aResult = Read(std::string("Separator { ") + aCase.Body + " }");
    ASSERT_TRUE(aResult.IsRead) << aResult.Log;
    EXPECT_NEAR((aResult.Stats.BoxMin.x + aResult.Stats.BoxMax.x) / 2, aCase.X, 1e-6);
  }
}

// An inlined file is placed by the transformation before its WWWInline, but the state
// does not cross the file's border either way: its content is the file's own scene,
// shared by every WWWInline of it, and a DEF names it.
TEST_F(V1Reader, InlinedFilesArePlacedButKeepTheirState)
{
  myFolder.Write("part.wrl", "#VRML V1.0 ascii\nCube { }\nTranslation { translation 0 0 10 }\nMaterial { diffuseColor 1 0 0 }\nCube { }\n");
  const V1Result aResult = Read("Separator { Material { diffuseColor 0 0 1 } Translation { translation 5 0 0 }\n"
                                " DEF PART WWWInline { name \"part.wrl\" } Cube { } }");
  const auto aSeparator = FirstSeparator(aResult);
  ASSERT_FALSE(aSeparator.IsNull());
  EXPECT_EQ(aResult.Warnings, 0u);
  const auto aPlace = Child<X3DGrouping_Transform>(*aSeparator, 0);
  ASSERT_FALSE(aPlace.IsNull());
  ExpectPoint(aPlace->Translation(), 5, 0, 0);
  ASSERT_EQ(aPlace->Children().size(), 2u);
  // The cube after the inline: still blue, in the same place.
  EXPECT_EQ(Diffuse(ShapeAt(*aPlace, 1)).b, 1.f);

  const auto aContent = Child<X3DGrouping_Group>(*aPlace, 0);
  ASSERT_FALSE(aContent.IsNull());
  EXPECT_EQ(aContent->Name(), Base_String("PART"));
  ASSERT_EQ(aContent->Children().size(), 1u);
  const auto aPartFile = Child<X3DGrouping_Group>(*aContent, 0);
  ASSERT_FALSE(aPartFile.IsNull());
  // The first cube of part.wrl has the default material, not the blue of the file around it.
  EXPECT_LT(Diffuse(ShapeAt(*aPartFile, 0)).b, 1.f);
  const auto aRaised = Child<X3DGrouping_Transform>(*aPartFile, 1);
  ASSERT_FALSE(aRaised.IsNull());
  ExpectPoint(aRaised->Translation(), 0, 0, 10);
  EXPECT_EQ(Diffuse(ShapeAt(*aRaised, 0)).r, 1.f);
  EXPECT_EQ(aResult.Stats.Triangles, 36u);
}

// Switch visits the chosen child, all (-3) or none; LOD its first level that exists.
TEST_F(V1Reader, SwitchAndLODChooseTheirChildren)
{
  struct Case
  {
    const char* Body;
    std::size_t Triangles;
  };
  const Case aCases[] = {
    {"Switch { whichChild 1 Cube { } Cone { } }", 64},  // the cone
    {"Switch { whichChild -3 Cube { } Cube { } }", 24},
    {"Switch { Cube { } }", 0},                         // -1 by default
    {"Switch { whichChild 2 Cube { } Cube { } }", 0},    // past the end
    {"LOD { range [ 5 ]\nUSE Nothing\nCube { } Cone { } }", 12},
    {"LevelOfDetail { Cube { } Cone { } }", 12},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Body);
    const V1Result aResult = Read(std::string("Separator { ") + aCase.Body + " }");
    ASSERT_TRUE(aResult.IsRead) << aResult.Log;
    EXPECT_EQ(aResult.Stats.Triangles, aCase.Triangles);
  }
}

// One value per material field gives a material; several colour the faces of face sets
// as the binding says, transparency becoming alpha.
TEST_F(V1Reader, MaterialBindingsColourFaceSets)
{
  const std::string aSquares = "Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 2 0 0, 2 1 0 ] }\n"
                               "IndexedFaceSet { coordIndex [ 0, 1, 2, 3, -1, 1, 4, 5, 2, -1 ] materialIndex [ 1, 0, 0, 1 ] }";
  auto aFaceSet = [](const opencascade::handle<X3DGrouping_Group>& theSeparator) {
    const auto aShape = Child<X3DShape_Shape>(*theSeparator, theSeparator->Children().size() - 1);
    return opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aShape->Geometry());
  };
  {
    const auto aSeparator = FirstSeparator(Read("Separator { Material { diffuseColor 1 0 0 transparency 0.5 } " + aSquares + " }"));
    ASSERT_FALSE(aSeparator.IsNull());
    const auto aShape = ShapeAt(*aSeparator, 0);
    const auto aMaterial = opencascade::handle<X3DShape_Material>::DownCast(
      opencascade::handle<X3DShape_Appearance>::DownCast(aShape->Appearance())->Material());
    ASSERT_FALSE(aMaterial.IsNull());
    EXPECT_EQ(aMaterial->DiffuseColor().r, 1.f);
    EXPECT_EQ(aMaterial->Transparency(), 0.5f);
    EXPECT_FLOAT_EQ(aMaterial->AmbientIntensity(), 0.2f);
    EXPECT_TRUE(aFaceSet(aSeparator)->Color().IsNull());
  }
  struct Case
  {
    const char* Material;
    bool IsPerVertex;
    bool IsIndexed;
    float Alphas[2];
  };
  const Case aCases[] = {
    {"Material { diffuseColor [ 1 0 0, 0 1 0 ] } MaterialBinding { value PER_FACE }", false, false, {1.f, 1.f}},
    {"Material { diffuseColor [ 1 0 0, 0 1 0 ] transparency [ 0.25, 0.5 ] } MaterialBinding { value PER_FACE }", false, false, {0.75f, 0.5f}},
    // fewer transparencies than colours: the last one goes on
    {"Material { diffuseColor [ 1 0 0, 0 1 0 ] transparency 0.25 ambientColor [ 0 0 0, 1 1 1 ] }", false, false, {0.75f, 0.75f}},
    {"Material { diffuseColor [ 1 0 0, 0 1 0 ] } MaterialBinding { value PER_VERTEX_INDEXED }", true, true, {1.f, 1.f}},
    {"Material { diffuseColor [ 1 0 0, 0 1 0 ] } MaterialBinding { value PER_FACE_INDEXED }", false, true, {1.f, 1.f}},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Material);
    const V1Result aResult = Read(std::string("Separator { ") + aCase.Material + " " + aSquares + " }");
    const auto aSeparator = FirstSeparator(aResult);
    ASSERT_FALSE(aSeparator.IsNull());
    const auto aSet = aFaceSet(aSeparator);
    ASSERT_FALSE(aSet.IsNull());
    EXPECT_TRUE(opencascade::handle<X3DShape_Appearance>::DownCast(ShapeAt(*aSeparator, 0)->Appearance())->Material().IsNull());
    EXPECT_EQ(aSet->ColorPerVertex(), aCase.IsPerVertex);
    EXPECT_EQ(aSet->ColorIndex().IsNull(), !aCase.IsIndexed);
    const auto& aColors = aSet->Colors();
    ASSERT_FALSE(aColors.IsNull());
    ASSERT_EQ(aColors->Size(), 2u);
    EXPECT_FLOAT_EQ((*aColors)[0].a, aCase.Alphas[0]);
    EXPECT_FLOAT_EQ((*aColors)[1].a, aCase.Alphas[1]);
    EXPECT_EQ(aResult.Stats.Triangles, 4u);
  }
}

// Indices past their lists are dropped by the transfer; nothing outside a list is read.
TEST_F(V1Reader, IndicesPastTheirListsAreDropped)
{
  const V1Result aResult = Read("Separator { Material { diffuseColor [ 1 0 0, 0 1 0 ] } MaterialBinding { value PER_VERTEX_INDEXED }\n"
                                " Normal { vector [ 0 0 1 ] } NormalBinding { value PER_VERTEX_INDEXED }\n"
                                " Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0 ] }\n"
                                " IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 0, 1, 7, -1 ] materialIndex [ 0, 9, 1, -1 ] normalIndex [ 0, 0, 5, -1 ] } }");
  ASSERT_TRUE(aResult.IsRead) << aResult.Log;
  EXPECT_EQ(aResult.Stats.Triangles, 1u);
  EXPECT_GT(aResult.Stats.DroppedIndices, 0u);
}

// The vertex ordering of ShapeHints counts only with normals given.
TEST_F(V1Reader, ShapeHintsOrderVerticesOnlyWithNormals)
{
  const std::string aSet = "Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }";
  for (const bool hasNormals : {true, false}) {
    const std::string aNormals = hasNormals ? "Normal { vector [ 0 0 1 ] } " : "";
    const auto aSeparator = FirstSeparator(Read("Separator { ShapeHints { vertexOrdering CLOCKWISE } " + aNormals + aSet + " }"));
    ASSERT_FALSE(aSeparator.IsNull());
    const auto aFaceSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(ShapeAt(*aSeparator, 0)->Geometry());
    ASSERT_FALSE(aFaceSet.IsNull());
    EXPECT_EQ(aFaceSet->Ccw(), !hasNormals);
    EXPECT_EQ(aFaceSet->Normal().IsNull(), !hasNormals);
  }
}

// The parts masks of cones and cylinders, in both forms.
TEST_F(V1Reader, PrimitivePartsMasks)
{
  const auto aSeparator = FirstSeparator(Read("Separator { Cone { parts BOTTOM } Cylinder { parts (SIDES | TOP) } Cylinder { } Cone { parts ( ) } }"));
  ASSERT_FALSE(aSeparator.IsNull());
  const auto aCone = opencascade::handle<X3DGeometry3D_Cone>::DownCast(ShapeAt(*aSeparator, 0)->Geometry());
  const auto aCylinder = opencascade::handle<X3DGeometry3D_Cylinder>::DownCast(ShapeAt(*aSeparator, 1)->Geometry());
  const auto anAll = opencascade::handle<X3DGeometry3D_Cylinder>::DownCast(ShapeAt(*aSeparator, 2)->Geometry());
  const auto aNone = opencascade::handle<X3DGeometry3D_Cone>::DownCast(ShapeAt(*aSeparator, 3)->Geometry());
  ASSERT_FALSE(aCone.IsNull() || aCylinder.IsNull() || anAll.IsNull() || aNone.IsNull());
  EXPECT_FALSE(aCone->Side());
  EXPECT_TRUE(aCone->Bottom());
  EXPECT_TRUE(aCylinder->Side());
  EXPECT_TRUE(aCylinder->Top());
  EXPECT_FALSE(aCylinder->Bottom());
  EXPECT_TRUE(anAll->Side() && anAll->Top() && anAll->Bottom());
  EXPECT_FALSE(aNone->Side() || aNone->Bottom());
}

// A point set takes its range of the current points; a range outside them stays inside.
TEST_F(V1Reader, PointSetRanges)
{
  struct Case
  {
    const char* PointSet;
    std::size_t Points;
  };
  const Case aCases[] = {
    {"PointSet { }", 4},
    {"PointSet { startIndex 1 numPoints 2 }", 2},
    {"PointSet { numPoints 0 }", 0},
    {"PointSet { startIndex 3 numPoints 5 }", 1},
    {"PointSet { startIndex 4 }", 0},
    {"PointSet { startIndex -1 numPoints 2 }", 0},
    {"PointSet { numPoints -7 }", 0},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.PointSet);
    const V1Result aResult = Read(std::string("Separator { Coordinate3 { point [ 0 0 0, 1 0 0, 2 0 0, 3 0 0 ] } ") + aCase.PointSet + " }");
    ASSERT_TRUE(aResult.IsRead) << aResult.Log;
    EXPECT_EQ(aResult.Stats.Points, aCase.Points);
  }
  EXPECT_EQ(Read("Separator { PointSet { } }").Stats.Points, 0u);
}

// A texture file is looked for beside the file read; one found nowhere gives no texture
// and a warning.
TEST_F(V1Reader, TextureFilesAreFoundBesideTheFile)
{
  std::filesystem::create_directories(myFolder.Path() / "maps");
  myFolder.Write("maps/wood.png", "\x89PNG\r\n");
  const std::string aCube = " Cube { } }";
  const V1Result aFound = Read("Separator { Texture2 { filename \"maps/wood.png\" wrapS FALSE }" + aCube);
  const auto aSeparator = FirstSeparator(aFound);
  ASSERT_FALSE(aSeparator.IsNull());
  const auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast(ShapeAt(*aSeparator, 0)->Appearance());
  const auto aTexture = opencascade::handle<X3DTexturing_ImageTexture>::DownCast(anAppearance->Texture());
  ASSERT_FALSE(aTexture.IsNull());
  EXPECT_EQ(aTexture->Url().ToStdString(), myFolder.Path().string() + "/maps/wood.png");
  EXPECT_FALSE(aTexture->RepeatS());
  EXPECT_TRUE(aTexture->RepeatT());
  EXPECT_FALSE(anAppearance->Material().IsNull());
  EXPECT_EQ(aFound.Stats.Textures, 1u);
  EXPECT_EQ(aFound.Warnings, 1u); // the model's textures repeat: wrapS is warned about

  // written without quotes, as older exporters do
  EXPECT_EQ(Read("Separator { Texture2 { filename maps/wood.png wrapS REPEAT }" + aCube).Stats.Textures, 1u);

  const V1Result aMissing = Read("Separator { Texture2 { filename \"maps/none.png\" }" + aCube);
  ASSERT_TRUE(aMissing.IsRead);
  EXPECT_EQ(aMissing.Stats.Textures, 0u);
  EXPECT_EQ(aMissing.Warnings, 1u);
}

// A USE stands for the definition its name has when the name is next defined, or at the
// end; a Separator used again in the same state is the same scene node.
TEST_F(V1Reader, DefUseWithRedefinitionAndSharing)
{
  {
    const V1Result aResult = Read("Separator { DEF A Cube { }\nUSE A\nDEF A Sphere { }\nUSE A\n}");
    const auto aSeparator = FirstSeparator(aResult);
    ASSERT_FALSE(aSeparator.IsNull());
    ASSERT_EQ(aSeparator->Children().size(), 4u);
    EXPECT_FALSE(opencascade::handle<X3DGeometry3D_Box>::DownCast(ShapeAt(*aSeparator, 1)->Geometry()).IsNull());
    EXPECT_FALSE(opencascade::handle<X3DGeometry3D_Sphere>::DownCast(ShapeAt(*aSeparator, 3)->Geometry()).IsNull());
    EXPECT_EQ(ShapeAt(*aSeparator, 1)->Name().ToStdString(), "A");
  }
  {
    // a USE before its DEF, and one of a name never defined
    const auto aSeparator = FirstSeparator(Read("Separator {\nUSE B\nUSE C\nDEF B Cone { } }"));
    ASSERT_FALSE(aSeparator.IsNull());
    ASSERT_EQ(aSeparator->Children().size(), 2u);
    EXPECT_FALSE(opencascade::handle<X3DGeometry3D_Cone>::DownCast(ShapeAt(*aSeparator, 0)->Geometry()).IsNull());
  }
  {
    const V1Result aResult = Read("DEF Part Separator { Cube { } } Translation { translation 5 0 0 }\nUSE Part\n");
    ASSERT_TRUE(aResult.IsRead) << aResult.Log;
    ASSERT_FALSE(aResult.File.IsNull());
    ASSERT_EQ(aResult.File->Children().size(), 2u);
    const auto aFirst = Child<X3DGrouping_Group>(*aResult.File, 0);
    const auto aMoved = Child<X3DGrouping_Transform>(*aResult.File, 1);
    ASSERT_FALSE(aFirst.IsNull() || aMoved.IsNull());
    EXPECT_EQ(aMoved->Children().at(0), aFirst);
    EXPECT_EQ(aFirst->Name().ToStdString(), "Part");
    EXPECT_EQ(aResult.Stats.Triangles, 24u);
    EXPECT_EQ(aResult.Stats.Parts, 1u);
  }
  {
    // A Group that changes no state is a node of its own as well, and shared the same way.
    const V1Result aResult = Read("DEF Wheel Group { Cube { } Separator { Sphere { } } }\nTranslation { translation 5 0 0 }\nUSE Wheel\n");
    ASSERT_TRUE(aResult.IsRead) << aResult.Log;
    ASSERT_EQ(aResult.File->Children().size(), 2u);
    const auto aFirst = Child<X3DGrouping_Group>(*aResult.File, 0);
    const auto aMoved = Child<X3DGrouping_Transform>(*aResult.File, 1);
    ASSERT_FALSE(aFirst.IsNull() || aMoved.IsNull());
    EXPECT_EQ(aFirst->Name().ToStdString(), "Wheel");
    EXPECT_EQ(aMoved->Children().at(0), aFirst);
  }
}

// What cannot be read is refused with "Invalid source", never a hang: an enumeration
// word that is missing in front of `}`, a mask that never closes, nesting past the limit,
// bodies cut off by the end of the text, characters no rule takes.
TEST_F(V1Reader, StallsAndCutsAreRefused)
{
  const char* const aRefused[] = {
    "MaterialBinding { value}",
    "Separator { Cone { parts (SIDES | } }",
    "Separator { Cone { parts (SIDES | BOTTOM }",
    "Separator { Cube { width 2",
    "Separator { Cube { } ",
    "Separator { Cube { width + } }",
    "Separator { ShapeHints { vertexOrdering",
    "}",
  };
  for (const char* aBody : aRefused) {
    SCOPED_TRACE(aBody);
    const V1Result aResult = Read(aBody);
    EXPECT_FALSE(aResult.IsRead);
    EXPECT_EQ(aResult.Log.substr(0, 22), "Failed to decode file ");
    EXPECT_NE(aResult.Log.find("due to: Invalid source"), std::string::npos);
  }
  std::string aDeep;
  for (int i = 0; i < 2000; ++i) {
    aDeep += "Separator { ";
  }
  EXPECT_FALSE(Read(aDeep).IsRead);

  const V1Result aBlank = Read("Separator { MaterialBinding { value } Cube { } }");
  ASSERT_TRUE(aBlank.IsRead) << aBlank.Log;
  EXPECT_EQ(aBlank.Stats.Triangles, 12u);
}

// A group that uses itself, directly or through another, loses the USE that closes the
// cycle; groups that double level by level cannot make the conversion run for ever.
TEST_F(V1Reader, SelfUseAndDoublingEnd)
{
  const V1Result aSelf = Read("DEF A Separator { Cube { }\nUSE A\n}\nDEF B Separator {\nUSE C\n}\nDEF C Separator { Sphere { }\nUSE B\n}\n");
  ASSERT_TRUE(aSelf.IsRead) << aSelf.Log;
  EXPECT_GT(aSelf.Stats.Triangles, 12u);
  // A name defined again closes the cycle at once; the read that fails after it leaves
  // no cycle behind to leak (shown by the leak checker of the sanitizer build).
  EXPECT_FALSE(Read("Separator { DEF A Separator {\nUSE A\n}\nDEF A Cube { }\n}\n}\n").IsRead);

  std::string aSeparators = "DEF L0 Separator { Cube { } }\n";
  std::string aGroups = "DEF L0 Group { Cube { } Translation { translation 1 0 0 } }\n";
  for (int aLevel = 1; aLevel <= 40; ++aLevel) {
    const std::string aBelow = "USE L" + std::to_string(aLevel - 1) + "\n";
    aSeparators += "DEF L" + std::to_string(aLevel) + " Separator { " + aBelow + aBelow + "}\n";
    aGroups += "DEF L" + std::to_string(aLevel) + " Group { " + aBelow + aBelow + "}\n";
  }
  // Separators in the same state share their scene nodes: 41 groups as read.
  const V1Result aShared = ReadV1(aSeparators, myFolder, "separators.wrl");
  EXPECT_TRUE(aShared.IsRead) << aShared.Log;
  // Groups that pass a state change on cannot be shared: the walk ends at its budget.
  const V1Result aDoubled = ReadV1(aGroups, myFolder, "groups.wrl");
  EXPECT_FALSE(aDoubled.IsRead);
  EXPECT_NE(aDoubled.Log.find("Invalid source"), std::string::npos);
}

// Both versions cut a cycle alike: of the USE entries that close it, each is kept in the
// order the names were filled unless it leads back to its group. Here B keeps A and A
// loses B (a depth-first cut from the top would keep A's and lose B's: 5 cubes).
TEST_F(V1Reader, CycleIsCutAsInVrml2)
{
  const V1Result aResult = Read("Separator {\nDEF X Separator { USE A }\nDEF A Separator { USE B Cube { } }\n"
                                "DEF B Separator { USE A Cube { } }\n}\n");
  ASSERT_TRUE(aResult.IsRead) << aResult.Log;
  EXPECT_EQ(aResult.Stats.Triangles, 4 * 12u); // X: A's cube; A: its cube; B: A's and its own
}

// Unknown node types are passed over whole, with a warning; the VRML 1.0 nodes that give
// nothing to a model (cameras, lights) with one of their own kind.
TEST_F(V1Reader, UnknownNodesArePassedOver)
{
  const V1Result aResult = Read("Separator { PerspectiveCamera { position 0 0 5 } PointLight { }\n"
                                " MyNode { fields [ SFString label ] label \"} {\" child Separator { Cube { } } }\n"
                                " Sphere { } }");
  ASSERT_TRUE(aResult.IsRead) << aResult.Log;
  const auto aSeparator = FirstSeparator(aResult);
  ASSERT_FALSE(aSeparator.IsNull());
  ASSERT_EQ(aSeparator->Children().size(), 1u);
  EXPECT_FALSE(opencascade::handle<X3DGeometry3D_Sphere>::DownCast(ShapeAt(*aSeparator, 0)->Geometry()).IsNull());
  EXPECT_EQ(aResult.Warnings, 3u);
}

} // namespace
} // namespace test
} // namespace tevra

namespace tevra {
namespace test {
namespace {

// Readers on several threads at once, the first of them building the node registry:
// every read gives the whole scene.
TEST(V1ReaderThreads, ReadersStartTogether)
{
  const TempFolder aFolder("tevra-vrml1-threads");
  const std::string aPath = aFolder.Write("scene.wrl", "#VRML V1.0 ascii\nSeparator { Material { diffuseColor 1 0 0 } Cube { }\n"
                                                       "Translation { translation 3 0 0 } Cone { parts (SIDES | BOTTOM) } }\n");
  std::atomic<int> aReady{0};
  std::atomic<int> aGood{0};
  std::vector<std::thread> aThreads;
  for (int i = 0; i < 8; ++i) {
    aThreads.emplace_back([&] {
      ++aReady;
      while (aReady.load() < 8) {
      }
      VRML_Reader aReader;
      ModelData_Model aModel;
      if (aReader.ReadFile(Base_UTF16String(aPath)) && aReader.Transfer(aModel)
          && ModelData_ModelStatistics::Compute(aModel).Triangles == 76) {
        ++aGood;
      }
    });
  }
  for (std::thread& aThread : aThreads) {
    aThread.join();
  }
  EXPECT_EQ(aGood.load(), 8);
}

} // namespace
} // namespace test
} // namespace tevra
