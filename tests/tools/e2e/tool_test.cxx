/*
 * Checks the tool's command line itself: help and version texts, the spellings an option may take,
 * the messages for wrong usage, and the bash completion. The tests start the real program with
 * RunTool and look at its exit code and printed text, so they hold the wording fixed as well as
 * the behaviour. The completion test takes its list of options from the help output, so a new
 * option is covered as soon as the help names it.
 */
#include "ToolRun.hxx"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

TEST(ToolUsage, HelpAndVersion)
{
  const ToolRun aHelp = RunTool("--help");
  EXPECT_EQ(aHelp.ExitCode, 0);
  for (const char* aPart : {"info FILE|DIR...", "convert IN OUT", "help topics:", "  units ", "  lists ", "  messages ", "examples:", "exit codes: 0 done, 1 ", "130 cancelled",
                            "read .wrl .wrz .vrml (each also .gz), write .wrl .wrz .wrl.gz  (libTevraVRML.so)"}) {
    EXPECT_TRUE(Contains(aHelp.Output, aPart)) << aPart << "\n" << aHelp.Output;
  }
  // The libraries of the language bindings beside the plug-in are no news on every run.
  EXPECT_FALSE(Contains(RunTool("info " + Quoted(ToolFixture("samples/cube.wrl"))).Output, "skipped"));

  const ToolRun aVersion = RunTool("--version");
  EXPECT_EQ(aVersion.ExitCode, 0);
  // rfind with start position 0 can match at the very beginning only, so this is a test for the
  // prefix.
  EXPECT_EQ(aVersion.Output.rfind("tevra-vrml ", 0), 0u) << aVersion.Output;

  // Each command's help, by `help COMMAND` or `COMMAND --help`, with its options and examples.
  for (const char* aCommand : {"help info", "info --help", "help convert", "convert -h"}) {
    const ToolRun aRun = RunTool(aCommand);
    EXPECT_EQ(aRun.ExitCode, 0) << aCommand;
    EXPECT_TRUE(Contains(aRun.Output, "options:")) << aCommand;
    EXPECT_TRUE(Contains(aRun.Output, "examples:")) << aCommand;
  }
  EXPECT_TRUE(Contains(RunTool("help convert").Output, "parallel --pipe"));
  for (const char* aTopic : {"units", "lists", "messages"}) {
    const ToolRun aRun = RunTool(std::string("help ") + aTopic);
    EXPECT_EQ(aRun.ExitCode, 0) << aTopic;
    // More than three lines are asked for, so a topic that prints little but a title does not
    // pass.
    EXPECT_GT(Lines(aRun.Output).size(), 3u) << aTopic;
  }
}

// The forms an option can take on the command line: each gives the same result.
TEST(ToolUsage, OptionForms)
{
  const std::string aCube = Quoted(ToolFixture("samples/cube.wrl"));
  const auto aBox = [](const std::string& theArguments) {
    const ToolRun aRun = RunTool("info --json " + theArguments, " 2>&1");
    // The exit code is checked for each form, so a rejected spelling is reported with its
    // arguments.
    EXPECT_EQ(aRun.ExitCode, 0) << theArguments << "\n" << aRun.Output;
    return aRun.Output.substr(aRun.Output.find("\"bbox_min\""), aRun.Output.find("}", aRun.Output.find("\"bbox_min\"")));
  };
  // Lengths: a unit word, a length, a bare number of metres, --scale; every form of one length agrees.
  const std::string aMillimetres = aBox("--unit mm " + aCube);
  // All of these come to one millimetre per file unit: 0.1 cm, 0.001 m, 1e-3 m, and 2 mm * 0.5 = 1
  // mm, where unit and scale multiply. --scale 0.001 alone fits too, because a file unit without
  // --unit is a metre.
  for (const char* aForm : {"--unit=mm", "--unit 1mm", "--unit 0.1cm", "--unit 0.001", "--unit=1e-3m", "--scale 0.001", "--unit 2mm --scale 0.5"}) {
    EXPECT_EQ(aBox(std::string(aForm) + " " + aCube), aMillimetres) << aForm;
  }
  // 0.1 inch is 2.54 mm, so the box must differ from the one above; this also shows that the
  // compared text depends on the unit at all.
  EXPECT_NE(aBox("--unit 0.1in " + aCube), aMillimetres);
  EXPECT_EQ(aBox("--unit 0.1in " + aCube), aBox("--unit 2.54mm " + aCube));
  // --threads 0 is every core, as without it; short options combine.
  for (const char* aForm : {"--threads 0", "--threads=1", "-q", "-q0 --files-from /dev/null"}) {
    // Stderr goes to the captured output first and stdout is thrown away after that, so an empty
    // result means no complaints. The cube is left out with --files-from, which accepts no FILE
    // besides.
    EXPECT_EQ(RunTool(std::string("info ") + aForm + " " + (Contains(aForm, "files-from") ? "" : aCube), " 2>&1 >/dev/null").Output, "")
      << aForm;
  }
}

TEST(ToolUsage, UsageErrorsExitWithTwoAndSayWhat)
{
  const std::string aCube = Quoted(ToolFixture("samples/cube.wrl"));
  // Said is a fragment that the output must contain, not the whole message. Some cases depend on
  // how words are consumed: -j takes the next word as its value, so the cube's path is what fails
  // as a number, and in -fx the known -f is accepted before x is refused.
  const struct
  {
    std::string Arguments;
    const char* Said;
  } THE_CASES[] = {
    {"", "usage: tevra-vrml COMMAND"},
    {"frobnicate", "unknown command 'frobnicate'"},
    {"help frobnicate", "unknown command or topic 'frobnicate'"},
    {"info", "info needs at least one FILE"},
    {"info --frobnicate " + aCube, "unknown option '--frobnicate'"},
    {"info --segments 2 " + aCube, "--segments takes a whole number from 3 to 2048, not '2'"},
    {"info --segments many " + aCube, "--segments takes a whole number"},
    {"info --threads -1 " + aCube, "--threads takes a whole number from 0 to 1024, not '-1'"},
    {"info -q -v " + aCube, "--quiet and --verbose do not go together"},
    {"convert " + aCube, "convert needs an input and an output"},
    {"convert " + aCube + " a.wrl b.wrl", "convert needs an input and an output"},
    {"convert --unit parsec " + aCube + " x.wrl", "--unit takes mm, cm, m, in, ft or a length such as 2.54mm, 0.1in or 0.001 (metres), not 'parsec'"},
    {"convert --out-unit parsec " + aCube + " x.wrl", "--out-unit takes mm, cm, m, in, ft or a length"},
    {"convert --scale 0 " + aCube + " x.wrl", "--scale takes a number above 0, not '0'"},
    {"convert -fx " + aCube + " x.wrl", "unknown option '-x' in '-fx'"},
    {"convert -f --skip-existing " + aCube + " x.wrl", "--force and --skip-existing do not go together"},
    {"convert --base . " + aCube + " x.wrl", "--base goes with --files-from"},
    {"info --files-from - " + aCube, "info --files-from LIST takes no FILE besides"},
    {"convert -j " + aCube + " x.wrl", "--jobs takes a whole number"},
    {"convert " + aCube + " x.wrl --jobs", "option --jobs needs a value"},
    {"convert --files-from list.txt", "convert --files-from LIST needs one OUTDIR"},
    {"convert --viewpoint=yes " + aCube + " x.wrl", "unknown option '--viewpoint=yes'"},
  };
  for (const auto& aCase : THE_CASES) {
    const ToolRun aRun = RunTool(aCase.Arguments);
    EXPECT_EQ(aRun.ExitCode, 2) << aCase.Arguments << "\n" << aRun.Output;
    EXPECT_TRUE(Contains(aRun.Output, aCase.Said)) << aCase.Arguments << "\n" << aRun.Output;
  }
}

// The bash completion offers every option each command's help names.
TEST(ToolUsage, CompletionKnowsEveryOption)
{
  std::ifstream aFile(std::string(TEVRA_FIXTURES_DIR) + "/../../tools/share/tevra-vrml.bash");
  // Stops here if the file is not found; otherwise the text would be empty and each option would
  // be reported as missing.
  ASSERT_TRUE(aFile.is_open());
  const std::string aCompletion((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
  // Group 2 is the bare option, long or of one character; group 1 takes the start, blank or comma
  // before it. From " -q, --quiet" the matches are -q and --quiet.
  const std::regex THE_OPTION("(^|[ ,])(--[a-z][a-z0-9-]*|-[a-z0-9])\\b");
  for (const char* aCommand : {"info", "convert"}) {
    const std::string aHelp = RunTool(std::string("help ") + aCommand).Output;
    // Only the part between the two headings is searched, so options in the example commands,
    // which may belong to other programs, are not counted.
    const std::string anOptions = aHelp.substr(aHelp.find("options:"), aHelp.find("examples:") - aHelp.find("options:"));
    std::size_t aCount = 0;
    for (std::sregex_iterator anOption(anOptions.begin(), anOptions.end(), THE_OPTION), anEnd; anOption != anEnd; ++anOption) {
      const std::string aName = (*anOption)[2].str();
      // A blank or quote is required on both sides, so "-f" is not satisfied by the "-f" inside
      // "--files-from". Option names hold letters, digits and hyphens, none of them special in a
      // regular expression here.
      EXPECT_TRUE(std::regex_search(aCompletion, std::regex("[ \"]" + aName + "[ \"]"))) << aCommand << " " << aName;
      ++aCount;
    }
    // Guards against an empty pass: if the help's layout changed and the pattern matched nothing,
    // the loop would check nothing.
    EXPECT_GT(aCount, 10u) << aCommand;
  }
}
