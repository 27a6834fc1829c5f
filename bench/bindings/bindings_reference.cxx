// The C++ side of the binding benchmark: the same loops as BindingsBench.java and
// BindingsBench.cs, so their figures stand beside these.
//
//   tevra-bench-bindings-reference read FILE RUNS       seconds of each ReadFile, then Transfer, the
//                                                       resident memory before the first, and
//                                                       the seconds the reader takes to go
//   tevra-bench-bindings-reference churn N WARMUP       resident memory around N rounds of
//                                                       creations, after WARMUP rounds
//   tevra-bench-bindings-reference hold N WARMUP        the same with every round kept: what
//                                                       N rounds cost if nothing were freed

#include <ModelData_Model.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <chrono>
#include <memory>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace tevra;

namespace {

long ResidentKilobytes()
{
  std::ifstream aStatus("/proc/self/status");
  std::string aLine;
  while (std::getline(aStatus, aLine)) {
    if (aLine.rfind("VmRSS:", 0) == 0) {
      return std::strtol(aLine.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

// What one round of the loop creates: a reader and a writer, each with its parameters
// taken, changed and replaced by new ones.
struct ChurnRound
{
  VRML_Reader Reader;
  VRML_ReaderParameters ReaderTaken;
  VRML_Writer Writer;
  VRML_WriterParameters WriterTaken;

  ChurnRound() : ReaderTaken(Reader.Parameters()), WriterTaken(Writer.Parameters())
  {
    ReaderTaken.SetLengthUnit(Base_LengthUnit_Centimetre);
    Reader.Parameters() = VRML_ReaderParameters();
    WriterTaken.SaveViewpoint() = true;
    Writer.Parameters() = VRML_WriterParameters();
  }
};

double Seconds(std::chrono::steady_clock::time_point theStart)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - theStart).count();
}

} // namespace

int main(int argc, char** argv)
{
  const std::string aMode = argc > 1 ? argv[1] : "";
  if (aMode == "read" && argc > 3) {
    const int aRuns = std::atoi(argv[3]);
    const long aBefore = ResidentKilobytes();
    for (int aRun = 0; aRun < aRuns; ++aRun) {
      auto aReader = std::make_unique<VRML_Reader>();
      ModelData_Model aModel;
      const auto aStart = std::chrono::steady_clock::now();
      if (!aReader->ReadFile(Base_UTF16String(argv[2]))) {
        return 1;
      }
      const double aRead = Seconds(aStart);
      const auto aTransferStart = std::chrono::steady_clock::now();
      if (!aReader->Transfer(aModel)) {
        return 1;
      }
      const double aTransfer = Seconds(aTransferStart);
      const auto aFreeStart = std::chrono::steady_clock::now();
      aReader.reset(); // the scene goes: what a call that returns the model alone also does
      std::printf("read %.4f transfer %.4f before_kb %ld freed %.4f\n", aRead, aTransfer, aBefore, Seconds(aFreeStart));
    }
    return 0;
  }
  if ((aMode == "churn" || aMode == "hold") && argc > 3) {
    const int aCount = std::atoi(argv[2]);
    const int aWarmUp = std::atoi(argv[3]);
    for (int i = 0; i < aWarmUp; ++i) {
      ChurnRound();
    }
    std::vector<std::unique_ptr<ChurnRound>> aKept;
    const long aBefore = ResidentKilobytes();
    for (int i = 0; i < aCount; ++i) {
      auto aRound = std::make_unique<ChurnRound>();
      if (aMode == "hold") {
        aKept.push_back(std::move(aRound));
      }
    }
    std::printf("rss_kb %ld %ld\n", aBefore, ResidentKilobytes());
    return 0;
  }
  std::fprintf(stderr, "usage: %s read FILE RUNS | churn N WARMUP | hold N WARMUP\n", argv[0]);
  return 2;
}
