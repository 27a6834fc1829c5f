// Arbitrary bytes behind a VRML 2.0 header, read by one thread and by four with the
// parallel readers cut down to a few bytes (statement parts, number-list chunks): the
// outcome, the scene as written out, the warnings and the messages must be the same.

#include "fuzz_input.hxx"

#include <Base_Logger.hxx>
#include <X3DBase_Document.hxx>
#include <frontend/VRML_ReaderImpl.hxx>
#include <vrml2/parser.hxx>
#include <vrml2/rules.hxx>
#include <writer/VRMLBase_Formatter.hxx>

#include <oneapi/tbb/task_arena.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

std::string ReadOn(int theThreads, const std::string& thePath)
{
  std::string aResult;
  tbb::task_arena(theThreads).execute([&] {
    tevra::Base_ScopedLogCapture aCapture;
    tevra::internal::VRML_ReaderImpl aReader;
    const bool isRead = aReader.ReadFile(tevra::Base_UTF16String(thePath));
    aResult = isRead ? "read\n" : "refused\n";
    for (const tevra::Base_LogRecord& aRecord : aCapture.Sink().Records()) {
      aResult += aRecord.Text.ToUTF8() + "\n";
    }
    for (const auto& aKind : aReader.Diagnostics().Counts()) {
      aResult += aKind.first + "=" + std::to_string(aKind.second) + "\n";
    }
    if (isRead) {
      std::ostringstream aText;
      tevra::internal::VRMLBase_Formatter(aText).Format(aReader.Document());
      aResult += aText.str();
    }
  });
  return aResult;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
  static const std::string THE_PATH = fuzz::TempFile(".wrl");
  fuzz::PlaceTexture();
  fuzz::WriteFile(THE_PATH, theData, theSize, true);

  tevra::internal::VRMLRM_ParallelSizes& aSizes = tevra::internal::VRMLRM_ParallelSizes::Active();
  aSizes.Text = 1;
  aSizes.LeastPart = 8;
  aSizes.List = 16;
  aSizes.ListChunk = 8;
  const std::string aOne = ReadOn(1, THE_PATH);
  const std::string aMany = ReadOn(4, THE_PATH);
  if (aOne != aMany) {
    std::fprintf(stderr, "one thread:\n%s\nfour threads:\n%s\n", aOne.c_str(), aMany.c_str());
    std::abort();
  }
  return 0;
}
