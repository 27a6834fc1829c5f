#ifndef tests_vrml2_ParseText_HeaderFile
#define tests_vrml2_ParseText_HeaderFile

// Runs the VRML 2.0 parser over a text held in a buffer of exactly its size, so that a
// read past the end shows under AddressSanitizer.

#include "ReadScene.hxx"

#include <vrml2/parser.hxx>

#include <cstring>
#include <memory>
#include <string>

namespace tevra {
namespace test {

//! The body of a VRML 2.0 file (the text after the header line) as a root transform.
inline boost::intrusive_ptr<X3DGrouping_Transform> ParseText(const std::string& theText, const Base_ProgressStatus& theStatus = {},
                                                            const Base_UTF16String& theFilePath = {})
{
  std::unique_ptr<char[]> aBuffer(new char[theText.size()]);
  std::memcpy(aBuffer.get(), theText.data(), theText.size());
  internal::VRMLBase_View aView(aBuffer.get(), theText.size());
  internal::VRMLRM_Parser aParser(theStatus, theFilePath);
  return aParser.Parse(aView);
}

} // namespace test
} // namespace tevra

#endif
