// tevra-vrml: the command-line face of the VRML plug-in.

#include "ConvertCommand.hxx"
#include "InfoCommand.hxx"
#include "ToolFramework.hxx"

#include <iostream>
#include <string>
#include <vector>

namespace {

struct Command
{
  const char* Name;
  const char* Synopsis;
  int (*Run)(const std::vector<std::string>& theArguments);
};

const Command THE_COMMANDS[] = {
  {"info", "info FILE [--json] read a VRML file and print what the model holds", &tevra::tool::RunInfoCommand},
  {"convert", "convert IN OUT     write a VRML file as VRML 2.0 (--unit U, --viewpoint, --no-textures)", &tevra::tool::RunConvertCommand},
};

void PrintUsage(std::ostream& theStream)
{
  theStream << "usage: tevra-vrml COMMAND [ARGS]\n\ncommands:\n";
  for (const Command& aCommand : THE_COMMANDS) {
    theStream << "  " << aCommand.Synopsis << "\n";
  }
  theStream << "\n  --help             show this text\n\n";
  tevra::tool::PrintFormats(theStream);
}

} // namespace

int main(int theArgc, char** theArgv)
{
  if (theArgc < 2) {
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string aName = theArgv[1];
  if (aName == "--help" || aName == "-h" || aName == "help") {
    PrintUsage(std::cout);
    return 0;
  }
  for (const Command& aCommand : THE_COMMANDS) {
    if (aName == aCommand.Name) {
      return aCommand.Run(std::vector<std::string>(theArgv + 2, theArgv + theArgc));
    }
  }
  std::cerr << "tevra-vrml: unknown command '" << aName << "'\n";
  PrintUsage(std::cerr);
  return 2;
}
