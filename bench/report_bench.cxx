// The speed and memory report: both file shapes at several sizes and thread counts.
//
//   tevra-bench-report [--sizes 10,100,500] [--threads 1,N] [--runs N] [--seed N]
//                      [--dir DIR] [--keep] [--shapes arrays,eda] [--before PROGRAM]
//
// Generates, for each shape (large arrays: a few big face sets with every attribute;
// eda: many small shapes with their own materials, as board exports write them) and each
// size in MB, one file into DIR (a new folder under the temporary directory by default,
// removed afterwards unless --keep), then measures it in a fresh process per run and
// thread count (the thread count set by tbb::global_control, as an application would):
// the fast_float baseline scan of the same file, VRML_Reader::ReadFile, Transfer, the
// model statistics and the release of model and scene. Prints the throughputs (best of
// the runs), the peak resident memory of read + Transfer against the file size (the
// most of the runs), how the time per MB grows from the smallest to the largest size,
// and the figures the issue asks for. Each case is measured twice: with the library's
// default reader parameters (the scene kept after Transfer) and with the parameters
// tevra-vrml sets (the scene let go as it is transferred), on a line of its own.
//
// With --before, the same measurements are also made by PROGRAM (this report as built
// from an earlier tree), run for run alternately with this one on the same files, and each
// case gets a line that sets the two side by side: the best time of each, the change, and
// the run-to-run noise (the widest spread between the runs of either program), so that a
// change is called slower only where it is slower by more than that noise.
//
// The measuring process is this program run as
//   tevra-bench-report --measure FILE --threads N [--tool]
// which prints one line of key=value figures.

#include "VRMLBench_Baseline.hxx"
#include "VRMLBench_EdaGenerator.hxx"
#include "VRMLBench_Generator.hxx"

#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>

#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Measures reading and transferring of generated files in child processes and turns their figures
// into a report. The parent generates a file, starts its own executable with --measure once per
// run and thread count, and reads one line of key=value words back through a pipe. The runs of a
// case are merged into one Case, printed at once and kept, because the growth and goal sections at
// the end look cases up by shape, size and thread count. A new figure therefore has to be printed
// by the child and, if larger is worse, named in the merging step.
extern char** environ;

using namespace tevra;
using namespace tevra::internal;

namespace {

const double THE_MB = 1024.0 * 1024.0;

double SecondsSince(const std::chrono::steady_clock::time_point& theStart)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - theStart).count();
}

// ---------------------------------------------------------------------------------------
// The measuring process

//! A value of /proc/self/status in bytes ("VmHWM:", "VmRSS:"), or 0.
std::size_t StatusBytes(const char* theKey)
{
  // The values are in kB, so a line "VmHWM:   123456 kB" gives 123456 * 1024 = 126418944 bytes.
  // The key has to include its colon, because the number is parsed right after it; strtoull skips
  // the blanks and stops at the unit.
  std::ifstream aFile("/proc/self/status");
  std::string aLine;
  const std::size_t aLength = std::strlen(theKey);
  while (std::getline(aFile, aLine)) {
    if (aLine.compare(0, aLength, theKey) == 0) {
      return static_cast<std::size_t>(std::strtoull(aLine.c_str() + aLength, nullptr, 10)) * 1024;
    }
  }
  return 0;
}

//! Sets the peak resident set to the present one (Linux 4.0 and later).
bool ResetPeakMemory()
{
  std::ofstream aFile("/proc/self/clear_refs");
  aFile << "5";
  // The flush makes the write happen here, so the peak is reset before the caller goes on and a
  // refused write shows in the stream state that is returned.
  aFile.flush();
  return static_cast<bool>(aFile);
}

double BaselineScan(const std::string& thePath)
{
  std::size_t aNumbers = 0;
  return VRMLBench_BaselineScan(thePath, aNumbers);
}

//! theIsTool: with the reader parameters tevra-vrml sets, which let the scene go as it is
//! transferred.
int Measure(const std::string& thePath, int theThreads, bool theIsTool)
{
  std::unique_ptr<tbb::global_control> aLimit;
  if (theThreads > 0) {
    aLimit = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(theThreads));
  }
  volatile double aSink = BaselineScan(thePath); // the file in the page cache, the CPU awake
  auto aStart = std::chrono::steady_clock::now();
  aSink = aSink + BaselineScan(thePath);
  const double aBaseline = SecondsSince(aStart);

  const bool isReset = ResetPeakMemory();
  const std::size_t aStartRss = StatusBytes("VmRSS:");
  auto aReader = std::make_unique<VRML_Reader>();
  aReader->Parameters().ReleaseSceneOnTransfer() = theIsTool;
  auto aModel = std::make_unique<ModelData_Model>();
  aStart = std::chrono::steady_clock::now();
  const bool isRead = aReader->ReadFile(Base_UTF16String(thePath));
  const double aRead = SecondsSince(aStart);
  const std::size_t aReadPeak = isReset ? StatusBytes("VmHWM:") : 0;
  aStart = std::chrono::steady_clock::now();
  const bool isTransferred = isRead && aReader->Transfer(*aModel);
  const double aTransfer = SecondsSince(aStart);
  const std::size_t aPeak = isReset ? StatusBytes("VmHWM:") : 0;
  aStart = std::chrono::steady_clock::now();
  const ModelData_ModelStatistics aStats = ModelData_ModelStatistics::Compute(*aModel);
  const double aStatistics = SecondsSince(aStart);
  aStart = std::chrono::steady_clock::now();
  aModel.reset();
  aReader.reset();
  const double aRelease = SecondsSince(aStart);

  std::printf("ok=%d baseline=%.6f read=%.6f transfer=%.6f stats=%.6f release=%.6f peak=%zu readpeak=%zu start=%zu triangles=%zu "
              "parts=%zu\n",
              isRead && isTransferred ? 1 : 0, aBaseline, aRead, aTransfer, aStatistics, aRelease, aPeak, aReadPeak, aStartRss,
              aStats.Triangles, aStats.Parts);
  return isRead && isTransferred ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// The report

typedef std::map<std::string, double> Figures;

//! Runs this program in measuring mode and returns its figures.
Figures RunMeasure(const std::string& theSelf, const std::string& thePath, int theThreads, bool theIsTool)
{
  int aPipe[2];
  if (::pipe(aPipe) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  posix_spawn_file_actions_t anActions;
  posix_spawn_file_actions_init(&anActions);
  posix_spawn_file_actions_adddup2(&anActions, aPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&anActions, aPipe[0]);
  const std::string aThreads = std::to_string(theThreads);
  const char* anArgs[] = {theSelf.c_str(), "--measure", thePath.c_str(), "--threads", aThreads.c_str(), theIsTool ? "--tool" : nullptr, nullptr};
  pid_t aChild = 0;
  const int aSpawned = posix_spawn(&aChild, theSelf.c_str(), &anActions, nullptr, const_cast<char* const*>(anArgs), environ);
  posix_spawn_file_actions_destroy(&anActions);
  ::close(aPipe[1]);
  if (aSpawned != 0) {
    ::close(aPipe[0]);
    throw std::runtime_error("cannot start the measuring process");
  }
  std::string anOutput;
  char aBuffer[4096];
  for (ssize_t n; (n = ::read(aPipe[0], aBuffer, sizeof(aBuffer))) > 0;) {
    anOutput.append(aBuffer, static_cast<std::size_t>(n));
  }
  ::close(aPipe[0]);
  int aStatus = 0;
  ::waitpid(aChild, &aStatus, 0);
  Figures aResult;
  std::istringstream aWords(anOutput);
  for (std::string aWord; aWords >> aWord;) {
    const std::size_t anEqual = aWord.find('=');
    if (anEqual != std::string::npos) {
      aResult[aWord.substr(0, anEqual)] = std::strtod(aWord.c_str() + anEqual + 1, nullptr);
    }
  }
  if (!WIFEXITED(aStatus) || WEXITSTATUS(aStatus) != 0 || aResult["ok"] != 1.0) {
    throw std::runtime_error("the measurement of " + thePath + " failed: " + anOutput);
  }
  return aResult;
}

//! The best times and the largest peak of several runs.
Figures Combine(const std::vector<Figures>& theRuns)
{
  // theRuns must not be empty. Starting from the first run gives every slot a real value, so
  // merging that run again in the loop changes nothing.
  Figures aResult = theRuns.front();
  for (const Figures& aRun : theRuns) {
    for (const auto& [aKey, aValue] : aRun) {
      double& aSlot = aResult[aKey];
      // Memory keys keep their maximum, all others their minimum: reads of 0.52 and 0.48 s give
      // 0.48, peaks of 130 and 140 MB give 140. The slots are merged independently, so the figures
      // of one case may come from different runs.
      aSlot = (aKey == "peak" || aKey == "readpeak" || aKey == "start") ? std::max(aSlot, aValue) : std::min(aSlot, aValue);
    }
  }
  return aResult;
}

//! The comma-separated items of theText, each converted by theConvert.
template <typename Convert>
auto ParseList(const std::string& theText, Convert theConvert)
{
  // The element type is whatever theConvert returns, so one template serves both sizes and shape
  // names. Empty items are dropped: "10,,100" gives 10 and 100, and "," gives an empty list, which
  // main rejects.
  std::vector<decltype(theConvert(std::string()))> aResult;
  std::istringstream aStream(theText);
  for (std::string anItem; std::getline(aStream, anItem, ',');) {
    if (!anItem.empty()) {
      aResult.push_back(theConvert(anItem));
    }
  }
  return aResult;
}

std::size_t ToSize(const std::string& theText)
{
  return std::strtoull(theText.c_str(), nullptr, 10);
}

struct Case
{
  std::string Shape;
  std::size_t Megabytes = 0;
  std::size_t Threads = 0;
  double Bytes = 0.0;
  Figures Result;
  Figures Tool; //!< with the tool's reader parameters


  double Mb() const { return Bytes / THE_MB; }
  double Get(const char* theKey) const { return Result.at(theKey); }
  double Throughput(const char* theKey) const { return Mb() / Get(theKey); }
  double ToolGet(const char* theKey) const { return Tool.at(theKey); }
};

void PrintCase(const Case& theCase)
{
  // Baseline and read cover the same bytes, so the ratio of their throughputs is the inverse ratio
  // of their times: a baseline of 0.4 s and a read of 0.5 s give 80 %. The shares of transfer and
  // statistics are plain time ratios.
  const double aRead = theCase.Get("read");
  std::printf("%-6s %4zu MB %3zu thr | baseline %6.1f MB/s | read %6.1f MB/s %5.1f %% | transfer %6.1f MB/s %5.1f %% of read"
              " | stats %6.1f ms %5.1f %% of read | release %6.1f ms | peak %7.1f MB %4.2f x file (read %.2f x, start %.1f MB)\n",
              theCase.Shape.c_str(), theCase.Megabytes, theCase.Threads, theCase.Throughput("baseline"), theCase.Throughput("read"),
              100.0 * theCase.Get("baseline") / aRead, theCase.Throughput("transfer"), 100.0 * theCase.Get("transfer") / aRead,
              1000.0 * theCase.Get("stats"), 100.0 * theCase.Get("stats") / aRead, 1000.0 * theCase.Get("release"),
              theCase.Get("peak") / THE_MB, theCase.Get("peak") / theCase.Bytes, theCase.Get("readpeak") / theCase.Bytes,
              theCase.Get("start") / THE_MB);
}

//! The figures of theCase with the tool's reader parameters, under its line.
void PrintToolCase(const Case& theCase)
{
  std::printf("%-6s %4zu MB %3zu thr | tool's parameters (scene let go on transfer) | read %6.1f MB/s | transfer %6.1f MB/s %5.1f %% of read"
              " | release %6.1f ms | peak %7.1f MB %4.2f x file (read %.2f x)\n",
              theCase.Shape.c_str(), theCase.Megabytes, theCase.Threads, theCase.Mb() / theCase.ToolGet("read"),
              theCase.Mb() / theCase.ToolGet("transfer"), 100.0 * theCase.ToolGet("transfer") / theCase.ToolGet("read"),
              1000.0 * theCase.ToolGet("release"), theCase.ToolGet("peak") / THE_MB, theCase.ToolGet("peak") / theCase.Bytes,
              theCase.ToolGet("readpeak") / theCase.Bytes);
}

//! The widest spread of theKey between runs, against the best: (worst - best) / best.
double Spread(const std::vector<Figures>& theRuns, const char* theKey)
{
  double aBest = theRuns.front().at(theKey);
  double aWorst = aBest;
  for (const Figures& aRun : theRuns) {
    aBest = std::min(aBest, aRun.at(theKey));
    aWorst = std::max(aWorst, aRun.at(theKey));
  }
  return aBest > 0.0 ? (aWorst - aBest) / aBest : 0.0;
}

//! The earlier program's figures of a case beside this one's; true when a time is slower
//! by more than the noise.
bool PrintComparison(const Case& theCase, const std::vector<Figures>& theBefore, const std::vector<Figures>& theAfter)
{
  const Figures aBefore = Combine(theBefore);
  bool isSlower = false;
  std::printf("%-6s %4zu MB %3zu thr | before -> after, best of %zu:", theCase.Shape.c_str(), theCase.Megabytes, theCase.Threads,
              theAfter.size());
  for (const char* aKey : {"read", "transfer", "stats"}) {
    const double anOld = aBefore.at(aKey);
    const double aNew = theCase.Get(aKey);
    const double aNoise = std::max(Spread(theBefore, aKey), Spread(theAfter, aKey));
    const bool isWorse = theAfter.size() > 1 && aNew > anOld * (1.0 + aNoise);
    isSlower = isSlower || isWorse;
    std::printf(" %s %.1f -> %.1f ms (%+.1f %%, noise %.1f %%%s)", aKey, 1000.0 * anOld, 1000.0 * aNew, 100.0 * (aNew / anOld - 1.0),
                100.0 * aNoise, isWorse ? ", SLOWER" : "");
  }
  std::printf(" | peak %.2f -> %.2f x file\n", aBefore.at("peak") / theCase.Bytes, theCase.Get("peak") / theCase.Bytes);
  return isSlower;
}

// Returns the first match, or null when the run has no such case. The pointer goes into theCases,
// so it is valid only while that vector is not changed.
const Case* Find(const std::vector<Case>& theCases, const std::string& theShape, std::size_t theMegabytes, std::size_t theThreads)
{
  for (const Case& aCase : theCases) {
    if (aCase.Shape == theShape && aCase.Megabytes == theMegabytes && aCase.Threads == theThreads) {
      return &aCase;
    }
  }
  return nullptr;
}

const char* Verdict(bool theIsMet)
{
  return theIsMet ? "met" : "NOT MET";
}

//! The figures asked for, where the run has the cases they need.
void PrintGoals(const std::vector<Case>& theCases, std::size_t theAll)
{
  std::printf("\ngoals (all cores = %zu threads):\n", theAll);
  if (const Case* c = Find(theCases, "eda", 100, theAll)) {
    const double aRatio = c->Get("baseline") / c->Get("read");
    std::printf("  eda 100 MB: read %.0f %% of the baseline (>= 50 %%): %s\n", 100.0 * aRatio, Verdict(aRatio >= 0.5));
    std::printf("  eda 100 MB: transfer %.2f x the read (<= 1): %s\n", c->Get("transfer") / c->Get("read"),
                Verdict(c->Get("transfer") <= c->Get("read")));
    std::printf("  eda 100 MB: statistics %.1f %% of the read (< 10 %%): %s\n", 100.0 * c->Get("stats") / c->Get("read"),
                Verdict(c->Get("stats") < 0.1 * c->Get("read")));
  }
  if (const Case* c = Find(theCases, "arrays", 100, theAll)) {
    const double aRatio = c->Get("baseline") / c->Get("read");
    std::printf("  arrays 100 MB: read %.2f x the one-thread baseline (>= 3): %s\n", aRatio, Verdict(aRatio >= 3.0));
  }
  if (const Case* c = Find(theCases, "arrays", 100, 1)) {
    std::printf("  arrays 100 MB: read at 1 thread %.1f MB/s (compare with the figure before the change)\n", c->Throughput("read"));
  }
  const Case* aOne = Find(theCases, "arrays", 500, 1);
  const Case* anAll = Find(theCases, "arrays", 500, theAll);
  if (aOne && anAll) {
    const double aSpeedUp = aOne->Get("transfer") / anAll->Get("transfer");
    std::printf("  arrays 500 MB: transfer %.2f x faster at all cores than at 1 thread (>= 4): %s\n", aSpeedUp, Verdict(aSpeedUp >= 4.0));
  }
  // Peak resident memory of read + Transfer: with the library's defaults (the scene kept)
  // and with the tool's parameters (the scene let go as it is transferred).
  for (const Case& c : theCases) {
    if (c.Megabytes == 500) {
      const bool isEda = c.Shape == "eda";
      const double aKept = c.Get("peak") / c.Bytes;
      const double aKeptGoal = isEda ? 2.0 : 1.25;
      std::printf("  %s 500 MB, %zu threads: peak %.2f x the file with the library's defaults (<= %.2f): %s\n", c.Shape.c_str(), c.Threads,
                  aKept, aKeptGoal, Verdict(aKept <= aKeptGoal));
      const double aTool = c.ToolGet("peak") / c.Bytes;
      const double aToolGoal = isEda ? 1.6 : 1.1;
      std::printf("  %s 500 MB, %zu threads: peak %.2f x the file with the tool's parameters (<= %.2f): %s\n", c.Shape.c_str(), c.Threads,
                  aTool, aToolGoal, Verdict(aTool <= aToolGoal));
    }
  }
}

//! Time per MB of the largest size against the smallest, for each shape and thread count.
void PrintGrowth(const std::vector<Case>& theCases, const std::vector<std::size_t>& theSizes)
{
  // Growth needs two sizes to compare.
  if (theSizes.size() < 2) {
    return;
  }
  const std::size_t aSmall = *std::min_element(theSizes.begin(), theSizes.end());
  const std::size_t aLarge = *std::max_element(theSizes.begin(), theSizes.end());
  std::printf("\ntime per MB, %zu MB against %zu MB (<= 1.1):\n", aLarge, aSmall);
  for (const Case& c : theCases) {
    if (c.Megabytes != aLarge) {
      continue;
    }
    const Case* s = Find(theCases, c.Shape, aSmall, c.Threads);
    if (!s) {
      continue;
    }
    // Divides by the generated sizes, not the requested ones. For files of exactly 500 and 10 MB,
    // 6 s against 0.1 s is 0.012 against 0.010 s per MB, a growth of 1.2. Only read and transfer
    // together are held to the limit of 1.1.
    const auto aGrowth = [&](double theLarge, double theSmall) { return (theLarge / c.Mb()) / (theSmall / s->Mb()); };
    const double aBoth = aGrowth(c.Get("read") + c.Get("transfer"), s->Get("read") + s->Get("transfer"));
    std::printf("  %-6s %3zu threads: read %.2f, transfer %.2f, read + transfer %.2f, statistics %.2f: %s\n", c.Shape.c_str(),
                c.Threads, aGrowth(c.Get("read"), s->Get("read")), aGrowth(c.Get("transfer"), s->Get("transfer")), aBoth,
                aGrowth(c.Get("stats"), s->Get("stats")), Verdict(aBoth <= 1.1));
  }
}

std::size_t Generate(const std::string& theShape, const std::string& thePath, std::size_t theMegabytes, uint64_t theSeed)
{
  const std::size_t aBytes = theMegabytes * static_cast<std::size_t>(THE_MB);
  if (theShape == "eda") {
    return VRMLBench_GenerateEda(thePath, aBytes, theSeed).Bytes;
  }
  return VRMLBench_Generate(thePath, aBytes, theSeed).Bytes;
}

int Usage(const char* theSelf)
{
  std::fprintf(stderr,
               "usage: %s [--sizes 10,100,500] [--threads 1,N] [--runs N] [--seed N] [--dir DIR] [--keep] [--shapes arrays,eda]\n"
               "          [--before PROGRAM]\n"
               "       %s --measure FILE [--threads N] [--tool]\n",
               theSelf, theSelf);
  return 2;
}

} // namespace

int main(int argc, char** argv)
{
  const std::size_t anAll = static_cast<std::size_t>(tbb::info::default_concurrency());
  std::vector<std::size_t> aSizes = {10, 100, 500};
  std::vector<std::size_t> aThreads = {1, anAll};
  std::vector<std::string> aShapes = {"arrays", "eda"};
  std::string aMeasured;
  int aRuns = 3;
  uint64_t aSeed = 20240601;
  std::string aDir;
  bool isKept = false;
  bool isTool = false;
  std::string aBefore;
  for (int i = 1; i < argc; ++i) {
    const std::string anArg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (anArg == "--measure" && hasValue) {
      aMeasured = argv[++i];
    } else if (anArg == "--sizes" && hasValue) {
      aSizes = ParseList(argv[++i], ToSize);
    } else if (anArg == "--threads" && hasValue) {
      aThreads = ParseList(argv[++i], ToSize);
    } else if (anArg == "--shapes" && hasValue) {
      aShapes = ParseList(argv[++i], [](const std::string& theName) { return theName; });
    } else if (anArg == "--runs" && hasValue) {
      aRuns = std::max(1, std::atoi(argv[++i]));
    } else if (anArg == "--seed" && hasValue) {
      aSeed = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--dir" && hasValue) {
      aDir = argv[++i];
    } else if (anArg == "--before" && hasValue) {
      aBefore = argv[++i];
    } else if (anArg == "--keep") {
      isKept = true;
    } else if (anArg == "--tool" && !aMeasured.empty()) {
      isTool = true;
    } else {
      return Usage(argv[0]);
    }
  }
  if (!aMeasured.empty()) {
    try {
      return Measure(aMeasured, aThreads.empty() ? 0 : static_cast<int>(aThreads.front()), isTool);
    } catch (const std::exception& anError) {
      std::fprintf(stderr, "measurement failed: %s\n", anError.what());
      return 1;
    }
  }
  if (aSizes.empty() || aThreads.empty() || aShapes.empty()) {
    return Usage(argv[0]);
  }

  namespace fs = std::filesystem;
  std::string aTemplate = (fs::temp_directory_path() / "tevra-report-XXXXXX").string();
  if (aDir.empty()) {
    if (!::mkdtemp(aTemplate.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    aDir = aTemplate;
  }
  const std::string aSelf = fs::read_symlink("/proc/self/exe").string();
  std::printf("machine: %zu cores (tbb default concurrency), %d run(s) per case, files in %s\n", anAll, aRuns, aDir.c_str());
  if (!aBefore.empty()) {
    std::printf("before: %s, run alternately with this program%s\n", aBefore.c_str(),
                aRuns > 1 ? "" : " (one run: no noise to compare against)");
  }
  std::fflush(stdout);

  int aStatus = 0;
  int aSlower = 0;
  std::vector<Case> aCases;
  std::vector<std::string> aFiles;
  try {
    for (const std::string& aShape : aShapes) {
      for (const std::size_t aMegabytes : aSizes) {
        const std::string aPath = (fs::path(aDir) / (aShape + "-" + std::to_string(aMegabytes) + ".wrl")).string();
        aFiles.push_back(aPath);
        const std::size_t aBytes = Generate(aShape, aPath, aMegabytes, aSeed);
        for (const std::size_t aThreadCount : aThreads) {
          std::vector<Figures> aResults;
          std::vector<Figures> aToolResults;
          std::vector<Figures> aBeforeResults;
          for (int r = 0; r < aRuns; ++r) {
            if (!aBefore.empty()) {
              aBeforeResults.push_back(RunMeasure(aBefore, aPath, static_cast<int>(aThreadCount), false));
            }
            aResults.push_back(RunMeasure(aSelf, aPath, static_cast<int>(aThreadCount), false));
            aToolResults.push_back(RunMeasure(aSelf, aPath, static_cast<int>(aThreadCount), true));
          }
          Case aCase{aShape, aMegabytes, aThreadCount, double(aBytes), Combine(aResults), Combine(aToolResults)};
          PrintCase(aCase);
          PrintToolCase(aCase);
          if (!aBefore.empty()) {
            aSlower += PrintComparison(aCase, aBeforeResults, aResults) ? 1 : 0;
          }
          std::fflush(stdout);
          aCases.push_back(aCase);
        }
        if (!isKept) {
          std::error_code anIgnored;
          fs::remove(aPath, anIgnored);
        }
      }
    }
    PrintGrowth(aCases, aSizes);
    PrintGoals(aCases, anAll);
    if (!aBefore.empty()) {
      std::printf("\nagainst %s: %d case(s) with a time slower by more than the noise\n", aBefore.c_str(), aSlower);
    }
  } catch (const std::exception& anError) {
    std::fprintf(stderr, "report failed: %s\n", anError.what());
    aStatus = 1;
  }
  if (!isKept) {
    std::error_code anIgnored;
    for (const std::string& aFile : aFiles) {
      fs::remove(aFile, anIgnored);
    }
    if (aDir == aTemplate) {
      fs::remove(aDir, anIgnored);
    }
  }
  return aStatus;
}
