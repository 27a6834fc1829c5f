// Writing throughput: a generated scene read into a model, then written back.
//
//   tevra-bench-write [--mb N] [--runs N] [--seed N] [--dir DIR] [--eda] [--layout compact|reference] [--gz]
//
// --eda generates the board-shaped file (many small shapes) instead of the large arrays;
// --gz writes output.wrl.gz. Read + Transfer of the input is timed beside the write.
// Generates a file of N MB (100 by default), reads it into a model and times, best of the
// runs: VRML_Writer::Transfer (the model converted into a scene) and WriteFile (the scene
// formatted into a file). Beside them, two baselines over every number of the written
// file: printing them all with snprintf("%.12g") into a buffer, and with std::to_chars, the
// way the writer prints them. Throughputs are MB of written text per second.

#include "VRMLBench_EdaGenerator.hxx"
#include "VRMLBench_Generator.hxx"

#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <fast_float/fast_float.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tevra;

namespace {

const double THE_MB = 1024.0 * 1024.0;

//! The best wall time of theRuns runs of theWork, in seconds.
double BestOf(int theRuns, const std::function<void()>& theWork)
{
  double aBest = 1e300;
  for (int i = 0; i < theRuns; ++i) {
    const auto aStart = std::chrono::steady_clock::now();
    theWork();
    aBest = std::min(aBest, std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count());
  }
  return aBest;
}

//! Every number of the text, as written: integers (indices) apart from the others.
void NumbersOf(const std::string& theText, std::vector<double>& theReals, std::vector<int32_t>& theIntegers)
{
  const char* p = theText.data();
  const char* const anEnd = p + theText.size();
  while (p != anEnd) {
    if ((*p >= '0' && *p <= '9') || *p == '-') {
      double aValue = 0.;
      const fast_float::from_chars_result aResult = fast_float::from_chars(p, anEnd, aValue);
      if (aResult.ptr != p) {
        const bool isInteger = std::find_first_of(p, aResult.ptr, ".eE", ".eE" + 3) == aResult.ptr;
        if (isInteger && aValue >= -2147483648. && aValue <= 2147483647.) {
          theIntegers.push_back(int32_t(aValue));
        } else {
          theReals.push_back(aValue);
        }
        p = aResult.ptr;
        continue;
      }
    } else if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || *p == '_') {
      while (p != anEnd && *p != ' ' && *p != '\n') {
        ++p; // a name: its digits are not numbers
      }
      continue;
    }
    ++p;
  }
}

} // namespace

int main(int argc, char** argv)
{
  std::size_t aMb = 100;
  int aRuns = 3;
  uint64_t aSeed = 20240601;
  std::filesystem::path aDir = std::filesystem::temp_directory_path() / ("tevra_bench_write_" + std::to_string(::getpid()));
  bool isEda = false;
  bool isGzip = false;
  VRML_WriterLayout aLayout = VRML_WriterLayout_Reference;
  for (int i = 1; i < argc; ++i) {
    const std::string anArg = argv[i];
    if (anArg == "--mb" && i + 1 < argc) {
      aMb = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--runs" && i + 1 < argc) {
      aRuns = std::max(1, std::atoi(argv[++i]));
    } else if (anArg == "--seed" && i + 1 < argc) {
      aSeed = std::strtoull(argv[++i], nullptr, 10);
    } else if (anArg == "--dir" && i + 1 < argc) {
      aDir = argv[++i];
    } else if (anArg == "--eda") {
      isEda = true;
    } else if (anArg == "--gz") {
      isGzip = true;
    } else if (anArg == "--layout" && i + 1 < argc) {
      aLayout = std::string(argv[++i]) == "compact" ? VRML_WriterLayout_Compact : VRML_WriterLayout_Reference;
    } else {
      std::fprintf(stderr, "usage: %s [--mb N] [--runs N] [--seed N] [--dir DIR] [--eda] [--layout compact|reference] [--gz]\n", argv[0]);
      return 2;
    }
  }
  std::filesystem::create_directories(aDir);
  const std::filesystem::path anInput = aDir / "input.wrl";
  const std::filesystem::path anOutput = aDir / (isGzip ? "output.wrl.gz" : "output.wrl");
  if (isEda) {
    internal::VRMLBench_GenerateEda(anInput.string(), aMb * 1024 * 1024, aSeed);
  } else {
    internal::VRMLBench_Generate(anInput.string(), aMb * 1024 * 1024, aSeed);
  }

  ModelData_Model aModel;
  const double aRead = BestOf(aRuns, [&] {
    aModel = ModelData_Model();
    VRML_Reader aReader;
    if (!aReader.ReadFile(Base_UTF16String(anInput.string())) || !aReader.Transfer(aModel)) {
      std::fprintf(stderr, "cannot read %s\n", anInput.c_str());
      std::exit(1);
    }
  });

  VRML_Writer aWriter;
  aWriter.Parameters().SetLayout(aLayout);
  const double aTransfer = BestOf(aRuns, [&] { aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()); });
  const double aWrite = BestOf(aRuns, [&] {
    if (!aWriter.WriteFile(Base_UTF16String(anOutput.string()))) {
      std::fprintf(stderr, "cannot write %s\n", anOutput.c_str());
      std::exit(1);
    }
  });
  const double aWrittenBytes = double(std::filesystem::file_size(anOutput)) / THE_MB;
  if (isGzip) {
    std::printf("model read from %.1f MB; written %s %.1f MB\n", double(std::filesystem::file_size(anInput)) / THE_MB, anOutput.filename().c_str(),
                aWrittenBytes);
    std::printf("  ReadFile + Transfer (input)      %8.3f s\n", aRead);
    std::printf("  Transfer (model to scene)        %8.3f s\n", aTransfer);
    std::printf("  WriteFile (scene to gzip)        %8.3f s  %8.1f MB/s of compressed output\n", aWrite, aWrittenBytes / aWrite);
    std::filesystem::remove_all(aDir);
    return 0;
  }
  std::ostringstream aText;
  aText << std::ifstream(anOutput, std::ios::binary).rdbuf();
  const std::string aWritten = aText.str();
  const double aSize = double(aWritten.size()) / THE_MB;

  std::vector<double> aReals;
  std::vector<int32_t> anIntegers;
  NumbersOf(aWritten, aReals, anIntegers);
  std::vector<char> aBuffer((aReals.size() + anIntegers.size()) * 24 + 64, 0);
  std::size_t aCheck = 0;
  const double aPrintf = BestOf(aRuns, [&] {
    char* p = aBuffer.data();
    for (const double aValue : aReals) {
      p += std::snprintf(p, 32, "%.12g ", aValue);
    }
    for (const int32_t aValue : anIntegers) {
      p += std::snprintf(p, 16, "%d ", aValue);
    }
    aCheck += std::size_t(p - aBuffer.data());
  });
  const double aToChars = BestOf(aRuns, [&] {
    char* p = aBuffer.data();
    for (const double aValue : aReals) {
      p = std::to_chars(p, p + 32, aValue, std::chars_format::general, 12).ptr;
      *p++ = ' ';
    }
    for (const int32_t aValue : anIntegers) {
      p = std::to_chars(p, p + 16, aValue).ptr;
      *p++ = ' ';
    }
    aCheck += std::size_t(p - aBuffer.data());
  });
  const std::size_t aNbNumbers = aReals.size() + anIntegers.size();

  std::printf("model read from %.1f MB; written file %.1f MB, %zu numbers\n", double(std::filesystem::file_size(anInput)) / THE_MB,
              aSize, aNbNumbers);
  std::printf("  layout %s, %zu threads at most\n", aLayout == VRML_WriterLayout_Compact ? "compact" : "reference",
              std::size_t(tbb::this_task_arena::max_concurrency()));
  std::printf("  ReadFile + Transfer (input)      %8.3f s  %8.1f MB/s of input\n", aRead,
              double(std::filesystem::file_size(anInput)) / THE_MB / aRead);
  std::printf("  Transfer (model to scene)        %8.3f s  %8.1f MB/s\n", aTransfer, aSize / aTransfer);
  std::printf("  Transfer + WriteFile             %8.3f s  %8.1f MB/s\n", aTransfer + aWrite, aSize / (aTransfer + aWrite));
  std::printf("  WriteFile (scene to text)        %8.3f s  %8.1f MB/s\n", aWrite, aSize / aWrite);
  std::printf("  baseline: numbers with snprintf  %8.3f s  %8.1f MB/s\n", aPrintf, aSize / aPrintf);
  std::printf("  baseline: numbers with to_chars  %8.3f s  %8.1f MB/s\n", aToChars, aSize / aToChars);
  std::printf("  WriteFile / snprintf baseline: %.2f of its time (checksum %zu)\n", aWrite / aPrintf, aCheck % 10);
  std::filesystem::remove_all(aDir);
  return 0;
}
