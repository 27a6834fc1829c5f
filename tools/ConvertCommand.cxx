/*
 * Runs the convert command: it parses the options, turns them into reader, writer and batch
 * settings, and then picks one of three ways. A list of files and a folder both become batch items
 * for RunBatch, while a single file goes through ConvertOne. Wrong usage is thrown as UsageError
 * before the readers and writers are configured, and that configuration comes before any
 * conversion. Problems with the paths themselves are printed to standard error and give exit code
 * 1.
 */
#include "ConvertCommand.hxx"

#include "BatchConvert.hxx"
#include "CommonOptions.hxx"
#include "ProgressBar.hxx"
#include "ToolCancel.hxx"
#include "ToolInputs.hxx"
#include "ToolJob.hxx"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace tevra {
namespace tool {

namespace fs = std::filesystem;

const char* const THE_CONVERT_HELP =
  "usage: tevra-vrml convert [OPTIONS] IN OUT\n"
  "       tevra-vrml convert [OPTIONS] DIR OUTDIR\n"
  "       tevra-vrml convert [OPTIONS] --files-from LIST OUTDIR\n"
  "\n"
  "Reads IN (VRML 1.0 or 2.0, plain or gzip-compressed) and writes it to OUT as VRML 2.0,\n"
  "with its texture images in Textures/ beside OUT. OUT may be a folder: the file is then\n"
  "written into it, named after IN (OUT/ names a folder that must exist). An existing OUT\n"
  "is replaced only with --force.\n"
  "Given a folder, converts every VRML file below it into OUTDIR with the same layout, in\n"
  "--jobs threads, and prints a summary; a file that fails does not stop the others.\n"
  "IN - reads standard input, OUT - writes to standard output (texture images are then\n"
  "not copied).\n"
  "With --files-from the inputs come from a list, so that a scheduler can hand out parts\n"
  "of a large collection; each keeps its place below --base in OUTDIR. A cancelled batch\n"
  "(Ctrl-C) leaves whole outputs only: run it again with --skip-existing to finish it.\n"
  "\n"
  "options:\n"
  "  -f, --force              replace outputs that exist\n"
  "  -s, --skip-existing      pass over files whose output exists (counted as skipped)\n"
  "  -j, --jobs N             convert N files at a time (batch; default and 0: one per core)\n"
  "  --base DIR               the folder the paths of --files-from lie below (default: the\n"
  "                           current folder); a file outside it is refused\n"
  "  --out-unit U             length unit of the files written (default: that of --unit),\n"
  "                           a unit word or a length as --unit takes\n"
  "  --layout L               compact (default: short numbers, several a line) or reference\n"
  "                           (one value a line, a DEF name on every node)\n"
  "  --viewpoint              add a viewpoint that shows the whole model\n"
  "  --no-textures            write no textures and copy no images\n";

const char* const THE_CONVERT_EXAMPLES =
  "\n"
  "examples:\n"
  "  tevra-vrml convert model.wrz model.wrl\n"
  "  tevra-vrml convert --unit mm --out-unit m board.wrl out/\n"
  "  tevra-vrml convert -j 8 models/ converted/\n"
  "  tevra-vrml convert --unit 0.1in kicad-parts/ converted/\n"
  "  find models -name '*.wrl' -print0 | tevra-vrml convert -0 --files-from - converted/\n"
  "  find models -name '*.wrl' | parallel --pipe -N 100 -j 4 \\\n"
  "      tevra-vrml convert -j 1 --json --skip-existing --files-from - converted/ > results.jsonl\n";

namespace {

// The shared reading options come first and those of this command are appended, so both are parsed
// in one pass.
std::vector<OptionSpec> ConvertOptions()
{
  std::vector<OptionSpec> aSpecs = ReadingOptions();
  aSpecs.insert(aSpecs.end(), {
                                {"force", 'f', false},
                                {"skip-existing", 's', false},
                                {"jobs", 'j', true},
                                {"base", 0, true},
                                {"out-unit", 0, true},
                                {"layout", 0, true},
                                {"viewpoint", 0, false},
                                {"no-textures", 0, false},
                              });
  return aSpecs;
}

int Jobs(const ToolArguments& theArguments)
{
  const int aJobs = theArguments.IntValue("jobs", 0, 0, 1024);
  // The standard lets hardware_concurrency return 0 when the number of cores is unknown; the max
  // then still gives one job.
  return aJobs != 0 ? aJobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

//! One file: IN to OUT (or into the folder OUT).
int ConvertOne(const std::string& theInput, std::string theOutput, const OutputPolicy& thePolicy, bool theIsJson,
               Verbosity theVerbosity, bool theIsStrict)
{
  std::error_code anError;
  // "-" means standard output even if a folder has that name. The error code form keeps a path
  // that cannot be examined from throwing; it then counts as no folder.
  const bool isFolder = theOutput != "-" && fs::is_directory(fs::u8path(theOutput), anError);
  // A trailing slash says that a folder is meant, so out/ is refused if it is missing instead of
  // being written as a file named out.
  if (!isFolder && !theOutput.empty() && theOutput.back() == '/') {
    const std::string aFolder = NormalPath(theOutput);
    std::cerr << ProblemLine(theOutput, "no such folder (mkdir -p " + aFolder + " creates it)");
    return 1;
  }
  if (isFolder) {
    // For board.wrz and the folder out, the output becomes out/board.wrl when the stem is board.
    theOutput = NormalPath((fs::u8path(theOutput) / (StemOfReadable(fs::u8path(theInput).filename().u8string()) + ".wrl")).u8string());
  }
  const Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  const ToolCancel::Scope aCancel(aStatus);
  JobResult aResult;
  {
    // The inner block ends the progress display before any result is printed; only aResult
    // outlives it.
    ToolProgress aProgress(theVerbosity != Verbosity::Quiet && ToolProgress::IsTerminal(), 1);
    JobPhaseSlot aPhase{JobPhase::Reading};
    aProgress.Start(0, theInput, aStatus, &aPhase);
    aResult = ConvertJob(theInput, theOutput, thePolicy, aStatus, &aPhase);
    aProgress.Finish(0);
  }
  // Comes before all other reports, so a cancelled job prints this one line and no JSON.
  if (aResult.Cancelled) {
    std::cerr << ProblemLine(theOutput, "cancelled; not written");
    return ToolCancel::THE_EXIT_CODE;
  }
  if (theIsJson) {
    (theOutput == "-" ? std::cerr : std::cout) << ConvertJson(aResult);
  } else if (aResult.Ok && theVerbosity != Verbosity::Quiet) {
    (theOutput == "-" ? std::cerr : std::cout) << ConvertText(aResult); // standard output holds the file
  }
  if (!aResult.Ok) {
    std::cerr << FailureText(aResult, theVerbosity);
  }
  std::cerr << WarningText(aResult, theVerbosity);
  // Kept in a variable because it serves twice: as the message, and, when not empty, as the reason
  // for exit code 1 although the output was written.
  const std::string aStrict = StrictText(aResult, theIsStrict);
  std::cerr << aStrict;
  return aResult.Ok && aStrict.empty() ? 0 : 1;
}

} // namespace

int RunConvertCommand(const std::vector<std::string>& theArguments)
{
  const ToolArguments anArguments(theArguments, ConvertOptions());
  // Answered before any value is checked, so --help works next to a bad --unit or without any
  // files.
  if (anArguments.Has("help")) {
    std::cout << THE_CONVERT_HELP << THE_READING_OPTIONS_HELP << THE_CONVERT_EXAMPLES;
    return 0;
  }
  const Verbosity aVerbosity = VerbosityOf(anArguments);
  const ReadSettings aReading = ReadSettingsOf(anArguments);
  // Needs a name and this scope: the limit is lifted when the object goes, and the conversions run
  // further down.
  const ThreadLimit aThreads(anArguments);
  WriteSettings aWriting;
  // Written in the unit read by default, without --scale: scaled lengths come out scaled.
  const ToolLength anOutUnit = anArguments.LengthValue("out-unit", anArguments.LengthValue("unit", ToolLength()));
  aWriting.Unit = anOutUnit.Unit;
  aWriting.UnitCoefficient = anOutUnit.Millimetres;
  aWriting.SaveViewpoint = anArguments.Has("viewpoint");
  aWriting.WriteTextures = !anArguments.Has("no-textures");
  const std::string aLayout = anArguments.Value("layout", "compact");
  if (aLayout != "compact" && aLayout != "reference") {
    throw UsageError("--layout takes compact or reference, not '" + aLayout + "'");
  }
  aWriting.IsCompact = aLayout == "compact";
  BatchSettings aBatch;
  aBatch.Policy.Force = anArguments.Has("force");
  aBatch.Policy.SkipExisting = anArguments.Has("skip-existing");
  // The two options give opposite answers for an output that exists, so neither may win silently.
  if (aBatch.Policy.Force && aBatch.Policy.SkipExisting) {
    throw UsageError("--force and --skip-existing do not go together");
  }
  aBatch.Jobs = Jobs(anArguments);
  aBatch.Json = anArguments.Has("json");
  aBatch.Level = aVerbosity;
  aBatch.Strict = anArguments.Has("strict");
  const std::vector<std::string>& aFiles = anArguments.Positional();
  const bool isListed = anArguments.Has("files-from");
  // With a list, the inputs come from LIST and the one positional argument is the output folder;
  // otherwise exactly an input and an output are needed.
  if (isListed ? aFiles.size() != 1 : aFiles.size() != 2) {
    throw UsageError(isListed ? "convert --files-from LIST needs one OUTDIR" : "convert needs an input and an output");
  }
  if (anArguments.Has("base") && !isListed) {
    throw UsageError("--base goes with --files-from");
  }
  // Done after the last usage check and before any worker thread starts, so that all jobs run with
  // the same settings.
  ConfigureReaders(aReading);
  ConfigureWriters(aWriting);

  std::error_code anError;
  if (isListed) {
    std::vector<std::string> aList;
    if (!ReadListFile(anArguments.Value("files-from"), anArguments.Has("null"), aList)) {
      return 1;
    }
    // Without --base the list's paths are placed relative to the current folder.
    const std::string aBase = anArguments.Value("base", ".");
    if (!fs::is_directory(fs::u8path(aBase), anError)) {
      std::cerr << ProblemLine(aBase, "no such folder (--base names the folder the list's paths lie below)");
      return 1;
    }
    // Only the two batch forms turn this on, since they mirror subfolders that may not exist yet;
    // a single file keeps the policy's default.
    aBatch.Policy.CreateFolders = true;
    return RunBatch(ItemsOfList(aList, aFiles[0], aBase), aBatch);
  }
  const std::string anInput = NormalPath(aFiles[0]);
  if (fs::is_directory(fs::u8path(anInput), anError)) {
    // A folder that exists is taken whatever its name. Otherwise a name that some writer would
    // accept, such as out.wrl, is read as a file by mistake for OUTDIR and refused; any other name
    // passes as a folder to create.
    if (!fs::is_directory(fs::u8path(aFiles[1]), anError) && ToolFramework().FindPluginToWrite(Base_UTF16String(aFiles[1]))) {
      std::cerr << ProblemLine(anInput, "a folder, which converts into a folder, not into the file " + aFiles[1] + " (tevra-vrml convert "
                                          + anInput + " OUTDIR)");
      return 1;
    }
    std::vector<BatchItem> anItems = ItemsOfFolder(anInput, aFiles[1]);
    // Stops here with a message, as a batch of no items would end as a success with "converted 0
    // of 0 files".
    if (anItems.empty()) {
      std::cerr << ProblemLine(anInput, "no VRML files below it (read are " + ReadableNames() + ")");
      return 1;
    }
    aBatch.Policy.CreateFolders = true;
    return RunBatch(std::move(anItems), aBatch);
  }
  // Neither a list nor a folder: what is left is one file or "-", and a missing input is reported
  // by the conversion itself.
  return ConvertOne(anInput, aFiles[1], aBatch.Policy, aBatch.Json, aVerbosity, aBatch.Strict);
}

} // namespace tool
} // namespace tevra
