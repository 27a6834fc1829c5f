/*
 * Remembers where in the source text certain geometry nodes were read, so that a place can be
 * given for them later. Each reading thread keeps its own list of nodes; Seal merges the lists
 * into entries of address and packed place. Move notes that a replacement takes over its source's
 * place, and the next lookup applies the moves and sorts the entries. Line and column are worked
 * out only in PlaceOf, from the file opened again.
 */
#include <scene/VRMLBase_GeometryPlaces.hxx>

#include <Base_IFStream.hxx>
#include <Base_IdentityMap.hxx>
#include <scene/VRMLBase_TextLocation.hxx>

#include <algorithm>

namespace tevra {
namespace internal {

// Compares exact types, so a class derived from one of these does not count.
bool VRMLBase_GeometryPlaces::Holds(const X3DCore_X3DNode& theNode) noexcept
{
  const opencascade::handle<Standard_Type>& aType = theNode.DynamicType();
  return aType == STANDARD_TYPE(X3DGeometry3D_IndexedFaceSet) || aType == STANDARD_TYPE(X3DRendering_IndexedLineSet)
         || aType == STANDARD_TYPE(X3DRendering_PointSet) || aType == STANDARD_TYPE(X3DGeometry3D_ElevationGrid);
}

std::size_t VRMLBase_GeometryPlaces::AddFile(const Base_UTF16String& thePath, std::size_t theSize)
{
  myFiles.push_back(File{thePath, theSize});
  return myFiles.size() - 1;
}

void VRMLBase_GeometryPlaces::Record(const X3DCore_X3DNode& theNode, std::size_t theFile, std::size_t theOffset)
{
  // A larger file index would spill into the offset bits of the packed place.
  if (theFile > THE_FILE_MASK || theOffset > THE_MAX_OFFSET) {
    return; // beyond what a place can name: counted without one
  }
  Thread& aThread = myHeld.local();
  if (aThread.Nodes.size() >= aThread.NextPrune) {
    // Nodes read and then left out (a geometry field given again, say) are no longer kept
    // alive here past a doubling of the list: the memory of a read stays its scene's.
    // Every node this thread recorded before is in the scene by now, or gone.
    aThread.Nodes.erase(std::remove_if(aThread.Nodes.begin(), aThread.Nodes.end(),
                                      [](const Held& theHeld) { return theHeld.Node->GetRefCount() == 1; }),
                       aThread.Nodes.end());
    // With 1500 nodes left the next prune waits for 3000; with 100 left, for 1024.
    aThread.NextPrune = std::max<std::size_t>(1024, 2 * aThread.Nodes.size());
  }
  aThread.Nodes.push_back(Held{opencascade::handle<X3DCore_X3DNode>(&theNode), (std::uint64_t(theOffset) << THE_FILE_BITS) | theFile});
}

// Must run after the last Record, as it empties the threads' lists. The entries keep bare
// addresses, no handles.
void VRMLBase_GeometryPlaces::Seal()
{
  // Held, no node was freed during the read: no address stands for two nodes.
  std::size_t aCount = myEntries.size();
  for (const Thread& aThread : myHeld) {
    aCount += aThread.Nodes.size();
  }
  myEntries.reserve(aCount);
  for (Thread& aThread : myHeld) {
    for (const Held& aHeld : aThread.Nodes) {
      if (aHeld.Node->GetRefCount() > 1) {
        myEntries.push_back(Entry{aHeld.Node.get(), aHeld.Where});
      }
    }
    std::deque<Held>().swap(aThread.Nodes);
  }
  myHeld.clear();
  myIsIndexed = false;
}

void VRMLBase_GeometryPlaces::ReserveMoves(std::size_t theCount)
{
  myMoves.reserve(myMoves.size() + theCount);
}

void VRMLBase_GeometryPlaces::Move(const void* theSource, const void* theResult, bool theIsMarked)
{
  // Nodes are aligned, so the lowest address bit is free to carry the mark. theSource is only a
  // key and is not read.
  myMoves.push_back(Pending{theSource, reinterpret_cast<std::uintptr_t>(theResult) | (theIsMarked ? 1u : 0u)});
  myHasMarks = myHasMarks || theIsMarked;
  myIsIndexed = false;
}

const VRMLBase_GeometryPlaces::Entry* VRMLBase_GeometryPlaces::Find(const void* theNode)
{
  // Lookups may come from several threads: one builds the index under the lock, and this acquire
  // pairs with the release store, so whoever sees true also sees the sorted entries. Move and Seal
  // clear the flag without the lock, so they must not overlap a lookup.
  if (!myIsIndexed.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> aLock(myIndexing);
    if (!myIsIndexed.load(std::memory_order_relaxed)) {
      Index();
      myIsIndexed.store(true, std::memory_order_release);
    }
  }
  const auto anIt = std::lower_bound(myEntries.begin(), myEntries.end(), Entry{theNode, 0});
  return anIt != myEntries.end() && anIt->Node == theNode ? &*anIt : nullptr;
}

void VRMLBase_GeometryPlaces::Index()
{
  if (!myMoves.empty()) {
    Base_IdentityMap<const Pending*> aMoves;
    // The last move of a source wins. A result that is itself a source in the same batch is not
    // followed further.
    for (const Pending& aMove : myMoves) {
      *aMoves.Emplace(aMove.Source).first = &aMove;
    }
    std::size_t aKept = 0;
    for (const Entry& anEntry : myEntries) {
      Entry aMoved = anEntry;
      if (const Pending* const* aMove = aMoves.Find(anEntry.Node)) {
        const std::uintptr_t aResult = (*aMove)->Result;
        if ((aResult & ~std::uintptr_t(1)) == 0) {
          continue; // replaced by nothing: no node to name
        }
        aMoved.Node = reinterpret_cast<const void*>(aResult & ~std::uintptr_t(1));
        aMoved.Where |= (aResult & 1) != 0 ? THE_MARK : 0;
      }
      // aKept never passes the entry being read, so compacting in place overwrites nothing still
      // needed.
      myEntries[aKept++] = aMoved;
    }
    myEntries.resize(aKept);
    std::vector<Pending>().swap(myMoves);
  }
  std::sort(myEntries.begin(), myEntries.end());
  // (A node recorded twice is one node: its first entry stays.)
  myEntries.erase(std::unique(myEntries.begin(), myEntries.end(),
                              [](const Entry& theOne, const Entry& theOther) { return theOne.Node == theOther.Node; }),
                  myEntries.end());
}

bool VRMLBase_GeometryPlaces::IsMarked(const void* theNode)
{
  // Without any mark the index is neither built nor searched.
  const Entry* anEntry = myHasMarks ? Find(theNode) : nullptr;
  return anEntry != nullptr && (anEntry->Where & THE_MARK) != 0;
}

Base_ReadDiagnostics::Place VRMLBase_GeometryPlaces::PlaceOf(const void* theNode)
{
  Base_ReadDiagnostics::Place aPlace;
  const Entry* anEntry = Find(theNode);
  if (anEntry == nullptr) {
    return aPlace;
  }
  const File& aFile = myFiles[anEntry->Where & THE_FILE_MASK];
  // The mark shares the word with the offset, so it is cleared before the shift.
  const std::size_t anOffset = static_cast<std::size_t>((anEntry->Where & ~THE_MARK) >> THE_FILE_BITS);
  const Base_IFStream aStream(aFile.Path);
  // An offset equal to the size passes: it names the end of the text.
  if (!aStream.IsOpen() || aStream.MMapSize() != aFile.Size || anOffset > aFile.Size) {
    return aPlace; // gone or changed since the read
  }
  VRMLBase_LineLocator aLocator(aStream.MMapData(), aStream.MMapData() + aStream.MMapSize());
  const VRMLBase_TextLocation aLocation = aLocator.Locate(aStream.MMapData() + anOffset);
  aPlace.File = aFile.Path.ToUTF8();
  aPlace.Line = aLocation.Line;
  aPlace.Column = aLocation.Column;
  return aPlace;
}

} // namespace internal
} // namespace tevra
