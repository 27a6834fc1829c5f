// Valid VRML97 that narrower rules misread (statement headers, string escapes) and values
// a number list cannot take, each read through VRML_Reader from a one-line file and
// compared with what the text means: as an outline of the scene, or as the model's counts.

#include "../ReadScene.hxx"

#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <scene/VRMLBase_ReadReport.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace tevra;
using tevra::test::ReadScene;
using tevra::test::TempFolder;

namespace {

std::string Outline(const opencascade::handle<X3DCore_X3DNode>& theNode);

//! The class name without its module prefix, and the DEF name in quotes.
std::string Label(const X3DCore_X3DNode& theNode)
{
  std::string aType = theNode.DynamicType()->Name();
  aType = aType.substr(aType.find('_') + 1);
  const std::string aName = theNode.Name().ToStdString();
  return aName.empty() ? aType : aType + " '" + aName + "'";
}

//! A node and what it holds: children in [ ], a shape's appearance and geometry in ( ),
//! a transform's translation, a texture's url; "-" for an empty entry or slot.
std::string Outline(const opencascade::handle<X3DCore_X3DNode>& theNode)
{
  if (theNode.IsNull()) {
    return "-";
  }
  std::string aText = Label(*theNode);
  if (const auto* aTransform = dynamic_cast<const X3DGrouping_Transform*>(theNode.get())) {
    const ModelData_Point& t = aTransform->Translation();
    if (t != ModelData_Point(0, 0, 0)) {
      aText += " at " + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)) + "," + std::to_string(int(t.z));
    }
  }
  if (const auto* aGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*>(theNode.get())) {
    aText += " [";
    for (std::size_t i = 0; i < aGroup->Children().size(); ++i) {
      aText += (i ? ", " : "") + Outline(aGroup->Children()[i]);
    }
    aText += "]";
  } else if (const auto* aShape = dynamic_cast<const X3DShape_X3DShapeNode*>(theNode.get())) {
    aText += " (" + Outline(aShape->Appearance()) + ", " + Outline(aShape->Geometry()) + ")";
  } else if (const auto* anAppearance = dynamic_cast<const X3DShape_Appearance*>(theNode.get())) {
    if (!anAppearance->Texture().IsNull()) {
      aText += " (" + Outline(anAppearance->Texture()) + ")";
    }
  } else if (const auto* aTexture = dynamic_cast<const X3DTexturing_ImageTexture*>(theNode.get())) {
    const std::string aUrl = aTexture->Url().ToStdString();
    aText += " <" + aUrl.substr(aUrl.find_last_of('/') + 1) + ">";
  }
  return aText;
}

struct TextCase
{
  const char* Body;    //!< the line after the header
  const char* Outline; //!< the root's children, one outline each, joined by " | "
};

void CheckCases(const std::vector<TextCase>& theCases, const TempFolder& theFolder)
{
  int anIndex = 0;
  for (const TextCase& aCase : theCases) {
    SCOPED_TRACE(aCase.Body);
    const std::string aPath =
      theFolder.Write("case" + std::to_string(anIndex++) + ".wrl", std::string("#VRML V2.0 utf8\n") + aCase.Body + "\n");
    const auto aRoot = ReadScene(aPath);
    ASSERT_FALSE(aRoot.IsNull());
    std::string anOutline;
    for (std::size_t i = 0; i < aRoot->Children().size(); ++i) {
      anOutline += (i ? " | " : "") + Outline(aRoot->Children()[i]);
    }
    EXPECT_EQ(anOutline, aCase.Outline);
  }
}

TEST(VRML2Text, StatementHeadersReadAsVrml97MeansThem)
{
  const TempFolder aFolder("tevra_vrml97_headers");
  CheckCases({
    // a USE in front of the next field of the same node
    {"DEF AP Appearance { } Shape { appearance USE AP geometry Box { } }", "Shape (Appearance 'AP', Box)"},
    {"DEF AP Appearance { } DEF G Box { } Shape { appearance USE AP geometry USE G }",
     "Shape (Appearance 'AP', Box 'G')"},
    // several USE on one line
    {"DEF A Shape { } DEF B Shape { } Group { children [ USE A USE B ] }",
     "Shape 'A' (-, -) | Shape 'B' (-, -) | Group [Shape 'A' (-, -), Shape 'B' (-, -)]"},
    {"DEF A Shape { } Group { children [ USE A, USE A ] }", "Shape 'A' (-, -) | Group [Shape 'A' (-, -), Shape 'A' (-, -)]"},
    // a closer right after the name
    {"DEF cl Shape { } Group { children USE cl}", "Shape 'cl' (-, -) | Group [Shape 'cl' (-, -)]"},
    {"DEF cl Shape { } Group { children [USE cl]} Group { }", "Shape 'cl' (-, -) | Group [Shape 'cl' (-, -)] | Group []"},
    {"DEF S Shape { } Transform { children USE S translation 1 2 3 }", "Shape 'S' (-, -) | Transform at 1,2,3 [Shape 'S' (-, -)]"},
    // a node type with its brace attached
    {"DEF T Transform{ translation 1 2 3 } Shape { }", "Transform 'T' at 1,2,3 [] | Shape (-, -)"},
    {"DEF T Transform{ children [ DEF S Shape{ geometry Box{ } } ] } USE S", "Transform 'T' [Shape 'S' (-, Box)] | Shape 'S' (-, Box)"},
    {"Shape { geometry DEF B Box{} }", "Shape (-, Box 'B')"},
    // names end where identifiers end; UTF-8 and other bytes stay part of them
    {"DEF caf\xC3\xA9.1 Shape { } USE caf\xC3\xA9.1", "Shape 'caf\xC3\xA9.1' (-, -) | Shape 'caf\xC3\xA9.1' (-, -)"},
    {"DEF A Shape { } Group { children [ USE A# note\n ] }", "Shape 'A' (-, -) | Group [Shape 'A' (-, -)]"},
    // a name written with blanks is used as it was defined
    {"DEF My Box Shape { }\nGroup { children [ USE My Box ] }", "Shape 'My Box' (-, -) | Group [Shape 'My Box' (-, -)]"},
    // numbers with a sign or an exponent in a body read statement by statement
    {"Shape { geometry IndexedFaceSet { creaseAngle +0.5 } } Shape { geometry IndexedFaceSet { creaseAngle 1E+1 solid FALSE } }",
     "Shape (-, IndexedFaceSet) | Shape (-, IndexedFaceSet)"},
    {"Shape { geometry ElevationGrid { xDimension +2 zDimension +2 height [ 0 0 0 0 ] } } Transform { translation 1 2 3 }",
     "Shape (-, ElevationGrid) | Transform at 1,2,3 []"},
  }, aFolder);
}

TEST(VRML2Text, StringsKnowEscapedQuotesAndBackslashes)
{
  const TempFolder aFolder("tevra_vrml97_strings");
  for (const char* aName : {"a\"b.png", "a\\b.png", "c\\d\\.png", "x\\y.png"}) {
    aFolder.Write(aName, "\x89PNG\r\n");
  }
  CheckCases({
    {"Shape { appearance Appearance { texture ImageTexture { url \"a\\\"b.png\" } } }",
     "Shape (Appearance (ImageTexture <a\"b.png>), -)"},
    {"Shape { appearance Appearance { texture ImageTexture { url [ \"a\\\\b.png\" ] } } }",
     "Shape (Appearance (ImageTexture <a\\b.png>), -)"},
    // any other backslash stays as written
    {"Shape { appearance Appearance { texture ImageTexture { url \"c\\d\\.png\" } } }",
     "Shape (Appearance (ImageTexture <c\\d\\.png>), -)"},
    // an escaped quote does not end a string that is passed over
    {"Transform { info \"say \\\"hi\\\"\" translation 1 2 3 }", "Transform at 1,2,3 []"},
    {"Shape { appearance Appearance { texture ImageTexture { repeatS FALSE url \"a\\\"\" repeatT TRUE } } }",
     "Shape (Appearance (ImageTexture <>), -)"},
    // a single-quoted string has no escapes
    {"Shape { appearance Appearance { texture ImageTexture { url 'x\\y.png' } } }",
     "Shape (Appearance (ImageTexture <x\\y.png>), -)"},
  }, aFolder);
}

struct ListCase
{
  const char* Lists;     //!< the point list and the index list of one face set
  std::size_t Triangles; //!< in the model
  std::size_t Dropped;   //!< indices left out, with the points at infinity or NaN they name
  std::size_t Unread;    //!< warnings of tokens that kept their place as missing values
  std::size_t Integers;  //!< warnings of reals taken as integers
  double MaxZ;           //!< the top of the model's box, mm: the points used are the ones meant
};

TEST(VRML2Text, ListValuesNeverShift)
{
  using tevra::internal::VRMLBase_WarningKind;
  using tevra::internal::VRMLBase_WarningKindName;
  const char* const aSquare = "point [ 0 0 0, 1 0 0, 0 1 0, 1 1 1 ] ";
  const ListCase aCases[] = {
    {"point [ 0 0 0, 1 0 0, 0 1 0, 1 1 1 ] coordIndex [ 0 1 2 -1 1 3 2 -1 ]", 2, 0, 0, 0, 1000},
    // nan and inf are the values they name; a face at such a point is left out
    {"point [ nan 0 0, 1 0 0, 0 1 0, 1 1 2 ] coordIndex [ 0 1 2 -1 1 3 2 -1 ]", 1, 1, 0, 0, 2000},
    {"point [ 0 0 0, 1 0 0, 0 1 0, 1 1 -Infinity ] coordIndex [ 0 1 2 -1 1 3 2 -1 ]", 1, 1, 0, 0, 0},
    // a word keeps its place as a missing value
    {"point [ 0 0 0, 1 0 oops, 0 1 0, 1 1 1 ] coordIndex [ 0 2 3 -1 0 1 2 -1 ]", 1, 1, 1, 0, 1000},
    {"coordIndex [ 0 1 2 -1 0 x 3 -1 1 3 2 -1 ]", 2, 1, 1, 0, 1000},
    // a real in an index list is the index it equals, or none
    {"coordIndex [ 0 1 2 -1 0 2.0 3 -1 ]", 2, 0, 0, 1, 1000},
    {"coordIndex [ 0 1 2 -1 0 2.5 3 -1 ]", 1, 1, 1, 0, 0},
    {"coordIndex [ 0x0 0x1 0x2 -1 ]", 1, 0, 0, 0, 0},
  };
  const TempFolder aFolder("tevra_vrml97_lists");
  int anIndex = 0;
  for (const ListCase& aCase : aCases) {
    SCOPED_TRACE(aCase.Lists);
    const std::string aLists = std::string(aCase.Lists).rfind("point", 0) == 0 ? aCase.Lists : aSquare + std::string(aCase.Lists);
    const std::string aPath = aFolder.Write("list" + std::to_string(anIndex++) + ".wrl",
                                            "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { "
                                              + aLists.substr(0, aLists.find(" coordIndex")) + " }" + aLists.substr(aLists.find(" coordIndex"))
                                              + " } }\n");
    tevra::test::SceneReader aReader;
    ModelData_Model aModel;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
    ASSERT_TRUE(aReader.Transfer(aModel));
    const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
    EXPECT_EQ(aStatistics.Triangles, aCase.Triangles);
    EXPECT_EQ(aStatistics.DroppedIndices, aCase.Dropped);
    EXPECT_EQ(aReader.Diagnostics().Count(VRMLBase_WarningKindName(VRMLBase_WarningKind::UnreadValue)), aCase.Unread);
    EXPECT_EQ(aReader.Diagnostics().Count(VRMLBase_WarningKindName(VRMLBase_WarningKind::RealAsInteger)), aCase.Integers);
    ASSERT_TRUE(aStatistics.HasBox);
    EXPECT_EQ(aStatistics.BoxMax.z, aCase.MaxZ);
  }
}

} // namespace
