#include "Base_FileSystemHelper.hxx"

#include <filesystem>
#include <system_error>

namespace tevra {

bool Base_FileSystemHelper::FileExists(const Base_UTF16String& thePath)
{
  if (thePath.IsEmpty()) {
    return false;
  }
  std::error_code anError;
  return std::filesystem::is_regular_file(std::filesystem::u8path(thePath.ToUTF8()), anError);
}

} // namespace tevra
