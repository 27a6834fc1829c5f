/*
 * Pairs input files with output paths and converts them in several threads. The two item builders
 * settle every path before work starts and record a refusal in the item's Problem, which RunBatch
 * later reports as a failure without converting anything. The workers draw items through a shared
 * atomic index and add their results under a mutex, which also keeps the messages of one file
 * together. Once all workers are joined, the results are read without a lock for the summary and
 * the exit code.
 */
#include "BatchConvert.hxx"

#include "ProgressBar.hxx"
#include "ToolCancel.hxx"
#include "ToolFramework.hxx"
#include "ToolInputs.hxx"

#include <Base_ReadDiagnostics.hxx>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace tevra {
namespace tool {

namespace fs = std::filesystem;

namespace {

//! theRelative (a relative path) below theOutFolder, named .wrl.
std::string OutputFor(const fs::path& theRelative, const std::string& theOutFolder)
{
  // The subfolder is kept and only the file name changes: parts/board.wrz below converted becomes
  // converted/parts/board.wrl when its stem is board.
  const fs::path aName = StemOfReadable(theRelative.filename().u8string()) + ".wrl";
  return NormalPath((fs::u8path(theOutFolder) / theRelative.parent_path() / aName).u8string());
}

//! Two inputs that would write the same output: the later ones are refused.
void MarkSharedOutputs(std::vector<BatchItem>& theItems)
{
  // Normalised output path to the first input that claimed it.
  std::map<std::string, std::string> aFirstInput;
  for (BatchItem& anItem : theItems) {
    // An item already refused writes nothing, so it must not claim an output; those of a list
    // carry an empty one.
    if (!anItem.Problem.empty()) {
      continue;
    }
    // An emplace on a known key changes nothing and returns the existing entry, so the message can
    // name the first input. With a.wrl and a.wrz in one folder, the second is refused; so is a
    // path listed twice.
    const auto aKnown = aFirstInput.emplace(fs::u8path(anItem.Output).lexically_normal().u8string(), anItem.Input);
    if (!aKnown.second) {
      anItem.Problem = anItem.Input + ": its output " + anItem.Output + " is that of " + aKnown.first->second
                       + " too (rename one of the two)";
    }
  }
}

//! The summary line of bytes and time.
std::string SummaryText(const std::vector<JobResult>& theResults, std::size_t theItems, double theSeconds, bool theIsCancelled)
{
  std::size_t aConverted = 0;
  std::size_t aSkipped = 0;
  std::uintmax_t aBytesIn = 0;
  std::uintmax_t aBytesOut = 0;
  Base_ReadDiagnostics aWarnings;
  std::vector<std::string> aFailures;
  for (const JobResult& aResult : theResults) {
    // A skipped file has its own count and is not taken for a converted one.
    aConverted += aResult.Ok && !aResult.Skipped ? 1 : 0;
    aSkipped += aResult.Skipped ? 1 : 0;
    aBytesIn += aResult.BytesIn;
    aBytesOut += aResult.BytesOut;
    for (const Base_ReadDiagnostics::KindCount& aKind : aResult.Diagnostics.Counts()) {
      // Adds the file's count for this kind, so the totals run over the whole batch.
      aWarnings.Add(aKind.first, aKind.second);
    }
    if (!aResult.Ok && !aResult.Cancelled) {
      aFailures.push_back(aResult.Reason());
    }
  }
  char aTime[32];
  std::snprintf(aTime, sizeof(aTime), "%.2f s", theSeconds);
  std::ostringstream anOut;
  anOut << "converted " << aConverted << " of " << theItems << " files";
  if (aSkipped != 0) {
    anOut << " (" << aSkipped << " skipped: their outputs exist)";
  }
  anOut << " in " << aTime << ": " << ByteText(double(aBytesIn)) << " read, " << ByteText(double(aBytesOut)) << " written\n";
  if (theIsCancelled) {
    // Cancelled jobs and items no worker took leave no result, so the difference counts both: 10
    // items with 6 results give 4. Each item gives at most one result, so it cannot go below zero.
    anOut << "cancelled: " << (theItems - theResults.size()) << " files not converted; none of them was written\n";
  }
  if (!aWarnings.IsEmpty()) {
    anOut << "warnings: " << CountsByKind(aWarnings) << "; --verbose shows them\n";
  }
  if (!aFailures.empty()) {
    anOut << aFailures.size() << (aFailures.size() == 1 ? " file" : " files") << " failed:\n";
    for (const std::string& aFailure : aFailures) {
      anOut << "  " << aFailure << "\n";
    }
  }
  return anOut.str();
}

} // namespace

std::vector<BatchItem> ItemsOfFolder(const std::string& theFolder, const std::string& theOutFolder)
{
  std::vector<BatchItem> anItems;
  const fs::path aFolder = fs::u8path(theFolder);
  for (const std::string& aFile : FilesBelow(theFolder, theOutFolder)) {
    // The relative place is worked out from the text of the paths alone, without the disk:
    // models/a/b.wrl against models gives a/b.wrl.
    anItems.push_back(BatchItem{aFile, OutputFor(fs::u8path(aFile).lexically_relative(aFolder.lexically_normal()), theOutFolder), std::string()});
  }
  MarkSharedOutputs(anItems);
  return anItems;
}

std::vector<BatchItem> ItemsOfList(const std::vector<std::string>& theList, const std::string& theOutFolder, const std::string& theBase)
{
  std::vector<BatchItem> anItems;
  for (const std::string& aLine : theList) {
    const std::string anInput = NormalPath(aLine);
    const std::string aPlace = PlaceBelow(anInput, theBase);
    if (aPlace.empty()) {
      // The refused file stays in the list without an output, so that it counts in the total and
      // shows up among the failures.
      anItems.push_back(BatchItem{anInput, std::string(),
                                  anInput + ": not below the base folder " + NormalPath(theBase)
                                    + ", so it has no place in the output folder (--base DIR names the folder the list's paths lie below)"});
      continue;
    }
    anItems.push_back(BatchItem{anInput, OutputFor(fs::u8path(aPlace), theOutFolder), std::string()});
  }
  MarkSharedOutputs(anItems);
  return anItems;
}

int RunBatch(std::vector<BatchItem> theItems, const BatchSettings& theSettings)
{
  const auto aStart = std::chrono::steady_clock::now();
  const bool isShown = theSettings.Level != Verbosity::Quiet && ToolProgress::IsTerminal();
  ToolProgress aProgress(isShown, theItems.size());
  // Quiet, only a cancelled run has a summary: it goes with the errors.
  std::ostream& aSummaryStream = theSettings.Json || theSettings.Level == Verbosity::Quiet ? std::cerr : std::cout;

  std::mutex aMutex;
  std::vector<JobResult> aResults;
  // Next item to take. The increment is atomic, so no two workers get the same index; values past
  // the end just stop a worker.
  std::atomic<std::size_t> aNext{0};
  std::atomic<bool> isCancelled{false};
  const auto aWork = [&]() {
    for (;;) {
      const std::size_t anIndex = aNext++;
      // Checked after the index is taken: the item given up here has no result and so counts as
      // not converted.
      if (anIndex >= theItems.size() || ToolCancel::IsRequested()) {
        return;
      }
      const BatchItem& anItem = theItems[anIndex];
      JobResult aResult;
      JobPhaseSlot aPhase{JobPhase::Reading}; // read by the bar until Finish
      if (!anItem.Problem.empty()) {
        aResult.Input = anItem.Input;
        aResult.Output = anItem.Output;
        // A refusal found beforehand becomes an ordinary failed result and takes the same path
        // through printing and summary.
        aResult.Errors.push_back(anItem.Problem);
      } else {
        const Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
        const ToolCancel::Scope aCancel(aStatus);
        aProgress.Start(anIndex, anItem.Input, aStatus, &aPhase);
        aResult = ConvertJob(anItem.Input, anItem.Output, theSettings.Policy, aStatus, &aPhase);
      }
      aProgress.Finish(anIndex);
      // Held while printing as well as for the results, so that the lines about one file are not
      // mixed with another's. The conversion itself runs outside it.
      std::lock_guard<std::mutex> aLock(aMutex);
      if (aResult.Cancelled) {
        isCancelled = true;
        // Drops the result on purpose: it is neither a success nor a failure, only part of the
        // "not converted" count.
        continue;
      }
      if (theSettings.Json) {
        aProgress.Print(std::cout, ConvertJson(aResult));
      } else if (aResult.Ok && theSettings.Level == Verbosity::Verbose) {
        aProgress.Print(std::cout, ConvertText(aResult));
      }
      if (!aResult.Ok) {
        aProgress.Print(std::cerr, FailureText(aResult, theSettings.Level));
      }
      aProgress.Print(std::cerr, WarningText(aResult, theSettings.Level, false));
      aProgress.Print(std::cerr, StrictText(aResult, theSettings.Strict));
      // Moved last, since the prints above still read it. Results stand in the order in which the
      // jobs end, not in that of the items.
      aResults.push_back(std::move(aResult));
    }
  };
  // At least one thread and no more than there are items: 8 jobs for 3 files give 3, and an empty
  // batch gives 1.
  const std::size_t aThreads = std::min<std::size_t>(std::max(theSettings.Jobs, 1), std::max<std::size_t>(theItems.size(), 1));
  std::vector<std::thread> aWorkers;
  // Starts at 1 because the calling thread works too, through the direct call below.
  for (std::size_t i = 1; i < aThreads; ++i) {
    aWorkers.emplace_back(aWork);
  }
  aWork();
  for (std::thread& aWorker : aWorkers) {
    aWorker.join();
  }
  // Catches a request that made the workers stop between two items, where no job was there to
  // report it.
  isCancelled = isCancelled || ToolCancel::IsRequested();
  const double aSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
  const bool isFailed = std::any_of(aResults.begin(), aResults.end(), [](const JobResult& theResult) { return !theResult.Ok; });
  const bool isLossy = theSettings.Strict && std::any_of(aResults.begin(), aResults.end(), [](const JobResult& theResult) {
                         return !theResult.Diagnostics.IsEmpty();
                       });
  if (theSettings.Level != Verbosity::Quiet || isCancelled) {
    aProgress.Print(aSummaryStream, SummaryText(aResults, theItems.size(), aSeconds, isCancelled));
  }
  // Cancellation outranks failures: a run with both returns the cancel code.
  if (isCancelled) {
    return ToolCancel::THE_EXIT_CODE;
  }
  return isFailed || isLossy ? 1 : 0;
}

} // namespace tool
} // namespace tevra
