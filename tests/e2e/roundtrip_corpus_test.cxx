// Read -> transfer -> write -> read -> transfer gives the same model: the same counts
// (triangles carrying normals, colours and texture coordinates among them) and the same
// extent, with shared parts still shared. Runs over the writer fixtures (one per
// node kind) and over every file of the shared corpus that the reader accepts, in both
// written layouts.

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <gtest/gtest.h>

#include <support/CorpusFiles.hxx>
#include <support/PeerCounts.hxx>
#include <support/TempFolder.hxx>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace tevra;

namespace {

namespace fs = std::filesystem;

//! theWarning, when given, receives the kind of the read's first warning ("" for none).
bool ReadModel(const fs::path& thePath, ModelData_Model& theModel, std::string* theWarning = nullptr)
{
  VRML_Reader aReader;
  // Transfer runs only after ReadFile has succeeded, so a refused file leaves theModel as the
  // caller passed it.
  const bool isRead = aReader.ReadFile(Base_UTF16String(thePath.u8string())) && aReader.Transfer(theModel);
  // This is filled whether or not the read succeeded, and front() is reached only when there is at
  // least one diagnostic.
  if (theWarning != nullptr) {
    *theWarning = aReader.Diagnostics().IsEmpty() ? std::string() : aReader.Diagnostics().Counts().front().first;
  }
  return isRead;
}

//! "" when the two models agree, else what differs.
std::string Compare(const ModelData_ModelStatistics& theFirst, const ModelData_ModelStatistics& theSecond)
{
  std::ostringstream aDifferences;
  // Equal counts add nothing to the stream, so an empty result means agreement, and a single run
  // reports all the counts that differ. With 12 parts before and 10 after, it appends "parts 12 ->
  // 10; ".
  const auto aCount = [&](const char* theName, std::size_t theA, std::size_t theB) {
    if (theA != theB) {
      aDifferences << theName << " " << theA << " -> " << theB << "; ";
    }
  };
  aCount("parts", theFirst.Parts, theSecond.Parts);
  aCount("instances", theFirst.Instances, theSecond.Instances);
  aCount("triangles", theFirst.Triangles, theSecond.Triangles);
  aCount("unique triangles", theFirst.UniqueTriangles, theSecond.UniqueTriangles);
  aCount("triangles with normals", theFirst.NormalTriangles, theSecond.NormalTriangles);
  aCount("triangles with colours", theFirst.ColorTriangles, theSecond.ColorTriangles);
  aCount("textured triangles", theFirst.TexturedTriangles, theSecond.TexturedTriangles);
  aCount("segments", theFirst.Segments, theSecond.Segments);
  aCount("points", theFirst.Points, theSecond.Points);
  aCount("materials", theFirst.Materials, theSecond.Materials);
  aCount("textures", theFirst.Textures, theSecond.Textures);
  // The corners are compared only when both models have a box; if just one has, that is the
  // difference reported.
  if (theFirst.HasBox != theSecond.HasBox) {
    aDifferences << "box present " << theFirst.HasBox << " -> " << theSecond.HasBox << "; ";
  } else if (theFirst.HasBox) {
    const ModelData_Point& a = theFirst.BoxMin;
    const ModelData_Point& b = theFirst.BoxMax;
    // The size is the largest of the box's edges and its coordinates' distances from zero. A small
    // part far from the origin thus gets a tolerance that fits its coordinates: with x from 1000
    // to 1001 the size is 1001 and the tolerance about 0.001, where the edge alone would give
    // 0.000001.
    const double aSize = std::max({std::fabs(b.x - a.x), std::fabs(b.y - a.y), std::fabs(b.z - a.z),
                                   std::fabs(a.x), std::fabs(a.y), std::fabs(a.z), std::fabs(b.x), std::fabs(b.y), std::fabs(b.z)});
    // The floor keeps the tolerance above zero for a box that is a single point at the origin,
    // though there it still demands practically exact equality.
    const double aTolerance = 1e-6 * std::max(aSize, 1e-300);
    const double aMin[] = {theSecond.BoxMin.x - a.x, theSecond.BoxMin.y - a.y, theSecond.BoxMin.z - a.z};
    const double aMax[] = {theSecond.BoxMax.x - b.x, theSecond.BoxMax.y - b.y, theSecond.BoxMax.z - b.z};
    for (int i = 0; i < 3; ++i) {
      // Written as a negated "within tolerance" so that a NaN, for which every comparison is
      // false, is reported as a moved box instead of passing.
      if (!(std::fabs(aMin[i]) <= aTolerance && std::fabs(aMax[i]) <= aTolerance)) {
        aDifferences << "box moved by " << aMin[i] << " / " << aMax[i] << " on axis " << i << "; ";
      }
    }
  }
  return aDifferences.str();
}

// GoogleTest builds a new fixture object for each test, so the output numbering restarts and the
// warning check is off again unless the test turns it on.
class RoundTrip : public ::testing::Test
{
protected:
  //! Round trip of thePath: "" when the models agree, else what went wrong.
  std::string Check(const fs::path& thePath, ModelData_ModelStatistics& theFirst, VRML_WriterLayout theLayout = VRML_WriterLayout_Reference,
                    ModelData_ModelStatistics* theSecond = nullptr)
  {
    ModelData_Model aFirst;
    // EveryCorpusFileTheReaderAccepts compares with this exact text to skip a file, so it must
    // stay distinct from the "written file not read" below.
    if (!ReadModel(thePath, aFirst)) {
      return "not read";
    }
    // Set before anything is written, so the caller has the source's statistics even when a later
    // step fails; after "not read" theFirst is untouched.
    theFirst = ModelData_ModelStatistics::Compute(aFirst);
    VRML_Writer aWriter;
    aWriter.Parameters().SetLayout(theLayout);
    if (!aWriter.Transfer(aFirst, ModelData_SceneGraphElementFilter())) {
      return "not converted";
    }
    // A folder per file: images of one name from other files would be named apart.
    const fs::path anOutput = myFolder.Path() / std::to_string(++myWrites) / "out.wrl";
    fs::create_directories(anOutput.parent_path());
    if (!aWriter.WriteFile(Base_UTF16String(anOutput.u8string()))) {
      return "not written";
    }
    // The same writer writes its converted scene once more, now to a stream, and the text must
    // match the file. This shows that the first write left the scene as it was and that both
    // WriteFile overloads give the same output.
    std::ostringstream anAgain;
    if (!aWriter.WriteFile(anAgain) || anAgain.str() != test::ReadText(anOutput)) {
      return "a second write differs";
    }
    ModelData_Model aSecond;
    std::string aWarning;
    if (!ReadModel(anOutput, aSecond, &aWarning)) {
      return "written file not read";
    }
    if (myIsWarningChecked && !aWarning.empty()) {
      return "the written file warns: " + aWarning; // a node or field VRML 2.0 does not have
    }
    const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aSecond);
    // Reached only when the written file was read back; after an earlier return the caller's
    // object keeps its old values.
    if (theSecond != nullptr) {
      *theSecond = aStatistics;
    }
    return Compare(theFirst, aStatistics);
  }

  const test::TempFolder myFolder{"tevra_roundtrip"};
  int myWrites = 0;
  bool myIsWarningChecked = false; //!< the written file must read without a warning
};

TEST_F(RoundTrip, FixturesOfEveryNodeKind)
{
  const fs::path aFixtures = fs::path(TEVRA_FIXTURES_DIR) / "writer";
  std::vector<fs::path> aFiles;
  for (const auto& anEntry : fs::directory_iterator(aFixtures)) {
    if (anEntry.path().extension() == ".wrl") {
      aFiles.push_back(anEntry.path());
    }
  }
  // directory_iterator gives no particular order; sorting makes the files run in the same sequence
  // everywhere.
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_FALSE(aFiles.empty());
  myIsWarningChecked = true;
  ModelData_ModelStatistics aTotal;
  for (const fs::path& aPath : aFiles) {
    ModelData_ModelStatistics aStatistics;
    EXPECT_EQ(Check(aPath, aStatistics), "") << aPath.filename();
    EXPECT_EQ(Check(aPath, aStatistics, VRML_WriterLayout_Compact), "") << aPath.filename() << " (compact)";
    // Two empty models would compare as equal, so a fixture without parts must fail here.
    EXPECT_TRUE(aStatistics.Parts > 0) << aPath.filename() << " holds nothing to compare";
    // aStatistics describes the source, which both layouts share, so each fixture is added once.
    aTotal.Segments += aStatistics.Segments;
    aTotal.Points += aStatistics.Points;
    aTotal.Textures += aStatistics.Textures;
  }
  // Every kind of content took part.
  EXPECT_GT(aTotal.Segments, 0u);
  EXPECT_GT(aTotal.Points, 0u);
  EXPECT_GT(aTotal.Textures, 0u);
}

TEST_F(RoundTrip, SharedPartsStayShared)
{
  ModelData_ModelStatistics aStatistics;
  ASSERT_EQ(Check(fs::path(TEVRA_FIXTURES_DIR) / "writer" / "shared.wrl", aStatistics, VRML_WriterLayout_Compact), "");
  ASSERT_EQ(Check(fs::path(TEVRA_FIXTURES_DIR) / "writer" / "shared.wrl", aStatistics), "");
  // Check has shown that the written model has the same counts, so these strict inequalities hold
  // for it too. Without them a source in which nothing is placed twice would pass and prove
  // nothing about sharing.
  EXPECT_LT(aStatistics.UniqueTriangles, aStatistics.Triangles);
  EXPECT_LT(aStatistics.Parts, aStatistics.Instances);
}

TEST_F(RoundTrip, EveryCorpusFileTheReaderAccepts)
{
  TEVRA_SKIP_WITHOUT_CORPUS();
  const fs::path aCorpus(TEVRA_CORPUS_DIR);
  const std::map<std::string, test::PeerCounts> aPeers = test::LoadPeerCounts(aCorpus / "PEER-COUNTS.tsv");
  std::size_t aChecked = 0;
  std::size_t aCheckedVersion1 = 0;
  std::size_t aComparedWithPeer = 0;
  std::size_t aSkipped = 0;
  for (const fs::path& aPath : test::FilesBelow(aCorpus)) {
    Base_ScopedLogCapture aQuiet(Base_LogLevel_Off);
    const int aVersion = test::HeaderVersion(aPath);
    if (aVersion != 2 && aVersion != 1) {
      ++aSkipped; // not VRML at all
      continue;
    }
    ModelData_ModelStatistics aStatistics;
    const std::string aResult = Check(aPath, aStatistics);
    // Only a source that is refused is skipped. Any other failure text, such as "not written",
    // goes on to be counted and fails the expectation below.
    if (aResult == "not read") {
      ++aSkipped; // refused on purpose (bad/ and warnings/ files)
      continue;
    }
    ++aChecked;
    aCheckedVersion1 += aVersion == 1 ? 1 : 0;
    EXPECT_EQ(aResult, "") << fs::relative(aPath, aCorpus).string();
    ModelData_ModelStatistics aCompact;
    EXPECT_EQ(Check(aPath, aStatistics, VRML_WriterLayout_Compact, &aCompact), "") << fs::relative(aPath, aCorpus).string() << " (compact)";
    // The compact text draws what the independent reader draws of the file it came from.
    const auto aPeer = aPeers.find(fs::relative(aPath, aCorpus).generic_string());
    // The peer's keys are paths relative to the corpus with forward slashes, hence generic_string.
    // Its triangles are compared only where it read the file and its row is marked PlainFaceSets.
    if (aPeer != aPeers.end() && aPeer->second.Reads && aPeer->second.PlainFaceSets) {
      EXPECT_EQ(aCompact.Triangles, aPeer->second.Triangles) << fs::relative(aPath, aCorpus).string() << " (compact)";
      ++aComparedWithPeer;
    }
  }
  std::cout << aChecked << " corpus files round-tripped (" << aCheckedVersion1 << " of them VRML 1.0 written as VRML 2.0), "
            << aSkipped << " skipped; " << aComparedWithPeer << " compact outputs compared with the independent reader\n";
  // These floors keep the test from passing when nearly everything was skipped: at least 51
  // comparisons with the peer, 101 files and 31 of VRML 1.0 are needed.
  EXPECT_GT(aComparedWithPeer, 50u);
  EXPECT_GT(aChecked, 100u);
  EXPECT_GT(aCheckedVersion1, 30u);
}

} // namespace
