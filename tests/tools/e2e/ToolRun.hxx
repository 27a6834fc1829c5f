#ifndef ToolRun_HeaderFile
#define ToolRun_HeaderFile

// Runs the tevra-vrml tool the tests were built with and collects what it printed.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct ToolRun
{
  int ExitCode = -1;
  std::string Output; // stdout and stderr
};

inline ToolRun RunTool(const std::string& theArguments, const char* theRedirect = " 2>&1")
{
  const std::string aCommand = std::string(TEVRA_TOOL_PATH) + " " + theArguments + theRedirect;
  ToolRun aRun;
  FILE* aPipe = ::popen(aCommand.c_str(), "r");
  if (!aPipe) {
    return aRun;
  }
  std::array<char, 4096> aBuffer;
  std::size_t aRead = 0;
  while ((aRead = std::fread(aBuffer.data(), 1, aBuffer.size(), aPipe)) > 0) {
    aRun.Output.append(aBuffer.data(), aRead);
  }
  const int aStatus = ::pclose(aPipe);
  aRun.ExitCode = WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  return aRun;
}

#endif
