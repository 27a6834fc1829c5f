#ifndef VRMLRM_ExternProto_HeaderFile
#define VRMLRM_ExternProto_HeaderFile

#include <vrml2/parser.hxx>

#include <string>

namespace tevra {
namespace internal {

//! EXTERNPROTO of local files, read beyond VRML97's own nodes (a file without one reads as
//! before). The urls are tried in order, found and read as an Inline's are (relative to
//! the declaring file first, gzip, outside paths only when the read follows them, each
//! file read once per read, nesting and cycles bounded): `file.wrl#Name` takes the PROTO
//! Name of that file, a url without `#` its first PROTO, `#Name` one of the declaring
//! file. The instances then expand that PROTO with their own values over its defaults.
//! Urls that name no local file (`urn:`, `http:`) are passed over, and without a PROTO
//! found the instances are unknown nodes, as an EXTERNPROTO not fetched.
class VRMLRM_ExternProto
{
public:
  //! Reads the interface and the url list after `EXTERNPROTO theName`, advances theText
  //! past them and declares the PROTO found, warning of each url that could not be used.
  static void Declare(const std::string& theName, VRMLBase_View& theText, VRMLRM_ParserContext& theContext);
};

} // namespace internal
} // namespace tevra

#endif
