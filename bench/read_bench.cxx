// Reading throughput against the baseline of a plain fast_float scan over the same file.
//
//   tevra-bench-read [--large-mb N] [--small-mb N] [--nodes-mb N] [--protos N] [--version 1|2] [--runs N] [--seed N] [--dir DIR] [--keep]
//
// Generates a large and a small file (100 MB and 10 MB by default), in VRML 2.0 and in
// VRML 1.0, into a temporary folder and, for each, times: the baseline (every number of the file parsed with
// fast_float), VRML_Reader::ReadFile, and the value readers alone driven the way the node
// drivers drive them, and ReadFile once more reporting to a progress status (by statement
// and by position, as the command-line tool's reads do). Prints the throughputs (MB/s, best of the runs), the ratio to the
// baseline, the peak resident memory of each reading against the budget of file size +
// 1.5 x the arrays built, and how the time per MB of the two sizes compare. Then the
// Transfer of the read file into a model, against the read: in all, and by step (indexed
// geometry modifier, unit coefficient applier, AddPoly), with the peak memory of read
// and transfer together. Last, a file of many small nodes (20 MB by default, 0 leaves it
// out), where statement headers and field names rather than numbers take the time: its
// reading throughput against the baseline, and the nodes read per second. And a file of
// PROTO instances after the PROTO declarations (20 000 by default, 0 leaves it out), read
// on one thread and on all cores: the times, the speed-up and whether the models agree.

#include "VRMLBench_Baseline.hxx"
#include "VRMLBench_Generator.hxx"

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_ReaderImpl.hxx>
#include <postprocess/VRMLBase_IndexedGeometryModifier.hxx>
#include <postprocess/VRMLBase_UnitCoefficientApplier.hxx>
#include <syntax/rules.hxx>

#include <Standard_Failure.hxx>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tevra;
using namespace tevra::internal;

namespace {

const double THE_MB = 1024.0 * 1024.0;

//! The file mapped read-only for the time of one pass.
class MappedFile
{
public:
  explicit MappedFile(const std::string& thePath)
  {
    const int aFile = ::open(thePath.c_str(), O_RDONLY);
    struct stat aStat;
    if (aFile < 0 || ::fstat(aFile, &aStat) != 0) {
      throw std::runtime_error("cannot open " + thePath);
    }
    mySize = static_cast<std::size_t>(aStat.st_size);
    void* aData = ::mmap(nullptr, mySize, PROT_READ, MAP_PRIVATE, aFile, 0);
    ::close(aFile);
    if (aData == MAP_FAILED) {
      throw std::runtime_error("cannot map " + thePath);
    }
    myData = static_cast<const char*>(aData);
  }
  ~MappedFile() { ::munmap(const_cast<char*>(myData), mySize); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  VRMLBase_View View() const { return VRMLBase_View(myData, mySize); }

private:
  const char* myData = nullptr;
  std::size_t mySize = 0;
};

//! Resets the peak resident set of the process (Linux 4.0 and later); false if it cannot.
bool ResetPeakMemory()
{
  std::ofstream aFile("/proc/self/clear_refs");
  aFile << "5";
  aFile.flush();
  return static_cast<bool>(aFile);
}

//! The peak resident set since the last reset, in bytes (VmHWM), or 0.
std::size_t PeakMemory()
{
  std::ifstream aFile("/proc/self/status");
  std::string aLine;
  while (std::getline(aFile, aLine)) {
    if (aLine.compare(0, 6, "VmHWM:") == 0) {
      return static_cast<std::size_t>(std::strtoull(aLine.c_str() + 6, nullptr, 10)) * 1024;
    }
  }
  return 0;
}

std::size_t MaxRss()
{
  struct rusage aUsage;
  ::getrusage(RUSAGE_SELF, &aUsage);
  return static_cast<std::size_t>(aUsage.ru_maxrss) * 1024;
}

double BaselineScan(const std::string& thePath, std::size_t& theNumbers)
{
  return VRMLBench_BaselineScan(thePath, theNumbers);
}

//! The value readers alone, called the way the node drivers call them: field names, the
//! node bodies entered, each known field read into its array (the field names of either
//! version). Returns the array bytes.
std::size_t ReadWithRules(const std::string& thePath)
{
  MappedFile aFile(thePath);
  VRMLBase_View aText = aFile.View();
  VRMLRM_ParserHelper::ParseVersion(aText);
  std::size_t aBytes = 0;
  ModelData_Point aPoint;
  ModelData_Color aColor;
  X3DBase_SFRotation aRotation;
  float aFloat = 0.f;
  bool aFlag = false;
  while (!aText.empty()) {
    const VRMLBase_View aName = ReadFieldName(aText);
    if (aName.empty()) {
      if (!ConsumeCloseBracket(aText) && !ConsumeOpenBracket(aText) && !aText.empty()) {
        aText.remove_prefix(1);
      }
    } else if (aName == "coord" || aName == "point") {
      X3DBase_MFVec3d anArray;
      VRMLRM_ParserHelper::Parse(aText, anArray);
      aBytes += anArray.Size() * sizeof(ModelData_Point);
    } else if (aName == "normal" || aName == "vector") {
      X3DBase_MFVec3f anArray;
      VRMLRM_ParserHelper::Parse(aText, anArray);
      aBytes += anArray.Size() * sizeof(X3DBase_Vec3f);
    } else if (aName == "color") {
      X3DBase_MFColor anArray;
      VRMLRM_ParserHelper::Parse(aText, anArray);
      aBytes += anArray.Size() * sizeof(ModelData_Color);
    } else if (aName == "texCoord") {
      X3DBase_MFVec2f anArray;
      VRMLRM_ParserHelper::Parse(aText, anArray);
      aBytes += anArray.Size() * sizeof(ModelData_Point2d);
    } else if (aName == "coordIndex" || aName == "normalIndex" || aName == "materialIndex") {
      X3DBase_MFInt32 anArray;
      VRMLRM_ParserHelper::Parse(aText, anArray);
      aBytes += anArray.Size() * sizeof(int32_t);
    } else if (aName == "translation") {
      VRMLRM_ParserHelper::Parse(aText, aPoint);
    } else if (aName == "rotation") {
      VRMLRM_ParserHelper::Parse(aText, aRotation);
    } else if (aName == "diffuseColor" || aName == "specularColor") {
      VRMLRM_ParserHelper::Parse(aText, aColor);
    } else if (aName == "shininess" || aName == "creaseAngle") {
      ReadFloat(aText, aFloat);
    } else if (aName == "solid") {
      ReadBool(aText, aFlag);
    } else if (aName == "children") {
      ConsumeOpenBracket(aText);
    } else if (aName == "Transform" || aName == "Shape" || aName == "Appearance" || aName == "Material"
               || aName == "IndexedFaceSet" || aName == "Separator" || aName == "Coordinate3" || aName == "Normal") {
      ConsumeOpenBracket(aText);
    }
  }
  return aBytes;
}

//! Reads the file through VRML_Reader; with theModel, also transfers it there. With
//! theIsFollowed the read reports to a progress status, as the command-line tool's does.
bool ReadWithReader(const std::string& thePath, ModelData_Model* theModel = nullptr, bool theIsFollowed = false)
{
  VRML_Reader aReader;
  if (theIsFollowed) {
    aReader.SetProgressStatus(Base_ProgressStatus::Create());
  }
  try {
    return aReader.ReadFile(Base_UTF16String(thePath)) && (!theModel || aReader.Transfer(*theModel));
  } catch (const Standard_Failure& anError) {
    std::fprintf(stderr, "VRML_Reader::ReadFile threw %s: %s\n", anError.DynamicType()->Name(), anError.GetMessageString());
  } catch (const std::exception& anError) {
    std::fprintf(stderr, "VRML_Reader::ReadFile threw: %s\n", anError.what());
  }
  return false;
}

struct Timing
{
  double Seconds = 0.0;   //!< best of the runs
  std::size_t Peak = 0;   //!< peak resident memory of a run, bytes (0: not measurable)
};

Timing Measure(int theRuns, const std::function<void()>& theRun)
{
  Timing aTiming;
  aTiming.Seconds = 1e300;
  for (int i = 0; i < theRuns; ++i) {
    const bool isReset = ResetPeakMemory();
    const auto aStart = std::chrono::steady_clock::now();
    theRun();
    const std::chrono::duration<double> anElapsed = std::chrono::steady_clock::now() - aStart;
    aTiming.Seconds = std::min(aTiming.Seconds, anElapsed.count());
    if (isReset) {
      aTiming.Peak = std::max(aTiming.Peak, PeakMemory());
    }
  }
  return aTiming;
}

//! Transfer of a file read beforehand (the read is not timed): the whole of
//! VRML_Reader::Transfer, and its steps one by one on a read of their own.
struct TransferFigures
{
  double Transfer = 1e300; //!< best of the runs, seconds
  double Modifier = 1e300;
  double Applier = 1e300;
  double AddPoly = 1e300;
  std::size_t Peak = 0;    //!< peak resident memory of read and transfer, bytes (0: not measurable)
  bool IsTransferred = false;
};

double SecondsSince(const std::chrono::steady_clock::time_point& theStart)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - theStart).count();
}

TransferFigures MeasureTransfer(const std::string& thePath, int theRuns)
{
  TransferFigures aFigures;
  for (int i = 0; i < theRuns; ++i) {
    const bool isReset = ResetPeakMemory();
    {
      VRML_Reader aReader;
      ModelData_Model aModel;
      if (!aReader.ReadFile(Base_UTF16String(thePath))) {
        return aFigures;
      }
      const auto aStart = std::chrono::steady_clock::now();
      aFigures.IsTransferred = aReader.Transfer(aModel);
      aFigures.Transfer = std::min(aFigures.Transfer, SecondsSince(aStart));
    }
    if (isReset) {
      aFigures.Peak = std::max(aFigures.Peak, PeakMemory());
    }

    VRML_ReaderImpl aReader;
    if (!aReader.ReadFile(Base_UTF16String(thePath))) {
      return aFigures;
    }
    const opencascade::handle<X3DBase_SceneGraph>& aScene = aReader.Document()->SceneGraph();
    const opencascade::handle<X3DGrouping_Transform> aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast(aScene->Root());
    auto aStart = std::chrono::steady_clock::now();
    VRMLBase_IndexedGeometryModifier().Apply(aRoot);
    aFigures.Modifier = std::min(aFigures.Modifier, SecondsSince(aStart));
    aStart = std::chrono::steady_clock::now();
    VRMLBase_UnitCoefficientApplier(aReader.Parameters().Impl()->UnitCoef()).Apply(aRoot);
    aFigures.Applier = std::min(aFigures.Applier, SecondsSince(aStart));
    ModelData_Model aModel;
    aStart = std::chrono::steady_clock::now();
    ModelAlgo_SceneGraphConverter::AddPoly(aScene, aModel, aReader.Parameters().Impl()->PrimitiveSegments());
    aFigures.AddPoly = std::min(aFigures.AddPoly, SecondsSince(aStart));
  }
  return aFigures;
}

struct FileFigures
{
  VRMLBench_Statistics Stats;
  Timing Baseline;
  Timing Reader;
  Timing FollowedReader; //!< the read reporting to a progress status
  Timing Rules;
  std::size_t RulesArrayBytes = 0;
  bool IsRead = false;
  std::size_t Triangles = 0; //!< triangles of the transferred model as placed (a USE counts again)
  std::size_t MaxRssAfterReader = 0; //!< ru_maxrss once the reader has run
  TransferFigures Transfer;
};

typedef VRMLBench_Statistics (*Generate)(const std::string&, std::size_t, uint64_t);

FileFigures RunFile(const std::string& thePath, std::size_t theMegabytes, uint64_t theSeed, int theRuns, Generate theGenerate)
{
  FileFigures aFigures;
  aFigures.Stats = theGenerate(thePath, theMegabytes * static_cast<std::size_t>(THE_MB), theSeed);
  std::size_t aNumbers = 0;
  volatile double aSink = 0.0;
  aSink = aSink + BaselineScan(thePath, aNumbers); // warm-up: the file in the page cache, the CPU awake
  aFigures.Baseline = Measure(theRuns, [&] { aSink = aSink + BaselineScan(thePath, aNumbers); });
  aFigures.Reader = Measure(theRuns, [&] { aFigures.IsRead = ReadWithReader(thePath); });
  aFigures.MaxRssAfterReader = MaxRss();
  aFigures.FollowedReader = Measure(theRuns, [&] { ReadWithReader(thePath, nullptr, true); });
  aFigures.Rules = Measure(theRuns, [&] { aFigures.RulesArrayBytes = ReadWithRules(thePath); });
  ModelData_Model aModel;
  if (ReadWithReader(thePath, &aModel)) {
    aFigures.Triangles = ModelData_ModelStatistics::Compute(aModel).Triangles;
  }
  aFigures.Transfer = MeasureTransfer(thePath, theRuns);
  return aFigures;
}

double Throughput(const FileFigures& theFigures, const Timing& theTiming)
{
  return double(theFigures.Stats.Bytes) / THE_MB / theTiming.Seconds;
}

void Print(const char* theLabel, const FileFigures& theFigures)
{
  const double aBaseline = Throughput(theFigures, theFigures.Baseline);
  const double aReader = Throughput(theFigures, theFigures.Reader);
  const double aRules = Throughput(theFigures, theFigures.Rules);
  const VRMLBench_Statistics& s = theFigures.Stats;
  const double aBudget = double(s.Bytes) + 1.5 * double(s.ArrayBytes());
  std::printf("%s: %.1f MB, %zu face sets (+%zu USE), %zu points, %zu indices; arrays %.1f MB\n", theLabel,
              double(s.Bytes) / THE_MB, s.Shapes, s.Uses, s.Points, s.Indices, double(s.ArrayBytes()) / THE_MB);
  std::printf("  baseline (fast_float scan)  %8.1f MB/s\n", aBaseline);
  std::printf("  VRML_Reader::ReadFile       %8.1f MB/s  ratio %5.1f %%  %s\n", aReader, 100.0 * aReader / aBaseline,
              theFigures.IsRead ? "" : "(read FAILED)");
  const double aFollowed = Throughput(theFigures, theFigures.FollowedReader);
  std::printf("    with a progress status    %8.1f MB/s  ratio %5.1f %%\n", aFollowed, 100.0 * aFollowed / aBaseline);
  std::printf("  value readers alone         %8.1f MB/s  ratio %5.1f %%  (arrays %.1f MB)\n", aRules,
              100.0 * aRules / aBaseline, double(theFigures.RulesArrayBytes) / THE_MB);
  std::printf("  scene check: %zu triangles transferred, %zu expected\n", theFigures.Triangles, s.Triangles);
  if (theFigures.Reader.Peak > 0) {
    std::printf("  peak RSS: reader %.1f MB, readers alone %.1f MB; budget file + 1.5 x arrays = %.1f MB\n",
                double(theFigures.Reader.Peak) / THE_MB, double(theFigures.Rules.Peak) / THE_MB, aBudget / THE_MB);
  }
  const TransferFigures& t = theFigures.Transfer;
  std::printf("  VRML_Reader::Transfer       %8.3f s    %5.1f %% of the read (%.3f s)  %s\n", t.Transfer,
              100.0 * t.Transfer / theFigures.Reader.Seconds, theFigures.Reader.Seconds, t.IsTransferred ? "" : "(transfer FAILED)");
  std::printf("    modifier %.3f s, applier %.3f s, AddPoly %.3f s\n", t.Modifier, t.Applier, t.AddPoly);
  if (t.Peak > 0) {
    std::printf("  peak RSS: read + transfer %.1f MB\n", double(t.Peak) / THE_MB);
  }
}

//! The file of many small nodes: reading only, against the same baseline.
void RunNodes(const std::string& thePath, std::size_t theMegabytes, uint64_t theSeed, int theRuns)
{
  const VRMLBench_NodeStatistics aStats = VRMLBench_GenerateNodes(thePath, theMegabytes * static_cast<std::size_t>(THE_MB), theSeed);
  std::size_t aNumbers = 0;
  volatile double aSink = 0.0;
  aSink = aSink + BaselineScan(thePath, aNumbers);
  const Timing aBaseline = Measure(theRuns, [&] { aSink = aSink + BaselineScan(thePath, aNumbers); });
  bool isRead = false;
  const Timing aReader = Measure(theRuns, [&] { isRead = ReadWithReader(thePath); });
  const double aMb = double(aStats.Bytes) / THE_MB;
  std::printf("nodes file: %.1f MB, %zu parts, %zu nodes\n", aMb, aStats.Parts, aStats.Nodes);
  std::printf("  baseline (fast_float scan)  %8.1f MB/s\n", aMb / aBaseline.Seconds);
  std::printf("  VRML_Reader::ReadFile       %8.1f MB/s  ratio %5.1f %%  %.2f M nodes/s  %s\n", aMb / aReader.Seconds,
              100.0 * aBaseline.Seconds / aReader.Seconds, double(aStats.Nodes) / aReader.Seconds / 1e6, isRead ? "" : "(read FAILED)");
}

//! The file of PROTO instances after the declarations: read on one thread and on all
//! cores, with the same model both ways.
void RunProtos(const std::string& thePath, std::size_t theInstances, uint64_t theSeed, int theRuns)
{
  const VRMLBench_NodeStatistics aStats = VRMLBench_GenerateProtos(thePath, theInstances, theSeed);
  const int aCores = tbb::info::default_concurrency();
  struct Read
  {
    Timing Time;
    ModelData_ModelStatistics Model;
    bool IsRead = false;
  };
  auto aReadOn = [&](int theThreads) {
    const tbb::global_control aLimit(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(theThreads));
    Read aRead;
    aRead.Time = Measure(theRuns, [&] { aRead.IsRead = ReadWithReader(thePath); });
    ModelData_Model aModel;
    aRead.IsRead = aRead.IsRead && ReadWithReader(thePath, &aModel);
    aRead.Model = ModelData_ModelStatistics::Compute(aModel);
    return aRead;
  };
  const Read aOne = aReadOn(1);
  const Read anAll = aReadOn(aCores);
  const bool isSame = aOne.Model.Parts == anAll.Model.Parts && aOne.Model.Instances == anAll.Model.Instances
                      && aOne.Model.Triangles == anAll.Model.Triangles && aOne.Model.BoxMin == anAll.Model.BoxMin
                      && aOne.Model.BoxMax == anAll.Model.BoxMax && aOne.Model.Materials == anAll.Model.Materials;
  const double aMb = double(aStats.Bytes) / THE_MB;
  std::printf("PROTO file: %.1f MB, %zu instances after the declarations, %zu nodes expanded\n", aMb, aStats.Parts, aStats.Nodes);
  std::printf("  1 thread                    %8.3f s  %8.1f MB/s  %s\n", aOne.Time.Seconds, aMb / aOne.Time.Seconds,
              aOne.IsRead ? "" : "(read FAILED)");
  std::printf("  %2d threads                  %8.3f s  %8.1f MB/s  speed-up %.2f x  %s\n", aCores, anAll.Time.Seconds,
              aMb / anAll.Time.Seconds, aOne.Time.Seconds / anAll.Time.Seconds, anAll.IsRead ? "" : "(read FAILED)");
  std::printf("  models: %zu triangles, %zu instances; %s\n", anAll.Model.Triangles, anAll.Model.Instances,
              isSame ? "the same on both" : "DIFFERENT");
}

} // namespace

int main(int argc, char** argv)
{
  std::size_t aLargeMb = 100;
  std::size_t aSmallMb = 10;
  std::size_t aNodesMb = 20;
  std::size_t aProtos = 20000;
  int aRuns = 5;
  int anOnlyVersion = 0; // 1 or 2: the files of that version only (memory figures want a process of their own)
  uint64_t aSeed = 20240601;
  std::string aDir;
  bool isKept = false;
  for (int i = 1; i < argc; ++i) {
    const std::string anArg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (anArg == "--large-mb" && hasValue) {
      aLargeMb = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--small-mb" && hasValue) {
      aSmallMb = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--version" && hasValue) {
      anOnlyVersion = std::atoi(argv[++i]);
    } else if (anArg == "--nodes-mb" && hasValue) {
      aNodesMb = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--protos" && hasValue) {
      aProtos = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--runs" && hasValue) {
      aRuns = std::max(1, std::atoi(argv[++i]));
    } else if (anArg == "--seed" && hasValue) {
      aSeed = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--dir" && hasValue) {
      aDir = argv[++i];
    } else if (anArg == "--keep") {
      isKept = true;
    } else {
      std::fprintf(stderr, "usage: %s [--large-mb N] [--small-mb N] [--nodes-mb N] [--protos N] [--version 1|2] [--runs N] [--seed N] [--dir DIR] [--keep]\n", argv[0]);
      return 2;
    }
  }

  namespace fs = std::filesystem;
  std::string aTemplate = (fs::temp_directory_path() / "tevra-bench-XXXXXX").string();
  if (aDir.empty()) {
    if (!::mkdtemp(aTemplate.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    aDir = aTemplate;
  }
  struct Version
  {
    const char* Name;
    Generate Make;
  };
  const Version aVersions[] = {{"VRML 2.0", &VRMLBench_Generate}, {"VRML 1.0", &VRMLBench_GenerateVersion1}};
  std::vector<std::string> aPaths;
  const std::string aNodesPath = (fs::path(aDir) / "nodes.wrl").string();
  aPaths.push_back(aNodesPath);
  const std::string aProtosPath = (fs::path(aDir) / "protos.wrl").string();
  aPaths.push_back(aProtosPath);

  int aStatus = 0;
  try {
    for (const Version& aVersion : aVersions) {
      if (anOnlyVersion != 0 && (aVersion.Make == &VRMLBench_Generate) != (anOnlyVersion == 2)) {
        continue;
      }
      const std::string aSuffix = aVersion.Make == &VRMLBench_Generate ? "" : "-v1";
      const std::string aLargePath = (fs::path(aDir) / ("large" + aSuffix + ".wrl")).string();
      const std::string aSmallPath = (fs::path(aDir) / ("small" + aSuffix + ".wrl")).string();
      aPaths.push_back(aLargePath);
      aPaths.push_back(aSmallPath);
      const FileFigures aSmall = RunFile(aSmallPath, aSmallMb, aSeed, aRuns, aVersion.Make);
      const FileFigures aLarge = RunFile(aLargePath, aLargeMb, aSeed, aRuns, aVersion.Make);
      Print((std::string(aVersion.Name) + " small file").c_str(), aSmall);
      Print((std::string(aVersion.Name) + " large file").c_str(), aLarge);
      const auto aPerMb = [](const FileFigures& f, const Timing& t) { return t.Seconds / (double(f.Stats.Bytes) / THE_MB); };
      std::printf("%s linearity: time per MB, large / small: reader %.2f, readers alone %.2f, baseline %.2f\n", aVersion.Name,
                  aPerMb(aLarge, aLarge.Reader) / aPerMb(aSmall, aSmall.Reader),
                  aPerMb(aLarge, aLarge.Rules) / aPerMb(aSmall, aSmall.Rules),
                  aPerMb(aLarge, aLarge.Baseline) / aPerMb(aSmall, aSmall.Baseline));
      const auto aTransferPerMb = [](const FileFigures& f, double theSeconds) { return theSeconds / (double(f.Stats.Bytes) / THE_MB); };
      std::printf("           transfer %.2f (modifier %.2f, applier %.2f, AddPoly %.2f)\n",
                  aTransferPerMb(aLarge, aLarge.Transfer.Transfer) / aTransferPerMb(aSmall, aSmall.Transfer.Transfer),
                  aTransferPerMb(aLarge, aLarge.Transfer.Modifier) / aTransferPerMb(aSmall, aSmall.Transfer.Modifier),
                  aTransferPerMb(aLarge, aLarge.Transfer.Applier) / aTransferPerMb(aSmall, aSmall.Transfer.Applier),
                  aTransferPerMb(aLarge, aLarge.Transfer.AddPoly) / aTransferPerMb(aSmall, aSmall.Transfer.AddPoly));
      std::printf("peak RSS of the process (ru_maxrss): %.1f MB after the large %s read, %.1f MB with the transfer check\n\n",
                  double(aLarge.MaxRssAfterReader) / THE_MB, aVersion.Name, double(MaxRss()) / THE_MB);
    }
    if (aNodesMb > 0) {
      RunNodes(aNodesPath, aNodesMb, aSeed, aRuns);
    }
    if (aProtos > 0) {
      RunProtos(aProtosPath, aProtos, aSeed, aRuns);
    }
  } catch (const std::exception& anError) {
    std::fprintf(stderr, "benchmark failed: %s\n", anError.what());
    aStatus = 1;
  }
  if (!isKept) {
    std::error_code anIgnored;
    for (const std::string& aPath : aPaths) {
      fs::remove(aPath, anIgnored);
    }
    if (aDir == aTemplate) {
      fs::remove(aDir, anIgnored);
    }
  }
  return aStatus;
}
