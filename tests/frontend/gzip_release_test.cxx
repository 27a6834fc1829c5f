// A large gzip-compressed file reads as its text does: the inflated text given back
// behind the parse (on one thread and on the cores) takes nothing from the model, and
// the warnings keep their lines, also those told once their text is given back.

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_ReaderImpl.hxx>
#include <frontend/VRML_Writer.hxx>
#include <writer/VRMLBase_GzipStreamBuf.hxx>

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <support/SmallParallelParts.hxx>
#include <support/TempFolder.hxx>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <string>

namespace tevra {
namespace test {
namespace {

//! About theSize bytes of shapes in lines ending with theLineEnd, with the first warning
//! of each of a few kinds (nodes that do not reach the model, an index past its points)
//! well after the first megabytes, which the parse gives back.
std::string LargeText(std::size_t theSize, const std::string& theLineEnd)
{
  const std::pair<double, const char*> aLate[] = {
    {0.45, "DirectionalLight { }"}, {0.6, "Background { }"}, {0.8, "TimeSensor { }"}, {0.97, "NavigationInfo { type \"EXAMINE\" }"}};
  std::size_t aNextLate = 0;
  std::string aText = "#VRML V2.0 utf8" + theLineEnd;
  for (int aShape = 0; aText.size() < theSize; ++aShape) {
    const bool isDropping = aText.size() > theSize * 0.7 && aShape % 97 == 0;
    aText += "Transform { translation " + std::to_string(aShape % 50) + " 0 0 children Shape {" + theLineEnd
             + "  geometry IndexedFaceSet { coord Coordinate { point [" + theLineEnd;
    for (int i = 0; i < 200; ++i) {
      aText += "    " + std::to_string(i % 17) + ".5 " + std::to_string(i / 17) + " 0." + std::to_string(i % 9) + theLineEnd;
    }
    aText += "  ] } coordIndex [ ";
    for (int i = 0; i + 2 < 200; i += 3) {
      aText += std::to_string(i) + " " + std::to_string(i + 1) + " " + std::to_string(isDropping && i == 0 ? 999 : i + 2) + " -1 ";
    }
    aText += "] } } }" + theLineEnd;
    for (; aNextLate < std::size(aLate) && aText.size() > theSize * aLate[aNextLate].first; ++aNextLate) {
      aText += std::string("   ") + aLate[aNextLate].second + theLineEnd;
    }
  }
  return aText;
}

std::string Gzipped(const std::string& theText)
{
  std::ostringstream aBytes;
  {
    internal::VRMLBase_GzipStreamBuf aCompressor(aBytes);
    std::ostream aStream(&aCompressor);
    aStream.write(theText.data(), static_cast<std::streamsize>(theText.size()));
    aStream.flush();
    EXPECT_TRUE(aCompressor.Finish());
  }
  return aBytes.str();
}

//! The warnings with the file's name taken out, the model written as text.
std::string Outcome(const std::string& thePath, int theThreads, const TempFolder& theFolder)
{
  std::string aResult;
  tbb::task_arena(theThreads).execute([&] {
    Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
    internal::VRML_ReaderImpl aReader;
    ModelData_Model aModel;
    if (!aReader.ReadFile(Base_UTF16String(thePath)) || !aReader.Transfer(aModel)) {
      aResult = "refused";
      return;
    }
    for (const Base_LogRecord& aRecord : aCapture.Sink().Records()) {
      std::string aText = aRecord.Text.ToUTF8();
      const std::size_t aName = aText.find(thePath);
      if (aName != std::string::npos) {
        aText.replace(aName, thePath.size(), "FILE");
      }
      aResult += aText + "\n";
    }
    const std::string anOutput = (theFolder.Path() / "written.wrl").string();
    VRML_Writer aWriter;
    if (!aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()) || !aWriter.WriteFile(Base_UTF16String(anOutput))) {
      aResult += "not written";
      return;
    }
    aResult += ReadText(anOutput);
  });
  return aResult;
}

TEST(GzipRelease, LargeCompressedFilesReadAsTheirText)
{
  TempFolder aFolder("tevra_gzip_release");
  for (const std::string aLineEnd : {"\n", "\r\n"}) {
    SCOPED_TRACE(aLineEnd.size());
    const std::string aText = LargeText(std::size_t(24) << 20, aLineEnd);
    const std::string aPlain = aFolder.Write("large.wrl", aText);
    const std::string aCompressed = aFolder.Write("large.wrl.gz", Gzipped(aText));
    const std::string anExpected = Outcome(aPlain, 1, aFolder);
    for (const char* aKind : {"DirectionalLight", "Background", "TimeSensor", "NavigationInfo", "left out"}) {
      EXPECT_NE(anExpected.find(aKind), std::string::npos) << aKind;
    }
    EXPECT_NE(anExpected.find("FILE:"), std::string::npos) << "warnings with their lines: " << anExpected.substr(0, 300);
    for (const int aThreads : {1, 2, std::max(2, tbb::info::default_concurrency())}) {
      EXPECT_TRUE(Outcome(aCompressed, aThreads, aFolder) == anExpected) << aThreads << " threads";
    }
  }
}

//! About theSize bytes whose first lines hold a warning of each kind told only after the
//! parse has passed its text: a USE of no DEF (told when the read ends), an index past
//! its points (found by the transfer), and a ROUTE at the start of a group holding an
//! elevation grid of the wrong size, whose heights run past the text given back (told
//! once the grid and the group are read).
std::string LateWarningsText(std::size_t theSize)
{
  std::string aText = "#VRML V2.0 utf8\n"
                      "Transform { children [ USE NOWHERE ] }\n"
                      "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 999 -1 ] } }\n"
                      "Group { ROUTE A.b TO C.d\n"
                      "  children Shape { geometry ElevationGrid { height [\n";
  while (aText.size() < theSize * 4 / 5) {
    aText += "    0.5 1.5 2.5 3.5 4.5 5.5 6.5 7.5\n";
  }
  aText += "  ] xDimension -1 zDimension 3 } }\n}\n";
  for (int aShape = 0; aText.size() < theSize; ++aShape) {
    aText += "Shape { geometry IndexedFaceSet { coord Coordinate { point [ " + std::to_string(aShape % 7)
             + " 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 -1 ] } }\n";
  }
  return aText;
}

TEST(GzipRelease, WarningsToldAfterTheirTextIsGivenBackKeepTheirPlaces)
{
  TempFolder aFolder("tevra_gzip_late_places");
  const test::SmallParallelParts aSmallParts;
  const std::string aText = LateWarningsText(std::size_t(12) << 20);
  const std::string aPlain = aFolder.Write("late.wrl", aText);
  const std::string aCompressed = aFolder.Write("late.wrz", Gzipped(aText));
  const std::string anExpected = Outcome(aPlain, 1, aFolder);
  for (const char* aPlace : {"FILE:2:24: USE \"NOWHERE\"", "FILE:3:32: an index", "FILE:4:9: ROUTE", "FILE:5:43: an ElevationGrid"}) {
    EXPECT_NE(anExpected.find(aPlace), std::string::npos) << aPlace << " in " << anExpected.substr(0, 1000);
  }
  for (const int aThreads : {1, 2, std::max(2, tbb::info::default_concurrency())}) {
    const std::string anOutcome = Outcome(aCompressed, aThreads, aFolder);
    EXPECT_TRUE(anOutcome == anExpected) << aThreads << " threads:\n"
                                         << anOutcome.substr(0, 1000) << "\nnot\n" << anExpected.substr(0, 1000);
  }
}

} // namespace
} // namespace test
} // namespace tevra
