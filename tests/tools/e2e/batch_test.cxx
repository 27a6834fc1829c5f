/*
 * Runs the convert command on many inputs at once, through a shell, and checks the exit code, the
 * printed report and the files left behind. The fixture builds its input tree in the constructor,
 * and Run changes into that folder first, so the commands and the expected messages can use
 * relative paths such as in and out. ByInput turns JSON output into a map keyed by input, which
 * frees the checks from the order in which parallel jobs finish. The last test needs other inputs
 * and so builds a folder of its own.
 */
#include "ToolRun.hxx"

#include <support/TempFolder.hxx>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

//! A folder of inputs: three good files (one gzip-compressed) in two folders, one bad
//! file, and a file that is not VRML.
class BatchTool : public ::testing::Test
{
protected:
  // copy_file does not create folders, so in/sub must exist before the copies. The compressed file
  // is stored as twin.wrl.gz; its output is expected as twin.wrl.
  BatchTool()
  {
    fs::create_directories(myFolder.Path() / "in" / "sub");
    fs::copy_file(ToolFixture("writer/meshes.wrl"), In("meshes.wrl"));
    fs::copy_file(ToolFixture("writer/wood.png"), In("wood.png"));
    fs::copy_file(ToolFixture("model/shared.wrl"), In("sub/shared.wrl"));
    fs::copy_file(ToolFixture("tools/shared.wrz"), In("sub/twin.wrl.gz"));
    fs::copy_file(ToolFixture("frontend/stray_brace.wrl"), In("sub/bad.wrl"));
    myFolder.Write("in/notes.txt", "not a model\n");
  }

  std::string In(const std::string& theName) const { return (myFolder.Path() / "in" / theName).string(); }
  std::string Out(const std::string& theName) const { return (myFolder.Path() / "out" / theName).string(); }
  //! Runs theCommand in the folder.
  ToolRun Run(const std::string& theCommand) const { return RunShell("cd " + Quoted(myFolder.Path().string()) + " && " + theCommand); }

  //! The JSON lines of theOutput by their input.
  static std::map<std::string, pt::ptree> ByInput(const std::string& theOutput)
  {
    // A line that does not parse, or has no input, lands under the empty key, and two lines for
    // one input leave one entry. The callers therefore check the size of the map before they use
    // at(), which throws for an absent key.
    std::map<std::string, pt::ptree> aLines;
    for (const std::string& aLine : Lines(theOutput)) {
      pt::ptree aTree;
      std::istringstream anInput(aLine);
      EXPECT_NO_THROW(pt::read_json(anInput, aTree)) << aLine;
      aLines[aTree.get<std::string>("input", "")] = aTree;
    }
    return aLines;
  }

  const tevra::test::TempFolder myFolder{"tevra_batch"};
};

TEST_F(BatchTool, AFolderConvertsTheRestAndReportsTheBadOne)
{
  const std::string aTool = Quoted(ToolPath());
  // One bad file makes the exit code 1 although the other three are converted. The folder out does
  // not exist yet: the tool creates it and its subfolders.
  const ToolRun aRun = Run(aTool + " convert -j 2 in out 2>&1");
  EXPECT_EQ(aRun.ExitCode, 1) << aRun.Output;
  for (const char* aName : {"meshes.wrl", "sub/shared.wrl", "sub/twin.wrl", "Textures/wood.png"}) {
    EXPECT_TRUE(fs::is_regular_file(Out(aName))) << aName << "\n" << aRun.Output;
  }
  // A failed input leaves no output, and notes.txt is not taken as an input at all.
  EXPECT_FALSE(fs::exists(Out("sub/bad.wrl")));
  EXPECT_FALSE(fs::exists(Out("notes.wrl")));
  // The report is matched in pieces because the time and the sizes between them vary. The total is
  // 4, not 6: wood.png and notes.txt do not count as inputs.
  for (const char* aPart : {"converted 3 of 4 files in ", " read, ", " written\n", "1 file failed:\n",
                            "  Failed to decode file in/sub/bad.wrl due to: Invalid source (in/sub/bad.wrl:3:5: unexpected \"}\")\n"}) {
    EXPECT_TRUE(Contains(aRun.Output, aPart)) << aPart << "\n" << aRun.Output;
  }

  // Again: the outputs are there and stay unless --force says otherwise.
  const ToolRun anAgain = Run(aTool + " convert in out 2>&1");
  // None is converted now: three outputs exist already and bad.wrl fails as before.
  EXPECT_EQ(anAgain.ExitCode, 1);
  EXPECT_TRUE(Contains(anAgain.Output, "converted 0 of 4 files")) << anAgain.Output;
  EXPECT_TRUE(Contains(anAgain.Output, "cannot write out/meshes.wrl: the file exists (add --force to replace it)")) << anAgain.Output;
  // --force replaces the three outputs but cannot help bad.wrl, so the exit code stays 1. The
  // summary is printed here in spite of -q.
  const ToolRun aForced = Run(aTool + " convert -q --force in out 2>&1");
  EXPECT_EQ(aForced.ExitCode, 1);
  EXPECT_TRUE(Contains(aForced.Output, "converted 3 of 4 files")) << aForced.Output;

  // A folder into a file name is a mistake that is named.
  const ToolRun aFile = Run(aTool + " convert in out.wrl 2>&1");
  EXPECT_EQ(aFile.ExitCode, 1);
  EXPECT_EQ(Lines(aFile.Output).size(), 1u) << aFile.Output;
  EXPECT_FALSE(fs::exists(myFolder.Path() / "out.wrl"));
}

TEST_F(BatchTool, AListGivesOneJsonLinePerFile)
{
  // Five lines, four inputs: the first ends in CR LF and the second is empty. The last path leaves
  // the folder by ".." and comes back into it by the folder's own name.
  myFolder.Write("list.txt", "in/meshes.wrl\r\n\nin/sub/bad.wrl\n" + In("sub/shared.wrl") + "\n../" + myFolder.Path().filename().string()
                               + "/in/sub/twin.wrl.gz\n");
  const std::string aTool = Quoted(ToolPath());
  // Standard error is dropped because ByInput expects each line to be JSON.
  const ToolRun aRun = Run(aTool + " convert --json --files-from list.txt out 2>/dev/null");
  EXPECT_EQ(aRun.ExitCode, 1);
  const std::map<std::string, pt::ptree> aLines = ByInput(aRun.Output);
  ASSERT_EQ(aLines.size(), 4u) << aRun.Output;
  // A relative path keeps its place below the output folder; an absolute one, or one that
  // climbs out, is placed by its absolute path.
  const pt::ptree& aMeshes = aLines.at("in/meshes.wrl");
  EXPECT_EQ(aMeshes.get<std::string>("output"), "out/in/meshes.wrl");
  // A property tree keeps JSON scalars as text, so true and null are compared as strings.
  EXPECT_EQ(aMeshes.get<std::string>("ok"), "true");
  EXPECT_EQ(aMeshes.get<std::string>("error"), "null");
  EXPECT_EQ(aMeshes.get<int>("counts.triangles"), 8);
  EXPECT_EQ(aMeshes.get<int>("counts.textures"), 1);
  EXPECT_GT(aMeshes.get<long>("bytes_in"), 0);
  EXPECT_GT(aMeshes.get<long>("bytes_out"), 0);
  EXPECT_GE(aMeshes.get<double>("write_s"), 0.);
  EXPECT_TRUE(fs::is_regular_file(myFolder.Path() / "out/in/meshes.wrl"));
  const pt::ptree& aBad = aLines.at("in/sub/bad.wrl");
  EXPECT_EQ(aBad.get<std::string>("ok"), "false");
  // rfind with position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(aBad.get<std::string>("error").rfind("Failed to decode file in/sub/bad.wrl due to: Invalid source", 0), 0u);
  const std::string anAbsolute = In("sub/shared.wrl");
  // The absolute path begins with a slash, so plain joining is enough: /a/in/sub/shared.wrl goes
  // to out/a/in/sub/shared.wrl.
  EXPECT_EQ(aLines.at(anAbsolute).get<std::string>("output"), "out" + anAbsolute);
  EXPECT_EQ(aLines.at(anAbsolute).get<int>("counts.triangles"), 24);
  const std::string aClimbing = "../" + myFolder.Path().filename().string() + "/in/sub/twin.wrl.gz";
  // The input is reported as the list spells it, while the output follows the resolved path and
  // loses .gz.
  EXPECT_EQ(aLines.at(aClimbing).get<std::string>("output"), "out" + In("sub/twin.wrl"));

  // The same list from standard input.
  const ToolRun aPiped = Run("printf 'in/meshes.wrl\\n' | " + aTool + " convert --json --files-from - piped 2>/dev/null");
  // With only a good file in the list the exit code is 0.
  EXPECT_EQ(aPiped.ExitCode, 0) << aPiped.Output;
  EXPECT_EQ(ByInput(aPiped.Output).count("in/meshes.wrl"), 1u) << aPiped.Output;
  EXPECT_TRUE(fs::is_regular_file(myFolder.Path() / "piped/in/meshes.wrl"));
}

TEST_F(BatchTool, GnuParallelSplitsTheListOverTwoJobSlots)
{
  // Each path goes to a job of its own (-N 1), with two jobs at a time. The pattern also matches
  // twin.wrl.gz and passes over the image and the notes.
  const ToolRun aRun = Run("find in -name '*.wrl*' | sort | parallel --will-cite --pipe -N 1 -j 2 " + Quoted(ToolPath())
                           + " convert --json --files-from - out 2>/dev/null");
  EXPECT_EQ(aRun.ExitCode, 1) << aRun.Output; // parallel: the number of jobs that failed
  const std::map<std::string, pt::ptree> aLines = ByInput(aRun.Output);
  ASSERT_EQ(aLines.size(), 4u) << aRun.Output;
  EXPECT_EQ(aLines.at("in/sub/bad.wrl").get<std::string>("ok"), "false");
  for (const char* anInput : {"in/meshes.wrl", "in/sub/shared.wrl", "in/sub/twin.wrl.gz"}) {
    EXPECT_EQ(aLines.at(anInput).get<std::string>("ok"), "true") << anInput;
  }
  EXPECT_TRUE(fs::is_regular_file(myFolder.Path() / "out/in/sub/twin.wrl"));
}

} // namespace

// Two files of one folder whose images have one name but are not the same: each output
// keeps its own image, however many jobs run, and a second run changes neither.
TEST(BatchTextures, OutputsOfOneFolderKeepTheirOwnImages)
{
  const tevra::test::TempFolder aFolder{"tevra_batch_textures"};
  for (const char* aName : {"red", "blue"}) {
    fs::create_directories(aFolder.Path() / "in" / aName);
    // The texts are not real images; they only need to differ, so that a mix-up of the two t.png
    // files shows.
    aFolder.Write(std::string("in/") + aName + "/t.png", std::string("image ") + aName);
    aFolder.Write(std::string("in/") + aName + ".wrl",
                  std::string("#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"") + aName
                    + "/t.png\" } }\n  geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } }\n");
  }
  fs::create_directories(aFolder.Path() / "out");
  const std::string aCommand = "cd " + Quoted(aFolder.Path().string()) + " && " + Quoted(ToolPath()) + " convert -q -j 2 ";
  // Follows the image url in an output to the file it names. The search includes the opening
  // quote, so aStart + 1 is the first character of the url, which is cut at the next quote and
  // read relative to out.
  const auto ImageOf = [&](const char* theOutput) {
    const std::string aText = tevra::test::ReadText(aFolder.Path() / "out" / theOutput);
    const std::size_t aStart = aText.find("\"Textures/");
    EXPECT_NE(aStart, std::string::npos) << aText;
    const std::string aUrl = aText.substr(aStart + 1, aText.find('"', aStart + 1) - aStart - 1);
    return tevra::test::ReadText(aFolder.Path() / "out" / aUrl);
  };
  // The first pass writes into an empty folder; the second must replace what the first one left.
  for (const char* anOptions : {"", "--force "}) {
    const ToolRun aRun = RunShell(aCommand + anOptions + "in out 2>&1");
    ASSERT_EQ(aRun.ExitCode, 0) << aRun.Output;
    EXPECT_EQ(ImageOf("red.wrl"), "image red");
    EXPECT_EQ(ImageOf("blue.wrl"), "image blue");
  }
  // Exactly two images: the second run added no further copy under a new name.
  EXPECT_EQ(std::distance(fs::directory_iterator(aFolder.Path() / "out" / "Textures"), fs::directory_iterator()), 2);
}
