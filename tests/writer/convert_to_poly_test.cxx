/*
 * Checks how a model becomes VRML text: splitting a transformation into the fields of a Transform
 * node, then building a scene graph from parts and assemblies. The first test recomposes each
 * decomposition and compares it with its input. The other two build small models in memory,
 * convert them with ConvertToPoly and mostly judge the text that Written returns, so they depend
 * on the writer's drivers and naming as well as on the converter.
 */
#include "WriterTestTools.hxx"

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_TransformDecomposition.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_FileTextureRepository.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <X3DBase_Nodes.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tevra {
namespace {

// The angle is in radians. The axis is passed on as given, without unit length in the (1, 2, 3)
// case.
ModelData_Transformation Rotation(double x, double y, double z, double theAngle)
{
  return ModelData_Transformation::FromRotation(ModelData_Point(x, y, z), theAngle);
}

//! T x R x SR x S x SR^-1, as a reader composes a transform without centre.
ModelData_Transformation Recomposed(const ModelAlgo_TransformDecomposition& theFields)
{
  // Used twice, as it is and inverted, so that it turns the axes along which the scale acts and
  // leaves no rotation of its own. With an angle of 0 the product shrinks to T x R x S.
  const auto anOrientation = Rotation(theFields.ScaleOrientation.x, theFields.ScaleOrientation.y, theFields.ScaleOrientation.z,
                                      theFields.ScaleOrientation.angle);
  return ModelData_Transformation(theFields.Translation)
       * Rotation(theFields.Rotation.x, theFields.Rotation.y, theFields.Rotation.z, theFields.Rotation.angle) * anOrientation
       * ModelData_Transformation::FromScale(theFields.Scale) * anOrientation.Inverted();
}

TEST(ModelAlgo_TransformDecomposition, RecomposesToTheSameTransformation)
{
  // A half turn has a symmetric matrix, so its axis cannot be read from the difference of opposite
  // cells. A mirror has a negative determinant, which no rotation can carry, so the sign has to go
  // into the scale. The flattened and point cases have no inverse. Keep the order of the list,
  // because the case at index 5 is looked up again below.
  std::vector<std::pair<const char*, ModelData_Transformation>> aCases = {
    {"identity", ModelData_Transformation()},
    {"translation", ModelData_Transformation(ModelData_Point(1., -2., 3.))},
    {"rotation", Rotation(1., 2., 3., 2.)},
    {"half turn", Rotation(0., 1., 0., M_PI)},
    {"uniform scale", ModelData_Transformation::FromScale(ModelData_Point(2., 2., 2.))},
    {"scale after rotation", Rotation(0., 0., 1., 0.5) * ModelData_Transformation::FromScale(ModelData_Point(1., 2., 3.))},
    {"mirror", ModelData_Transformation::FromScale(ModelData_Point(-1., 1., 1.))},
    {"flattened", Rotation(1., 0., 0., 0.3) * ModelData_Transformation::FromScale(ModelData_Point(1., 0., 2.))},
    {"point", ModelData_Transformation::FromScale(ModelData_Point(0., 0., 0.))},
  };
  // Neither the rows nor the columns are all at right angles, so no product of one rotation and a
  // scale along the main axes gives this matrix; the scale orientation has to do real work.
  ModelData_Transformation aShear;
  aShear.SetRotationPart(1., 0.5, 0., 0., 1., 0.25, 0.1, 0., 1.);
  aCases.emplace_back("shear", aShear);
  std::mt19937 aRandom(3);
  std::uniform_real_distribution<double> aValue(-3., 3.);
  for (int i = 0; i < 50; ++i) {
    ModelData_Transformation aGeneral;
    // C++ leaves the order of argument evaluation open, so which draw lands in which cell is up to
    // the compiler. The test needs no particular matrix.
    aGeneral.SetRotationPart(aValue(aRandom), aValue(aRandom), aValue(aRandom), aValue(aRandom), aValue(aRandom), aValue(aRandom),
                             aValue(aRandom), aValue(aRandom), aValue(aRandom));
    aGeneral.SetTranslationPart(ModelData_Point(aValue(aRandom), aValue(aRandom), aValue(aRandom)));
    aCases.emplace_back("random", aGeneral);
  }
  for (const auto& aCase : aCases) {
    const ModelAlgo_TransformDecomposition aFields = ModelAlgo_TransformDecomposition::Decompose(aCase.second);
    const ModelData_Transformation aBack = Recomposed(aFields);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c) {
        ASSERT_NEAR(aBack.Value(r, c), aCase.second.Value(r, c), 1e-9) << aCase.first << " at " << r << "," << c;
      }
    }
  }
  // Plain cases keep plain fields.
  const auto aScaled = ModelAlgo_TransformDecomposition::Decompose(aCases[5].second);
  // Index 5 is a turn of 0.5 about Z combined with a scale of 1, 2, 3 along the axes. Recomposing
  // alone would also accept a needless scale orientation, so the fields are checked directly.
  EXPECT_EQ(aScaled.ScaleOrientation.angle, 0.);
  EXPECT_NEAR(aScaled.Rotation.angle, 0.5, 1e-12);
  EXPECT_NEAR(aScaled.Scale.y, 2., 1e-12);
  const auto anIdentity = ModelAlgo_TransformDecomposition::Decompose(ModelData_Transformation());
  EXPECT_EQ(anIdentity.Rotation.angle, 0.);
  EXPECT_EQ(anIdentity.Scale, ModelData_Point(1., 1., 1.));
}

std::string Written(const opencascade::handle<X3DBase_SceneGraph>& theScene, bool theTextures = true)
{
  return internal::WriteDocument(new X3DBase_Document(theScene), 1., theTextures);
}

// Repeats the same triangle theCount times over three shared points, so the number of index lines
// in the text tells which representation was converted.
opencascade::handle<ModelData_IndexedTriangleSet> Triangles(std::size_t theCount)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  aSet->Points() = {{0., 0., 0.}, {1., 0., 0.}, {0., 1., 0.}};
  aSet->Triangles().assign(theCount, {0, 1, 2});
  return aSet;
}

class ByName : public ModelData_SceneGraphElementFilter
{
public:
  bool Accept(const opencascade::handle<ModelData_SceneGraphElement>& theElement) const override
  {
    return theElement->Name() != "Hidden";
  }
};

TEST(ModelAlgo_SceneGraphConverter, ConvertToPolyBuildsTheScene)
{
  // Ambient is half of diffuse in red (0.25 of 0.5) and in green (0.125 of 0.25), which the text
  // expects as the single ambientIntensity 0.5.
  ModelData_Material aMaterial;
  aMaterial.DiffuseColor = ModelData_Color(0.5f, 0.25f, 0.f);
  aMaterial.AmbientColor = ModelData_Color(0.25f, 0.125f, 0.f);
  opencascade::handle<ModelData_Appearance> aShared = new ModelData_Appearance(aMaterial);

  opencascade::handle<ModelData_Part> aMesh = new ModelData_Part("Mesh");
  // The first representation has one triangle, the second two: Finest has to pick the second and
  // Coarsest the first.
  aMesh->AddRepresentation(new ModelData_PolyRepresentation());
  aMesh->Representations().front()->AddShape(Triangles(1));
  aMesh->AddRepresentation(new ModelData_PolyRepresentation());
  aMesh->Representations().back()->AddShape(Triangles(2));
  aMesh->SetAppearance(aShared);

  opencascade::handle<ModelData_PolyLineSet> aLines = new ModelData_PolyLineSet();
  aLines->Points() = {{0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, {5., 5., 5.}, {6., 5., 5.}};
  aLines->VertexCounts() = {3, 2};
  opencascade::handle<ModelData_PolyPointSet> aPoints = new ModelData_PolyPointSet();
  aPoints->Points() = {{7., 8., 9.}};
  aPoints->SetAppearance(aShared);
  // With two shapes the part becomes a Group holding a Shape for each, whereas Mesh, with one
  // shape per representation, becomes the Shape itself.
  opencascade::handle<ModelData_Part> aMixed = new ModelData_Part("Mixed");
  aMixed->PolyRepresentation()->AddShape(aLines);
  aMixed->PolyRepresentation()->AddShape(aPoints);

  opencascade::handle<ModelData_Part> aHidden = new ModelData_Part("Hidden");
  aHidden->PolyRepresentation()->AddShape(Triangles(1));

  opencascade::handle<ModelData_Assembly> aSub = new ModelData_Assembly();
  aSub->SetName("Sub");
  aSub->AddInstance(aMesh);
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  aRoot->SetName("Root");
  // The two equal placements can share a whole Transform, written the second time as USE Sub. The
  // one at 2 0 0 needs a Transform of its own, Sub_1, but can still refer to the Mesh inside.
  aRoot->AddInstance(aSub, ModelData_Transformation(ModelData_Point(1., 0., 0.)));
  aRoot->AddInstance(aSub, ModelData_Transformation(ModelData_Point(1., 0., 0.)));
  aRoot->AddInstance(aSub, ModelData_Transformation(ModelData_Point(2., 0., 0.)));
  aRoot->AddInstance(aMixed);
  aRoot->AddInstance(aHidden);
  ModelData_Model aModel;
  aModel.AddRoot(aRoot);

  const ByName aFilter;
  // Named nodes use up numbers too, which explains the generated names: Root is 1, Sub 2 and Mesh
  // 3, so the appearance is __4; Sub_1 is 7 and Mixed 8, so the next unnamed Shape is __9. A USE
  // takes no number. The filtered part Hidden leaves no trace.
  const std::string aFinest =
    Written(ModelAlgo_SceneGraphConverter::ConvertToPoly(aModel, aFilter, Base_ProgressStatus(), true, Base_Representation_Finest));
  EXPECT_EQ(aFinest,
            "#VRML V2.0 utf8\n"
            "DEF Root Transform {\n"
            "  children [\n"
            "    DEF Sub Transform {\n"
            "      translation 1 0 0\n"
            "      children [\n"
            "        DEF Mesh Shape {\n"
            "          appearance DEF __4 Appearance {\n"
            "            material DEF __5 Material {\n"
            "              ambientIntensity 0.5\n"
            "              diffuseColor 0.5 0.25 0\n"
            "            }\n"
            "          }\n"
            "          geometry DEF __6 IndexedFaceSet {\n"
            "            solid FALSE\n"
            "            coord Coordinate {\n"
            "              point [\n"
            "                0 0 0,\n"
            "                1 0 0,\n"
            "                0 1 0\n"
            "\n"
            "              ]\n"
            "            }\n"
            "            coordIndex [\n"
            "              0 1 2 -1 \n"
            "              0 1 2 -1 \n"
            "            ]\n"
            "          }\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "    USE Sub\n"
            "    DEF Sub_1 Transform {\n"
            "      translation 2 0 0\n"
            "      children [\n"
            "        USE Mesh\n"
            "      ]\n"
            "    }\n"
            "    DEF Mixed Group {\n"
            "      children [\n"
            "        DEF __9 Shape {\n"
            "          geometry DEF __10 IndexedLineSet {\n"
            "            coord Coordinate {\n"
            "              point [\n"
            "                0 0 0,\n"
            "                1 0 0,\n"
            "                1 1 0,\n"
            "                5 5 5,\n"
            "                6 5 5\n"
            "\n"
            "              ]\n"
            "            }\n"
            "            coordIndex [\n"
            "              0 1 2 -1 3 4 -1 \n"
            "            ]\n"
            "          }\n"
            "        }\n"
            "        DEF __11 Shape {\n"
            "          appearance USE __4\n"
            "          geometry DEF __12 PointSet {\n"
            "            coord Coordinate {\n"
            "              point [\n"
            "                7 8 9\n"
            "\n"
            "              ]\n"
            "            }\n"
            "          }\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "  ]\n"
            "}\n");

  // The coarsest representation; without sharing every placement gets nodes of its own.
  const std::string aCopies =
    Written(ModelAlgo_SceneGraphConverter::ConvertToPoly(aModel, aFilter, Base_ProgressStatus(), false, Base_Representation_Coarsest));
  EXPECT_EQ(aCopies.find("USE Sub"), std::string::npos);
  EXPECT_EQ(aCopies.find("USE Mesh"), std::string::npos);
  // Three placements of Sub give the shapes Mesh, Mesh_1 and Mesh_2, so the last name shows that
  // each was written out. Two index lines in a row would mean the finer representation.
  EXPECT_NE(aCopies.find("DEF Mesh_2 Shape"), std::string::npos) << aCopies;
  EXPECT_EQ(aCopies.find("              0 1 2 -1 \n              0 1 2 -1 \n"), std::string::npos) << aCopies;

  Base_ProgressStatus aCanceled = Base_ProgressStatus::Create();
  // Canceled before the start, the conversion has to give a null handle, not a partial scene.
  aCanceled.Cancel();
  EXPECT_TRUE(ModelAlgo_SceneGraphConverter::ConvertToPoly(aModel, aFilter, aCanceled, true, Base_Representation_Finest).IsNull());
}

TEST(ModelAlgo_SceneGraphConverter, ConvertToPolyAttributesTexturesAndOddModels)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = Triangles(1);
  aSet->Normals() = {{0., 0., 1.}};
  // Normals, colours and texture coordinates have index patterns of their own (0 0 0, 0 1 0 and 0
  // 1 1), so a list written into the wrong field would show.
  aSet->NormalIndices() = {{0, 0, 0}};
  aSet->Colors() = {{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}};
  aSet->ColorIndices() = {{0, 1, 0}};
  aSet->TexCoords() = {{0., 0.}, {1., 1.}};
  aSet->TexCoordIndices() = {{0, 1, 1}};
  opencascade::handle<ModelData_Appearance> aTextured = new ModelData_Appearance();
  aTextured->SetTexturePath("/images/../wood.png");
  opencascade::handle<ModelData_Part> aPart = new ModelData_Part("P");
  aPart->PolyRepresentation()->AddShape(aSet);
  aPart->SetAppearance(aTextured);
  ModelData_Model aModel;
  aModel.AddRoot(aPart);
  // The same part is a root twice. Two roots need a Transform around them, the unnamed __1 in the
  // text, and the second root comes out as USE P.
  aModel.AddRoot(aPart);

  ModelData_FileTextureRepository aRepository;
  const std::string aText = Written(ModelAlgo_SceneGraphConverter::ConvertToPoly(aModel, ModelData_SceneGraphElementFilter(),
                                                                                 Base_ProgressStatus(), true,
                                                                                 Base_Representation_Finest, &aRepository));
  // Searching backwards from position 0 can match at the very start only, so this is a starts-with
  // test.
  EXPECT_EQ(aText.rfind("#VRML V2.0 utf8\nDEF __1 Transform {\n  children [\n    DEF P Shape {\n", 0), 0u) << aText;
  EXPECT_NE(aText.find("url [ \"wood.png\" \"Textures/wood.png\" ]"), std::string::npos) << aText;
  EXPECT_NE(aText.find("normal Normal {\n          vector [\n            0 0 1\n"), std::string::npos) << aText;
  EXPECT_NE(aText.find("colorIndex [\n          0 1 0 -1 \n"), std::string::npos) << aText;
  EXPECT_NE(aText.find("texCoordIndex [\n          0 1 1 -1 \n"), std::string::npos) << aText;
  EXPECT_NE(aText.find("    USE P\n"), std::string::npos) << aText;
  // Both placements of the part register the texture once. The count is asserted because the next
  // line reads entry 0, which keeps the source path as it was given.
  ASSERT_EQ(aRepository.NbTextures(), 1u);
  EXPECT_EQ(aRepository.SourcePath(0).ToStdString(), "/images/../wood.png");

  // A model that places an assembly inside itself ends the walk there.
  opencascade::handle<ModelData_Assembly> aLoop = new ModelData_Assembly();
  aLoop->AddInstance(aPart);
  aLoop->AddInstance(aLoop);
  ModelData_Model aLooped;
  aLooped.AddRoot(aLoop);
  const auto aScene = ModelAlgo_SceneGraphConverter::ConvertToPoly(aLooped, ModelData_SceneGraphElementFilter(), Base_ProgressStatus(),
                                                                   true, Base_Representation_Finest);
  ASSERT_FALSE(aScene.IsNull());
  // The one child is the part; the inner placement of the loop adds no node.
  EXPECT_EQ(opencascade::handle<X3DGrouping_Transform>::DownCast(aScene->Root())->Children().size(), 1u);
  // Handles count references, so an assembly that holds itself would keep itself alive. Removing
  // the instances breaks the cycle.
  aLoop->RemoveInstances();

  // An empty model is no failure: it gives a Transform without children, whereas a canceled
  // conversion gives null.
  const auto anEmpty = ModelAlgo_SceneGraphConverter::ConvertToPoly(ModelData_Model(), ModelData_SceneGraphElementFilter(),
                                                                    Base_ProgressStatus(), true, Base_Representation_Finest);
  EXPECT_EQ(Written(anEmpty), "#VRML V2.0 utf8\nDEF __1 Transform {\n  children [\n  ]\n}\n");
}

} // namespace
} // namespace tevra
