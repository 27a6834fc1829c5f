#include <frontend/VRML_WriterImpl.hxx>

#include <frontend/VRML_WriterParametersImpl.hxx>
#include <writer/AddDrivers.hxx>
#include <writer/VRMLBase_Formatter.hxx>
#include <writer/VRMLBase_GzipStreamBuf.hxx>

#include <scene/VRMLBase_Cancelled.hxx>
#include <scene/VRMLBase_Exception.hxx>

#include <Base_AnalyticsCollector.hxx>
#include <Base_Logger.hxx>
#include <Base_Helper.hxx>
#include <Base_OFStream.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tevra {
namespace internal {

namespace {

//! A name for the file that is written first, in the folder of theTarget, so that the
//! final rename stays within one file system.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& theTarget)
{
  static std::atomic<unsigned> THE_COUNTER{0};
  std::filesystem::path aPath = theTarget;
  aPath += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(THE_COUNTER++);
  return aPath;
}

//! The file a write to thePath replaces: a symbolic link's target, not the link.
std::filesystem::path ReplacedFile(const std::filesystem::path& thePath)
{
  std::error_code anError;
  if (std::filesystem::is_symlink(thePath, anError)) {
    const std::filesystem::path aTarget = std::filesystem::canonical(thePath, anError);
    if (!anError) {
      return aTarget;
    }
  }
  return thePath;
}

//! Whether a file of this name is written gzip-compressed: ".wrz" or ending in ".gz".
bool IsGzipPath(const std::filesystem::path& thePath)
{
  std::string anExtension = thePath.extension().u8string();
  std::transform(anExtension.begin(), anExtension.end(), anExtension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return anExtension == ".wrz" || anExtension == ".gz";
}

} // namespace

VRML_WriterImpl::VRML_WriterImpl() = default;

VRML_WriterImpl::~VRML_WriterImpl() = default;

bool VRML_WriterImpl::Transfer(const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
  Base_AnalyticsCollector& anAnalytics = Base_AnalyticsCollector::GlobalInstance();
  anAnalytics.AddParam(EventToken(), "format", "vrml");
  anAnalytics.AddWriterParameters(EventToken(), myParameters);
  anAnalytics.AddParam(EventToken(), "writer.layout", myParameters.Layout() == VRML_WriterLayout_Compact ? "compact" : "reference");

  const Base_WriterParametersImpl& aParameters = *myParameters.Impl();
  const opencascade::handle<X3DBase_SceneGraph> aSceneGraph =
    ModelAlgo_SceneGraphConverter::ConvertToPoly(theModel,
                                                 theFilter,
                                                 ProgressStatus(),
                                                 aParameters.KeepSharing(),
                                                 aParameters.Representation(),
                                                 aParameters.WriteTextures() ? &myTextureRepository : nullptr);
  if (aSceneGraph.IsNull()) {
    return false;
  }
  if (myParameters.SaveViewpoint()) {
    const opencascade::handle<X3DGrouping_X3DGroupingNode> aRoot = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast(aSceneGraph->Root());
    if (!aRoot.IsNull()) {
      opencascade::handle<X3DNavigation_Viewpoint> aViewpoint = new X3DNavigation_Viewpoint();
      aViewpoint->SetDefaultSettings(theModel);
      aRoot->AddChildren(aViewpoint);
    }
  }
  myDocument = new X3DBase_Document(aSceneGraph);
  return true;
}

bool VRML_WriterImpl::Transfer(const opencascade::handle<X3DBase_Document>& theDocument)
{
  myDocument = theDocument;
  return !myDocument.IsNull();
}

bool VRML_WriterImpl::WriteFile(std::ostream& theStream)
{
  if (myDocument.IsNull() || !theStream.good()) {
    return false;
  }
  VRMLBase_Formatter aFormatter(theStream);
  aFormatter.UnitCoefficient() = myParameters.UnitCoef();
  aFormatter.WriteTextures() = myParameters.WriteTextures();
  aFormatter.Textures() = &myTextureRepository;
  aFormatter.IsCompact() = myParameters.Layout() == VRML_WriterLayout_Compact;
  aFormatter.Progress() = ProgressStatus();
  AddDrivers(aFormatter.Drivers());
  try {
    aFormatter.Format(myDocument);
  } catch (const VRMLBase_Cancelled&) {
    return false; // the caller asked for it: nothing to report
  } catch (const VRMLBase_Exception& anError) {
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept(Base_LogLevel_Error)) {
      aLogger.ForcedLog(Base_LogLevel_Error, Base_UTF16String("Failed to write the scene due to: ") + anError.What(),
                        Base_LogLocation{__func__, __FILE__, __LINE__});
    }
    return false;
  }
  // A stream that failed on the way (a full disk, a closed pipe) is a failed write.
  return theStream.good();
}

bool VRML_WriterImpl::WriteFile(const Base_UTF16String& thePath)
{
  if (myDocument.IsNull() || thePath.IsEmpty()) {
    return false;
  }
  const std::filesystem::path aTarget = ReplacedFile(std::filesystem::u8path(thePath.ToUTF8()));
  std::error_code anError;
  const std::filesystem::file_status aStatus = std::filesystem::status(aTarget, anError);
  if (std::filesystem::is_directory(aStatus)) {
    return false;
  }
  // A regular file (or none yet) is replaced only once the new text is complete; a device
  // or a pipe is written as it is.
  const bool isReplaced = !std::filesystem::exists(aStatus) || std::filesystem::is_regular_file(aStatus);
  Base_UTF16String aDir;
  const bool hasDir = Base_Helper::FileDir(thePath, aDir);
  const std::filesystem::path anOutput = isReplaced ? TemporaryPathFor(aTarget) : aTarget;
  bool isWritten = false;
  {
    Base_OFStream aStream(Base_UTF16String(anOutput.u8string()));
    if (!aStream.IsOpen()) {
      return false;
    }
    // The images' names are chosen against what the folder already holds before the
    // text that names them is written: a file written earlier into it keeps its images.
    if (hasDir) {
      myTextureRepository.Place(aDir);
    }
    if (IsGzipPath(aTarget)) {
      VRMLBase_GzipStreamBuf aCompressor(aStream.Stream());
      std::ostream aCompressed(&aCompressor);
      isWritten = WriteFile(aCompressed);
      isWritten = aCompressor.Finish() && isWritten;
    } else {
      isWritten = WriteFile(aStream.Stream());
    }
    const bool isClosed = aStream.Close();
    // A write cancelled meanwhile leaves the file as it was, and copies no texture.
    isWritten = isWritten && isClosed && !ProgressStatus().WasCanceled();
  }
  if (isReplaced) {
    if (isWritten && std::filesystem::is_regular_file(aStatus)) {
      std::filesystem::permissions(anOutput, aStatus.permissions(), anError); // keep those of the file replaced
    }
    anError.clear();
    if (isWritten) {
      std::filesystem::rename(anOutput, aTarget, anError);
      isWritten = !anError;
    }
    if (!isWritten) {
      std::filesystem::remove(anOutput, anError);
    }
  }
  if (!isWritten) {
    myTextureRepository.Unplace();
    return false;
  }
  if (hasDir) {
    myTextureRepository.CopyTexturesTo(aDir);
  }
  return true;
}

} // namespace internal
} // namespace tevra
