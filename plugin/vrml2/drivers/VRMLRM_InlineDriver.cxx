#include <vrml2/drivers/VRMLRM_InlineDriver.hxx>

#include <vrml2/drivers/body_loops.hxx>

#include <scene/VRMLBase_InlineLoader.hxx>
#include <scene/VRMLBase_ReadReport.hxx>
#include <scene/VRMLBase_ReferenceResolver.hxx>

#include <string>
#include <vector>

namespace tevra {
namespace internal {

void VRMLRM_InlineDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  const char* aPosition = theText.data();
  std::vector<std::string> anUrls;
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "url") { // a second url field replaces the first
      Trash(theText);
      aPosition = theText.data(); // warnings point at the value
      anUrls.clear();
      VRMLRM_ParserHelper::Parse(theText, anUrls);
    }
  });
  VRMLBase_InlineLoader* aLoader = theContext.Inlines();
  if (aLoader == nullptr || !theContext.Options().ReadInlines || anUrls.empty()) {
    return; // inlining is off: the Inline gives nothing, as any node the reader passes over
  }

  const VRMLBase_ReadOptions& anOptions = theContext.Options();
  const VRMLBase_ReferenceResolver::Result aFile =
    VRMLBase_ReferenceResolver(theContext.FilePath(), anOptions.FollowOutsidePaths, anOptions.RootFile).Resolve(anUrls);
  for (const std::string& anOutside : aFile.Outside) {
    theContext.Warn(VRMLBase_WarningKind::OutsidePath, aPosition,
                    "inline \"" + anOutside + "\" lies outside the folder of the file and is not read");
  }
  if (aFile.Path.IsEmpty()) {
    if (aFile.Outside.empty()) {
      theContext.Warn(VRMLBase_WarningKind::MissingInline, aPosition, "inline \"" + anUrls.front() + "\" not found");
    }
    return;
  }

  const VRMLBase_InlineLoader::Result aContent = aLoader->Load(aFile.Path, theContext.Depth());
  const std::string aName = "inline \"" + aFile.Path.ToUTF8() + "\"";
  switch (aContent.State) {
    case VRMLBase_InlineLoader::Outcome::Loaded:
      theNode = aContent.Group.get();
      break;
    case VRMLBase_InlineLoader::Outcome::Cycle:
      theContext.Warn(VRMLBase_WarningKind::RefusedInline, aPosition,
                      aName + " is a file being read (the file itself or one that inlines it) and is not read again");
      break;
    case VRMLBase_InlineLoader::Outcome::TooDeep:
      theContext.Warn(VRMLBase_WarningKind::RefusedInline, aPosition,
                      aName + " lies more than " + std::to_string(VRMLBase_InlineLoader::THE_MAX_FILE_DEPTH)
                        + " inlined files deep and is not read");
      break;
    case VRMLBase_InlineLoader::Outcome::Unreadable:
      theContext.Warn(VRMLBase_WarningKind::UnreadableInline, aPosition, aName + " is not read: " + aContent.Reason);
      break;
    case VRMLBase_InlineLoader::Outcome::Canceled:
      break;
  }
}

} // namespace internal
} // namespace tevra
