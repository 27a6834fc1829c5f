#include "ToolRun.hxx"

#include <support/TempFolder.hxx>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
  const ToolRun aRun = Run(aTool + " convert in out 2>&1");
  EXPECT_EQ(aRun.ExitCode, 1) << aRun.Output;
  for (const char* aName : {"meshes.wrl", "sub/shared.wrl", "sub/twin.wrl", "Textures/wood.png"}) {
    EXPECT_TRUE(fs::is_regular_file(Out(aName))) << aName << "\n" << aRun.Output;
  }
  EXPECT_FALSE(fs::exists(Out("sub/bad.wrl")));
  EXPECT_FALSE(fs::exists(Out("notes.wrl")));
  for (const char* aPart : {"converted 3 of 4 files in ", " read, ", " written\n", "1 file failed:\n",
                            "tevra-vrml: in/sub/bad.wrl:3:5: unexpected \"}\"\n", "  in/sub/bad.wrl:3:5: unexpected \"}\"\n"}) {
    EXPECT_TRUE(Contains(aRun.Output, aPart)) << aPart << "\n" << aRun.Output;
  }

  // Again: the outputs are there and stay unless --force says otherwise.
  const ToolRun anAgain = Run(aTool + " convert in out 2>&1");
  EXPECT_EQ(anAgain.ExitCode, 1);
  EXPECT_TRUE(Contains(anAgain.Output, "converted 0 of 4 files")) << anAgain.Output;
  EXPECT_TRUE(Contains(anAgain.Output, "tevra-vrml: out/meshes.wrl: the file exists (--force replaces it, --skip-existing passes over it)"))
    << anAgain.Output;
  const ToolRun aForced = Run(aTool + " convert --force in out 2>&1");
  EXPECT_EQ(aForced.ExitCode, 1);
  EXPECT_TRUE(Contains(aForced.Output, "converted 3 of 4 files")) << aForced.Output;
  // Quiet: the one error only.
  const ToolRun aQuiet = Run(aTool + " convert -qf in out 2>&1");
  EXPECT_EQ(aQuiet.ExitCode, 1);
  EXPECT_EQ(Lines(aQuiet.Output), (std::vector<std::string>{"tevra-vrml: in/sub/bad.wrl:3:5: unexpected \"}\""}));
  // The existing outputs are skipped, not failed; only the bad file fails.
  const ToolRun aSkipped = Run(aTool + " convert --skip-existing in out 2>&1");
  EXPECT_EQ(aSkipped.ExitCode, 1);
  EXPECT_TRUE(Contains(aSkipped.Output, "converted 0 of 4 files (3 skipped: their outputs exist)")) << aSkipped.Output;
  EXPECT_FALSE(Contains(aSkipped.Output, "the file exists")) << aSkipped.Output;

  // A folder into a file name is a mistake that is named.
  const ToolRun aFile = Run(aTool + " convert in out.wrl 2>&1");
  EXPECT_EQ(aFile.ExitCode, 1);
  EXPECT_EQ(Lines(aFile.Output).size(), 1u) << aFile.Output;
  EXPECT_FALSE(fs::exists(myFolder.Path() / "out.wrl"));
}

TEST_F(BatchTool, AListGivesOneJsonLinePerFile)
{
  // Relative, absolute and ".." paths, blank and comment lines, CR LF.
  myFolder.Write("list.txt", "# the inputs\r\nin/meshes.wrl\r\n\n  \nin/sub/bad.wrl\n" + In("sub/shared.wrl") + "\n  # done\n../"
                               + myFolder.Path().filename().string() + "/in/sub/twin.wrl.gz\n../elsewhere.wrl\n");
  const std::string aTool = Quoted(ToolPath());
  const ToolRun aRun = Run(aTool + " convert --json --files-from list.txt out 2>/dev/null");
  EXPECT_EQ(aRun.ExitCode, 1);
  const std::map<std::string, pt::ptree> aLines = ByInput(aRun.Output);
  ASSERT_EQ(aLines.size(), 5u) << aRun.Output;
  // Each output keeps the input's place below the base (the current folder).
  const pt::ptree& aMeshes = aLines.at("in/meshes.wrl");
  EXPECT_EQ(aMeshes.get<std::string>("output"), "out/in/meshes.wrl");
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
  EXPECT_EQ(aBad.get<std::string>("error"), "in/sub/bad.wrl:3:5: unexpected \"}\"");
  EXPECT_EQ(aLines.at(In("sub/shared.wrl")).get<std::string>("output"), "out/in/sub/shared.wrl");
  EXPECT_EQ(aLines.at(In("sub/shared.wrl")).get<int>("counts.triangles"), 24);
  const std::string aClimbing = "../" + myFolder.Path().filename().string() + "/in/sub/twin.wrl.gz";
  EXPECT_EQ(aLines.at(aClimbing).get<std::string>("output"), "out/in/sub/twin.wrl");
  // Outside the base: refused, and nothing is written outside the output folder.
  EXPECT_EQ(aLines.at("../elsewhere.wrl").get<std::string>("ok"), "false");
  EXPECT_EQ(aLines.at("../elsewhere.wrl").get<std::string>("error"),
            "../elsewhere.wrl: not below the base folder ., so it has no place in the output folder (--base DIR names the folder the "
            "list's paths lie below)");
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(myFolder.Path() / "out"), fs::recursive_directory_iterator()), 7)
    << "out/in, out/in/sub, out/in/Textures, three files and an image";

  // Again with --skip-existing: what was written is skipped, and says so.
  const ToolRun aSkipped = Run(aTool + " convert --json --skip-existing --files-from list.txt out 2>/dev/null");
  EXPECT_EQ(aSkipped.ExitCode, 1) << "the bad file and the one outside the base fail again";
  const std::map<std::string, pt::ptree> aSkippedLines = ByInput(aSkipped.Output);
  EXPECT_EQ(aSkippedLines.at("in/meshes.wrl").get<std::string>("skipped"), "true");
  EXPECT_EQ(aSkippedLines.at("in/meshes.wrl").get<std::string>("ok"), "true");
  EXPECT_EQ(aSkippedLines.at("in/sub/bad.wrl").get<std::string>("skipped"), "false");

  // info --json names what it shares with convert --json the same way.
  const ToolRun anInfo = Run(aTool + " info --json in/meshes.wrl");
  pt::ptree anInfoTree;
  std::istringstream anInfoLine(anInfo.Output);
  ASSERT_NO_THROW(pt::read_json(anInfoLine, anInfoTree)) << anInfo.Output;
  for (const char* aShared : {"input", "ok", "error", "counts", "warnings", "bytes_in", "read_s", "transfer_s"}) {
    EXPECT_EQ(anInfoTree.count(aShared), 1u) << aShared;
    EXPECT_EQ(aMeshes.count(aShared), 1u) << aShared;
  }
  for (const auto& aCount : anInfoTree.get_child("counts")) {
    EXPECT_EQ(aMeshes.get<std::string>("counts." + aCount.first), aCount.second.data()) << aCount.first;
  }

  // --base: the layout below another folder; the same list from standard input.
  const ToolRun aBased = Run("printf 'in/meshes.wrl\\n%s\\n' " + Quoted(In("sub/shared.wrl")) + " | " + aTool
                             + " convert --json --base in --files-from - based 2>/dev/null");
  EXPECT_EQ(aBased.ExitCode, 0) << aBased.Output;
  EXPECT_EQ(ByInput(aBased.Output).at("in/meshes.wrl").get<std::string>("output"), "based/meshes.wrl");
  EXPECT_TRUE(fs::is_regular_file(myFolder.Path() / "based/sub/shared.wrl"));

  // A NUL-separated list, as find -print0 writes it.
  const ToolRun aNul = Run("find in -name '*.wrl' -not -name bad.wrl -print0 | " + aTool + " convert -q0 --files-from - nul 2>&1");
  EXPECT_EQ(aNul.ExitCode, 0) << aNul.Output;
  EXPECT_EQ(aNul.Output, "");
  EXPECT_TRUE(fs::is_regular_file(myFolder.Path() / "nul/in/meshes.wrl"));
  EXPECT_TRUE(fs::is_regular_file(myFolder.Path() / "nul/in/sub/shared.wrl"));

  // A list that is not there.
  const ToolRun aMissing = Run(aTool + " convert --files-from nolist.txt out 2>&1");
  EXPECT_EQ(aMissing.ExitCode, 1);
  EXPECT_EQ(aMissing.Output, "tevra-vrml: nolist.txt: no such list file\n");
}

// info reads folders and lists too, and sums them up.
TEST_F(BatchTool, InfoReadsFoldersAndListsAndSumsThemUp)
{
  const std::string aTool = Quoted(ToolPath());
  const ToolRun aSummary = Run(aTool + " info --summary in 2>&1");
  EXPECT_EQ(aSummary.ExitCode, 1) << aSummary.Output;
  for (const char* aPart : {"tevra-vrml: in/sub/bad.wrl:3:5: unexpected \"}\"\n", "files: 4 (3 read, 1 failed), ",
                            "\nparts: 8\n", "\ntriangles: 56 (32 unique)\n"}) {
    EXPECT_TRUE(Contains(aSummary.Output, aPart)) << aPart << "\n" << aSummary.Output;
  }
  EXPECT_FALSE(Contains(aSummary.Output, "file: ")) << "no report per file\n" << aSummary.Output;

  const ToolRun aJson = Run("find in -name '*.wrl*' | " + aTool + " info --json --summary --files-from - 2>/dev/null");
  pt::ptree aTotals;
  std::istringstream anInput(aJson.Output);
  ASSERT_NO_THROW(pt::read_json(anInput, aTotals)) << aJson.Output;
  EXPECT_EQ(aTotals.get<int>("files"), 4);
  EXPECT_EQ(aTotals.get<int>("failed"), 1);
  EXPECT_EQ(aTotals.get<int>("counts.triangles"), 56);

  // One object per file of the folder, in path order.
  const ToolRun aFiles = Run(aTool + " info --json in/sub 2>/dev/null");
  std::vector<std::string> anInputs;
  for (const auto& aLine : ByInput(aFiles.Output)) {
    anInputs.push_back(aLine.first);
  }
  EXPECT_EQ(anInputs, (std::vector<std::string>{"in/sub/bad.wrl", "in/sub/shared.wrl", "in/sub/twin.wrl.gz"}));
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
    aFolder.Write(std::string("in/") + aName + "/t.png", std::string("image ") + aName);
    aFolder.Write(std::string("in/") + aName + ".wrl",
                  std::string("#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"") + aName
                    + "/t.png\" } }\n  geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } }\n");
  }
  fs::create_directories(aFolder.Path() / "out");
  const std::string aCommand = "cd " + Quoted(aFolder.Path().string()) + " && " + Quoted(ToolPath()) + " convert -qj2 ";
  const auto ImageOf = [&](const char* theOutput) {
    const std::string aText = tevra::test::ReadText(aFolder.Path() / "out" / theOutput);
    const std::size_t aStart = aText.find("\"Textures/");
    EXPECT_NE(aStart, std::string::npos) << aText;
    const std::string aUrl = aText.substr(aStart + 1, aText.find('"', aStart + 1) - aStart - 1);
    return tevra::test::ReadText(aFolder.Path() / "out" / aUrl);
  };
  for (const char* anOptions : {"", "--force "}) {
    const ToolRun aRun = RunShell(aCommand + anOptions + "in out 2>&1");
    ASSERT_EQ(aRun.ExitCode, 0) << aRun.Output;
    EXPECT_EQ(ImageOf("red.wrl"), "image red");
    EXPECT_EQ(ImageOf("blue.wrl"), "image blue");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(aFolder.Path() / "out" / "Textures"), fs::directory_iterator()), 2);
}

namespace {

//! Every .wrl file below theFolder, by its path below it, with its bytes.
std::map<std::string, std::string> WrittenFiles(const fs::path& theFolder)
{
  std::map<std::string, std::string> aFiles;
  std::error_code anError;
  for (fs::recursive_directory_iterator anEntry(theFolder, anError), anEnd; !anError && anEntry != anEnd; anEntry.increment(anError)) {
    if (anEntry->is_regular_file() && anEntry->path().extension() == ".wrl") {
      aFiles[anEntry->path().lexically_relative(theFolder).string()] = tevra::test::ReadText(anEntry->path());
    }
  }
  return aFiles;
}

//! A collection of small EDA part files, as a library of board models holds them, and
//! its outputs converted in one run that nothing interrupts.
class BatchResume : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (std::string(TEVRA_GENERATOR_PATH).empty()) {
      GTEST_SKIP() << "the generator tevra-generate-vrml is not built (TEVRA_BUILD_BENCH=OFF)";
    }
    ASSERT_EQ(Run(Quoted(TEVRA_GENERATOR_PATH) + " --eda-collection coll 300 >/dev/null").ExitCode, 0);
    const ToolRun aWhole = Run(Quoted(ToolPath()) + " convert -q coll whole 2>&1");
    ASSERT_EQ(aWhole.ExitCode, 0) << aWhole.Output;
    myWhole = WrittenFiles(myFolder.Path() / "whole");
    ASSERT_EQ(myWhole.size(), 300u);
  }

  ToolRun Run(const std::string& theCommand) const { return RunShell("cd " + Quoted(myFolder.Path().string()) + " && " + theCommand); }

  //! Runs theCommand in the background, sends theSignal to it once theOutFolder holds a few
  //! files, and gives its exit code.
  int Interrupt(const std::string& theCommand, const std::string& theOutFolder, const char* theSignal) const
  {
    const ToolRun aRun = Run("{ " + theCommand + " & } ; pid=$!; while [ $(find " + theOutFolder
                             + " -name '*.wrl' 2>/dev/null | wc -l) -lt 10 ]; do sleep 0.005; done; kill -" + theSignal
                             + " $pid; wait $pid; echo $?");
    const std::vector<std::string> aLines = Lines(aRun.Output);
    return aLines.empty() ? -1 : std::atoi(aLines.back().c_str());
  }

  const tevra::test::TempFolder myFolder{"tevra_resume"};
  std::map<std::string, std::string> myWhole;
};

} // namespace

// Ctrl-C (or a TERM) in the middle of a batch leaves only whole outputs; the same batch
// again with --skip-existing converts the rest and ends with 0, every output as one
// uninterrupted run writes it.
TEST_F(BatchResume, ACancelledBatchResumedWithSkipExistingFinishes)
{
  const std::string aConvert = Quoted(ToolPath()) + " convert -q -j 1 coll out 2>/dev/null";
  EXPECT_EQ(Interrupt(aConvert, "out", "TERM"), 130);
  const std::size_t aDone = WrittenFiles(myFolder.Path() / "out").size();
  EXPECT_LT(aDone, 300u) << "the batch ended before it was cancelled";
  for (const auto& anEntry : fs::recursive_directory_iterator(myFolder.Path() / "out")) {
    EXPECT_TRUE(anEntry.is_directory() || anEntry.path().extension() == ".wrl") << "left over: " << anEntry.path();
  }

  const ToolRun aResumed = Run(Quoted(ToolPath()) + " convert --skip-existing coll out 2>&1");
  EXPECT_EQ(aResumed.ExitCode, 0) << aResumed.Output;
  EXPECT_TRUE(Contains(aResumed.Output, "converted " + std::to_string(300 - aDone) + " of 300 files (" + std::to_string(aDone)
                                          + " skipped: their outputs exist)"))
    << aResumed.Output;
  EXPECT_TRUE(WrittenFiles(myFolder.Path() / "out") == myWhole);
}

// GNU parallel hands out parts of the list; interrupted (Ctrl-C: parallel stops its jobs)
// and run again with --skip-existing, the outputs are those of one uninterrupted run.
TEST_F(BatchResume, GnuParallelInterruptedAndResumedGivesTheSameOutputs)
{
  const std::string aParallel = "find coll -name '*.wrl' | sort | parallel --will-cite --pipe -N 20 -j 2 " + Quoted(ToolPath())
                                + " convert -q -j 1 --skip-existing --files-from - out";
  EXPECT_NE(Interrupt(aParallel + " 2>/dev/null", "out", "INT"), 0);
  EXPECT_LT(WrittenFiles(myFolder.Path() / "out").size(), 300u) << "parallel ended before it was interrupted";

  const ToolRun aResumed = Run(aParallel + " 2>&1");
  EXPECT_EQ(aResumed.ExitCode, 0) << aResumed.Output;
  EXPECT_EQ(aResumed.Output, "");
  // The list's paths are relative to the current folder: the outputs lie below out/coll.
  EXPECT_TRUE(WrittenFiles(myFolder.Path() / "out" / "coll") == myWhole);
}
