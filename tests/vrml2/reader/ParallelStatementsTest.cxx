// Large files are read on several cores, cut where top-level nodes seem to end; whatever
// the cut, the scene, the warnings and the errors are those of one thread.

#include "../ReadScene.hxx"

#include <writer/AddDrivers.hxx>
#include <writer/VRMLBase_Formatter.hxx>

#include <syntax/rules.hxx>
#include <vrml2/parser.hxx>

#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace tevra;
using tevra::test::SceneReader;
using tevra::test::TempFolder;

namespace {

//! What a read gives: the scene as the formatter writes it (structure, values, sharing
//! as DEF/USE), the warning counts and the messages logged.
struct ReadResult
{
  bool IsRead = false;
  std::string Scene;
  std::string Warnings;
  std::string Log;
};

ReadResult ReadOn(int theThreads, const std::string& thePath)
{
  ReadResult aResult;
  tbb::task_arena(theThreads).execute([&] {
    Base_ScopedLogCapture aCapture;
    SceneReader aReader;
    aResult.IsRead = aReader.ReadFile(Base_UTF16String(thePath));
    for (const Base_LogRecord& aRecord : aCapture.Sink().Records()) {
      aResult.Log += aRecord.Text.ToUTF8() + "\n";
    }
    for (const auto& aKind : aReader.Diagnostics().Counts()) {
      aResult.Warnings += aKind.first + "=" + std::to_string(aKind.second) + "\n";
    }
    if (aResult.IsRead) {
      std::ostringstream aText;
      internal::VRMLBase_Formatter aFormatter(aText);
      internal::AddDrivers(aFormatter.Drivers()); // (without drivers only the header is written)
      aFormatter.Format(new X3DBase_Document(new X3DBase_SceneGraph(aReader.Root())));
      aResult.Scene = aText.str();
    }
  });
  return aResult;
}

//! theUnit written again and again until the text passes the size read in parallel; "$"
//! in the unit becomes the number of the copy.
std::string Repeated(const std::string& theUnit, const std::string& theMiddle = std::string())
{
  std::string aText = "#VRML V2.0 utf8\n# parts\n";
  for (int i = 0; aText.size() < (std::size_t(5) << 19); ++i) {
    std::string aCopy = theUnit;
    for (std::size_t p = aCopy.find('$'); p != std::string::npos; p = aCopy.find('$', p)) {
      aCopy.replace(p, 1, std::to_string(i));
    }
    aText += aCopy;
    if (i == 20000 && !theMiddle.empty()) {
      aText += theMiddle;
    }
  }
  return aText;
}

TEST(VRML2ParallelStatements, OneThreadAndSeveralGiveTheSameScene)
{
  const std::string THE_UNITS[] = {
    // plain parts, names defined once and used before and after their definition
    "DEF T$ Transform { translation $ 0 0 children [ Shape { appearance Appearance { material DEF M$ Material { } } "
    "geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 -1 ] } } ] }\n"
    "Transform { children [ USE T$ Shape { appearance Appearance { material USE M$ } } ] }\nUSE S$\n"
    "DEF S$ Shape { geometry Box { size 1 2 $ } }\n",
    // one name defined again and again: each USE takes the definition in force
    "USE A\nDEF A Group { children [ Shape { geometry Sphere { radius $ } } ] }\nUSE A\n",
    // a field that waits for a name and is set again once the name is defined again: the
    // later value stays (the loop reads such a part on from there)
    "DEF L Appearance { material Material { } }\nShape { appearance USE L geometry Box { size $ 1 1 } "
    "appearance DEF L Appearance { material Material { shininess 0.$ } } }\nShape { appearance USE L }\n",
    // bodies that no driver reads, comments and strings with brackets, ROUTE lines, a
    // type glued to its brace, nodes that are no children
    "WorldInfo { info [ \"} ] {\" ] title \"{\" }\n# } ] a comment with brackets {\nROUTE A.b TO C.d\n"
    "Transform{children[Shape{geometry Cone{height $}}]}\nMaterial { diffuseColor 1 0 0 }\n"
    "Shape { appearance Appearance { texture ImageTexture { url \"no}such$.png\" } } }\n"
    "NavigationInfo { type [ \"ANY\" ] } Viewpoint { position 0 0 $ }\n",
    // strings over several lines, with brackets on lines of their own: a cut guessed
    // inside one is found out and read again
    "WorldInfo { title \"a\n}\n]\nb$\" info [ \"{\n{\n\" ] }\nDEF W$ Group { children [ Shape { geometry Box { } } ] }\n",
    // unreadable values and unknown nodes: warnings, counted and logged in text order
    "Group { children [ Shape { geometry IndexedFaceSet { coordIndex [ 0 1 x 2 ] } } Unknown$ { a [ { } ] } ] }\n",
  };
  // A PROTO, an EXTERNPROTO or an Inline in the middle that the cut's scan does not see:
  // it follows a quoted string longer than a part, and a stretch that begins inside the
  // string takes its closing quote for an opening one. The statements after the PROTO are
  // its instances; the files the others name are looked for (and warned of) by the loop.
  std::string aLongString = "'\n";
  while (aLongString.size() < (std::size_t(200) << 10)) {
    aLongString += "a line of a string that runs over many lines\n";
  }
  const std::pair<std::string, std::string> THE_MIDDLES[] = {
    {"Transform { children [ Late { } ] }\n", aLongString + "'\nPROTO Late [ ] { Group { children [ Shape { geometry Box { } } ] } }\n"},
    {"Transform { children [ Far { } ] }\n", aLongString + "'\nEXTERNPROTO Far [ ] \"far.wrl\"\n"},
    {"Transform { children [ Shape { geometry Box { size $ 1 1 } } ] }\n", aLongString + "'\nInline { url \"missing.wrl\" }\n"},
  };
  TempFolder aFolder("tevra_parallel_statements");
  std::vector<std::string> aTexts;
  for (const std::string& aUnit : THE_UNITS) {
    aTexts.push_back(Repeated(aUnit));
  }
  for (const auto& [aUnit, aMiddle] : THE_MIDDLES) {
    aTexts.push_back(Repeated(aUnit, aMiddle));
  }
  for (const std::string& aText : aTexts) {
    SCOPED_TRACE(aText.substr(24, 60));
    const std::string aPath = aFolder.Write("parts.wrl", aText);
    const ReadResult aOne = ReadOn(1, aPath);
    const ReadResult aMany = ReadOn(4, aPath);
    ASSERT_TRUE(aOne.IsRead) << aOne.Log;
    EXPECT_EQ(aMany.IsRead, aOne.IsRead);
    EXPECT_EQ(aMany.Warnings, aOne.Warnings);
    EXPECT_EQ(aMany.Log, aOne.Log);
    EXPECT_TRUE(aMany.Scene == aOne.Scene) << "the scenes differ";
  }
}

TEST(VRML2ParallelStatements, ErrorsAreThoseOfOneThread)
{
  const std::string THE_ERRORS[] = {
    "}\n",                                // a stray closer at the top level
    "Group { children [ * ] }\n",         // a character no rule passes over
    "Shape { geometry Box { size 1 2 3 } ",  // a body never closed: the rest of the file is its body
  };
  TempFolder aFolder("tevra_parallel_errors");
  for (const std::string& anError : THE_ERRORS) {
    SCOPED_TRACE(anError);
    // warnings before the error, in the part that fails too, are logged as they come
    const std::string aPath = aFolder.Write("broken.wrl", Repeated("DEF P$ Transform { children [ Shape { appearance Appearance { texture "
                                                                   "ImageTexture { url \"gone$.png\" } } geometry Box { } } ] }\n",
                                                                   anError));
    const ReadResult aOne = ReadOn(1, aPath);
    const ReadResult aMany = ReadOn(4, aPath);
    EXPECT_EQ(aMany.IsRead, aOne.IsRead);
    EXPECT_EQ(aMany.Log, aOne.Log);
    EXPECT_TRUE(aMany.Scene == aOne.Scene) << "the scenes differ";
  }
}

//! Every text read in parts, however small, cut into parts of a few bytes.
class TinyParts
{
public:
  TinyParts()
  {
    internal::VRMLRM_ParallelSizes& aSizes = internal::VRMLRM_ParallelSizes::Active();
    myText = aSizes.Text.exchange(1);
    myLeastPart = aSizes.LeastPart.exchange(8);
  }
  ~TinyParts()
  {
    internal::VRMLRM_ParallelSizes& aSizes = internal::VRMLRM_ParallelSizes::Active();
    aSizes.Text = myText;
    aSizes.LeastPart = myLeastPart;
  }

private:
  std::size_t myText;
  std::size_t myLeastPart;
};

// Cut at nearly every closing bracket, every fixture reads as with one thread: a cut in a
// string, in a comment, in a USE line or behind an unknown node's body is found out.
TEST(VRML2ParallelStatements, FixturesCutEverywhereReadAsWithOneThread)
{
  TinyParts aTiny;
  std::size_t aFiles = 0;
  for (const char* aFolder : {"vrml2", "hostile", "frontend", "postprocess", "writer", "model"}) {
    for (const auto& anEntry : std::filesystem::recursive_directory_iterator(std::string(TEVRA_FIXTURES_DIR) + "/" + aFolder)) {
      if (anEntry.path().extension() != ".wrl") {
        continue;
      }
      SCOPED_TRACE(anEntry.path().string());
      const ReadResult aOne = ReadOn(1, anEntry.path().string());
      const ReadResult aMany = ReadOn(4, anEntry.path().string());
      EXPECT_EQ(aMany.IsRead, aOne.IsRead);
      EXPECT_EQ(aMany.Warnings, aOne.Warnings);
      EXPECT_EQ(aMany.Log, aOne.Log);
      EXPECT_TRUE(aMany.Scene == aOne.Scene) << "the scenes differ";
      ++aFiles;
    }
  }
  EXPECT_GT(aFiles, 30u);

  // strings over several lines with brackets of their own: cuts guessed inside them
  TempFolder aTemp("tevra_parallel_strings");
  for (const char* aUnit : {"WorldInfo { info [ \"a\n}\n\" ] }\nShape { geometry Box { } }\n",
                            "WorldInfo { info [ \"\n]\n}\n{\n\" \"}\n\" ] }\nDEF G Group { }\nUSE G\n",
                            "Shape { appearance Appearance { texture ImageTexture { url \"x\n} }\n\" } } }\n"}) {
    std::string aText = "#VRML V2.0 utf8\n";
    for (int i = 0; i < 40; ++i) {
      aText += aUnit;
    }
    const std::string aPath = aTemp.Write("strings.wrl", aText);
    const ReadResult aOne = ReadOn(1, aPath);
    const ReadResult aMany = ReadOn(4, aPath);
    EXPECT_EQ(aMany.IsRead, aOne.IsRead);
    EXPECT_EQ(aMany.Log, aOne.Log);
    EXPECT_TRUE(aMany.Scene == aOne.Scene) << "the scenes differ";
  }

  // PROTO instances after the declarations, read in parts with the declarations made
  // before: names of their bodies, warnings inside them, and a declaration met again.
  std::string aText = "#VRML V2.0 utf8\nPROTO P [ field SFVec3f s 1 1 1 field MFNode kids [ ] ] {\n"
                      "  Group { children [ DEF B Shape { geometry Box { size IS s } } USE B Odd { } Group { children IS kids } ] }\n}\n";
  for (int i = 0; i < 40; ++i) {
    aText += "DEF I" + std::to_string(i) + " P { s " + std::to_string(i) + " 1 1 kids [ DEF K" + std::to_string(i) + " Shape { } ] }\nUSE K"
             + std::to_string(i) + "\nUSE B\n";
  }
  const std::string aPath = aTemp.Write("protos.wrl", aText);
  const ReadResult aOne = ReadOn(1, aPath);
  const ReadResult aMany = ReadOn(4, aPath);
  EXPECT_TRUE(aOne.IsRead);
  EXPECT_EQ(aMany.IsRead, aOne.IsRead);
  EXPECT_EQ(aMany.Warnings, aOne.Warnings);
  EXPECT_EQ(aMany.Log, aOne.Log);
  EXPECT_TRUE(aMany.Scene == aOne.Scene) << "the scenes differ";
}

// Progress on several cores moves with the text read: the parts report the bytes they
// have read (on the reading thread), long lists report as their chunks are scanned and
// parsed, and a cancellation ends the read soon whatever the thread count.

//! Follows a status: the values it took; cancels it once a value reaches CancelAt.
class ProgressFollower : public Base_ProgressObserver
{
public:
  void ChangedValue(const Base_ProgressStatus& theStatus) override
  {
    Values.push_back(theStatus.Value());
    if (Values.back() >= CancelAt && !theStatus.WasCanceled()) {
      const_cast<Base_ProgressStatus&>(theStatus).Cancel();
    }
  }
  void Canceled(const Base_ProgressStatus&) override {}

  double CancelAt = 1000.;
  std::vector<double> Values;
  std::chrono::steady_clock::time_point Start;
  std::chrono::steady_clock::time_point End;
};

//! Reads thePath on theThreads reporting to theFollower, cancelled from another thread
//! theCancelAfter seconds after the start (never when negative); the children of the
//! root read and the seconds the read went on after the cancellation.
std::pair<std::size_t, double> ReadFollowedOn(int theThreads, const std::string& thePath, ProgressFollower& theFollower,
                                              double theCancelAfter = -1.)
{
  std::pair<std::size_t, double> aResult{0, 0.};
  tbb::task_arena(theThreads).execute([&] {
    Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
    aStatus.Register(&theFollower);
    SceneReader aReader;
    aReader.SetProgressStatus(aStatus);
    theFollower.Start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point aCancelTime;
    std::thread aCanceller;
    if (theCancelAfter >= 0.) {
      aCanceller = std::thread([&aStatus, &aCancelTime, theCancelAfter, aStart = theFollower.Start] {
        std::this_thread::sleep_until(aStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                 std::chrono::duration<double>(theCancelAfter)));
        aCancelTime = std::chrono::steady_clock::now();
        Base_ProgressStatus(aStatus).Cancel();
      });
    }
    EXPECT_TRUE(aReader.ReadFile(Base_UTF16String(thePath)));
    theFollower.End = std::chrono::steady_clock::now();
    if (aCanceller.joinable()) {
      aCanceller.join();
      aResult.second = std::chrono::duration<double>(theFollower.End - aCancelTime).count();
    }
    aStatus.Unregister(&theFollower);
    aResult.first = aReader.Root().IsNull() ? 0 : aReader.Root()->Children().size();
  });
  return aResult;
}

//! Many small top-level nodes, about theMB megabytes, with one large node among them
//! (theLargeShare of the text): a long list, or with theIsBody a group of many children.
std::string LargeText(std::size_t theMB, double theLargeShare, bool theIsBody = false)
{
  const std::size_t aLarge = static_cast<std::size_t>(static_cast<double>(theMB << 20) * theLargeShare);
  std::string aText = "#VRML V2.0 utf8\n";
  for (int i = 0; aText.size() < (theMB << 20); ++i) {
    aText += "DEF T" + std::to_string(i) + " Transform { translation " + std::to_string(i) +
             " 0 0 children Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0, 1 1 1 ] } "
             "coordIndex [ 0 1 2 -1 1 2 3 -1 ] } } }\n";
    if (i == 5000) {
      const std::size_t aStart = aText.size();
      aText += theIsBody ? "Group { children [\n" : "Shape { geometry PointSet { coord Coordinate { point [\n";
      for (std::size_t k = 0; aText.size() - aStart < aLarge; ++k) {
        aText += theIsBody ? "Transform { translation " + std::to_string(k) + " 0 0 }\n" : "1.5 2.25 " + std::to_string(k % 1000) + ",\n";
      }
      aText += theIsBody ? "] }\n" : "] } } }\n";
    }
  }
  return aText;
}

TEST(VRML2ParallelStatements, ProgressRisesWithTheTextAndEndsAtTheEnd)
{
  TempFolder aFolder("tevra_parallel_progress");
  const std::string aPath = aFolder.Write("large.wrl", LargeText(16, 0.1));
  for (int aThreads : {1, 2, 4, 8}) {
    SCOPED_TRACE(aThreads);
    ProgressFollower aFollower;
    const std::size_t aWhole = ReadFollowedOn(aThreads, aPath, aFollower).first;
    EXPECT_GT(aWhole, 5000u);
    const std::vector<double>& aValues = aFollower.Values;
    ASSERT_FALSE(aValues.empty());
    EXPECT_TRUE(std::is_sorted(aValues.begin(), aValues.end()));
    EXPECT_EQ(aValues.back(), 100.);
    // 100 % once, at the end; many values on the way, some of them in the middle
    EXPECT_EQ(std::count(aValues.begin(), aValues.end(), 100.), 1);
    EXPECT_GE(std::count_if(aValues.begin(), aValues.end(), [](double theValue) { return theValue > 0. && theValue < 100.; }), 20);
    EXPECT_GE(std::count_if(aValues.begin(), aValues.end(), [](double theValue) { return theValue >= 25. && theValue <= 75.; }), 5);
    if (aThreads > 1) {
      // It moves while the parts are read, and a read cancelled at a quarter stops soon:
      // it takes none of the parts read ahead of the loop after that.
      ProgressFollower aCanceller;
      aCanceller.CancelAt = 25.;
      EXPECT_LT(ReadFollowedOn(aThreads, aPath, aCanceller).first, aWhole / 2);
    }
  }
}

TEST(VRML2ParallelStatements, CancellationEndsTheReadSoonOnEveryThreadCount)
{
  TempFolder aFolder("tevra_parallel_cancel");
  const std::string aPath = aFolder.Write("large.wrl", LargeText(32, 0.5, true));
  for (int aThreads : {1, 2, 4, 8, 15}) {
    SCOPED_TRACE(aThreads);
    // A whole read, then one cancelled from another thread a fifth of the way through:
    // it ends soon after, wherever its threads stand (in the parts, in the large group),
    // keeping less than the whole.
    // A busy machine can hold a thread back once: a read that ends late every time is the fault.
    bool isSoon = false;
    std::string aTimes;
    for (int anAttempt = 0; anAttempt < 3 && !isSoon; ++anAttempt) {
      ProgressFollower aWhole;
      const std::size_t aChildren = ReadFollowedOn(aThreads, aPath, aWhole).first;
      const double aWholeSeconds = std::chrono::duration<double>(aWhole.End - aWhole.Start).count();
      ProgressFollower aFollower;
      const std::pair<std::size_t, double> aCancelled = ReadFollowedOn(aThreads, aPath, aFollower, aWholeSeconds / 5);
      EXPECT_LT(aCancelled.first, aChildren);
      isSoon = aCancelled.second < aWholeSeconds / 3;
      aTimes += " " + std::to_string(aCancelled.second) + " s after the cancel, of a whole read of " + std::to_string(aWholeSeconds) + " s;";
    }
    EXPECT_TRUE(isSoon) << aTimes;
  }
}

} // namespace
