#include "Base_FileSystemHelper.hxx"

#include <filesystem>
#include <string>
#include <system_error>

namespace tevra {

bool Base_FileSystemHelper::FileExists(const Base_UTF16String& thePath)
{
  if (thePath.IsEmpty()) {
    return false;
  }
  // The system stops a path at its first NUL, so a path with one inside would be taken
  // for the shorter path before it; it names no file.
  const std::string aPath = thePath.ToUTF8();
  if (aPath.find('\0') != std::string::npos) {
    return false;
  }
  std::error_code anError;
  return std::filesystem::is_regular_file(std::filesystem::u8path(aPath), anError);
}

bool Base_FileSystemHelper::IsInside(const Base_UTF16String& thePath, const Base_UTF16String& theFolder)
{
  const std::string aPath = thePath.ToUTF8();
  const std::string aFolder = theFolder.ToUTF8();
  if (aPath.empty() || aFolder.empty() || aPath.find('\0') != std::string::npos || aFolder.find('\0') != std::string::npos) {
    return false;
  }
  std::error_code anError;
  const std::filesystem::path aFile = std::filesystem::canonical(std::filesystem::u8path(aPath), anError);
  if (anError) {
    return false;
  }
  const std::filesystem::path aBase = std::filesystem::canonical(std::filesystem::u8path(aFolder), anError);
  if (anError) {
    return false;
  }
  // Component by component, so "/data/tex" does not count as inside "/data/t".
  auto aFileIt = aFile.begin();
  for (const std::filesystem::path& aPart : aBase) {
    if (aPart.empty()) {
      continue; // the trailing separator of a folder name
    }
    if (aFileIt == aFile.end() || *aFileIt != aPart) {
      return false;
    }
    ++aFileIt;
  }
  return aFileIt != aFile.end();
}

} // namespace tevra
