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

} // namespace tevra
