/*
 * Runs the command-line tool once per check through RunTool and judges it by its exit code and the
 * text it printed. One test covers runs that must succeed: the general help, the version and the
 * help of each command. The other feeds a table of wrong command lines and expects exit code 2
 * with a message that names the mistake. Texts are matched as substrings, so a change to the
 * wording of the tool's help or messages has to be made here too.
 */
#include "ToolRun.hxx"

#include <gtest/gtest.h>

#include <string>

TEST(ToolUsage, HelpAndVersion)
{
  const ToolRun aHelp = RunTool("--help");
  EXPECT_EQ(aHelp.ExitCode, 0);
  for (const char* aPart : {"info FILE...", "convert IN OUT", "examples:", "exit codes: 0 done, 1 ", "130 cancelled",
                            "read .wrl .wrz .vrml (each also .gz), write .wrl  (libTevraVRML.so)"}) {
    EXPECT_TRUE(Contains(aHelp.Output, aPart)) << aPart << "\n" << aHelp.Output;
  }
  // The libraries of the language bindings beside the plug-in are no news on every run.
  EXPECT_FALSE(Contains(RunTool("info " + Quoted(ToolFixture("samples/cube.wrl"))).Output, "skipped"));

  const ToolRun aVersion = RunTool("--version");
  EXPECT_EQ(aVersion.ExitCode, 0);
  // With a start position of 0, rfind can only match at the very beginning, so this checks the
  // prefix and leaves the version number open.
  EXPECT_EQ(aVersion.Output.rfind("tevra-vrml ", 0), 0u) << aVersion.Output;

  // Each command's help, by `help COMMAND` or `COMMAND --help`, with its options and examples.
  for (const char* aCommand : {"help info", "info --help", "help convert", "convert -h"}) {
    const ToolRun aRun = RunTool(aCommand);
    EXPECT_EQ(aRun.ExitCode, 0) << aCommand;
    EXPECT_TRUE(Contains(aRun.Output, "options:")) << aCommand;
    EXPECT_TRUE(Contains(aRun.Output, "examples:")) << aCommand;
  }
  EXPECT_TRUE(Contains(RunTool("help convert").Output, "parallel --pipe"));
}

TEST(ToolUsage, UsageErrorsExitWithTwoAndSayWhat)
{
  const std::string aCube = Quoted(ToolFixture("samples/cube.wrl"));
  // Arguments is a std::string because most rows are joined with the quoted cube path. In the row
  // with `-j`, the option takes the cube path as its value, so the complaint is about the number
  // and not about a missing output.
  const struct
  {
    std::string Arguments;
    const char* Said;
  } THE_CASES[] = {
    {"", "usage: tevra-vrml COMMAND"},
    {"frobnicate", "unknown command 'frobnicate'"},
    {"help frobnicate", "unknown command 'frobnicate'"},
    {"info", "info needs at least one FILE"},
    {"info --frobnicate " + aCube, "unknown option '--frobnicate'"},
    {"info --segments 2 " + aCube, "--segments takes a whole number from 3 to 2048, not '2'"},
    {"info --segments many " + aCube, "--segments takes a whole number"},
    {"info --threads 0 " + aCube, "--threads takes a whole number from 1 to 1024, not '0'"},
    {"info -q -v " + aCube, "--quiet and --verbose do not go together"},
    {"convert " + aCube, "convert needs an input and an output"},
    {"convert " + aCube + " a.wrl b.wrl", "convert needs an input and an output"},
    {"convert --unit parsec " + aCube + " x.wrl", "--unit takes mm, cm, m, in or ft, not 'parsec'"},
    {"convert --out-unit parsec " + aCube + " x.wrl", "--out-unit takes mm, cm, m, in or ft"},
    {"convert -j " + aCube + " x.wrl", "--jobs takes a whole number"},
    {"convert " + aCube + " x.wrl --jobs", "option --jobs needs a value"},
    {"convert --files-from list.txt", "convert --files-from LIST needs one OUTDIR"},
    {"convert --viewpoint=yes " + aCube + " x.wrl", "unknown option '--viewpoint=yes'"},
  };
  for (const auto& aCase : THE_CASES) {
    const ToolRun aRun = RunTool(aCase.Arguments);
    EXPECT_EQ(aRun.ExitCode, 2) << aCase.Arguments << "\n" << aRun.Output;
    // Said may be just the start of a message, as in the `many` row.
    EXPECT_TRUE(Contains(aRun.Output, aCase.Said)) << aCase.Arguments << "\n" << aRun.Output;
  }
}
