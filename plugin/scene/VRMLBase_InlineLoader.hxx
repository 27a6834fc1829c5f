#ifndef VRMLBase_InlineLoader_HeaderFile
#define VRMLBase_InlineLoader_HeaderFile

#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace tevra {
namespace internal {

class VRMLRM_ProtoLibrary;

//! Reads the files that Inline and WWWInline nodes name, for one read. The front end
//! gives the parse one, so an inlined file goes through the same road as the file read
//! (any version, plain or gzip, the same parameters), and the drivers need nothing above it.
class VRMLBase_InlineLoader
{
public:
  enum class Outcome
  {
    Loaded,     //!< Group holds the file's top-level nodes
    Cycle,      //!< the file is being read already: it includes itself, directly or not
    TooDeep,    //!< more files inline one another than a read follows
    Unreadable, //!< the file does not open, is not VRML, or fails to parse (Reason says why)
    Canceled    //!< the read was canceled
  };

  struct Result
  {
    Outcome State = Outcome::Unreadable;
    //! The top-level nodes of the file. One group per file and read: every Inline of
    //! the file shares it.
    opencascade::handle<X3DGrouping_Group> Group;
    //! The PROTOs a VRML 2.0 file declares, for the EXTERNPROTOs that name it.
    std::shared_ptr<const VRMLRM_ProtoLibrary> Protos;
    std::string Reason;
    //! The file has no header line and was read in the version of the file that
    //! includes it; set on the first load of the file only, so that it is told once.
    bool IsHeaderless = false;
  };

  //! Inlining deeper than this many files is refused.
  static constexpr int THE_MAX_FILE_DEPTH = 32;

  virtual ~VRMLBase_InlineLoader() = default;

  //! Whether two paths name one file (links and ".." resolved).
  static bool IsSameFile(const Base_UTF16String& theFirst, const Base_UTF16String& theSecond)
  {
    std::error_code anError;
    return std::filesystem::equivalent(std::filesystem::u8path(theFirst.ToUTF8()), std::filesystem::u8path(theSecond.ToUTF8()), anError);
  }

  //! The content of the existing file thePath, inlined where statements nest theDepth
  //! deep: the inlined file's statements count on from there. A file without a header
  //! line (a part of a model split into files) is read in theVersion, the version of
  //! the file that includes it.
  virtual Result Load(const Base_UTF16String& thePath, int theDepth, int theVersion) = 0;
};

} // namespace internal
} // namespace tevra

#endif
