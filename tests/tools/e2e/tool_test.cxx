#include "ToolRun.hxx"

#include <gtest/gtest.h>

#include <string>

namespace {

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
  EXPECT_NE(aRun.Output.find("no such file"), std::string::npos) << aRun.Output;
  // Reported once, not also by the library's own stderr sink.
  EXPECT_EQ(aRun.Output.find("no such file"), aRun.Output.rfind("no such file"));
}

TEST(ToolInfo, ReadsTheBundledSample)
{
  const ToolRun aRun = RunTool("info " + Sample());
  EXPECT_EQ(aRun.ExitCode, 0) << aRun.Output;
  EXPECT_NE(aRun.Output.find("cube.wrl"), std::string::npos) << aRun.Output;
}
