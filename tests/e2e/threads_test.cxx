// The library uses the threads the application gives it (the task arena it calls from, a
// tbb::global_control) and gives the same results for every number of them: the model's
// statistics and the bytes written from it are those of one thread, for the corpus and
// for large generated files. Readers on different application threads do not disturb
// each other.

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>

#include <atomic>

#include <gtest/gtest.h>

#include <support/CorpusFiles.hxx>
#include <support/TempFolder.hxx>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace tevra;

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& thePath)
{
  std::ifstream aFile(thePath, std::ios::binary);
  std::ostringstream aText;
  aText << aFile.rdbuf();
  return aText.str();
}

//! Read, transfer, count and write, on the calling thread's arena: "refused" or the
//! statistics followed by the written text.
std::string Outcome(const fs::path& thePath, const fs::path& theOutput, bool theIsReleasing = false)
{
  Base_ScopedLogCapture aQuiet;
  VRML_Reader aReader;
  aReader.Parameters().ReleaseSceneOnTransfer() = theIsReleasing;
  ModelData_Model aModel;
  if (!aReader.ReadFile(Base_UTF16String(thePath.u8string())) || !aReader.Transfer(aModel)) {
    return "refused";
  }
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  char aBox[256];
  std::snprintf(aBox, sizeof(aBox), "%d %.17g %.17g %.17g %.17g %.17g %.17g", int(s.HasBox), s.BoxMin.x, s.BoxMin.y, s.BoxMin.z, s.BoxMax.x,
                s.BoxMax.y, s.BoxMax.z);
  std::ostringstream aResult;
  aResult << s.Parts << " " << s.Instances << " " << s.Shapes << " " << s.Triangles << " " << s.UniqueTriangles << " " << s.NormalTriangles
          << " " << s.ColorTriangles << " " << s.TexturedTriangles << " " << s.Segments << " " << s.Points << " " << s.Materials << " "
          << s.Textures << " " << s.DroppedIndices << " " << aBox << "\n";
  VRML_Writer aWriter;
  if (aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()) && aWriter.WriteFile(Base_UTF16String(theOutput.u8string()))) {
    aResult << Bytes(theOutput);
  } else {
    aResult << "not written";
  }
  return aResult.str();
}

std::string OutcomeOn(int theThreads, const fs::path& thePath, const fs::path& theOutput, bool theIsReleasing = false)
{
  std::string aResult;
  tbb::task_arena(theThreads).execute([&] { aResult = Outcome(thePath, theOutput, theIsReleasing); });
  return aResult;
}

//! Files large enough for every parallel path: top-level nodes by the thousand, long
//! number lists with comments in them, shared geometry and materials.
std::vector<fs::path> GeneratedFiles(const test::TempFolder& theFolder)
{
  std::string aLarge = "#VRML V2.0 utf8\n";
  for (int aShape = 0; aLarge.size() < (std::size_t(3) << 20); ++aShape) {
    const int aSide = 20 + aShape % 23;
    aLarge += "DEF T" + std::to_string(aShape) + " Transform { translation " + std::to_string(aShape) + " 0 0 children [ Shape {\n"
              "  appearance Appearance { material DEF M" + std::to_string(aShape) + " Material { diffuseColor 0.5 0.2 0.1 } }\n"
              "  geometry DEF F" + std::to_string(aShape) + " IndexedFaceSet { coord Coordinate { point [\n";
    for (int i = 0; i < aSide * aSide; ++i) {
      aLarge += std::to_string(i % aSide) + ".25 " + std::to_string(i / aSide) + ".5 0." + std::to_string(i % 97) + (i % 64 == 63 ? ",\n# row\n" : ", ");
    }
    aLarge += "] }\n  color Color { color [ ";
    for (int i = 0; i < aSide * aSide; ++i) {
      aLarge += "0.1 0.2 0." + std::to_string(i % 10) + ", ";
    }
    aLarge += "] }\n  coordIndex [\n";
    for (int r = 0; r + 1 < aSide; ++r) {
      for (int c = 0; c + 1 < aSide; ++c) {
        const int aCorner = r * aSide + c;
        aLarge += std::to_string(aCorner) + " " + std::to_string(aCorner + 1) + " " + std::to_string(aCorner + aSide + 1) + " "
                  + std::to_string(aCorner + aSide) + " -1 ";
      }
      aLarge += "\n";
    }
    aLarge += "] } } ] }\n";
    if (aShape % 5 == 4) {
      aLarge += "Transform { translation 0 9 0 children [ Shape { appearance Appearance { material USE M" + std::to_string(aShape)
                + " } geometry USE F" + std::to_string(aShape - 2) + " } USE T" + std::to_string(aShape - 3) + " ] }\n";
    }
  }
  std::string aSmall = "#VRML V2.0 utf8\r\n";
  for (int aPart = 0; aSmall.size() < (std::size_t(3) << 20); ++aPart) {
    aSmall += "DEF P" + std::to_string(aPart) + " Transform { translation " + std::to_string(aPart % 100) + " 1 2\r\nchildren [\r\n"
              "Shape { appearance Appearance { material Material { diffuseColor 0.3 0.3 0." + std::to_string(aPart % 10) + " } }\r\n"
              "geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1 ] }\r\n"
              "coordIndex [ 0,1,2,3,-1,0,1,4,-1 ] } }\r\n" + (aPart > 0 ? "USE P" + std::to_string(aPart - 1) + "\r\n" : "") + "] }\r\n";
  }
  return {theFolder.Write("large.wrl", aLarge), theFolder.Write("small.wrl", aSmall)};
}

TEST(Threads, EveryThreadCountGivesTheSameModelAndBytes)
{
  test::TempFolder aFolder("tevra_threads");
  std::vector<fs::path> aFiles = GeneratedFiles(aFolder);
  const fs::path aCorpus = TEVRA_CORPUS_DIR;
  if (fs::is_directory(aCorpus)) {
    for (const fs::path& aFile : test::FilesBelow(aCorpus)) {
      if (test::HeaderVersion(aFile) > 0) {
        aFiles.push_back(aFile);
      }
    }
  }
  const int anAll = std::max(2, tbb::info::default_concurrency());
  for (const fs::path& aFile : aFiles) {
    SCOPED_TRACE(aFile.string());
    const std::string aOne = OutcomeOn(1, aFile, aFolder.Path() / "one.wrl");
    for (const int aThreads : {2, anAll}) {
      EXPECT_TRUE(OutcomeOn(aThreads, aFile, aFolder.Path() / "many.wrl") == aOne) << aThreads << " threads differ from one";
    }
    // A transfer that lets the scene go as it converts it gives the same model.
    for (const int aThreads : {1, anAll}) {
      EXPECT_TRUE(OutcomeOn(aThreads, aFile, aFolder.Path() / "released.wrl", true) == aOne) << aThreads << " threads, scene let go";
    }
  }
}

//! Counts the worker threads that come to help in an arena while it lives.
class WorkerCounter : public tbb::task_scheduler_observer
{
public:
  explicit WorkerCounter(tbb::task_arena& theArena) : tbb::task_scheduler_observer(theArena) { observe(true); }
  ~WorkerCounter() override { observe(false); }
  void on_scheduler_entry(bool theIsWorker) override { myWorkers += theIsWorker ? 1 : 0; }
  int Workers() const { return myWorkers; }

private:
  std::atomic<int> myWorkers{0};
};

TEST(Threads, ApplicationLimitsAreKept)
{
  // Under a global limit of one thread, or in an arena of one, the library reads and
  // transfers on the caller's thread alone, with the same results.
  test::TempFolder aFolder("tevra_threads_limit");
  const std::vector<fs::path> aFiles = GeneratedFiles(aFolder);
  for (const fs::path& aFile : aFiles) {
    const std::string aFree = Outcome(aFile, aFolder.Path() / "free.wrl");
    {
      tbb::task_arena anArena; // of as many threads as the machine has
      WorkerCounter aCounter(anArena);
      tbb::global_control aLimit(tbb::global_control::max_allowed_parallelism, 1);
      anArena.execute([&] { EXPECT_TRUE(Outcome(aFile, aFolder.Path() / "limited.wrl") == aFree); });
      EXPECT_EQ(aCounter.Workers(), 0);
    }
    // (an arena of one has no room for a worker)
    EXPECT_TRUE(OutcomeOn(1, aFile, aFolder.Path() / "arena.wrl") == aFree);
  }
}

TEST(Threads, ReadersOnEightApplicationThreads)
{
  test::TempFolder aFolder("tevra_threads_eight");
  std::vector<fs::path> aFiles = GeneratedFiles(aFolder);
  const fs::path aCorpus = TEVRA_CORPUS_DIR;
  if (fs::is_directory(aCorpus)) {
    for (const fs::path& aFile : test::FilesBelow(aCorpus)) {
      if (test::HeaderVersion(aFile) > 0 && aFiles.size() < 8) {
        aFiles.push_back(aFile);
      }
    }
  }
  while (aFiles.size() < 8) {
    aFiles.push_back(aFiles[aFiles.size() % 2]);
  }
  std::vector<std::string> anExpected;
  for (std::size_t i = 0; i < aFiles.size(); ++i) {
    anExpected.push_back(Outcome(aFiles[i], aFolder.Path() / ("alone" + std::to_string(i) + ".wrl")));
  }
  std::vector<std::string> aResults(aFiles.size());
  std::vector<std::thread> aThreads;
  for (std::size_t i = 0; i < aFiles.size(); ++i) {
    aThreads.emplace_back([&, i] {
      for (int aRound = 0; aRound < 3; ++aRound) {
        aResults[i] = Outcome(aFiles[i], aFolder.Path() / ("together" + std::to_string(i) + ".wrl"));
        if (aResults[i] != anExpected[i]) {
          return;
        }
      }
    });
  }
  for (std::thread& aThread : aThreads) {
    aThread.join();
  }
  for (std::size_t i = 0; i < aFiles.size(); ++i) {
    EXPECT_TRUE(aResults[i] == anExpected[i]) << aFiles[i] << " differs when read beside the others";
  }
}

} // namespace
