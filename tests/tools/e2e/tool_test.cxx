#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ToolRun
{
  int ExitCode = -1;
  std::string Output; // stdout and stderr
};

// The tool is built beside the libraries: <build>/bin next to <build>/lib.
ToolRun RunTool(const std::string& theArguments)
{
  const std::string aCommand = std::string(TEVRA_PLUGIN_DIR) + "/../bin/tevra-vrml " + theArguments + " 2>&1";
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

std::string Sample()
{
  return std::string(TEVRA_FIXTURES_DIR) + "/samples/cube.wrl";
}

} // namespace

TEST(ToolInfo, UsageAndUnknownCommands)
{
  const ToolRun aHelp = RunTool("--help");
  EXPECT_EQ(aHelp.ExitCode, 0);
  EXPECT_NE(aHelp.Output.find("info FILE"), std::string::npos) << aHelp.Output;

  EXPECT_EQ(RunTool("").ExitCode, 2);
  EXPECT_EQ(RunTool("frobnicate").ExitCode, 2);
  EXPECT_EQ(RunTool("info").ExitCode, 2);
}

TEST(ToolInfo, FailurePrintsTheLoggedReason)
{
  const ToolRun aRun = RunTool("info " + std::string(TEVRA_FIXTURES_DIR) + "/missing.wrl");
  EXPECT_EQ(aRun.ExitCode, 1);
  EXPECT_NE(aRun.Output.find("Could not open a stream"), std::string::npos) << aRun.Output;
  // Reported once, not also by the library's own stderr sink.
  EXPECT_EQ(aRun.Output.find("Could not open a stream"), aRun.Output.rfind("Could not open a stream"));
}

TEST(ToolInfo, ReadsTheBundledSample)
{
  const ToolRun aRun = RunTool("info " + Sample());
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Output;
  EXPECT_NE(aRun.Output.find("cube.wrl"), std::string::npos) << aRun.Output;
}
