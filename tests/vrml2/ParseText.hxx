#ifndef tests_vrml2_ParseText_HeaderFile
#define tests_vrml2_ParseText_HeaderFile

// Runs the VRML 2.0 parser over a text held in a buffer of exactly its size, so that a
// read past the end shows under AddressSanitizer.

#include <vrml2/parser.hxx>

#include <cstring>
#include <memory>
#include <string>

namespace tevra {
namespace internal {
namespace test {

//! The body of a VRML 2.0 file (the text after the header line) as a root transform.
inline boost::intrusive_ptr<X3DGrouping_Transform> ParseText(const std::string& theText, const Base_ProgressStatus& theStatus = {},
                                                            const Base_UTF16String& theFilePath = {})
{
  std::unique_ptr<char[]> aBuffer(new char[theText.size()]);
  std::memcpy(aBuffer.get(), theText.data(), theText.size());
  VRMLBase_View aView(aBuffer.get(), theText.size());
  VRMLRM_Parser aParser(theStatus, theFilePath);
  return aParser.Parse(aView);
}

//! The child at theIndex of the root, cast to T (null when it is not a T).
template <typename T>
opencascade::handle<T> Child(const X3DGrouping_X3DGroupingNode& theGroup, std::size_t theIndex)
{
  return opencascade::handle<T>::DownCast(theGroup.Children().at(theIndex));
}

} // namespace test
} // namespace internal
} // namespace tevra

#endif
