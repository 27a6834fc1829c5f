#ifndef Base_FileSystemHelper_HeaderFile
#define Base_FileSystemHelper_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

namespace tevra {

//! Questions about the file system.
class TEVRA_CORE_EXPORT Base_FileSystemHelper
{
public:
  //! True when thePath names a regular file (a directory is not one). A path with a NUL
  //! inside names none.
  static bool FileExists(const Base_UTF16String& thePath);

  //! True when thePath, an existing file, lies inside theFolder or one of its subfolders
  //! once both are made absolute and every link and ".." in them is resolved, so neither
  //! "../" nor a link can lead out. False when either cannot be resolved.
  static bool IsInside(const Base_UTF16String& thePath, const Base_UTF16String& theFolder);
};

} // namespace tevra

#endif
