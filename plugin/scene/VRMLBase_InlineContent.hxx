#ifndef VRMLBase_InlineContent_HeaderFile
#define VRMLBase_InlineContent_HeaderFile

#include <scene/VRMLBase_InlineLoader.hxx>
#include <scene/VRMLBase_ReadOptions.hxx>
#include <scene/VRMLBase_ReadReport.hxx>
#include <scene/VRMLBase_ReferenceResolver.hxx>

#include <string>
#include <vector>

namespace tevra {
namespace internal {

//! Warns at thePosition of what became of a file loaded for theName ("inline \"path\"")
//! that was not loaded, and of a loaded file without a header line.
template <typename Context>
void WarnLoadOutcome(const VRMLBase_InlineLoader::Result& theContent, const std::string& theName, const char* thePosition,
                     Context& theContext)
{
  const std::string& aName = theName;
  const VRMLBase_InlineLoader::Result& aContent = theContent;
  switch (aContent.State) {
    case VRMLBase_InlineLoader::Outcome::Loaded:
      if (aContent.IsHeaderless) {
        theContext.Warn(VRMLBase_WarningKind::HeaderlessPart, thePosition,
                        aName + " has no header line; it is read as a part of this file, in its version");
      }
      break;
    case VRMLBase_InlineLoader::Outcome::Cycle:
      theContext.Warn(VRMLBase_WarningKind::RefusedInline, thePosition,
                      aName + " is a file being read (the file itself or one that inlines it) and is not read again");
      break;
    case VRMLBase_InlineLoader::Outcome::TooDeep:
      theContext.Warn(VRMLBase_WarningKind::RefusedInline, thePosition,
                      aName + " lies more than " + std::to_string(VRMLBase_InlineLoader::THE_MAX_FILE_DEPTH)
                        + " inlined files deep and is not read");
      break;
    case VRMLBase_InlineLoader::Outcome::Unreadable:
      theContext.Warn(VRMLBase_WarningKind::UnreadableInline, thePosition, aName + " is not read: " + aContent.Reason);
      break;
    case VRMLBase_InlineLoader::Outcome::Canceled:
      break;
  }
}

//! What an inline node of either version (Inline, WWWInline) stands for: the file its
//! urls name, found as textures are (outside paths only when the read follows them) and
//! read through the parse's inline loader. Null when the read leaves inlines out, when
//! there is no url, or when the file cannot be inlined; all but the first two warn at
//! thePosition (the url's value). theContext is the VRML 2.0 or 1.0 parse context, of
//! theVersion.
template <typename Context>
opencascade::handle<X3DGrouping_Group> InlineContent(const std::vector<std::string>& theUrls, const char* thePosition, Context& theContext,
                                                     int theVersion)
{
  VRMLBase_InlineLoader* aLoader = theContext.Inlines();
  const VRMLBase_ReadOptions& anOptions = theContext.Options();
  if (aLoader == nullptr || !anOptions.ReadInlines || theUrls.empty()) {
    return nullptr; // inlining is off: the node gives nothing, as any node the reader passes over
  }

  const VRMLBase_ReferenceResolver::Result aFile =
    VRMLBase_ReferenceResolver::Resolve(theContext.FileOf(thePosition), anOptions, theUrls);
  for (const std::string& anOutside : aFile.Outside) {
    theContext.Warn(VRMLBase_WarningKind::OutsidePath, thePosition,
                    "inline \"" + anOutside + "\" lies outside the folder of the file and is not read");
  }
  if (aFile.Path.IsEmpty()) {
    if (aFile.Outside.empty()) {
      theContext.Warn(VRMLBase_WarningKind::MissingInline, thePosition, "inline \"" + theUrls.front() + "\" not found");
    }
    return nullptr;
  }

  const VRMLBase_InlineLoader::Result aContent = aLoader->Load(aFile.Path, theContext.Depth(), theVersion);
  const std::string aName = "inline \"" + aFile.Path.ToUTF8() + "\"";
  WarnLoadOutcome(aContent, aName, thePosition, theContext);
  return aContent.State == VRMLBase_InlineLoader::Outcome::Loaded ? aContent.Group : nullptr;
}

} // namespace internal
} // namespace tevra

#endif
