#ifndef VRMLBase_GeometryPlaces_HeaderFile
#define VRMLBase_GeometryPlaces_HeaderFile

#include <Base_ReadDiagnostics.hxx>
#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace tevra {
namespace internal {

//! Where in the files of one read the geometry nodes stood whose values a transfer may
//! leave out (face, line and point sets, elevation grids): a side table from node to
//! file and offset, so that a dropped index can be told with its place although the
//! scene keeps no text positions. The read records each such node once (from any
//! thread); Seal then keeps the nodes the scene holds, by address; post-processing moves
//! an entry to the node that replaces its own. Nothing is looked up, sorted or moved
//! until a node is asked for, and the text is not kept: the line and column of a node
//! are found in its file again then, which a transfer without dropped values never does.
//! Once sealed and moved, nodes may be asked for from several threads at once.
class VRMLBase_GeometryPlaces
{
public:
  //! Whether the table keeps theNode: geometry with values a transfer may leave out.
  static bool Holds(const X3DCore_X3DNode& theNode) noexcept;

  //! Registers a file of the read whose text has theSize bytes; its number for Record.
  std::size_t AddFile(const Base_UTF16String& thePath, std::size_t theSize);

  //! Notes that theNode stands at theOffset of file theFile. Safe on several threads at
  //! once; the node is held until Seal.
  void Record(const X3DCore_X3DNode& theNode, std::size_t theFile, std::size_t theOffset);

  //! Once the read is done and nothing but the scene holds its nodes: forgets the nodes
  //! recorded that no longer belong to it (read and then left out) and keeps the others
  //! by address alone, so the scene's reference counts are its own again.
  void Seal();

  //! Moves the entry of theSource, replaced by theResult (null: by nothing), to it; with
  //! theIsMarked the replacement itself left values out. The moves of one replacement run
  //! apply together, once a node is asked for, so a result may have the address of a
  //! source freed before it. A run's moves all come before the nodes are asked for.
  void Move(const void* theSource, const void* theResult, bool theIsMarked);
  //! Room for theCount more moves.
  void ReserveMoves(std::size_t theCount);

  //! Whether a move marked theNode as having left values out.
  bool IsMarked(const void* theNode);

  //! Whether theNode was recorded.
  bool Knows(const void* theNode) { return Find(theNode) != nullptr; }

  //! The file, line and column of theNode, read again from its file; unknown when the
  //! node was not recorded or the file is no longer the one read.
  Base_ReadDiagnostics::Place PlaceOf(const void* theNode);

  bool IsEmpty() const noexcept { return myEntries.empty(); }

private:
  //! An offset and a file number in one word, and a mark.
  static constexpr unsigned THE_FILE_BITS = 24;
  static constexpr std::uint64_t THE_FILE_MASK = (std::uint64_t(1) << THE_FILE_BITS) - 1;
  static constexpr std::uint64_t THE_MARK = std::uint64_t(1) << 63;
  static constexpr std::uint64_t THE_MAX_OFFSET = (THE_MARK >> THE_FILE_BITS) - 1;

  struct Held
  {
    opencascade::handle<X3DCore_X3DNode> Node;
    std::uint64_t Where;
  };
  struct Entry
  {
    const void* Node;
    std::uint64_t Where;
    bool operator<(const Entry& theOther) const noexcept { return Node < theOther.Node; }
  };
  //! A move not applied yet; the mark in the lowest bit of the result (nodes are aligned).
  struct Pending
  {
    const void* Source;
    std::uintptr_t Result;
  };
  struct File
  {
    Base_UTF16String Path;
    std::size_t Size;
  };

  //! The entry of theNode, once the moves are applied and the entries sorted (by the
  //! first thread that asks; the others wait for it).
  const Entry* Find(const void* theNode);
  //! Applies the moves and sorts the entries.
  void Index();

  std::vector<File> myFiles;
  //! What one thread of the read recorded; a deque, so growing it copies no handle.
  struct Thread
  {
    std::deque<Held> Nodes;
    std::size_t NextPrune = 1024;
  };
  tbb::enumerable_thread_specific<Thread> myHeld; //!< by the threads of the read, until Seal
  std::vector<Entry> myEntries;                            //!< sorted by node when myIsIndexed
  std::vector<Pending> myMoves;                            //!< not applied yet
  std::mutex myIndexing;
  std::atomic<bool> myIsIndexed{false};
  bool myHasMarks = false;
};

} // namespace internal
} // namespace tevra

#endif
