/*
 * Checks which file types the tool lists for its plug-ins, and that both commands refuse files no
 * plug-in handles.
 */
#include "ToolRun.hxx"

#include <gtest/gtest.h>

#include <string>

TEST(ToolFormats, HelpListsThePluginsTheFrameworkFound)
{
  const ToolRun aHelp = RunTool("--help");
  EXPECT_EQ(aHelp.ExitCode, 0);
  EXPECT_NE(aHelp.Output.find("read .wrl .wrz .vrml, write .wrl  (libTevraVRML.so)"), std::string::npos) << aHelp.Output;
}

TEST(ToolFormats, FilesOfAnotherFormatAreRefused)
{
  const ToolRun anInfo = RunTool("info " + std::string(TEVRA_FIXTURES_DIR) + "/samples/cube.obj");
  EXPECT_EQ(anInfo.ExitCode, 1);
  EXPECT_NE(anInfo.Output.find("no plug-in reads"), std::string::npos) << anInfo.Output;

  // The input has a supported name here, so the refusal is due to the .obj output alone.
  const ToolRun aConvert = RunTool("convert " + std::string(TEVRA_FIXTURES_DIR) + "/samples/cube.wrl /tmp/tevra_formats_test.obj");
  EXPECT_EQ(aConvert.ExitCode, 1);
  EXPECT_NE(aConvert.Output.find("no plug-in writes such files"), std::string::npos) << aConvert.Output;
}
