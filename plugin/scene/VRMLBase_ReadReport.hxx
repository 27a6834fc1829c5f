#ifndef VRMLBase_ReadReport_HeaderFile
#define VRMLBase_ReadReport_HeaderFile

#include <Base_ReadDiagnostics.hxx>
#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_GeometryPlaces.hxx>
#include <scene/VRMLBase_PlaceKeeper.hxx>
#include <scene/VRMLBase_TextLocation.hxx>
#include <scene/VRMLBase_WarningKind.hxx>

#include <array>
#include <cstddef>
#include <string>

namespace tevra {
namespace internal {

//! The warnings of one read of one file. Each is counted in the reader's diagnostics,
//! the first of each kind with its place; the first few of each kind are logged at
//! warning level as "path:line:column: message" (the location where the position lies
//! in the file's text), so a file with a million bad values does not flood the log, nor
//! is a million times slower to warn about. Finish logs how many were left unlogged.
class VRMLBase_ReadReport final : public VRMLBase_PlaceKeeper
{
public:
  static constexpr std::size_t THE_LOGGED_PER_KIND = 5;

  //! thePlaces (optional): the read's table of geometry places, which the file joins.
  VRMLBase_ReadReport(const Base_UTF16String& thePath, const VRMLBase_View& theText, Base_ReadDiagnostics& theDiagnostics,
                      VRMLBase_GeometryPlaces* thePlaces = nullptr);
  //! Counts what Finish has not.
  ~VRMLBase_ReadReport();
  VRMLBase_ReadReport(const VRMLBase_ReadReport&) = delete;
  VRMLBase_ReadReport& operator=(const VRMLBase_ReadReport&) = delete;

  //! Counts a warning of theKind at thePosition, a position in the file's text or
  //! anywhere else (then no line is given).
  void Warn(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage);

  //! Hands the counts to the diagnostics and logs "path: N more warnings of kind K" for
  //! each kind with more than were logged.
  void Finish();

  //! Notes where theNode stands when the read's table keeps such nodes (see
  //! VRMLBase_GeometryPlaces::Holds): at thePosition in the file's text. Safe on several
  //! threads at once.
  void NoteGeometry(const X3DCore_X3DNode& theNode, const char* thePosition)
  {
    if (myPlaces != nullptr && thePosition >= myText.data() && thePosition <= myText.data() + myText.size()
        && VRMLBase_GeometryPlaces::Holds(theNode)) {
      myPlaces->Record(theNode, myFile, static_cast<std::size_t>(thePosition - myText.data()));
    }
  }

  //! The location of a position in the file's text.
  VRMLBase_TextLocation Locate(const char* thePosition) { return myLocator.Locate(thePosition); }
  //! Before the file's text in front of thePosition is given back for good: its lines are
  //! counted now, and a warning there later has no line unless its place was kept.
  void GiveUpTextBefore(const char* thePosition)
  {
    if (myHolder != nullptr) {
      myHolder->KeepPlacesBefore(thePosition, *this);
    }
    myLocator.GiveUpBefore(thePosition);
  }

  //! Nothing once the read logs no more places of theKind.
  void KeepPlace(VRMLBase_WarningKind theKind, const char* thePosition) override;
  //! No longer keeps thePosition, the last one kept, when no warning came for it.
  void ForgetPlace(const char* thePosition) noexcept { myLocator.Forget(thePosition); }
  //! theHolder (not owned; null: none) is asked before text is given up.
  void SetHolder(VRMLBase_PlaceHolder* theHolder) noexcept { myHolder = theHolder; }
  const Base_UTF16String& Path() const noexcept { return myPath; }

private:
  //! Hands the counts not yet in the diagnostics over.
  void Flush();

  Base_UTF16String myPath;
  VRMLBase_LineLocator myLocator;
  Base_ReadDiagnostics& myDiagnostics;
  VRMLBase_View myText;
  VRMLBase_GeometryPlaces* myPlaces;
  VRMLBase_PlaceHolder* myHolder = nullptr;
  std::size_t myFile = 0; //!< its number in myPlaces
  std::array<std::size_t, VRMLBase_NB_WARNING_KINDS> myCounts{};   // of this file
  std::array<std::size_t, VRMLBase_NB_WARNING_KINDS> myUnhanded{}; // counted here, not yet in the diagnostics
};

} // namespace internal
} // namespace tevra

#endif
