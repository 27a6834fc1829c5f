#include <scene/VRMLBase_ReferenceResolver.hxx>

#include <Base_FileSystemHelper.hxx>
#include <Base_Helper.hxx>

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
    myFolder = Base_UTF16String();
  }
  if (theRootFile.IsEmpty()) {
    myTrusted = myFolder;
  } else if (!Base_Helper::FileDir(theRootFile, myTrusted)) {
    myTrusted = Base_UTF16String();
  }
}

VRMLBase_ReferenceResolver::Result VRMLBase_ReferenceResolver::Resolve(const std::vector<std::string>& theUrls) const
{
  Result aResult;
  for (const std::string& anUrl : theUrls) {
    if (anUrl.empty()) {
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
      if (myFollowOutsidePaths || (!myTrusted.IsEmpty() && Base_FileSystemHelper::IsInside(aPath, myTrusted))) {
        aResult.Path = aPath;
        return aResult;
      }
      aResult.Outside.push_back(aPath.ToUTF8());
    }
  }
  return aResult;
}

} // namespace internal
} // namespace tevra
