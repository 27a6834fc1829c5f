// Arbitrary bytes behind a VRML 2.0 header, read by one thread and by four with the
// parallel readers cut down to a few bytes (statement parts, number-list chunks): the
// outcome, the scene as written out, the warnings and the messages must be the same,
// and so must the model transferred from it (post-processed and built on the threads
// given), its statistics and the text written from it.

#include "fuzz_input.hxx"
#include "fuzz_model.hxx"

#include <Base_Logger.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <X3DBase_Document.hxx>
#include <frontend/VRML_ReaderImpl.hxx>
#include <frontend/VRML_Writer.hxx>
#include <scene/VRMLBase_Exception.hxx>
#include <syntax/rules.hxx>
#include <vrml2/parser.hxx>
#include <writer/AddDrivers.hxx>
#include <writer/VRMLBase_Formatter.hxx>

#include <oneapi/tbb/task_arena.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

//! The statistics of the model transferred from theReader (when they stay quick) and the
//! text written from the model.
std::string Transferred(tevra::internal::VRML_ReaderImpl& theReader)
{
  tevra::ModelData_Model aModel;
  if (!theReader.Transfer(aModel)) {
    return "not transferred\n";
  }
  std::string aResult;
  if (fuzz::IsCountable(aModel)) {
    const tevra::ModelData_ModelStatistics s = tevra::ModelData_ModelStatistics::Compute(aModel);
    char aLine[512];
    std::snprintf(aLine, sizeof(aLine), "%zu %zu %zu %zu %zu %zu %zu %zu %zu %zu %zu %zu %d %a %a %a %a %a %a\n", s.Parts, s.Instances,
                  s.Shapes, s.Triangles, s.UniqueTriangles, s.NormalTriangles, s.ColorTriangles, s.TexturedTriangles, s.Segments,
                  s.Points, s.Materials, s.Textures, int(s.HasBox), s.BoxMin.x, s.BoxMin.y, s.BoxMin.z, s.BoxMax.x, s.BoxMax.y,
                  s.BoxMax.z);
    aResult += aLine;
  }
  tevra::VRML_Writer aWriter;
  std::ostringstream aText;
  if (aWriter.Transfer(aModel, tevra::ModelData_SceneGraphElementFilter()) && aWriter.WriteFile(aText)) {
    aResult += aText.str();
  } else {
    aResult += "not written\n";
  }
  return aResult;
}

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
      tevra::internal::VRMLBase_Formatter aFormatter(aText);
      tevra::internal::AddDrivers(aFormatter.Drivers());
      try {
        aFormatter.Format(aReader.Document());
      } catch (const tevra::internal::VRMLBase_Exception& anError) {
        aText << "not formatted: " << anError.What().ToUTF8() << "\n";
      }
      aResult += aText.str();
      aResult += Transferred(aReader);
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
