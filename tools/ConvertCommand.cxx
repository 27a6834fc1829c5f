#include "ConvertCommand.hxx"

#include "BatchConvert.hxx"
#include "CommonOptions.hxx"
#include "ProgressBar.hxx"
#include "ToolCancel.hxx"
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
  "written into it, named after IN. An existing OUT is replaced only with --force.\n"
  "Given a folder, converts every VRML file below it into OUTDIR with the same layout, in\n"
  "--jobs threads, and prints a summary; a file that fails does not stop the others.\n"
  "IN - reads standard input, OUT - writes to standard output (texture images are then\n"
  "not copied).\n"
  "With --files-from the inputs come from a list, one path a line (- reads standard\n"
  "input), so that a scheduler can hand out parts of a large collection.\n"
  "\n"
  "options:\n"
  "  -f, --force              replace outputs that exist\n"
  "  -j, --jobs N             convert N files at a time (batch; default 1, 0 = one per core)\n"
  "  --files-from LIST        the inputs of a batch, one path a line; - for standard input\n"
  "  --out-unit U             length unit of the files written (default: that of --unit)\n"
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
  "  find models -name '*.wrl' | parallel --pipe -N 100 -j 4 \\\n"
  "      tevra-vrml convert --json --files-from - converted/ > results.jsonl\n";

namespace {

std::vector<OptionSpec> ConvertOptions()
{
  std::vector<OptionSpec> aSpecs = ReadingOptions();
  aSpecs.insert(aSpecs.end(), {
                                {"force", 'f', false},
                                {"jobs", 'j', true},
                                {"files-from", 0, true},
                                {"out-unit", 0, true},
                                {"layout", 0, true},
                                {"viewpoint", 0, false},
                                {"no-textures", 0, false},
                              });
  return aSpecs;
}

int Jobs(const ToolArguments& theArguments)
{
  const int aJobs = theArguments.IntValue("jobs", 1, 0, 1024);
  return aJobs != 0 ? aJobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

//! One file: IN to OUT (or into the folder OUT).
int ConvertOne(const std::string& theInput, std::string theOutput, const OutputPolicy& thePolicy, bool theIsJson,
               Verbosity theVerbosity)
{
  std::error_code anError;
  if (theOutput != "-" && fs::is_directory(fs::u8path(theOutput), anError)) {
    theOutput = (fs::u8path(theOutput) / (StemOfReadable(fs::u8path(theInput).filename().u8string()) + ".wrl")).u8string();
  }
  const Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  const ToolCancel::Scope aCancel(aStatus);
  JobResult aResult;
  {
    ToolProgress aProgress(theVerbosity != Verbosity::Quiet && ToolProgress::IsTerminal(), 1);
    aProgress.Start(0, theInput, aStatus);
    aResult = ConvertJob(theInput, theOutput, thePolicy, aStatus);
    aProgress.Finish(0);
  }
  if (aResult.Cancelled) {
    std::cerr << "tevra-vrml: cancelled; " << theOutput << " was not written\n";
    return ToolCancel::THE_EXIT_CODE;
  }
  if (theIsJson) {
    (theOutput == "-" ? std::cerr : std::cout) << ConvertJson(aResult);
  } else if (aResult.Ok && theVerbosity != Verbosity::Quiet) {
    (theOutput == "-" ? std::cerr : std::cout) << ConvertText(aResult); // standard output holds the file
  }
  if (!aResult.Ok) {
    std::cerr << FailureText(aResult);
  }
  std::cerr << WarningText(aResult, theVerbosity);
  return aResult.Ok ? 0 : 1;
}

} // namespace

int RunConvertCommand(const std::vector<std::string>& theArguments)
{
  const ToolArguments anArguments(theArguments, ConvertOptions());
  if (anArguments.Has("help")) {
    std::cout << THE_CONVERT_HELP << THE_READING_OPTIONS_HELP << THE_CONVERT_EXAMPLES;
    return 0;
  }
  const Verbosity aVerbosity = VerbosityOf(anArguments);
  const ReadSettings aReading = ReadSettingsOf(anArguments);
  const ThreadLimit aThreads(anArguments);
  WriteSettings aWriting;
  aWriting.Unit = anArguments.UnitValue("out-unit", aReading.Unit);
  aWriting.SaveViewpoint = anArguments.Has("viewpoint");
  aWriting.WriteTextures = !anArguments.Has("no-textures");
  const std::string aLayout = anArguments.Value("layout", "compact");
  if (aLayout != "compact" && aLayout != "reference") {
    throw UsageError("--layout takes compact or reference, not '" + aLayout + "'");
  }
  aWriting.IsCompact = aLayout == "compact";
  BatchSettings aBatch;
  aBatch.Policy.Force = anArguments.Has("force");
  aBatch.Jobs = Jobs(anArguments);
  aBatch.Json = anArguments.Has("json");
  aBatch.Level = aVerbosity;
  const std::vector<std::string>& aFiles = anArguments.Positional();
  const bool isListed = anArguments.Has("files-from");
  if (isListed ? aFiles.size() != 1 : aFiles.size() != 2) {
    throw UsageError(isListed ? "convert --files-from LIST needs one OUTDIR" : "convert needs an input and an output");
  }
  ConfigureReaders(aReading);
  ConfigureWriters(aWriting);

  std::error_code anError;
  if (isListed) {
    const std::string aList = anArguments.Value("files-from");
    std::ifstream aFile;
    if (aList != "-") {
      aFile.open(fs::u8path(aList));
      if (!aFile.is_open()) {
        std::cerr << "tevra-vrml: cannot read the list " << aList << ": no such file or no permission to read it\n";
        return 1;
      }
    }
    aBatch.Policy.CreateFolders = true;
    return RunBatch(ItemsOfList(aList == "-" ? std::cin : aFile, aFiles[0]), aBatch);
  }
  if (fs::is_directory(fs::u8path(aFiles[0]), anError)) {
    if (!fs::is_directory(fs::u8path(aFiles[1]), anError) && ToolFramework().FindPluginToWrite(Base_UTF16String(aFiles[1]))) {
      std::cerr << "tevra-vrml: cannot read " << aFiles[0] << ": it is a folder, which converts into a folder, not into the file "
                << aFiles[1] << " (tevra-vrml convert " << aFiles[0] << " OUTDIR)\n";
      return 1;
    }
    std::vector<BatchItem> anItems = ItemsOfFolder(aFiles[0], aFiles[1]);
    if (anItems.empty()) {
      std::cerr << "tevra-vrml: no VRML files below " << aFiles[0] << " (read are " << ReadableNames() << ")\n";
      return 1;
    }
    aBatch.Policy.CreateFolders = true;
    return RunBatch(std::move(anItems), aBatch);
  }
  return ConvertOne(aFiles[0], aFiles[1], aBatch.Policy, aBatch.Json, aVerbosity);
}

} // namespace tool
} // namespace tevra
