#include "Base_OFStream.hxx"

#include <string>

namespace tevra {

Base_OFStream::Base_OFStream(const Base_UTF16String& thePath)
{
  // A path with a NUL inside names no file: the system would write the shorter path before it.
  const std::string aPath = thePath.ToUTF8();
  if (!aPath.empty() && aPath.find('\0') == std::string::npos) {
    myStream.open(aPath, std::ios::out | std::ios::binary | std::ios::trunc);
  }
}

} // namespace tevra
