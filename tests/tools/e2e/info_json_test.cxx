/*
 * Runs the tool's `info` command the way a user would and checks what it reports about VRML files:
 * counts, bounding box, warnings, failures and exit codes. JSON values go through one path:
 * InfoJson runs the tool, parses each line of stdout into a property tree, and the test reads
 * values by dotted keys such as counts.triangles. Text reports are searched for whole fragments
 * instead. InfoJson returns as many trees as there were lines, so each test asserts their number
 * before it indexes them. The last test also runs `convert`, to compare exit codes with and
 * without --strict.
 */
#include "ToolRun.hxx"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace pt = boost::property_tree;

//! Runs `info --json theArguments` and parses stdout, one JSON object per line.
std::vector<pt::ptree> InfoJson(const std::string& theArguments, int theExpectedCode)
{
  // Stderr is dropped so that messages printed there cannot end up among the JSON lines.
  const ToolRun aRun = RunTool("info --json " + theArguments, " 2>/dev/null");
  // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, so they do not compile in
  // a function that returns a vector. After a wrong exit code the caller therefore still gets the
  // trees.
  EXPECT_EQ(aRun.ExitCode, theExpectedCode) << aRun.Output;
  std::vector<pt::ptree> aTrees;
  for (const std::string& aLine : Lines(aRun.Output)) {
    pt::ptree aTree;
    std::istringstream anInput(aLine);
    EXPECT_NO_THROW(pt::read_json(anInput, aTree)) << aLine;
    aTrees.push_back(aTree);
  }
  return aTrees;
}

// Reads a JSON array of numbers in order. A property tree holds array elements as children with
// empty keys, so just the second half of each entry matters. A missing key makes get_child throw;
// a JSON null has no children and gives an empty vector.
std::vector<double> Point(const pt::ptree& theTree, const std::string& theKey)
{
  std::vector<double> aResult;
  for (const auto& anEntry : theTree.get_child(theKey)) {
    aResult.push_back(anEntry.second.get_value<double>());
  }
  return aResult;
}

} // namespace

TEST(ToolInfoJson, ReportsTheModelStatistics)
{
  const std::string aPath = ToolFixture("model/shared.wrl");
  const std::vector<pt::ptree> aTrees = InfoJson(Quoted(aPath), 0);
  ASSERT_EQ(aTrees.size(), 1u);
  const pt::ptree& aTree = aTrees.front();
  const std::vector<std::string> aKeys = {"input", "ok", "error", "version", "header", "producer", "counts", "warnings", "bytes_in",
                                          "bbox_min", "bbox_max", "read_s", "transfer_s"};
  // A property tree keeps duplicate keys, so a count of 1 proves both that the key is there and
  // that it is written just once.
  for (const std::string& aKey : aKeys) {
    EXPECT_EQ(aTree.count(aKey), 1u) << aKey;
  }
  const std::vector<std::string> aCounts = {"shapes", "parts", "instances", "triangles", "unique_triangles", "normal_triangles",
                                            "color_triangles", "textured_triangles", "segments", "points", "materials", "textures",
                                            "dropped_indices", "color_segments", "color_points"};
  for (const std::string& aKey : aCounts) {
    EXPECT_EQ(aTree.get_child("counts").count(aKey), 1u) << aKey;
  }
  EXPECT_EQ(aTree.get<std::string>("input"), aPath);
  // The tree stores JSON scalars as text, which is why true and null are compared as words.
  EXPECT_EQ(aTree.get<std::string>("ok"), "true");
  EXPECT_EQ(aTree.get<std::string>("error"), "null");
  EXPECT_EQ(aTree.get<int>("version"), 2);
  EXPECT_EQ(aTree.get<std::string>("header"), "#VRML V2.0 utf8");
  // The box shape is placed twice: its triangles count twice as placed, once as unique.
  EXPECT_EQ(aTree.get<int>("counts.parts"), 3);
  // A box has 6 faces of 2 triangles, so 12; two placements give 2 * 12 = 24.
  EXPECT_EQ(aTree.get<int>("counts.triangles"), 24);
  EXPECT_EQ(aTree.get<int>("counts.unique_triangles"), 12);
  // Tessellated boxes carry normals and texture coordinates, no colours.
  EXPECT_EQ(aTree.get<int>("counts.normal_triangles"), 24);
  EXPECT_EQ(aTree.get<int>("counts.color_triangles"), 0);
  EXPECT_EQ(aTree.get<int>("counts.textured_triangles"), 24);
  EXPECT_EQ(aTree.get<int>("counts.segments"), 2);
  EXPECT_EQ(aTree.get<int>("counts.points"), 2);
  EXPECT_EQ(aTree.get<int>("counts.materials"), 1);
  EXPECT_EQ(aTree.get<int>("counts.textures"), 0);
  EXPECT_EQ(aTree.get<int>("counts.dropped_indices"), 0);
  EXPECT_TRUE(aTree.get_child("warnings").empty());
  // x from -1 to 5 (the second box moved by 4), y from -5 to 5 (the points), in mm.
  EXPECT_EQ(Point(aTree, "bbox_min"), (std::vector<double>{-1000., -5000., -1000.}));
  // File lengths count as metres and are reported in millimetres, hence the factor 1000. The
  // second box ends at x = 4 + 1 = 5, giving 5000; in z nothing is moved, so 1 gives 1000. The
  // values are whole numbers, so comparing doubles exactly works.
  EXPECT_EQ(Point(aTree, "bbox_max"), (std::vector<double>{5000., 5000., 1000.}));
  // Timings differ from run to run, so the test asks just for a number that is not negative.
  EXPECT_GE(aTree.get<double>("read_s"), 0.);

  // The file's lengths taken as millimetres.
  const std::vector<pt::ptree> aMillimetres = InfoJson("--unit mm " + Quoted(aPath), 0);
  ASSERT_EQ(aMillimetres.size(), 1u);
  EXPECT_EQ(Point(aMillimetres.front(), "bbox_max"), (std::vector<double>{5., 5., 1.}));
}

TEST(ToolInfoJson, SeveralFilesGiveOneObjectEach)
{
  const std::vector<pt::ptree> aTrees =
    InfoJson(Quoted(ToolFixture("model/shared.wrl")) + " " + Quoted(ToolFixture("tools/warnings.wrl")), 0);
  ASSERT_EQ(aTrees.size(), 2u);
  // The objects come in the order of the arguments, so index 0 is shared.wrl.
  EXPECT_EQ(aTrees[0].get<int>("counts.triangles"), 24);
  const pt::ptree& aWarned = aTrees[1];
  EXPECT_EQ(aWarned.get<int>("counts.parts"), 1);
  EXPECT_EQ(aWarned.get<int>("counts.triangles"), 12);
  EXPECT_EQ(aWarned.get<std::string>("producer"), "Exported by TestCAD 3.1 VRML exporter");
  // Warning kinds are keys with spaces in them. Property tree paths split at dots alone, so
  // "unknown node type" stays one key below "warnings".
  EXPECT_EQ(aWarned.get<int>("warnings.unknown node type"), 2);
  EXPECT_EQ(aWarned.get<int>("warnings.missing texture"), 1);
  EXPECT_EQ(aWarned.get<int>("warnings.unresolved USE"), 1);
}

TEST(ToolInfoJson, FailureGivesTheReasonAndTheRestGoesOn)
{
  const std::string aMissing = ToolFixture("model/missing.wrl");
  // The missing file comes first, so the second object proves that the tool went on after a
  // failure. One failed input is enough for exit code 1, although the other one is read.
  const std::vector<pt::ptree> aTrees = InfoJson(Quoted(aMissing) + " " + Quoted(ToolFixture("model/shared.wrl")), 1);
  ASSERT_EQ(aTrees.size(), 2u);
  EXPECT_EQ(aTrees[0].get<std::string>("ok"), "false");
  EXPECT_EQ(aTrees[0].get<std::string>("error"), aMissing + ": no such file");
  // A failed read has no box; null keeps that apart from a real box lying at the origin.
  EXPECT_EQ(aTrees[0].get<std::string>("bbox_min"), "null");
  EXPECT_EQ(aTrees[1].get<std::string>("ok"), "true");
}

TEST(ToolInfoJson, EscapesTheFileName)
{
  const tevra::test::TempFolder aFolder("tevra-info");
  // The name holds a double quote, a backslash followed by the letter n, a tab and an apostrophe.
  // It must survive the shell, through Quoted, and then the JSON escaping: a backslash written as
  // it is would come back from the parser as part of a newline escape, and the comparison of
  // "input" below would fail.
  const std::string aPath = (aFolder.Path() / "we\"ird\\na\tme's.wrl").string();
  std::filesystem::copy_file(ToolFixture("samples/cube.wrl"), aPath, std::filesystem::copy_options::overwrite_existing);
  const std::vector<pt::ptree> aTrees = InfoJson(Quoted(aPath), 0);
  ASSERT_EQ(aTrees.size(), 1u);
  EXPECT_EQ(aTrees.front().get<std::string>("input"), aPath);
  EXPECT_EQ(aTrees.front().get<int>("counts.triangles"), 12);
}

TEST(ToolInfo, TextShowsHeaderProducerAndWarningCountsAndVerboseTheWarnings)
{
  const std::string aPath = ToolFixture("tools/warnings.wrl");
  const ToolRun aRun = RunTool("info " + Quoted(aPath));
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Output;
  // The items are spelled out as std::string because the last one is built from aPath, and a
  // braced list in a range-for needs a single element type.
  for (const std::string& aPart :
       {std::string("header: #VRML V2.0 utf8\n"), std::string("version: 2\n"), std::string("producer: Exported by TestCAD 3.1 VRML exporter\n"),
        std::string("triangles: 12 (12 unique)\n"), std::string("warnings: 4 (unknown node type: 2, missing texture: 1, unresolved USE: 1)"),
        aPath + ": warnings: 4 (unknown node type: 2, missing texture: 1, unresolved USE: 1); --verbose shows them"}) {
    EXPECT_TRUE(Contains(aRun.Output, aPart)) << aPart << "\n" << aRun.Output;
  }
  // Without --verbose the kinds are counted but the offending names are not shown.
  EXPECT_FALSE(Contains(aRun.Output, "Gadget")) << aRun.Output;

  const ToolRun aVerbose = RunTool("info -v " + Quoted(aPath));
  EXPECT_TRUE(Contains(aVerbose.Output, "tevra-vrml: " + aPath + ":4:8: warning: unknown node type \"Gadget\" passed over")) << aVerbose.Output;
  EXPECT_TRUE(Contains(aVerbose.Output, "tevra-vrml: " + aPath + ":6:53: warning: texture \"missing.png\" not found")) << aVerbose.Output;
  EXPECT_TRUE(Contains(aVerbose.Output, "tevra-vrml: " + aPath + ":10:24: warning: USE \"Nowhere\" names no DEF node")) << aVerbose.Output;

  // Quiet: the report, and on stderr errors only.
  const ToolRun aQuiet = RunTool("info -q " + Quoted(aPath) + " " + Quoted(ToolFixture("frontend/no_header.wrl")), " 2>&1 >/dev/null");
  EXPECT_EQ(aQuiet.ExitCode, 1);
  // This run captures stderr alone. Comparing the whole list, and not searching in it, shows that
  // the second file's error is the one line there and that the first file's 4 warnings stay
  // silent.
  EXPECT_EQ(Lines(aQuiet.Output), (std::vector<std::string>{"tevra-vrml: " + ToolFixture("frontend/no_header.wrl")
                                                              + ": not VRML: it does not begin with a header line such as \"#VRML V2.0 utf8\""}));
  EXPECT_TRUE(Contains(RunTool("info -q " + Quoted(aPath), " 2>/dev/null").Output, "triangles: 12 (12 unique)\n"));
}

TEST(ToolInfo, SegmentsSetThePrimitiveTessellation)
{
  const std::string aPath = Quoted(ToolFixture("vrml2/primitives.wrl"));
  const std::vector<pt::ptree> aFine = InfoJson(aPath, 0);
  const std::vector<pt::ptree> aCoarse = InfoJson("--segments 8 " + aPath, 0);
  ASSERT_EQ(aFine.size(), 1u);
  ASSERT_EQ(aCoarse.size(), 1u);
  // Exact counts are left open; the test needs just a default that is finer than 8 segments.
  EXPECT_GT(aFine.front().get<int>("counts.triangles"), aCoarse.front().get<int>("counts.triangles"));
}

// Every kind gives the place of its first warning, as text and as JSON; --strict makes a
// read with warnings fail the command (a convert still writes its output).
TEST(ToolInfo, WarningsGiveTheirFirstPlaceAndStrictFailsALossyRead)
{
  const std::string aPath = ToolFixture("tools/warnings.wrl");
  const ToolRun aText = RunTool("info " + Quoted(aPath), " 2>/dev/null");
  EXPECT_EQ(aText.ExitCode, 0);
  // The kind occurs twice, but one place is given for it, that of the first.
  EXPECT_TRUE(Contains(aText.Output, "  unknown node type: 2, first at " + aPath + ":4:8\n")) << aText.Output;
  EXPECT_TRUE(Contains(aText.Output, "  missing texture: 1, first at " + aPath + ":6:53\n")) << aText.Output;

  const std::vector<pt::ptree> aJson = InfoJson(Quoted(aPath), 0);
  ASSERT_EQ(aJson.size(), 1u);
  EXPECT_EQ(aJson[0].get<std::string>("warning_places.unknown node type.file"), aPath);
  EXPECT_EQ(aJson[0].get<int>("warning_places.unknown node type.line"), 4);
  EXPECT_EQ(aJson[0].get<int>("warning_places.unknown node type.column"), 8);
  EXPECT_EQ(aJson[0].get<int>("warnings.unknown node type"), 2);

  const tevra::test::TempFolder aFolder("tevra_tool_strict");
  const std::string aClean = aFolder.Write("clean.wrl", "#VRML V2.0 utf8\nShape { geometry Box { } }\n");
  // Box has no field named "sise" (the standard one is "size"). The file must still read well
  // enough for exit code 0, and yet count as lossy under --strict.
  const std::string aLossy = aFolder.Write("lossy.wrl", "#VRML V2.0 utf8\nDirectionalLight { }\nShape { geometry Box { sise 1 } }\n");
  // an index only the transfer finds bad, placed at its geometry node
  const std::string aDropping = aFolder.Write("dropping.wrl", "#VRML V2.0 utf8\nShape { geometry Box { } }\nShape { geometry IndexedFaceSet "
                                                              "{ coord Coordinate { point [ 0 0 0 ] } coordIndex [ 0 0 3 ] } }\n");
  const ToolRun aDroppingText = RunTool("info " + Quoted(aDropping), " 2>/dev/null");
  EXPECT_TRUE(Contains(aDroppingText.Output, "  dropped index: 1, first at " + aDropping + ":3:32\n")) << aDroppingText.Output;
  const ToolRun aDroppingVerbose = RunTool("info -v " + Quoted(aDropping));
  EXPECT_TRUE(Contains(aDroppingVerbose.Output, "tevra-vrml: " + aDropping + ":3:32: warning: an index or point left out"))
    << aDroppingVerbose.Output;
  const std::vector<pt::ptree> aDroppingJson = InfoJson(Quoted(aDropping), 0);
  ASSERT_EQ(aDroppingJson.size(), 1u);
  EXPECT_EQ(aDroppingJson[0].get<std::string>("warning_places.dropped index.file"), aDropping);
  EXPECT_EQ(aDroppingJson[0].get<int>("warning_places.dropped index.line"), 3);
  EXPECT_EQ(aDroppingJson[0].get<int>("warning_places.dropped index.column"), 32);
  // Each run is paired with its exit code. The lossy file appears with and without --strict, so
  // the option alone makes the difference between 1 and 0, and one lossy file beside a clean one
  // is enough to fail the command.
  const struct
  {
    std::string Arguments;
    int ExitCode;
  } THE_RUNS[] = {
    {"info --strict " + Quoted(aClean), 0},
    {"info --strict " + Quoted(aLossy), 1},
    {"info " + Quoted(aLossy), 0},
    {"info --strict " + Quoted(aDropping), 1},
    {"info --strict --json " + Quoted(aClean) + " " + Quoted(aLossy), 1},
    {"convert --strict --force " + Quoted(aClean) + " " + Quoted(aFolder.Path().string() + "/clean-out.wrl"), 0},
    {"convert --strict --force " + Quoted(aLossy) + " " + Quoted(aFolder.Path().string() + "/lossy-out.wrl"), 1},
    {"convert --force " + Quoted(aLossy) + " " + Quoted(aFolder.Path().string() + "/lossy-out2.wrl"), 0},
    {"convert --strict --base " + Quoted(aFolder.Path().string()) + " --files-from - " + Quoted(aFolder.Path().string() + "/batch")
       + " <<< " + Quoted(aLossy),
     1},
  };
  for (const auto& aRun : THE_RUNS) {
    // The last run feeds its list with `<<<`, which bash knows and a plain POSIX shell need not,
    // so the command goes to bash explicitly. Arguments already quoted are quoted once more here
    // as part of the whole command line.
    const ToolRun aResult = RunShell("bash -c " + Quoted(ToolPath() + " " + aRun.Arguments + " 2>&1"));
    EXPECT_EQ(aResult.ExitCode, aRun.ExitCode) << aRun.Arguments << "\n" << aResult.Output;
    // The message is checked too, since exit code 1 also stands for other failures, such as a
    // missing input.
    if (aRun.ExitCode == 1) {
      EXPECT_TRUE(Contains(aResult.Output, "not all of the file reaches the model (--strict)")) << aResult.Output;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(aFolder.Path() / "lossy-out.wrl")) << "the output is written all the same";
}
