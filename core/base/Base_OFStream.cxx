#include "Base_OFStream.hxx"

namespace tevra {

Base_OFStream::Base_OFStream(const Base_UTF16String& thePath)
{
  const std::string aPath = thePath.ToUTF8();
  if (!aPath.empty()) {
    myStream.open(aPath, std::ios::out | std::ios::binary | std::ios::trunc);
  }
}

} // namespace tevra
