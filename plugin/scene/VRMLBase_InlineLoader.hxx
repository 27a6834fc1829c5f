#ifndef VRMLBase_InlineLoader_HeaderFile
#define VRMLBase_InlineLoader_HeaderFile

#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <string>

namespace tevra {
namespace internal {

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
    std::string Reason;
  };

  //! Inlining deeper than this many files is refused.
  static constexpr int THE_MAX_FILE_DEPTH = 32;

  virtual ~VRMLBase_InlineLoader() = default;

  //! The content of the existing file thePath, inlined where statements nest theDepth
  //! deep: the inlined file's statements count on from there.
  virtual Result Load(const Base_UTF16String& thePath, int theDepth) = 0;
};

} // namespace internal
} // namespace tevra

#endif
