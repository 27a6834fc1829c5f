#ifndef Base_OFStream_HeaderFile
#define Base_OFStream_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

#include <fstream>
#include <ostream>

namespace tevra {

//! An output file, created or truncated on construction.
class TEVRA_CORE_EXPORT Base_OFStream
{
public:
  explicit Base_OFStream(const Base_UTF16String& thePath);

  bool IsOpen() const { return myStream.is_open(); }
  std::ostream& Stream() { return myStream; }
  //! Writes out what is buffered and closes the file; false when not all of what was
  //! written reached it (or the file was not open).
  bool Close()
  {
    if (!myStream.is_open()) {
      return false;
    }
    myStream.close();
    return !myStream.fail();
  }

private:
  std::ofstream myStream;
};

} // namespace tevra

#endif
