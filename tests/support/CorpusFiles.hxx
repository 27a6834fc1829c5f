#ifndef tests_support_CorpusFiles_HeaderFile
#define tests_support_CorpusFiles_HeaderFile

// The files of a folder of real scenes, and what their header line says; the folder of
// real scenes the build was configured with (the cache variable TEVRA_CORPUS_DIR).

#include <frontend/VRML_Reader.hxx>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace tevra {
namespace test {

//! The corpus folder the tests read in place.
inline std::filesystem::path CorpusFolder()
{
  return TEVRA_CORPUS_DIR;
}

//! Ends a test that needs the corpus as skipped, with the reason ctest shows, when the
//! corpus folder is not there.
#define TEVRA_SKIP_WITHOUT_CORPUS()                                                                                         \
  if (!std::filesystem::is_directory(tevra::test::CorpusFolder()))                                                          \
  GTEST_SKIP() << "no corpus at " << tevra::test::CorpusFolder().string()                                                  \
               << " (configure with -DTEVRA_CORPUS_DIR=FOLDER to name it)"

//! The regular files below theFolder, at any depth, in sorted order.
inline std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& theFolder)
{
  std::vector<std::filesystem::path> aFiles;
  for (const std::filesystem::directory_entry& anEntry : std::filesystem::recursive_directory_iterator(theFolder)) {
    if (anEntry.is_regular_file()) {
      aFiles.push_back(anEntry.path());
    }
  }
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

//! The version on the "#VRML Vn" header line of the file (inflated when it is gzip data);
//! -1 when the file cannot be opened or has no such line.
inline int HeaderVersion(const std::filesystem::path& thePath)
{
  return VRML_Reader::FileVersion(Base_UTF16String(thePath.u8string()));
}

} // namespace test
} // namespace tevra

#endif
