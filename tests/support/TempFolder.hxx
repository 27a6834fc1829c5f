#ifndef tests_support_TempFolder_HeaderFile
#define tests_support_TempFolder_HeaderFile

// Scratch folders for the tests, and files read or written whole.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace tevra {
namespace test {

//! The bytes of a file; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& thePath)
{
  std::ifstream aFile(thePath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
}

//! Makes theText the whole content of the file.
inline void WriteText(const std::filesystem::path& thePath, std::string_view theText)
{
  std::ofstream(thePath, std::ios::binary).write(theText.data(), static_cast<std::streamsize>(theText.size()));
}

//! A fresh folder below the system's temporary folder, removed with what it holds when the
//! object goes. Its name carries the process id and a counter: test processes running side
//! by side, and folders of one process, never meet.
class TempFolder
{
public:
  explicit TempFolder(const std::string& theName) : myPath(std::filesystem::temp_directory_path() / UniqueName(theName))
  {
    std::filesystem::remove_all(myPath); // left by an earlier process of the same id
    std::filesystem::create_directories(myPath);
  }
  ~TempFolder()
  {
    std::error_code anError;
    std::filesystem::remove_all(myPath, anError);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return myPath; }

  //! Writes theText to the file theName of the folder; returns its path.
  std::string Write(const std::string& theName, std::string_view theText) const
  {
    const std::filesystem::path aPath = myPath / theName;
    WriteText(aPath, theText);
    return aPath.string();
  }

private:
  static std::string UniqueName(const std::string& theName)
  {
    static std::atomic<unsigned> THE_COUNTER{0};
    return theName + "_" + std::to_string(::getpid()) + "_" + std::to_string(THE_COUNTER++);
  }

  std::filesystem::path myPath;
};

} // namespace test
} // namespace tevra

#endif
