// Arbitrary bytes behind a VRML 2.0 header: read, then transfer twice (the second
// transfer post-processes the already processed scene again).

#include "fuzz_input.hxx"

#include <frontend/VRML_Reader.hxx>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
  fuzz::UseOneThread();
  static const std::string THE_PATH = fuzz::TempFile(".wrl");
  fuzz::PlaceTexture();
  fuzz::WriteFile(THE_PATH, theData, theSize, true);

  tevra::VRML_Reader aReader;
  if (!aReader.ReadFile(tevra::Base_UTF16String(THE_PATH))) {
    return 0;
  }
  fuzz::TransferTwice(aReader);
  return 0;
}
