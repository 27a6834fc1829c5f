// Colours of line and point sets, read through the public reader into the model and
// written back: the face sets' rule (per vertex or per polyline, with or without
// colorIndex; an index outside the colours leaves the set without them, counted).

#include <Base_Logger.hxx>
#include <ModelData_ElementVisitor.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <string>
#include <vector>

using namespace tevra;

namespace {

//! What the model holds of the file's first line or point set.
struct Colored
{
  std::vector<ModelData_Point> Points;
  // Either one colour per entry of Points or empty, when the set has no colours.
  std::vector<ModelData_Color> Colors;
  std::vector<int32_t> Counts; //!< polylines; empty for points
  // Counted over the whole model, not only the set that the other fields describe.
  std::size_t Dropped = 0;
  ModelData_ModelStatistics Statistics; //!< of the whole model
};

// Walks the parts of the model with a visitor and keeps the first line or point set it meets;
// later sets show only in Dropped and Statistics. A model without such a set gives empty Points.
Colored FirstColored(const ModelData_Model& theModel)
{
  class Finder : public ModelData_ElementVisitor
  {
  public:
    Colored Result;
    bool IsFound = false;
    void Visit(const opencascade::handle<ModelData_Part>& thePart) override
    {
      for (const auto& aRepresentation : thePart->Representations()) {
        for (const auto& aShape : aRepresentation->Shapes()) {
          // The return leaves only the current part, as the model goes on visiting the others. The
          // flag makes each of those stop at its first shape, so the result isn't overwritten.
          if (IsFound) {
            return;
          }
          if (const auto aLines = opencascade::handle<ModelData_PolyLineSet>::DownCast(aShape)) {
            // Fills the first three fields only; Dropped and Statistics are set after the visit.
            Result = {aLines->Points(), aLines->Colors(), aLines->VertexCounts()};
            IsFound = true;
          } else if (const auto aPoints = opencascade::handle<ModelData_PolyPointSet>::DownCast(aShape)) {
            Result = {aPoints->Points(), aPoints->Colors(), {}};
            IsFound = true;
          }
        }
      }
    }
  } aFinder;
  theModel.Accept(aFinder);
  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(theModel);
  aFinder.Result.Dropped = aStatistics.DroppedIndices;
  aFinder.Result.Statistics = aStatistics;
  return aFinder.Result;
}

// Reads and transfers a file with default parameters. The checks here don't stop the test, so a
// failed read still returns a result, with empty Points.
Colored ReadColored(const std::string& thePath)
{
  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  VRML_Reader aReader;
  ModelData_Model aModel;
  EXPECT_TRUE(aReader.ReadFile(Base_UTF16String(thePath)));
  EXPECT_TRUE(aReader.Transfer(aModel));
  const Colored aResult = FirstColored(aModel);
  // The count that the reader reports in its diagnostics must match the one the model's statistics
  // carry.
  EXPECT_EQ(aReader.Diagnostics().Count("dropped index"), aResult.Dropped);
  return aResult;
}

// In the order of the colour lists below, so the colour indices 0, 1 and 2 stand for R, G and B.
const ModelData_Color R(1.f, 0.f, 0.f), G(0.f, 1.f, 0.f), B(0.f, 0.f, 1.f);

} // namespace

TEST(VRML_ReaderLineAndPointColors, ReachTheModelAndSurviveAWrite)
{
  const std::string v2 = "#VRML V2.0 utf8\n";
  const std::string v1 = "#VRML V1.0 ascii\n";
  // Four points, so the coordinate indices 0 to 3 are valid and 9 is not. The trailing space lets
  // further fields be appended.
  const std::string aSquare = "coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] } ";
  // Three colours, one fewer than the points of aSquare: a point set with both has too few.
  const std::string aRgb = "color Color { color [ 1 0 0, 0 1 0, 0 0 1 ] } ";
  const auto aLines = [&](const std::string& theFields) {
    return v2 + "Shape { geometry IndexedLineSet { " + aSquare + theFields + " } }\n";
  };
  // The binding decides how the three diffuse colours are spread over the set: PER_FACE gives each
  // polyline the next one, PER_VERTEX each point.
  const auto aV1 = [&](const std::string& theBinding, const std::string& theSet) {
    return v1 + "Separator { Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] } "
                "Material { diffuseColor [ 1 0 0, 0 1 0, 0 0 1 ] } MaterialBinding { value " + theBinding + " } " + theSet + " }\n";
  };
  const struct
  {
    const char* Name;
    std::string Text;
    // A point used twice is listed twice: coordIndex [ 0 1 2 -1 2 0 ] makes five points, coloured
    // R, G, B, B, R. With [ 0 9 1 2 3 ] the bad 9 cuts off point 0, which goes with its colour;
    // points 1, 2, 3 keep the colour indices 1, 2, 0, hence G, B, R.
    std::vector<ModelData_Color> Colors; //!< one per point of the model
    // Each bad index counts, so 7 and -5 in one colorIndex make 2; a colour list that is too short
    // counts once.
    std::size_t Dropped;
  } THE_CASES[] = {
    {"per vertex, by coordIndex", aLines("coordIndex [ 0 1 2 -1 2 0 ] " + aRgb), {R, G, B, B, R}, 0},
    {"per vertex, by colorIndex", aLines("coordIndex [ 0 1 2 -1 2 0 ] colorIndex [ 2 2 1 -1 0 0 ] " + aRgb), {B, B, G, R, R}, 0},
    {"per polyline, in order", aLines("coordIndex [ 0 1 2 -1 2 3 ] colorPerVertex FALSE " + aRgb), {R, R, R, G, G}, 0},
    {"per polyline, by colorIndex", aLines("coordIndex [ 0 1 -1 2 3 ] colorPerVertex FALSE colorIndex [ 2 0 ] " + aRgb),
     {B, B, R, R}, 0},
    {"one colour for all", aLines("coordIndex [ 0 1 2 ] colorPerVertex FALSE color Color { color [ 0 1 0 ] }"), {G, G, G}, 0},
    {"a bad colour index leaves the set without colours", aLines("coordIndex [ 0 1 2 -1 2 3 ] colorIndex [ 0 1 7 -1 0 -5 ] " + aRgb),
     {}, 2},
    {"a colour list shorter than the polylines", aLines("coordIndex [ 0 1 -1 1 2 -1 2 3 ] colorPerVertex FALSE color Color { color [ 1 0 0, 0 1 0 ] }"),
     {}, 1},
    {"a bad point index keeps the colours in step", aLines("coordIndex [ 0 9 1 2 3 ] colorIndex [ 0 1 1 2 0 ] " + aRgb), {G, B, R}, 1},
    {"a shared colour node", v2 + "Shape { geometry IndexedLineSet { " + aSquare + "coordIndex [ 0 1 ] color DEF C Color { color [ 0 0 1, 1 0 0 ] } } }\n"
                                 "Shape { geometry PointSet { coord Coordinate { point [ 5 5 5 ] } color USE C } }\n",
     {B, R}, 0},
    {"points", v2 + "Shape { geometry PointSet { " + aSquare + "color Color { color [ 0 0 1, 0 1 0, 1 0 0, 0 1 0 ] } } }\n", {B, G, R, G}, 0},
    {"points with too few colours", v2 + "Shape { geometry PointSet { " + aSquare + aRgb + "} }\n", {}, 1},
    {"VRML 1.0 lines, per vertex indexed", aV1("PER_VERTEX_INDEXED", "IndexedLineSet { coordIndex [ 0, 1, 2 ] materialIndex [ 2, 1, 0 ] }"),
     {B, G, R}, 0},
    {"VRML 1.0 lines, per polyline", aV1("PER_FACE", "IndexedLineSet { coordIndex [ 0, 1, -1, 2, 3 ] }"), {R, R, G, G}, 0},
    {"VRML 1.0 lines, one material", v1 + "Separator { Coordinate3 { point [ 0 0 0, 1 0 0 ] } Material { diffuseColor 1 0 0 } "
                                          "IndexedLineSet { coordIndex [ 0, 1 ] } }\n",
     {}, 0},
    {"VRML 1.0 points", aV1("PER_VERTEX", "PointSet { numPoints 3 }"), {R, G, B}, 0},
  };
  const test::TempFolder aFolder("tevra_line_point_colors");
  int anIndex = 0;
  for (const auto& aCase : THE_CASES) {
    SCOPED_TRACE(aCase.Name);
    // The index is raised here, so case0.wrl is later written back as written1.wrl.
    const std::string aPath = aFolder.Write("case" + std::to_string(anIndex++) + ".wrl", aCase.Text);
    const Colored aRead = ReadColored(aPath);
    // Without this, a case that expects no colours would pass when no set was found at all.
    ASSERT_FALSE(aRead.Points.empty());
    EXPECT_EQ(aRead.Colors, aCase.Colors);
    EXPECT_EQ(aRead.Dropped, aCase.Dropped);
    // every line or point set of these files is coloured, or none is
    const ModelData_ModelStatistics& s = aRead.Statistics;
    EXPECT_EQ(s.ColorSegments, aCase.Colors.empty() ? 0u : s.Segments);
    // For the shared colour node this is what checks the point set, since Colors holds those of
    // the line set before it.
    EXPECT_EQ(s.ColorPoints, aCase.Colors.empty() ? 0u : s.Points);

    // written and read again: the same points and colours, nothing dropped
    ModelData_Model aModel;
    {
      // ReadColored keeps its model to itself, so the file is read once more for the writer. The
      // reader is gone before the model is written.
      VRML_Reader aReader;
      ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
      ASSERT_TRUE(aReader.Transfer(aModel));
    }
    VRML_Writer aWriter;
    ASSERT_TRUE(aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()));
    const std::string aWritten = (aFolder.Path() / ("written" + std::to_string(anIndex) + ".wrl")).string();
    ASSERT_TRUE(aWriter.WriteFile(Base_UTF16String(aWritten)));
    const Colored anAgain = ReadColored(aWritten);
    EXPECT_EQ(anAgain.Points.size(), aRead.Points.size());
    // Polylines must come back split as they were: counts of 3 and 2 may not merge into 5.
    EXPECT_EQ(anAgain.Counts, aRead.Counts);
    EXPECT_EQ(anAgain.Colors, aRead.Colors);
    // The model holds only what was left after dropping, so even a file with bad indices is clean
    // once written.
    EXPECT_EQ(anAgain.Dropped, 0u);
  }
}
