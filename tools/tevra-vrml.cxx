// tevra-vrml: the command-line face of the VRML plug-in.

#include "ConvertCommand.hxx"
#include "InfoCommand.hxx"
#include "ToolCancel.hxx"
#include "ToolFramework.hxx"
#include "ToolLog.hxx"
#include "ToolOptions.hxx"
#include "ToolReport.hxx"

#include <iostream>
#include <string>
#include <vector>

#ifndef TEVRA_VERSION
// A build can define the version itself; without that, --version prints "tevra-vrml unknown".
#define TEVRA_VERSION "unknown"
#endif

namespace {

// One row per command. Run gets the arguments after the command name, and what it returns becomes
// the exit code; main turns a UsageError thrown by a dispatched command into code 2.
struct Command
{
  const char* Name;
  const char* Synopsis;
  // The usage comes first and is closed by a blank line, because UsageFailure prints the text up
  // to there.
  const char* Help;
  int (*Run)(const std::vector<std::string>& theArguments);
};

// The usage text, the lookup and `help` all read this table, so a new row is enough to add a
// command. Rows print in this order.
const Command THE_COMMANDS[] = {
  {"info", "info FILE|DIR...   print what VRML files hold (counts, extent, header, warnings)", tevra::tool::THE_INFO_HELP,
   &tevra::tool::RunInfoCommand},
  {"convert", "convert IN OUT     write a VRML file as VRML 2.0; DIR OUTDIR converts a folder",
   tevra::tool::THE_CONVERT_HELP, &tevra::tool::RunConvertCommand},
};

//! Subjects of `help TOPIC` beside the commands.
struct Topic
{
  const char* Name;
  const char* Synopsis;
  // Printed as it stands, so it has to bring its own last line end.
  const char* Text;
};

// main looks here before it tries the commands, so a topic with the name of a command would hide
// that command from `help NAME`.
const Topic THE_TOPICS[] = {
  {"units", "units              the length units of files read and written",
   "Lengths in VRML files are metres unless --unit says otherwise; the model is in\n"
   "millimetres. --unit takes mm, cm, m, in, ft, or a length such as 2.54mm, 0.1in (the\n"
   "unit of many board design exports) or 0.001 (a bare number is in metres). --scale F\n"
   "multiplies every length read. convert writes in the unit read unless --out-unit says\n"
   "otherwise.\n"},
  {"lists", "lists              batches from lists of files (--files-from, --base, -0)",
   "--files-from LIST reads the inputs from LIST (- for standard input), one path a line;\n"
   "blank lines and lines that begin with # are passed over. With -0 the paths end with a\n"
   "NUL byte, as find -print0 writes them. convert places each output below OUTDIR where\n"
   "its input lies below --base (default: the current folder), whether the path is\n"
   "absolute, relative or climbs with ..; a file outside the base is refused. A batch run\n"
   "again with --skip-existing converts only what is missing, so a cancelled run, or\n"
   "GNU parallel handing out parts of a list, can be resumed.\n"},
  {"messages", "messages           how problems are reported, and the exit codes",
   "Every problem is one line on standard error: \"tevra-vrml: FILE: message\", or\n"
   "\"tevra-vrml: FILE:LINE:COLUMN: message\" where a place in the file is known; warnings\n"
   "say \"warning:\" after the place. Warnings that repeat are folded into one line with\n"
   "a count; --verbose shows each, and where a parse stopped. -q prints errors only.\n"
   "Exit codes: 0 done, 1 a file could not be read or written, 2 a usage error, 130\n"
   "cancelled.\n"},
};

// The stream is the caller's choice: main passes std::cout when help was asked for and std::cerr
// when no command was given.
void PrintUsage(std::ostream& theStream)
{
  theStream << "usage: tevra-vrml COMMAND [OPTIONS] [ARGS]\n\ncommands:\n";
  for (const Command& aCommand : THE_COMMANDS) {
    theStream << "  " << aCommand.Synopsis << "\n";
  }
  theStream << "  help COMMAND       show the options and examples of a command\n"
               "\n"
               "help topics:\n";
  for (const Topic& aTopic : THE_TOPICS) {
    theStream << "  " << aTopic.Synopsis << "\n";
  }
  theStream << "\n"
               "  -h, --help         show this text\n"
               "  --version          show the version\n"
               "\n"
               "examples:\n"
               "  tevra-vrml info model.wrl\n"
               "  tevra-vrml convert model.wrz model.wrl\n"
               "  tevra-vrml convert models/ converted/\n"
               "  tevra-vrml help units\n"
               "\n"
               "exit codes: 0 done, 1 a file could not be read or written, 2 a usage error, 130 cancelled\n"
               "\n";
  tevra::tool::PrintFormats(theStream);
}

// The match is exact and case counts. The pointer is into the constant table, so it stays valid
// for the whole run; nullptr means no such command.
const Command* FindCommand(const std::string& theName)
{
  for (const Command& aCommand : THE_COMMANDS) {
    if (theName == aCommand.Name) {
      return &aCommand;
    }
  }
  return nullptr;
}

// theCommand is null when the error came before a command was found. The return value is the exit
// code, so callers can return the call itself.
int UsageFailure(const std::string& theMessage, const Command* theCommand)
{
  std::cerr << tevra::tool::ProblemLine(std::string(), theMessage);
  if (theCommand != nullptr) {
    const std::string aHelp = theCommand->Help;
    // The + 1 keeps the line end of the last usage line: in "usage: X\n\nmore" the blank line is
    // found at 8, and 9 characters are printed. Without a blank line npos + 1 wraps to 0, and
    // nothing of the help is printed.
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
    for (const Topic& aTopic : THE_TOPICS) {
      if (std::string(theArgv[2]) == aTopic.Name) {
        std::cout << aTopic.Text;
        return 0;
      }
    }
    const Command* aCommand = FindCommand(theArgv[2]);
    if (aCommand == nullptr) {
      return UsageFailure("unknown command or topic '" + std::string(theArgv[2]) + "'", nullptr);
    }
    // Runs the command as if --help had been typed after it, so both ways reach the same text.
    return aCommand->Run({"--help"});
  }
  const Command* aCommand = FindCommand(aName);
  if (aCommand == nullptr) {
    return UsageFailure("unknown command '" + aName + "'", nullptr);
  }
  try {
    // Skips the program and command names. The check for theArgc < 2 above makes this range valid;
    // with no further arguments it is empty.
    return aCommand->Run(std::vector<std::string>(theArgv + 2, theArgv + theArgc));
  } catch (const tevra::tool::UsageError& anError) {
    return UsageFailure(anError.what(), aCommand);
  }
}
