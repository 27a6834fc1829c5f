// tevra-vrml: the command-line face of the VRML plug-in.

#include "ConvertCommand.hxx"
#include "InfoCommand.hxx"
#include "ToolCancel.hxx"
#include "ToolFramework.hxx"
#include "ToolLog.hxx"
#include "ToolOptions.hxx"

#include <iostream>
#include <string>
#include <vector>

#ifndef TEVRA_VERSION
// Used only when the build does not define the macro; a value passed in must be streamable, such
// as a quoted string.
#define TEVRA_VERSION "unknown"
#endif

namespace {

struct Command
{
  const char* Name;
  const char* Synopsis;
  const char* Help;
  // Gets the arguments after the command name, and its return value becomes the exit code of the
  // process.
  int (*Run)(const std::vector<std::string>& theArguments);
};

// Both the usage text and the lookup walk this table, so a new row is listed and can be run
// without further changes here; row order is the order of the listing.
const Command THE_COMMANDS[] = {
  {"info", "info FILE...       print what VRML files hold (counts, extent, header, warnings)", tevra::tool::THE_INFO_HELP,
   &tevra::tool::RunInfoCommand},
  {"convert", "convert IN OUT     write a VRML file as VRML 2.0; DIR OUTDIR converts a folder",
   tevra::tool::THE_CONVERT_HELP, &tevra::tool::RunConvertCommand},
};

void PrintUsage(std::ostream& theStream)
{
  theStream << "usage: tevra-vrml COMMAND [OPTIONS] [ARGS]\n\ncommands:\n";
  for (const Command& aCommand : THE_COMMANDS) {
    theStream << "  " << aCommand.Synopsis << "\n";
  }
  theStream << "  help COMMAND       show the options and examples of a command\n"
               "\n"
               "  -h, --help         show this text\n"
               "  --version          show the version\n"
               "\n"
               "examples:\n"
               "  tevra-vrml info model.wrl\n"
               "  tevra-vrml convert model.wrz model.wrl\n"
               "  tevra-vrml convert -j 8 models/ converted/\n"
               "\n"
               "exit codes: 0 done, 1 a file could not be read or written, 2 a usage error, 130 cancelled\n"
               "\n";
  tevra::tool::PrintFormats(theStream);
}

// Matches the whole name, case included. The result points into the static table, so it stays
// valid and is not to be freed; it is null for an unknown name, which callers must check before
// use.
const Command* FindCommand(const std::string& theName)
{
  for (const Command& aCommand : THE_COMMANDS) {
    if (theName == aCommand.Name) {
      return &aCommand;
    }
  }
  return nullptr;
}

int UsageFailure(const std::string& theMessage, const Command* theCommand)
{
  std::cerr << "tevra-vrml: " << theMessage << "\n";
  if (theCommand != nullptr) {
    const std::string aHelp = theCommand->Help;
    // Prints the help up to its first blank line: for "usage: x\n\nmore", find gives 8 and the 9
    // characters kept include one newline. Without a blank line, npos + 1 wraps to 0 and no help
    // text is printed.
    std::cerr << aHelp.substr(0, aHelp.find("\n\n") + 1) << "(tevra-vrml " << theCommand->Name << " --help shows the options)\n";
  } else {
    std::cerr << "(tevra-vrml --help shows the commands)\n";
  }
  return 2;
}

} // namespace

int main(int theArgc, char** theArgv)
{
  // Before any other thread: the signal mask is inherited.
  tevra::tool::ToolCancel::Install();
  tevra::tool::ToolLog::Install();

  if (theArgc < 2) {
    // A missing command is an error, so the usage goes to stderr with 2; when asked for, it goes
    // to stdout with 0.
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string aName = theArgv[1];
  if (aName == "--help" || aName == "-h") {
    PrintUsage(std::cout);
    return 0;
  }
  if (aName == "--version") {
    std::cout << "tevra-vrml " << TEVRA_VERSION << "\n";
    return 0;
  }
  if (aName == "help") {
    if (theArgc < 3) {
      PrintUsage(std::cout);
      return 0;
    }
    const Command* aCommand = FindCommand(theArgv[2]);
    if (aCommand == nullptr) {
      return UsageFailure("unknown command '" + std::string(theArgv[2]) + "'", nullptr);
    }
    // "help info" runs as "info --help", so the command itself handles the request.
    return aCommand->Run({"--help"});
  }
  const Command* aCommand = FindCommand(aName);
  if (aCommand == nullptr) {
    return UsageFailure("unknown command '" + aName + "'", nullptr);
  }
  try {
    // theArgc is at least 2 here, so the range is valid; with exactly 2 it is empty and the
    // command gets no arguments.
    return aCommand->Run(std::vector<std::string>(theArgv + 2, theArgv + theArgc));
  } catch (const tevra::tool::UsageError& anError) {
    return UsageFailure(anError.what(), aCommand);
  }
}
