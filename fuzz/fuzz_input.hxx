#ifndef fuzz_input_HeaderFile
#define fuzz_input_HeaderFile

// Every input is written to a file on tmpfs behind a version header and read by path, so
// it reaches the parser through the same memory-mapped stream as a file on disk; what
// is written goes to a file as well, with its texture copies. A read that succeeds must
// transfer.

#include <ModelData_Model.hxx>
#include <frontend/VRML_Reader.hxx>

#include <oneapi/tbb/global_control.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

//! Keeps the library's work on one thread for the rest of the process. The coverage
//! counters that every comparison updates are shared by all threads, so an input that
//! reaches the parallel readers ran a hundred times slower on many cores than on one;
//! the parallel paths have a target of their own, on cut-down sizes.
inline void UseOneThread()
{
  static tbb::global_control THE_ONE_THREAD(tbb::global_control::max_allowed_parallelism, 1);
  (void)THE_ONE_THREAD;
}

//! The folder for the input files: $TEVRA_FUZZ_TMP, else /dev/shm, else /tmp.
inline std::string TempFolder()
{
  if (const char* aFolder = std::getenv("TEVRA_FUZZ_TMP")) {
    return aFolder;
  }
  return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

//! A file of this process (several fuzz jobs may share the folder).
inline std::string TempFile(const char* theSuffix)
{
  return TempFolder() + "/tevra-fuzz-" + std::to_string(getpid()) + theSuffix;
}

//! A folder of this process, made if it is not there.
inline std::string TempFolderOf(const char* theSuffix)
{
  const std::string aFolder = TempFile(theSuffix);
  if (mkdir(aFolder.c_str(), 0755) != 0 && errno != EEXIST) {
    std::perror(aFolder.c_str());
    std::abort();
  }
  return aFolder;
}

//! The bytes of the file at thePath.
inline std::string ReadFile(const std::string& thePath)
{
  std::string aText;
  if (FILE* aFile = std::fopen(thePath.c_str(), "rb")) {
    char aBuffer[65536];
    for (size_t aRead; (aRead = std::fread(aBuffer, 1, sizeof(aBuffer), aFile)) > 0;) {
      aText.append(aBuffer, aRead);
    }
    std::fclose(aFile);
  }
  return aText;
}

//! The name of an image that every input can refer to: it lies beside the input files,
//! so that texture paths reach the model, the writer and its texture copies.
inline const char* TextureName()
{
  return "texture.png";
}

//! Puts the image of TextureName() into the folder, once per process.
inline void PlaceTexture()
{
  static const bool THE_PLACED = [] {
    const std::string aPath = TempFolder() + "/" + TextureName();
    if (FILE* aFile = std::fopen(aPath.c_str(), "wb")) {
      std::fputs("\x89PNG\r\n", aFile);
      std::fclose(aFile);
    }
    return true;
  }();
  (void)THE_PLACED;
}

// The header line a target puts in front of its inputs: the same sources serve the VRML
// 2.0 targets and, built with TEVRA_FUZZ_VERSION1, the VRML 1.0 ones.
#ifdef TEVRA_FUZZ_VERSION1
inline constexpr char THE_HEADER[] = "#VRML V1.0 ascii\n";
#else
inline constexpr char THE_HEADER[] = "#VRML V2.0 utf8\n";
#endif

//! Writes theData to thePath, optionally behind the header line; aborts when the file
//! cannot be written, since every later result would be meaningless.
inline void WriteFile(const std::string& thePath, const uint8_t* theData, size_t theSize, bool theWithHeader)
{
  FILE* aFile = std::fopen(thePath.c_str(), "wb");
  if (!aFile) {
    std::perror(thePath.c_str());
    std::abort();
  }
  bool isWritten = !theWithHeader || std::fwrite(THE_HEADER, 1, sizeof(THE_HEADER) - 1, aFile) == sizeof(THE_HEADER) - 1;
  isWritten = isWritten && (theSize == 0 || std::fwrite(theData, 1, theSize, aFile) == theSize);
  if (std::fclose(aFile) != 0 || !isWritten) {
    std::perror(thePath.c_str());
    std::abort();
  }
}

//! Transfers what theReader read twice (the second transfer post-processes the already
//! processed scene again); aborts when either fails, as a read that succeeded must transfer.
inline void TransferTwice(tevra::VRML_Reader& theReader)
{
  for (int aPass = 0; aPass < 2; ++aPass) {
    tevra::ModelData_Model aModel;
    if (!theReader.Transfer(aModel)) {
      std::fprintf(stderr, "Transfer failed after a successful read (pass %d)\n", aPass);
      std::abort();
    }
  }
}

} // namespace fuzz

#endif
