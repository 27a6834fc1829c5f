// Arbitrary bytes behind a VRML 2.0 header as a file that another one inlines twice and
// whose PROTO E (or first PROTO) it declares as an EXTERNPROTO and instantiates; it may
// inline or name in its own EXTERNPROTOs itself ("in.wrl"), the file that inlines it
// ("top.wrl") or the image beside them. The including file must always read (whatever the inlined one holds is at worst
// a warning) and transfer twice. Built with TEVRA_FUZZ_VERSION1, both files are VRML 1.0
// and inline through WWWInline.

#include "fuzz_input.hxx"

#include <Base_Logger.hxx>
#include <frontend/VRML_Reader.hxx>

#include <cstdio>
#include <cstdlib>

namespace {

//! The folder of this process with top.wrl and the image; made once.
const std::string& Folder()
{
  static const std::string THE_FOLDER = [] {
    const std::string aFolder = fuzz::TempFolderOf("-inline");
#ifdef TEVRA_FUZZ_VERSION1
    static const char THE_TOP[] = "#VRML V1.0 ascii\nSeparator { WWWInline { name \"in.wrl\" }\n"
                                  "Translation { translation 1 0 0 } WWWInline { name \"./in.wrl\" } }\n";
#else
    static const char THE_TOP[] = "#VRML V2.0 utf8\nInline { url \"in.wrl\" }\n"
                                  "Transform { translation 1 0 0 children Inline { url \"./in.wrl\" } }\n"
                                  "EXTERNPROTO E [ field SFVec3f s field MFNode c ] [ \"in.wrl#E\" \"./in.wrl\" ]\n"
                                  "E { s 2 2 2 c [ Shape { geometry Box { } } ] }\nTransform { children E { } }\n";
#endif
    fuzz::WriteFile(aFolder + "/top.wrl", reinterpret_cast<const uint8_t*>(THE_TOP), sizeof(THE_TOP) - 1, false);
    fuzz::WriteFile(aFolder + "/" + fuzz::TextureName(), reinterpret_cast<const uint8_t*>("\x89PNG\r\n"), 6, false);
    return aFolder;
  }();
  return THE_FOLDER;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
  fuzz::UseOneThread();
  fuzz::WriteFile(Folder() + "/in.wrl", theData, theSize, true);

  // Warnings are formatted (with their lines in the inlined file) but not printed.
  tevra::Base_ScopedLogCapture aCapture(tevra::Base_LogLevel_Warning);
  tevra::VRML_Reader aReader;
  if (!aReader.ReadFile(tevra::Base_UTF16String(Folder() + "/top.wrl"))) {
    std::fprintf(stderr, "The file that inlines the input was refused: %s\n", aCapture.Sink().LastText().c_str());
    std::abort();
  }
  fuzz::TransferTwice(aReader);
  return 0;
}
