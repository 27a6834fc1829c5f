// Every corpus file with text (VRML 2.0 Text, VRML 1.0 AsciiText) against what an
// independent reader draws of it (PEER-COUNTS.tsv): the same polyline segments and
// points, and the text drawn with about as many triangles (fonts and their tessellation
// differ: within a factor of 2). The text's own triangles are what the file gives less
// what the same file gives with its text nodes renamed into nodes nobody knows; the
// peer's are known where the rest of the file is plain face sets (no primitives, which
// the two readers tessellate differently).

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>

#include <gtest/gtest.h>

#include <support/CorpusFiles.hxx>
#include <support/PeerCounts.hxx>
#include <support/TempFolder.hxx>

#include <filesystem>
#include <iostream>
#include <regex>
#include <string>

namespace tevra {
namespace test {
namespace {

namespace fs = std::filesystem;

const std::regex THE_TEXT_NODE("(^|[^A-Za-z0-9_])(Text|AsciiText)(\\s*\\{)");
const std::regex THE_PRIMITIVE("(^|[^A-Za-z0-9_])(Box|Cone|Cylinder|Sphere|Cube|Extrusion|ElevationGrid)\\s*\\{");

struct Counts
{
  bool IsRead = false;
  ModelData_ModelStatistics Stats;
};

Counts ReadCounts(const fs::path& thePath)
{
  Base_ScopedLogCapture aQuiet(Base_LogLevel_Off);
  VRML_Reader aReader;
  Counts aCounts;
  ModelData_Model aModel;
  aCounts.IsRead = aReader.ReadFile(Base_UTF16String(thePath.string())) && aReader.Transfer(aModel);
  if (aCounts.IsRead) {
    aCounts.Stats = ModelData_ModelStatistics::Compute(aModel);
  }
  return aCounts;
}

} // namespace

TEST(TextCorpus, TextDrawsAboutWhatThePeerDraws)
{
  const fs::path aCorpus(TEVRA_CORPUS_DIR);
  if (!fs::is_directory(aCorpus)) {
    GTEST_SKIP() << "no corpus at " << aCorpus << "; nothing to read";
  }
  const std::map<std::string, PeerCounts> aPeers = LoadPeerCounts(aCorpus / "PEER-COUNTS.tsv");
  const TempFolder aFolder("tevra_text_corpus");
  std::size_t aFiles = 0;
  std::size_t aCompared = 0;
  for (const auto& [aName, aPeer] : aPeers) {
    const fs::path aPath = aCorpus / aName;
    const Base_IFStream aStream(Base_UTF16String(aPath.string())); // inflated when gzip data
    if (!aStream.IsOpen() || aStream.MMapSize() == 0) {
      continue;
    }
    const std::string aText(aStream.MMapData(), aStream.MMapSize());
    if (!std::regex_search(aText, THE_TEXT_NODE) || !aPeer.Reads) {
      continue;
    }
    ++aFiles;
    SCOPED_TRACE(aName);
    const Counts aWhole = ReadCounts(aPath);
    ASSERT_TRUE(aWhole.IsRead);
    const std::string aPlainPath =
      aFolder.Write("plain" + std::to_string(aFiles) + ".wrl", std::regex_replace(aText, THE_TEXT_NODE, "$1NoSuchNode$3"));
    const Counts aPlain = ReadCounts(aPlainPath);
    ASSERT_TRUE(aPlain.IsRead);
    const std::size_t anOurs = aWhole.Stats.Triangles - aPlain.Stats.Triangles;
    std::cout << aName << ": triangles " << aWhole.Stats.Triangles << " (text " << anOurs << "), peer " << aPeer.Triangles
              << "; box " << aWhole.Stats.BoxMin.x << " " << aWhole.Stats.BoxMin.y << " " << aWhole.Stats.BoxMin.z << " .. "
              << aWhole.Stats.BoxMax.x << " " << aWhole.Stats.BoxMax.y << " " << aWhole.Stats.BoxMax.z << " mm\n";
    EXPECT_GT(anOurs, 0u) << "the text draws nothing";
    EXPECT_EQ(aWhole.Stats.Segments, aPeer.Segments);
    EXPECT_EQ(aWhole.Stats.Points, aPeer.Points);
    if (std::regex_search(aText, THE_PRIMITIVE) || aPeer.Triangles < aPlain.Stats.Triangles) {
      continue; // the peer's figure for the text alone is not known
    }
    ++aCompared;
    const std::size_t aPeerText = aPeer.Triangles - aPlain.Stats.Triangles;
    EXPECT_LE(anOurs, 2 * aPeerText);
    EXPECT_GE(2 * anOurs, aPeerText);
  }
  std::cout << aFiles << " files with text, " << aCompared << " with the text's triangles compared\n";
  EXPECT_GT(aCompared, 0u);
}

} // namespace test
} // namespace tevra
