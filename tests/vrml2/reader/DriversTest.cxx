/*
 * Reads VRML files into a scene graph of X3D nodes and checks the fields those nodes end up with,
 * from groupings and shapes down to index lists and texture paths. A test gets its root from
 * ReadScene, or from a SceneReader where warnings or the transfer to a model matter too, then
 * picks nodes by position with Child and GeometryOf. The positions tie a test to its fixture: a
 * top-level node inserted in the .wrl file shifts the indices behind it, which the child count
 * asserted first brings to light. Handles are cast down to the expected class, so a null handle
 * can mean an empty slot or a node of another kind.
 */
#include "../ReadScene.hxx"

#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>

#include <gtest/gtest.h>


using namespace tevra;
using tevra::test::Child;
using tevra::test::FixturePath;
using tevra::test::ReadScene;
using tevra::test::TempFolder;

namespace {

// Gives the geometry of the shape at theIndex as a T. The result is null when the child is no
// shape, when the shape has no geometry and when the geometry is of another class, so a non-null
// result proves both the slot and the kind. Callers that use the result at once rely on the
// fixture having the right node there.
template <typename T>
opencascade::handle<T> GeometryOf(const X3DGrouping_Transform& theRoot, std::size_t theIndex)
{
  const auto aShape = Child<X3DShape_Shape>(theRoot, theIndex);
  // The null test must come first, because Geometry() is called through the handle; DownCast
  // itself takes a null geometry and gives null back.
  return aShape.IsNull() ? nullptr : opencascade::handle<T>::DownCast(aShape->Geometry());
}

// Compares exactly, without a tolerance. The angles passed in, 0, 0.5 and 1.5, have exact binary
// forms; a value like 0.1 would differ between float and double.
void ExpectRotation(const X3DBase_SFRotation& theRotation, double theX, double theY, double theZ, double theAngle)
{
  EXPECT_EQ(theRotation.x, theX);
  EXPECT_EQ(theRotation.y, theY);
  EXPECT_EQ(theRotation.z, theZ);
  EXPECT_EQ(theRotation.angle, theAngle);
}

// Walks one fixture from child 0 to 16: transforms first, then the plain groups, switches, levels
// of detail and billboards.
TEST(VRML2Drivers, Grouping)
{
  auto aRoot = ReadScene(FixturePath("grouping.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 17u);

  // The expected values are those of a transform that changes nothing: no shift, scale 1 and a
  // turn of 0 about the z axis.
  auto aDefault = Child<X3DGrouping_Transform>(*aRoot, 0);
  EXPECT_EQ(aDefault->Center(), ModelData_Point(0, 0, 0));
  ExpectRotation(aDefault->Rotation(), 0, 0, 1, 0);
  EXPECT_EQ(aDefault->Scale(), ModelData_Point(1, 1, 1));
  ExpectRotation(aDefault->ScaleOrientation(), 0, 0, 1, 0);
  EXPECT_EQ(aDefault->Translation(), ModelData_Point(0, 0, 0));
  EXPECT_TRUE(aDefault->Children().empty());

  auto aFull = Child<X3DGrouping_Transform>(*aRoot, 1);
  EXPECT_EQ(aFull->Center(), ModelData_Point(1, 2, 3));
  ExpectRotation(aFull->Rotation(), 0, 1, 0, 1.5);
  EXPECT_EQ(aFull->Scale(), ModelData_Point(2, 3, 4));
  ExpectRotation(aFull->ScaleOrientation(), 1, 0, 0, 0.5);
  EXPECT_EQ(aFull->Translation(), ModelData_Point(5, 6, 7));
  // ASSERT rather than EXPECT, since the next two lines index these children.
  ASSERT_EQ(aFull->Children().size(), 2u);
  EXPECT_FALSE(Child<X3DShape_Shape>(*aFull, 0).IsNull());
  EXPECT_FALSE(Child<X3DGrouping_Group>(*aFull, 1).IsNull());

  // a value cut short keeps the rest of its components; names are case-sensitive
  auto aShort = Child<X3DGrouping_Transform>(*aRoot, 2);
  // Two numbers read give 1 2 and leave z at its default 0. In the rotation the axis 0 1 0
  // replaces the default 0 0 1, while the missing angle stays 0.
  EXPECT_EQ(aShort->Translation(), ModelData_Point(1, 2, 0));
  ExpectRotation(aShort->Rotation(), 0, 1, 0, 0);

  auto anEditable = Child<X3DGrouping_Transform>(*aRoot, 3);
  ASSERT_FALSE(anEditable.IsNull());
  EXPECT_EQ(anEditable->Translation(), ModelData_Point(1, 2, 3));
  EXPECT_EQ(anEditable->Children().size(), 1u);

  // Group, Collision, Anchor: children only; a node without a driver, or one that cannot
  // be a child, is passed over
  for (std::size_t i : {4, 5, 6}) {
    // The three kinds must each be reachable as an X3DGrouping_Group; the cast would give null for
    // a node of an unrelated class.
    auto aGroup = Child<X3DGrouping_Group>(*aRoot, i);
    ASSERT_FALSE(aGroup.IsNull()) << i;
    EXPECT_EQ(aGroup->Children().size(), i == 5 ? 2u : 1u) << i;
    EXPECT_FALSE(Child<X3DShape_Shape>(*aGroup, 0).IsNull()) << i;
  }

  auto aSwitch = Child<X3DGrouping_Switch>(*aRoot, 7);
  // In VRML97 a choice of -1 selects no child. The children are still read and kept, so the count
  // does not depend on the choice.
  EXPECT_EQ(aSwitch->WhichChoice(), -1);
  EXPECT_EQ(aSwitch->Children().size(), 2u);
  auto aChosen = Child<X3DGrouping_Switch>(*aRoot, 8);
  EXPECT_EQ(aChosen->WhichChoice(), 1);
  EXPECT_EQ(aChosen->Children().size(), 1u);

  auto aLevels = Child<X3DNavigation_LOD>(*aRoot, 9);
  // A null range and an empty one are different states: here the array does not exist, while the
  // next node has an array with no values. Code that uses Range() has to allow for both.
  EXPECT_TRUE(aLevels->Range().IsNull());
  EXPECT_EQ(aLevels->Children().size(), 2u);
  auto anEmpty = Child<X3DNavigation_LOD>(*aRoot, 10);
  ASSERT_FALSE(anEmpty->Range().IsNull());
  EXPECT_TRUE(anEmpty->Range()->IsEmpty());
  auto aRanges = Child<X3DNavigation_LOD>(*aRoot, 11);
  ASSERT_FALSE(aRanges->Range().IsNull());
  EXPECT_EQ(aRanges->Range()->Values(), X3DBase_MFFloat::container_type({10.f, 20.f, 30.f}));
  EXPECT_EQ(aRanges->Children().size(), 1u);

  // a billboard keeps the text of its text shapes as its label, and the shapes as
  // children, so that the text becomes geometry too
  auto aLabel = Child<X3DGrouping_Billboard>(*aRoot, 12);
  EXPECT_EQ(aLabel->Text(), "A");
  // The same 2 appears as the label's size and in the font style of the text shape below, so the
  // label must agree with the child it was taken from.
  EXPECT_EQ(aLabel->Size(), 2.f);
  EXPECT_EQ(aLabel->Color(), ModelData_Color(1, 0, 0, 1));
  ASSERT_EQ(aLabel->Children().size(), 1u);
  auto aTextShape = Child<X3DShape_Shape>(*aLabel, 0);
  ASSERT_FALSE(aTextShape.IsNull());
  auto aText = opencascade::handle<X3DText_Text>::DownCast(aTextShape->Geometry());
  ASSERT_FALSE(aText.IsNull());
  EXPECT_EQ(aText->Strings(), std::vector<std::string>{"A"});
  ASSERT_FALSE(aText->FontStyle().IsNull());
  EXPECT_EQ(aText->FontStyle()->Size(), 2.f);
  for (std::size_t i : {13, 14}) { // text below a transform; a string given as a list
    auto aDefaultLabel = Child<X3DGrouping_Billboard>(*aRoot, i);
    // Without a label text the size and colour stay at 0.3 and mid grey, which tells a billboard
    // without a label from one whose text was found.
    EXPECT_TRUE(aDefaultLabel->Text().IsEmpty()) << i;
    EXPECT_EQ(aDefaultLabel->Size(), 0.3f) << i;
    EXPECT_EQ(aDefaultLabel->Color(), ModelData_Color(0.5f, 0.5f, 0.5f, 1)) << i;
  }
  // text below a transform is no label: the transform is a child as in any group
  EXPECT_FALSE(Child<X3DGrouping_Transform>(*Child<X3DGrouping_Billboard>(*aRoot, 13), 0).IsNull());
  // a shape of other geometry stays a child; the text shape beside it still labels
  auto aMixed = Child<X3DGrouping_Billboard>(*aRoot, 15);
  EXPECT_EQ(aMixed->Text(), "D");
  ASSERT_EQ(aMixed->Children().size(), 2u);
  EXPECT_EQ(aMixed->Children()[0]->Name(), "IMAGE");
  // The shape behind the last billboard shows that reading went on correctly after them.
  EXPECT_FALSE(Child<X3DShape_Shape>(*aRoot, 16).IsNull());
}

// Checks how a shape's appearance and geometry slots, and the material and texture slots of an
// appearance, are filled, replaced, left empty or resolved by name.
TEST(VRML2Drivers, ShapeAppearanceMaterial)
{
  auto aRoot = ReadScene(FixturePath("shape.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 7u);

  auto anEmpty = Child<X3DShape_Shape>(*aRoot, 0);
  // Missing nodes leave null slots; no default appearance or geometry is made up for them.
  EXPECT_TRUE(anEmpty->Appearance().IsNull());
  EXPECT_TRUE(anEmpty->Geometry().IsNull());

  auto aFull = Child<X3DShape_Shape>(*aRoot, 1);
  // The slots hold handles of more general node types, so each level is cast down before its
  // fields can be read.
  auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast(aFull->Appearance());
  ASSERT_FALSE(anAppearance.IsNull());
  auto aMaterial = opencascade::handle<X3DShape_Material>::DownCast(anAppearance->Material());
  ASSERT_FALSE(aMaterial.IsNull());
  EXPECT_EQ(aMaterial->AmbientIntensity(), 0.5f);
  EXPECT_EQ(aMaterial->DiffuseColor(), ModelData_Color(1, 0, 0, 1));
  EXPECT_EQ(aMaterial->EmissiveColor(), ModelData_Color(0, 1, 0, 1));
  EXPECT_EQ(aMaterial->Shininess(), 0.7f);
  EXPECT_EQ(aMaterial->SpecularColor(), ModelData_Color(0, 0, 1, 1));
  EXPECT_EQ(aMaterial->Transparency(), 2.f); // stored as read
  EXPECT_TRUE(anAppearance->Texture().IsNull());
  EXPECT_FALSE(GeometryOf<X3DGeometry3D_Box>(*aRoot, 1).IsNull());

  // a later node for a slot replaces the earlier; the kind of a node decides its slot
  EXPECT_FALSE(GeometryOf<X3DGeometry3D_Sphere>(*aRoot, 2).IsNull());
  EXPECT_TRUE(Child<X3DShape_Shape>(*aRoot, 3)->Appearance().IsNull());
  EXPECT_FALSE(GeometryOf<X3DGeometry3D_Box>(*aRoot, 3).IsNull());

  auto aPartial = opencascade::handle<X3DShape_Appearance>::DownCast(Child<X3DShape_Shape>(*aRoot, 4)->Appearance());
  auto aPartialMaterial = opencascade::handle<X3DShape_Material>::DownCast(aPartial->Material());
  EXPECT_EQ(aPartialMaterial->DiffuseColor(), ModelData_Color(0.2f, 0.4f, 0.8f, 1));
  EXPECT_EQ(aPartialMaterial->AmbientIntensity(), 0.2f); // defaults of the scene model
  auto aTexture = opencascade::handle<X3DTexturing_ImageTexture>::DownCast(aPartial->Texture());
  ASSERT_FALSE(aTexture.IsNull());
  // The texture node exists although it has no usable path, with both repeat flags at their
  // default of true.
  EXPECT_TRUE(aTexture->RepeatS());
  EXPECT_TRUE(aTexture->RepeatT());
  EXPECT_TRUE(aTexture->Url().IsEmpty());

  // unknown nodes in the slots are dropped, a bare node type goes by its kind
  auto aDropped = Child<X3DShape_Shape>(*aRoot, 5);
  auto aBare = opencascade::handle<X3DShape_Appearance>::DownCast(aDropped->Appearance());
  ASSERT_FALSE(aBare.IsNull());
  EXPECT_FALSE(aBare->Material().IsNull());
  EXPECT_TRUE(aBare->Texture().IsNull());
  EXPECT_TRUE(aDropped->Geometry().IsNull());

  // slots filled by USE once names are resolved, also those of an unattached appearance
  auto aUsing = Child<X3DShape_Shape>(*aRoot, 6);
  ASSERT_FALSE(aUsing->Appearance().IsNull());
  // The name shows that the slot holds the node defined as AP. Its material and texture are
  // checked next because they are references too: the shape leads to AP, and AP to MAT and TEX.
  EXPECT_EQ(aUsing->Appearance()->Name(), "AP");
  ASSERT_FALSE(GeometryOf<X3DGeometry3D_Sphere>(*aRoot, 6).IsNull());
  EXPECT_EQ(aUsing->Geometry()->Name(), "G");
  auto aUsed = opencascade::handle<X3DShape_Appearance>::DownCast(aUsing->Appearance());
  ASSERT_FALSE(aUsed->Material().IsNull());
  EXPECT_EQ(aUsed->Material()->Name(), "MAT");
  ASSERT_FALSE(aUsed->Texture().IsNull());
  EXPECT_EQ(aUsed->Texture()->Name(), "TEX");
}

// Compares arrays in two ways. Values() checks the contents, while EXPECT_EQ on two handles checks
// that both point to the same object, which is what USE has to give.
TEST(VRML2Drivers, IndexedGeometryWithSharedArrays)
{
  auto aRoot = ReadScene(FixturePath("geometry.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 7u);

  auto aFull = GeometryOf<X3DGeometry3D_IndexedFaceSet>(*aRoot, 0);
  ASSERT_FALSE(aFull.IsNull());
  ASSERT_FALSE(aFull->Coord().IsNull());
  EXPECT_EQ(aFull->Coord()->Values(), X3DBase_MFVec3d::container_type({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  EXPECT_EQ(aFull->CoordIndex()->Values(), X3DBase_MFInt32::container_type({0, 1, 2, -1}));
  ASSERT_FALSE(aFull->Normals().IsNull());
  EXPECT_EQ(aFull->Normals()->Size(), 1u);
  // Index lists run per corner and -1 ends a face, so 0 0 0 -1 gives the three corners of the one
  // triangle the same normal, the single entry of the array.
  EXPECT_EQ(aFull->NormalIndex()->Values(), X3DBase_MFInt32::container_type({0, 0, 0, -1}));
  ASSERT_FALSE(aFull->Colors().IsNull());
  EXPECT_EQ(aFull->Colors()->Values(), X3DBase_MFColor::container_type({ModelData_Color(1, 0, 0, 1)}));
  EXPECT_EQ(aFull->ColorIndex()->Values(), X3DBase_MFInt32::container_type({0, 0, 0, -1}));
  ASSERT_FALSE(aFull->TexCoords().IsNull());
  EXPECT_EQ(aFull->TexCoords()->Size(), 3u);
  EXPECT_EQ(aFull->TexCoordIndex()->Values(), X3DBase_MFInt32::container_type({0, 1, 2, -1}));
  EXPECT_FALSE(aFull->Ccw());
  EXPECT_FALSE(aFull->ColorPerVertex());
  EXPECT_FALSE(aFull->NormalPerVertex());
  EXPECT_FALSE(aFull->Solid()); // solid is not read: the model's default stays

  // USE shares the array itself; a second index field extends the list
  auto aShared = GeometryOf<X3DGeometry3D_IndexedFaceSet>(*aRoot, 1);
  EXPECT_EQ(aShared->Coord(), aFull->Coord());
  // The first field gives 2 1 0 -1 and the second appends 0 2 1 -1, so the set has two faces
  // instead of the later list replacing the earlier.
  EXPECT_EQ(aShared->CoordIndex()->Values(), X3DBase_MFInt32::container_type({2, 1, 0, -1, 0, 2, 1, -1}));
  // Colors() is the array of values and Color() the node around it: the array is shared, the node
  // is not.
  EXPECT_EQ(aShared->Colors(), aFull->Colors());
  EXPECT_NE(aShared->Color(), aFull->Color()); // each face set has its own colour node
  EXPECT_FALSE(aShared->Ccw());                // any word but TRUE
  EXPECT_TRUE(aShared->ColorPerVertex());

  auto anEmpty = GeometryOf<X3DGeometry3D_IndexedFaceSet>(*aRoot, 2);
  // Fields that do not occur give null handles, not empty arrays, and the three flags below stay
  // true.
  EXPECT_TRUE(anEmpty->Coord().IsNull());
  EXPECT_TRUE(anEmpty->CoordIndex().IsNull());
  EXPECT_TRUE(anEmpty->Normal().IsNull());
  EXPECT_TRUE(anEmpty->Color().IsNull());
  EXPECT_TRUE(anEmpty->TexCoord().IsNull());
  EXPECT_TRUE(anEmpty->Ccw());
  EXPECT_TRUE(anEmpty->ColorPerVertex());
  EXPECT_TRUE(anEmpty->NormalPerVertex());

  auto aLines = GeometryOf<X3DRendering_IndexedLineSet>(*aRoot, 3);
  EXPECT_EQ(aLines->Coord(), aFull->Coord());
  EXPECT_EQ(aLines->CoordIndex()->Values(), X3DBase_MFInt32::container_type({0, 1, -1}));
  ASSERT_FALSE(aLines->Colors().IsNull());
  EXPECT_EQ(aLines->Colors()->Values(), X3DBase_MFColor::container_type({{1.f, 0.f, 0.f}}));
  EXPECT_TRUE(aLines->ColorPerVertex());

  auto aPoints = GeometryOf<X3DRendering_PointSet>(*aRoot, 4);
  EXPECT_EQ(aPoints->Coord()->Values(), X3DBase_MFVec3d::container_type({{1, 2, 3}}));
  ASSERT_FALSE(aPoints->Colors().IsNull());
  EXPECT_EQ(aPoints->Colors()->Size(), 1u);

  // forward uses of arrays defined further down
  auto aForward = GeometryOf<X3DGeometry3D_IndexedFaceSet>(*aRoot, 5);
  EXPECT_EQ(aShared->Normals(), aForward->Normals());
  // Two null handles compare equal, so the line above would also pass if neither name had been
  // resolved. This check rules that out, as the one on Coord() does below.
  EXPECT_FALSE(aShared->Normals().IsNull());
  EXPECT_EQ(aForward->Coord(), GeometryOf<X3DRendering_PointSet>(*aRoot, 6)->Coord());
  EXPECT_FALSE(aForward->Coord().IsNull());
}

// Checks default sizes, values cut short and values set in full for the box, cone, cylinder and
// sphere.
TEST(VRML2Drivers, Primitives)
{
  auto aRoot = ReadScene(FixturePath("primitives.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 9u);

  EXPECT_EQ(GeometryOf<X3DGeometry3D_Box>(*aRoot, 0)->Size(), X3DBase_Vec3f(2, 2, 2));
  // Only the first component is replaced: 1 is read and the other two keep the default 2.
  EXPECT_EQ(GeometryOf<X3DGeometry3D_Box>(*aRoot, 1)->Size(), X3DBase_Vec3f(1, 2, 2));

  // One expected cone, with Index as its position under the root. Cones 2 and 8 must both come out
  // with the defaults, height 2 and radius 1, and cone 3 with its own values and both parts off.
  struct ConeCase
  {
    std::size_t Index;
    float Height, BottomRadius;
    bool Side, Bottom;
  };
  for (const ConeCase& aCase : {ConeCase{2, 2, 1, true, true}, ConeCase{3, 3, 4, false, false}, ConeCase{8, 2, 1, true, true}}) {
    auto aCone = GeometryOf<X3DGeometry3D_Cone>(*aRoot, aCase.Index);
    ASSERT_FALSE(aCone.IsNull()) << aCase.Index;
    EXPECT_EQ(aCone->Height(), aCase.Height) << aCase.Index;
    EXPECT_EQ(aCone->BottomRadius(), aCase.BottomRadius) << aCase.Index;
    EXPECT_EQ(aCone->Side(), aCase.Side) << aCase.Index;
    EXPECT_EQ(aCone->Bottom(), aCase.Bottom) << aCase.Index;
  }

  auto aCylinder = GeometryOf<X3DGeometry3D_Cylinder>(*aRoot, 4);
  EXPECT_EQ(aCylinder->Height(), 2.f);
  EXPECT_EQ(aCylinder->Radius(), 1.f);
  EXPECT_TRUE(aCylinder->Side() && aCylinder->Top() && aCylinder->Bottom());
  auto aSet = GeometryOf<X3DGeometry3D_Cylinder>(*aRoot, 5);
  EXPECT_EQ(aSet->Height(), 3.f);
  EXPECT_EQ(aSet->Radius(), 0.5f);
  // Joined with || so that one flag left true is enough to fail; with && a single false flag would
  // hide the others.
  EXPECT_FALSE(aSet->Side() || aSet->Top() || aSet->Bottom());

  EXPECT_EQ(GeometryOf<X3DGeometry3D_Sphere>(*aRoot, 6)->Radius(), 1.f);
  // The negative radius is kept as read; the reader neither clamps it nor drops the sphere.
  EXPECT_EQ(GeometryOf<X3DGeometry3D_Sphere>(*aRoot, 7)->Radius(), -1.f);
}

TEST(VRML2Drivers, ExtrusionAndElevationGrid)
{
  auto aRoot = ReadScene(FixturePath("swept.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 4u);

  // VRML97's defaults; a field replaces its default and a second occurrence extends it.
  auto aDefault = GeometryOf<X3DGeometry3D_Extrusion>(*aRoot, 0);
  ASSERT_FALSE(aDefault.IsNull());
  // VRML97's default section is a square given as a closed outline: four corners and the first one
  // again, hence 5.
  EXPECT_EQ(aDefault->CrossSection()->Size(), 5u);
  EXPECT_EQ(aDefault->Spine()->Values(), X3DBase_MFVec3d::container_type({{0, 0, 0}, {0, 1, 0}}));
  EXPECT_TRUE(aDefault->BeginCap() && aDefault->EndCap() && aDefault->Ccw() && aDefault->Convex());
  auto anExtrusion = GeometryOf<X3DGeometry3D_Extrusion>(*aRoot, 1);
  // Four points without the default's five in front: the first occurrence clears the default, and
  // later ones add to what was read.
  EXPECT_EQ(anExtrusion->CrossSection()->Values(), X3DBase_MFVec2f::container_type({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(anExtrusion->Spine()->Values(), X3DBase_MFVec3d::container_type({{0, 0, 0}, {0, 2, 0}}));
  EXPECT_EQ(anExtrusion->Scale()->Values(), X3DBase_MFVec2f::container_type({{2, 2}}));
  ASSERT_EQ(anExtrusion->Orientation()->Size(), 1u); // an incomplete rotation is dropped
  ExpectRotation((*anExtrusion->Orientation())[0], 0, 1, 0, 1.5);
  EXPECT_FALSE(anExtrusion->BeginCap() || anExtrusion->EndCap() || anExtrusion->Ccw() || anExtrusion->Convex() || anExtrusion->Solid());
  EXPECT_EQ(anExtrusion->CreaseAngle(), 0.5f);

  auto aGrid = GeometryOf<X3DGeometry3D_ElevationGrid>(*aRoot, 2);
  ASSERT_FALSE(aGrid.IsNull());
  EXPECT_EQ(aGrid->XDimension(), 3);
  EXPECT_EQ(aGrid->ZDimension(), 2);
  EXPECT_EQ(aGrid->XSpacing(), 0.5f);
  EXPECT_EQ(aGrid->ZSpacing(), 2.f);
  // A grid of 3 by 2 points needs 3 * 2 = 6 heights.
  EXPECT_EQ(aGrid->Height()->Values(), X3DBase_MFFloat::container_type({0, 1, 2, 3, 4, 5}));
  ASSERT_FALSE(aGrid->Colors().IsNull());
  // With ColorPerVertex off a colour belongs to a cell, and 3 by 2 points make (3 - 1) * (2 - 1) =
  // 2 cells.
  EXPECT_EQ(aGrid->Colors()->Size(), 2u);
  EXPECT_EQ(aGrid->Normals()->Size(), 1u);
  EXPECT_EQ(aGrid->TexCoords()->Size(), 2u);
  EXPECT_FALSE(aGrid->ColorPerVertex() || aGrid->NormalPerVertex() || aGrid->Ccw() || aGrid->Solid());
  EXPECT_EQ(aGrid->CreaseAngle(), 1.f);
  // A colour node named in one grid is shared by another.
  EXPECT_EQ(GeometryOf<X3DGeometry3D_ElevationGrid>(*aRoot, 3)->Colors(), aGrid->Colors());
}

// Sizes that cannot be built lead to a warning and no geometry, while the read itself succeeds and
// later shapes are unaffected.
TEST(VRML2Drivers, BadGridAndExtrusionSizesWarnAndGiveNoGeometry)
{
  const TempFolder aDir("tevra_drivers_sizes");
  std::string aSpine = "spine [";
  // Neither list is remarkable by itself; it is the product, 2100 * 2100 = 4410000 points, that
  // gets the extrusion refused. The points all differ, so neither list has repeated ones.
  for (int i = 0; i < 2100; ++i) {
    aSpine += " 0 " + std::to_string(i) + " 0";
  }
  aSpine += " ]";
  std::string aSection = "crossSection [";
  for (int i = 0; i < 2100; ++i) {
    aSection += " " + std::to_string(i) + " 0";
  }
  aSection += " ]";
  const std::string aPath = aDir.Write("sizes.wrl", "#VRML V2.0 utf8\n"
                                                    "Shape { geometry ElevationGrid { xDimension -2 zDimension 3 } }\n"
                                                    "Shape { geometry ElevationGrid { xDimension 65536\nzDimension 32768\nheight [ 1 2 3 ] } }\n"
                                                    "Shape { geometry Extrusion { " + aSpine + " " + aSection + " } }\n"
                                                    "Shape { geometry ElevationGrid { xDimension 2\nzDimension 2\nheight [ 1 2 3 4 ] } }\n");
  // Must exist before the read, or the warnings would not reach its sink.
  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  test::SceneReader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
  EXPECT_EQ(aReader.Diagnostics().Count("bad geometry size"), 3u);
  ASSERT_EQ(aCapture.Sink().Size(), 3u);
  EXPECT_EQ(aCapture.Sink().Records()[0].Text.ToUTF8(),
            aPath + ":2:32: an ElevationGrid of -2 by 3 points has a negative dimension; it gives no geometry");
  // 65536 * 32768 is 2147483648, one more than a signed 32-bit integer can hold, so the comparison
  // with the number of heights has to be made in a wider type.
  EXPECT_NE(aCapture.Sink().Records()[1].Text.ToUTF8().find("65536 by 32768 points has only 3 heights"), std::string::npos);
  EXPECT_NE(aCapture.Sink().Records()[2].Text.ToUTF8().find("2100 spine points by 2100 cross-section points"), std::string::npos);
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.Transfer(aModel));
  // The last grid has 2 by 2 points, thus one cell of two triangles. A total of 2 also shows that
  // the three refused shapes added none.
  EXPECT_EQ(ModelData_ModelStatistics::Compute(aModel).Triangles, 2u); // the last grid only
}

// Checks which of the names in a url field becomes the path of a texture, and that the repeat
// flags are read whether or not one is found.
TEST(VRML2Drivers, ImageTexturePaths)
{
  // The trailing slash is needed, because file names are appended to this string directly.
  const std::string aFolder = FixturePath("texture/");
  auto aRoot = ReadScene(aFolder + "textured.wrl");
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 4u);
  // Expects a shape with an X3DShape_Appearance at theIndex, as both handles are used without a
  // null test; the texture it returns may still be null.
  auto aTexture = [&aRoot](std::size_t theIndex) {
    auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast(Child<X3DShape_Shape>(*aRoot, theIndex)->Appearance());
    return opencascade::handle<X3DTexturing_ImageTexture>::DownCast(anAppearance->Texture());
  };
  // the second name exists in the folder of the file
  EXPECT_EQ(aTexture(0)->Url(), Base_String(aFolder + "wood.png"));
  EXPECT_FALSE(aTexture(0)->RepeatS());
  EXPECT_TRUE(aTexture(0)->RepeatT());
  // An empty path stands for no file found. The node stays, with its own repeat flags.
  EXPECT_TRUE(aTexture(1)->Url().IsEmpty());
  EXPECT_TRUE(aTexture(1)->RepeatS());
  EXPECT_FALSE(aTexture(1)->RepeatT());
  EXPECT_TRUE(aTexture(2)->Url().IsEmpty()); // a URL is only a file name
  EXPECT_TRUE(aTexture(3)->Url().IsEmpty()); // a second url replaces the first

  // a name that exists as written is taken as written
  TempFolder aTemp("tevra_vrml2_texture");
  // The content is no picture, and need not be: the test only needs a file of that name to exist
  // before the scene is read.
  const std::string anImage = aTemp.Write("image.png", "x");
  const std::string aScene =
    aTemp.Write("scene.wrl", "#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"" + anImage + "\" } } }\n");
  auto anAbsolute = ReadScene(aScene);
  ASSERT_FALSE(anAbsolute.IsNull());
  auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast(Child<X3DShape_Shape>(*anAbsolute, 0)->Appearance());
  EXPECT_EQ(opencascade::handle<X3DTexturing_ImageTexture>::DownCast(anAppearance->Texture())->Url(), Base_String(anImage));
}

} // namespace
