#include "InfoCommand.hxx"

#include "CommonOptions.hxx"
#include "FileHeader.hxx"
#include "ProgressBar.hxx"
#include "ToolCancel.hxx"
#include "ToolJob.hxx"

#include <ModelData_Model.hxx>

#include <filesystem>
#include <iostream>

namespace tevra {
namespace tool {

const char* const THE_INFO_HELP =
  "usage: tevra-vrml info [OPTIONS] FILE...\n"
  "\n"
  "Reads each VRML file and prints its header line, the program that wrote it (when a\n"
  "comment says so), what the model holds (parts, instances, triangles, segments, points,\n"
  "materials, textures), its bounding box in millimetres, the warnings of the read counted\n"
  "by kind, and the time taken.\n"
  "\n"
  "options:\n";

const char* const THE_INFO_EXAMPLES =
  "\n"
  "examples:\n"
  "  tevra-vrml info model.wrl\n"
  "  tevra-vrml info --unit mm --verbose board.wrz\n"
  "  tevra-vrml info --json models/*.wrl > counts.jsonl\n";

int RunInfoCommand(const std::vector<std::string>& theArguments)
{
  const ToolArguments anArguments(theArguments, ReadingOptions());
  if (anArguments.Has("help")) {
    std::cout << THE_INFO_HELP << THE_READING_OPTIONS_HELP << THE_INFO_EXAMPLES;
    return 0;
  }
  const Verbosity aVerbosity = VerbosityOf(anArguments);
  const bool isJson = anArguments.Has("json");
  const bool isStrict = anArguments.Has("strict");
  const ReadSettings aSettings = ReadSettingsOf(anArguments);
  const ThreadLimit aThreads(anArguments);
  if (anArguments.Positional().empty()) {
    throw UsageError("info needs at least one FILE");
  }
  ConfigureReaders(aSettings);

  const std::vector<std::string>& aFiles = anArguments.Positional();
  ToolProgress aProgress(aVerbosity != Verbosity::Quiet && ToolProgress::IsTerminal(), aFiles.size());
  int anExitCode = 0;
  for (std::size_t i = 0; i < aFiles.size(); ++i) {
    const Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
    const ToolCancel::Scope aCancel(aStatus);
    JobResult aResult;
    ModelData_Model aModel;
    aProgress.Start(i, aFiles[i], aStatus);
    aResult.Ok = ReadJob(aFiles[i], aStatus, aModel, aResult);
    aProgress.Finish(i);
    if (aResult.Cancelled) {
      aProgress.Print(std::cerr, "tevra-vrml: cancelled while reading " + aFiles[i] + "\n");
      return ToolCancel::THE_EXIT_CODE;
    }
    std::error_code anError;
    const FileHeader aHeader =
      std::filesystem::is_regular_file(std::filesystem::u8path(aFiles[i]), anError) ? ReadFileHeader(aFiles[i]) : FileHeader();
    if (aVerbosity == Verbosity::Quiet) {
      // errors only: `info -q *.wrl` names the files that do not read
    } else if (isJson) {
      aProgress.Print(std::cout, InfoJson(aResult, aHeader));
    } else if (aResult.Ok) {
      aProgress.Print(std::cout, (i == 0 ? "" : "\n") + InfoText(aResult, aHeader));
    }
    if (!aResult.Ok) {
      aProgress.Print(std::cerr, FailureText(aResult));
      anExitCode = 1;
    }
    aProgress.Print(std::cerr, WarningText(aResult, aVerbosity));
    const std::string aStrict = StrictText(aResult, isStrict);
    if (!aStrict.empty()) {
      aProgress.Print(std::cerr, aStrict);
      anExitCode = 1;
    }
  }
  return anExitCode;
}

} // namespace tool
} // namespace tevra
