/*
 * Runs the tool's convert command, and info beside it, as a shell command and checks the exit
 * code, the printed text and the files left on disk. Convert() stores the last run and Output()
 * reads it, so a check on Output() belongs directly after its Convert(); a test that calls RunTool
 * itself keeps the result in a local and leaves Output() as it was. Inputs are fixture files or
 * text written into the test's own temporary folder, and outputs go into that folder too. Because
 * a second write to the same output fails without --force, the order of conversions within a test
 * matters.
 */
#include "ToolRun.hxx"

#include <support/TempFolder.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using tevra::test::ReadText;
using tevra::test::WriteText;

// GoogleTest builds a new fixture object for each test, so no test sees the folder or the last run
// of another.
class ConvertTool : public ::testing::Test
{
protected:
  //! Exit code of `tevra-vrml convert theArguments`; what it printed goes to Output().
  int Convert(const std::string& theArguments)
  {
    // Replaces the result of the run before, so text needed later has to be copied out of Output()
    // first.
    myRun = RunTool("convert " + theArguments);
    return myRun.ExitCode;
  }
  // A reference into myRun, not a copy: the next Convert() changes what it shows.
  const std::string& Output() const { return myRun.Output; }

  // Only builds the path; nothing is created, and the result is not quoted for the shell.
  std::string Temp(const std::string& theName) const { return (myFolder.Path() / theName).string(); }

  const tevra::test::TempFolder myFolder{"tevra_convert"};
  ToolRun myRun;
};

TEST_F(ConvertTool, WritesVrml2WithTextures)
{
  const fs::path anOutput = myFolder.Path() / "out" / "meshes.wrl";
  // convert does not make a missing output folder but fails with exit 1, so the folder has to be
  // there first.
  fs::create_directories(anOutput.parent_path());
  // An ASSERT, since the checks below read the file that this run writes.
  ASSERT_EQ(Convert(Quoted(ToolFixture("writer/meshes.wrl")) + " " + Quoted(anOutput.string())), 0) << Output();
  EXPECT_TRUE(Contains(Output(), "wrote " + anOutput.string() + ": 2 parts, 3 instances, 8 triangles")) << Output();
  const std::string aText = ReadText(anOutput);
  // rfind with position 0 can match only at the very start, so this means "begins with" and does
  // not search the whole text.
  EXPECT_EQ(aText.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_TRUE(Contains(aText, "url [ \"wood.png\" \"Textures/wood.png\" ]")) << aText;
  EXPECT_TRUE(fs::is_regular_file(anOutput.parent_path() / "Textures" / "wood.png"));

  // Into a folder: named after the input.
  const fs::path aFolder = myFolder.Path() / "into";
  fs::create_directories(aFolder);
  // Only the folder is given, so the name comes from the input with its extension replaced:
  // shared.wrz becomes shared.wrl.
  ASSERT_EQ(Convert(Quoted(ToolFixture("tools/shared.wrz")) + " " + Quoted(aFolder.string())), 0) << Output();
  EXPECT_TRUE(fs::is_regular_file(aFolder / "shared.wrl"));
}

TEST_F(ConvertTool, StandardInputAndOutputAndLayouts)
{
  // To standard output: the file alone there, the summary and the warning on standard error.
  const std::string aPiped = Temp("piped.wrl");
  // The shell sends standard output to the file and drops standard error, so a summary line that
  // strayed into standard output would land in piped.wrl and break the header check below.
  ASSERT_EQ(RunTool("convert " + Quoted(ToolFixture("writer/meshes.wrl")) + " - > " + Quoted(aPiped), " 2>/dev/null").ExitCode, 0);
  const std::string aText = ReadText(aPiped);
  EXPECT_EQ(aText.rfind("#VRML V2.0 utf8\n", 0), 0u) << aText;
  EXPECT_FALSE(Contains(aText, "DEF __")) << "the compact layout is the default: " << aText;
  // The order of the redirections matters: standard error first goes where standard output points,
  // then standard output is dropped. The other way round both would be lost and there would be no
  // warning to check.
  const ToolRun aWarned = RunTool("convert " + Quoted(ToolFixture("writer/meshes.wrl")) + " -", " 2>&1 >/dev/null");
  ASSERT_EQ(aWarned.ExitCode, 0) << aWarned.Output;
  EXPECT_TRUE(Contains(aWarned.Output, "texture images are not copied")) << aWarned.Output;
  // From standard input, in the reference layout: what the file gives.
  const std::string aFromInput = Temp("from_input.wrl");
  // Reads back what the first run wrote, so the same counts as for the fixture itself (2 parts, 3
  // instances, 8 triangles) show that the round trip lost nothing of them.
  ASSERT_EQ(Convert("--layout reference - " + Quoted(aFromInput) + " < " + Quoted(aPiped)), 0) << Output();
  EXPECT_TRUE(Contains(Output(), "2 parts, 3 instances, 8 triangles")) << Output();
  EXPECT_TRUE(Contains(ReadText(aFromInput), "DEF __")) << ReadText(aFromInput);
  // A wrong option value ends with 2, unlike a file that cannot be converted, which ends with 1.
  EXPECT_EQ(Convert("--layout tight " + Quoted(ToolFixture("writer/meshes.wrl")) + " " + Temp("x.wrl")), 2) << Output();
}

TEST_F(ConvertTool, Options)
{
  const std::string anOutput = Temp("shape.wrl");
  // The options stand after the two file names here and before them in other tests; both orders
  // have to work.
  ASSERT_EQ(Convert(Quoted(ToolFixture("writer/meshes.wrl")) + " " + anOutput + " --no-textures --viewpoint --out-unit mm"), 0) << Output();
  const std::string aText = ReadText(anOutput);
  EXPECT_FALSE(Contains(aText, "ImageTexture")) << aText;
  EXPECT_TRUE(Contains(aText, " Viewpoint {")) << aText;
  // The images would go into a Textures folder beside the output, which here is the temporary
  // folder itself.
  EXPECT_FALSE(fs::exists(myFolder.Path() / "Textures"));

  // --unit is the unit of the file read, --out-unit that of the file written (the same by default).
  const std::string aSource = Quoted(ToolFixture("model/shared.wrl"));
  // With --unit alone the output is written in the unit read, so the fixture's translation of 4
  // stays 4.
  ASSERT_EQ(Convert(aSource + " " + Temp("same.wrl") + " --unit mm"), 0) << Output();
  EXPECT_TRUE(Contains(ReadText(Temp("same.wrl")), "translation 4 0 0")) << ReadText(Temp("same.wrl"));
  // Without --unit the file is read in metres, so 4 becomes 4000 when millimetres are written.
  ASSERT_EQ(Convert(aSource + " " + Temp("mm.wrl") + " --out-unit mm"), 0) << Output();
  EXPECT_TRUE(Contains(ReadText(Temp("mm.wrl")), "translation 4000 0 0")) << ReadText(Temp("mm.wrl"));

  // A successful run with -q prints nothing at all, on standard error either.
  EXPECT_EQ(Convert("-q " + aSource + " " + Temp("quiet.wrl")), 0);
  EXPECT_EQ(Output(), "");

  // --scale multiplies what is read; the output keeps the unit read, so it comes out scaled.
  ASSERT_EQ(Convert(aSource + " " + Temp("scaled.wrl") + " --scale 2.5"), 0) << Output();
  // 4 * 2.5 = 10, with no unit conversion on top.
  EXPECT_TRUE(Contains(ReadText(Temp("scaled.wrl")), "translation 10 0 0")) << ReadText(Temp("scaled.wrl"));
  // A length as the unit: 0.1 inch read, millimetres written.
  ASSERT_EQ(Convert(aSource + " " + Temp("tenth.wrl") + " --unit 0.1in --out-unit mm"), 0) << Output();
  // 4 units of 0.1 inch are 0.4 inch, and 0.4 * 25.4 = 10.16 mm.
  EXPECT_TRUE(Contains(ReadText(Temp("tenth.wrl")), "translation 10.16 0 0")) << ReadText(Temp("tenth.wrl"));
}

// Large enough (a few MB, long lists) for the statements and the lists to be read on
// several cores: the written bytes do not depend on how many.
TEST_F(ConvertTool, ThreadsChangeNothingWritten)
{
  std::string aText = "#VRML V2.0 utf8\n";
  for (int aShape = 0; aShape < 4000; ++aShape) {
    // The remainder by 7 gives blue values from 0 to 0.75, so neighbouring shapes differ in
    // material while the values repeat over the file.
    aText += "Transform { translation " + std::to_string(aShape) + " 0 0 children Shape {\n"
             "  appearance Appearance { material Material { diffuseColor 0.5 0.25 " + std::to_string(aShape % 7 * 0.125) + " } }\n"
             "  geometry IndexedFaceSet { coord Coordinate { point [\n";
    // Mixes list lengths: shape 0 has 30000 points, the 39 others whose number divides by 100 have
    // 3000, and the remaining 3960 have 12. That gives both a few long lists and many short
    // statements.
    const int aPoints = aShape == 0 ? 30000 : aShape % 100 == 0 ? 3000 : 12;
    for (int aPoint = 0; aPoint < aPoints; ++aPoint) {
      aText += "    " + std::to_string(aPoint * 0.5) + " " + std::to_string(aPoint % 3) + " 0.125,\n";
    }
    aText += "  ] } coordIndex [";
    // A fan around point 0: the faces are 0 1 2, then 0 2 3 and so on, each closed by -1. n points
    // give n - 2 triangles, so 12 points give 10.
    for (int aPoint = 2; aPoint < aPoints; ++aPoint) {
      aText += " 0 " + std::to_string(aPoint - 1) + " " + std::to_string(aPoint) + " -1";
    }
    aText += " ] } } }\n";
  }
  const std::string anInput = Temp("many.wrl");
  WriteText(anInput, aText);
  // Guards the test itself: below 3 MiB the input might be too small to be split over threads, and
  // the comparison would prove nothing.
  ASSERT_GT(aText.size(), std::size_t(3) << 20);

  ASSERT_EQ(Convert("-q --threads 1 " + anInput + " " + Temp("one.wrl")), 0) << Output();
  ASSERT_EQ(Convert("-q --threads 4 " + anInput + " " + Temp("four.wrl")), 0) << Output();
  // Without --threads the tool chooses the number itself; that choice must not show in the output
  // either.
  ASSERT_EQ(Convert("-q " + anInput + " " + Temp("all.wrl")), 0) << Output();
  const std::string anOne = ReadText(Temp("one.wrl"));
  // Three empty or cut outputs would also be equal, so the reference has to have a plausible size
  // first.
  EXPECT_GT(anOne.size(), aText.size() / 2);
  // Compared inside EXPECT_TRUE rather than with EXPECT_EQ, so that a failure does not print
  // megabytes of text.
  EXPECT_TRUE(ReadText(Temp("four.wrl")) == anOne);
  EXPECT_TRUE(ReadText(Temp("all.wrl")) == anOne);
}

TEST_F(ConvertTool, AnExistingOutputIsReplacedOnlyWithForce)
{
  const std::string anOutput = Temp("kept.wrl");
  // The text is no VRML, so any write to the file, even a partial one, shows in the comparison
  // after the refused run.
  WriteText(anOutput, "precious");
  EXPECT_EQ(Convert(Quoted(ToolFixture("model/shared.wrl")) + " " + anOutput), 1);
  // Comparing the whole list of lines also proves that nothing else was printed.
  EXPECT_EQ(Lines(Output()), (std::vector<std::string>{"tevra-vrml: " + anOutput + ": the file exists (--force replaces it, --skip-existing passes over it)"}));
  EXPECT_EQ(ReadText(anOutput), "precious");
  EXPECT_EQ(Convert("--force " + Quoted(ToolFixture("model/shared.wrl")) + " " + anOutput), 0) << Output();
  EXPECT_EQ(ReadText(anOutput).rfind("#VRML V2.0 utf8\n", 0), 0u);
}

TEST_F(ConvertTool, OutputProblemsAreNamedBeforeReading)
{
  const std::string aSource = Quoted(ToolFixture("model/shared.wrl"));
  const struct
  {
    std::string Output;
    // The expected message without the "tevra-vrml: " prefix; empty marks a case that has to
    // succeed.
    std::string Said;
  } THE_CASES[] = {
    {Temp("no/such/x.wrl"), Temp("no/such/x.wrl") + ": no such folder " + Temp("no/such") + " (mkdir -p " + Temp("no/such") + " creates it)"},
    {Temp("x.obj"), Temp("x.obj") + ": VRML files are written with the extension .wrl (name the output " + Temp("x.wrl") + ")"},
    {Temp("x.vrml.gz"), Temp("x.vrml.gz") + ": VRML files are written with the extension .wrl (name the output " + Temp("x.wrl") + ")"},
    // A name that ends with a slash is a folder, to be made first.
    {Temp("out1/"), Temp("out1/") + ": no such folder (mkdir -p " + Temp("out1") + " creates it)"},
    {myFolder.Path().string(), ""}, // an existing folder: the output is named after the input
  };
  for (const auto& aCase : THE_CASES) {
    if (aCase.Said.empty()) {
      // Needs no --force: the refused cases before it wrote nothing, so shared.wrl does not exist
      // in the folder yet.
      EXPECT_EQ(Convert(aSource + " " + Quoted(aCase.Output)), 0) << Output();
      continue;
    }
    EXPECT_EQ(Convert(aSource + " " + Quoted(aCase.Output)), 1) << aCase.Output;
    EXPECT_EQ(Lines(Output()), (std::vector<std::string>{"tevra-vrml: " + aCase.Said}));
  }
}

// The message table: every kind of input the tool cannot read gives exit 1 and one line,
// "tevra-vrml: FILE[:LINE:COLUMN]: reason", the same from both commands; convert writes
// nothing. --verbose adds where a parse stopped.
TEST_F(ConvertTool, EachKindOfFailureGivesItsOneLine)
{
  // The compressed bytes as they are; the "cut.wrz" case below writes only their first half.
  const std::string aGzip = ReadText(ToolFixture("tools/shared.wrz"));
  const std::string aBrace = ToolFixture("frontend/stray_brace.wrl");
  // Serves twice: the case with ".." in its path goes through it, and it stays empty for the
  // checks on a folder without VRML files at the end.
  fs::create_directories(myFolder.Path() / "sub");
  const struct
  {
    std::string Input;
    std::string Line;
  } THE_CASES[] = {
    {Temp("missing.wrl"), Temp("missing.wrl") + ": no such file"},
    {myFolder.Path().string() + "/sub/../sub/../missing.wrl", Temp("missing.wrl") + ": no such file"}, // normalised
    {myFolder.Write("cube.obj", "v 0 0 0\n"), Temp("cube.obj") + ": not a VRML file name (read are .wrl, .wrz, .vrml (each also .gz); rename it if it is VRML)"},
    {myFolder.Write("empty.wrl", ""), Temp("empty.wrl") + ": empty file"},
    {myFolder.Write("blank.wrl", " \n\n"), Temp("blank.wrl") + ": empty file (blanks only)"},
    {myFolder.Write("scene.x3dv.wrl", "#X3D V3.0 utf8\nShape {}\n"), Temp("scene.x3dv.wrl") + ": X3D encoding, not read"},
    {myFolder.Write("scene.xml.wrl", "<?xml version=\"1.0\"?>\n<X3D/>\n"), Temp("scene.xml.wrl") + ": X3D encoding, not read"},
    {ToolFixture("frontend/no_header.wrl"),
     ToolFixture("frontend/no_header.wrl") + ": not VRML: it does not begin with a header line such as \"#VRML V2.0 utf8\""},
    {myFolder.Write("v3.wrl", "#VRML V3.0 utf8\n"), Temp("v3.wrl") + ": VRML version 3, not read (this reader reads VRML 1.0 and 2.0)"},
    {aBrace, aBrace + ":3:5: unexpected \"}\""},
    {myFolder.Write("cut.wrz", aGzip.substr(0, aGzip.size() / 2)), Temp("cut.wrz") + ": the gzip data is truncated"},
  };
  for (const auto& aCase : THE_CASES) {
    // Both commands run on each input, and since convert must leave no out.wrl, the same output
    // name serves every case without --force.
    for (const std::string& aCommand : {"info " + Quoted(aCase.Input), "convert " + Quoted(aCase.Input) + " " + Quoted(Temp("out.wrl"))}) {
      const ToolRun aRun = RunTool(aCommand);
      EXPECT_EQ(aRun.ExitCode, 1) << aCommand;
      EXPECT_EQ(Lines(aRun.Output), (std::vector<std::string>{"tevra-vrml: " + aCase.Line})) << aCommand;
      EXPECT_FALSE(fs::exists(Temp("out.wrl")));
    }
  }
  // A folder: info reads the files below it, convert converts them into a folder.
  EXPECT_EQ(RunTool("info " + Quoted(Temp("sub"))).Output,
            "tevra-vrml: " + Temp("sub") + ": no VRML files below it (read are .wrl, .wrz, .vrml (each also .gz))\n");
  // The output's .wrl name makes it a file, and a folder of inputs cannot go into one file; the
  // message names the form that works.
  EXPECT_EQ(RunTool("convert " + Quoted(Temp("sub")) + " " + Quoted(Temp("out.wrl"))).Output,
            "tevra-vrml: " + Temp("sub") + ": a folder, which converts into a folder, not into the file " + Temp("out.wrl")
              + " (tevra-vrml convert " + Temp("sub") + " OUTDIR)\n");
  // JSON carries the same reason.
  const ToolRun aJson = RunTool("info --json " + Quoted(Temp("empty.wrl")), " 2>/dev/null");
  // Standard error is dropped, so the reason must stand in the JSON on standard output as well.
  EXPECT_TRUE(Contains(aJson.Output, "\"error\": \"" + Temp("empty.wrl") + ": empty file\"")) << aJson.Output;
}

TEST_F(ConvertTool, VerboseShowsWhereTheParseStopped)
{
  const std::string anInput = ToolFixture("frontend/stray_brace.wrl");
  EXPECT_EQ(Convert("-v " + Quoted(anInput) + " " + Quoted(Temp("out.wrl"))), 1);
  // Column 5 counts from 1, so four blanks stand before the brace and before the caret under it.
  EXPECT_EQ(Output(), "tevra-vrml: " + anInput + ":3:5: unexpected \"}\"\n"
                        "    } # a brace too many\n"
                        "    ^\n");
  EXPECT_FALSE(fs::exists(Temp("out.wrl")));
}

// A gzip-compressed file reads like its plain twin, whatever its name says.
TEST_F(ConvertTool, GzipReadsLikeThePlainTwinUnderEveryName)
{
  const ToolRun aPlain = RunTool("info --json " + Quoted(ToolFixture("model/shared.wrl")), " 2>&1");
  ASSERT_EQ(aPlain.ExitCode, 0) << aPlain.Output;
  const std::size_t aStart = aPlain.Output.find("\"counts\"");
  // Cuts from "counts" up to its first closing brace. The whole JSON could not be compared, as the
  // input's name and size in bytes differ between the twins; the cut relies on counts holding no
  // nested object.
  const std::string aCounts = aPlain.Output.substr(aStart, aPlain.Output.find('}', aStart) - aStart);
  for (const char* aName : {"twin.wrz", "twin.wrl.gz", "twin.wrl", "TWIN.WRZ", "twin.vrml"}) {
    const std::string aPath = Temp(aName);
    // Overwriting is needed where the file system ignores case: there twin.wrz and TWIN.WRZ are
    // one file, and the second copy would fail.
    fs::copy_file(ToolFixture("tools/shared.wrz"), aPath, fs::copy_options::overwrite_existing);
    const ToolRun anInfo = RunTool("info --json " + Quoted(aPath), " 2>&1");
    EXPECT_EQ(anInfo.ExitCode, 0) << aName << ": " << anInfo.Output;
    EXPECT_TRUE(Contains(anInfo.Output, aCounts)) << aName << ": " << anInfo.Output;
    EXPECT_TRUE(Contains(anInfo.Output, "\"header\": \"#VRML V2.0 utf8\"")) << anInfo.Output;
    // Each round writes the same twin_out.wrl, hence --force.
    EXPECT_EQ(Convert(Quoted(aPath) + " " + Quoted(Temp("twin_out.wrl")) + " --force"), 0) << aName << ": " << Output();
  }
}

// A stranger's texture outside the file's folder is not copied unless allowed.
TEST_F(ConvertTool, TexturesOutsideTheInputsFolderAreNotCopiedUnlessAllowed)
{
  const std::string anOutput = Temp("stolen/out.wrl");
  fs::create_directories(myFolder.Path() / "stolen");
  // A refused texture is a warning, not a failure: the shape is still written and the exit code is
  // 0.
  ASSERT_EQ(Convert(Quoted(ToolFixture("tools/passwd_texture.wrl")) + " " + Quoted(anOutput)), 0) << Output();
  EXPECT_TRUE(Contains(Output(), "tevra-vrml: " + ToolFixture("tools/passwd_texture.wrl") + ":4:53: warning: texture \"/etc/passwd\" lies outside the folder of the file and is not used (--allow-outside follows it)")) << Output();
  EXPECT_FALSE(fs::exists(myFolder.Path() / "stolen" / "Textures"));
  // The reference is dropped from the output too, not just the copying of the image.
  EXPECT_FALSE(Contains(ReadText(anOutput), "passwd"));

  // The same refusal at many places is one line with a count, and each place with --verbose;
  // an inline outside the folder is refused the same way.
  std::string aMany = "#VRML V2.0 utf8\n";
  for (int i = 0; i < 4; ++i) {
    aMany += "Shape { appearance Appearance { texture ImageTexture { url \"/etc/passwd\" } } geometry Box { } }\n";
  }
  aMany += "Inline { url \"../beside.wrl\" }\n";
  // The file exists and is good VRML, so only its place above m/ can be the reason for not reading
  // it.
  myFolder.Write("beside.wrl", "#VRML V2.0 utf8\nShape { geometry Box { } }\n");
  fs::create_directories(myFolder.Path() / "m");
  const std::string aManyPath = myFolder.Write("m/many.wrl", aMany);
  ASSERT_EQ(Convert(Quoted(aManyPath) + " " + Quoted(Temp("many_out.wrl"))), 0) << Output();
  // The 48 triangles are four boxes of 12; had the inline been followed there would be 5 parts and
  // 60. The total of 5 warnings is the four textures plus the inline, although the textures share
  // one line.
  EXPECT_EQ(Lines(Output()),
            (std::vector<std::string>{
              "wrote " + Temp("many_out.wrl") + ": 4 parts, 4 instances, 48 triangles, 0 segments, 0 points",
              "tevra-vrml: " + aManyPath + ":2:59: warning: texture \"/etc/passwd\" lies outside the folder of the file and is not used (--allow-outside follows it) (4 times)",
              "tevra-vrml: " + aManyPath + ":6:14: warning: inline \"" + Temp("beside.wrl") + "\" lies outside the folder of the file and is not read (--allow-outside follows it)",
              "tevra-vrml: " + aManyPath + ": warnings: 5 (path outside the file's folder: 5); --verbose shows them"}))
    << Output();
  // The output exists from the run before, so -f is joined to -v.
  ASSERT_EQ(Convert("-vf " + Quoted(aManyPath) + " " + Quoted(Temp("many_out.wrl"))), 0) << Output();
  // One "wrote" line, four texture warnings and one inline warning; the line that points to
  // --verbose is gone.
  EXPECT_EQ(std::count(Output().begin(), Output().end(), '\n'), 6) << Output();

  // Files of one's own, outside the folder by an absolute path and by "..": used when allowed.
  fs::create_directories(myFolder.Path() / "in");
  // Only the first bytes of a PNG, which is enough here: the image has to exist and be copied, not
  // shown.
  myFolder.Write("above.png", "\x89PNG\r\n");
  myFolder.Write("in/scene.wrl", "#VRML V2.0 utf8\n"
                                 "Shape { appearance Appearance { texture ImageTexture { url \"../above.png\" } } geometry Box { } }\n"
                                 "Shape { appearance Appearance { texture ImageTexture { url \"" + Temp("above.png") + "\" } } geometry Sphere { } }\n");
  fs::create_directories(myFolder.Path() / "allowed");
  // --force allows replacing a file but does not create the folder for it.
  EXPECT_EQ(Convert(Quoted(Temp("in/scene.wrl")) + " " + Quoted(Temp("refused/out.wrl")) + " --force"), 1); // no folder yet
  fs::create_directories(myFolder.Path() / "refused");
  EXPECT_EQ(Convert(Quoted(Temp("in/scene.wrl")) + " " + Quoted(Temp("refused/out.wrl"))), 0) << Output();
  EXPECT_FALSE(fs::exists(myFolder.Path() / "refused" / "Textures"));
  // --allow-outside, and its old name.
  for (const char* anOption : {"--allow-outside ", "--allow-outside-textures --force "}) {
    // The second option string carries --force because the first round has already written
    // allowed/out.wrl.
    EXPECT_EQ(Convert(anOption + Quoted(Temp("in/scene.wrl")) + " " + Quoted(Temp("allowed/out.wrl"))), 0) << Output();
    // Looks for the bare word, so no path used in this loop may contain "outside" itself.
    EXPECT_FALSE(Contains(Output(), "outside")) << Output();
    // Both spellings of the path, relative and absolute, name one image, which keeps its own name
    // below Textures.
    EXPECT_TRUE(fs::is_regular_file(myFolder.Path() / "allowed" / "Textures" / "above.png"));
  }
}

} // namespace
