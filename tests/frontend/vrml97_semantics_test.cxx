// VRML97 as it is meant, read through VRML_Reader: how texture coordinates and winding
// bind, what a billboard keeps, which face lists are polygons, where texture urls lead.
// Each case is a small file and the model it must give. And written through VRML_Writer:
// names and strings that read back as they were meant.

#include <Base_Logger.hxx>
#include <ModelData_ElementVisitor.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <X3DBase_Nodes.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>
#include <frontend/VRML_WriterImpl.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace tevra;

namespace {

//! The way the triangles of the model face, seen along z: "+z", "-z", or both in order.
class Facing : public ModelData_ElementVisitor
{
public:
  // Gathers the facing of a part's triangles into myText, which keeps growing from part to part,
  // so one visitor can take a whole model.
  void Visit(const opencascade::handle<ModelData_Part>& thePart) override
  {
    for (const auto& aRepresentation : thePart->Representations()) {
      for (const auto& aShape : aRepresentation->Shapes()) {
        const auto aSet = opencascade::handle<ModelData_IndexedTriangleSet>::DownCast(aShape);
        // DownCast gives a null handle for a shape that is not a triangle set. Testing aSet first
        // in the loop condition skips such a shape before NbTriangles is called on it.
        for (std::size_t t = 0; aSet && t < aSet->NbTriangles(); ++t) {
          const ModelData_Point &a = aSet->Corner(t, 0), &b = aSet->Corner(t, 1), &c = aSet->Corner(t, 2);
          // This is the z component of the cross product of the edges a-b and a-c: positive when
          // the corners run counter-clockwise seen from +z. Corners (0,0), (1,0), (1,1) give 1 * 1
          // - 0 * 1 = 1, so "+z"; the reverse order gives -1. A triangle standing upright on the
          // xy plane gives 0.
          const double z = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
          const char* aWay = z > 0. ? "+z" : z < 0. ? "-z" : "0";
          // A direction is noted once, when first met, so the text tells the order of first
          // appearance and not how many triangles face that way. A box reads "+z -z 0", the "0"
          // coming from its side faces.
          if (myText.find(aWay) == std::string::npos) {
            myText += myText.empty() ? aWay : std::string(" ") + aWay;
          }
        }
      }
    }
  }

  const std::string& Text() const { return myText; }

private:
  std::string myText;
};

//! The texture path of each placed part, in order ("" for none).
std::vector<std::string> TexturePaths(const ModelData_Model& theModel)
{
  struct Textures : ModelData_ElementVisitor
  {
    std::vector<std::string> Paths;
    void Visit(const opencascade::handle<ModelData_Part>& thePart) override
    {
      // A part without an appearance still adds an entry, so the size of the list equals the
      // number of parts visited and callers can check it.
      Paths.push_back(thePart->Appearance().IsNull() ? "" : thePart->Appearance()->TexturePath().ToStdString());
    }
  } aTextures;
  theModel.Accept(aTextures);
  return aTextures.Paths;
}

//! What the model read from theBody (behind a VRML 2.0 header) holds, in one line.
std::string ReadSummary(const std::string& theBody)
{
  // A folder of its own for each call lets all cases use the same file name. Declared first, it is
  // destroyed last, after the reader and the model.
  const test::TempFolder aFolder("tevra_vrml97");
  const std::string aPath = aFolder.Write("case.wrl", "#VRML V2.0 utf8\n" + theBody + "\n");
  Base_ScopedLogCapture aQuiet(Base_LogLevel_Off);
  VRML_Reader aReader;
  ModelData_Model aModel;
  // Transfer runs only after a successful ReadFile. Either failure gives a text that matches no
  // expected summary, so it shows up as a mismatch under the name of the case.
  if (!aReader.ReadFile(Base_UTF16String(aPath)) || !aReader.Transfer(aModel)) {
    return "not read";
  }
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  Facing aFacing;
  aModel.Accept(aFacing);
  std::ostringstream aText;
  aText << "parts " << s.Parts << " triangles " << s.Triangles;
  // The bracketed counts appear when at least one of them is above zero, and then all three are
  // printed, zeros included. A plain face set therefore expects no brackets at all.
  if (s.NormalTriangles + s.ColorTriangles + s.TexturedTriangles > 0) {
    aText << " (normals " << s.NormalTriangles << " colours " << s.ColorTriangles << " textured " << s.TexturedTriangles << ")";
  }
  // A model without triangles leaves the facing empty, and the word is then left out too.
  if (!aFacing.Text().empty()) {
    aText << " facing " << aFacing.Text();
  }
  return aText.str();
}

//! A face set over the unit square in z = 0 (points 0 1 2 3 counter-clockwise) with theFields.
std::string Square(const std::string& theFields)
{
  // theFields lands inside the braces of the IndexedFaceSet, after its coord, so it must hold
  // whole fields of that node, coordIndex among them. With these points coordIndex [ 0 1 2 3 ]
  // faces +z and [ 3 2 1 0 ] faces -z.
  return "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] } " + theFields + " } }";
}

// There is one texture coordinate for each point of Square, in the same order, so the indices of
// coordIndex are also valid here when a case gives no texCoordIndex.
const char* const THE_TEX_COORDS = "texCoord TextureCoordinate { point [ 0 0, 1 0, 1 1, 0 1 ] }";

} // namespace

// Each body goes through ReadSummary and the whole line is compared, so a case pins the counts of
// parts and triangles, the attributes and the facing together.
TEST(VRML97Semantics, ReaderGivesTheModelTheStandardMeans)
{
  struct Case
  {
    const char* Name;
    std::string Body;
    const char* Expected;
  };
  const std::string aTex = THE_TEX_COORDS;
  // A polygon of n corners gives n - 2 triangles: 2 for the square, 4 for the hexagon. In the last
  // case the shape is placed three times, by its DEF, through the group and by the second USE, so
  // its one triangle counts as 3 while the part counts once.
  const Case aCases[] = {
    // Texture coordinates: an absent or empty texCoordIndex means coordIndex picks them.
    {"no texCoordIndex", Square("coordIndex [ 0 1 2 3 -1 ] " + aTex), "parts 1 triangles 2 (normals 0 colours 0 textured 2) facing +z"},
    {"empty texCoordIndex", Square("coordIndex [ 0 1 2 3 -1 ] texCoordIndex [ ] " + aTex),
     "parts 1 triangles 2 (normals 0 colours 0 textured 2) facing +z"},
    {"own texCoordIndex", Square("coordIndex [ 0 1 2 3 -1 ] texCoordIndex [ 3 2 1 0 -1 ] " + aTex),
     "parts 1 triangles 2 (normals 0 colours 0 textured 2) facing +z"},
    {"normals and colours", Square("coordIndex [ 0 1 2 -1 0 2 3 ] normal Normal { vector [ 0 0 1 ] } "
                                   "color Color { color [ 1 0 0, 0 1 0 ] } colorPerVertex FALSE"),
     "parts 1 triangles 2 (normals 2 colours 2 textured 0) facing +z"},
    // Winding: ccw FALSE faces are clockwise; the model's triangles are counter-clockwise.
    {"ccw TRUE", Square("coordIndex [ 0 1 2 3 ] ccw TRUE"), "parts 1 triangles 2 facing +z"},
    {"ccw FALSE", Square("coordIndex [ 0 1 2 3 ] ccw FALSE"), "parts 1 triangles 2 facing -z"},
    {"ccw FALSE, written clockwise", Square("coordIndex [ 3 2 1 0 ] ccw FALSE " + aTex),
     "parts 1 triangles 2 (normals 0 colours 0 textured 2) facing +z"},
    // Only -1 ends a face: six corners without it are one hexagon, fanned into four.
    {"hexagon without -1", "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 2 1 0, 1 2 0, 0 2 0, -1 1 0 ] } "
                           "coordIndex [ 0 1 2 3 4 5 ] } }",
     "parts 1 triangles 4 facing +z"},
    // Billboards: the text label stays as it is, and its text is geometry too; any other
    // child is kept.
    {"billboard of a box", "Billboard { children [ Shape { geometry Box { } } ] }", "parts 1 triangles 12 (normals 12 colours 0 textured 12) facing +z -z 0"},
    {"billboard of one shape without brackets", "Billboard { children Shape { geometry Box { } } }",
     "parts 1 triangles 12 (normals 12 colours 0 textured 12) facing +z -z 0"},
    {"billboard of a text label", "Billboard { children [ Shape { geometry Text { string \"A\" } } ] }",
     "parts 1 triangles 19 (normals 0 colours 0 textured 19) facing +z"},
    {"billboard of a label and a face set", "Billboard { children [ Shape { geometry Text { string \"A\" } } " + Square("coordIndex [ 0 1 2 ]") + " ] }",
     "parts 2 triangles 20 (normals 0 colours 0 textured 19) facing +z"},
    {"billboard of a group and a shared shape", "DEF S " + Square("coordIndex [ 0 1 2 ]") + "\nBillboard { children [ Group { children USE S\n}\nUSE S\n] }",
     "parts 1 triangles 3 facing +z"},
  };
  for (const Case& aCase : aCases) {
    // EXPECT lets the loop go on after a mismatch, so one run reports all the cases that differ.
    EXPECT_EQ(ReadSummary(aCase.Body), aCase.Expected) << aCase.Name;
  }
}

// The nodes a billboard's text label names with DEF are there for a USE elsewhere in the
// file; the label itself stays a label.
TEST(VRML97Semantics, BillboardLabelsKeepTheirDefNames)
{
  struct Case
  {
    const char* Name;
    std::string Body;
    const char* Colours; //!< diffuse colour of each part, "-" without a material
  };
  // This is the inside of a Shape, without its braces; the cases put it after their own appearance
  // and close it. The font style carries a DEF as well, so a name nested within the text is also
  // covered.
  const std::string aLabel = "geometry Text { string \"hi\" fontStyle DEF F FontStyle { size 2 } }";
  // In each case the USE stands after the billboard that holds the DEF. The first colour is the
  // label's and the second the box's; in the third case the label comes again through USE, so two
  // shapes give three entries.
  const Case aCases[] = {
    {"appearance", "Billboard{children[Shape{appearance DEF RED Appearance{material Material{diffuseColor 1 0 0}} " + aLabel
                     + "}]} Shape{appearance USE RED geometry Box{}}",
     "1 0 0, 1 0 0"},
    {"material, no brackets", "Billboard{children Shape{appearance Appearance{material DEF M Material{diffuseColor 0 1 0}} " + aLabel
                                + "}} Shape{appearance Appearance{material USE M} geometry Box{}}",
     "0 1 0, 0 1 0"},
    {"the label shape", "Billboard{children[DEF L Shape{appearance Appearance{material Material{diffuseColor 0 0 1}} " + aLabel
                          + "}]} Shape{appearance Appearance{material Material{}} geometry Box{}} Group{children USE L\n}",
     "0 0 1, 0.8 0.8 0.8, 0 0 1"}, // a label shape is also a shape of its text; the USE is that shape

  };
  for (const Case& aCase : aCases) {
    const test::TempFolder aFolder("tevra_vrml97_label");
    const std::string aPath = aFolder.Write("label.wrl", "#VRML V2.0 utf8\n" + aCase.Body + "\n");
    Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
    VRML_Reader aReader;
    ModelData_Model aModel;
    // A failed read ends the whole test here, because the colours of an empty model would say
    // nothing about the names.
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)) && aReader.Transfer(aModel)) << aCase.Name;
    // A USE that finds no name is tallied in the diagnostics, so it is checked apart from the
    // success of the read.
    EXPECT_EQ(aReader.Diagnostics().Count("unresolved USE"), 0u) << aCase.Name;
    struct Colours : ModelData_ElementVisitor
    {
      std::string Text;
      void Visit(const opencascade::handle<ModelData_Part>& thePart) override
      {
        opencascade::handle<ModelData_Appearance> anAppearance = thePart->Appearance();
        for (const auto& aRepresentation : thePart->Representations()) {
          for (const auto& aShape : aRepresentation->Shapes()) {
            // The appearance of the part itself wins. Without one, the first shape that has an
            // appearance decides, and later shapes no longer change it.
            anAppearance = anAppearance.IsNull() ? aShape->Appearance() : anAppearance;
          }
        }
        std::ostringstream aColour;
        // A part without a material still gets its "-", which keeps the entries lined up with the
        // parts.
        if (anAppearance.IsNull() || !anAppearance->HasMaterial()) {
          aColour << "-";
        } else {
          const ModelData_Color& c = anAppearance->Material().DiffuseColor;
          // Default stream formatting drops trailing zeros, so the components print as "1" and
          // "0.8", the way the expected texts spell them.
          aColour << c.r << ' ' << c.g << ' ' << c.b;
        }
        Text += (Text.empty() ? "" : ", ") + aColour.str();
      }
    } aColours;
    aModel.Accept(aColours);
    EXPECT_EQ(aColours.Text, aCase.Colours) << aCase.Name;
  }
}

// A bad index in a line set breaks the polyline: no segment joins the points around it.
TEST(VRML97Semantics, LineSetBreaksAtABadIndex)
{
  const test::TempFolder aFolder("tevra_vrml97_lines");
  const std::string aPath = aFolder.Write("lines.wrl", "#VRML V2.0 utf8\nShape { geometry IndexedLineSet { coord Coordinate { "
                                                       "point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] } coordIndex [ 0 1 9 2 3 ] } }\n");
  Base_ScopedLogCapture aQuiet(Base_LogLevel_Off);
  VRML_Reader aReader;
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)) && aReader.Transfer(aModel));
  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
  // With points 0 to 3, index 9 is out of range and splits the line into 0-1 and 2-3, two
  // segments. Merely skipping the 9 would also join 1-2 and give three.
  EXPECT_EQ(aStatistics.Segments, 2u);
  EXPECT_EQ(aStatistics.DroppedIndices, 1u);
}

// The same image name exists in two folders, and the read runs with the folder that does not hold
// the scene as the current one. Which image the texture path names then tells where the search
// began.
TEST(VRML97Semantics, TextureUrlsResolveInTheFolderOfTheFileFirst)
{
  // Both folders hold an image of the url's name; the working folder's is not taken.
  const test::TempFolder aWorking("tevra_vrml97_cwd");
  const test::TempFolder aFiles("tevra_vrml97_files");
  aWorking.Write("wood.png", "working folder");
  const std::string anImage = aFiles.Write("wood.png", "beside the file");
  const std::string aPath = aFiles.Write("scene.wrl", "#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"wood.png\" } }\n"
                                                      "geometry Box { } }\n");
  // The current folder belongs to the whole process, so it is remembered here to be put back for
  // the tests that follow.
  const std::filesystem::path aBefore = std::filesystem::current_path();
  std::filesystem::current_path(aWorking.Path());
  VRML_Reader aReader;
  ModelData_Model aModel;
  // Reading and transferring both happen while the other folder is current, so the result holds
  // whichever of the two steps resolves the url. The outcome is only stored, not asserted yet.
  const bool aRead = aReader.ReadFile(Base_UTF16String(aPath)) && aReader.Transfer(aModel);
  // This must come before the first ASSERT: a failing one returns from the test at once and would
  // leave the process in the temporary folder.
  std::filesystem::current_path(aBefore);
  ASSERT_TRUE(aRead);
  const std::vector<std::string> aTextures = TexturePaths(aModel);
  // Guards the front() below, which needs a list that is not empty.
  ASSERT_EQ(aTextures.size(), 1u);
  // Compares which file the two paths lead to, not their spelling, so another form of the same
  // path passes.
  EXPECT_TRUE(std::filesystem::equivalent(aTextures.front(), anImage)) << aTextures.front();
}

// Builds a model with one part for each stored name, writes it, looks for the names in the text
// and then reads them back. The cases show the mapping: each ASCII character that cannot stand in
// a name becomes one underscore, as does a leading digit or hyphen; multi-byte letters stay; a
// keyword gets an underscore at its end.
TEST(VRML97Semantics, WriterWritesNamesAsIdentifiers)
{
  struct Case
  {
    const char* Stored;
    const char* Written; //!< also the name read back
  };
  const Case aCases[] = {
    {"caf\xC3\xA9#1", "caf\xC3\xA9_1"},         // a '#' after a multi-byte letter would start a comment
    {"\xE2\x82\xAC 5", "\xE2\x82\xAC_5"},
    {"a [b] {c}", "a__b___c_"},
    {"say \"hi\", 'you'", "say__hi____you_"},
    {"back\\slash.x", "back_slash_x"},
    {"1st", "_st"},
    {"-x", "_x"},
    {"USE", "USE_"},
    {"plain_name-2", "plain_name-2"},
  };
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  aRoot->Name() = "root";
  for (const Case& aCase : aCases) {
    opencascade::handle<ModelData_IndexedTriangleSet> aTriangle = new ModelData_IndexedTriangleSet();
    // Every part gets a triangle of its own, so each is written as a Shape that can carry its
    // name.
    aTriangle->Points() = {{0., 0., 0.}, {1., 0., 0.}, {0., 1., 0.}};
    aTriangle->Triangles() = {{0, 1, 2}};
    opencascade::handle<ModelData_Part> aPart = new ModelData_Part(Base_String(aCase.Stored));
    aPart->PolyRepresentation()->AddShape(aTriangle);
    // Instances are added in the order of the table, and the comparison by index at the end relies
    // on it.
    aRoot->AddInstance(aPart);
  }
  ModelData_Model aModel;
  aModel.AddRoot(aRoot);

  const test::TempFolder aFolder("tevra_vrml97_names");
  const std::filesystem::path aPath = aFolder.Path() / "names.wrl";
  VRML_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()));
  ASSERT_TRUE(aWriter.WriteFile(Base_UTF16String(aPath.u8string())));
  // The text is kept both for the search below and to be shown when a check fails.
  const std::string aText = test::ReadText(aPath);

  VRML_Reader aReader;
  ModelData_Model aBack;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath.u8string())) && aReader.Transfer(aBack)) << aText;
  struct Names : ModelData_ElementVisitor
  {
    std::vector<std::string> Parts;
    void Visit(const opencascade::handle<ModelData_Part>& thePart) override { Parts.push_back(thePart->Name().ToStdString()); }
  } aNames;
  aBack.Accept(aNames);
  // The sizes must agree before the loop, which indexes the names read back by the position of the
  // case.
  ASSERT_EQ(aNames.Parts.size(), std::size(aCases)) << aText;
  for (std::size_t i = 0; i < std::size(aCases); ++i) {
    // The search includes "DEF " before and " Shape {" after the name, so a longer or shorter name
    // does not match in part: an unchanged "USE" would not pass for "USE_".
    EXPECT_NE(aText.find(std::string("DEF ") + aCases[i].Written + " Shape {\n"), std::string::npos) << aCases[i].Stored << "\n" << aText;
    EXPECT_EQ(aNames.Parts[i], aCases[i].Written) << aCases[i].Stored;
  }
}

// Builds an X3D document by hand and gives it to the writer's implementation, so that quotes reach
// three places: a META comment, a viewpoint's description and a texture url.
TEST(VRML97Semantics, WriterEscapesStringsAndWritesThemAsGiven)
{
  const test::TempFolder aFolder("tevra_vrml97_strings");
  const std::string anImage = aFolder.Write("we\"ird.png", "image");
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
  opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
  // The url is stored as the full path; the writer is expected to put the bare file name in front
  // of it.
  aTexture->Url() = Base_String(anImage);
  anAppearance->Texture() = aTexture;
  aShape->Appearance() = anAppearance;
  opencascade::handle<X3DNavigation_Viewpoint> aView = new X3DNavigation_Viewpoint();
  aView->Description() = "Front \"A\"";
  opencascade::handle<X3DGrouping_Group> aRoot = new X3DGrouping_Group();
  aRoot->AddChildren(aView);
  aRoot->AddChildren(aShape);
  opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document(new X3DBase_SceneGraph(aRoot));
  // META goes out as a comment line, so a raw line break would end the comment and leave USE X
  // standing as part of the scene. The expected line has a space in its place.
  aDocument->Meta().emplace_back("title", "a \"b\"\nUSE X");

  internal::VRML_WriterImpl aWriter;
  ASSERT_TRUE(aWriter.Transfer(aDocument));
  // The scene lies in the folder of the image, so the bare file name in the url can be found
  // beside it.
  const std::string aPath = (aFolder.Path() / "strings.wrl").string();
  std::ostringstream aStream;
  ASSERT_TRUE(aWriter.WriteFile(aStream));
  const std::string aText = aStream.str();
  test::WriteText(aPath, aText);
  std::string anEscaped;
  for (const char aChar : anImage) {
    // Puts a backslash before each quote and backslash, so we"ird.png becomes we\"ird.png. It is
    // computed because the path of the temporary folder is not known beforehand and may hold
    // backslashes itself.
    anEscaped += aChar == '"' || aChar == '\\' ? std::string("\\") + aChar : std::string(1, aChar);
  }
  // Each expected text runs to its line break, so anything extra after the closing quote or
  // bracket fails. The url list holds the file name first and the full path second.
  for (const std::string& aLine : {std::string("# META \"title\" \"a \\\"b\\\" USE X\"\n"), std::string("description \"Front \\\"A\\\"\"\n"),
                                   "url [ \"we\\\"ird.png\" \"" + anEscaped + "\" ]\n"}) {
    EXPECT_NE(aText.find(aLine), std::string::npos) << aLine << " in\n" << aText;
  }

  // The written file reads back whole, and the url names the image again.
  VRML_Reader aReader;
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)) && aReader.Transfer(aModel)) << aText;
  const std::vector<std::string> aTextures = TexturePaths(aModel);
  ASSERT_EQ(aTextures.size(), 1u);
  // Here the strings themselves are compared, so the quote in the name must come back without its
  // escape.
  EXPECT_EQ(aTextures.front(), anImage);
}
