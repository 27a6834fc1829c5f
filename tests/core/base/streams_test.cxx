/*
 * Tests the input stream, which gives a file's bytes or the inflated text of gzip data as one
 * block, and the output stream with the file and path helpers. Refused input is checked for the
 * problem it reports as well as for not opening. Most tests write their files to a temporary
 * folder held by the fixture class; the gzip data comes from a fixture file. The use of mkfifo and
 * /dev/full ties them to a Unix-like system.
 */
#include <Base_FileSystemHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_IFStream.hxx>
#include <Base_OFStream.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <string>
#include <utility>

#include <sys/stat.h>

using namespace tevra;

namespace {

// The text that box.wrz inflates to, 54 bytes; its size also serves as the limit in the gzip
// tests.
const std::string THE_BOX_TEXT = "#VRML V2.0 utf8\nShape { geometry Box { size 1 2 3 } }\n";

std::string Fixture(const char* theName)
{
  return std::string(TEVRA_FIXTURES_DIR) + "/base/" + theName;
}

using test::ReadText;

std::string Text(const Base_IFStream& theStream)
{
  // Built from pointer and size, so no closing NUL is needed. The result is a copy and stays valid
  // after the stream releases its bytes.
  return std::string(theStream.MMapData(), theStream.MMapSize());
}

class StreamsTest : public ::testing::Test
{
protected:
  std::string Write(const char* theName, const std::string& theBytes) const { return myFolder.Write(theName, theBytes); }

  // Each test runs on a fixture object of its own, so each makes its own TempFolder.
  const test::TempFolder myFolder{"tevra_streams"};
};

} // namespace

TEST_F(StreamsTest, MapsFilesAndRefusesWhatIsNoFile)
{
  const Base_IFStream aText(Base_UTF16String(Write("a.wrl", "abc")));
  ASSERT_TRUE(aText.IsOpen());
  EXPECT_EQ(Text(aText), "abc");
  EXPECT_FALSE(aText.IsInflated());

  const Base_IFStream anEmpty(Base_UTF16String(Write("empty.wrl", "")));
  ASSERT_TRUE(anEmpty.IsOpen());
  EXPECT_EQ(anEmpty.MMapSize(), 0u);
  // An empty file is open with size 0 and still has a pointer, so callers can tell it from a
  // failure.
  EXPECT_NE(anEmpty.MMapData(), nullptr);

  // A name with non-ASCII characters goes to the file system as UTF-8.
  const Base_IFStream aNonAscii(Base_UTF16String(Write("w\xC3\xBCrfel.wrl", "x")));
  EXPECT_TRUE(aNonAscii.IsOpen());

  EXPECT_EQ(aText.OpenProblem(), Base_IFStream::Problem_None);

  // What is no file does not open, and says why; a FIFO is refused without waiting for a writer.
  const std::string aFifo = (myFolder.Path() / "fifo.wrl").string();
  ASSERT_EQ(::mkfifo(aFifo.c_str(), 0600), 0);
  // A missing folder on the way and an empty name count as not found, just like a missing file.
  const std::pair<std::string, Base_IFStream::Problem> aRefused[] = {
    {myFolder.Path().string(), Base_IFStream::Problem_NotAFile},
    {aFifo, Base_IFStream::Problem_NotAFile},
    {(myFolder.Path() / "missing.wrl").string(), Base_IFStream::Problem_NotFound},
    {(myFolder.Path() / "missing" / "a.wrl").string(), Base_IFStream::Problem_NotFound},
    {"", Base_IFStream::Problem_NotFound},
  };
  for (const auto& aCase : aRefused) {
    const Base_IFStream aStream{Base_UTF16String(aCase.first)};
    EXPECT_FALSE(aStream.IsOpen()) << aCase.first;
    EXPECT_EQ(aStream.OpenProblem(), aCase.second) << aCase.first;
  }
  EXPECT_FALSE(Base_IFStream().IsOpen());
  // The system would stop at the NUL and open a.wrl.
  EXPECT_FALSE(Base_IFStream(Base_UTF16String(Write("a.wrl", "abc") + std::string(1, '\0') + ".txt")).IsOpen());
}

// Text given back behind a parse leaves the resident memory, not the stream: it reads as
// it did, the released part included; positions outside the bytes are no request.
TEST_F(StreamsTest, ReleasedBytesStayReadable)
{
  std::string aBytes;
  // Counts up to at least 3 MiB of text. The running numbers make the stretches differ, so bytes
  // read back from the wrong place would show.
  for (int i = 0; aBytes.size() < (std::size_t(3) << 20); ++i) {
    aBytes += std::to_string(i) + " ";
  }
  const Base_IFStream aStream(Base_UTF16String(Write("large.wrl", aBytes)));
  ASSERT_TRUE(aStream.IsOpen());
  EXPECT_EQ(Text(aStream), aBytes);
  aStream.ReleaseBefore(aStream.MMapData() + aStream.MMapSize() / 2);
  aStream.ReleaseBefore(aStream.MMapData() + aStream.MMapSize());
  // This address belongs to another buffer and the next one is null; both calls must leave the
  // stream as it is.
  aStream.ReleaseBefore(aBytes.data());
  aStream.ReleaseBefore(nullptr);
  EXPECT_EQ(Text(aStream), aBytes);
}

// Inflated text given back is gone for good: the stream says where what it keeps begins,
// and from there on the bytes are those inflated.
TEST_F(StreamsTest, InflatedBytesGivenBackAreGone)
{
  const Base_IFStream aFile(Base_UTF16String(Fixture("box.wrz")));
  ASSERT_TRUE(aFile.IsInflated());
  // Copied before the release, as the text to compare with afterwards.
  const std::string aText = Text(aFile);
  aFile.ReleaseBefore(aFile.MMapData() + aFile.MMapSize());
  EXPECT_EQ(aFile.Kept(), aFile.MMapData()) << "less than a page: nothing given back";
  EXPECT_EQ(Text(aFile), aText);

  std::string aGzip = ReadText(Fixture("box.wrz"));
  std::string aMembers;
  std::string anInflated;
  // Gzip members may follow one another and inflate to their joined texts. At 54 bytes each, 19419
  // members are needed to reach 1 MiB, which gives 1048626 bytes, enough for whole pages to be
  // given back.
  while (anInflated.size() < (std::size_t(1) << 20)) {
    aMembers += aGzip;
    anInflated += aText;
  }
  const Base_IFStream aLarge = Base_IFStream::FromBuffer(aMembers.data(), aMembers.size());
  ASSERT_TRUE(aLarge.IsInflated());
  ASSERT_EQ(Text(aLarge), anInflated);
  const std::size_t aHalf = aLarge.MMapSize() / 2;
  aLarge.ReleaseBefore(aLarge.MMapData() + aHalf);
  aLarge.ReleaseBefore(aLarge.MMapData() + 10); // behind what is given back: no request
  aLarge.ReleaseBefore(nullptr);
  const std::size_t aKept = static_cast<std::size_t>(aLarge.Kept() - aLarge.MMapData());
  // Release works in whole pages, so the kept part may begin somewhat before the position asked
  // for, but never after it. Here the position is 524313, and the kept part must begin above
  // 458777.
  EXPECT_GT(aKept, aHalf - 65536);
  EXPECT_LE(aKept, aHalf);
  // Only the bytes from Kept onwards are compared; those before it must not be read any more.
  EXPECT_EQ(std::string(aLarge.Kept(), aLarge.MMapSize() - aKept), anInflated.substr(aKept));
}

TEST_F(StreamsTest, InflatesGzipFilesAndBuffers)
{
  const Base_IFStream aFile(Base_UTF16String(Fixture("box.wrz")));
  ASSERT_TRUE(aFile.IsOpen());
  EXPECT_TRUE(aFile.IsInflated());
  EXPECT_EQ(Text(aFile), THE_BOX_TEXT);

  const std::string aGzip = ReadText(Fixture("box.wrz"));
  // The joined string is a temporary that is gone after this statement; the stream can still be
  // read because inflating made a copy.
  const Base_IFStream aTwoMembers = Base_IFStream::FromBuffer((aGzip + aGzip).data(), 2 * aGzip.size());
  ASSERT_TRUE(aTwoMembers.IsOpen());
  EXPECT_EQ(Text(aTwoMembers), THE_BOX_TEXT + THE_BOX_TEXT);

  // Inflating copies: the stream does not depend on the buffer any longer.
  std::string aCopy = aGzip;
  const Base_IFStream aFromCopy = Base_IFStream::FromBuffer(aCopy.data(), aCopy.size());
  // Overwrites the buffer at the same size, so a stream still reading from it would return x
  // characters.
  aCopy.assign(aCopy.size(), 'x');
  EXPECT_EQ(Text(aFromCopy), THE_BOX_TEXT);
}

TEST_F(StreamsTest, RefusesBrokenOrOversizedGzip)
{
  const std::string aGzip = ReadText(Fixture("box.wrz"));
  // The cases below index and cut these bytes, so a fixture that is too short stops the test here.
  ASSERT_GT(aGzip.size(), 20u);
  struct Case
  {
    std::string Bytes;
    std::size_t Limit;
    Base_IFStream::Problem Problem;
  };
  std::string aCorrupt = aGzip;
  // Flips four bits beyond the 10 fixed header bytes. The length stays the same, so the problem
  // reported is corruption and not truncation.
  aCorrupt[12] = static_cast<char>(aCorrupt[12] ^ 0x55);
  const std::size_t aNoLimit = Base_IFStream::DefaultMaxInflatedSize();
  // Losing the last byte alone already counts as truncated, although the compressed data before
  // the trailer is whole. The last case sets a limit of 53 for a text of 54 bytes.
  const Case aCases[] = {
    {aGzip.substr(0, aGzip.size() / 2), aNoLimit, Base_IFStream::Problem_GzipTruncated},
    {aGzip.substr(0, aGzip.size() - 1), aNoLimit, Base_IFStream::Problem_GzipTruncated}, // the trailer cut
    {aGzip.substr(0, 2), aNoLimit, Base_IFStream::Problem_GzipTruncated},                // magic only
    {aCorrupt, aNoLimit, Base_IFStream::Problem_GzipCorrupt},
    {aGzip, THE_BOX_TEXT.size() - 1, Base_IFStream::Problem_GzipTooLarge}, // one byte more than allowed
  };
  for (const Case& aCase : aCases) {
    // The bytes belong to aCases, which outlives the stream.
    const Base_IFStream aStream = Base_IFStream::FromBuffer(aCase.Bytes.data(), aCase.Bytes.size(), aCase.Limit);
    EXPECT_FALSE(aStream.IsOpen()) << aCase.Bytes.size();
    EXPECT_EQ(aStream.OpenProblem(), aCase.Problem) << aCase.Bytes.size() << ": " << Base_IFStream::Describe(aStream.OpenProblem());
  }
  // The limit is inclusive: exactly 54 bytes are still accepted.
  EXPECT_TRUE(Base_IFStream::FromBuffer(aGzip.data(), aGzip.size(), THE_BOX_TEXT.size()).IsOpen());
  // The same check through a file instead of a buffer: the first 30 bytes alone report the same
  // problem.
  const Base_IFStream aCut(Base_UTF16String(Write("bad.wrz", aGzip.substr(0, 30))));
  EXPECT_FALSE(aCut.IsOpen());
  EXPECT_EQ(aCut.OpenProblem(), Base_IFStream::Problem_GzipTruncated);
}

TEST_F(StreamsTest, OutputStreamsAndFileQueries)
{
  const std::string aPath = (myFolder.Path() / "out.wrl").string();
  {
    Base_OFStream anOut{Base_UTF16String(aPath)};
    ASSERT_TRUE(anOut.IsOpen());
    anOut.Stream() << "text\n";
    EXPECT_TRUE(anOut.Close());
    // A second Close has nothing left to close and returns false.
    EXPECT_FALSE(anOut.Close());
  }
  // Read only after Close, when the buffered text has reached the file.
  EXPECT_EQ(ReadText(aPath), "text\n");
  // What stays in the buffer until the file is closed is seen to be lost there.
  Base_OFStream aFull{Base_UTF16String("/dev/full")};
  ASSERT_TRUE(aFull.IsOpen());
  aFull.Stream() << "text\n";
  // The device opens normally but fails every write for lack of space. The five bytes wait in the
  // buffer, so it is Close that has to report the loss.
  EXPECT_FALSE(aFull.Close());
  EXPECT_TRUE(Base_FileSystemHelper::FileExists(Base_UTF16String(aPath)));
  // A folder exists but is not a file, so the answer is no.
  EXPECT_FALSE(Base_FileSystemHelper::FileExists(Base_UTF16String(myFolder.Path().string())));
  EXPECT_FALSE(Base_FileSystemHelper::FileExists(Base_UTF16String((myFolder.Path() / "none").string())));
  EXPECT_FALSE(Base_OFStream(Base_UTF16String(myFolder.Path().string())).IsOpen());
  // The missing parent folder is not created on opening.
  EXPECT_FALSE(Base_OFStream(Base_UTF16String((myFolder.Path() / "no" / "dir.wrl").string())).IsOpen());
  // Cut at the NUL, the name would be that of out.wrl, and the file written above would be opened
  // instead.
  EXPECT_FALSE(Base_OFStream(Base_UTF16String(aPath + std::string(1, '\0') + ".txt")).IsOpen());
}

TEST(Base_Helper, FileDirKeepsTheTrailingSeparator)
{
  struct Case
  {
    const char* Path;
    bool Result;
    const char* Dir;
  };
  // The folder is what stands up to and including the last separator: a/b/c.wrl gives a/b/, and
  // a/b/ gives itself. A bare name gives ./, so a file name can be appended to each result.
  const Case aCases[] = {
    {"a/b/c.wrl", true, "a/b/"}, {"/c.wrl", true, "/"}, {"c.wrl", true, "./"},
    {"a/b/", true, "a/b/"},      {"", false, "unchanged"},
  };
  for (const Case& aCase : aCases) {
    // Starts with a marker text, which shows that a failed call leaves the output argument alone.
    Base_UTF16String aDir("unchanged");
    EXPECT_EQ(Base_Helper::FileDir(Base_UTF16String(aCase.Path), aDir), aCase.Result) << aCase.Path;
    EXPECT_EQ(aDir.ToUTF8(), aCase.Dir) << aCase.Path;
  }
}
