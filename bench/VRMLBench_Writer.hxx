/*
 * Gathers text in memory and passes it to a C file stream in blocks of about 1 MiB. Only
 * operator<< checks whether the buffer is full; the number forms and Char just append, so callers
 * need to mix in some text for the buffer to drain. Close has to be the last call, since the
 * destructor closes the stream without writing what is still buffered.
 */
#ifndef VRMLBench_Writer_HeaderFile
#define VRMLBench_Writer_HeaderFile

#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace tevra {
namespace internal {

//! Buffered output with the few number forms the file uses.
class VRMLBench_Writer
{
public:
  explicit VRMLBench_Writer(const std::string& thePath) : myFile(std::fopen(thePath.c_str(), "wb"), &std::fclose)
  {
    if (!myFile) {
      throw std::runtime_error("cannot create " + thePath);
    }
    // The margin takes what is appended between two size checks, so the buffer seldom has to grow.
    myBuffer.reserve(THE_CHUNK + 4096);
  }

  ~VRMLBench_Writer() = default;

  VRMLBench_Writer& operator<<(const char* theText)
  {
    myBuffer += theText;
    FlushIfFull();
    return *this;
  }

  void Int(long long theValue)
  {
    char aDigits[24];
    const auto aResult = std::to_chars(aDigits, aDigits + sizeof(aDigits), theValue);
    myBuffer.append(aDigits, aResult.ptr);
  }

  //! theValue with up to theDigits significant digits, as exporters print them.
  void Real(double theValue, int theDigits)
  {
    char aDigits[48];
    // The general form drops trailing zeros and turns to an exponent for small values: 0.00001234
    // is written as 1.234e-05.
    const auto aResult = std::to_chars(aDigits, aDigits + sizeof(aDigits), theValue, std::chars_format::general, theDigits);
    myBuffer.append(aDigits, aResult.ptr);
  }

  void Fixed(double theValue, int theDecimals)
  {
    char aDigits[48];
    const auto aResult = std::to_chars(aDigits, aDigits + sizeof(aDigits), theValue, std::chars_format::fixed, theDecimals);
    myBuffer.append(aDigits, aResult.ptr);
  }

  void Char(char c) { myBuffer += c; }

  // Buffered bytes are included, so a caller can test the size after each piece without a flush.
  std::size_t Written() const { return myWritten + myBuffer.size(); }

  void Close()
  {
    Flush();
    // Flushing here brings out errors that would go unnoticed when the destructor closes the
    // stream.
    if (std::fflush(myFile.get()) != 0 || std::ferror(myFile.get())) {
      throw std::runtime_error("cannot write the generated file");
    }
  }

private:
  void FlushIfFull()
  {
    if (myBuffer.size() >= THE_CHUNK) {
      Flush();
    }
  }

  void Flush()
  {
    if (!myBuffer.empty() && std::fwrite(myBuffer.data(), 1, myBuffer.size(), myFile.get()) != myBuffer.size()) {
      throw std::runtime_error("cannot write the generated file");
    }
    // Added before the buffer is cleared, so Written gives the same figure before and after a
    // flush.
    myWritten += myBuffer.size();
    myBuffer.clear();
  }

  static constexpr std::size_t THE_CHUNK = 1 << 20;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> myFile;
  std::string myBuffer;
  std::size_t myWritten = 0;
};

} // namespace internal
} // namespace tevra

#endif
