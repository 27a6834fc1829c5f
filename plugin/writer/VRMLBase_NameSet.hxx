#ifndef VRMLBase_NameSet_HeaderFile
#define VRMLBase_NameSet_HeaderFile

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tevra {
namespace internal {

//! The names a written file has taken, for making the next one unique. Every name defined
//! goes through it in order, on one thread: the names are kept in one block of text and
//! the table is open-addressed, so that a name costs no allocation of its own.
class VRMLBase_NameSet
{
public:
  //! True when theName was not taken and now is.
  bool Insert(std::string_view theName)
  {
    if ((mySize + 1) * 2 > myEntries.size()) {
      Grow();
    }
    const uint64_t aHash = std::hash<std::string_view>()(theName);
    for (std::size_t i = aHash & myMask;; i = (i + 1) & myMask) {
      Entry& anEntry = myEntries[i];
      if (anEntry.Length == THE_EMPTY) {
        anEntry = Entry{aHash, myText.size(), theName.size()};
        myText.append(theName.data(), theName.size());
        ++mySize;
        return true;
      }
      if (anEntry.Hash == aHash && std::string_view(myText).substr(anEntry.Offset, anEntry.Length) == theName) {
        return false;
      }
    }
  }

  //! Makes room for theCount names more without growing on the way.
  void Reserve(std::size_t theCount)
  {
    while ((mySize + theCount) * 2 > myEntries.size()) {
      Grow();
    }
  }

private:
  static constexpr std::size_t THE_EMPTY = ~std::size_t(0);

  struct Entry
  {
    uint64_t Hash = 0;
    std::size_t Offset = 0;
    std::size_t Length = THE_EMPTY;
  };

  void Grow()
  {
    std::vector<Entry> anOld(myEntries.empty() ? 64 : myEntries.size() * 2);
    anOld.swap(myEntries);
    myMask = myEntries.size() - 1;
    for (const Entry& anEntry : anOld) {
      if (anEntry.Length != THE_EMPTY) {
        std::size_t i = anEntry.Hash & myMask;
        while (myEntries[i].Length != THE_EMPTY) {
          i = (i + 1) & myMask;
        }
        myEntries[i] = anEntry;
      }
    }
  }

  std::vector<Entry> myEntries;
  std::size_t myMask = 0;
  std::size_t mySize = 0;
  std::string myText; //!< the names, one after the other
};

} // namespace internal
} // namespace tevra

#endif
