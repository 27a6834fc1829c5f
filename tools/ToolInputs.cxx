/*
 * Turns the names a user gives, whether single paths, list files or folders, into the paths the
 * jobs work on. Names travel as UTF-8 strings and become filesystem paths just for the work on
 * them. Display names and output places are computed from the text of the path alone, while the
 * folder walk resolves links to recognise the output folder. Problems with a list file are printed
 * here and told to the caller by a false return.
 */
#include "ToolInputs.hxx"

#include "ToolFramework.hxx"
#include "ToolReport.hxx"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace tevra {
namespace tool {

namespace fs = std::filesystem;

namespace {

// Compares whole components, not characters: "/a/bc" is not below "/a/b", though the text begins
// alike. A folder counts as below itself. Both paths must be normalised the same way first.
bool IsBelow(const fs::path& thePath, const fs::path& theFolder)
{
  const auto aMismatch = std::mismatch(theFolder.begin(), theFolder.end(), thePath.begin(), thePath.end());
  return aMismatch.first == theFolder.end();
}

fs::path AbsoluteNormal(const std::string& thePath)
{
  std::error_code anError;
  fs::path anAbsolute = fs::absolute(fs::u8path(thePath), anError).lexically_normal();
  // "dir/" and "dir" are one folder.
  if (!anAbsolute.has_filename() && anAbsolute.has_relative_path()) {
    // A trailing slash leaves an empty last component, and "/a/b/" would then not match "/a/b/c"
    // in IsBelow. The root "/" has no relative part and stays as it is.
    anAbsolute = anAbsolute.parent_path();
  }
  return anAbsolute;
}

} // namespace

std::string NormalPath(const std::string& thePath)
{
  if (thePath.empty() || thePath == "-") {
    return thePath;
  }
  std::string aNormal = fs::u8path(thePath).lexically_normal().u8string();
  // The size test keeps the root "/" from becoming empty.
  if (aNormal.size() > 1 && aNormal.back() == '/') {
    aNormal.pop_back(); // "dir/" is the folder dir
  }
  return aNormal.empty() ? std::string(".") : aNormal;
}

std::vector<std::string> ReadList(std::istream& theList, bool theIsNulSeparated)
{
  std::vector<std::string> aPaths;
  for (std::string aLine; std::getline(theList, aLine, theIsNulSeparated ? '\0' : '\n');) {
    if (!theIsNulSeparated) {
      if (!aLine.empty() && aLine.back() == '\r') {
        aLine.pop_back();
      }
      // The blanks are skipped just for this test: "  # note" is passed over, but a path that
      // begins with a blank keeps it.
      const std::size_t aFirst = aLine.find_first_not_of(" \t");
      if (aFirst == std::string::npos || aLine[aFirst] == '#') {
        continue;
      }
    }
    if (!aLine.empty()) {
      aPaths.push_back(aLine);
    }
  }
  return aPaths;
}

std::vector<std::string> FilesBelow(const std::string& theFolder, const std::string& theLeftOut)
{
  std::vector<std::string> aFiles;
  std::error_code anError;
  // The weak form accepts a folder that does not exist yet, as an output folder may not, and
  // resolves the part that does.
  const fs::path aLeftOut = theLeftOut.empty() ? fs::path() : fs::weakly_canonical(fs::u8path(theLeftOut), anError);
  const auto anOptions = fs::directory_options::skip_permission_denied;
  for (fs::recursive_directory_iterator anEntry(fs::u8path(theFolder), anOptions, anError), anEnd; !anError && anEntry != anEnd;
       anEntry.increment(anError)) {
    std::error_code aStatusError;
    if (!anEntry->is_regular_file(aStatusError)) {
      continue;
    }
    const fs::path aPath = anEntry->path();
    // Decided by the name alone, before links are resolved, so files of other kinds cost little.
    if (!ToolFramework().FindPluginToRead(Base_UTF16String(aPath.u8string()))) {
      continue;
    }
    if (!aLeftOut.empty() && IsBelow(fs::weakly_canonical(aPath, aStatusError), aLeftOut)) {
      continue; // an output of an earlier run
    }
    aFiles.push_back(NormalPath(aPath.u8string()));
  }
  // Directory order is unspecified; sorting makes runs repeatable.
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

// "in/sub/a.wrl" with the base "in" gives "sub/a.wrl". The base itself gives an empty text, just
// as a path outside it does.
std::string PlaceBelow(const std::string& thePath, const std::string& theBase)
{
  const fs::path aPath = AbsoluteNormal(thePath);
  const fs::path aBase = AbsoluteNormal(theBase);
  if (!IsBelow(aPath, aBase)) {
    return std::string();
  }
  const fs::path aPlace = aPath.lexically_relative(aBase);
  return aPlace.empty() || aPlace == "." ? std::string() : aPlace.u8string();
}

bool ReadListFile(const std::string& theName, bool theIsNulSeparated, std::vector<std::string>& theList)
{
  if (theName == "-") {
    theList = ReadList(std::cin, theIsNulSeparated);
    return true;
  }
  std::error_code anError;
  // Tested before opening, since on some systems a folder opens as a stream and would pass for an
  // empty list.
  if (fs::is_directory(fs::u8path(theName), anError)) {
    std::cerr << ProblemLine(theName, "a folder, not a list of files (tevra-vrml convert DIR OUTDIR reads a folder)");
    return false;
  }
  std::ifstream aFile(fs::u8path(theName), std::ios::binary);
  if (!aFile.is_open()) {
    std::cerr << ProblemLine(theName, fs::exists(fs::u8path(theName), anError) ? "cannot be opened (no permission to read it?)"
                                                                                 : "no such list file");
    return false;
  }
  // Replaces what theList held; on the failures above it stays untouched.
  theList = ReadList(aFile, theIsNulSeparated);
  return true;
}

} // namespace tool
} // namespace tevra
