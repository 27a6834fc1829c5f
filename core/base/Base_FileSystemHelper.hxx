#ifndef Base_FileSystemHelper_HeaderFile
#define Base_FileSystemHelper_HeaderFile

#include "Base_UTF16String.hxx"

namespace tevra {

//! Questions about the file system.
class Base_FileSystemHelper
{
public:
  //! True when thePath names a regular file (a directory is not one). A path with a NUL
  //! inside names none.
  static bool FileExists(const Base_UTF16String& thePath);
};

} // namespace tevra

#endif
