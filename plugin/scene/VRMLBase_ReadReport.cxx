/*
 * Counts the warnings of one file by kind and passes them on at two rates: to the log while a kind
 * is still within its limit, and to the diagnostics at once for the first of a kind, in bulk for
 * the rest. Warn leaves that rest in myUnhanded, which Flush empties. Both Finish and the
 * destructor flush, so the counts arrive even when a read ends without Finish, which belongs after
 * the last Warn because it also logs the totals.
 */
#include <scene/VRMLBase_ReadReport.hxx>

#include <Base_Logger.hxx>

namespace tevra {
namespace internal {

namespace {

void LogWarning(const std::string& theText)
{
  Base_Logger::GlobalInstance().Log(Base_LogLevel_Warning, Base_UTF16String(theText),
                                    Base_LogLocation{"VRMLBase_ReadReport::Warn", "VRMLBase_ReadReport.cxx", __LINE__});
}

} // namespace

VRMLBase_ReadReport::VRMLBase_ReadReport(const Base_UTF16String& thePath, const VRMLBase_View& theText,
                                         Base_ReadDiagnostics& theDiagnostics, VRMLBase_GeometryPlaces* thePlaces)
  : myPath(thePath), myLocator(theText.data(), theText.data() + theText.size()), myDiagnostics(theDiagnostics), myText(theText),
    myPlaces(thePlaces)
{
  if (myPlaces != nullptr) {
    myFile = myPlaces->AddFile(thePath, theText.size());
  }
}

VRMLBase_ReadReport::~VRMLBase_ReadReport()
{
  Flush();
}

void VRMLBase_ReadReport::Warn(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage)
{
  const std::size_t anIndex = static_cast<std::size_t>(theKind);
  // A value outside the enumeration would index past the count arrays.
  if (anIndex >= VRMLBase_NB_WARNING_KINDS) {
    return;
  }
  // With seven warnings of one kind and a logger that accepts them, the first goes to the
  // diagnostics and the log, the next four are logged and counted as unhanded, and the last two
  // are only counted. Flush then adds 6, and Finish logs "2 more" of "7 in all".
  const std::size_t aCount = ++myCounts[anIndex];
  const bool isLogged = aCount <= THE_LOGGED_PER_KIND && Base_Logger::GlobalInstance().CanAccept(Base_LogLevel_Warning);
  if (aCount > 1) {
    ++myUnhanded[anIndex]; // only counted: the diagnostics get them in one go
    // Leaves before the position is located, so a flood of warnings costs no line counting.
    if (!isLogged) {
      return;
    }
  }
  const VRMLBase_TextLocation aLocation = myLocator.Locate(thePosition);
  if (aCount == 1) {
    // The first of a kind enters the diagnostics at once with its place, so kinds keep
    // the order met across the files of a read (an inlined file reports while its
    // parent is read).
    Base_ReadDiagnostics::Place aPlace;
    if (aLocation.IsKnown()) {
      aPlace.File = myPath.ToUTF8();
      aPlace.Line = aLocation.Line;
      aPlace.Column = aLocation.Column;
    }
    myDiagnostics.Add(VRMLBase_WarningKindName(theKind), aPlace);
  }
  if (!isLogged) {
    return;
  }
  std::string aText = myPath.ToUTF8();
  if (aLocation.IsKnown()) {
    aText += ":" + std::to_string(aLocation.Line) + ":" + std::to_string(aLocation.Column);
  }
  LogWarning(aText + ": " + theMessage);
}

void VRMLBase_ReadReport::KeepPlace(VRMLBase_WarningKind theKind, const char* thePosition)
{
  const std::size_t anIndex = static_cast<std::size_t>(theKind);
  // Strictly less, because the next warning raises the count first: at five already counted it
  // would be the sixth, which is not logged and needs no place.
  if (anIndex < VRMLBase_NB_WARNING_KINDS && myCounts[anIndex] < THE_LOGGED_PER_KIND) {
    myLocator.Keep(thePosition);
  }
}

void VRMLBase_ReadReport::Flush()
{
  for (std::size_t i = 0; i < VRMLBase_NB_WARNING_KINDS; ++i) {
    if (myUnhanded[i] != 0) {
      myDiagnostics.Add(VRMLBase_WarningKindName(static_cast<VRMLBase_WarningKind>(i)), myUnhanded[i]);
      // Cleared so that the destructor's flush after Finish adds nothing twice.
      myUnhanded[i] = 0;
    }
  }
}

void VRMLBase_ReadReport::Finish()
{
  Flush();
  for (std::size_t i = 0; i < VRMLBase_NB_WARNING_KINDS; ++i) {
    if (myCounts[i] > THE_LOGGED_PER_KIND) {
      LogWarning(myPath.ToUTF8() + ": " + std::to_string(myCounts[i] - THE_LOGGED_PER_KIND) + " more warnings of kind \""
                 + VRMLBase_WarningKindName(static_cast<VRMLBase_WarningKind>(i)) + "\" (" + std::to_string(myCounts[i])
                 + " in all)");
    }
  }
}

} // namespace internal
} // namespace tevra
