/*
 * Exercises reading VRML files from disk and transferring the scene into a model, together with
 * the log records and diagnostics a read leaves behind. Each test reads a fixture or a small file
 * written to a temporary folder, then compares the return value, the captured log and the reader's
 * Diagnostics(). The order read, then transfer, matters: Transfer returns false until a read has
 * succeeded, and a later failed read leaves the earlier scene in place for it. Log captures are
 * scoped objects, so where one is created decides which records a test counts. Length units and
 * other parameters are set on the reader before the read they apply to.
 */
#include <Base_AnalyticsCollector.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <X3DGrouping_Transform.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_ReaderImpl.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace tevra;

namespace {

std::string Fixture(const char* theName)
{
  // The first operand is made a std::string because two string literals cannot be joined with +;
  // the rest then appends to it.
  return std::string(TEVRA_FIXTURES_DIR) + "/frontend/" + theName;
}

bool Read(VRML_Reader& theReader, const std::string& thePath)
{
  // Paths are kept as std::string in the tests and turned into the UTF-16 string here, so messages
  // can be compared with the very path passed in.
  return theReader.ReadFile(Base_UTF16String(thePath));
}


} // namespace

TEST(VRML_Reader, UnopenablePathsLogCouldNotOpenAStreamAndWhy)
{
  const test::TempFolder aDir("tevra_reader_unopenable");
  const std::string aGzip = test::ReadText(Fixture("one_shape_gzip.wrl"));
  // The first half keeps the gzip signature at the front, so the file is still taken for gzip, and
  // loses the end of the compressed data with its checksum. The failure therefore comes from
  // unpacking, while the path itself opens as a regular file.
  const std::string aTruncated = aDir.Write("cut.wrl.gz", aGzip.substr(0, aGzip.size() / 2));
  // Each pair holds a path and the reason expected for it. The folder path exists but is no file,
  // and the empty path is reported like a missing one.
  const std::pair<std::string, const char*> aCases[] = {
    {Fixture("missing.wrl"), "no such file"},
    {aDir.Path().string(), "not a regular file"},
    {std::string(), "no such file"},
    {aTruncated, "the gzip data is truncated"},
  };
  for (const auto& aCase : aCases) {
    // A new capture and a new reader for each case keep the record count below free of what
    // earlier cases logged.
    Base_ScopedLogCapture aCapture;
    VRML_Reader aReader;
    EXPECT_FALSE(Read(aReader, aCase.first)) << aCase.first;
    const std::vector<Base_LogRecord> aRecords = aCapture.Sink().Records();
    // ASSERT leaves the test when the count differs, which protects the accesses to records 0 and
    // 1 that follow.
    ASSERT_EQ(aRecords.size(), 2u) << aCase.first;
    EXPECT_EQ(aRecords[0].Text.ToUTF8(), "Could not open a stream");
    EXPECT_EQ(aRecords[0].Level, 4);
    EXPECT_FALSE(aRecords[0].Function.empty());
    // For the empty path the expected text is just ": no such file", since the part before the
    // colon is the path as given.
    EXPECT_EQ(aRecords[1].Text.ToUTF8(), aCase.first + ": " + aCase.second);
    // the same as one record
    const Base_ReadDiagnostics::Failure& aFailure = aReader.Diagnostics().LastFailure();
    EXPECT_TRUE(aFailure.CouldNotOpen);
    EXPECT_EQ(aFailure.Where.File, aCase.first);
    // No line or column goes with a file that could not be opened; only the file name is filled
    // in.
    EXPECT_FALSE(aFailure.Where.IsKnown());
    EXPECT_EQ(aFailure.Reason, aCase.second);
    EXPECT_EQ(aFailure.Message(), aRecords[1].Text.ToUTF8());
  }
}

TEST(VRML_Reader, NoUsableHeaderGivesFalseAndSaysSo)
{
  const test::TempFolder aDir("tevra_reader_header");
  const std::string anEmpty = aDir.Write("empty.wrl", "");
  // Each pair holds a path and the message after it. The blank file has characters but no content,
  // so its message differs from that of the zero-byte file. In the last case a byte order mark and
  // a blank precede the XML declaration, and the file must still be recognised as X3D.
  const std::pair<std::string, std::string> aCases[] = {
    {Fixture("version3.wrl"), ": VRML version 3, not read (this reader reads VRML 1.0 and 2.0)"},
    {Fixture("no_header.wrl"), ": not VRML: it does not begin with a header line such as \"#VRML V2.0 utf8\""},
    {anEmpty, ": empty file"},
    {aDir.Write("blank.wrl", "\r\n \t\n"), ": empty file (blanks only)"},
    {aDir.Write("x3d.wrl", "#X3D V3.3 utf8\nShape { }\n"), ": X3D encoding, not read"},
    {aDir.Write("xml.wrl", "\xEF\xBB\xBF <?xml version=\"1.0\"?><X3D/>"), ": X3D encoding, not read"},
  };
  for (const auto& aCase : aCases) {
    Base_ScopedLogCapture aCapture;
    VRML_Reader aReader;
    EXPECT_FALSE(Read(aReader, aCase.first)) << aCase.first;
    // One record here, against two for a path that cannot be opened: the stream did open, so the
    // "Could not open a stream" line is absent and CouldNotOpen stays false.
    ASSERT_EQ(aCapture.Sink().Size(), 1u) << aCase.first;
    EXPECT_EQ(aCapture.Sink().LastText(), aCase.first + aCase.second);
    EXPECT_EQ(aCapture.Sink().Records().front().Level, 4);
    const Base_ReadDiagnostics::Failure& aFailure = aReader.Diagnostics().LastFailure();
    EXPECT_FALSE(aFailure.CouldNotOpen);
    EXPECT_FALSE(aFailure.Where.IsKnown());
    // With no known place, Message() puts only the path before the reason, without line and column
    // numbers.
    EXPECT_EQ(aFailure.Message(), aCase.first + aCase.second);
  }
}

TEST(VRML_Reader, ReadsPlainGzippedAndNonAsciiNamedFiles)
{
  const test::TempFolder aDir("tevra_reader_names");
  // u8path takes the bytes as UTF-8 whatever the platform's narrow encoding is: C3 BC is a u with
  // diaeresis and E2 82 AC is the euro sign, which Latin-1 does not have.
  const std::filesystem::path aNonAscii = aDir.Path() / std::filesystem::u8path("w\xC3\xBCrfel \xE2\x82\xAC.wrl");
  std::filesystem::copy_file(Fixture("one_shape.wrl"), aNonAscii);
  // The three paths share one loop body, so the plain, gzipped and renamed copies must give the
  // same scene. The list needs std::string elements, which u8string() returns in C++17.
  for (const std::string& aPath : {Fixture("one_shape.wrl"), Fixture("one_shape_gzip.wrl"), aNonAscii.u8string()}) {
    Base_ScopedLogCapture aCapture;
    // The implementation class is used directly because the test looks into Document(), the scene
    // before it becomes a model.
    internal::VRML_ReaderImpl aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath))) << aPath << ": " << aCapture.Sink().LastText();
    ASSERT_FALSE(aReader.Document().IsNull());
    // DownCast gives a null handle when the root is of another type, hence the check before
    // Children() is called.
    const auto aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast(aReader.Document()->SceneGraph()->Root());
    ASSERT_FALSE(aRoot.IsNull());
    EXPECT_EQ(aRoot->Children().size(), 1u);
    ModelData_Model aModel;
    EXPECT_TRUE(aReader.Transfer(aModel));
    EXPECT_FALSE(aModel.IsEmpty());
  }
}

TEST(VRML_Reader, ParseErrorLogsTheFileTheReasonAndWhereAndKeepsTheScene)
{
  VRML_Reader aReader;
  // This read comes before the capture is created, so anything it logs stays out of the two
  // records expected below. It also supplies the scene that must survive the failure.
  ASSERT_TRUE(Read(aReader, Fixture("one_shape.wrl")));
  Base_ScopedLogCapture aCapture;
  const std::string aPath = Fixture("stray_brace.wrl"); // a `}` too many at line 3, column 5
  EXPECT_FALSE(Read(aReader, aPath));
  const std::vector<Base_LogRecord> aRecords = aCapture.Sink().Records();
  ASSERT_EQ(aRecords.size(), 2u);
  EXPECT_EQ(aRecords[0].Text.ToUTF8(), "Failed to decode file " + aPath + " due to: Invalid source");
  EXPECT_EQ(aRecords[0].Level, 4);
  // The excerpt is the source line followed by a caret under the reported column. Columns count
  // from 1, so four blanks before the caret stand for column 5.
  EXPECT_EQ(aRecords[1].Text.ToUTF8(), aPath + ":3:5: unexpected \"}\"\n"
                                               "    } # a brace too many\n"
                                               "    ^");
  EXPECT_EQ(aRecords[1].Level, 4);
  // the second line as one record, which the next read that succeeds clears
  const Base_ReadDiagnostics::Failure& aFailure = aReader.Diagnostics().LastFailure();
  EXPECT_FALSE(aFailure.CouldNotOpen);
  EXPECT_EQ(aFailure.Where.File, aPath);
  EXPECT_EQ(aFailure.Where.Line, 3u);
  EXPECT_EQ(aFailure.Where.Column, 5u);
  EXPECT_EQ(aFailure.Reason, "unexpected \"}\"");
  EXPECT_EQ(aFailure.Excerpt, "    } # a brace too many\n    ^");
  // The log record is the failure's message, a line break and the excerpt. The three must stay in
  // step, or the structured record and the log would tell different things.
  EXPECT_EQ(aFailure.Message() + "\n" + aFailure.Excerpt, aRecords[1].Text.ToUTF8());
  ModelData_Model aModel;
  // The failed read did not replace the scene, so this transfer still converts the shape from the
  // first file.
  EXPECT_TRUE(aReader.Transfer(aModel));
  EXPECT_FALSE(aModel.IsEmpty());
  ASSERT_TRUE(Read(aReader, Fixture("one_shape.wrl")));
  EXPECT_FALSE(aReader.Diagnostics().LastFailure().IsSet());
}

TEST(VRML_Reader, FailedReadKeepsTheEarlierScene)
{
  // A second reader that meets no failure gives the number of roots to compare with, so the test
  // does not depend on how a file is split into roots.
  VRML_Reader aReference;
  ASSERT_TRUE(Read(aReference, Fixture("one_shape.wrl")));
  ModelData_Model anExpected;
  ASSERT_TRUE(aReference.Transfer(anExpected));

  Base_ScopedLogCapture aCapture;
  VRML_Reader aReader;
  ASSERT_TRUE(Read(aReader, Fixture("one_shape.wrl")));
  // Two kinds of failure in a row: a path that cannot be opened, and a file that opens but is
  // refused for its header.
  EXPECT_FALSE(Read(aReader, Fixture("missing.wrl")));
  EXPECT_FALSE(Read(aReader, Fixture("version3.wrl")));
  ModelData_Model aModel;
  EXPECT_TRUE(aReader.Transfer(aModel));
  EXPECT_FALSE(aModel.IsEmpty());
  EXPECT_EQ(aModel.Roots().size(), anExpected.Roots().size());
}

TEST(VRML_Reader, TransferWithoutReadLeavesTheModelUntouched)
{
  VRML_Reader aReader;
  ModelData_Model aModel;
  // Marker values: had Transfer written units before finding that there is no scene, 7 and 8 would
  // be gone.
  aModel.SetOriginalFileUnits(7.0, 8.0);
  EXPECT_FALSE(aReader.Transfer(aModel));
  EXPECT_TRUE(aModel.IsEmpty());
  EXPECT_EQ(aModel.OriginalUnitCoefficient(), 7.0);
  EXPECT_EQ(aModel.OriginalSecondUnit(), 8.0);

  // A first read that fails leaves no scene either, so Transfer keeps refusing.
  EXPECT_FALSE(Read(aReader, Fixture("missing.wrl")));
  EXPECT_FALSE(aReader.Transfer(aModel));
}

TEST(VRML_ReaderParameters, MetresByDefaultAndCopiesShareOneImplementation)
{
  const VRML_ReaderParameters aParameters;
  EXPECT_EQ(aParameters.LengthUnit(), 2);
  // The coefficient is the number of millimetres in the unit: 1000 for a metre, and 25.4 for an
  // inch in the tests below.
  EXPECT_EQ(aParameters.UnitCoef(), 1000.0);

  VRML_Reader aReader;
  VRML_ReaderParameters aCopy = aReader.Parameters();
  // Equal Impl() values mean that both objects stand on one implementation, so the change made
  // through the copy shows in the reader.
  EXPECT_EQ(aCopy.Impl(), aReader.Parameters().Impl());
  aCopy.SetLengthUnit(Base_LengthUnit_Inch);
  EXPECT_EQ(aReader.Parameters().LengthUnit(), Base_LengthUnit_Inch);

  VRML_ReaderParameters anAssigned;
  // Assignment shares in the same way as copying: afterwards the target refers to the reader's
  // implementation and no longer to its own.
  anAssigned = aCopy;
  EXPECT_EQ(anAssigned.Impl(), aReader.Parameters().Impl());
}

TEST(VRML_Reader, TransferRecordsTheFileUnits)
{
  VRML_Reader aReader;
  aReader.Parameters().SetLengthUnit(Base_LengthUnit_Inch);
  ASSERT_TRUE(Read(aReader, Fixture("one_shape.wrl")));
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.Transfer(aModel));
  // One inch is 25.4 mm, so the model records the unit the file was read in.
  EXPECT_DOUBLE_EQ(aModel.OriginalUnitCoefficient(), 25.4);
  EXPECT_DOUBLE_EQ(aModel.OriginalSecondUnit(), aReader.Parameters().Impl()->AngleUnitCoef());
}

// Lengths are scaled in double precision: a point at 1 inch lies at 25.4 mm exactly, not
// at 25.399999618530273 (the coefficient once narrowed to single precision).
TEST(VRML_Reader, InchesScaleInDoublePrecision)
{
  const test::TempFolder aFolder("tevra_reader_units");
  const std::string aPath = aFolder.Write(
    "inch.wrl", "#VRML V2.0 utf8\nTransform { translation 1 0 0 children Shape { geometry IndexedFaceSet {\n"
                "  coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 -1 ] } } }\n");
  VRML_Reader aReader;
  aReader.Parameters().SetLengthUnit(Base_LengthUnit_Inch);
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.Transfer(aModel));
  const ModelData_ModelStatistics aStats = ModelData_ModelStatistics::Compute(aModel);
  // The translation of 1 and the point at 1 add up to 2 inches, 2 * 25.4 = 50.8. EXPECT_EQ is
  // deliberate: a tolerance could hide a coefficient that passed through a float. In y there is no
  // translation, so 1 inch gives 25.4.
  EXPECT_EQ(aStats.BoxMax.x, 50.8);
  EXPECT_EQ(aStats.BoxMax.y, 25.4);
}

TEST(VRML_ReaderImpl, ReadFileRecordsFormatAndParameters)
{
  internal::VRML_ReaderImpl aReader;
  Base_ScopedLogCapture aCapture; // the missing file's message stays out of the output
  // The result is not checked, since the file is missing. The parameters must be recorded even for
  // a read that fails.
  aReader.ReadFile(Base_UTF16String(Fixture("missing.wrl")));
  const auto aParams = Base_AnalyticsCollector::GlobalInstance().Params(aReader.EventToken());
  // At least two, because further parameters may follow; the first two are checked by position, so
  // their order counts. The "2" is the default length unit as text.
  ASSERT_GE(aParams.size(), 2u);
  EXPECT_EQ(aParams[0], std::make_pair(Base_String("format"), Base_String("vrml")));
  EXPECT_EQ(aParams[1].first, Base_String("reader.length_unit"));
  EXPECT_EQ(aParams[1].second, Base_String("2"));
}

TEST(VRML_Reader, PassedOverNodesAndTexturesAreWarnedWithTheirLineAndCounted)
{
  const test::TempFolder aDir("tevra_reader_warnings");
  std::string aText = "#VRML V2.0 utf8\nViewpoint { }\n";
  for (int i = 0; i < 7; ++i) {
    aText += "  Gadget { size 1 }\n"; // lines 3 to 9
  }
  aText += "Shape { appearance Appearance { texture ImageTexture { url \"nowhere.png\" } } geometry Box { } }\n";
  const std::string aPath = aDir.Write("warnings.wrl", aText);

  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  VRML_Reader aReader;
  ASSERT_TRUE(Read(aReader, aPath));
  const Base_ReadDiagnostics& aDiagnostics = aReader.Diagnostics();
  EXPECT_EQ(aDiagnostics.Count("unknown node type"), 7u);
  EXPECT_EQ(aDiagnostics.Count("viewpoint not converted"), 1u); // a VRML97 node, of a kind of its own
  EXPECT_EQ(aDiagnostics.Count("missing texture"), 1u);
  // 7 unknown nodes, 1 viewpoint and 1 texture make 9. Counting goes on for warnings that are no
  // longer logged one by one.
  EXPECT_EQ(aDiagnostics.Total(), 9u);
  EXPECT_EQ(aDiagnostics.FirstPlace("unknown node type").Line, 3u);
  EXPECT_EQ(aDiagnostics.FirstPlace("unknown node type").Column, 10u);
  EXPECT_EQ(aDiagnostics.FirstPlace("unknown node type").File, aPath);

  std::vector<std::string> aTexts;
  for (const Base_LogRecord& aRecord : aCapture.Sink().Records()) {
    EXPECT_EQ(aRecord.Level, Base_LogLevel_Warning);
    aTexts.push_back(aRecord.Text.ToUTF8());
  }
  // 1 + 5 + 1 + 1 = 8. A kind is logged singly five times; the other two gadgets appear only in
  // the summary, which comes last.
  ASSERT_EQ(aTexts.size(), 8u) << "the viewpoint, five unknown types, the texture, the summary";
  EXPECT_EQ(aTexts[0], aPath + ":2:11: \"Viewpoint\" passed over: it does not reach the model");
  EXPECT_EQ(aTexts[1], aPath + ":3:10: unknown node type \"Gadget\" passed over");
  EXPECT_EQ(aTexts[5], aPath + ":7:10: unknown node type \"Gadget\" passed over");
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix and
  // leaves the column open.
  EXPECT_EQ(aTexts[6].rfind(aPath + ":10:", 0), 0u) << aTexts[6];
  EXPECT_NE(aTexts[6].find("\"nowhere.png\" not found"), std::string::npos) << aTexts[6];
  EXPECT_EQ(aTexts[7], aPath + ": 2 more warnings of kind \"unknown node type\" (7 in all)");

  // The next read starts its own count.
  ASSERT_TRUE(Read(aReader, Fixture("one_shape.wrl")));
  EXPECT_TRUE(aReader.Diagnostics().IsEmpty());
}

TEST(VRML_Reader, UsesOfNamesNeverDefinedAreWarnedAtTheirFirstUse)
{
  const test::TempFolder aDir("tevra_reader_unresolved");
  const std::string aPath = aDir.Write("uses.wrl", "#VRML V2.0 utf8\n"
                                                   "DEF Known Shape { geometry Box { } }\n"
                                                   "Group { children [ USE Known, USE Lost ] }\n"
                                                   "Shape { appearance USE Gone\n"
                                                   "  geometry Box { } }\n"
                                                   "  USE Lost\n");
  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  VRML_Reader aReader;
  ASSERT_TRUE(Read(aReader, aPath));
  // Lost is used twice and Gone once, yet the count is 2: later uses of a name only raise the
  // number inside its message.
  EXPECT_EQ(aReader.Diagnostics().Count("unresolved USE"), 2u) << "one per name";
  std::vector<std::string> aTexts;
  for (const Base_LogRecord& aRecord : aCapture.Sink().Records()) {
    aTexts.push_back(aRecord.Text.ToUTF8());
  }
  // In the order of the first uses, each at the statement of its USE.
  EXPECT_EQ(aTexts, (std::vector<std::string>{
                      aPath + ":3:31: USE \"Lost\" names no DEF node; its 2 uses are left empty",
                      aPath + ":4:9: USE \"Gone\" names no DEF node; the use is left empty",
                    }));
  ModelData_Model aModel;
  EXPECT_TRUE(aReader.Transfer(aModel));
  // The node Known and its USE share one part, and the shape with the empty appearance is the
  // second. An unresolved USE adds nothing and does not stop the transfer.
  EXPECT_EQ(ModelData_ModelStatistics::Compute(aModel).Parts, 2u);

  // VRML 1.0 alike.
  const std::string aV1 = aDir.Write("uses1.wrl", "#VRML V1.0 ascii\nSeparator {\n  Cube { }\n  USE Lost\n}\n");
  // Without clearing, the records of the first file would remain in the sink next to those of this
  // read.
  aCapture.Sink().Clear();
  ASSERT_TRUE(Read(aReader, aV1));
  EXPECT_EQ(aReader.Diagnostics().Count("unresolved USE"), 1u);
  EXPECT_EQ(aCapture.Sink().LastText(), aV1 + ":4:3: USE \"Lost\" names no DEF node; the use is left empty");
}

TEST(VRML_Reader, TexturesOutsideTheFilesFolderAreUsedOnlyWhenAllowed)
{
  const test::TempFolder aDir("tevra_reader_outside");
  std::filesystem::create_directories(aDir.Path() / "scene");
  // The image lies beside the folder "scene", one level above the file that refers to it. Its
  // content is no picture, and it still counts as one texture when allowed.
  test::WriteText(aDir.Path() / "secret.png", "not an image");
  const std::string aPath =
    aDir.Write("scene/a.wrl", "#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url \"../secret.png\" } }"
                              " geometry Box { } }\n");
  for (const bool isAllowed : {true, false}) {
    Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
    VRML_Reader aReader;
    EXPECT_TRUE(aReader.Parameters().FollowOutsidePaths()) << "allowed by default";
    // The accessor returns a reference, so the switch is set by assignment. Each round has its own
    // reader and so starts from the default again.
    aReader.Parameters().FollowOutsidePaths() = isAllowed;
    ASSERT_TRUE(Read(aReader, aPath));
    ModelData_Model aModel;
    ASSERT_TRUE(aReader.Transfer(aModel));
    EXPECT_EQ(ModelData_ModelStatistics::Compute(aModel).Textures, isAllowed ? 1u : 0u);
    // The two counts are opposites: a texture is either taken without this warning or left out
    // with it.
    EXPECT_EQ(aReader.Diagnostics().Count("path outside the file's folder"), isAllowed ? 0u : 1u);
    if (!isAllowed) {
      ASSERT_EQ(aCapture.Sink().Size(), 1u);
      EXPECT_NE(aCapture.Sink().LastText().find("secret.png\" lies outside the folder of the file"), std::string::npos);
    }
  }
}
