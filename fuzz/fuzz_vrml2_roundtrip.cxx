// Whatever the reader accepts must survive the way back: read -> Transfer -> write ->
// read again. The written text has to be read back successfully.

#include "fuzz_input.hxx"

#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <cstdio>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
  static const std::string THE_INPUT = fuzz::TempFile(".wrl");
  static const std::string THE_OUTPUT = fuzz::TempFile("-written.wrl");
  fuzz::WriteFile(THE_INPUT, theData, theSize, true);

  tevra::VRML_Reader aReader;
  tevra::ModelData_Model aModel;
  if (!aReader.ReadFile(tevra::Base_UTF16String(THE_INPUT)) || !aReader.Transfer(aModel)) {
    return 0;
  }

  tevra::VRML_Writer aWriter;
  if (!aWriter.Transfer(aModel, tevra::ModelData_SceneGraphElementFilter())) {
    return 0;
  }
  std::ostringstream aStream;
  if (!aWriter.WriteFile(aStream)) {
    std::fprintf(stderr, "WriteFile failed after a successful Transfer\n");
    std::abort();
  }
  const std::string aText = aStream.str();
  fuzz::WriteFile(THE_OUTPUT, reinterpret_cast<const uint8_t*>(aText.data()), aText.size(), false);

  tevra::VRML_Reader aSecondReader;
  tevra::ModelData_Model aSecondModel;
  if (!aSecondReader.ReadFile(tevra::Base_UTF16String(THE_OUTPUT)) || !aSecondReader.Transfer(aSecondModel)) {
    std::fprintf(stderr, "The written text is not read back:\n%s\n", aText.c_str());
    std::abort();
  }
  return 0;
}
