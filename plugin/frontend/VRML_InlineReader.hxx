#ifndef VRML_InlineReader_HeaderFile
#define VRML_InlineReader_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_ReadDiagnostics.hxx>
#include <scene/VRMLBase_InlineLoader.hxx>
#include <scene/VRMLBase_ReadOptions.hxx>

#include <string>
#include <unordered_map>
#include <vector>

namespace tevra {
namespace internal {

class VRMLBase_GeometryPlaces;

//! The inline loader of one read: reads each inlined file through the reader's own parse
//! (VRML_ReaderImpl::ParseScene) with the read's options, once, and hands every Inline
//! of it the same group. Files are known by their real path (links and ".." resolved),
//! so "a.wrl" and "./sub/../a.wrl" are one file. A file that is being read (the file the
//! read started from, or one on the way to the Inline) is not read again. An inlined
//! file's warnings are told with its own path and lines.
class VRML_InlineReader : public VRMLBase_InlineLoader
{
public:
  //! theRootFile: the file the read started from. theStatus: the read's, asked for
  //! cancellation before each file. thePlaces (optional): the read's table of geometry
  //! places, which each file read joins.
  VRML_InlineReader(const Base_UTF16String& theRootFile, const VRMLBase_ReadOptions& theOptions, Base_ReadDiagnostics& theDiagnostics,
                    const Base_ProgressStatus& theStatus, VRMLBase_GeometryPlaces* thePlaces = nullptr);

  Result Load(const Base_UTF16String& thePath, int theDepth, int theVersion) override;

private:
  //! The path with links and ".." resolved; as given when it cannot be resolved.
  static std::string Key(const Base_UTF16String& thePath);

  Result Read(const Base_UTF16String& thePath, int theDepth, int theVersion);

  VRMLBase_ReadOptions myOptions;
  Base_ReadDiagnostics& myDiagnostics;
  Base_ProgressStatus myStatus;
  VRMLBase_GeometryPlaces* myPlaces;
  std::vector<std::string> myOpenFiles;             //!< the files being read, the root first
  std::unordered_map<std::string, Result> myFiles; //!< every file inlined so far, read or not
};

} // namespace internal
} // namespace tevra

#endif
