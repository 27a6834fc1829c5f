#include <frontend/VRMLBase_FileFormatRecognizer.hxx>

namespace tevra {

std::vector<Base_UTF16String> VRMLBase_FileFormatRecognizer::ReadExtensions() const
{
  return {Base_UTF16String(u".wrl"), Base_UTF16String(u".wrz"), Base_UTF16String(u".vrml")};
}

std::vector<Base_UTF16String> VRMLBase_FileFormatRecognizer::WriteExtensions() const
{
  // Beside the plain text: gzip-compressed files, by their usual names.
  return {Base_UTF16String(u".wrl"), Base_UTF16String(u".wrz"), Base_UTF16String(u".wrl.gz")};
}

} // namespace tevra
