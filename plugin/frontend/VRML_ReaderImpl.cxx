#include <frontend/VRML_ReaderImpl.hxx>

#include <Base_AnalyticsCollector.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <ModelAlgo_GeometryObserver.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <frontend/VRML_InlineReader.hxx>
#include <frontend/VRML_ReaderParametersImpl.hxx>
#include <postprocess/VRMLBase_IndexedGeometryModifier.hxx>
#include <postprocess/VRMLBase_UnitCoefficientApplier.hxx>
#include <scene/VRMLBase_Exception.hxx>
#include <scene/VRMLBase_ReadReport.hxx>
#include <scene/VRMLBase_ReferenceResolver.hxx>
#include <syntax/rules.hxx>
#include <vrml1/conversion/VRMLV1RM_ConverterV1ToV2.hxx>
#include <vrml1/parser.hxx>
#include <vrml2/parser.hxx>

#include <oneapi/tbb/mutex.h>

#include <atomic>

namespace tevra {
namespace internal {

namespace {

std::atomic<bool> THE_REGISTRY_FILLED{false};
tbb::mutex THE_REGISTRY_MUTEX;

// The node registry is filled once, before any parse, by the first reader made; later
// readers only test the flag.
void FillNodeRegistry()
{
  // The acquire pairs with the release store below: a thread that sees true also sees the filled
  // registries.
  if (THE_REGISTRY_FILLED.load(std::memory_order_acquire)) {
    return;
  }
  tbb::mutex::scoped_lock aLock(THE_REGISTRY_MUTEX);
  // Tested again under the lock, since another thread may have filled the registries while this
  // one waited; the mutex gives the ordering, so relaxed is enough.
  if (!THE_REGISTRY_FILLED.load(std::memory_order_relaxed)) {
    DriverRegistry();
    VRMLV1RM_DriverRegistry();
    THE_REGISTRY_FILLED.store(true, std::memory_order_release);
  }
}

// theLine is passed in so that the log shows the caller's line; __LINE__ in here would give the
// same number for each message.
void LogError(const Base_UTF16String& theText, int theLine)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(Base_LogLevel_Error)) {
    aLogger.ForcedLog(Base_LogLevel_Error, theText, Base_LogLocation{"VRML_ReaderImpl::ReadFile", "VRML_ReaderImpl.cxx", theLine});
  }
}

//! The place of the first geometry, in the order of the transfer's walk, that left
//! values out (in the transfer, or as a line set in post-processing) and that the read
//! recorded.
class FirstDropped final : public ModelAlgo_GeometryObserver
{
public:
  //! The places are indexed only if a geometry asks (one that left values out, or any
  //! once a move marked one): a transfer that drops nothing never sorts them.
  explicit FirstDropped(VRMLBase_GeometryPlaces& thePlaces) : myPlaces(thePlaces) {}

  bool Converted(const X3DRendering_X3DGeometryNode& theGeometry, std::size_t theNbDropped) override
  {
    if (!Wants(theGeometry, theNbDropped)) {
      return true;
    }
    myPlace = myPlaces.PlaceOf(&theGeometry);
    return false; // (its file is read again once at most)
  }

  bool Wants(const X3DRendering_X3DGeometryNode& theGeometry, std::size_t theNbDropped) const override
  {
    return (theNbDropped != 0 || myPlaces.IsMarked(&theGeometry)) && myPlaces.Knows(&theGeometry);
  }

  const Base_ReadDiagnostics::Place& Place() const noexcept { return myPlace; }

private:
  VRMLBase_GeometryPlaces& myPlaces;
  Base_ReadDiagnostics::Place myPlace;
};

} // namespace

VRML_ReaderImpl::VRML_ReaderImpl()
{
  FillNodeRegistry();
}

bool VRML_ReaderImpl::ReadFile(const Base_UTF16String& thePath)
{
  Base_AnalyticsCollector& aCollector = Base_AnalyticsCollector::GlobalInstance();
  aCollector.AddParam(EventToken(), "format", "vrml");
  aCollector.AddReaderParameters(EventToken(), myParameters);

  Diagnostics().Clear();
  const Base_IFStream aStream(thePath);
  if (!aStream.IsOpen()) {
    Base_ReadDiagnostics::Failure aFailure;
    aFailure.Where.File = thePath.ToUTF8();
    aFailure.Reason = Base_IFStream::Describe(aStream.OpenProblem());
    aFailure.CouldNotOpen = true;
    LogError(Base_UTF16String("Could not open a stream"), __LINE__);
    // Why, on a line of its own: the first stays what callers have always matched.
    LogError(Base_UTF16String(aFailure.Message()), __LINE__);
    Diagnostics().SetFailure(std::move(aFailure));
    return false;
  }
  return Read(aStream, thePath);
}

namespace {

//! Whether theText, which has no VRML header line, holds X3D: "#X3D" or XML.
bool IsX3D(const VRMLBase_View& theText)
{
  const std::size_t aStart = theText.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  const std::size_t aFirst = theText.find_first_not_of(" \t\r\n", aStart);
  if (aFirst == VRMLBase_View::npos) {
    return false;
  }
  const VRMLBase_View aRest = theText.substr(aFirst, 5);
  return aRest.substr(0, 4) == "#X3D" || aRest == "<?xml" || aRest.substr(0, 4) == "<X3D";
}

//! Why a file with theVersion (-1: no header line) gives no scene.
std::string VersionRefusal(int theVersion, const VRMLBase_View& theText)
{
  std::string aReason;
  if (theVersion >= 0) {
    aReason = "VRML version " + std::to_string(theVersion) + ", not read (this reader reads VRML 1.0 and 2.0)";
  } else if (theText.find_first_not_of(" \t\r\n") == VRMLBase_View::npos) {
    aReason = theText.empty() ? "empty file" : "empty file (blanks only)";
  } else if (IsX3D(theText)) {
    aReason = "X3D encoding, not read";
  } else {
    aReason = "not VRML: it does not begin with a header line such as \"#VRML V2.0 utf8\"";
  }
  return aReason;
}

//! Why the parse stopped: what stands at the place, with the line and a caret, where the
//! place is known; the exception's message where it is not.
Base_ReadDiagnostics::Failure ParseFailure(const VRMLBase_Exception& theError, VRMLBase_ReadReport& theReport)
{
  Base_ReadDiagnostics::Failure aFailure;
  aFailure.Where.File = theReport.Path().ToUTF8();
  const VRMLBase_TextLocation aLocation = theReport.Locate(theError.Position());
  if (!aLocation.IsKnown()) {
    aFailure.Reason = theError.What().ToUTF8();
    return aFailure;
  }
  aFailure.Where.Line = aLocation.Line;
  aFailure.Where.Column = aLocation.Column;
  aFailure.Reason = theError.Detail().empty() ? std::string("the parse stopped here") : theError.Detail();
  aFailure.Excerpt = VRMLBase_LineLocator::Excerpt(aLocation);
  return aFailure;
}

} // namespace

bool VRML_ReaderImpl::Read(const Base_IFStream& theStream, const Base_UTF16String& thePath)
{
  Diagnostics().Clear();
  boost::intrusive_ptr<X3DGrouping_Transform> aRoot;
  VRMLBase_View aText(theStream.MMapData(), theStream.MMapSize());
  const VRMLBase_View aWholeText = aText;
  // The places of this read's nodes; those of the scene kept stay until it succeeds.
  auto aPlaces = std::make_unique<VRMLBase_GeometryPlaces>();
  VRMLBase_ReadReport aReport(thePath, aText, Diagnostics(), aPlaces.get());
  const VRMLBase_ReadOptions anOptions = ReadOptions();
  int aVersion = -1;
  {
    VRML_InlineReader anInlines(thePath, anOptions, Diagnostics(), ProgressStatus(), aPlaces.get());
    try {
      aRoot = ParseScene(aText, thePath, ProgressStatus(), anOptions, aReport, anOptions.ReadInlines ? &anInlines : nullptr, 0, aVersion,
                         &theStream);
    } catch (const VRMLBase_Exception& anError) {
      aReport.Finish();
      LogError(Base_UTF16String("Failed to decode file ") + thePath + Base_UTF16String(" due to: ") + anError.What(), __LINE__);
      Base_ReadDiagnostics::Failure aFailure = ParseFailure(anError, aReport);
      if (aFailure.Where.IsKnown()) {
        LogError(Base_UTF16String(aFailure.Message() + "\n" + aFailure.Excerpt), __LINE__);
      }
      Diagnostics().SetFailure(std::move(aFailure));
      return false;
    }
  }
  aReport.Finish();
  if (!aRoot) {
    if (aVersion != 1 && aVersion != 2) {
      Base_ReadDiagnostics::Failure aFailure;
      aFailure.Where.File = thePath.ToUTF8();
      aFailure.Reason = VersionRefusal(aVersion, aWholeText);
      LogError(Base_UTF16String(aFailure.Message()), __LINE__);
      Diagnostics().SetFailure(std::move(aFailure));
    }
    return false;
  }
  // The inlined files' groups are no longer held beside the scene.
  aPlaces->Seal();
  myPlaces = std::move(aPlaces);
  myReadPath = thePath;
  opencascade::handle<X3DBase_SceneGraph> aSceneGraph = new X3DBase_SceneGraph(ToHandle(aRoot));
  myDocument = new X3DBase_Document(aSceneGraph);
  myIsPostProcessed = false;
  myIsDropCounted = false;
  myIsSceneReleased = false;
  return true;
}

boost::intrusive_ptr<X3DGrouping_Transform> VRML_ReaderImpl::ParseScene(VRMLBase_View& theText, const Base_UTF16String& thePath,
                                                                      const Base_ProgressStatus& theStatus,
                                                                      const VRMLBase_ReadOptions& theOptions,
                                                                      VRMLBase_ReadReport& theReport, VRMLBase_InlineLoader* theInlines,
                                                                      int theDepth, int& theVersion, const Base_IFStream* theStream,
                                                                      int theHeaderless, std::shared_ptr<const VRMLRM_ProtoLibrary>* theProtos)
{
  theVersion = VRMLRM_ParserHelper::ParseVersion(theText);
  const int aVersion = theVersion < 0 ? theHeaderless : theVersion;
  if (aVersion == 2) {
    VRMLRM_Parser aParser(theStatus, thePath, theOptions, &theReport, theInlines, theDepth);
    aParser.SetStream(theStream);
    boost::intrusive_ptr<X3DGrouping_Transform> aRoot = aParser.Parse(theText);
    if (theProtos != nullptr) {
      *theProtos = aParser.Protos();
    }
    return aRoot;
  }
  if (aVersion == 1) {
    const boost::intrusive_ptr<VRMLV1Schema_Group> aTree =
      VRMLV1RM_Parser(theStatus, thePath, theOptions, &theReport, theInlines, theDepth).Parse(theText);
    return ToIntrusive(VRMLV1RM_ConverterV1ToV2::Convert(aTree, &theReport));
  }
  return nullptr;
}

// The scene is post-processed once per read. Doing it again at every Transfer would fan
// the triangle lists anew and multiply every length once more; a later Transfer with
// another coefficient rescales by the ratio of the two instead.
void VRML_ReaderImpl::PostProcess(double theCoefficient)
{
  const opencascade::handle<X3DBase_SceneGraph>& aSceneGraph = myDocument->SceneGraph();
  const opencascade::handle<X3DGrouping_Transform> aRoot =
    aSceneGraph.IsNull() ? nullptr : opencascade::handle<X3DGrouping_Transform>::DownCast(aSceneGraph->Root());
  if (!myIsPostProcessed) {
    {
      VRMLBase_IndexedGeometryModifier aModifier;
      std::vector<VRMLBase_IndexedGeometryModifier::Replaced> aReplaced;
      if (!myPlaces->IsEmpty()) {
        aModifier.KeepReplacements(&aReplaced);
      }
      aModifier.Apply(aRoot);
      mySkippedLineIndices = aModifier.SkippedLineIndices();
      // The places go with the geometry to the nodes that replace it.
      myPlaces->ReserveMoves(aReplaced.size());
      for (const VRMLBase_IndexedGeometryModifier::Replaced& aMove : aReplaced) {
        myPlaces->Move(aMove.Source, aMove.Result, aMove.Skipped != 0);
      }
    }
    // The index lists the triangle lists replace are gone: their memory is not what the
    // model asks for next.
    Base_ReleaseFreedMemory();
    VRMLBase_UnitCoefficientApplier(theCoefficient).Apply(aRoot);
    myIsPostProcessed = true;
    myAppliedCoefficient = theCoefficient;
  } else if (theCoefficient != myAppliedCoefficient && myAppliedCoefficient != 0.0) {
    // (Lengths scaled by 0 cannot be recovered; they stay 0.) A model transferred before
    // may share the points: they are scaled in copies.
    VRMLBase_UnitCoefficientApplier(theCoefficient / myAppliedCoefficient, true).Apply(aRoot);
    myAppliedCoefficient = theCoefficient;
  }
}

VRMLBase_ReadOptions VRML_ReaderImpl::ReadOptions() const
{
  VRMLBase_ReadOptions anOptions;
  anOptions.FollowOutsidePaths = myParameters.FollowOutsidePaths();
  anOptions.ReadInlines = myParameters.ReadInlines();
  anOptions.TextTolerance = myParameters.TextTolerance();
  anOptions.References = std::make_shared<VRMLBase_ReferenceCache>();
  return anOptions;
}

bool VRML_ReaderImpl::Transfer(ModelData_Model& theModel)
{
  if (myDocument.IsNull()) {
    return false;
  }
  if (myIsSceneReleased) {
    LogError(myReadPath
               + Base_UTF16String(": the scene was let go by the transfer before (ReleaseSceneOnTransfer): read the file again to "
                                  "transfer it again"),
             __LINE__);
    return false;
  }
  const Base_ReaderParametersImpl& aParameters = *myParameters.Impl();
  const bool isReleasing = myParameters.ReleaseSceneOnTransfer();

  PostProcess(aParameters.UnitCoef());
  const std::size_t aDroppedBefore = theModel.NbDroppedIndices();
  // Line-set indices naming no point were left out of the polylines.
  theModel.AddDroppedIndices(mySkippedLineIndices);

  // Set before the walk: one that ends in an exception has let part of the scene go.
  myIsSceneReleased = isReleasing;
  FirstDropped aFirst(*myPlaces);
  ModelAlgo_SceneGraphConverter::AddPoly(myDocument->SceneGraph(), theModel, aParameters.PrimitiveSegments(), myParameters.TextTolerance(),
                                         myIsDropCounted || myPlaces->IsEmpty() ? nullptr : &aFirst, isReleasing);
  const std::size_t aDropped = theModel.NbDroppedIndices() - aDroppedBefore;
  if (aDropped != 0 && !myIsDropCounted) {
    // A warning of the read like the others (once, however often the scene is transferred),
    // at the first geometry of the walk that left values out.
    const Base_ReadDiagnostics::Place& aPlace = aFirst.Place();
    Diagnostics().Add(VRMLBase_WarningKindName(VRMLBase_WarningKind::DroppedIndex), aPlace, aDropped);
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept(Base_LogLevel_Warning)) {
      const std::string aWhere = aPlace.IsKnown() ? aPlace.File + ":" + std::to_string(aPlace.Line) + ":" + std::to_string(aPlace.Column)
                                                  : myReadPath.ToUTF8();
      aLogger.Log(Base_LogLevel_Warning,
                  Base_UTF16String(aWhere + ": "
                                   + (aDropped == 1 ? std::string("an index or point left out (outside its array, or at infinity or NaN)")
                                                    : std::to_string(aDropped)
                                                        + " indices or points left out (outside their arrays, or at infinity or NaN)"
                                                        + (aPlace.IsKnown() ? ", the first in this geometry" : ""))),
                  Base_LogLocation{"VRML_ReaderImpl::Transfer", "VRML_ReaderImpl.cxx", __LINE__});
    }
  }
  myIsDropCounted = true;
  Base_Helper::SetOriginalFileUnits(theModel, aParameters.UnitCoef(), aParameters.AngleUnitCoef());
  return true;
}

} // namespace internal
} // namespace tevra
