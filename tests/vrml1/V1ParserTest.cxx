// The VRML 1.0 parser on its own: the entities and values it reads, over a buffer of
// exactly the text's size so that a read past the end shows under AddressSanitizer.

#include <vrml1/parser.hxx>
#include <vrml1/schema/VRMLV1Schema_Entities.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace tevra {
namespace test {
namespace {

using namespace internal;

boost::intrusive_ptr<VRMLV1Schema_Group> Parse(const std::string& theText, const Base_ProgressStatus& theStatus = Base_ProgressStatus())
{
  std::unique_ptr<char[]> aBuffer(new char[theText.size()]);
  std::memcpy(aBuffer.get(), theText.data(), theText.size());
  VRMLBase_View aView(aBuffer.get(), theText.size());
  return VRMLV1RM_Parser(theStatus, Base_UTF16String()).Parse(aView);
}

class CountingObserver : public Base_ProgressObserver
{
public:
  void ChangedValue(const Base_ProgressStatus&) override { ++myChanges; }
  void Canceled(const Base_ProgressStatus&) override {}

  int myChanges = 0;
};

// Progress comes every fifth statement, also statement by statement inside a top-level
// Separator (most files are one); a cancelled read returns what it read.
TEST(V1Parser, ProgressAndCancellation)
{
  std::string aStatements;
  for (int i = 0; i < 30; ++i) {
    aStatements += "Cube { }\n";
  }
  for (const std::string& aText : {aStatements, "Separator {\n" + aStatements + "}\n"}) {
    Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
    CountingObserver anObserver;
    aStatus.Register(&anObserver);
    Parse(aText, aStatus);
    // six reports, and the last one when the parser is done with the text
    EXPECT_EQ(anObserver.myChanges, 7) << aText.substr(0, 12);
    EXPECT_DOUBLE_EQ(aStatus.Value(), 100.0);
    aStatus.Unregister(&anObserver);
  }
  Base_ProgressStatus aCancelled = Base_ProgressStatus::Create();
  aCancelled.Cancel();
  EXPECT_TRUE(Parse(aStatements, aCancelled)->Children.empty());
}

template <typename T>
const T* Entry(const VRMLV1Schema_Group& theGroup, std::size_t theIndex)
{
  return theIndex < theGroup.Children.size() ? dynamic_cast<const T*>(theGroup.Children[theIndex].get()) : nullptr;
}

// Enumeration words are exact and case-sensitive; any other word keeps the value.
TEST(V1Parser, EnumerationWords)
{
  struct Case
  {
    const char* Text;
    int Value;
  };
  const Case aCases[] = {
    {"MaterialBinding { value PER_VERTEX_INDEXED }", VRMLV1RM_Binding_PER_VERTEX_INDEXED},
    {"MaterialBinding { value per_vertex_indexed }", VRMLV1RM_Binding_OVERALL},
    {"MaterialBinding { value PER_FACE value SOLID }", VRMLV1RM_Binding_PER_FACE},
    {"MaterialBinding { value }", VRMLV1RM_Binding_OVERALL},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Text);
    const auto aRoot = Parse(aCase.Text);
    const auto* aBinding = Entry<VRMLV1Schema_MaterialBinding>(*aRoot, 0);
    ASSERT_NE(aBinding, nullptr);
    EXPECT_EQ(aBinding->Value, aCase.Value);
  }
  const auto aHints = Parse("ShapeHints { vertexOrdering COUNTERCLOCKWISE faceType UNKNOWN_FACE_TYPE shapeType SOLID creaseAngle 1 }");
  const auto* aShapeHints = Entry<VRMLV1Schema_ShapeHints>(*aHints, 0);
  ASSERT_NE(aShapeHints, nullptr);
  EXPECT_EQ(aShapeHints->VertexOrdering, VRMLV1RM_VertexOrdering_COUNTERCLOCKWISE);
  EXPECT_EQ(aShapeHints->FaceType, VRMLV1RM_FaceType_UNKNOWN_FACE_TYPE);
  EXPECT_EQ(aShapeHints->ShapeType, VRMLV1RM_ShapeType_SOLID);
  EXPECT_EQ(aShapeHints->CreaseAngle, 1.f);
}

// Fields and defaults of the entities, and the group fields read from statement heads.
TEST(V1Parser, FieldsAndDefaults)
{
  const auto aRoot = Parse("Cube { width 4 }\nCone { }\nTransform { rotation 0 1 0 }\nFontStyle { }\n"
                           "Coordinate3 { point [ 0 0 0, 1 0 0 ] point [ 0 1 0 ] }\n"
                           "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n"
                           "Separator { renderCulling OFF Cube { } }\nSeparator { renderCulling SOMETIMES }\n"
                           "LOD { range [ 10 ] center 1 2 3 Cube { } }\n"
                           "WWWAnchor { name \"http://a/b.wrl\" description \"a link\" map POINT Cube { } }\n"
                           "TransformSeparator { Sphere { } }\n");
  const auto* aCube = Entry<VRMLV1Schema_Cube>(*aRoot, 0);
  ASSERT_NE(aCube, nullptr);
  EXPECT_EQ(aCube->Width, 4.f);
  EXPECT_EQ(aCube->Height, 2.f);
  const auto* aCone = Entry<VRMLV1Schema_Cone>(*aRoot, 1);
  ASSERT_NE(aCone, nullptr);
  EXPECT_EQ(aCone->Parts.Words, std::vector<std::string>{"ALL"});
  const auto* aTransform = Entry<VRMLV1Schema_Transform>(*aRoot, 2);
  ASSERT_NE(aTransform, nullptr);
  EXPECT_EQ(aTransform->Rotation.y, 1.);
  EXPECT_EQ(aTransform->Rotation.z, 0.);
  EXPECT_EQ(aTransform->Rotation.angle, 0.);
  const auto* aFont = Entry<VRMLV1Schema_FontStyle>(*aRoot, 3);
  ASSERT_NE(aFont, nullptr);
  EXPECT_EQ(aFont->Style.Words, std::vector<std::string>{"None"});
  const auto* aCoordinates = Entry<VRMLV1Schema_Coordinate3>(*aRoot, 4);
  ASSERT_NE(aCoordinates, nullptr);
  EXPECT_EQ(aCoordinates->Point->Size(), 3u);
  const auto* aFaceSet = Entry<VRMLV1Schema_IndexedFaceSet>(*aRoot, 5);
  ASSERT_NE(aFaceSet, nullptr);
  EXPECT_EQ(aFaceSet->CoordIndex->Size(), 4u);
  EXPECT_TRUE(aFaceSet->MaterialIndex.IsNull() && aFaceSet->NormalIndex.IsNull() && aFaceSet->TextureCoordIndex.IsNull());
  const auto* aSeparator = Entry<VRMLV1Schema_Separator>(*aRoot, 6);
  ASSERT_NE(aSeparator, nullptr);
  EXPECT_EQ(aSeparator->RenderCulling, VRMLV1RM_Culling_OFF);
  EXPECT_NE(Entry<VRMLV1Schema_Cube>(*aSeparator, 0), nullptr);
  EXPECT_EQ(Entry<VRMLV1Schema_Separator>(*aRoot, 7)->RenderCulling, VRMLV1RM_Culling_AUTO);
  const auto* aLOD = Entry<VRMLV1Schema_LOD>(*aRoot, 8);
  ASSERT_NE(aLOD, nullptr);
  EXPECT_EQ(aLOD->Range->Size(), 1u);
  EXPECT_EQ(aLOD->Center[2], 3.f);
  EXPECT_EQ(aLOD->Children.size(), 1u);
  const auto* anAnchor = Entry<VRMLV1Schema_WWWAnchor>(*aRoot, 9);
  ASSERT_NE(anAnchor, nullptr);
  EXPECT_EQ(anAnchor->Url, "http://a/b.wrl");
  EXPECT_EQ(anAnchor->Description, "a link");
  EXPECT_EQ(anAnchor->Map, VRMLV1RM_Map_POINT);
  EXPECT_EQ(anAnchor->Children.size(), 1u);
  const auto* aTransformSeparator = Entry<VRMLV1Schema_Separator>(*aRoot, 10);
  ASSERT_NE(aTransformSeparator, nullptr);
  EXPECT_NE(Entry<VRMLV1Schema_Sphere>(*aTransformSeparator, 0), nullptr);
}

// DEF names name the entity; a USE entry holds the same entity as its DEF; a name
// defined again serves the USE entries met before the new DEF with the old entity.
TEST(V1Parser, DefUseSlots)
{
  const auto aRoot = Parse("DEF A Separator { Cube { } }\nUSE A\nDEF B Cube { }\nSeparator {\nUSE B\n}\nDEF B Sphere { }\nUSE B\nUSE Z\n");
  ASSERT_EQ(aRoot->Children.size(), 7u);
  EXPECT_EQ(aRoot->Children[0], aRoot->Children[1]);
  EXPECT_EQ(aRoot->Children[0]->Name.ToStdString(), "A");
  const auto* anInner = Entry<VRMLV1Schema_Separator>(*aRoot, 3);
  ASSERT_NE(anInner, nullptr);
  EXPECT_EQ(anInner->Children[0], aRoot->Children[2]);
  EXPECT_NE(Entry<VRMLV1Schema_Sphere>(*aRoot, 5), nullptr);
  EXPECT_EQ(aRoot->Children[6], nullptr);
}

} // namespace
} // namespace test
} // namespace tevra
