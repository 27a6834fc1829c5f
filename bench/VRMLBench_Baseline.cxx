/*
 * Reads a whole file as fast as a plain number scan can: the bytes are mapped and walked once, and
 * the first character of each token decides whether it is parsed, passed over as a word, dropped
 * with its line or stepped over.
 */
#include "VRMLBench_Baseline.hxx"

#include <syntax/rules.hxx>

#include <fast_float/fast_float.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace tevra {
namespace internal {

double VRMLBench_BaselineScan(const std::string& thePath, std::size_t& theNumbers)
{
  const int aFile = ::open(thePath.c_str(), O_RDONLY);
  struct stat aStat;
  if (aFile < 0 || ::fstat(aFile, &aStat) != 0) {
    if (aFile >= 0) {
      ::close(aFile);
    }
    throw std::runtime_error("cannot open " + thePath);
  }
  const std::size_t aSize = static_cast<std::size_t>(aStat.st_size);
  // mmap refuses a length of zero, so an empty file keeps a null pointer, skips the loop and gives
  // a sum of 0.
  void* aData = aSize == 0 ? nullptr : ::mmap(nullptr, aSize, PROT_READ, MAP_PRIVATE, aFile, 0);
  ::close(aFile);
  if (aData == MAP_FAILED) {
    throw std::runtime_error("cannot map " + thePath);
  }
  const char* p = static_cast<const char*>(aData);
  const char* const anEnd = p + aSize;
  double aSum = 0.0;
  theNumbers = 0;
  while (p != anEnd) {
    const char c = *p;
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
      double aValue = 0.0;
      const fast_float::from_chars_result aResult = fast_float::from_chars(p, anEnd, aValue);
      // ptr stays at the start when nothing parses, as for a lone '-'; the single step below then
      // keeps the loop moving.
      if (aResult.ptr != p) {
        aSum += aValue;
        ++theNumbers;
        p = aResult.ptr;
        continue;
      }
      ++p;
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') {
      while (p != anEnd && VRMLRM_CharClass::Is(*p, VRMLRM_CharClass::IdentifierPart)) {
        ++p;
      }
    } else if (c == '#') {
      // Dropping the line keeps the 2.0 of "#VRML V2.0 utf8" out of the count; memchr gives null
      // when the last line has no line end.
      p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(anEnd - p)));
      p = p ? p : anEnd;
    } else {
      ++p;
    }
  }
  if (aData != nullptr) {
    ::munmap(aData, aSize);
  }
  return aSum;
}

} // namespace internal
} // namespace tevra
