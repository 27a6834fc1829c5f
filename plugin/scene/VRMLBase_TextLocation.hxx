#ifndef VRMLBase_TextLocation_HeaderFile
#define VRMLBase_TextLocation_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <cstddef>
#include <string>
#include <vector>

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
  //! text given up (GiveUpBefore), unless it was kept (Keep): then without its line's text.
  VRMLBase_TextLocation Locate(const char* thePosition) noexcept;

  //! Counts the lines up to thePosition now, before the text in front of it is given back
  //! to the system (and no longer reads as it did): positions from there on are found as
  //! before, those in front of it no longer, except the ones kept, located now.
  void GiveUpBefore(const char* thePosition) noexcept;

  //! Asks for thePosition to be located also once its text is given up: for a warning
  //! told after the parse has passed it; one outside the text still read is not. (Room
  //! for its location is made now, so that giving text up never fails.)
  void Keep(const char* thePosition);
  //! No longer keeps thePosition when it is the last one kept and not yet located.
  void Forget(const char* thePosition) noexcept;

  //! Two lines for a message: the text of the line, cut to about theWidth characters
  //! around the column ("..." marks a cut) with control characters shown as blanks, and
  //! under it a caret at the column (tabs kept, so it lines up in a terminal). Empty for
  //! an unknown location and one without its line's text.
  static std::string Excerpt(const VRMLBase_TextLocation& theLocation, std::size_t theWidth = 100);

private:
  //! Back to the first position still kept.
  void Restart() noexcept;
  //! Counts the lines and columns on from the last position located up to thePosition
  //! (not before it, not past the end), sixteen bytes at a time.
  void CountTo(const char* thePosition) noexcept;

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
  //! A position kept, located before its text was given up.
  struct Located
  {
    const char* At;
    std::size_t Line;
    std::size_t Column;
  };
  std::vector<const char*> myWanted; //!< kept, in the text not given up yet
  std::vector<Located> myLocated;    //!< kept and given up, by position
};

} // namespace internal
} // namespace tevra

#endif
