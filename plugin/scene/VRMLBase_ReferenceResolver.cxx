/*
 * Resolves the urls of a node to the first existing file that the read may open. A resolver is
 * built from the file's path and the root file's path, which give the folder relative urls are
 * joined to and the folder paths must stay in. Resolve then tries the candidates in order and
 * collects the existing files it had to pass over. The static Resolve goes through the shared
 * cache when the options carry one, and otherwise builds a resolver for the single call.
 */
#include <scene/VRMLBase_ReferenceResolver.hxx>

#include <Base_FileSystemHelper.hxx>
#include <Base_Helper.hxx>

#include <filesystem>

namespace tevra {
namespace internal {

namespace {

bool IsAbsolute(const std::string& theUrl)
{
  return !theUrl.empty() && (theUrl[0] == '/' || theUrl[0] == '\\');
}

} // namespace

VRMLBase_ReferenceResolver::VRMLBase_ReferenceResolver(const Base_UTF16String& theFilePath, bool theFollowOutsidePaths)
  : VRMLBase_ReferenceResolver(theFilePath, theFollowOutsidePaths, Base_UTF16String())
{}

VRMLBase_ReferenceResolver::VRMLBase_ReferenceResolver(const Base_UTF16String& theFilePath, bool theFollowOutsidePaths,
                                                       const Base_UTF16String& theRootFile)
  : myFollowOutsidePaths(theFollowOutsidePaths)
{
  if (!Base_Helper::FileDir(theFilePath, myFolder)) {
    // With no folder known, urls are tried only as written.
    myFolder = Base_UTF16String();
  }
  if (theRootFile.IsEmpty()) {
    myTrusted = myFolder;
  } else if (!Base_Helper::FileDir(theRootFile, myTrusted)) {
    // An empty folder here admits nothing unless outside paths are followed.
    myTrusted = Base_UTF16String();
  }
}

VRMLBase_ReferenceResolver::Result VRMLBase_ReferenceResolver::Resolve(const std::vector<std::string>& theUrls) const
{
  Result aResult;
  for (const std::string& anUrl : theUrls) {
    if (anUrl.empty()) {
      // Joined to the folder, an empty url would name the folder itself.
      continue;
    }
    Base_UTF16String aCandidates[2];
    int aCount = 0;
    if (!myFolder.IsEmpty() && !IsAbsolute(anUrl)) {
      aCandidates[aCount++] = myFolder + Base_UTF16String(anUrl);
    }
    aCandidates[aCount++] = Base_UTF16String(anUrl);
    for (int i = 0; i < aCount; ++i) {
      const Base_UTF16String& aPath = aCandidates[i];
      if (!Base_FileSystemHelper::FileExists(aPath)) {
        continue;
      }
      // Say /m/main.wrl inlines /m/sub/part.wrl, which names "../t.png". The candidate
      // /m/sub/../t.png is judged against /m/, the root file's folder; with no root file given it
      // would be judged against /m/sub/ and, unless outside paths are followed, be listed in
      // Outside as /m/t.png.
      if (myFollowOutsidePaths || (!myTrusted.IsEmpty() && Base_FileSystemHelper::IsInside(aPath, myTrusted))) {
        aResult.Path = aPath;
        return aResult;
      }
      // The search goes on, so a result can hold both a Path and files passed over before it.
      aResult.Outside.push_back(std::filesystem::u8path(aPath.ToUTF8()).lexically_normal().u8string()); // named as a reader reads it
    }
  }
  return aResult;
}

VRMLBase_ReferenceResolver::Result VRMLBase_ReferenceResolver::Resolve(const Base_UTF16String& theFilePath,
                                                                       const VRMLBase_ReadOptions& theOptions,
                                                                       const std::vector<std::string>& theUrls)
{
  if (theOptions.References) {
    return theOptions.References->Resolve(theFilePath, theOptions, theUrls);
  }
  return VRMLBase_ReferenceResolver(theFilePath, theOptions.FollowOutsidePaths, theOptions.RootFile).Resolve(theUrls);
}

VRMLBase_ReferenceResolver::Result VRMLBase_ReferenceCache::Resolve(const Base_UTF16String& theFilePath, const VRMLBase_ReadOptions& theOptions,
                                                                    const std::vector<std::string>& theUrls)
{
  // Everything the result depends on, each part ended by a NUL (which no path holds).
  std::string aKey = theFilePath.ToUTF8();
  aKey += '\0';
  aKey += theOptions.RootFile.ToUTF8();
  aKey += '\0';
  aKey += theOptions.FollowOutsidePaths ? '1' : '0';
  for (const std::string& anUrl : theUrls) {
    // Without the separator the lists {"a", "b"} and {"ab"} would share a key. The order of the
    // urls is part of the key too, since the first usable one wins.
    aKey += '\0';
    aKey += anUrl;
  }
  {
    const std::lock_guard<std::mutex> aLock(myMutex);
    const auto aFound = myResults.find(aKey);
    if (aFound != myResults.end()) {
      // Failed lookups are remembered as well: a file created after the first request is not found
      // through this cache.
      return aFound->second;
    }
  }
  // Asked outside the lock: two parts that ask at once both get the same answer.
  VRMLBase_ReferenceResolver::Result aResult =
    VRMLBase_ReferenceResolver(theFilePath, theOptions.FollowOutsidePaths, theOptions.RootFile).Resolve(theUrls);
  const std::lock_guard<std::mutex> aLock(myMutex);
  // When another thread has stored the key meanwhile, emplace keeps that entry and it is the one
  // returned. The copy is made while the lock is still held.
  return myResults.emplace(std::move(aKey), std::move(aResult)).first->second;
}

} // namespace internal
} // namespace tevra
