/*
 * Compares, character for character, the text that the registered drivers give for small
 * hand-built nodes with the text expected. Each text test lists its cases in an array; Check
 * builds the node of a case, passes it through WriteNode and compares the whole result, so
 * indentation, blanks and field order count too. Each write has a formatter of its own, so
 * generated names start again at __1 and cases don't depend on each other. The last test looks at
 * the driver table directly instead of at text.
 */
#include "WriterTestTools.hxx"

#include <scene/VRMLBase_NodeTypes.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace tevra {
namespace internal {
namespace {

// One node and the text it must give. The last two members have defaults, so a case lists three to
// five values; to switch textures off it must spell out the coefficient first, as in "1., false".
struct DriverCase
{
  const char* Name;
  // A function rather than a finished node, so the node is built only when its case is checked.
  std::function<opencascade::handle<X3DCore_X3DNode>()> Make;
  const char* Expected;
  // Lengths are divided by this on writing: with 1000, a translation of 2000 is written as 2.
  double Coefficient = 1.0;
  bool Textures = true;
};

// EXPECT rather than ASSERT, so one wrong case doesn't hide the results of those after it.
void Check(const DriverCase& theCase)
{
  // Every case fails at the same source line, so the trace is what tells which one it was.
  SCOPED_TRACE(theCase.Name);
  EXPECT_EQ(WriteNode(theCase.Make(), theCase.Coefficient, theCase.Textures), theCase.Expected);
}

// Turns a setter into the maker a DriverCase needs. Node has to be named by the caller, since it
// can't be deduced from a lambda.
template <typename Node>
std::function<opencascade::handle<X3DCore_X3DNode>()> Make(std::function<void(Node&)> theSet)
{
  // Captured by copy, because the returned function outlives the parameter.
  return [theSet]() {
    // A new node on each call, so the setter starts from the constructor's defaults and what it
    // leaves alone must not appear in the text.
    opencascade::handle<Node> aNode = new Node();
    theSet(*aNode);
    return opencascade::handle<X3DCore_X3DNode>(aNode);
  };
}

TEST(VRMLWM_Drivers, Materials)
{
  // Floats are written with 12 significant digits, which shows their rounding: 0.8f gives
  // 0.800000011921. A colour is compared with its default including alpha, but only three
  // components are written; that is why the alpha case gives "0 0 0", the same numbers as the
  // default.
  const DriverCase aCases[] = {
    {"all defaults: an empty body", Make<X3DShape_Material>([](X3DShape_Material&) {}), "DEF __1 Material {\n}\n"},
    {"colour within 0.0001 of the default",
     Make<X3DShape_Material>([](X3DShape_Material& m) { m.DiffuseColor() = {0.80005f, 0.8f, 0.8f}; }),
     "DEF __1 Material {\n}\n"},
    {"colour beyond 0.0001",
     Make<X3DShape_Material>([](X3DShape_Material& m) { m.DiffuseColor() = {0.8002f, 0.8f, 0.8f}; }),
     "DEF __1 Material {\n  diffuseColor 0.800199985504 0.800000011921 0.800000011921\n}\n"},
    {"alpha alone makes a colour differ",
     Make<X3DShape_Material>([](X3DShape_Material& m) { m.EmissiveColor() = {0.f, 0.f, 0.f, 0.5f}; }),
     "DEF __1 Material {\n  emissiveColor 0 0 0\n}\n"},
    {"every field, in order",
     Make<X3DShape_Material>([](X3DShape_Material& m) {
       // Each value differs from its default; a field left at its default would be missing, and
       // its place in the order would go unchecked.
       m.AmbientIntensity() = 0.5f;
       m.DiffuseColor() = {1.f, 0.f, 0.f};
       m.EmissiveColor() = {0.f, 0.25f, 0.f};
       m.Shininess() = 1.f;
       m.SpecularColor() = {1.f, 1.f, 1.f};
       m.Transparency() = 0.75f;
     }),
     "DEF __1 Material {\n  ambientIntensity 0.5\n  diffuseColor 1 0 0\n  emissiveColor 0 0.25 0\n  shininess 1\n"
     "  specularColor 1 1 1\n  transparency 0.75\n}\n"},
  };
  for (const DriverCase& aCase : aCases) {
    Check(aCase);
  }
}

TEST(VRMLWM_Drivers, TransformsAndViewpoints)
{
  // Unlike the other fields, children is written even when empty. Lengths are compared with their
  // default after the division: 1e-5 / 1000 = 1e-8 is within the tolerance, so that center is left
  // out.
  const DriverCase aCases[] = {
    {"lengths divided by the coefficient, scale not",
     Make<X3DGrouping_Transform>([](X3DGrouping_Transform& t) {
       // 2000 / 1000 = 2 for the length, while the scale is a ratio and stays 2.
       t.Translation() = {2000., 0., 0.};
       t.Scale() = {2., 2., 2.};
     }),
     "DEF __1 Transform {\n  scale 2 2 2\n  translation 2 0 0\n  children [\n  ]\n}\n", 1000.},
    {"every field, in order",
     Make<X3DGrouping_Transform>([](X3DGrouping_Transform& t) {
       t.Center() = {1., 2., 3.};
       t.Rotation() = {0., 1., 0., 1.5};
       t.Scale() = {1., 2., 3.};
       t.ScaleOrientation() = {1., 0., 0., 0.25};
       t.Translation() = {-4., 5., 6.};
     }),
     "DEF __1 Transform {\n  center 1 2 3\n  rotation 0 1 0 1.5\n  scale 1 2 3\n  scaleOrientation 1 0 0 0.25\n"
     "  translation -4 5 6\n  children [\n  ]\n}\n"},
    {"values within the tolerances are defaults",
     Make<X3DGrouping_Transform>([](X3DGrouping_Transform& t) {
       // Together with the next case this brackets the tolerances: for a translation the limit
       // lies between 5e-8 and 2e-7, for an angle between 5e-13 and 2e-12.
       t.Translation() = {5e-8, 0., 0.};
       t.Rotation() = {0., 0., 1., 5e-13};
       t.Scale() = {1., 1. + 5e-8, 1.};
     }),
     "DEF __1 Transform {\n  children [\n  ]\n}\n"},
    {"values just beyond the tolerances",
     Make<X3DGrouping_Transform>([](X3DGrouping_Transform& t) {
       // These numbers keep a two-digit exponent, 2e-07, unlike the shortest form of the compact
       // layout, which gives 1e-7.
       t.Translation() = {2e-7, 0., 0.};
       t.Rotation() = {0., 0., 1., 2e-12};
     }),
     "DEF __1 Transform {\n  rotation 0 0 1 2e-12\n  translation 2e-07 0 0\n  children [\n  ]\n}\n"},
    {"a tiny length becomes default once divided",
     Make<X3DGrouping_Transform>([](X3DGrouping_Transform& t) { t.Center() = {1e-5, 0., 0.}; }),
     "DEF __1 Transform {\n  children [\n  ]\n}\n", 1000.},
    {"viewpoint description as given, lengths divided",
     Make<X3DNavigation_Viewpoint>([](X3DNavigation_Viewpoint& v) {
       // Position and centre are lengths, 10000 / 1000 = 10 and 500 / 1000 = 0.5; the orientation
       // and the field of view are angles and stay as set.
       v.Description() = "Front";
       v.Position() = {0., 0., 10000.};
       v.CenterOfRotation() = {0.f, 500.f, 0.f};
       v.Orientation() = {1., 0., 0., -0.5};
       v.FieldOfView() = 0.5f;
     }),
     "DEF __1 Viewpoint {\n  description \"Front\"\n  position 0 0 10\n  centerOfRotation 0 0.5 0\n"
     "  orientation 1 0 0 -0.5\n  fieldOfView 0.5\n}\n",
     1000.},
    {"viewpoint description escaped", Make<X3DNavigation_Viewpoint>([](X3DNavigation_Viewpoint& v) { v.Description() = "say \"hi\" \\o/"; }),
     "DEF __1 Viewpoint {\n  description \"say \\\"hi\\\" \\\\o/\"\n}\n"},
    {"viewpoint at defaults", Make<X3DNavigation_Viewpoint>([](X3DNavigation_Viewpoint&) {}), "DEF __1 Viewpoint {\n}\n"},
  };
  for (const DriverCase& aCase : aCases) {
    Check(aCase);
  }
}

// A shape without geometry whose appearance holds a default material and an image texture. The
// nodes are numbered as the writer meets them: shape __1, appearance __2, material __3, texture
// __4.
opencascade::handle<X3DShape_Shape> TexturedShape(const char* thePath)
{
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
  anAppearance->Material() = new X3DShape_Material();
  opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
  aTexture->Url() = thePath;
  anAppearance->Texture() = aTexture;
  aShape->Appearance() = anAppearance;
  return aShape;
}

TEST(VRMLWM_Drivers, ShapesAppearancesAndTextures)
{
  // The url lists the bare file name first and then the whole path. Backslashes are doubled once
  // for VRML and again for the C++ literal, so four in the source stand for one in the path.
  const DriverCase aCases[] = {
    {"appearance parts in order; url of a path with folders",
     [] { return TexturedShape("C:\\tex\\wood.png"); },
     "DEF __1 Shape {\n"
     "  appearance DEF __2 Appearance {\n"
     "    material DEF __3 Material {\n    }\n"
     "    texture DEF __4 ImageTexture {\n"
     "      url [ \"wood.png\" \"C:\\\\tex\\\\wood.png\" ]\n"
     "    }\n"
     "  }\n"
     "}\n"},
    {"url of a forward-slash path", [] { return TexturedShape("Textures/a b.jpg"); },
     "DEF __1 Shape {\n  appearance DEF __2 Appearance {\n    material DEF __3 Material {\n    }\n"
     "    texture DEF __4 ImageTexture {\n      url [ \"a b.jpg\" \"Textures/a b.jpg\" ]\n    }\n  }\n}\n"},
    {"a bare file name writes no url", [] { return TexturedShape("wood.png"); },
     "DEF __1 Shape {\n  appearance DEF __2 Appearance {\n    material DEF __3 Material {\n    }\n"
     "    texture DEF __4 ImageTexture {\n    }\n  }\n}\n"},
    {"no texture without the texture flag", [] { return TexturedShape("C:\\tex\\wood.png"); },
     "DEF __1 Shape {\n  appearance DEF __2 Appearance {\n    material DEF __3 Material {\n    }\n  }\n}\n", 1., false},
    {"a two-sided material has no VRML 2.0 node: left out",
     [] {
       opencascade::handle<X3DShape_Shape> aShape = TexturedShape("");
       opencascade::handle<X3DShape_TwoSidedMaterial> aMaterial = new X3DShape_TwoSidedMaterial();
       aMaterial->Transparency() = 0.5f;
       // Replaces the default material. A node that is left out takes no number, so the texture
       // becomes __3 here instead of __4.
       opencascade::handle<X3DShape_Appearance>::DownCast(aShape->Appearance())->Material() = aMaterial;
       return aShape;
     },
     "DEF __1 Shape {\n  appearance DEF __2 Appearance {\n    texture DEF __3 ImageTexture {\n    }\n  }\n}\n"},
  };
  for (const DriverCase& aCase : aCases) {
    Check(aCase);
  }
}

// Holds the values as given, without -1 at the end of a polygon; the end markers in the expected
// text come from the driver.
opencascade::handle<X3DBase_MFInt32> Indices(std::initializer_list<int32_t> theValues)
{
  opencascade::handle<X3DBase_MFInt32> anArray = new X3DBase_MFInt32();
  for (const int32_t aValue : theValues) {
    anArray->Append(aValue);
  }
  return anArray;
}

// One triangle with every array filled. Its sides are 1000 long, so a coefficient of 1000 writes
// them as 1. thePerVertex switches colours and normals together, both the flags and the length of
// their index lists.
opencascade::handle<X3DGeometry3D_IndexedFaceSet> Triangle(bool thePerVertex)
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
  aFaceSet->Coord() = new X3DBase_MFVec3d();
  aFaceSet->Coord()->Append({0., 0., 0.});
  aFaceSet->Coord()->Append({1000., 0., 0.});
  aFaceSet->Coord()->Append({0., 1000., 0.});
  aFaceSet->Color() = new X3DRendering_Color();
  aFaceSet->GetColors() = new X3DBase_MFColor();
  aFaceSet->GetColors()->Append({1.f, 0.f, 0.f});
  // The node alone isn't enough to be written, it needs its vectors too; the per-face case relies
  // on this.
  aFaceSet->Normal() = new X3DRendering_Normal();
  aFaceSet->GetNormals() = new X3DBase_MFVec3f();
  aFaceSet->GetNormals()->Append({0.f, 0.f, 1.f});
  aFaceSet->TexCoord() = new X3DRendering_TextureCoordinate();
  aFaceSet->GetTexCoords() = new X3DBase_MFVec2f();
  aFaceSet->GetTexCoords()->Append({0., 0.});
  aFaceSet->GetTexCoords()->Append({1., 0.});
  aFaceSet->GetTexCoords()->Append({0., 1.});
  aFaceSet->CoordIndex() = Indices({0, 1, 2});
  aFaceSet->TexCoordIndex() = Indices({0, 1, 2});
  aFaceSet->ColorPerVertex() = thePerVertex;
  aFaceSet->NormalPerVertex() = thePerVertex;
  // Per vertex there is one index for each corner, written "0 0 0 -1"; per face a single index for
  // the triangle, written "0" with no end marker.
  aFaceSet->ColorIndex() = thePerVertex ? Indices({0, 0, 0}) : Indices({0});
  aFaceSet->NormalIndex() = thePerVertex ? Indices({0, 0, 0}) : Indices({0});
  return aFaceSet;
}

TEST(VRMLWM_Drivers, Geometry)
{
  const DriverCase aCases[] = {
    {"face set with every array, per vertex", [] { return Triangle(true); },
     "DEF __1 IndexedFaceSet {\n"
     "  solid FALSE\n"
     "  coord Coordinate {\n    point [\n      0 0 0,\n      1 0 0,\n      0 1 0\n\n    ]\n  }\n"
     "  color Color {\n    color [\n      1 0 0\n\n    ]\n  }\n"
     "  normal Normal {\n    vector [\n      0 0 1\n\n    ]\n  }\n"
     "  texCoord TextureCoordinate {\n    point [\n      0 0,\n      1 0,\n      0 1\n\n    ]\n  }\n"
     "  coordIndex [\n    0 1 2 -1 \n  ]\n"
     "  colorIndex [\n    0 0 0 -1 \n  ]\n"
     "  normalIndex [\n    0 0 0 -1 \n  ]\n"
     "  texCoordIndex [\n    0 1 2 -1 \n  ]\n"
     "}\n",
     1000.},
    {"face set per face, flags off, no textures",
     [] {
       // Clearing the vectors drops the normal field but not normalIndex or normalPerVertex. With
       // textures off, texCoord and texCoordIndex go as well, though both arrays are filled.
       opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = Triangle(false);
       aFaceSet->Ccw() = false;
       // TRUE is the default of VRML, so no solid line is expected here. The case before leaves
       // the flag alone and gets "solid FALSE", as the node itself starts with false.
       aFaceSet->Solid() = true;
       aFaceSet->GetNormals().Nullify(); // a normal node without vectors is left out
       return aFaceSet;
     },
     "DEF __1 IndexedFaceSet {\n"
     "  ccw FALSE\n  colorPerVertex FALSE\n  normalPerVertex FALSE\n"
     "  coord Coordinate {\n    point [\n      0 0 0,\n      1 0 0,\n      0 1 0\n\n    ]\n  }\n"
     "  color Color {\n    color [\n      1 0 0\n\n    ]\n  }\n"
     "  coordIndex [\n    0 1 2 -1 \n  ]\n"
     "  colorIndex [\n    0 \n  ]\n"
     "  normalIndex [\n    0 \n  ]\n"
     "}\n",
     1000., false},
    {"line set: coordIndex from counts, a colour per point",
     Make<X3DRendering_LineSet>([](X3DRendering_LineSet& l) {
       // The line set holds a count per line, but the text is an IndexedLineSet, so indices are
       // made by counting on through the points: counts 3 and 2 give 0 1 2 -1 3 4 -1.
       l.Coord() = new X3DBase_MFVec3d();
       l.Color() = new X3DRendering_Color();
       l.GetColors() = new X3DBase_MFColor();
       // Five points, the sum of the counts 3 and 2.
       for (int i = 0; i < 5; ++i) {
         l.Coord()->Append({double(i), 0., 0.});
         // Red for the three points of the first line, black for the two of the second. No
         // colorIndex is written; VRML then picks colours through coordIndex.
         l.GetColors()->Append({i < 3 ? 1.f : 0.f, 0.f, 0.f});
       }
       l.VertexCount() = Indices({3, 2});
     }),
     "DEF __1 IndexedLineSet {\n"
     "  coord Coordinate {\n    point [\n      0 0 0,\n      1 0 0,\n      2 0 0,\n      3 0 0,\n      4 0 0\n\n    ]\n  }\n"
     "  color Color {\n    color [\n      1 0 0,\n      1 0 0,\n      1 0 0,\n      0 0 0,\n      0 0 0\n\n    ]\n  }\n"
     "  coordIndex [\n    0 1 2 -1 3 4 -1 \n  ]\n"
     "}\n"},
    {"line set: coordinates only",
     Make<X3DRendering_LineSet>([](X3DRendering_LineSet& l) {
       l.Coord() = new X3DBase_MFVec3d();
       l.Coord()->Append({0., 0., 0.});
       l.Coord()->Append({1., 0., 0.});
       l.VertexCount() = Indices({2});
     }),
     "DEF __1 IndexedLineSet {\n  coord Coordinate {\n    point [\n      0 0 0,\n      1 0 0\n\n    ]\n  }\n"
     "  coordIndex [\n    0 1 -1 \n  ]\n}\n"},
    {"point set: a colour per point",
     Make<X3DRendering_PointSet>([](X3DRendering_PointSet& p) {
       p.Coord() = new X3DBase_MFVec3d();
       p.Coord()->Append({1., 2., 3.});
       p.Color() = new X3DRendering_Color();
       p.GetColors() = new X3DBase_MFColor();
       p.GetColors()->Append({1.f, 0.f, 0.f});
     }),
     "DEF __1 PointSet {\n  coord Coordinate {\n    point [\n      1 2 3\n\n    ]\n  }\n"
     "  color Color {\n    color [\n      1 0 0\n\n    ]\n  }\n}\n"},
    {"geometry without arrays", Make<X3DRendering_PointSet>([](X3DRendering_PointSet&) {}), "DEF __1 PointSet {\n}\n"},
  };
  for (const DriverCase& aCase : aCases) {
    Check(aCase);
  }
}

TEST(VRMLWM_Drivers, EveryDriverIsRegisteredUnderItsType)
{
  VRMLBase_WMDriverTable aTable;
  AddDrivers(aTable);
  // Equals the number of rows below, so a driver for a type not listed there fails the test.
  // Adding a driver means changing both.
  EXPECT_EQ(aTable.Extent(), 10u);
  // X3DRendering_LineSet is the row whose keyword isn't the type's own name.
  const std::pair<opencascade::handle<Standard_Type>, const char*> aKeywords[] = {
    {STANDARD_TYPE(X3DShape_Appearance), "Appearance"},
    {STANDARD_TYPE(X3DGrouping_Group), "Group"},
    {STANDARD_TYPE(X3DGeometry3D_IndexedFaceSet), "IndexedFaceSet"},
    {STANDARD_TYPE(X3DRendering_LineSet), "IndexedLineSet"},
    {STANDARD_TYPE(X3DShape_Material), "Material"},
    {STANDARD_TYPE(X3DRendering_PointSet), "PointSet"},
    {STANDARD_TYPE(X3DShape_Shape), "Shape"},
    {STANDARD_TYPE(X3DGrouping_Transform), "Transform"},
    {STANDARD_TYPE(X3DNavigation_Viewpoint), "Viewpoint"},
    {STANDARD_TYPE(X3DTexturing_ImageTexture), "ImageTexture"},
  };
  for (const auto& aKeyword : aKeywords) {
    opencascade::handle<VRMLBase_WMDriver> aDriver;
    // ASSERT, because the handle is dereferenced next.
    ASSERT_TRUE(aTable.Find(aKeyword.first, aDriver)) << aKeyword.second;
    EXPECT_STREQ(aDriver->NodeKeyword(), aKeyword.second);
    // The type a driver reports must be the key it is stored under.
    EXPECT_EQ(aDriver->NodeType(), aKeyword.first);
    // The table of node types knows every type written.
    const VRMLBase_NodeType* aType = VRMLBase_FindNodeType(2, aDriver->NodeKeyword());
    ASSERT_NE(aType, nullptr) << aKeyword.second;
    EXPECT_TRUE(aType->IsStandard) << aKeyword.second;
  }
  opencascade::handle<VRMLBase_WMDriver> aDriver;
  // The keyword IndexedLineSet belongs to the line set's driver; the indexed type itself has none.
  EXPECT_FALSE(aTable.Find(STANDARD_TYPE(X3DRendering_IndexedLineSet), aDriver));
  EXPECT_FALSE(aTable.Find(STANDARD_TYPE(X3DGeometry3D_Box), aDriver));
  // Node types VRML 2.0 does not have.
  EXPECT_FALSE(aTable.Find(STANDARD_TYPE(X3DShape_TwoSidedMaterial), aDriver));
}

} // namespace
} // namespace internal
} // namespace tevra
