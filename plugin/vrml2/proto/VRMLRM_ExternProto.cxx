#include <vrml2/proto/VRMLRM_ExternProto.hxx>

#include <scene/VRMLBase_InlineContent.hxx>
#include <scene/VRMLBase_InlineLoader.hxx>
#include <scene/VRMLBase_ReadReport.hxx>
#include <scene/VRMLBase_ReferenceResolver.hxx>
#include <syntax/rules.hxx>
#include <vrml2/proto/VRMLRM_ProtoDriver.hxx>
#include <vrml2/proto/VRMLRM_ProtoLibrary.hxx>
#include <vrml2/proto/VRMLRM_ProtoRules.hxx>

#include <cctype>
#include <vector>

namespace tevra {
namespace internal {

namespace {

//! Whether theUrl names something other than a local file: a scheme of two letters or
//! more (`urn:`, `http:`; a drive letter is no scheme) other than `file:`.
bool IsRemote(const std::string& theUrl)
{
  std::size_t i = 0;
  while (i < theUrl.size() && (std::isalnum(static_cast<unsigned char>(theUrl[i])) || theUrl[i] == '+' || theUrl[i] == '-' || theUrl[i] == '.')) {
    ++i;
  }
  return i >= 2 && i < theUrl.size() && theUrl[i] == ':' && theUrl.compare(0, i, "file") != 0;
}

//! The PROTO one url names, or null (having warned why, at thePosition).
std::shared_ptr<VRMLRM_ProtoDriver> FromUrl(const std::string& theName, const std::string& theUrl, const char* thePosition,
                                            VRMLRM_ParserContext& theContext)
{
  const std::size_t aHash = theUrl.find('#');
  const std::string aFile = theUrl.substr(0, aHash);
  const std::string aProtoName = aHash == std::string::npos ? std::string() : theUrl.substr(aHash + 1);
  const std::string aDeclaration = "EXTERNPROTO \"" + theName + "\": ";

  auto anOwn = [&]() -> std::shared_ptr<VRMLRM_ProtoDriver> {
    // A PROTO of the declaring file, declared before this.
    const std::string& aWanted = aProtoName.empty() ? theContext.FirstProto() : aProtoName;
    const auto anIt = theContext.ProtoDrivers().find(aWanted);
    if (anIt == theContext.ProtoDrivers().end()) {
      theContext.Warn(VRMLBase_WarningKind::MissingInline, thePosition,
                      aDeclaration + "\"" + theUrl + "\" names this file, which declares no PROTO \"" + aWanted + "\" before it");
      return nullptr;
    }
    return anIt->second;
  };
  if (aFile.empty()) {
    return anOwn();
  }

  VRMLBase_InlineLoader* aLoader = theContext.Inlines();
  const VRMLBase_ReadOptions& anOptions = theContext.Options();
  if (aLoader == nullptr || !anOptions.ReadInlines) {
    return nullptr; // the read follows no file a file names
  }
  const VRMLBase_ReferenceResolver::Result aFound = VRMLBase_ReferenceResolver::Resolve(theContext.FileOf(thePosition), anOptions, {aFile});
  for (const std::string& anOutside : aFound.Outside) {
    theContext.Warn(VRMLBase_WarningKind::OutsidePath, thePosition,
                    aDeclaration + "\"" + anOutside + "\" lies outside the folder of the file and is not read");
  }
  if (aFound.Path.IsEmpty()) {
    if (aFound.Outside.empty()) {
      theContext.Warn(VRMLBase_WarningKind::MissingInline, thePosition, aDeclaration + "\"" + aFile + "\" not found");
    }
    return nullptr;
  }
  const VRMLBase_InlineLoader::Result aContent = aLoader->Load(aFound.Path, theContext.Depth(), 2);
  const std::string aWhat = aDeclaration + "\"" + aFound.Path.ToUTF8() + "\"";
  if (aContent.State == VRMLBase_InlineLoader::Outcome::Cycle && VRMLBase_InlineLoader::IsSameFile(aFound.Path, theContext.FileOf(thePosition))) {
    return anOwn(); // the declaring file, named by its name
  }
  WarnLoadOutcome(aContent, aWhat, thePosition, theContext);
  if (aContent.State != VRMLBase_InlineLoader::Outcome::Loaded) {
    return nullptr;
  }
  const std::shared_ptr<VRMLRM_ProtoDriver> aProto = aContent.Protos ? aContent.Protos->Find(aProtoName) : nullptr;
  if (!aProto) {
    theContext.Warn(VRMLBase_WarningKind::MissingInline, thePosition,
                    aWhat + " declares no PROTO" + (aProtoName.empty() ? std::string() : " \"" + aProtoName + "\""));
    return nullptr;
  }
  return VRMLRM_ProtoDriver::Imported(theName, *aProto, aContent.Protos);
}

} // namespace

void VRMLRM_ExternProto::Declare(const std::string& theName, VRMLBase_View& theText, VRMLRM_ParserContext& theContext)
{
  const char* aDeclared = theText.data();
  VRMLRM_Iterator p = theText.data();
  std::vector<VRMLRM_ProtoDeclaration> anInterface; // the external PROTO's own declarations count
  if (!VRMLRM_ProtoRules::Interface(p, VRMLRM_End(theText), anInterface)) {
    return; // no interface: the statement loop passes over what follows
  }
  VRMLRM_MoveTo(theText, p);
  Trash(theText);
  const char* aPosition = theText.data();
  std::vector<std::string> anUrls;
  VRMLRM_ParserHelper::Parse(theText, anUrls);
  if (theName.empty() || theContext.FindProto(theName, aDeclared) != nullptr) {
    return; // the first declaration of a name counts
  }
  for (const std::string& anUrl : anUrls) {
    if (IsRemote(anUrl)) {
      continue;
    }
    const std::shared_ptr<VRMLRM_ProtoDriver> aProto = FromUrl(theName, anUrl, aPosition, theContext);
    if (aProto) {
      theContext.DeclareProto(theName, aProto, aDeclared);
      return;
    }
  }
}

} // namespace internal
} // namespace tevra
