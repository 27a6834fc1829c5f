// Every real-world file of the corpus read and transferred into a model. Refusals are
// reported, not judged here. For files of plain face sets, lines and points that an
// independent reader reads (PEER-COUNTS.tsv), the model must draw what it draws.

#include <Base_IFStream.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <Standard_Failure.hxx>
#include <frontend/VRML_Reader.hxx>

#include <gtest/gtest.h>

#include <support/CorpusFiles.hxx>
#include <support/PeerCounts.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tevra {
namespace test {
namespace {

namespace fs = std::filesystem;

bool IsSceneFile(const fs::path& thePath)
{
  std::string aName = thePath.filename().string();
  std::transform(aName.begin(), aName.end(), aName.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* anEnding : {".wrl", ".wrl.gz", ".wrz", ".vrml"}) {
    const std::string anEnd(anEnding);
    if (aName.size() > anEnd.size() && aName.compare(aName.size() - anEnd.size(), anEnd.size(), anEnd) == 0) {
      return true;
    }
  }
  return false;
}

std::vector<fs::path> SceneFiles(const fs::path& theFolder)
{
  std::vector<fs::path> aFiles = test::FilesBelow(theFolder);
  aFiles.erase(std::remove_if(aFiles.begin(), aFiles.end(), [](const fs::path& thePath) { return !IsSceneFile(thePath); }), aFiles.end());
  return aFiles;
}

enum class Outcome
{
  Transferred,
  Compared,
  Refused,
  Failed
};

TEST(TransferCorpus, EveryFileReadsAndTransfersIntoAModel)
{
  TEVRA_SKIP_WITHOUT_CORPUS();
  const fs::path aCorpus(TEVRA_CORPUS_DIR);
  const std::map<std::string, PeerCounts> aPeers = LoadPeerCounts(aCorpus / "PEER-COUNTS.tsv");
  const std::vector<fs::path> aFiles = SceneFiles(aCorpus);
  ASSERT_FALSE(aFiles.empty());

  std::map<Outcome, std::size_t> aTally;
  for (const fs::path& aPath : aFiles) {
    const std::string aName = fs::relative(aPath, aCorpus).generic_string();
    const auto aPeerFound = aPeers.find(aName);
    const PeerCounts* aPeer = aPeerFound == aPeers.end() ? nullptr : &aPeerFound->second;

    VRML_Reader aReader;
    bool isRead = false;
    try {
      isRead = aReader.ReadFile(Base_UTF16String(aPath.string()));
    } catch (const Standard_Failure& anError) {
      ADD_FAILURE() << aName << ": ReadFile threw " << anError.GetMessageString();
      ++aTally[Outcome::Failed];
      continue;
    } catch (const std::exception& anError) {
      ADD_FAILURE() << aName << ": ReadFile threw " << anError.what();
      ++aTally[Outcome::Failed];
      continue;
    }
    if (!isRead) {
      std::cout << aName << ": refused\n";
      ++aTally[Outcome::Refused];
      continue;
    }

    ModelData_Model aModel;
    ASSERT_TRUE(aReader.Transfer(aModel)) << aName;
    const ModelData_ModelStatistics aStats = ModelData_ModelStatistics::Compute(aModel);
    std::cout << aName << ": triangles " << aStats.Triangles << ", segments " << aStats.Segments << ", points " << aStats.Points;
    if (aPeer != nullptr) {
      std::cout << " (peer " << aPeer->Triangles << ", " << aPeer->Segments << ", " << aPeer->Points << ")";
    }
    std::cout << "\n";
    ++aTally[Outcome::Transferred];

    // Only plain files are comparable: elsewhere the peer tessellates primitives its own
    // way, or draws nodes this reader does not read (Text, PROTO ...).
    if (aPeer == nullptr || !aPeer->Reads || !aPeer->PlainFaceSets) {
      continue;
    }
    EXPECT_TRUE(aPeer->Triangles == 0 || aStats.Triangles > 0) << aName << ": no triangles";
    EXPECT_TRUE(aPeer->Segments == 0 || aStats.Segments > 0) << aName << ": no polyline segments";
    EXPECT_TRUE(aPeer->Points == 0 || aStats.Points > 0) << aName << ": no points";
    // Fanning each polygon of n corners into n - 2 triangles draws what the peer draws.
    EXPECT_EQ(aStats.Triangles, aPeer->Triangles) << aName;
    EXPECT_EQ(aStats.Segments, aPeer->Segments) << aName;
    EXPECT_EQ(aStats.Points, aPeer->Points) << aName;
    ++aTally[Outcome::Compared];
  }

  std::cout << aFiles.size() << " files: " << aTally[Outcome::Transferred] << " transferred (" << aTally[Outcome::Compared]
            << " compared with the peer), " << aTally[Outcome::Refused] << " refused, " << aTally[Outcome::Failed]
            << " failed\n";
}

//! The text of a scene file, inflated when it is gzip data.
std::string SceneText(const fs::path& thePath)
{
  const Base_IFStream aStream{Base_UTF16String(thePath.u8string())};
  return aStream.IsOpen() ? std::string(aStream.MMapData(), aStream.MMapSize()) : std::string();
}

//! Whether theWord stands as a word of its own on a line of theText outside a comment
//! (strings are not looked at: these are tallies, not a parse).
bool HasWord(const std::string& theText, const std::string& theWord)
{
  std::istringstream aLines(theText);
  for (std::string aLine; std::getline(aLines, aLine);) {
    aLine = aLine.substr(0, aLine.find('#'));
    for (std::size_t aFound = aLine.find(theWord); aFound != std::string::npos; aFound = aLine.find(theWord, aFound + 1)) {
      auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
      const std::size_t anEnd = aFound + theWord.size();
      if ((aFound == 0 || !isWordChar(aLine[aFound - 1])) && (anEnd == aLine.size() || !isWordChar(aLine[anEnd]))) {
        return true;
      }
    }
  }
  return false;
}

// Every file that declares a PROTO reads and transfers, but for the refusals below (which
// a later reader may well read). Where
// the body of such a file has no primitive, text, extrusion, elevation grid or Inline
// (whose drawing differs between readers by design) and the peer reads it, the model
// draws what the peer draws.
TEST(TransferCorpus, EveryFileWithAProtoReadsAndTransfers)
{
  TEVRA_SKIP_WITHOUT_CORPUS();
  const fs::path aCorpus(TEVRA_CORPUS_DIR);
  const std::map<std::string, std::string> aRefusals = {
    // a syntax-highlighting sample: lists of keywords and node names, not a scene
    {"debian/libsyntax-highlight-engine-kate-perl/usr/share/doc/libsyntax-highlight-engine-kate-perl/examples/samples/highlight.wrl",
     "a list of keywords and node names, not a scene"},
  };
  const std::map<std::string, PeerCounts> aPeers = LoadPeerCounts(aCorpus / "PEER-COUNTS.tsv");
  std::size_t aFiles = 0, aCompared = 0;
  for (const fs::path& aPath : SceneFiles(aCorpus)) {
    const std::string aText = SceneText(aPath);
    if (!HasWord(aText, "PROTO")) {
      continue;
    }
    ++aFiles;
    const std::string aName = fs::relative(aPath, aCorpus).generic_string();
    VRML_Reader aReader;
    const bool isRead = aReader.ReadFile(Base_UTF16String(aPath.string()));
    const auto aRefusal = aRefusals.find(aName);
    if (aRefusal != aRefusals.end() && !isRead) {
      std::cout << aName << ": refused (" << aRefusal->second << ")\n";
      continue;
    }
    ASSERT_TRUE(isRead) << aName;
    ModelData_Model aModel;
    ASSERT_TRUE(aReader.Transfer(aModel)) << aName;
    const auto aPeer = aPeers.find(aName);
    bool isPlain = aPeer != aPeers.end() && aPeer->second.Reads;
    for (const char* aType : {"Box", "Cone", "Cylinder", "Sphere", "Text", "Extrusion", "ElevationGrid", "Inline"}) {
      isPlain = isPlain && !HasWord(aText, aType);
    }
    if (!isPlain) {
      continue;
    }
    const ModelData_ModelStatistics aStats = ModelData_ModelStatistics::Compute(aModel);
    EXPECT_EQ(aStats.Triangles, aPeer->second.Triangles) << aName;
    EXPECT_EQ(aStats.Segments, aPeer->second.Segments) << aName;
    EXPECT_EQ(aStats.Points, aPeer->second.Points) << aName;
    ++aCompared;
  }
  std::cout << aFiles << " files with a PROTO, " << aCompared << " compared with the peer\n";
  EXPECT_GT(aFiles, 0u);
}

} // namespace
} // namespace test
} // namespace tevra
