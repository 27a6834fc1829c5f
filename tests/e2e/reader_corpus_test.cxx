// Reads every VRML 2.0 file of the shared corpus through the public reader and prints
// which ones are refused and why. None may crash, hang or throw.

#include <Base_Logger.hxx>
#include <X3DBase_Nodes.hxx>
#include <frontend/VRML_Reader.hxx>

#include <gtest/gtest.h>

#include <support/CorpusFiles.hxx>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace tevra;

namespace {

//! The VRML 2.0 files below theFolder, sorted.
std::vector<std::filesystem::path> Vrml2Files(const std::filesystem::path& theFolder)
{
  std::vector<std::filesystem::path> aFiles = test::FilesBelow(theFolder);
  aFiles.erase(std::remove_if(aFiles.begin(), aFiles.end(), [](const auto& thePath) { return test::HeaderVersion(thePath) != 2; }),
               aFiles.end());
  return aFiles;
}

} // namespace

TEST(ReaderCorpus, EveryVrml2FileIsReadOrRefusedCleanly)
{
  TEVRA_SKIP_WITHOUT_CORPUS();
  const std::filesystem::path aCorpus(TEVRA_CORPUS_DIR);
  const std::vector<std::filesystem::path> aFiles = Vrml2Files(aCorpus);
  ASSERT_FALSE(aFiles.empty());

  std::size_t aRefused = 0;
  for (const std::filesystem::path& aPath : aFiles) {
    Base_ScopedLogCapture aCapture;
    VRML_Reader aReader;
    bool isRead = false;
    EXPECT_NO_THROW(isRead = aReader.ReadFile(Base_UTF16String(aPath.u8string()))) << aPath;
    if (!isRead) {
      ++aRefused;
      std::cout << "refused: " << std::filesystem::relative(aPath, aCorpus).string() << ": " << aCapture.Sink().LastText() << "\n";
    }
  }
  std::cout << aFiles.size() << " VRML 2.0 files, " << aRefused << " refused\n";
}
