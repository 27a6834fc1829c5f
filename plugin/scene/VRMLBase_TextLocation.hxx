#ifndef VRMLBase_TextLocation_HeaderFile
#define VRMLBase_TextLocation_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <cstddef>
#include <string>

namespace tevra {
namespace internal {

//! Where a position lies in a text, as an editor counts it.
struct VRMLBase_TextLocation
{
  std::size_t Line = 0;   //!< from 1; 0 when the position is not in the text
  std::size_t Column = 0; //!< from 1, in characters (a UTF-8 sequence counts once, a tab once)
  VRMLBase_View LineText; //!< the whole line holding the position, without its line end

  bool IsKnown() const noexcept { return Line != 0; }
};

//! Finds lines and columns of positions in one text. Line ends are CR LF, CR or LF, as
//! the reader's rules know them. Positions asked for in increasing order are found by
//! scanning on from the last one, so locating every warning of a read stays linear in
//! the text, also when it is one line.
class VRMLBase_LineLocator
{
public:
  VRMLBase_LineLocator(const char* theBegin, const char* theEnd) noexcept;

  //! The location of thePosition; unknown (Line 0) outside [begin, end] and before the
  //! text given up (GiveUpBefore).
  VRMLBase_TextLocation Locate(const char* thePosition) noexcept;

  //! Counts the lines up to thePosition now, before the text in front of it is given back
  //! to the system (and no longer reads as it did): positions from there on are found as
  //! before, those in front of it no longer.
  void GiveUpBefore(const char* thePosition) noexcept;

  //! Two lines for a message: the text of the line, cut to about theWidth characters
  //! around the column ("..." marks a cut) with control characters shown as blanks, and
  //! under it a caret at the column (tabs kept, so it lines up in a terminal). Empty for
  //! an unknown location.
  static std::string Excerpt(const VRMLBase_TextLocation& theLocation, std::size_t theWidth = 100);

private:
  //! Back to the first position still kept.
  void Restart() noexcept;

  const char* myBegin;
  const char* myEnd;
  const char* myAt;        // the last position located
  const char* myLineStart; // the start of its line
  const char* myLineEnd;   // the end of that line; null until it is wanted
  std::size_t myLine;      // its number
  std::size_t myColumn;    // the column of myAt
  //! Where the text still read begins, and the state at that point: a position behind
  //! myAt is found again from there rather than from the beginning.
  struct Mark
  {
    const char* At;
    const char* LineStart;
    std::size_t Line;
    std::size_t Column;
  };
  Mark myKept;
};

} // namespace internal
} // namespace tevra

#endif
