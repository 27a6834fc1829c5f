#ifndef Base_IFStream_HeaderFile
#define Base_IFStream_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

#include <cstddef>

namespace tevra {

//! Read-only bytes of a file, memory-mapped. A gzip-compressed file (or buffer) is
//! inflated into memory of the stream's own instead, so its text reads like any other.
//! The bytes are not NUL-terminated. Move-only.
class TEVRA_CORE_EXPORT Base_IFStream
{
public:
  //! Why a stream is not open.
  enum Problem
  {
    Problem_None,          //!< open, or never asked to open anything
    Problem_NotFound,      //!< no file of that name (or an empty name)
    Problem_NotAFile,      //!< a folder, device or pipe: only regular files are mapped
    Problem_Unreadable,    //!< the file exists but cannot be opened or mapped
    Problem_GzipTruncated, //!< gzip data that ends before its stream does
    Problem_GzipCorrupt,   //!< gzip data that does not inflate
    Problem_GzipTooLarge   //!< gzip data that inflates past the limit
  };

  //! The most bytes a gzip stream may inflate to before the stream refuses to open.
  static constexpr std::size_t DefaultMaxInflatedSize() { return std::size_t(1) << 30; }

  //! A stream that is not open.
  Base_IFStream() noexcept = default;
  //! Maps the regular file at thePath. An empty file opens with size 0; a directory, a
  //! missing or unreadable file, or a corrupt gzip stream does not open.
  explicit Base_IFStream(const Base_UTF16String& thePath, std::size_t theMaxInflatedSize = DefaultMaxInflatedSize());
  //! Over bytes in memory, which must outlive the stream (unless they are gzip data,
  //! which is inflated into a buffer of the stream's own). Files go through the same path.
  static Base_IFStream FromBuffer(const char* theData,
                                  std::size_t theSize,
                                  std::size_t theMaxInflatedSize = DefaultMaxInflatedSize());

  Base_IFStream(Base_IFStream&& theOther) noexcept;
  Base_IFStream& operator=(Base_IFStream&& theOther) noexcept;
  Base_IFStream(const Base_IFStream&) = delete;
  Base_IFStream& operator=(const Base_IFStream&) = delete;
  ~Base_IFStream();

  bool IsOpen() const noexcept { return myData != nullptr; }
  //! The bytes; never null while open (a valid pointer even for size 0).
  const char* MMapData() const noexcept { return myData; }
  std::size_t MMapSize() const noexcept { return mySize; }
  //! True when the bytes were inflated from gzip data.
  bool IsInflated() const noexcept { return myInflated != nullptr; }
  //! Why the stream did not open; Problem_None while it is open.
  Problem OpenProblem() const noexcept { return myProblem; }
  //! A short English phrase for theProblem ("no such file", "truncated gzip data", ...).
  static const char* Describe(Problem theProblem) noexcept;

  //! Tells the stream that its bytes before thePosition are read: their pages leave the
  //! process's resident memory. Those of a mapped file stay what they are and may still
  //! be read (they come back from the file). Inflated bytes are given back for good: from
  //! then on they read as NUL, so the caller reads none of them again. Positions outside
  //! the bytes are no request.
  void ReleaseBefore(const char* thePosition) const noexcept;

  //! The first byte not given back (MMapData() until ReleaseBefore gives some back).
  const char* Kept() const noexcept { return myData + myReleased; }

private:
  //! theData is never null; a gzip stream that does not inflate leaves the stream closed.
  void Open(const char* theData, std::size_t theSize, std::size_t theMaxInflatedSize);
  //! On success the inflated bytes become the stream's; on failure nothing changes.
  void Inflate(const char* theData, std::size_t theSize, std::size_t theMaxInflatedSize);
  void Release() noexcept;

  void* myMapping = nullptr;
  std::size_t myMappingSize = 0;
  char* myInflated = nullptr;          //!< an anonymous mapping of myInflatedSize bytes
  std::size_t myInflatedSize = 0;
  mutable std::size_t myReleased = 0; //!< bytes given back so far, from the start
  const char* myData = nullptr;
  std::size_t mySize = 0;
  Problem myProblem = Problem_None;
};

} // namespace tevra

#endif
