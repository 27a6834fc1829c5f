// Text: a file of 10 000 Text nodes of 20 characters each, read and transferred into a
// model on one core, beside the baseline (every number of the file parsed with fast_float).
// Then what the glyphs kept by the fonts save: the same texts laid out with the kept
// glyphs and with every glyph made anew.
//
//   tevra-bench-text [--nodes N] [--runs N]

#include "VRMLBench_Baseline.hxx"

#include <Base_Logger.hxx>
#include <ModelAlgo_TextTessellator.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>

#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace tevra;

namespace {

double Seconds(const std::function<void()>& theWork)
{
  const auto aStart = std::chrono::steady_clock::now();
  theWork();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
}

double Best(int theRuns, const std::function<void()>& theWork)
{
  double aBest = 1e300;
  for (int i = 0; i < theRuns; ++i) {
    aBest = std::min(aBest, Seconds(theWork));
  }
  return aBest;
}

//! Labels as a CAD or EDA file writes them: words, digits and punctuation, 20 characters.
std::vector<std::string> Labels(int theCount)
{
  static const char THE_CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.:/ ";
  std::vector<std::string> aLabels;
  unsigned aState = 12345u;
  for (int i = 0; i < theCount; ++i) {
    std::string aLabel;
    for (int j = 0; j < 20; ++j) {
      aState = aState * 1103515245u + 12345u;
      aLabel += THE_CHARACTERS[(aState >> 16) % (sizeof(THE_CHARACTERS) - 1)];
    }
    aLabels.push_back(aLabel);
  }
  return aLabels;
}

} // namespace

int main(int argc, char** argv)
{
  int aNodes = 10000;
  int aRuns = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--nodes") == 0) {
      aNodes = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--runs") == 0) {
      aRuns = std::max(1, std::atoi(argv[i + 1]));
    }
  }
  const std::vector<std::string> aLabels = Labels(aNodes);
  const std::filesystem::path aPath = std::filesystem::temp_directory_path() / "tevra-bench-text.wrl";
  {
    std::ofstream aFile(aPath);
    aFile << "#VRML V2.0 utf8\n";
    for (int i = 0; i < aNodes; ++i) {
      aFile << "Transform { translation 0 " << -i << " 0 children Shape { appearance Appearance { material Material { } } "
            << "geometry Text { string \"" << aLabels[i] << "\" fontStyle FontStyle { family \"SANS\" size 0.8 } } } }\n";
    }
  }
  Base_Logger::GlobalInstance().SetThreshold(Base_LogLevel_Error);
  const std::size_t aBytes = std::filesystem::file_size(aPath);
  std::printf("%d Text nodes of 20 characters, %.2f MB, one core, best of %d runs\n", aNodes, aBytes / 1048576., aRuns);

  tbb::task_arena anArena(1);
  anArena.execute([&] {
    std::size_t aNumbers = 0;
    double aSum = 0.;
    const double aBaseline = Best(aRuns, [&] { aSum += internal::VRMLBench_BaselineScan(aPath.string(), aNumbers); });

    // The first read of the process opens the font and makes its glyphs; later reads find them.
    std::size_t aTriangles = 0;
    double aRead = 0.;
    double aTransfer = 0.;
    const auto aConvert = [&] {
      VRML_Reader aReader;
      ModelData_Model aModel;
      const double r = Seconds([&] { aReader.ReadFile(Base_UTF16String(aPath.string())); });
      const double t = Seconds([&] { aReader.Transfer(aModel); });
      aTriangles = ModelData_ModelStatistics::Compute(aModel).Triangles;
      aRead = r;
      aTransfer = t;
    };
    const double aFirst = Seconds(aConvert);
    const double aFirstRead = aRead;
    double aBestRead = 1e300, aBestTransfer = 1e300, aBestTotal = 1e300;
    for (int i = 0; i < aRuns; ++i) {
      const double aTotal = Seconds(aConvert);
      aBestRead = std::min(aBestRead, aRead);
      aBestTransfer = std::min(aBestTransfer, aTransfer);
      aBestTotal = std::min(aBestTotal, aTotal);
    }
    std::printf("baseline (fast_float scan):   %8.3f s  (%zu numbers)\n", aBaseline, aNumbers);
    std::printf("read + transfer, first:       %8.3f s  (read %.3f s, opening the font and making the glyphs)\n", aFirst, aFirstRead);
    std::printf("read + transfer:              %8.3f s  (read %.3f s, transfer %.3f s), %zu triangles, %.0f nodes/s\n", aBestTotal,
                aBestRead, aBestTransfer, aTriangles, aNodes / aBestTotal);

    // The layout alone, with the glyphs the fonts keep and with every glyph made anew.
    std::vector<opencascade::handle<X3DText_Text>> aTexts;
    opencascade::handle<X3DText_FontStyle> aStyle = new X3DText_FontStyle();
    aStyle->Family() = {"SANS"};
    aStyle->Size() = 800.f;
    for (const std::string& aLabel : aLabels) {
      aTexts.push_back(new X3DText_Text());
      aTexts.back()->Strings() = {aLabel};
      aTexts.back()->FontStyle() = aStyle;
    }
    const float aTolerance = ModelAlgo_TextTessellator::DefaultTolerance;
    const auto aLayout = [&](bool theIsCached) {
      return Best(aRuns, [&] {
        std::size_t aCount = 0;
        for (const auto& aText : aTexts) {
          aCount += ModelAlgo_TextTessellator::Perform(*aText, aTolerance, theIsCached)->NbTriangles();
        }
        aTriangles = aCount;
      });
    };
    const double aCached = aLayout(true);
    const double anUncached = aLayout(false);
    std::printf("text layout, glyphs kept:     %8.3f s\n", aCached);
    std::printf("text layout, glyphs made anew:%8.3f s  (%.1f x the time)\n", anUncached, anUncached / aCached);
    std::printf("(checksum %g)\n", aSum);
  });
  std::filesystem::remove(aPath);
  return 0;
}
