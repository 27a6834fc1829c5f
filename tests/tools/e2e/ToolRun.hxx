#ifndef ToolRun_HeaderFile
#define ToolRun_HeaderFile

// Runs the tevra-vrml tool the tests were built with and collects what it printed.

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

struct ToolRun
{
  int ExitCode = -1;
  std::string Output; // stdout and stderr, unless the redirect says otherwise
};

//! The tool these tests were built with.
inline std::string ToolPath()
{
  return TEVRA_TOOL_PATH;
}

//! theText as one word for the shell.
inline std::string Quoted(const std::string& theText)
{
  std::string aQuoted = "'";
  for (char aChar : theText) {
    aQuoted += aChar == '\'' ? std::string("'\\''") : std::string(1, aChar);
  }
  return aQuoted + "'";
}

//! Runs theCommand through the shell.
inline ToolRun RunShell(const std::string& theCommand)
{
  ToolRun aRun;
  FILE* aPipe = ::popen(theCommand.c_str(), "r");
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

//! `tevra-vrml theArguments` (arguments as the shell takes them).
inline ToolRun RunTool(const std::string& theArguments, const char* theRedirect = " 2>&1")
{
  return RunShell(ToolPath() + " " + theArguments + theRedirect);
}

//! The lines of theText, without their line ends.
inline std::vector<std::string> Lines(const std::string& theText)
{
  std::vector<std::string> aLines;
  std::istringstream aStream(theText);
  for (std::string aLine; std::getline(aStream, aLine);) {
    aLines.push_back(aLine);
  }
  return aLines;
}

inline bool Contains(const std::string& theText, const std::string& thePart)
{
  return theText.find(thePart) != std::string::npos;
}

inline std::string ToolFixture(const std::string& theName)
{
  return std::string(TEVRA_FIXTURES_DIR) + "/" + theName;
}

#endif
