/*
 * Runs the `info` command: turns the arguments into a flat list of files, then reads them one
 * after another on the calling thread. Each file gets its own progress status, which the progress
 * bar displays and a cancel signal can stop, and its own result, which is added to the totals and
 * printed. Records and totals go to standard output; failures, warnings and the bar go to standard
 * error, so redirected output holds only data. One exit code is carried through the run: a problem
 * sets it to 1 and nothing sets it back, so later files are still read.
 */
#include "InfoCommand.hxx"

#include "CommonOptions.hxx"
#include "FileHeader.hxx"
#include "ProgressBar.hxx"
#include "ToolCancel.hxx"
#include "ToolFramework.hxx"
#include "ToolInputs.hxx"
#include "ToolJob.hxx"

#include <ModelData_Model.hxx>

#include <filesystem>
#include <iostream>

namespace tevra {
namespace tool {

const char* const THE_INFO_HELP =
  "usage: tevra-vrml info [OPTIONS] FILE|DIR...\n"
  "       tevra-vrml info [OPTIONS] --files-from LIST\n"
  "\n"
  "Reads each VRML file and prints its header line, the program that wrote it (when a\n"
  "comment says so), what the model holds (parts, instances, triangles, segments, points,\n"
  "materials, textures), its bounding box in millimetres, the warnings of the read counted\n"
  "by kind, and the time taken. A folder stands for every VRML file below it.\n"
  "\n"
  "options:\n"
  "  --summary                print only the totals over all files\n";

// Kept apart from THE_INFO_HELP because the shared reading options are printed between the two,
// where they continue its list of options.
const char* const THE_INFO_EXAMPLES =
  "\n"
  "examples:\n"
  "  tevra-vrml info model.wrl\n"
  "  tevra-vrml info --unit mm --verbose board.wrz\n"
  "  tevra-vrml info --json models/ > counts.jsonl\n"
  "  find models -name '*.wrl' | tevra-vrml info --summary --files-from -\n";

namespace {

//! The files named: folders stand for the VRML files below them. A folder without any
//! is named on stderr and sets theExitCode to 1.
std::vector<std::string> InputsOf(const std::vector<std::string>& theNames, int& theExitCode)
{
  std::vector<std::string> anInputs;
  for (const std::string& aName : theNames) {
    std::error_code anError;
    // With an error code, is_directory returns false for a missing path instead of throwing, so
    // such a name goes on as a file. Order and duplicates are kept.
    if (std::filesystem::is_directory(std::filesystem::u8path(aName), anError)) {
      const std::vector<std::string> aFiles = FilesBelow(aName);
      if (aFiles.empty()) {
        std::cerr << ProblemLine(NormalPath(aName), "no VRML files below it (read are " + ReadableNames() + ")");
        theExitCode = 1;
      }
      anInputs.insert(anInputs.end(), aFiles.begin(), aFiles.end());
    } else {
      anInputs.push_back(NormalPath(aName));
    }
  }
  return anInputs;
}

} // namespace

int RunInfoCommand(const std::vector<std::string>& theArguments)
{
  std::vector<OptionSpec> aSpecs = ReadingOptions();
  aSpecs.push_back({"summary", 0, false});
  const ToolArguments anArguments(theArguments, aSpecs);
  // Help is answered before the file arguments are checked, so it needs no FILE.
  if (anArguments.Has("help")) {
    std::cout << THE_INFO_HELP << THE_READING_OPTIONS_HELP << THE_INFO_EXAMPLES;
    return 0;
  }
  const Verbosity aVerbosity = VerbosityOf(anArguments);
  const bool isJson = anArguments.Has("json");
  const bool isSummary = anArguments.Has("summary");
  const bool isStrict = anArguments.Has("strict");
  const ReadSettings aSettings = ReadSettingsOf(anArguments);
  const ThreadLimit aThreads(anArguments);
  const bool isListed = anArguments.Has("files-from");
  // The two sources of names exclude each other: with a list there must be no positional name,
  // without one at least one.
  if (isListed ? !anArguments.Positional().empty() : anArguments.Positional().empty()) {
    throw UsageError(isListed ? "info --files-from LIST takes no FILE besides" : "info needs at least one FILE");
  }
  int anExitCode = 0;
  std::vector<std::string> aFiles;
  if (isListed) {
    std::vector<std::string> aList;
    if (!ReadListFile(anArguments.Value("files-from"), anArguments.Has("null"), aList)) {
      return 1;
    }
    aFiles = InputsOf(aList, anExitCode);
  } else {
    aFiles = InputsOf(anArguments.Positional(), anExitCode);
  }
  ConfigureReaders(aSettings);

  ToolProgress aProgress(aVerbosity != Verbosity::Quiet && ToolProgress::IsTerminal(), aFiles.size());
  RunTotals aTotals;
  for (std::size_t i = 0; i < aFiles.size(); ++i) {
    const Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
    // Registers the status for cancelling while this file is read. If a signal has already come,
    // the scope cancels the status at once, so a request between two files is not lost.
    const ToolCancel::Scope aCancel(aStatus);
    JobResult aResult;
    ModelData_Model aModel;
    aProgress.Start(i, aFiles[i], aStatus);
    aResult.Ok = ReadJob(aFiles[i], aStatus, aModel, aResult);
    aProgress.Finish(i);
    // A cancelled run ends here: the partial result is not added and the totals are not printed,
    // even with --summary.
    if (aResult.Cancelled) {
      aProgress.Print(std::cerr, ProblemLine(aFiles[i], "cancelled while reading"));
      return ToolCancel::THE_EXIT_CODE;
    }
    aTotals.Add(aResult);
    std::error_code anError;
    const FileHeader aHeader =
      std::filesystem::is_regular_file(std::filesystem::u8path(aFiles[i]), anError) ? ReadFileHeader(aFiles[i]) : FileHeader();
    if (isSummary) {
      // the totals come at the end
    } else if (isJson) {
      aProgress.Print(std::cout, InfoJson(aResult, aHeader));
    } else if (aResult.Ok) {
      aProgress.Print(std::cout, (i == 0 ? "" : "\n") + InfoText(aResult, aHeader));
    }
    if (!aResult.Ok) {
      aProgress.Print(std::cerr, FailureText(aResult, aVerbosity));
      anExitCode = 1;
    }
    aProgress.Print(std::cerr, WarningText(aResult, aVerbosity, !isSummary));
    const std::string aStrict = StrictText(aResult, isStrict);
    if (!aStrict.empty()) {
      aProgress.Print(std::cerr, aStrict);
      anExitCode = 1;
    }
  }
  if (isSummary) {
    aProgress.Print(std::cout, isJson ? TotalsJson(aTotals) : TotalsText(aTotals));
  }
  return anExitCode;
}

} // namespace tool
} // namespace tevra
