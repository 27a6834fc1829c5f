#ifndef VRMLBase_ReferenceResolver_HeaderFile
#define VRMLBase_ReferenceResolver_HeaderFile

#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_ReadOptions.hxx>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tevra {
namespace internal {

//! Turns the urls a file gives for a texture or an inline into the file to open.
//! A relative url is looked for in the folder of the file being read first and as
//! written (against the working folder) only after that, so a file in another folder
//! never picks up a same-named file of the working folder. A url that leads outside the
//! folder of the file read (absolute, or climbing out with "..", or through a link) is
//! followed only when allowed: a file from a stranger may name any path. For a file that
//! another one inlines, "the file read" is the one the read started from, so an inlined
//! file may name what lies beside the files that include it.
class VRMLBase_ReferenceResolver
{
public:
  //! What became of a list of urls.
  struct Result
  {
    Base_UTF16String Path;           //!< the first candidate that is an existing, allowed file; empty if none
    std::vector<std::string> Outside; //!< existing files passed over because they lie outside the folder
  };

  VRMLBase_ReferenceResolver(const Base_UTF16String& theFilePath, bool theFollowOutsidePaths);
  //! The urls of theFilePath, judged against the folder of theRootFile (the file the read
  //! started from; empty: theFilePath itself).
  VRMLBase_ReferenceResolver(const Base_UTF16String& theFilePath, bool theFollowOutsidePaths, const Base_UTF16String& theRootFile);

  Result Resolve(const std::vector<std::string>& theUrls) const;

  //! theUrls of theFilePath resolved as theOptions say, through their cache when they
  //! have one.
  static Result Resolve(const Base_UTF16String& theFilePath, const VRMLBase_ReadOptions& theOptions,
                        const std::vector<std::string>& theUrls);

private:
  Base_UTF16String myFolder;  // the read file's folder, with its trailing '/'; empty if unknown
  Base_UTF16String myTrusted; // the folder paths must lie in unless outside paths are followed
  bool myFollowOutsidePaths;
};

//! The urls one read has resolved: a file that writes the same url in a thousand
//! appearances asks the file system once, not a thousand times. Shared by the parts of
//! the text read at once, so it locks.
class VRMLBase_ReferenceCache
{
public:
  VRMLBase_ReferenceResolver::Result Resolve(const Base_UTF16String& theFilePath, const VRMLBase_ReadOptions& theOptions,
                                             const std::vector<std::string>& theUrls);

private:
  std::mutex myMutex;
  std::unordered_map<std::string, VRMLBase_ReferenceResolver::Result> myResults;
};

} // namespace internal
} // namespace tevra

#endif
