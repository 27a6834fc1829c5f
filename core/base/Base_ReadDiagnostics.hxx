#ifndef Base_ReadDiagnostics_HeaderFile
#define Base_ReadDiagnostics_HeaderFile

#include "Base_Export.hxx"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tevra {

//! What the last read passed over because it could not use it: a count per kind of
//! warning ("unknown node type", "missing texture", ...) with the place of the first of
//! each kind, kinds in the order first met; and, when the read failed, why. The messages
//! themselves go to the logger; this keeps the figures a caller can show.
class TEVRA_CORE_EXPORT Base_ReadDiagnostics
{
public:
  typedef std::pair<std::string, std::size_t> KindCount;

  //! Where a warning was met: the file (UTF-8; an inlined file has its own path), the
  //! line and the column, both from 1. Line 0: no place is known.
  struct Place
  {
    std::string File;
    std::size_t Line = 0;
    std::size_t Column = 0;

    bool IsKnown() const noexcept { return Line != 0; }
  };

  //! One kind with its count and the place of its first warning.
  struct Warning
  {
    std::string Kind;
    std::size_t Count = 0;
    Place First;
  };

  //! Why a read gave no scene, for a caller to show without reading the log. The place's
  //! file is the one read (UTF-8, as given) and its line is 0 where no place in the text
  //! is known (the file could not be opened, or its text is no VRML this reader reads).
  struct Failure
  {
    Place Where;
    std::string Reason;  //!< one line: "no such file", "VRML version 3, not read ...", what the parse found
    std::string Excerpt; //!< the line of the text at the place with a caret under it; empty without a place
    bool CouldNotOpen = false;

    bool IsSet() const noexcept { return !Reason.empty(); }
    //! "FILE: reason", or "FILE:LINE:COLUMN: reason" where the place is known.
    std::string Message() const;
  };

  //! Counts one more warning of theKind (theCount more).
  void Add(const std::string& theKind, std::size_t theCount = 1);

  //! Counts theCount more of theKind; thePlace is kept when none of the kind has a place yet.
  void Add(const std::string& theKind, const Place& thePlace, std::size_t theCount = 1);

  //! The count of theKind; 0 when none was met.
  std::size_t Count(const std::string& theKind) const noexcept;
  //! The place of the first warning of theKind; unknown when none was met or it has none.
  const Place& FirstPlace(const std::string& theKind) const noexcept;
  //! The sum over every kind.
  std::size_t Total() const noexcept;
  const std::vector<KindCount>& Counts() const noexcept { return myCounts; }
  //! Every kind with its count and first place, in the order of Counts.
  std::vector<Warning> Warnings() const;
  //! Whether no warning was counted (a failure is not one).
  bool IsEmpty() const noexcept { return myCounts.empty(); }

  //! Why the last read failed; unset when it succeeded, and before any.
  const Failure& LastFailure() const noexcept { return myFailure; }
  void SetFailure(Failure theFailure) { myFailure = std::move(theFailure); }

  void Clear() noexcept
  {
    myCounts.clear();
    myFirstPlaces.clear();
    myFailure = Failure();
  }

private:
  std::size_t IndexOf(const std::string& theKind);

  std::vector<KindCount> myCounts; // a handful of kinds: a list beats a map
  std::vector<Place> myFirstPlaces; // beside myCounts
  Failure myFailure;
};

} // namespace tevra

#endif
