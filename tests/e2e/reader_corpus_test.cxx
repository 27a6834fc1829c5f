// Reads every VRML 2.0 file of the shared corpus through the public reader and prints
// which ones are refused and why. None may crash, hang or throw.

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <X3DBase_Nodes.hxx>
#include <frontend/VRML_Reader.hxx>
#include <vrml2/rules.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace tevra;

namespace {

//! True when the file (inflated if it is gzip data) starts with a VRML 2.0 header.
bool IsVrml2(const std::string& thePath)
{
  const Base_IFStream aStream{Base_UTF16String(thePath)};
  if (!aStream.IsOpen()) {
    return false;
  }
  internal::VRMLBase_View aText(aStream.MMapData(), aStream.MMapSize());
  return internal::VRMLRM_ParserHelper::ParseVersion(aText) == 2;
}

std::vector<std::string> Vrml2Files(const std::filesystem::path& theFolder)
{
  std::vector<std::string> aFiles;
  for (const auto& anEntry : std::filesystem::recursive_directory_iterator(theFolder)) {
    if (anEntry.is_regular_file() && IsVrml2(anEntry.path().string())) {
      aFiles.push_back(anEntry.path().string());
    }
  }
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

} // namespace

TEST(ReaderCorpus, EveryVrml2FileIsReadOrRefusedCleanly)
{
  const std::filesystem::path aCorpus(TEVRA_CORPUS_DIR);
  if (!std::filesystem::is_directory(aCorpus)) {
    GTEST_SKIP() << "no corpus at " << aCorpus;
  }
  const std::vector<std::string> aFiles = Vrml2Files(aCorpus);
  ASSERT_FALSE(aFiles.empty());

  std::size_t aRefused = 0;
  for (const std::string& aPath : aFiles) {
    Base_ScopedLogCapture aCapture;
    VRML_Reader aReader;
    bool isRead = false;
    EXPECT_NO_THROW(isRead = aReader.ReadFile(Base_UTF16String(aPath))) << aPath;
    if (!isRead) {
      ++aRefused;
      std::cout << "refused: " << std::filesystem::relative(aPath, aCorpus).string() << ": " << aCapture.Sink().LastText() << "\n";
    }
  }
  std::cout << aFiles.size() << " VRML 2.0 files, " << aRefused << " refused\n";
}
