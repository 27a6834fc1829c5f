/*
 * Loads the files that Inlines name, and lets those files inline others in turn. Load settles what
 * needs no parsing (cancellation, a file already open, a known result, too deep a chain) and
 * otherwise calls Read, which passes this same loader to ParseScene, so nested Inlines come back
 * into Load. The list of open files grows and shrinks with that recursion, while the table of
 * results lasts as long as the loader.
 */
#include <frontend/VRML_InlineReader.hxx>

#include <Base_IFStream.hxx>
#include <frontend/VRML_ReaderImpl.hxx>
#include <scene/VRMLBase_Exception.hxx>
#include <scene/VRMLBase_ReadReport.hxx>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tevra {
namespace internal {

VRML_InlineReader::VRML_InlineReader(const Base_UTF16String& theRootFile, const VRMLBase_ReadOptions& theOptions,
                                     Base_ReadDiagnostics& theDiagnostics, const Base_ProgressStatus& theStatus,
                                     VRMLBase_GeometryPlaces* thePlaces)
  : myOptions(theOptions), myDiagnostics(theDiagnostics), myStatus(theStatus), myPlaces(thePlaces)
{
  myOptions.RootFile = theRootFile;
  // The root counts as open from the start, so an Inline that leads back to it ends as a Cycle.
  myOpenFiles.push_back(Key(theRootFile));
}

std::string VRML_InlineReader::Key(const Base_UTF16String& thePath)
{
  const std::string aPath = thePath.ToUTF8();
  std::error_code anError;
  // With the error code, a path that does not exist gives a fallback key instead of an exception.
  const std::filesystem::path aReal = std::filesystem::canonical(std::filesystem::u8path(aPath), anError);
  return anError ? aPath : aReal.u8string();
}

VRMLBase_InlineLoader::Result VRML_InlineReader::Load(const Base_UTF16String& thePath, int theDepth, int theVersion)
{
  Result aResult;
  if (!myStatus.IsNull() && myStatus.WasCanceled()) {
    aResult.State = Outcome::Canceled;
    return aResult;
  }
  const std::string aKey = Key(thePath);
  if (std::find(myOpenFiles.begin(), myOpenFiles.end(), aKey) != myOpenFiles.end()) {
    aResult.State = Outcome::Cycle;
    return aResult;
  }
  // Failed reads are kept too, so a broken file is parsed once and gives each later Inline the
  // same Reason.
  const auto aKnown = myFiles.find(aKey);
  if (aKnown != myFiles.end()) {
    Result aKept = aKnown->second;
    aKept.IsHeaderless = false; // told at its first load
    return aKept;
  }
  // (Not remembered: the same file may be inlined again from nearer the top.)
  if (myOpenFiles.size() > std::size_t(THE_MAX_FILE_DEPTH)) {
    aResult.State = Outcome::TooDeep;
    return aResult;
  }
  myOpenFiles.push_back(aKey);
  // Takes the key off on every way out, exceptions included; a key left behind would turn later
  // Inlines of the file into false cycles.
  struct Closer
  {
    std::vector<std::string>& Files;
    ~Closer() { Files.pop_back(); }
  } aCloser{myOpenFiles};
  aResult = Read(thePath, theDepth, theVersion);
  myFiles.emplace(aKey, aResult);
  return aResult;
}

VRMLBase_InlineLoader::Result VRML_InlineReader::Read(const Base_UTF16String& thePath, int theDepth, int theVersion)
{
  Result aResult;
  const Base_IFStream aStream(thePath);
  if (!aStream.IsOpen()) {
    aResult.Reason = "it cannot be opened";
    return aResult;
  }
  VRMLBase_View aText(aStream.MMapData(), aStream.MMapSize());
  VRMLBase_ReadReport aReport(thePath, aText, myDiagnostics, myPlaces);
  boost::intrusive_ptr<X3DGrouping_Transform> aRoot;
  int aVersion = -1;
  try {
    // No progress of its own: the including file's statement is the step it counts in.
    aRoot = VRML_ReaderImpl::ParseScene(aText, thePath, Base_ProgressStatus(), myOptions, aReport, this, theDepth, aVersion, nullptr,
                                        theVersion, &aResult.Protos);
  } catch (const VRMLBase_Exception& anError) {
    // Where the parse gave up, in the inlined file: the error's own position, else where
    // the text stopped.
    const VRMLBase_TextLocation aWhere = aReport.Locate(anError.Position() != nullptr ? anError.Position() : aText.data());
    aResult.Reason = anError.What().ToUTF8();
    if (!anError.Detail().empty()) {
      aResult.Reason += " (" + anError.Detail() + ")";
    }
    if (aWhere.IsKnown()) {
      aResult.Reason += " at line " + std::to_string(aWhere.Line) + ", column " + std::to_string(aWhere.Column);
    }
    return aResult;
  }
  if (!aRoot) {
    aResult.Reason = aVersion < 0 ? std::string("it does not begin with a VRML header line")
                                  : "it is VRML version " + std::to_string(aVersion) + ", which is not read";
    return aResult;
  }
  aResult.State = Outcome::Loaded;
  aResult.IsHeaderless = aVersion < 0;
  aResult.Group = new X3DGrouping_Group();
  // The children are moved, not copied, from the parsed root, which is then dropped; the Group is
  // what all Inlines of the file share.
  aResult.Group->Children() = std::move(aRoot->Children());
  return aResult;
}

} // namespace internal
} // namespace tevra
