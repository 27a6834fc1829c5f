#ifndef VRMLBase_ReadReport_HeaderFile
#define VRMLBase_ReadReport_HeaderFile

#include <Base_ReadDiagnostics.hxx>
#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_TextLocation.hxx>

#include <cstddef>
#include <string>

namespace tevra {
namespace internal {

//! The kinds of warning a read gives when it passes over something it could not use.
namespace VRMLBase_WarningKind {
inline constexpr const char* UnknownNode = "unknown node type";
inline constexpr const char* UnreadValue = "unreadable value";
inline constexpr const char* RealAsInteger = "real number in an integer list";
inline constexpr const char* UnresolvedUse = "unresolved USE";
inline constexpr const char* MissingTexture = "missing texture";
inline constexpr const char* OutsidePath = "path outside the file's folder";
inline constexpr const char* UnusedProto = "unused PROTO";
inline constexpr const char* MissingInline = "missing inline";
inline constexpr const char* RefusedInline = "refused inline";     //!< it would include itself, or lies too deep
inline constexpr const char* UnreadableInline = "unreadable inline"; //!< found, but not a VRML file that reads
inline constexpr const char* BadGeometrySize = "bad geometry size";  //!< a grid or extrusion that cannot be built
inline constexpr const char* HeaderlessPart = "part file without a header"; //!< inlined, read in the including file's version
} // namespace VRMLBase_WarningKind

//! The warnings of one read. Each is counted in the reader's diagnostics; the first few of
//! each kind are logged at warning level as "path:line:column: message" (the location
//! where the position lies in the file's text), so a file with a million bad values does
//! not flood the log. Finish logs how many were left unlogged.
class VRMLBase_ReadReport
{
public:
  static constexpr std::size_t THE_LOGGED_PER_KIND = 5;

  VRMLBase_ReadReport(const Base_UTF16String& thePath, const VRMLBase_View& theText, Base_ReadDiagnostics& theDiagnostics);

  //! Counts a warning of theKind (one of VRMLBase_WarningKind) at thePosition, a position
  //! in the file's text or anywhere else (then no line is given).
  void Warn(const char* theKind, const char* thePosition, const std::string& theMessage);

  //! "path: N more warnings of kind K" for each kind with more than were logged.
  void Finish();

  //! The location of a position in the file's text.
  VRMLBase_TextLocation Locate(const char* thePosition) { return myLocator.Locate(thePosition); }
  const Base_UTF16String& Path() const noexcept { return myPath; }

private:
  Base_UTF16String myPath;
  VRMLBase_LineLocator myLocator;
  Base_ReadDiagnostics& myDiagnostics;
};

} // namespace internal
} // namespace tevra

#endif
