#include "Base_IFStream.hxx"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <climits>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tevra {

namespace {

// A non-null address for streams of size 0, because a null myData means not open.
const char THE_EMPTY[1] = {0};

bool IsGzip(const char* theData, std::size_t theSize)
{
  // The size is tested first so that both bytes exist. The casts matter where char is signed: 0x8b
  // would otherwise compare as a negative number.
  return theSize >= 2 && static_cast<unsigned char>(theData[0]) == 0x1f && static_cast<unsigned char>(theData[1]) == 0x8b;
}

} // namespace

Base_IFStream::Base_IFStream(const Base_UTF16String& thePath, std::size_t theMaxInflatedSize)
{
  // The system stops a path at its first NUL: a path with one inside would open the
  // shorter path before it. It names no file.
  const std::string aPath = thePath.ToUTF8();
  if (aPath.empty() || aPath.find('\0') != std::string::npos) {
    myProblem = Problem_NotFound;
    return;
  }
  // Non-blocking, so that a FIFO given by mistake is refused at fstat instead of waiting
  // for a writer; the flag means nothing for a regular file.
  const int aFile = ::open(aPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (aFile < 0) {
    // errno is read at once, before another call can overwrite it. ENOTDIR means that a parent in
    // the path is not a folder, so the file cannot exist either.
    myProblem = (errno == ENOENT || errno == ENOTDIR) ? Problem_NotFound : Problem_Unreadable;
    return;
  }
  struct stat aStat;
  if (::fstat(aFile, &aStat) != 0 || !S_ISREG(aStat.st_mode)) {
    ::close(aFile);
    myProblem = Problem_NotAFile;
    return;
  }
  const std::size_t aSize = static_cast<std::size_t>(aStat.st_size);
  // mmap refuses a length of 0, so an empty file gets no mapping and opens on THE_EMPTY.
  if (aSize > 0) {
    void* aMapping = ::mmap(nullptr, aSize, PROT_READ, MAP_PRIVATE, aFile, 0);
    if (aMapping == MAP_FAILED) {
      ::close(aFile);
      myProblem = Problem_Unreadable;
      return;
    }
    myMapping = aMapping;
    myMappingSize = aSize;
  }
  ::close(aFile);
  // The mapping stays valid after its descriptor is closed.
  Open(aSize > 0 ? static_cast<const char*>(myMapping) : THE_EMPTY, aSize, theMaxInflatedSize);
  if (myInflated && myMapping) {
    // The compressed bytes are no longer needed.
    ::munmap(myMapping, myMappingSize);
    myMapping = nullptr;
    myMappingSize = 0;
  }
  // When inflating failed, the compressed file is still mapped and is unmapped here. Release
  // resets myProblem, so the reason is saved around the call.
  if (!IsOpen()) {
    const Problem aProblem = myProblem;
    Release();
    myProblem = aProblem;
  }
}

namespace {

std::size_t PageSize() noexcept
{
  static const std::size_t THE_PAGE = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return THE_PAGE;
}

//! Gives the whole pages of [theBegin + theFrom, theBegin + theTo) back to the system; the
//! mapping begins on a page. Returns where the pages given back now end.
std::size_t GiveBack(char* theBegin, std::size_t theFrom, std::size_t theTo) noexcept
{
  const std::size_t anEnd = theTo / PageSize() * PageSize();
  if (anEnd <= theFrom) {
    return theFrom;
  }
  ::madvise(theBegin + theFrom, anEnd - theFrom, MADV_DONTNEED);
  return anEnd;
}

} // namespace

void Base_IFStream::ReleaseBefore(const char* thePosition) const noexcept
{
  // A private file mapping that was never written: its pages are dropped, not lost. The
  // inflated bytes are anonymous memory: their pages are freed and read as zeros.
  char* const aBegin = myInflated != nullptr ? myInflated : static_cast<char*>(myMapping);
  if (aBegin == nullptr || myData != aBegin) {
    return;
  }
  const std::uintptr_t aStart = reinterpret_cast<std::uintptr_t>(aBegin);
  const std::uintptr_t aPosition = reinterpret_cast<std::uintptr_t>(thePosition);
  if (aPosition < aStart || aPosition > aStart + mySize) {
    return;
  }
  myReleased = GiveBack(aBegin, myReleased, aPosition - aStart);
}

Base_IFStream Base_IFStream::FromBuffer(const char* theData, std::size_t theSize, std::size_t theMaxInflatedSize)
{
  Base_IFStream aStream;
  // Null with size 0 counts as an empty, open stream; null with a size is refused.
  if (theData || theSize == 0) {
    aStream.Open(theData ? theData : THE_EMPTY, theSize, theMaxInflatedSize);
  } else {
    aStream.myProblem = Problem_Unreadable;
  }
  return aStream;
}

void Base_IFStream::Open(const char* theData, std::size_t theSize, std::size_t theMaxInflatedSize)
{
  if (IsGzip(theData, theSize)) {
    Inflate(theData, theSize, theMaxInflatedSize);
    return;
  }
  myData = theData;
  mySize = theSize;
}

void Base_IFStream::Inflate(const char* theData, std::size_t theSize, std::size_t theMaxInflatedSize)
{
  z_stream aZip{};
  if (inflateInit2(&aZip, 16 + MAX_WBITS) != Z_OK) {
    myProblem = Problem_GzipCorrupt;
    return;
  }
  // Anonymous pages rather than the heap: the parse gives the text behind it back page by
  // page (ReleaseBefore), and a larger mapping grows without copying what it holds.
  const std::size_t aPage = PageSize();
  const auto aRounded = [aPage](std::size_t theBytes) { return (std::max<std::size_t>(theBytes, 1) + aPage - 1) / aPage * aPage; };
  std::size_t aCapacity = std::min<std::size_t>(std::max<std::size_t>(theSize * 4, 4096), theMaxInflatedSize);
  std::size_t aMapped = aRounded(aCapacity);
  void* aMapping = ::mmap(nullptr, aMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  char* aBuffer = aMapping == MAP_FAILED ? nullptr : static_cast<char*>(aMapping);
  // The compressed bytes of a mapped file are read once: their pages go as the inflation
  // passes them.
  char* const aCompressed = theData == myMapping ? static_cast<char*>(myMapping) : nullptr;
  std::size_t aCompressedGiven = 0;
  std::size_t anOut = 0;
  std::size_t anIn = 0;
  bool isOk = aBuffer != nullptr;
  bool isDone = false;
  Problem aProblem = Problem_GzipCorrupt;
  while (isOk && !isDone) {
    if (anOut == aCapacity) {
      if (aCapacity >= theMaxInflatedSize) {
        isOk = false; // the inflated text would be larger than allowed
        aProblem = Problem_GzipTooLarge;
        break;
      }
      const std::size_t aNewCapacity = std::min(aCapacity * 2, theMaxInflatedSize);
      void* aGrown = ::mremap(aBuffer, aMapped, aRounded(aNewCapacity), MREMAP_MAYMOVE);
      if (aGrown == MAP_FAILED) {
        isOk = false;
        break;
      }
      aBuffer = static_cast<char*>(aGrown);
      aMapped = aRounded(aNewCapacity);
      aCapacity = aNewCapacity;
    }
    // zlib counts in 32-bit units: feed large inputs and outputs in slices.
    const std::size_t anInSlice = std::min<std::size_t>(theSize - anIn, UINT_MAX);
    const std::size_t anOutSlice = std::min<std::size_t>(aCapacity - anOut, UINT_MAX);
    aZip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(theData + anIn));
    aZip.avail_in = static_cast<uInt>(anInSlice);
    aZip.next_out = reinterpret_cast<Bytef*>(aBuffer + anOut);
    aZip.avail_out = static_cast<uInt>(anOutSlice);
    const int aResult = inflate(&aZip, Z_NO_FLUSH);
    const std::size_t aConsumed = anInSlice - aZip.avail_in;
    const std::size_t aProduced = anOutSlice - aZip.avail_out;
    anIn += aConsumed;
    anOut += aProduced;
    if (aCompressed != nullptr) {
      aCompressedGiven = GiveBack(aCompressed, aCompressedGiven, anIn);
    }
    if (aResult == Z_STREAM_END) {
      // Concatenated gzip members form one text; anything else after a member is ignored.
      if (IsGzip(theData + anIn, theSize - anIn)) {
        isOk = inflateReset(&aZip) == Z_OK;
      } else {
        isDone = true;
      }
    } else if (aResult == Z_BUF_ERROR && anIn == theSize && aZip.avail_out > 0) {
      isOk = false; // truncated stream
      aProblem = Problem_GzipTruncated;
    } else if (aResult != Z_OK && aResult != Z_BUF_ERROR) {
      isOk = false; // corrupt data
    } else if (aConsumed == 0 && aProduced == 0 && aZip.avail_out > 0) {
      isOk = false; // no progress although there is room: truncated
      aProblem = Problem_GzipTruncated;
    }
  }
  inflateEnd(&aZip);
  if (!isOk) {
    if (aBuffer != nullptr) {
      ::munmap(aBuffer, aMapped);
    }
    myProblem = aProblem;
    return;
  }
  myInflated = aBuffer;
  myInflatedSize = aMapped;
  myData = aBuffer;
  mySize = anOut;
}

void Base_IFStream::Release() noexcept
{
  if (myMapping) {
    ::munmap(myMapping, myMappingSize);
  }
  if (myInflated) {
    ::munmap(myInflated, myInflatedSize);
  }
  myMapping = nullptr;
  myMappingSize = 0;
  myInflated = nullptr;
  myInflatedSize = 0;
  myReleased = 0;
  myData = nullptr;
  mySize = 0;
  myProblem = Problem_None;
}

const char* Base_IFStream::Describe(Problem theProblem) noexcept
{
  switch (theProblem) {
    case Problem_None: return "no problem";
    case Problem_NotFound: return "no such file";
    case Problem_NotAFile: return "not a regular file";
    case Problem_Unreadable: return "the file cannot be read";
    case Problem_GzipTruncated: return "the gzip data is truncated";
    case Problem_GzipCorrupt: return "the gzip data is corrupt";
    case Problem_GzipTooLarge: return "the gzip data inflates past the size limit";
  }
  return "unknown problem";
}

Base_IFStream::Base_IFStream(Base_IFStream&& theOther) noexcept
  : myMapping(std::exchange(theOther.myMapping, nullptr)),
    myMappingSize(std::exchange(theOther.myMappingSize, 0)),
    myInflated(std::exchange(theOther.myInflated, nullptr)),
    myInflatedSize(std::exchange(theOther.myInflatedSize, 0)),
    myReleased(std::exchange(theOther.myReleased, 0)),
    myData(std::exchange(theOther.myData, nullptr)),
    mySize(std::exchange(theOther.mySize, 0)),
    myProblem(std::exchange(theOther.myProblem, Problem_None))
{}

Base_IFStream& Base_IFStream::operator=(Base_IFStream&& theOther) noexcept
{
  if (this != &theOther) {
    Release();
    myMapping = std::exchange(theOther.myMapping, nullptr);
    myMappingSize = std::exchange(theOther.myMappingSize, 0);
    myInflated = std::exchange(theOther.myInflated, nullptr);
    myInflatedSize = std::exchange(theOther.myInflatedSize, 0);
    myReleased = std::exchange(theOther.myReleased, 0);
    myData = std::exchange(theOther.myData, nullptr);
    mySize = std::exchange(theOther.mySize, 0);
    myProblem = std::exchange(theOther.myProblem, Problem_None);
  }
  return *this;
}

Base_IFStream::~Base_IFStream()
{
  Release();
}

} // namespace tevra
