#ifndef FileHeader_HeaderFile
#define FileHeader_HeaderFile

#include <string>

namespace tevra {
namespace tool {

//! What the start of a VRML file says about it, for `info`.
struct FileHeader
{
  std::string Line;     //!< the header line ("#VRML V2.0 utf8"); empty when there is none
  int Version = -1;     //!< its major version; -1 without a header line
  std::string Producer; //!< the program that wrote the file, as a comment near the top names it; may be empty
};

//! Reads the first few kilobytes of thePath (inflated when gzip-compressed) and finds its
//! header line and producer comment.
FileHeader ReadFileHeader(const std::string& thePath);

//! The same over the first bytes of a text.
FileHeader ParseFileHeader(const std::string& theStart);

} // namespace tool
} // namespace tevra

#endif
